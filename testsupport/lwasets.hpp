// LWA data sets made by the tests of the data model's limits: many
// profiles, profiles of many points, records that announce fewer than
// follow them. NHYD 1, one boundary record; the texts of records 10 to 13
// are fixed ("PROJEKT GROSS" ...).
#pragma once

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

namespace lwasets {

// A number right-aligned in `w` columns with `d` decimals.
inline std::string num(double v, int w, int d) {
    char b[64];
    std::snprintf(b, sizeof b, "%*.*f", w, d, v);
    return b;
}

// Records 10 to 15 of a data set that announces `ie` profiles.
inline std::string head(int ie) {
    return "10PROJEKT GROSS\r\n11ABSCHNITT G\r\n12VARIANTE G\r\n13GROSS\r\n14 0 1" + num(ie, 6, 0) +
           "         000\r\n15\r\n";
}

// A profile at station `st` with `n` point records at y = 0, 1, ...
// (heights alternating 1.0 and 1.5), with its SA21 when `sa21`; its SA20
// announces `announced` points (n when negative).
inline std::string profile(double st, int n, bool sa21 = false, int announced = -1) {
    const std::string s = num(st, 10, 3);
    std::string r = "20" + s + num(announced < 0 ? n : announced, 4, 0) + "   10.00   10.00   10.00\r\n";
    if (sa21) r += "21              5.00   30.00   30.00   30.00\r\n";
    for (int j = 0; j < n; ++j) r += "30" + s + num(j, 12, 3) + num(j % 2 ? 1.5 : 1.0, 12, 3) + "\r\n";
    return r;
}

// The boundary record and the end of the data set.
inline const std::string kTail = "40 1    102.00\r\n99\r\n";

// `np` profiles of `n` points each (stations falling from np to 1, SA21 on
// the first); records 14 and 20 announce at most `cap` profiles and points,
// as a file would that holds more records than it announces.
inline std::string data_set(int np, int n, int cap = INT_MAX) {
    std::string r = head(std::min(np, cap));
    for (int I = 1; I <= np; ++I) r += profile(np + 1 - I, n, I == 1, std::min(n, cap));
    return r + kTail;
}

}  // namespace lwasets
