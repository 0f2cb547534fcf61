// Text of a value as the drawings write it (the digits of `number`).
//
// The value is rounded half up at the last written position by adding half
// a unit of that position in double precision; the digits are then cut from
// the exact decimal expansion of that sum, so no digit is ever produced by
// a second rounding.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "plot/hgsu.hpp"

namespace hgsu {

namespace {

// Exact decimal digits of a finite value a >= 0: the integer digits
// (most significant first, without leading zeros; empty when a < 1) and the
// fractional digits (all of them; a double has a finite expansion).
void exact_digits(double a, std::string& int_digits, std::string& frac_digits) {
    int_digits.clear();
    frac_digits.clear();
    if (a == 0.0) return;
    int e = 0;
    const double f = std::frexp(a, &e);  // a = f * 2^e, 0.5 <= f < 1
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    const int s = e - 53;  // a = m * 2^s exactly

    // Decimal digits of m, least significant first.
    std::vector<unsigned char> d;
    for (std::uint64_t v = m; v > 0; v /= 10) d.push_back(static_cast<unsigned char>(v % 10));
    auto times = [&d](unsigned k) {
        unsigned carry = 0;
        for (unsigned char& x : d) {
            const unsigned v = x * k + carry;
            x = static_cast<unsigned char>(v % 10);
            carry = v / 10;
        }
        while (carry > 0) {
            d.push_back(static_cast<unsigned char>(carry % 10));
            carry /= 10;
        }
    };

    std::size_t point = 0;  // number of fractional digits in d
    if (s >= 0) {
        for (int i = 0; i < s; ++i) times(2);
    } else {
        // m * 2^-k = m * 5^k / 10^k
        const int k = -s;
        for (int i = 0; i < k; ++i) times(5);
        point = static_cast<std::size_t>(k);
    }
    if (d.size() < point) d.resize(point, 0);

    for (std::size_t i = d.size(); i > point; --i) {
        const char c = static_cast<char>('0' + d[i - 1]);
        if (int_digits.empty() && c == '0') continue;
        int_digits += c;
    }
    for (std::size_t i = point; i > 0; --i) frac_digits += static_cast<char>('0' + d[i - 1]);
}

// 10^e in double: exact products for e >= 0, one division for e < 0.
double power10(int e) {
    double p = 1.0;
    for (int i = 0; i < (e < 0 ? -e : e); ++i) p *= 10.0;
    return e < 0 ? 1.0 / p : p;
}

}  // namespace

std::string number_text(float fpn, int ndec) {
    if (!std::isfinite(fpn)) return "*";

    int n = std::min(ndec, 9);
    // Rounding to a multiple of 10^40 or more leaves nothing of any single
    // precision value: every such count gives the same text as -40.
    n = std::max(n, -40);

    std::string out;
    if (fpn < 0.0f) out += '-';

    const int e = n >= 0 ? -n : -n - 1;
    const double a = std::fabs(static_cast<double>(fpn)) + 0.5 * power10(e);

    std::string ip, fp;
    exact_digits(a, ip, fp);
    const int m = static_cast<int>(ip.size());  // integer digits of a; 0 when a < 1

    int d = n >= -1 ? m : m + n + 1;
    if (d <= 0) {
        out += '0';
    } else {
        if (d + n > 18) {
            n = -1;
            d = std::min(d, 19);
        }
        out.append(ip, 0, static_cast<std::size_t>(d));
    }
    if (n >= 0) {
        out += '.';
        std::string dec = fp.substr(0, static_cast<std::size_t>(n));
        dec.resize(static_cast<std::size_t>(n), '0');
        out += dec;
    }
    return out;
}

}  // namespace hgsu
