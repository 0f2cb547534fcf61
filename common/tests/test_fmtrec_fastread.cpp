// Formatted input of numeric fields: every way into the field parsers (the
// precomputed field places of a format, the format walk, the single-field
// helpers) gives the same result, and fields of the plain shape (blanks, a
// sign, digits with at most one point) read as the correctly rounded value
// of their decimal number, whatever the record holds after the field.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "common/fmtrec.hpp"

namespace {

template <class T>
std::uint64_t bits(T v) {
    if constexpr (sizeof(T) == 4) {
        std::uint32_t b;
        std::memcpy(&b, &v, 4);
        return b;
    } else {
        std::uint64_t b;
        std::memcpy(&b, &v, 8);
        return b;
    }
}

// The value of a field of the plain shape, by another route: the blanks
// dropped, the digits converted with their decimal exponent by
// std::from_chars (correctly rounded). False for any other shape.
template <class T>
bool expected_real(std::string_view field, int implied, T& out) {
    std::string s;
    for (char c : field)
        if (c != ' ') s += c;
    std::size_t p = 0;
    bool neg = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) neg = s[p++] == '-';
    std::string digits;
    bool point = false;
    long long frac = 0;
    for (; p < s.size(); ++p) {
        if (s[p] >= '0' && s[p] <= '9') {
            digits += s[p];
            frac += point;
        } else if (s[p] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits.empty()) return false;
    const std::string text = digits + "e" + std::to_string(point ? -frac : -(long long)implied);
    T v{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = neg ? -v : v;
    return true;
}

// An integer field of the plain shape: ok (and the value) or out of range.
enum class IntCase { Value, Overflow, NotPlain };
IntCase expected_int(std::string_view field, int& out) {
    std::string s;
    for (char c : field)
        if (c != ' ') s += c;
    if (s.empty()) {
        out = 0;
        return IntCase::Value;
    }
    std::size_t p = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (p == s.size() || s.find_first_not_of("0123456789", p) != std::string::npos) return IntCase::NotPlain;
    long long v = 0;
    for (std::size_t k = p; k < s.size(); ++k) {
        v = v * 10 + (s[k] - '0');
        if (v > 1LL << 40) return IntCase::Overflow;
    }
    if (s[0] == '-') v = -v;
    if (v < INT_MIN || v > INT_MAX) return IntCase::Overflow;
    out = int(v);
    return IntCase::Value;
}

// A record in a buffer of exactly its length, so that AddressSanitizer sees
// any load past its end.
class Exact {
public:
    explicit Exact(const std::string& s) : p_(new char[s.size() + (s.empty() ? 1 : 0)]), n_(s.size()) {
        if (n_ > 0) std::memcpy(p_.get(), s.data(), n_);
    }
    operator std::string_view() const { return {p_.get(), n_}; }

private:
    std::unique_ptr<char[]> p_;
    std::size_t n_;
};

class Fields {
public:
    explicit Fields(unsigned seed) : rng_(seed) {}

    int below(int n) { return int(rng_() % unsigned(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // Mostly the plain shape with blanks around it; sometimes a blank or a
    // stray character inside, a second point or a sign in the wrong place.
    std::string field(bool allow_point) {
        std::string f(std::size_t(below(4)), ' ');
        if (chance(40)) f += chance(50) ? '-' : '+';
        const int nd = below(18);
        const int pt = allow_point && chance(70) ? below(nd + 1) : -1;
        for (int k = 0; k < nd; ++k) {
            if (k == pt) f += '.';
            f += char('0' + below(10));
        }
        if (pt == nd) f += '.';
        f.append(std::size_t(below(3)), ' ');
        if (chance(10) && !f.empty()) {
            static const char odd[] = " .+-eEdDx,/";
            f[std::size_t(below(int(f.size())))] = odd[below(int(sizeof odd) - 1)];
        }
        return f;
    }

    // What follows the field in the record: nothing, or digits and other
    // characters that must not reach the field's value.
    std::string tail() {
        if (chance(25)) return "";
        std::string t;
        const int n = below(20) + 1;
        static const char any[] = "0123456789 .-+E";
        for (int k = 0; k < n; ++k) t += any[below(int(sizeof any) - 1)];
        return t;
    }

private:
    std::mt19937 rng_;
};

// One field of width w (after `skip` leading columns) read through the
// field places of its format, through the format walk (the same format with
// a '/' after the field, which has no precomputed places) and through the
// single-field helper.
template <class T>
void check_real(Fields& g, const std::string& field, int d) {
    const std::string prefix(std::size_t(g.below(3)), '#');
    const std::string rec = prefix + field + g.tail();
    const int w = int(field.size());
    if (w == 0) return;
    const char letter = "FED"[g.below(3)];
    const std::string skip = prefix.empty() ? "" : std::to_string(prefix.size()) + "X,";
    const std::string desc = std::string(1, letter) + std::to_string(w) + "." + std::to_string(d);
    const fmtrec::Format plain("(" + skip + desc + ")");
    const fmtrec::Format walked("(" + skip + desc + ",/)");

    const Exact exact(rec), exact_field(field);
    T a = T(-7), b = T(-7);
    const fmtrec::Status sa = fmtrec::read(plain, exact, {a});
    const fmtrec::Status sb = fmtrec::read(walked, exact, {b});
    SCOPED_TRACE("record \"" + rec + "\" format " + plain.text());
    ASSERT_EQ(sa, sb);
    ASSERT_EQ(bits(a), bits(b));
    if constexpr (sizeof(T) == 8) {
        T c = T(-7);
        const bool ok = fmtrec::read_real(exact_field, d, c);
        ASSERT_EQ(ok, sa == fmtrec::Status::Ok);
        ASSERT_EQ(bits(a), bits(c));
    }
    T want{};
    if (expected_real(field, d, want)) {
        ASSERT_EQ(sa, fmtrec::Status::Ok);
        ASSERT_EQ(bits(a), bits(want)) << a << " vs " << want;
    }
}

void check_int(Fields& g, const std::string& field) {
    const std::string prefix(std::size_t(g.below(3)), '#');
    const std::string rec = prefix + field + g.tail();
    const int w = int(field.size());
    if (w == 0) return;
    const std::string skip = prefix.empty() ? "" : std::to_string(prefix.size()) + "X,";
    const fmtrec::Format plain("(" + skip + "I" + std::to_string(w) + ")");
    const fmtrec::Format walked("(" + skip + "I" + std::to_string(w) + ",/)");
    const Exact exact(rec), exact_field(field);
    int a = -7, b = -7, c = -7;
    double r = -7;
    const fmtrec::Status sa = fmtrec::read(plain, exact, {a});
    const fmtrec::Status sb = fmtrec::read(walked, exact, {b});
    const fmtrec::Status sr = fmtrec::read(plain, exact, {r});
    const bool sc = fmtrec::read_int(exact_field, c);
    SCOPED_TRACE("record \"" + rec + "\" format " + plain.text());
    ASSERT_EQ(sa, sb);
    ASSERT_EQ(sa, sr);
    ASSERT_EQ(sc, sa == fmtrec::Status::Ok);
    ASSERT_EQ(a, b);
    ASSERT_EQ(a, c);
    if (sa == fmtrec::Status::Ok) {
        ASSERT_EQ(r, double(a));
    } else {
        ASSERT_EQ(a, -7);  // an item that does not read keeps its value
    }
    int want = 0;
    switch (expected_int(field, want)) {
    case IntCase::Value:
        ASSERT_EQ(sa, fmtrec::Status::Ok);
        ASSERT_EQ(a, want);
        break;
    case IntCase::Overflow:
        ASSERT_EQ(sa, fmtrec::Status::Error);
        break;
    case IntCase::NotPlain:
        break;
    }
}

TEST(FmtrecFastRead, RealFieldsAgreeWithTheCorrectlyRoundedValue) {
    Fields g(20260101);
    for (int k = 0; k < 20000; ++k) {
        const std::string f = g.field(true);
        const int d = g.below(6);
        if (g.chance(50))
            check_real<double>(g, f, d);
        else
            check_real<float>(g, f, d);
    }
}

TEST(FmtrecFastRead, IntegerFieldsAgreeWithTheirValue) {
    Fields g(4711);
    for (int k = 0; k < 20000; ++k) check_int(g, g.field(g.chance(5)));
}

TEST(FmtrecFastRead, Table) {
    struct Case {
        const char* fmt;
        const char* rec;
        double want;
        fmtrec::Status st;
    };
    const Case cases[] = {
        // the next field's digits right after the field
        {"(F5.2)", "12345678", 123.45, fmtrec::Status::Ok},
        {"(F5.2)", "1.5  99", 1.5, fmtrec::Status::Ok},
        {"(F4.0)", "-3.  7", -3.0, fmtrec::Status::Ok},
        {"(F16.3)", "  1234567890.123999", 1234567890.123, fmtrec::Status::Ok},
        {"(F16.0)", "1234567890123456", 1234567890123456.0, fmtrec::Status::Ok},
        {"(F16.0)", "9007199254740993", 9007199254740992.0, fmtrec::Status::Ok},
        {"(F16.0)", "9999999999999999", 1e16, fmtrec::Status::Ok},
        {"(F17.0)", "99999999999999999", 1e17, fmtrec::Status::Ok},
        {"(F3.2)", ".5", 0.5, fmtrec::Status::Ok},
        {"(F8.3)", "   1 2.5", 12.5, fmtrec::Status::Ok},
        {"(F8.3)", "  1.2.5 ", 0.0, fmtrec::Status::Error},
        {"(F8.3)", "  5-    ", 0.0, fmtrec::Status::Error},
        {"(F8.3)", "  12345 ", 12.345, fmtrec::Status::Ok},
        {"(F8.3)", "        12", 0.0, fmtrec::Status::Ok},
        {"(2X,F6.1)", "ab 1234567", 1234.5, fmtrec::Status::Ok},
        {"(F6.1)", "", 0.0, fmtrec::Status::Ok},
    };
    for (const Case& c : cases) {
        const fmtrec::Format f(c.fmt);
        const Exact rec{std::string(c.rec)};
        double v = 0.0;
        const fmtrec::Status st = fmtrec::read(f, rec, {v});
        EXPECT_EQ(st, c.st) << c.fmt << " \"" << c.rec << "\"";
        if (st == fmtrec::Status::Ok) {
            EXPECT_EQ(v, c.want) << c.fmt << " \"" << c.rec << "\"";
        }
    }
    // "-0.00" keeps its sign
    double z = 1.0;
    ASSERT_EQ(fmtrec::read(fmtrec::Format("(F6.2)"), " -0.00", {z}), fmtrec::Status::Ok);
    EXPECT_TRUE(z == 0.0 && std::signbit(z));
}

}  // namespace
