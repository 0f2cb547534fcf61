// The control files of the evaluation tools and the header file KOPF.TXT:
// a few fixed-column lines read at the start of a run, each tool with its
// own messages for a file it cannot read.
//
// A control-file line holds a label in columns 1-9, which is not read, and
// a file name from column 10 on; KOPF.TXT holds page-header texts from
// column 1 on.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/tool.hpp"

namespace wsp {

// Where the text of a line stands: the first `skip` columns are not read,
// the text is the next `width` columns (a shorter line is padded with
// blanks, a longer one cut).
struct LineLayout {
    std::size_t skip;
    std::size_t width;
};

// A control-file line: label in columns 1-9, name in columns 10-69.
inline constexpr LineLayout kControlLine{9, 60};

// A line of KOPF.TXT read as `width` characters.
constexpr LineLayout header_line(std::size_t width) { return {0, width}; }

// A name of a control file that marks its file as not given: it begins
// with "#", or its first three characters are blank.
bool name_not_given(std::string_view name);

// How a tool reports a control or header file that it cannot read: the
// records it writes into its error file (each one list-directed), then its
// own closing records, if any; the run then ends with status 1 (unless
// `closing` ends it itself).
struct ReadFailure {
    std::vector<std::string> err;
    std::function<void()> closing = {};
};

// Writes the report of `failure` and ends the run. When the tool has no
// error file open the records go to the standard error.
[[noreturn]] void read_failed(Tool& tool, const ReadFailure& failure);

// The lines read from a control or header file.
struct FileLines {
    std::vector<std::string> texts;  // one per line read, `width` characters each
    std::filesystem::path path;      // the file that was read
};

// Reads the file `name` on `unit`: lines 1 to `required` and, while the
// file has them, up to `optional` further lines, each by `layout`; the
// unit is closed again. A file that does not exist or cannot be opened is
// reported with `missing`, a file that ends before line `required` with
// `short_file` (read_failed).
FileLines read_lines(Tool& tool, int unit, std::string_view name, LineLayout layout, std::size_t required,
                     const ReadFailure& missing, const ReadFailure& short_file, std::size_t optional = 0);

}  // namespace wsp
