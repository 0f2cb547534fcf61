// Upper-casing of control-file lines, file names, keywords and result-file
// lines: the letters a to z only, over the first n characters of a text.
#pragma once

#include <cstddef>
#include <string>

namespace wsp {

// Changes the letters a to z into A to Z among the first n characters of
// the text (the whole text when it is shorter); every other byte, umlauts
// included, stays as it is.
inline void upcase_first(std::string& text, std::size_t n) {
    if (n > text.size()) n = text.size();
    for (std::size_t k = 0; k < n; ++k)
        if (text[k] >= 'a' && text[k] <= 'z') text[k] = static_cast<char>(text[k] - 'a' + 'A');
}

// The same over the whole text.
inline void upcase_all(std::string& text) { upcase_first(text, text.size()); }

// The same among the first 80 characters of the text.
inline void upcase(std::string& text) { upcase_first(text, 80); }

}  // namespace wsp
