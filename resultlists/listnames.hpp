// The names of GOLMIRA's lists: formed by GOLMIRA from the output name of
// its control file, and looked up under the same names by its dialog.
#pragma once

#include <string>
#include <string_view>

#include "common/text.hpp"
#include "common/upcase.hpp"

namespace golmira {

// The base name of the lists: the output name without trailing blanks, cut
// before its first "." when that is not in column 1.
inline std::string base_name(std::string_view outname) {
    std::string b(wsp::trim_right(outname));
    const std::size_t dot = b.find('.');
    if (dot != std::string::npos && dot > 0) b.resize(dot);
    return b;
}

// The base name as the lists carry it: in capitals (the letters a to z of
// its first 80 characters).
inline std::string list_base(std::string_view outname) {
    std::string b = base_name(outname);
    wsp::upcase(b);
    return b;
}

// The endings of the lists as GOLMIRA writes them.
inline constexpr std::string_view kWkmEnding = ".WKM";  // list per discharge
inline constexpr std::string_view kUebEnding = ".ueb";  // list per profile
inline constexpr std::string_view kMaxEnding = ".MAX";  // bank-full discharges

}  // namespace golmira
