/*
 * Loads a whole file into lines, then hands out items using a line index and a position within
 * that line, which each read advances; rest_of_line takes whatever of the current line is unread.
 */
#include "dialogs/items.hpp"

#include "common/files.hpp"

namespace dlg {

bool ItemReader::open(std::string_view name) {
    // Resetting first means a failed open leaves an empty reader on which every read returns
    // false.
    lines_.clear();
    line_ = pos_ = 0;
    wspio::InFile f;
    if (!f.open(name)) return false;
    std::string l;
    while (f.getline(l)) lines_.push_back(l);
    return true;
}

bool ItemReader::next(std::string& item) {
    item.clear();
    if (line_ >= lines_.size()) return false;
    const std::string& l = lines_[line_];
    std::size_t p = pos_;
    while (p < l.size() && l[p] == ' ') ++p;
    if (p < l.size() && l[p] == '"') {
        const std::size_t close = l.find('"', p + 1);
        if (close == std::string::npos) {
            // An open quote takes the rest of its line.
            item = l.substr(p + 1);
            next_line();
            return true;
        }
        item = l.substr(p + 1, close - p - 1);
        // Whatever follows the closing quote up to the item's end is dropped.
        const std::size_t comma = l.find(',', close + 1);
        // For the line "a b" x,c the item is a b, the x is dropped and the next read returns c.
        if (comma == std::string::npos)
            next_line();
        else
            pos_ = comma + 1;
        return true;
    }
    const std::size_t comma = l.find(',', p);
    if (comma == std::string::npos) {
        item = l.substr(p);
        next_line();
    } else {
        item = l.substr(p, comma - p);
        pos_ = comma + 1;
    }
    return true;
}

bool ItemReader::rest_of_line(std::string& line) {
    line.clear();
    if (line_ >= lines_.size()) return false;
    // After an item that ended at a comma, pos_ points just past that comma, so the remainder
    // keeps its leading blanks.
    line = lines_[line_].substr(pos_);
    next_line();
    return true;
}

}  // namespace dlg
