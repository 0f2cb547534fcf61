// Number input beyond the fast path: the general parsers of real and
// integer fields (any shape the format rules allow, correctly rounded),
// shared by the formatted and the list-directed reading.
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>

#include "common/fmtrec_fastpath.hpp"

namespace fmtrec::detail {

namespace {

// A field with more significant digits than the conversion buffer holds
// (only very wide fields): the same syntax, checked already, converted
// through a string.
template <class T>
Num parse_long_real(std::string_view f, int implied, T& out) {
    // Reads the same field again into a string of significant digits, dropping blanks and leading
    // zeros; the caller has checked the syntax already.
    std::string digits;
    bool neg = false, point = false, started = false;
    long long scale = 0, expo = 0;
    std::size_t p = 0;
    for (; p < f.size(); ++p) {
        const char c = f[p];
        if (c == ' ') continue;
        if ((c == '+' || c == '-') && !started) {
            neg = c == '-';
        } else if (c >= '0' && c <= '9') {
            if (point) ++scale;
            if (!digits.empty() || c != '0') digits += c;
        } else if (c == '.') {
            point = true;
        } else {
            break;
        }
        started = true;
    }
    // The syntax is checked already, so only a '-' and the digits matter here; the letter and a
    // '+' are skipped.
    if (p < f.size()) {  // the exponent
        bool eneg = false;
        for (std::size_t q = p; q < f.size(); ++q) {
            const char c = f[q];
            if (c == '-') eneg = true;
            if (c >= '0' && c <= '9' && expo < 100000) expo = expo * 10 + (c - '0');
        }
        if (eneg) expo = -expo;
    }
    if (!point) scale = implied;
    const long long e10 = expo - scale;
    // mag bounds the value below 10**mag: digits "123" with e10 = -5 is 0.00123, mag -2.
    const long long mag = e10 + (long long)digits.size();
    if (mag > 400) return Num::Error;
    T v{};
    if (mag >= -400) {
        digits += 'e';
        digits += std::to_string(e10);
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::scientific);
        // Out of range means overflow when mag is positive (an error) and underflow otherwise
        // (zero).
        if (r.ec == std::errc::result_out_of_range) {
            if (mag > 0) return Num::Error;
            v = T(0);
        } else if (r.ec != std::errc()) {
            return Num::Error;
        }
        if (std::isinf(v)) return Num::Error;
    }
    out = neg ? -v : v;
    return Num::Ok;
}

}  // namespace

// Tries three routes in turn: plain digits of at most 19 through exact_scale, then a full scan
// that keeps the first 19 significant digits, and finally from_chars on the digit string for
// anything exact_scale does not settle.
template <class T>
[[gnu::noinline]] Num parse_real_general(std::string_view f, int implied, T& out) {
    const char* p = f.data();
    const char* const end = p + f.size();
    while (p < end && *p == ' ') ++p;
    bool neg = false;
    if (p < end && (*p == '+' || *p == '-')) {
        neg = *p == '-';
        ++p;
    }
    // The common shape first: digits with at most one point and nothing
    // but blanks around them, at most 19 digits.
    {
        const char* q = p;
        std::uint64_t m = 0;
        int count = 0;
        long long frac = -1;
        unsigned d;
        // Subtracting '0' as unsigned makes any character below '0' wrap to a large value, so one
        // comparison tests for a digit.
        while (q < end && (d = unsigned(static_cast<unsigned char>(*q)) - '0') < 10) {
            m = m * 10 + d;
            ++count;
            ++q;
        }
        // frac stays -1 without a point, so implied decimals apply: "1234" with implied 2 gives
        // exact_scale(1234, -2), i.e. 12.34, while "12.5" gives m = 125 and exponent -1.
        if (q < end && *q == '.') {
            ++q;
            const char* const fs = q;
            while (q < end && (d = unsigned(static_cast<unsigned char>(*q)) - '0') < 10) {
                m = m * 10 + d;
                ++q;
            }
            frac = q - fs;
            count += int(frac);
        }
        while (q < end && *q == ' ') ++q;
        T v{};
        // At most 19 digits keep m below 10**19, which fits in 64 bits; count > 0 sends a field of
        // only a sign or point to the full scan.
        if (q == end && count > 0 && count <= 19 && exact_scale(m, frac >= 0 ? -frac : -(long long)implied, v)) {
            out = neg ? -v : v;
            return Num::Ok;
        }
    }
    // The first 19 significant digits (leading zeros dropped) go to
    // `mant`; `nd` counts all of them; `scale` counts the digits after the
    // point.
    const char* const first = p;
    std::size_t nd = 0;
    std::uint64_t mant = 0;
    bool any_digit = false, point = false;
    long long scale = 0;
    for (; p < end; ++p) {
        const unsigned d = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (d < 10) {
            any_digit = true;
            // scale counts every digit after the point, including leading zeros that nd skips:
            // "0.005" gives mant 5, nd 1, scale 3.
            scale += point;
            if (nd == 0 && d == 0) continue;
            // Digits past the 19th are only counted; such a value goes to from_chars, which reads
            // all of them.
            if (nd < 19) mant = mant * 10 + d;
            ++nd;
        } else if (*p == '.' && !point) {
            point = true;
        } else if (*p != ' ') {
            break;
        }
    }
    const char* const mant_end = p;
    long long expo = 0;
    bool has_expo = false;
    if (p < end) {
        const char c = *p;
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            ++p;
            while (p < end && *p == ' ') ++p;
        } else if (c != '+' && c != '-') {
            return Num::Error;
        }
        has_expo = true;
        bool eneg = false;
        if (p < end && (*p == '+' || *p == '-')) {
            eneg = *p == '-';
            ++p;
        }
        bool edigit = false;
        for (; p < end; ++p) {
            const char c2 = *p;
            if (c2 == ' ') continue;
            if (c2 < '0' || c2 > '9') return Num::Error;
            edigit = true;
            // The cap keeps expo from overflowing; any exponent that large fails or zeroes at the
            // magnitude check anyway.
            if (expo < 100000) expo = expo * 10 + (c2 - '0');
        }
        if (!edigit) return Num::Error;
        if (eneg) expo = -expo;
    }
    // A field without digits is zero, negative only with both a minus and a point ("-." but not
    // "-"); with an exponent such as "+E5" it is an error.
    if (!any_digit) {
        if (has_expo) return Num::Error;
        out = (neg && point) ? -T(0) : T(0);
        return Num::Ok;
    }
    // All digits were zeros: a signed zero, so "-0.0" gives negative zero.
    if (nd == 0) {
        out = neg ? -T(0) : T(0);
        return Num::Ok;
    }
    if (!point) scale = implied;
    const long long e10 = expo - scale;
    T v{};
    if (nd <= 19 && exact_scale(mant, e10, v)) {
        out = neg ? -v : v;
        return Num::Ok;
    }
    // Far outside the range of doubles: decide without converting.
    const long long mag = e10 + (long long)nd;  // value < 10**mag
    // Values from 10**401 up overflow even double and those below 10**-400 underflow it, so these
    // are settled without converting.
    if (mag > 400) return Num::Error;
    if (mag < -400) {
        out = neg ? -T(0) : T(0);
        return Num::Ok;
    }
    // Otherwise the digits and the exponent go through from_chars.
    char buf[128];
    // Sixteen bytes are kept free for the 'e' and the exponent; longer digit strings go to
    // parse_long_real.
    if (nd > sizeof buf - 16) return parse_long_real(f, implied, out);
    std::size_t k = 0;
    for (const char* c = first; c < mant_end; ++c)
        if (*c >= '0' && *c <= '9' && (k > 0 || *c != '0')) buf[k++] = *c;
    char* q = buf + k;
    *q++ = 'e';
    q = std::to_chars(q, buf + sizeof buf, e10).ptr;
    auto r = std::from_chars(buf, q, v, std::chars_format::scientific);
    if (r.ec == std::errc::result_out_of_range) {
        if (mag > 0) return Num::Error;  // beyond the largest value of the kind
        v = T(0);                         // below the smallest: zero
    } else if (r.ec != std::errc() || r.ptr != q) {
        return Num::Error;
    }
    if (std::isinf(v)) return Num::Error;
    out = neg ? -v : v;
    return Num::Ok;
}

// The template is defined only here, so both kinds are instantiated for the other source files.
template Num parse_real_general<float>(std::string_view f, int implied, float& out);
template Num parse_real_general<double>(std::string_view f, int implied, double& out);


[[gnu::noinline]] Num parse_int_general(std::string_view f, int& out) {
    std::size_t p = 0;
    const std::size_t n = f.size();
    while (p < n && f[p] == ' ') ++p;
    if (p == n) {
        out = 0;
        return Num::Ok;
    }
    bool neg = false;
    if (f[p] == '+' || f[p] == '-') {
        neg = f[p] == '-';
        ++p;
    }
    long long v = 0;
    bool digit = false;
    // With a minus sign the limit is one larger, so INT_MIN itself is accepted; checking after
    // each digit keeps v from overflowing long long.
    const long long limit = neg ? -(long long)INT_MIN : (long long)INT_MAX;
    for (; p < n; ++p) {
        char c = f[p];
        // Blanks between digits are skipped: "1 2" reads as 12.
        if (c == ' ') continue;
        if (c < '0' || c > '9') return Num::Error;
        digit = true;
        v = v * 10 + (c - '0');
        if (v > limit) return Num::Error;
    }
    // A sign with no digits, such as "-", is an error, unlike an all-blank field.
    if (!digit) return Num::Error;
    out = int(neg ? -v : v);
    return Num::Ok;
}

}  // namespace fmtrec::detail
