// The fast path of the numeric input: a field of the plain shape (blanks,
// a sign, digits with at most one point) is recognised sixteen columns at
// a time and converted with one rounding over an exact power of ten; any
// other field goes to the general parsers (fmtrec_number.cpp), which give
// the same value. Inline, so that the readers' field loops keep it in line.
// Not for use outside common/fmtrec*.
#pragma once

#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/fmtrec_impl.hpp"

namespace fmtrec::detail {

// Powers of ten that are exact in double and in float.
inline constexpr double kPow10d[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// mant * 10**e10 rounded once, when that can be done exactly with one
// operation on exact operands (the mantissa and the power of ten are both
// exact in the type); false otherwise.
inline bool exact_scale(std::uint64_t mant, long long e10, double& v) {
    if (mant > (1ULL << 53) || e10 < -22 || e10 > 22) return false;
    v = e10 < 0 ? double(mant) / kPow10d[-e10] : double(mant) * kPow10d[e10];
    return true;
}
inline bool exact_scale(std::uint64_t mant, long long e10, float& v) {
    if (mant > (1ULL << 24) || e10 < -10 || e10 > 10) return false;
    v = e10 < 0 ? float(mant) / kPow10f[-e10] : float(mant) * kPow10f[e10];
    return true;
}

// The common shape of a numeric field: blanks, an optional sign, digits
// with at most one point, blanks; at most 16 columns.
struct Simple {
    std::uint64_t mant = 0;  // the digits as one number
    int frac = 0;            // digits after the point
    bool neg = false;
    bool point = false;
};

enum class Shape { Number, Blank, Other };

#if defined(__SSE2__)

// kBytesBelow[n]: 16 bytes, the first n of them all ones.
struct BytesBelow {
    unsigned char m[17][16];
    constexpr BytesBelow() : m() {
        for (int n = 0; n <= 16; ++n)
            for (int i = 0; i < 16; ++i) m[n][i] = i < n ? 0xFF : 0;
    }
};
inline constexpr BytesBelow kBytesBelowTable{};
inline constexpr const unsigned char (&kBytesBelow)[17][16] = kBytesBelowTable.m;

// Recognises the common shape in the field of `len` columns at p, of which
// `readable` bytes may be loaded (the bytes after the field belong to the
// record), without a branch per column: Number (s filled), Blank (an
// all-blank field) or Other (any other shape, or a field wider than 16
// columns: the general parser decides those).
inline Shape simple_shape(const char* p, std::size_t len, std::size_t readable, Simple& s) {
    if (len > 16) return Shape::Other;
    __m128i v;
    if (readable >= 16) {
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    } else {
        char tmp[16];
        std::memset(tmp, ' ', sizeof tmp);
        if (len > 0) std::memcpy(tmp, p, len);
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tmp));
    }
    // The columns past the field read as blanks.
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kBytesBelow[len]));
    v = _mm_or_si128(_mm_and_si128(in, v), _mm_andnot_si128(in, blank));
    // One bit per column: digits, blanks, points, signs.
    const __m128i dv = _mm_sub_epi8(v, _mm_set1_epi8('0'));
    const __m128i isdig = _mm_cmpeq_epi8(_mm_min_epu8(dv, _mm_set1_epi8(9)), dv);
    const unsigned D = unsigned(_mm_movemask_epi8(isdig));
    const unsigned B = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blank)));
    if (B == 0xFFFFu) return Shape::Blank;
    const unsigned P = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('.'))));
    const unsigned S = unsigned(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('-')), _mm_cmpeq_epi8(v, _mm_set1_epi8('+')))));
    const unsigned N = D | P | S;
    if (D == 0 || (N | B) != 0xFFFFu) return Shape::Other;
    const int first = std::countr_zero(N);
    const unsigned run = N >> first;
    // a blank inside the number, a second point, a sign not in front
    if (((run & (run + 1)) | (P & (P - 1)) | (S & ~(1u << first))) != 0) return Shape::Other;
    const int last = std::bit_width(D) - 1;  // column of the last digit
    // Digit values, 0 for the other columns of the field; what lies past
    // the last digit (the next field's bytes included) is shifted out below.
    __m128i dz = _mm_and_si128(dv, isdig);
    int end = last;
    s.frac = 0;
    if (P != 0) {
        const int pt = std::countr_zero(P);
        if (pt < last) {
            // take the point out: the columns after it move up by one
            s.frac = last - pt;
            const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kBytesBelow[pt]));
            dz = _mm_or_si128(_mm_and_si128(below, dz), _mm_andnot_si128(below, _mm_srli_si128(dz, 1)));
            end = last - 1;
        }
    }
    // The last digit to byte 15 (a shift by k bytes towards the end; the
    // bytes before the digits become zeros).
    int k = 15 - end;
    if (k >= 8) {
        dz = _mm_slli_si128(dz, 8);
        k -= 8;
    }
    dz = _mm_or_si128(_mm_sll_epi64(dz, _mm_cvtsi32_si128(8 * k)),
                      _mm_srl_epi64(_mm_slli_si128(dz, 8), _mm_cvtsi32_si128(64 - 8 * k)));
    // Sixteen digits to two numbers of eight: pairs, fours, eights.
    const __m128i zero = _mm_setzero_si128();
    const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(dz, zero), _mm_set1_epi32(0x0001000A)),
                                          _mm_madd_epi16(_mm_unpackhi_epi8(dz, zero), _mm_set1_epi32(0x0001000A)));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(0x00012710));
    s.mant = std::uint64_t(std::uint32_t(_mm_cvtsi128_si32(eights))) * 100000000ULL +
             std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(eights, 4)));
    s.neg = p[first] == '-';  // the first character of the number
    s.point = P != 0;
    return Shape::Number;
}

#else

inline Shape simple_shape(const char*, std::size_t, std::size_t, Simple&) { return Shape::Other; }

#endif


// A real field of the given shape (simple_shape) as T; the general parser
// for what the shape does not settle.
template <class T>
inline Num finish_real(Shape shape, const Simple& sv, std::string_view f, int implied, T& out) {
    if (shape == Shape::Blank) {
        out = T(0);
        return Num::Ok;
    }
    if (shape == Shape::Number) {
        // The digits over a power of ten, both exact: one rounding.
        const int scale = sv.point ? sv.frac : implied;
        if constexpr (sizeof(T) == 8) {
            if (sv.mant <= (1ULL << 53) && scale <= 22) {
                const double v = double(sv.mant) / kPow10d[scale];
                out = std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) | (std::uint64_t(sv.neg) << 63));
                return Num::Ok;
            }
        } else {
            if (sv.mant <= (1ULL << 24) && scale <= 10) {
                const float v = float(sv.mant) / kPow10f[scale];
                out = std::bit_cast<float>(std::bit_cast<std::uint32_t>(v) | (std::uint32_t(sv.neg) << 31));
                return Num::Ok;
            }
        }
    }
    return parse_real_general(f, implied, out);
}

// Parses a real field (rules at parse_real_general). The record goes on for
// `readable` bytes from the field's start (0: only the field is there).
template <class T>
inline Num parse_real(std::string_view f, int implied, T& out, std::size_t readable = 0) {
    Simple sv;
    const Shape shape = simple_shape(f.data(), f.size(), readable, sv);
    return finish_real(shape, sv, f, implied, out);
}

// An integer field of the given shape (simple_shape); the general parser
// for what the shape does not settle.
inline Num finish_int(Shape shape, const Simple& sv, std::string_view f, int& out) {
    if (shape == Shape::Blank) {
        out = 0;
        return Num::Ok;
    }
    if (shape == Shape::Number && !sv.point) {
        const std::uint64_t limit = sv.neg ? std::uint64_t(-(long long)INT_MIN) : std::uint64_t(INT_MAX);
        if (sv.mant > limit) return Num::Error;
        out = int(sv.neg ? -(long long)sv.mant : (long long)sv.mant);
        return Num::Ok;
    }
    return parse_int_general(f, out);
}

// Parses an integer field (rules at parse_int_general); `readable` as for
// parse_real.
inline Num parse_int(std::string_view f, int& out, std::size_t readable = 0) {
    Simple sv;
    const Shape shape = simple_shape(f.data(), f.size(), readable, sv);
    return finish_int(shape, sv, f, out);
}

}  // namespace fmtrec::detail
