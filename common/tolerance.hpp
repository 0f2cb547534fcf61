#pragma once
// Comparing values kept as read (stations, distances, positions, heights,
// discharges) within a tolerance.
//
// A value as read is a decimal number of a few digits; the double that holds
// it differs from it in its last bits. Comparisons therefore work on the
// value taken to the whole micrometre (of the value's unit), never on the raw
// difference of two doubles, so that 12.30 and 12.31 are exactly 0.01 apart
// and 100.01 and 100.02 do not fall together. Tolerances are written in the
// unit a user reads (0.01 for a centimetre of a station in metres).
#include <cmath>
#include <cstdint>

namespace tol {

// A count of micrometres beyond any value of real data (about 4.6E12 m):
// values and differences beyond it, and values that are no number, count
// as this far, so that no count overflows.
inline constexpr std::int64_t kFar = std::int64_t(1) << 62;

// A number of micrometres in whole ones, rounded half away from zero.
inline std::int64_t whole_micro(double m) {
    if (!(std::fabs(m) < 4.0e18)) return m < 0.0 ? -kFar : kFar;
    const std::int64_t r = static_cast<std::int64_t>(std::llround(m));
    return r > kFar ? kFar : r < -kFar ? -kFar : r;
}

// The value in whole micrometres (of its unit).
inline std::int64_t micro(double v) { return whole_micro(v * 1.0e6); }

// The difference a - b in whole micrometres.
inline std::int64_t micro_diff(double a, double b) { return whole_micro((a - b) * 1.0e6); }

inline std::int64_t micro_abs(std::int64_t m) { return m < 0 ? -m : m; }

// |a - b| < tolerance, to the micrometre.
inline bool closer(double a, double b, double tolerance) {
    return micro_abs(micro_diff(a, b)) < micro(tolerance);
}

// |a - b| <= tolerance, to the micrometre.
inline bool within(double a, double b, double tolerance) {
    return micro_abs(micro_diff(a, b)) <= micro(tolerance);
}

// The value rounded to a whole multiple of `step` (0.01 for the centimetre),
// counted in steps; an exact half rounds away from zero, as a printed field
// rounds the decimal value.
inline std::int64_t steps(double v, double step) {
    const std::int64_t m = micro(v), s = micro(step);
    if (s <= 0) return m;
    const std::int64_t a = micro_abs(m), n = (a + s / 2) / s;
    return m < 0 ? -n : n;
}

// a and b round to the same multiple of `step`.
inline bool same_step(double a, double b, double step) { return steps(a, step) == steps(b, step); }

}  // namespace tol
