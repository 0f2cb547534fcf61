// Small text helpers for fixed-length, blank-padded texts.
#pragma once

#include <string>
#include <string_view>

namespace wsp {

// The text without its trailing blanks (a view into `s`).
inline std::string_view trim_right(std::string_view s) {
    const std::size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string_view() : s.substr(0, e + 1);
}

// The same as a string of its own.
inline std::string trimmed(std::string_view s) { return std::string(trim_right(s)); }

// n blanks.
inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

// `s` cut or blank-padded to n characters.
inline std::string fixlen(std::string_view s, std::size_t n) {
    std::string r(s.substr(0, n));
    r.resize(n, ' ');
    return r;
}

// A file-name prefix from the first n characters of `s` (blank-padded):
// each character below "0", above "z" or between "Z" and "a" (a blank, a
// point, a path separator, ...) becomes "_", so the names made from it
// always name visible files in the working directory.
inline std::string safe_prefix(std::string_view s, std::size_t n) {
    std::string p = fixlen(s, n);
    for (char& ch : p) {
        const unsigned char k = static_cast<unsigned char>(ch);
        if (k < '0' || k > 'z' || (k > 'Z' && k < 'a')) ch = '_';
    }
    return p;
}

}  // namespace wsp
