// Text of a value as the drawings write it (the digits of `number`).
//
// The digits are those of the exact decimal expansion of the stored value,
// rounded half up at the last written position on that expansion: a value
// stored as an exact half (0.25 with one decimal) rounds up, one stored
// just below a half (0.005 is 0.00499999...) rounds down.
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

// The digits of a >= 0 rounded half up to n decimals (n >= 0) or to a
// multiple of 10^(-n-1) (n < 0): the integer digits without leading zeros
// (empty when the rounded value is below 1) and, for n >= 0, exactly n
// decimals.
void round_half_up(double a, int n, std::string& int_digits, std::string& frac_digits) {
    std::string ip, fp;
    exact_digits(a, ip, fp);
    // All digits from the most significant integer digit on; the point
    // stands after the first `point` of them.
    std::string all = ip + fp;
    const long point = static_cast<long>(ip.size());
    // Number of digits kept, counted from the front of `all`.
    const long keep = n >= 0 ? point + n : point + n + 1;
    int_digits.clear();
    frac_digits.clear();
    if (keep < 0) {
        // The value lies below a tenth of the unit: it rounds to 0.
        if (n >= 0) frac_digits.assign(static_cast<std::size_t>(n), '0');
        return;
    }
    const auto k = static_cast<std::size_t>(keep);
    if (all.size() < k + 1) all.resize(k + 1, '0');
    const bool up = all[k] >= '5';
    all.resize(k);
    long pt = point;
    if (up) {
        std::size_t i = k;
        while (i > 0 && all[i - 1] == '9') all[--i] = '0';
        if (i > 0) {
            ++all[i - 1];
        } else {
            all.insert(all.begin(), '1');
            ++pt;
        }
    }
    if (n >= 0) {
        int_digits = all.substr(0, static_cast<std::size_t>(pt));
        frac_digits = all.substr(static_cast<std::size_t>(pt));
    } else {
        // The dropped integer digits are zeros.
        int_digits = all + std::string(static_cast<std::size_t>(-n - 1), '0');
    }
    const std::size_t lead = int_digits.find_first_not_of('0');
    int_digits.erase(0, lead == std::string::npos ? int_digits.size() : lead);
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

    std::string ip, fp;
    round_half_up(std::fabs(static_cast<double>(fpn)), n, ip, fp);
    const int m = static_cast<int>(ip.size());  // integer digits of the rounded value; 0 below 1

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
