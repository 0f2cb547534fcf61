// Copies of a parameter file into a tool's parameter control file:
// - copy_until_ende (PARVEX_dlg): line by line up to and including the
//   first line that is exactly "Ende" (all lines when there is none);
// - copy_first_item (TOLBRIN_dlg): the file's first item as the first line,
//   then every further line (the rest of the first line first when the
//   first item ended at a comma).
// Every copied line is echoed to the dialog's log; the second copy echoes
// each further line twice, once while reading and once while writing.
#pragma once

#include <string>

#include "dialogs/dlglog.hpp"

namespace dlg {

enum class CopyResult {
    Copied,
    NoSuchFile,      // the parameter file does not exist (or is no file)
    SourceNotOpened, // it exists but cannot be opened for reading
    TargetFailed,    // the parameter control file cannot be created or written
};

// `source` and `target` are names as the file layer takes them. A source
// that is the dialog's own log file, or a target that is the source, is
// refused (SourceNotOpened, TargetFailed) and nothing is written.
CopyResult copy_until_ende(const std::string& source, const std::string& target, DialogLog& log);
CopyResult copy_first_item(const std::string& source, const std::string& target, DialogLog& log);

}  // namespace dlg
