// Item-wise reading of the header file and the control files as the
// dialogs read them: an item ends at a comma or at the end of its line,
// blanks in front of it are skipped, an item that begins with a double
// quote runs to the next double quote (the quotes are not part of it), and
// an empty line is one empty item. Each read goes on where the previous one
// ended.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dlg {

class ItemReader {
public:
    ItemReader() = default;
    explicit ItemReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // Reads the whole file (names found as the file layer finds them: any
    // letter case, '\' as separator). False when it does not exist or
    // cannot be read.
    bool open(std::string_view name);

    // The next item; false (item empty) when the file has no item left.
    bool next(std::string& item);
    // The rest of the current line whole, blanks, commas and quotes
    // included: the rest of the line when the last item ended at a comma,
    // else the next line. False (line empty) at the end of the file.
    bool rest_of_line(std::string& line);

private:
    void next_line() {
        ++line_;
        pos_ = 0;
    }

    std::vector<std::string> lines_;
    std::size_t line_ = 0, pos_ = 0;
};

}  // namespace dlg
