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

// The text without its leading blanks (a view into `s`).
inline std::string_view trim_left(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string_view() : s.substr(b);
}

// True when the text holds nothing but blanks (an empty text too).
inline bool all_blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// A blank or a tab: what separates the values of a line.
inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The character in column `c` (1-based) of s; a blank beyond its end.
inline char column(std::string_view s, std::size_t c) { return (c >= 1 && c <= s.size()) ? s[c - 1] : ' '; }

// Columns a..b (1-based, inclusive) of s; the part that lies beyond the end
// of s is left out, so the result may be shorter or empty.
inline std::string_view cols(std::string_view s, int a, int b) {
    if (a < 1) a = 1;
    if (b < a) return {};
    const std::size_t from = static_cast<std::size_t>(a - 1);
    if (from >= s.size()) return {};
    return s.substr(from, static_cast<std::size_t>(b - a + 1));
}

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
