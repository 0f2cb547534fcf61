// The log file of a dialog ("PRF.LOG", "GOLMIRA_DLG.LOG" in the program
// directory): created empty at start-up, one line (CR LF) per entry, each
// line on disk at once so that a viewer opened from the dialog sees it.
#pragma once

#include <string>
#include <string_view>

#include "common/files.hpp"

namespace dlg {

class DialogLog {
public:
    // Creates (empties) the file. False when it cannot be created; the
    // dialog then runs without a log.
    bool create(const std::string& name);
    // One line. After close() the next line opens the file again and
    // appends to it, so that no line is lost.
    void line(std::string_view text);
    void close();
    bool is_open() const { return file_.is_open(); }

private:
    wspio::OutFile file_;
    std::string name_;
    bool created_ = false;
};

}  // namespace dlg
