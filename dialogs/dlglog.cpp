/*
 * Keeps the file name so line() can reopen and append after close(); after a failed create() every
 * line is dropped.
 */
#include "dialogs/dlglog.hpp"

namespace dlg {

bool DialogLog::create(const std::string& name) {
    name_ = name;
    created_ = file_.open(name);
    return created_;
}

void DialogLog::line(std::string_view text) {
    if (!created_) return;
    if (!file_.is_open() && !file_.open(name_, true)) return;
    file_.put(text);
    file_.flush();
}

void DialogLog::close() { file_.close(); }

}  // namespace dlg
