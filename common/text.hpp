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

}  // namespace wsp
