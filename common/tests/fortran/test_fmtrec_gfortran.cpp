// Differential test of the formatted-record library against gfortran.
//
// The test generates a large table of cases (formats and values: overflow,
// signs, zeros, rounding boundaries and exact ties, large and small
// magnitudes, single and double precision, list-directed output of
// integers, reals and texts, and fields to read), compiles the oracle
// program fmtrec_oracle.f90 with gfortran, runs it on the table and
// compares its output byte for byte with this library's.
//
// gfortran is only the oracle; without it the test is skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/fmtrec.hpp"

namespace fs = std::filesystem;
using fmtrec::Format;
using fmtrec::Item;
using fmtrec::Status;

namespace {

// These numbers are written into cases.txt as each case's operation.
enum Op { kWrite = 1, kList = 2, kRead = 3 };
// For list cases the kind field instead picks one of the templates 1 to 11 in ours().
enum Kind { kInt4 = 1, kInt8 = 2, kReal4 = 3, kReal8 = 4, kText = 5, kText10 = 6 };

// v holds integers, raw bit patterns of reals (bits4/bits8) or text lengths, and t holds texts or,
// for reads, the record. A list case uses v[0] as the integer, v[1] as float bits, v[2] as double
// bits and v[3..5] as the lengths of t[0..2].
struct Case {
    int op = 0;
    std::string fmt;
    int n = 0;
    int kind = 0;
    std::int64_t v[6] = {0, 0, 0, 0, 0, 0};
    std::string t[3];
};

// Bit patterns carry each value exactly through the text table, with no decimal round trip on
// either side.
std::int64_t bits8(double x) { return std::bit_cast<std::int64_t>(x); }
// The float's bits travel sign-extended through int32, and from4 narrows them back.
std::int64_t bits4(float x) { return std::bit_cast<std::int32_t>(x); }
double from8(std::int64_t b) { return std::bit_cast<double>(b); }
float from4(std::int64_t b) { return std::bit_cast<float>(static_cast<std::int32_t>(b)); }

// Fortran quoting with doubled apostrophes: it's becomes 'it''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        q += c;
        if (c == '\'') q += '\'';
    }
    return q + "'";
}

// ------------------------------------------------------------ generation

class Gen {
public:
    explicit Gen(std::uint64_t seed) : rng_(seed) {}
    std::uint64_t u() { return rng_(); }
    // 0 to n-1 by modulo; n must be positive.
    int below(int n) { return int(rng_() % std::uint64_t(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    // The top 53 bits scaled by 2**-53, giving a value in [0, 1).
    double unit() { return double(rng_() >> 11) * 0x1.0p-53; }

    // Doubles worth formatting: special values, exact ties, values at
    // powers of ten, random magnitudes and random bit patterns.
    double real8() {
        static const double special[] = {0.0,     -0.0,   0.5,     -0.5,    0.125,     0.375,      -0.125,
                                         2.5,     3.5,    0.05,    0.15,    0.25,      0.35,       1.005,
                                         9.9996,  99.995, 999.9995, 1e-5,   1e-20,     1e20,       1e22,
                                         1e100,   1e300,  -1e300,  DBL_MAX, DBL_MIN,   4.9e-324,   123456.789,
                                         -98765.4321, 1.0 / 3.0, 2.0 / 3.0, 0.1, 0.09999, 1e16, 1e17,
                                         99999999999999984.0, 0.099999999999999992, 1e-100, 5e-5};
        switch (below(8)) {
        case 0:
            return special[below(int(std::size(special)))];
        case 1: {  // an exact tie at some number of decimals
            int k = range(1, 14);
            // An odd m over 2**k has exactly k decimals with a final 5, so it is an exact tie at
            // k-1 decimals: m = 3, k = 2 gives 0.75.
            double m = double((u() % (1ULL << 20)) | 1ULL);
            return std::ldexp(m, -k) * (chance(50) ? 1 : -1);
        }
        case 2: {  // at a power of ten, a little above or below
            int e = range(-20, 25);
            double p = std::pow(10.0, e);
            int steps = range(-3, 3);
            // Moves up to three representable steps toward zero or toward DBL_MAX.
            for (int s = 0; s < std::abs(steps); ++s) p = std::nextafter(p, steps < 0 ? 0.0 : DBL_MAX);
            return chance(30) ? -p : p;
        }
        case 3: {  // near a rounding boundary of d decimals: x.xx5 +- a little
            int d = range(0, 6);
            // With d = 2 and 1234 drawn this is 12.345 (the nearest double), half the time nudged
            // one step down or up.
            double base = (double(range(0, 99999)) + 0.5) / std::pow(10.0, d);
            return chance(50) ? base : std::nextafter(base, chance(50) ? 0.0 : 1e30);
        }
        case 4: {  // random bit pattern, finite
            double x;
            // Redraws until the pattern is finite, rejecting infinities and NaN.
            do x = from8(std::int64_t(u())); while (!std::isfinite(x));
            return x;
        }
        case 5:
            return double(std::int64_t(u() % 2000001) - 1000000);
        default: {  // random mantissa at a random magnitude
            double m = 1.0 + 9.0 * unit();
            return m * std::pow(10.0, range(-12, 12)) * (chance(30) ? -1 : 1);
        }
        }
    }

    float real4() {
        if (chance(15)) {
            float x;
            // Random float bits, redrawn until finite.
            do x = from4(std::int64_t(std::int32_t(std::uint32_t(u())))); while (!std::isfinite(x));
            return x;
        }
        double d = real8();
        // Doubles beyond float range are clamped to plus or minus 3e38 so the conversion stays
        // finite.
        if (std::fabs(d) > FLT_MAX) d = d > 0 ? 3.0e38 : -3.0e38;
        return float(d);
    }

    std::int64_t int4() {
        static const std::int64_t special[] = {0, 1, -1, 9, -9, 10, -10, 99, 100, -100, 12345, INT_MAX, INT_MIN};
        switch (below(4)) {
        case 0: return special[below(int(std::size(special)))];
        case 1: return std::int64_t(std::int32_t(std::uint32_t(u())));
        default: {
            std::int64_t p = 1;
            for (int k = range(0, 9); k > 0; --k) p *= 10;
            // 0 <= v < 10**k with k in 0..9; with k = 0, p is 1 and v is always 0.
            std::int64_t v = std::int64_t(u() % std::uint64_t(p)) ;
            return chance(40) ? -v : v;
        }
        }
    }

    std::int64_t int8() {
        static const std::int64_t special[] = {0, 1, -1, LLONG_MAX, LLONG_MIN, 1LL << 40, -(1LL << 40), 2147483648LL,
                                               -2147483649LL};
        // An arithmetic shift by 0 to 60 spreads the draws over all magnitudes.
        return chance(30) ? special[below(int(std::size(special)))] : std::int64_t(u()) >> range(0, 60);
    }

    std::string text(int maxlen) {
        static const char chars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .-+*#";
        std::string s;
        // Length 0..maxlen; sizeof - 1 leaves out the terminating NUL.
        for (int k = below(maxlen + 1); k > 0; --k) s += chars[below(int(sizeof chars - 1))];
        return s;
    }

    std::string real_format() {
        int t = below(10);
        std::ostringstream f;
        if (t < 6) {
            int w = range(1, 30);
            // d stays below w and at most 16, so w = 1 always gives F1.0.
            int d = range(0, std::min(w - 1, 16));
            f << "(F" << w << '.' << d << ')';
        } else {
            int d = range(1, 17);
            // w runs from d+1 to d+9, so some fields are too narrow and print asterisks.
            int w = range(d + 1, d + 9);
            f << '(' << (t < 8 ? 'E' : 'D') << w << '.' << d << ')';
        }
        return f.str();
    }

    std::string int_format() {
        std::ostringstream f;
        int w = range(1, 22);
        f << "(I" << w;
        // m may equal 0 or w, which covers Iw.0 and a field filled by its minimum digits.
        if (chance(30)) f << '.' << range(0, w);
        f << ')';
        return f.str();
    }

private:
    std::mt19937_64 rng_;
};

// A numeric input field. Not generated: what gfortran reads in its own way
// and this library refuses on purpose (an exponent without mantissa
// digits, a second sign, Q exponents, INF and NAN, values beyond the range
// of the kind).
std::string real_field(Gen& g) {
    std::string s(std::size_t(g.range(0, 2)), ' ');
    int sign = g.below(3);
    if (sign == 1) s += '+';
    if (sign == 2) s += '-';
    int ni = g.range(0, 8), nf = g.range(0, 8);
    bool point = g.chance(60);
    // With no mantissa digit coming, one is forced 95% of the time, so digitless fields stay rare.
    if (ni == 0 && (!point || nf == 0) && g.chance(95)) ni = 1;  // rarely no digit at all
    for (int k = 0; k < ni; ++k) s += char('0' + g.below(10));
    if (point) s += '.';
    for (int k = 0; k < (point ? nf : 0); ++k) s += char('0' + g.below(10));
    if (g.chance(35)) {
        static const char letters[] = "EeDd";
        if (g.chance(80)) s += letters[g.below(4)];
        int es = g.below(3);
        // Without an explicit sign choice, '+' is added only when no exponent letter precedes it,
        // since a letterless exponent needs its sign; "1.5+3" is such a field.
        if (es == 1 || (es == 0 && s.back() != 'E' && s.back() != 'e' && s.back() != 'D' && s.back() != 'd'))
            s += '+';
        else if (es == 2)
            s += '-';
        for (int k = g.range(1, 2); k > 0; --k) s += char('0' + g.below(10));
    }
    // An embedded blank at a random position inside the field.
    if (g.chance(15) && !s.empty()) s.insert(std::size_t(g.range(0, int(s.size()) - 1)), " ");
    // In 8% of fields one character that should make the read fail.
    if (g.chance(8)) {
        static const char bad[] = "x,.*/";
        s.insert(std::size_t(g.range(0, int(s.size()))), 1, bad[g.below(5)]);
    }
    s += std::string(std::size_t(g.range(0, 2)), ' ');
    return s;
}

std::string int_field(Gen& g) {
    std::string s(std::size_t(g.range(0, 3)), ' ');
    int sign = g.below(3);
    if (sign == 1) s += '+';
    if (sign == 2) s += '-';
    // Zero to eleven digits; eleven can exceed INTEGER(4).
    for (int k = g.range(0, 11); k > 0; --k) s += char('0' + g.below(10));
    if (g.chance(15)) s.insert(std::size_t(g.range(0, int(s.size()))), " ");
    if (g.chance(8)) {
        static const char bad[] = "x.,e+";
        s.insert(std::size_t(g.range(0, int(s.size()))), 1, bad[g.below(5)]);
    }
    s += std::string(std::size_t(g.range(0, 2)), ' ');
    return s;
}

// What gfortran reads differently from this library on purpose (see above;
// also an exponent letter or sign without digits, which gfortran takes as
// exponent 0 unless the record ends there); the field is as the format sees
// it (cut to w columns).
bool known_difference(const std::string& field, int kind, int implied) {
    // The checks run on the field with all blanks removed.
    std::string s;
    for (char c : field)
        if (c != ' ') s += c;
    std::size_t p = 0;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) return true;  // a second sign
    bool digit = false;
    std::size_t q = p;
    int idigits = 0, point = -1;
    std::string mant;
    // Scans digits and at most one point; `point` records how many digits come before it.
    while (q < s.size() && (std::isdigit(static_cast<unsigned char>(s[q])) || s[q] == '.')) {
        if (s[q] == '.') {
            if (point >= 0) break;
            point = idigits;
        } else {
            digit = true;
            ++idigits;
        }
        ++q;
    }
    bool expo = q < s.size() && std::string("EeDd+-").find(s[q]) != std::string::npos;
    if (!digit && expo) return true;  // an exponent without mantissa
    // A letter or sign with no digit anywhere after it.
    if (expo && s.find_first_of("0123456789", q) == std::string::npos) return true;  // without digits
    if (!digit || !expo) return false;
    // the magnitude against the kind's range
    std::size_t e = q + (std::string("EeDd").find(s[q]) != std::string::npos ? 1 : 0);
    long ev = std::strtol(s.c_str() + e, nullptr, 10);
    // The decimal magnitude is the exponent plus the integer digits; without a point, the implied
    // decimals count against it. "12345E3" with d = 2 gives 3 + 5 - 2 = 6.
    long mag = ev + (point >= 0 ? point : idigits - implied);
    // Fields whose magnitude passes these bounds for the kind are reported as differences and
    // dropped.
    return kind == kReal4 ? (mag > 37 || mag < -44) : (mag > 307 || mag < -322);
}

std::vector<Case> make_cases() {
    // A fixed seed makes the table, and so every case and count, the same on each run.
    Gen g(20260101);
    std::vector<Case> cs;
    auto write1 = [&](const std::string& fmt, int kind, std::int64_t v) {
        Case c;
        c.op = kWrite;
        c.fmt = fmt;
        c.n = 1;
        c.kind = kind;
        c.v[0] = v;
        cs.push_back(c);
    };
    // single reals, both kinds, with F, E and D
    for (int k = 0; k < 8000; ++k) write1(g.real_format(), kReal8, bits8(g.real8()));
    for (int k = 0; k < 5000; ++k) write1(g.real_format(), kReal4, bits4(g.real4()));
    const double nonfinite[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
    // For each of +Inf, -Inf and NaN, F widths 1 to 12 and E widths 5 to 16 cover every
    // narrow-field spelling.
    for (double x : nonfinite)
        for (int w = 1; w <= 12; ++w) {
            write1("(F" + std::to_string(w) + ".0)", kReal8, bits8(x));
            write1("(E" + std::to_string(w + 4) + ".3)", kReal4, bits4(float(x)));
        }
    // integers
    for (int k = 0; k < 2000; ++k) write1(g.int_format(), kInt4, g.int4());
    for (int k = 0; k < 500; ++k) write1(g.int_format(), kInt8, g.int8());
    // texts
    for (int k = 0; k < 300; ++k) {
        Case c;
        c.op = kWrite;
        c.kind = kText;
        // One to three texts against three A descriptors separated by '|' literals; v[j] carries
        // each text's length for ours().
        c.n = g.range(1, 3);
        std::ostringstream f;
        f << '(';
        for (int j = 0; j < 3; ++j) {
            if (j) f << ",'|',";
            if (g.chance(30))
                f << 'A';
            else
                f << 'A' << g.range(1, 12);
        }
        f << ')';
        c.fmt = f.str();
        for (int j = 0; j < 3; ++j) {
            c.t[j] = g.text(15);
            c.v[j] = std::int64_t(c.t[j].size());
        }
        cs.push_back(c);
    }
    // several items: literals, nX, '/', groups, running out, reversion
    struct Multi {
        const char* fmt;
        int kind;
    };
    const Multi multi[] = {
        {"(1X,F10.4,' : ',F6.1)", kReal8}, {"(3F9.2)", kReal4},
        {"(2(I3,'a'),/,'x')", kInt4},      {"(I2,2(I3,'a'),'b')", kInt4},
        {"('x',5X,I3,2X)", kInt4},         {"(5(1H*),1H ,I2)", kInt4},
        {"(F8.3/)", kReal8},               {"(//I3)", kInt4},
        {"(2I5,3X)", kInt8},               {"('a',(I2),(I3))", kInt4},
        {"(E12.4,2X,D12.4)", kReal8},      {"(F6.2,'|',2(F5.1,1X),'end')", kReal4},
        {"(3(2X,I4.3))", kInt4},           {"(I3/)", kInt4},
        {"(2(2(I2,'-'),'|'))", kInt4},     {"('head',3X,'it''s',F7.2,\"q\"\"q\")", kReal8},
        {"(1X,I5,2X,F10.3,5X)", kInt4},
    };
    for (const Multi& m : multi) {
        // Zero to six items, three draws each, so formats run out of items, reach '/' and revert.
        for (int n = 0; n <= 6; ++n)
            for (int rep = 0; rep < 3; ++rep) {
                Case c;
                c.op = kWrite;
                c.fmt = m.fmt;
                c.n = n;
                c.kind = m.kind;
                for (int j = 0; j < n; ++j)
                    c.v[j] = m.kind == kInt4   ? g.int4()
                             : m.kind == kInt8 ? g.int8()
                             : m.kind == kReal4 ? bits4(g.real4())
                                                : bits8(g.real8());
                // the (1X,I5,2X,F10.3) case mixes kinds: keep it integer-only
                if (std::string(m.fmt).find('F') != std::string::npos && m.kind == kInt4) c.n = std::min(n, 1);
                cs.push_back(c);
            }
    }
    // list-directed templates
    for (int k = 0; k < 2500; ++k) {
        Case c;
        c.op = kList;
        // The first eleven cases take templates 1 to 11 once each, 11 being the empty list; later
        // ones draw from 1 to 10.
        c.kind = k < 11 ? k + 1 : g.range(1, 10);
        // INTEGER(8) values that fit INTEGER(4) are written as INTEGER(4):
        // the suite's integers are default integers (see fmtrec.hpp)
        c.v[0] = g.int4();
        if (c.kind == 5 || c.kind == 10) {
            // Redraws until the value lies outside INTEGER(4); the special values of int8()
            // include such values, so the loop ends.
            do c.v[0] = g.int8(); while (c.v[0] >= INT_MIN && c.v[0] <= INT_MAX);
        }
        c.v[1] = bits4(g.real4());
        c.v[2] = bits8(g.real8());
        // Each real is swapped for a nonfinite value 3% of the time.
        if (g.chance(3)) c.v[1] = bits4(float(nonfinite[g.below(3)]));
        if (g.chance(3)) c.v[2] = bits8(nonfinite[g.below(3)]);
        for (int j = 0; j < 3; ++j) {
            c.t[j] = g.text(8);
            c.v[3 + j] = std::int64_t(c.t[j].size());
        }
        cs.push_back(c);
    }
    // reading
    auto read1 = [&](const std::string& fmt, int kind, const std::string& field) {
        Case c;
        c.op = kRead;
        c.fmt = fmt;
        c.kind = kind;
        c.t[0] = field;
        // The record length, at least 1.
        c.v[0] = std::max<std::int64_t>(1, std::int64_t(field.size()));
        cs.push_back(c);
    };
    for (int k = 0; k < 6000; ++k) {
        int kind = g.chance(50) ? kReal8 : kReal4;
        std::string field = real_field(g);
        // w runs from two below to three above the field's length, so some fields are cut and some
        // read into blanks.
        int w = std::max(1, int(field.size()) + g.range(-2, 3));
        int d = g.range(0, 5);
        static const char letters[] = "FED";
        char l = letters[g.below(3)];
        // Only the first w columns count, so a difference hidden in the cut-off part does not drop
        // the case.
        std::string seen = field.substr(0, std::size_t(w));
        // Dropped draws make fewer than 6000 read cases; FormattedInput's minimum accounts for
        // this.
        if (known_difference(seen, kind, d)) continue;
        std::string fmt = std::string("(") + (g.chance(20) ? "2X," : "") + l + std::to_string(w) + "." +
                          std::to_string(d) + ")";
        if (fmt.find("2X") != std::string::npos) {
            // Two filler characters for the 2X to skip.
            field = "ab" + field;
        }
        read1(fmt, kind, field);
    }
    for (int k = 0; k < 2500; ++k) {
        std::string field = int_field(g);
        int w = std::max(1, int(field.size()) + g.range(-1, 2));
        // A sign without digits: gfortran reads zero unless the sign is
        // the field's last character; this library always refuses it.
        std::string seen = field.substr(0, std::size_t(w));
        if (seen.find_first_of("+-") != std::string::npos && seen.find_first_of("0123456789") == std::string::npos)
            continue;
        read1("(I" + std::to_string(w) + ")", kInt4, field);
    }
    for (int k = 0; k < 300; ++k) {
        int w = g.range(1, 15);
        // (A), (2X,A5) or (Aw) with w from 1 to 15.
        std::string fmt = g.chance(20) ? "(A)" : g.chance(20) ? "(2X,A5)" : "(A" + std::to_string(w) + ")";
        std::string rec = g.text(20);
        // A field wider than its item in a record that ends inside the
        // field: gfortran narrows the field to the record, this library
        // pads the record with blanks first (the field's rightmost
        // characters are then blanks). Such records are left out here.
        if (fmt[2] != ')' && fmt[2] != 'X' && w > 10)
            while (int(rec.size()) < w) rec += g.text(5);
        read1(fmt, kText10, rec);
    }
    // list-directed: the empty record
    Case empty;
    empty.op = kList;
    // Kind 11 reaches the default branch of ours(), list({}).
    empty.kind = 11;
    cs.push_back(empty);
    return cs;
}

// ---------------------------------------------------- this library's side

std::string ours(const Case& c) {
    std::string out;
    if (c.op == kWrite) {
        Format f(c.fmt);
        std::vector<Item> items;
        for (int j = 0; j < c.n; ++j) {
            switch (c.kind) {
            case kInt4: items.emplace_back(int(c.v[j])); break;
            case kInt8: items.emplace_back(static_cast<long long>(c.v[j])); break;
            case kReal4: items.emplace_back(from4(c.v[j])); break;
            case kReal8: items.emplace_back(from8(c.v[j])); break;
            // Each text is cut to the length kept in v[j].
            default: items.emplace_back(std::string_view(c.t[j]).substr(0, std::size_t(c.v[j]))); break;
            }
        }
        // Every record ends with "\n", as each block of out.txt does.
        for (const fmtrec::Text& r : fmtrec::write(f, items)) out += r.str() + "\n";
    } else if (c.op == kList) {
        int i = int(c.v[0]);
        long long i8 = c.v[0];
        float a = from4(c.v[1]);
        double b = from8(c.v[2]);
        std::string_view t1 = c.t[0], t2 = c.t[1], t3 = c.t[2];
        switch (c.kind) {
        case 1: out = fmtrec::list({i}); break;
        case 2: out = fmtrec::list({a}); break;
        case 3: out = fmtrec::list({b}); break;
        case 4: out = fmtrec::list({t1}); break;
        case 5: out = fmtrec::list({i8}); break;
        case 6: out = fmtrec::list({t1, i, t2, a, b, i}); break;
        case 7: out = fmtrec::list({a, t1, b, t2, t3, i}); break;
        case 8: out = fmtrec::list({i, i, a, a, b, b}); break;
        case 9: out = fmtrec::list({t1, t2, i, t3}); break;
        // i8 only exceeds INTEGER(4) for template 10, which make_cases() forces with int8().
        case 10: out = fmtrec::list({b, a, i, i8}); break;  // i8 as INTEGER(8) when beyond INTEGER(4)
        default: out = fmtrec::list({}); break;
        }
        out += "\n";
    } else {
        Format f(c.fmt);
        const std::string& rec = c.t[0];
        std::ostringstream o;
        Status st = Status::Error;
        switch (c.kind) {
        case kInt4: {
            // A sentinel value; whatever the read leaves is printed only on success.
            int v = -77;
            st = fmtrec::read(f, rec, {v});
            o << "ok " << v;
            break;
        }
        case kReal4: {
            float v = -77.0f;
            st = fmtrec::read(f, rec, {v});
            o << "ok " << bits4(v);
            break;
        }
        case kReal8: {
            double v = -77.0;
            st = fmtrec::read(f, rec, {v});
            o << "ok " << bits8(v);
            break;
        }
        default: {
            std::string v = "##########";
            st = fmtrec::read(f, rec, {fmtrec::text(v, 10)});
            o << "ok [" << v << "]";
            break;
        }
        }
        // A failed read yields "err" alone, so the value left after it is never compared.
        out = (st == Status::Ok ? o.str() : std::string("err")) + "\n";
    }
    return out;
}

std::string describe(const Case& c) {
    std::ostringstream o;
    o << "op " << c.op << " fmt " << c.fmt << " n " << c.n << " kind " << c.kind << " v";
    for (auto v : c.v) o << ' ' << v;
    if (c.op == kWrite && (c.kind == kReal8 || c.kind == kReal4)) {
        o << " (";
        for (int j = 0; j < c.n; ++j) {
            char buf[64];
            // %.17g gives the failure message a decimal that identifies the double.
            std::snprintf(buf, sizeof buf, " %.17g", c.kind == kReal8 ? from8(c.v[j]) : double(from4(c.v[j])));
            o << buf;
        }
        o << " )";
    }
    for (const auto& t : c.t) o << " [" << t << "]";
    return o.str();
}

// --------------------------------------------------------------- the test

class FmtrecVersusGfortran : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cases_ = make_cases();
        const std::string gf = WSP_GFORTRAN;
        // Skipped when the configured path is empty, contains NOTFOUND or does not exist.
        if (gf.empty() || gf.find("NOTFOUND") != std::string::npos || !fs::exists(gf)) {
            skip_ = true;
            return;
        }
        // The process id keeps concurrent runs out of each other's directories.
        dir_ = fs::temp_directory_path() / ("fmtrec_gfortran_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        {
            std::ofstream f(dir_ / "cases.txt", std::ios::binary);
            for (const Case& c : cases_) {
                // One line per case: op, quoted format, n, kind, six values and three quoted
                // texts.
                f << c.op << ' ' << quoted(c.fmt) << ' ' << c.n << ' ' << c.kind;
                for (auto v : c.v) f << ' ' << v;
                for (const auto& t : c.t) f << ' ' << quoted(t);
                f << '\n';
            }
        }
        // Builds and runs the oracle inside the directory; any failure makes the status nonzero,
        // and the logs stay in build.log and run.log.
        std::string cmd = "cd '" + dir_.string() + "' && '" + gf + "' -O0 -o oracle '" + WSP_FORTRAN_ORACLE +
                          "' > build.log 2>&1 && ./oracle > run.log 2>&1";
        status_ = std::system(cmd.c_str());
        std::ifstream in(dir_ / "out.txt", std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t p = 0;
        // Splits out.txt at each "@@\n"; a trailing part without one is dropped. Block k is later
        // compared with ours(cases_[k]).
        while (p < all.size()) {
            std::size_t e = all.find("@@\n", p);
            if (e == std::string::npos) break;
            theirs_.push_back(all.substr(p, e - p));
            p = e + 3;
        }
    }
    static void TearDownTestSuite() {
        if (!dir_.empty()) {
            std::error_code ec;
            fs::remove_all(dir_, ec);
        }
    }
    void SetUp() override {
        if (skip_) GTEST_SKIP() << "gfortran not found; the differential test needs it";
        ASSERT_EQ(status_, 0) << "compiling or running the oracle failed; see " << dir_;
        // The comparison pairs blocks and cases by index, so their counts must match.
        ASSERT_EQ(theirs_.size(), cases_.size());
    }

    // Compares all cases of one operation; reports the first differences.
    void compare(int op, int min_cases) {
        int n = 0, bad = 0;
        for (std::size_t k = 0; k < cases_.size(); ++k) {
            if (cases_[k].op != op) continue;
            ++n;
            std::string mine = ours(cases_[k]);
            if (mine != theirs_[k]) {
                // Only the first 25 differences are reported in full; the count covers all of
                // them.
                if (++bad <= 25)
                    ADD_FAILURE() << describe(cases_[k]) << "\n gfortran: [" << theirs_[k] << "]\n ours:     ["
                                  << mine << "]";
            }
        }
        EXPECT_EQ(bad, 0) << "of " << n << " cases";
        // The minimum catches a generator whose filters silently dropped too many cases.
        EXPECT_GE(n, min_cases);
    }

    static inline std::vector<Case> cases_;
    static inline std::vector<std::string> theirs_;
    static inline fs::path dir_;
    static inline bool skip_ = false;
    static inline int status_ = -1;
};

TEST_F(FmtrecVersusGfortran, FormattedOutput) { compare(kWrite, 10000); }
TEST_F(FmtrecVersusGfortran, ListDirectedOutput) { compare(kList, 2000); }
TEST_F(FmtrecVersusGfortran, FormattedInput) { compare(kRead, 7000); }

}  // namespace
