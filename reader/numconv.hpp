// Conversions of the record readers between the double-precision values
// read from a line and the integer and single-precision members of the
// data model. A value out of range is held at the end of the range (its
// fields then print as asterisks), so that no conversion is undefined.
#pragma once

#include <cmath>
#include <limits>

namespace wsp {

// Cut towards zero to an integer; values beyond the integer range stay at
// its ends, NaN gives 0.
inline int cut_int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// A double as a single-precision value; beyond the float range it is held
// at the largest float of its sign, NaN gives 0.
inline float to_real(double v) {
    constexpr double big = std::numeric_limits<float>::max();
    if (std::isnan(v)) return 0.0f;
    if (v > big) return std::numeric_limits<float>::max();
    if (v < -big) return -std::numeric_limits<float>::max();
    return static_cast<float>(v);
}

}  // namespace wsp
