// Upper-casing of control-file lines, file names and result-file lines as
// the result-evaluating tools do it: only the first 80 characters count.
#pragma once

#include <cstddef>
#include <string>

namespace wsp {

// Changes the letters a to z into A to Z among the first 80 characters of
// the text (the whole text when it is shorter); every other byte, umlauts
// included, stays as it is.
inline void upcase(std::string& text) {
    const std::size_t n = text.size() < 80 ? text.size() : 80;
    for (std::size_t k = 0; k < n; ++k)
        if (text[k] >= 'a' && text[k] <= 'z') text[k] = static_cast<char>(text[k] - 'a' + 'A');
}

}  // namespace wsp
