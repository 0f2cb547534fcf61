// Formatted records: tables of formats, values and the exact records they
// give, of records and the values they read, and of malformed formats.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/fmtrec.hpp"

using fmtrec::Format;
using fmtrec::Item;
using fmtrec::Status;
using fmtrec::Target;

namespace {

std::string joined(const std::vector<fmtrec::Text>& recs) {
    std::string s;
    for (std::size_t k = 0; k < recs.size(); ++k) {
        if (k) s += '\n';
        s += recs[k].str();
    }
    return s;
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// ------------------------------------------------------------ writing

struct WriteCase {
    const char* format;
    std::vector<Item> items;
    const char* expected;  // records joined with '\n'
};

class WriteTable : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTable, GivesTheRecords) {
    const WriteCase& c = GetParam();
    Format f(c.format);
    EXPECT_EQ(joined(fmtrec::write(f, c.items)), c.expected) << c.format;
    // The appending form gives the same records, each followed by the line
    // end, behind what the buffer held.
    std::string out = "before\r\n";
    fmtrec::write_append(out, "\r\n", f, c.items);
    std::string want = "before\r\n";
    for (const fmtrec::Text& r : fmtrec::write(f, c.items)) want += r.str() + "\r\n";
    EXPECT_EQ(out, want) << c.format;
}

const WriteCase kWriteCases[] = {
    // F: leading zero when there is room, dropped when there is not
    {"(F5.2)", {0.5}, " 0.50"},
    {"(F3.2)", {0.5}, ".50"},
    {"(F4.2)", {-0.5}, "-.50"},
    {"(F5.2)", {-0.25}, "-0.25"},
    {"(F3.2)", {-0.5}, "***"},
    {"(F2.1)", {0.5}, ".5"},
    // F with no decimals keeps its one digit
    {"(F1.0)", {0.4}, "*"},
    {"(F2.0)", {0.6}, "1."},
    {"(F3.0)", {-0.4}, "-0."},
    // rounding of the exact binary value, ties to even
    {"(F5.2)", {0.125}, " 0.12"},
    {"(F5.2)", {0.375}, " 0.38"},
    {"(F4.0)", {2.5}, "  2."},
    {"(F4.0)", {3.5}, "  4."},
    {"(F5.1)", {0.25f}, "  0.2"},
    {"(F5.1)", {0.35f}, "  0.3"},   // the float lies below .35
    {"(F5.1)", {0.15f}, "  0.2"},   // the float lies above .15
    {"(F5.2)", {1.005}, " 1.00"},   // the double lies below 1.005
    {"(F30.20)", {0.1}, "        0.10000000000000000555"},
    {"(F30.20)", {0.1f}, "        0.10000000149011611938"},
    // small negatives keep their sign
    {"(F5.2)", {-0.001}, "-0.00"},
    {"(F5.2)", {-0.0}, "-0.00"},
    // too wide: asterisks across the field
    {"(F6.2)", {1000.0}, "******"},
    {"(F7.2)", {1000.0}, "1000.00"},
    {"(F7.2)", {-1000.0}, "*******"},
    {"(F10.3)", {1e10}, "**********"},
    {"(F10.4)", {1234.56789}, " 1234.5679"},
    {"(F12.3)", {1234567.0f}, " 1234567.000"},
    // integers and reals given for the other kind
    {"(F6.1)", {3}, "   3.0"},
    {"(I5)", {2.7}, "    2"},
    {"(I5)", {-2.7}, "   -2"},
    {"(I5)", {kNaN}, "*****"},
    {"(I3)", {1e30}, "***"},
    // infinities and NaN
    {"(F8.3)", {kInf}, "Infinity"},
    {"(F12.3)", {kInf}, "    Infinity"},
    {"(F3.1)", {kInf}, "Inf"},
    {"(F2.1)", {kInf}, "**"},
    {"(F4.1)", {-kInf}, "-Inf"},
    {"(F8.1)", {-kInf}, "    -Inf"},
    {"(F9.3)", {-kInf}, "-Infinity"},
    {"(F3.1)", {-kInf}, "***"},
    {"(F8.1)", {kNaN}, "     NaN"},
    {"(F2.1)", {kNaN}, "**"},
    {"(E12.3)", {kInf}, "    Infinity"},
    // E and D
    {"(E10.3)", {100.0f}, " 0.100E+03"},
    {"(D10.3)", {100.0}, " 0.100D+03"},
    {"(E9.3)", {100.0f}, "0.100E+03"},
    {"(E9.3)", {-100.0f}, "-.100E+03"},
    {"(E8.3)", {100.0f}, ".100E+03"},
    {"(E8.3)", {-100.0f}, "********"},
    {"(E10.3)", {9.9996}, " 0.100E+02"},
    {"(E10.3)", {0.0}, " 0.000E+00"},
    {"(E10.3)", {-0.0}, "-0.000E+00"},
    {"(E10.3)", {0.000123456}, " 0.123E-03"},
    {"(E12.3)", {1e150}, "   0.100+151"},
    {"(E12.4)", {1e-150}, "  0.1000-149"},
    {"(E12.4)", {1e99}, "  0.1000+100"},
    {"(E11.4)", {0.125}, " 0.1250E+00"},
    {"(E10.2)", {0.125}, "  0.12E+00"},
    {"(D15.8)", {-1.0 / 3.0}, "-0.33333333D+00"},
    {"(E10.0)", {100.0}, "**********"},  // no digit to show: E and D .0 serve input
    // I, I.m
    {"(I5)", {-123}, " -123"},
    {"(I2)", {123}, "**"},
    {"(I1)", {-1}, "*"},
    {"(I4)", {10000}, "****"},
    {"(I4.3)", {-5}, "-005"},
    {"(I3.3)", {-5}, "***"},
    {"(I5.3)", {7}, "  007"},
    {"(I5.0)", {0}, "     "},
    {"(I5.0)", {7}, "    7"},
    {"(I11)", {INT_MIN}, "-2147483648"},
    {"(I20)", {LLONG_MIN}, "-9223372036854775808"},
    {"(I4,I20)", {std::size_t(12), ~0ULL}, "  12 9223372036854775807"},
    // A
    {"(A5,'|',A2,'|',A,'|',A3)", {"ab", "abcd", "xyz  ", ""}, "   ab|ab|xyz  |   "},
    // X moves; a trailing X writes nothing
    {"(A,5X)", {"ab"}, "ab"},
    {"(A,5X,A)", {"ab", "cd"}, "ab     cd"},
    {"(1X,A)", {"ab"}, " ab"},
    {"(A,5X,'lit',3X)", {"ab"}, "ab     lit"},
    {"(A,3X/A)", {"ab", "cd"}, "ab\ncd"},
    // items running out: control items up to the next data descriptor
    {"(I3,2X,I3)", {1}, "  1"},
    {"(I3,'lit',2X,/,'next',I3)", {1}, "  1lit\nnext"},
    {"(I3,2(' x'))", {1}, "  1 x x"},
    {"(A,'=',F6.2,' m')", {}, ""},
    {"('head',I3)", {}, "head"},
    // '/' and a format ending in '/'
    {"(A/)", {"x"}, "x\n"},
    {"(A/)", {}, ""},
    {"(A,2/A)", {"a", "b"}, "a\n\nb"},
    {"('a'/'b'//)", {}, "a\nb\n\n"},
    {"(/A)", {"x"}, "\nx"},
    // reversion when items remain
    {"(2I3)", {1, 2, 3, 4, 5}, "  1  2\n  3  4\n  5"},
    {"(I2,(I3,'a'),'b')", {1, 2, 3, 4, 5}, " 1  2ab\n  3ab\n  4ab\n  5ab"},
    {"(I2,2(I3,'a'),'b')", {1, 2, 3, 4, 5, 6, 7}, " 1  2a  3ab\n  4a  5ab\n  6a  7ab"},
    {"('x',(I2),(I3))", {1, 2, 3, 4}, "x 1  2\n  3\n  4"},
    {"(5('+'))", {}, "+++++"},
    {"('h',10(I2))", {1, 2, 3}, "h 1 2 3"},
    // literals
    {"(5(1H*),1H ,'x')", {}, "***** x"},
    {"('it''s',' \"q\"')", {}, "it's \"q\""},
    {"(\"a\"\"b\",'c')", {}, "a\"bc"},
    {"(3HA,B)", {}, "A,B"},
    // groups, lower case, blanks in the format
    {"(2(A,2I1))", {"a", 1, 2, "b", 3, 4}, "a12b34"},
    {"(3F5.1)", {1.0, 2.0, 3.0}, "  1.0  2.0  3.0"},
    {"(1x,f5.1,a2,i2,e9.2,d9.2)", {1.5, "ab", 3, 1.5, 1.5}, "   1.5ab 3 0.15E+01 0.15D+01"},
    {"( I3 , 2 X , A )", {5, "z"}, "  5  z"},
    {"()", {}, ""},
    {"(A,I3)", {"", 0}, "  0"},
};

INSTANTIATE_TEST_SUITE_P(Fmtrec, WriteTable, ::testing::ValuesIn(kWriteCases));

TEST(FmtrecWrite, TextForANumberAndNumberForAnAAreRefused) {
    static const Format fi("(I5)");
    static const Format fa("(A5)");
    EXPECT_THROW(fmtrec::write(fi, {"ab"}), std::invalid_argument);
    EXPECT_THROW(fmtrec::write(fa, {5}), std::invalid_argument);
    // A refused write leaves the buffer as it was, also after records it
    // had already finished.
    static const Format f2("(I3,/,I5)");
    std::string out = "kept\n";
    EXPECT_THROW(fmtrec::write_append(out, "\n", f2, {7, "ab"}), std::invalid_argument);
    EXPECT_EQ(out, "kept\n");
}

TEST(FmtrecWrite, FormatIsReusableAndCopyable) {
    static const Format f("(1X,F10.4,' : ',A2)");
    Format g = f;
    Format h("(I1)");
    h = g;
    EXPECT_EQ(joined(fmtrec::write(f, {1.5, "ab"})), "     1.5000 : ab");
    EXPECT_EQ(joined(fmtrec::write(g, {-2.0, "c"})), "    -2.0000 :  c");
    EXPECT_EQ(joined(fmtrec::write(h, {0.0, "de"})), "     0.0000 : de");
    EXPECT_EQ(h.text(), "(1X,F10.4,' : ',A2)");
}

TEST(FmtrecWrite, FormatWithoutDataDescriptorsIgnoresItems) {
    static const Format f("('x')");
    EXPECT_EQ(joined(fmtrec::write(f, {1, 2})), "x");
    static const Format g("(I2,('-'))");  // the reused group takes no item
    EXPECT_EQ(joined(fmtrec::write(g, {1, 2})), " 1-\n-");
}

// ------------------------------------------------------ list-directed

struct ListCase {
    std::vector<Item> items;
    const char* expected;
};

class ListTable : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListTable, GivesTheRecord) { EXPECT_EQ(fmtrec::list(GetParam().items), GetParam().expected); }

const ListCase kListCases[] = {
    {{5, "ab", "cd", 1.5f, 2.5, -3},
     "           5 abcd   1.50000000       2.5000000000000000               -3"},
    {{}, ""},
    {{"x"}, " x"},
    {{""}, " "},
    {{"a", 1, "b"}, " a           1 b"},
    {{1, 2}, "           1           2"},
    {{INT_MAX, INT_MIN}, "  2147483647 -2147483648"},
    {{1LL << 40, "a"}, "        1099511627776 a"},
    {{1.0f, 0.1f, 0.09999f, 1.0e8f},
     "   1.00000000      0.100000001       9.99900028E-02   100000000.    "},
    {{1.0e9f, 123456789.0f, 0.0f, -0.0f},
     "   1.00000000E+09   123456792.       0.00000000      -0.00000000    "},
    {{1.0e30f, -1.0e-30f}, "   1.00000002E+30  -1.00000000E-30"},
    {{1.0, 0.1, 1e16}, "   1.0000000000000000       0.10000000000000001        10000000000000000.     "},
    {{1e17, 0.09999, -0.0},
     "   1.0000000000000000E+017   9.9989999999999996E-002  -0.0000000000000000     "},
    {{1e100, 1e-100}, "   1.0000000000000000E+100   1.0000000000000000E-100"},
    {{1.0 / 3.0, "x", 2.0f / 3.0f}, "  0.33333333333333331      x  0.666666687    "},
    {{float(kInf), float(-kInf), float(kNaN)},
     "         Infinity        -Infinity              NaN"},
    {{kInf}, "                  Infinity"},
};

INSTANTIATE_TEST_SUITE_P(Fmtrec, ListTable, ::testing::ValuesIn(kListCases));

// A double made an item by shortest(): its fewest digits that read back as
// the value, in the columns of a REAL(8) value (20 and 5 blanks in fixed
// form, 25 in exponent form), at least one digit after the point.
const ListCase kShortestCases[] = {
    {{fmtrec::shortest(136060.6)}, "             136060.6     "},
    {{fmtrec::shortest(0.195), fmtrec::shortest(12345.5)},
     "                0.195                   12345.5     "},
    {{"feet = ", fmtrec::shortest(1.0)}, " feet =                   1.0     "},
    {{"Station :", fmtrec::shortest(1000.0), 3}, " Station :               1000.0                3"},
    {{fmtrec::shortest(0.0), fmtrec::shortest(-0.0)}, "                  0.0                      -0.0     "},
    {{fmtrec::shortest(0.1), fmtrec::shortest(0.09999)}, "                  0.1                     9.999E-002"},
    {{fmtrec::shortest(1e16), fmtrec::shortest(1e17)}, "  10000000000000000.0                       1.0E+017"},
    {{fmtrec::shortest(1.0 / 3.0), fmtrec::shortest(-(0.1 + 0.2))},
     "   0.3333333333333333      -0.30000000000000004     "},
    {{fmtrec::shortest(-1.25e-5), fmtrec::shortest(1e300)}, "                -1.25E-005                  1.0E+300"},
    {{fmtrec::shortest(123456789012.5), fmtrec::shortest(99999999999999.99)},
     "       123456789012.5         99999999999999.98     "},
    {{fmtrec::shortest(kInf), fmtrec::shortest(kNaN)}, "                  Infinity                       NaN"},
};

INSTANTIATE_TEST_SUITE_P(FmtrecShortest, ListTable, ::testing::ValuesIn(kShortestCases));

// The digits read back give the value, at real sizes too; a format writes
// the item as it writes the double.
TEST(FmtrecShortest, ReadsBackAsTheValueAndFormatsAsADouble) {
    const double values[] = {136060.60000000001, 0.195, 1.0, 12345.5, 123456.789, 0.3048, 1e-7, 2.0 / 3.0,
                             4.0e15 + 0.5, 1234.567, -99999.999, 12345.049999999999, 5e-324, 1.7976931348623157e308};
    for (const double v : values) {
        SCOPED_TRACE(v);
        double back = 0.0;
        ASSERT_EQ(fmtrec::read_list(fmtrec::list({fmtrec::shortest(v)}), {back}), Status::Ok);
        EXPECT_EQ(back, v);
        static const Format f("(F14.3,E12.4)");
        EXPECT_EQ(fmtrec::write(f, {fmtrec::shortest(v), fmtrec::shortest(v)}).at(0).str(),
                  fmtrec::write(f, {v, v}).at(0).str());
    }
}

// ------------------------------------------------------------ reading

// One numeric field read into a double, a float and an int.
struct RealCase {
    const char* format;
    const char* field;
    bool ok;
    double value;
};

class ReadRealTable : public ::testing::TestWithParam<RealCase> {};

TEST_P(ReadRealTable, ReadsTheValue) {
    const RealCase& c = GetParam();
    Format f(c.format);
    double x = -99.0;
    Status st = fmtrec::read(f, c.field, {x});
    if (c.ok) {
        ASSERT_EQ(st, Status::Ok) << c.format << " [" << c.field << "]";
        EXPECT_EQ(x, c.value) << c.format << " [" << c.field << "]";
        EXPECT_EQ(std::signbit(x), std::signbit(c.value)) << c.field;
    } else {
        EXPECT_EQ(st, Status::Error) << c.format << " [" << c.field << "]";
        EXPECT_EQ(x, -99.0) << "an item in error keeps its value";
    }
}

const RealCase kRealCases[] = {
    {"(F12.2)", "  1 2 3", true, 1.23},
    {"(F12.2)", "", true, 0.0},
    {"(F12.2)", "            ", true, 0.0},
    {"(F12.2)", "-", true, 0.0},
    {"(F12.2)", "+", true, 0.0},
    {"(F12.2)", ".", true, 0.0},
    {"(F12.2)", "-.", true, -0.0},
    {"(F12.2)", "1.5-3", true, 1.5e-3},
    {"(F12.2)", "1.5+3", true, 1.5e3},
    {"(F12.2)", "123E2", true, 123.0},
    {"(F12.2)", "123e2", true, 123.0},
    {"(F12.2)", "1d-2", true, 1e-4},
    {"(F12.2)", "1.5D2", true, 150.0},
    {"(F12.2)", "- 12", true, -0.12},
    {"(F12.2)", "  -.5", true, -0.5},
    {"(F12.2)", "1 .5", true, 1.5},
    {"(F12.2)", "1.5 e 2", true, 150.0},
    {"(F12.2)", "1.5e+ 2", true, 150.0},
    {"(F12.2)", "12345", true, 123.45},
    {"(F12.2)", "12.345", true, 12.345},
    {"(F10.3)", "     12345", true, 12.345},
    {"(F10.0)", "     12345", true, 12345.0},
    {"(E12.3)", "5", true, 0.005},
    {"(D10.4)", "   12345  ", true, 1.2345},
    {"(F12.2)", "0.1", true, 0.1},
    {"(F12.2)", "000000000.1", true, 0.1},
    {"(F12.2)", "1e-400", true, 0.0},
    {"(F4.1)", "12345678", true, 123.4},  // the field ends after 4 columns
    {"(F12.2)", "1-", false, 0},
    {"(F12.2)", "12.3.4", false, 0},
    {"(F12.2)", "1e", false, 0},
    {"(F12.2)", "1.5E", false, 0},
    {"(F12.2)", "1+", false, 0},
    {"(F12.2)", "e+", false, 0},
    {"(F12.2)", "E5", false, 0},
    {"(F12.2)", "+-1", false, 0},
    {"(F12.2)", "1.5q2", false, 0},
    {"(F12.2)", "inf", false, 0},
    {"(F12.2)", "1,5", false, 0},
    {"(F12.2)", "1e400", false, 0},
    {"(F12.2)", "1.5e99999", false, 0},
    {"(F12.2)", "\t1.5", false, 0},
};

INSTANTIATE_TEST_SUITE_P(Fmtrec, ReadRealTable, ::testing::ValuesIn(kRealCases));

struct IntCase {
    const char* field;
    bool ok;
    int value;
};

class ReadIntTable : public ::testing::TestWithParam<IntCase> {};

TEST_P(ReadIntTable, ReadsTheValue) {
    const IntCase& c = GetParam();
    static const Format f("(I12)");
    int i = -99;
    Status st = fmtrec::read(f, c.field, {i});
    EXPECT_EQ(st, c.ok ? Status::Ok : Status::Error) << "[" << c.field << "]";
    EXPECT_EQ(i, c.ok ? c.value : -99) << "[" << c.field << "]";
    int j = -99;
    EXPECT_EQ(fmtrec::read_int(c.field, j), c.ok);
    EXPECT_EQ(j, c.ok ? c.value : -99);
}

const IntCase kIntCases[] = {
    {"  1 2 3", true, 123},   {"", true, 0},          {"     ", true, 0},
    {"- 12", true, -12},      {"+7", true, 7},        {"0007", true, 7},
    {"2147483647", true, INT_MAX},                    {"-2147483648", true, INT_MIN},
    {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999", false, 0},
    {"-", false, 0},          {"+", false, 0},        {"1.5", false, 0},
    {"12E2", false, 0},       {"1-", false, 0},       {"x", false, 0},
};

INSTANTIATE_TEST_SUITE_P(Fmtrec, ReadIntTable, ::testing::ValuesIn(kIntCases));

TEST(FmtrecRead, SinglePrecisionIsRoundedOnceFromTheDecimal) {
    static const Format f("(F40.0)");
    float a = 0, b = 0;
    ASSERT_EQ(fmtrec::read(f, "0.1", {a}), Status::Ok);
    EXPECT_EQ(a, 0.1f);
    // halfway between two floats seen through a double would round twice
    ASSERT_EQ(fmtrec::read(f, "1.00000005960464477539062501", {b}), Status::Ok);
    EXPECT_EQ(b, 1.00000011920928955078125f);
    float c = -1;
    EXPECT_EQ(fmtrec::read(f, "3.4028236e38", {c}), Status::Error);  // beyond float
    EXPECT_EQ(c, -1.0f);
    double d = 0;
    EXPECT_EQ(fmtrec::read(f, "3.4028236e38", {d}), Status::Ok);
    EXPECT_EQ(d, 3.4028236e38);
}

TEST(FmtrecRead, VeryLongMantissas) {
    static const Format f("(F200.2)");
    double a = 0, b = 0;
    float c = 0;
    const std::string zeros(127, '0');
    ASSERT_EQ(fmtrec::read(f, "123." + zeros, {a}), Status::Ok);
    EXPECT_EQ(a, 123.0);
    ASSERT_EQ(fmtrec::read(f, " -1" + zeros + zeros.substr(0, 50) + "E-177 ", {b}), Status::Ok);  // implied decimals
    EXPECT_EQ(b, -0.01);
    ASSERT_EQ(fmtrec::read(f, "1.000000059604644775390625" + zeros + "1", {c}), Status::Ok);
    EXPECT_EQ(c, 1.00000011920928955078125f);
    double d = -1;
    EXPECT_EQ(fmtrec::read(f, "1" + zeros + "x", {d}), Status::Error);
    EXPECT_EQ(d, -1.0);
}

TEST(FmtrecRead, TextFieldsKeepRightmostOrPad) {
    std::string a, b, c, d, e, g;
    static const Format f5("(A5)");
    ASSERT_EQ(fmtrec::read(f5, "abcde", {fmtrec::text(a, 3)}), Status::Ok);
    EXPECT_EQ(a, "cde");
    ASSERT_EQ(fmtrec::read(f5, "ab", {fmtrec::text(b, 3)}), Status::Ok);
    EXPECT_EQ(b, "   ");  // the padded field's rightmost three columns
    static const Format f2("(A2)");
    ASSERT_EQ(fmtrec::read(f2, "ab", {fmtrec::text(c, 4)}), Status::Ok);
    EXPECT_EQ(c, "ab  ");
    ASSERT_EQ(fmtrec::read(f5, "ab", {d}), Status::Ok);
    EXPECT_EQ(d, "ab   ");
    static const Format fa("(1X,A)");
    ASSERT_EQ(fmtrec::read(fa, "hello", {e}), Status::Ok);
    EXPECT_EQ(e, "ello");
    ASSERT_EQ(fmtrec::read(fa, "hello", {fmtrec::text(g, 6)}), Status::Ok);
    EXPECT_EQ(g, "ello  ");
}

TEST(FmtrecRead, ShortRecordReadsAsBlanks) {
    static const Format f("(I3,F5.1,A4,2X,I2)");
    int i = -1, j = -1;
    double x = -1;
    std::string s = "zz";
    ASSERT_EQ(fmtrec::read(f, "  7", {i, x, s, j}), Status::Ok);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(s, "    ");
    EXPECT_EQ(j, 0);
}

TEST(FmtrecRead, MixedRecord) {
    // a point record: station, y, z, code, marker, remark
    static const Format f("(A2,D10.4,2F12.3,1X,A2,A1,A25)");
    std::string code, pc, mk, rem;
    double st = 0, y = 0, z = 0;
    const std::string rec = std::string("30") + "   1234567" + "        12.5" + "        1000" + " " + "PA" + "x" +
                            " remark here";
    ASSERT_EQ(fmtrec::read(f, rec,
                           {fmtrec::text(code, 2), st, y, z, fmtrec::text(pc, 2), fmtrec::text(mk, 1),
                            fmtrec::text(rem, 25)}),
              Status::Ok);
    EXPECT_EQ(code, "30");
    EXPECT_EQ(st, 123.4567);
    EXPECT_EQ(y, 12.5);
    EXPECT_EQ(z, 1.0);
    EXPECT_EQ(pc, "PA");
    EXPECT_EQ(mk, "x");
    EXPECT_EQ(rem, " remark here             ");
}

TEST(FmtrecRead, ErrorLeavesLaterItemsAlone) {
    static const Format f("(3I3)");
    int a = -1, b = -1, c = -1;
    EXPECT_EQ(fmtrec::read(f, "  1 x   3", {a, b, c}), Status::Error);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, -1);
}

TEST(FmtrecRead, KindMismatches) {
    int i = -1;
    double x = -1;
    std::string s = "keep";
    static const Format f50("(F5.0)");
    static const Format f51("(F5.1)");
    static const Format f12("(F12.0)");
    static const Format i4("(I4)");
    static const Format a4("(A4)");
    ASSERT_EQ(fmtrec::read(f50, "  12.", {i}), Status::Ok);
    EXPECT_EQ(i, 12);
    ASSERT_EQ(fmtrec::read(f51, " -2.7", {i}), Status::Ok);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(fmtrec::read(f12, "1e10", {i}), Status::Error);
    EXPECT_EQ(i, -2);
    ASSERT_EQ(fmtrec::read(i4, "  12", {x}), Status::Ok);
    EXPECT_EQ(x, 12.0);
    EXPECT_EQ(fmtrec::read(a4, "abcd", {i}), Status::Error);
    EXPECT_EQ(fmtrec::read(i4, "  12", {s}), Status::Error);
    EXPECT_EQ(s, "keep");
}

TEST(FmtrecRead, SlashAsksForTheNextRecord) {
    static const Format f("(I3/I3)");
    int a = 0, b = 0;
    std::vector<std::string> lines{"  2"};
    std::size_t k = 0;
    auto more = [&](std::string& next) {
        if (k >= lines.size()) return false;
        next = lines[k++];
        return true;
    };
    ASSERT_EQ(fmtrec::read(f, "  1", {a, b}, more), Status::Ok);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    b = -5;
    EXPECT_EQ(fmtrec::read(f, "  4", {a, b}, more), Status::End);  // no record left
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, -5);
    EXPECT_EQ(fmtrec::read(f, "  6", {a, b}), Status::Ok);  // no source: a blank record
    EXPECT_EQ(a, 6);
    EXPECT_EQ(b, 0);
}

TEST(FmtrecRead, ReversionReadsFurtherRecords) {
    static const Format f("(2I3)");
    std::vector<std::string> lines{"  3  4", "  5"};
    std::size_t k = 0;
    auto more = [&](std::string& next) {
        if (k >= lines.size()) return false;
        next = lines[k++];
        return true;
    };
    int v[5] = {0, 0, 0, 0, 0};
    ASSERT_EQ(fmtrec::read(f, "  1  2", {v[0], v[1], v[2], v[3], v[4]}, more), Status::Ok);
    EXPECT_EQ(std::vector<int>(v, v + 5), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(FmtrecRead, SkipsAndLiteralsMoveThePosition) {
    static const Format f("(2X,I3,'ab',I2)");
    int a = 0, b = 0;
    ASSERT_EQ(fmtrec::read(f, "xx 12zz 7", {a, b}), Status::Ok);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 7);
}

TEST(FmtrecRead, RealHelper) {
    double x = -1;
    EXPECT_TRUE(fmtrec::read_real(" 1 2 3 4 ", 3, x));
    EXPECT_EQ(x, 1.234);
    EXPECT_TRUE(fmtrec::read_real("12.5", 3, x));
    EXPECT_EQ(x, 12.5);
    EXPECT_FALSE(fmtrec::read_real("12a", 3, x));
    EXPECT_EQ(x, 12.5);
}

// ------------------------------------------------------ list-directed input

TEST(FmtrecReadList, ValuesSeparatedByBlanksOrCommas) {
    int i = 0;
    double x = 0;
    float y = 0;
    std::string s, t;
    ASSERT_EQ(fmtrec::read_list("  1 2.5,-3e1 , abc 'd e''f'", {i, x, y, s, t}), Status::Ok);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(y, -30.0f);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(t, "d e'f");
    ASSERT_EQ(fmtrec::read_list("\"x\"\"y\" 12", {s, x}), Status::Ok);
    EXPECT_EQ(s, "x\"y");
    EXPECT_EQ(x, 12.0);
}

TEST(FmtrecReadList, EmptyValuesSlashAndEnd) {
    int a = -1, b = -1, c = -1;
    ASSERT_EQ(fmtrec::read_list("1,,3", {a, b, c}), Status::Ok);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, 3);
    a = b = c = -1;
    ASSERT_EQ(fmtrec::read_list(",  ,7", {a, b, c}), Status::Ok);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, 7);
    a = b = c = -1;
    ASSERT_EQ(fmtrec::read_list("4 / 5", {a, b, c}), Status::Ok);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, -1);
    a = b = c = -1;
    EXPECT_EQ(fmtrec::read_list("8 9", {a, b, c}), Status::End);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(fmtrec::read_list("", {a}), Status::End);
    EXPECT_EQ(a, 8);
}

TEST(FmtrecReadList, TextLengthsAndEnds) {
    std::string a, b, c;
    ASSERT_EQ(fmtrec::read_list("abcdef ab", {fmtrec::text(a, 3), fmtrec::text(b, 4)}), Status::Ok);
    EXPECT_EQ(a, "abc");
    EXPECT_EQ(b, "ab  ");
    ASSERT_EQ(fmtrec::read_list("abc/def", {a, c}), Status::Ok);
    EXPECT_EQ(a, "abc");
    EXPECT_EQ(c, "");
    ASSERT_EQ(fmtrec::read_list("NODE,12", {fmtrec::text(a, 6), b}), Status::Ok);
    EXPECT_EQ(a, "NODE  ");
    EXPECT_EQ(b, "12");
}

TEST(FmtrecReadList, BadValues) {
    int i = -1;
    double x = -1;
    std::string s = "keep";
    EXPECT_EQ(fmtrec::read_list("x", {i}), Status::Error);
    EXPECT_EQ(fmtrec::read_list("1.5", {i}), Status::Error);
    EXPECT_EQ(fmtrec::read_list("'1'", {i}), Status::Error);
    EXPECT_EQ(fmtrec::read_list("99999999999", {i}), Status::Error);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(fmtrec::read_list("1.5.2", {x}), Status::Error);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(fmtrec::read_list("'abc", {s}), Status::Error);
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(fmtrec::read_list("7 1.5e", {i, x}), Status::Error);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(x, -1);
}

// A number needs a digit: a value that is only a sign or a point is an
// error for every kind of number (a fixed-column field of that kind reads
// as zero), also between good values and with an exponent.
TEST(FmtrecReadList, SignOrPointAloneIsNoNumber) {
    for (const char* v : {"-", "+", ".", "-.", "+.", ".e1", "-e2"}) {
        int i = -1;
        float y = -1.0f;
        double x = -1.0;
        EXPECT_EQ(fmtrec::read_list(v, {i}), Status::Error) << v;
        EXPECT_EQ(fmtrec::read_list(v, {y}), Status::Error) << v;
        EXPECT_EQ(fmtrec::read_list(v, {x}), Status::Error) << v;
        EXPECT_EQ(fmtrec::read_list(std::string("1 ") + v + " 3", {i, y, x}), Status::Error) << v;
        EXPECT_EQ(i, 1) << v;
        EXPECT_EQ(y, -1.0f) << v;
        EXPECT_EQ(x, -1.0) << v;
    }
    float y = -1.0f;
    EXPECT_EQ(fmtrec::read_list("-.5", {y}), Status::Ok);
    EXPECT_EQ(y, -0.5f);
    EXPECT_EQ(fmtrec::read_list("5.", {y}), Status::Ok);
    EXPECT_EQ(y, 5.0f);
    EXPECT_EQ(fmtrec::read_list("+.5e1", {y}), Status::Ok);
    EXPECT_EQ(y, 5.0f);
    double x = -1.0;
    static const Format f("(F8.0)");
    ASSERT_EQ(fmtrec::read(f, "       -", {x}), Status::Ok);
    EXPECT_EQ(x, 0.0);
}

// The options and the file-name target change nothing for a read without
// them: a tab is part of a value, a quoted text may be followed by the next
// value directly, a '/' ends the list.
TEST(FmtrecReadList, OptionsAndFileNames) {
    struct Case {
        const char* record;
        bool file_name;               // the first target is a file name
        fmtrec::ListOptions options;
        Status status;
        const char* first;            // 8 characters
        const char* second;           // 4 characters
    };
    const fmtrec::ListOptions plain{};
    const fmtrec::ListOptions tabs{true, false};
    const fmtrec::ListOptions quotes{false, true};
    const Case cases[] = {
        {"ab\tcd ef", false, plain, Status::Ok, "ab\tcd   ", "ef  "},
        {"ab\tcd ef", false, tabs, Status::Ok, "ab      ", "cd  "},
        {"\t ab\t,\tcd", false, tabs, Status::Ok, "ab      ", "cd  "},
        {"'ab'cd ef", false, plain, Status::Ok, "ab      ", "cd  "},
        {"'ab'cd ef", false, quotes, Status::Error, "--------", "----"},
        {"'ab' cd", false, quotes, Status::Ok, "ab      ", "cd  "},
        {"'ab',cd", false, quotes, Status::Ok, "ab      ", "cd  "},
        {"'ab'/cd", false, quotes, Status::Ok, "ab      ", "----"},
        {"'ab'\tcd", false, quotes, Status::Error, "--------", "----"},
        {"'ab'\tcd", false, fmtrec::ListOptions{true, true}, Status::Ok, "ab      ", "cd  "},
        {"a/b.txt c/d", false, plain, Status::Ok, "a       ", "----"},
        {"a/b.txt c/d", true, plain, Status::Ok, "a/b.txt ", "c   "},
        {"/x/y ab", true, plain, Status::Ok, "/x/y    ", "ab  "},
        {"x.g01 /", true, plain, Status::Ok, "x.g01   ", "----"},
    };
    for (const Case& c : cases) {
        std::string a = "--------", b = "----";
        const fmtrec::Target first = c.file_name ? fmtrec::file_name(a, 8) : fmtrec::text(a, 8);
        EXPECT_EQ(fmtrec::read_list(c.record, {first, fmtrec::text(b, 4)}, c.options), c.status) << c.record;
        EXPECT_EQ(a, c.first) << c.record;
        EXPECT_EQ(b, c.second) << c.record;
    }
    // A formatted read takes a file name like any text.
    std::string n;
    static const Format f("(A6)");
    ASSERT_EQ(fmtrec::read(f, "a/b c", {fmtrec::file_name(n, 6)}), Status::Ok);
    EXPECT_EQ(n, "a/b c ");
}

// ------------------------------------------------------------ fitted reals

// A real written so that it reads back as the same value: the decimals of
// the layout where they carry it, more where it needs them (within the
// width), fewer rather than asterisks where the layout does not fit.
TEST(FmtrecReadingBack, ReadsBackWithinTheWidth) {
    struct Case {
        float v;
        int w, d;
        const char* want;
    };
    const Case cases[] = {
        {12.5f, 8, 2, "   12.50"},        // the layout carries it
        {33.33f, 7, 1, "  33.33"},        // one more decimal
        {-0.002f, 6, 2, "-0.002"},        // the sign and the third decimal
        {0.000015f, 7, 4, ".000015"},     // the zero before the point goes
        {0.6667f, 8, 3, "  0.6667"},
        {1000000.0f, 8, 2, "1000000."},   // fewer decimals, not asterisks
        {1234567.0f, 8, 2, "1234567."},
        {99999999.0f, 8, 2, "********"},  // not even F8.0 fits
        {0.1f, 8, 2, "    0.10"},         // the nearest float of 0.1 reads back
        {0.0f, 7, 1, "    0.0"},
        {12.2456f, 10, 3, "   12.2456"},
        // 1/3 as a float never reads back: the most decimals the width
        // allows.
        {1.0f / 3.0f, 6, 2, ".33333"},
    };
    for (const Case& k : cases) {
        const std::string s = fmtrec::reading_back(k.v, k.w, k.d).str();
        EXPECT_EQ(s, k.want) << k.v;
        EXPECT_EQ(s.size(), static_cast<std::size_t>(k.w)) << k.v;
    }
    // Doubles keep their own precision.
    EXPECT_EQ(fmtrec::reading_back(4500000.123, 14, 4), "  4500000.1230");
    EXPECT_EQ(fmtrec::reading_back(0.1, 10, 3), "     0.100");
    double back = 0;
    EXPECT_TRUE(fmtrec::read_real(fmtrec::reading_back(5800000.0004, 14, 4).str(), 3, back));
    EXPECT_EQ(back, 5800000.0004);
}

// ---------------------------------------------------------- fitted fields

// With fitted fields on, an F field that its decimals make too wide gets
// fewer, down to none; a value that fits keeps its bytes; a field that
// still does not hold its value is written as asterisks and noted in its
// record, with the value and the field. Other descriptors are written as
// gfortran writes them; their asterisks are noted too. Off, nothing
// changes and nothing is noted.
TEST(FmtrecFittedFields, FewerDecimalsThenAsterisksNoted) {
    struct Case {
        const char* format;
        fmtrec::Item item;
        const char* want;
        const char* noted;  // "value (field)", or "" for none
    };
    const Case cases[] = {
        {"(F6.2)", 999.99, "999.99", ""},
        {"(F6.2)", 1000.0, "1000.0", ""},
        {"(F6.2)", 1500.0f, "1500.0", ""},
        {"(F6.2)", 12345.0, "12345.", ""},
        {"(F6.2)", -1500.0, "-1500.", ""},
        {"(F6.2)", 999.996, "1000.0", ""},  // rounds up into a wider field
        {"(F8.3)", 12516.0, "12516.00", ""},
        {"(F8.2)", 150000.0, "150000.0", ""},
        {"(F8.2)", 934567.4, "934567.4", ""},
        {"(F3.2)", 0.5, ".50", ""},
        {"(F6.2)", 1234567.0, "******", "1234567.00 (F6.2)"},
        {"(F4.0)", -100.0, "****", "-100. (F4.0)"},
        {"(F8.2)", 1.0e30, "********", "1000000000000000019884624838656.00 (F8.2)"},
        {"(F8.2)", 1.0e40, "********", "0.10000000000000000E+41 (F8.2)"},
        {"(I1)", 10, "*", "10 (I1)"},
        {"(I3)", -100, "***", "-100 (I3)"},
        {"(I2.2)", 5, "05", ""},
        {"(E8.2)", 1.5, "0.15E+01", ""},
        {"(E6.2)", 1.5, "******", "1.50 (E6.2)"},
        {"(F3.1)", std::numeric_limits<double>::infinity(), "Inf", ""},
        {"(F2.1)", std::numeric_limits<double>::quiet_NaN(), "**", "NaN (F2.1)"},
    };
    const fmtrec::FittedFields on;
    for (const Case& c : cases) {
        const Format f(c.format);
        const fmtrec::Text rec = fmtrec::write(f, {c.item}).front();
        EXPECT_EQ(rec, c.want) << c.format;
        const std::vector<fmtrec::Overflow>& noted = rec.overflows();
        if (*c.noted) {
            ASSERT_EQ(noted.size(), 1u) << c.format << " " << c.want;
            EXPECT_EQ(noted[0].value + " (" + noted[0].field + ")", c.noted);
        } else {
            EXPECT_TRUE(noted.empty()) << c.format << " " << c.want;
        }
        // The same off: as gfortran writes it, nothing noted.
        const fmtrec::FittedFields off(false);
        EXPECT_FALSE(fmtrec::fitted_fields());
        const fmtrec::Text exact = fmtrec::write(f, {c.item}).front();
        if (*c.noted) {
            EXPECT_EQ(exact, c.want);
        }
        EXPECT_TRUE(exact.overflows().empty());
    }
    EXPECT_TRUE(fmtrec::fitted_fields());
    // Off, a value too wide for its decimals is asterisks as ever.
    {
        const fmtrec::FittedFields off(false);
        EXPECT_EQ(fmtrec::write(Format("(F6.2)"), {1500.0}).front(), "******");
    }
    // Every overflow of a record is noted, in order; the buffered write
    // returns those of its records, and a field read back carries its own.
    std::string buf;
    const std::vector<fmtrec::Overflow> all =
        fmtrec::write_append(buf, "\n", Format("(2F4.1,I2)"), {12345.0, 1.0, 123});
    EXPECT_EQ(buf, "**** 1.0**\n");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].value, "12345.0");
    EXPECT_EQ(all[0].field, "F4.1");
    EXPECT_EQ(all[1].value, "123");
    EXPECT_EQ(all[1].field, "I2");
    const fmtrec::Text wide = fmtrec::reading_back(99999999.0f, 8, 2);
    EXPECT_EQ(wide, "********");
    ASSERT_EQ(wide.overflows().size(), 1u);
    EXPECT_EQ(wide.overflows()[0].value, "100000000.00");
    EXPECT_EQ(wide.overflows()[0].field, "F8.2");
    {
        const fmtrec::FittedFields off(false);
        EXPECT_TRUE(fmtrec::reading_back(99999999.0f, 8, 2).overflows().empty());
    }
    // Each record of a write carries its own.
    const std::vector<fmtrec::Text> recs = fmtrec::write(Format("(I1,/,I1,/,I1)"), {1, 22, 333});
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_TRUE(recs[0].overflows().empty());
    ASSERT_EQ(recs[1].overflows().size(), 1u);
    EXPECT_EQ(recs[1].overflows()[0].value, "22");
    ASSERT_EQ(recs[2].overflows().size(), 1u);
    EXPECT_EQ(recs[2].overflows()[0].value, "333");
}

// A formatted text brings its overflows wherever it goes: into a record it
// is written into (also cut by its A field), into a text it is joined to,
// cut or padded; a list-directed record as a Text takes them, the plain
// list-directed record refuses a text that has any.
TEST(FmtrecText, CarriesItsOverflows) {
    const fmtrec::FittedFields on;
    const fmtrec::Text field = fmtrec::write(Format("(F4.1)"), {12345.0}).front();
    ASSERT_EQ(field.overflows().size(), 1u);
    const fmtrec::Text rec = fmtrec::write(Format("(A2,A,I1)"), {"AB", field, 10}).front();
    EXPECT_EQ(rec, "AB*****");
    ASSERT_EQ(rec.overflows().size(), 2u);
    EXPECT_EQ(rec.overflows()[0].value, "12345.0");
    EXPECT_EQ(rec.overflows()[1].value, "10");
    const fmtrec::Text cut = fmtrec::write(Format("(A2)"), {field}).front();
    EXPECT_EQ(cut, "**");
    EXPECT_EQ(cut.overflows().size(), 1u);

    fmtrec::Text joined_text("x");
    joined_text += "y";
    EXPECT_TRUE(joined_text.overflows().empty());
    joined_text += field;
    joined_text += rec;
    EXPECT_EQ(joined_text, "xy****AB*****");
    EXPECT_EQ(joined_text.overflows().size(), 3u);
    joined_text.resize(2);
    EXPECT_EQ(joined_text, "xy");
    EXPECT_EQ(joined_text.overflows().size(), 3u);
    const fmtrec::Text other = field.with_text("none");
    EXPECT_EQ(other, "none");
    EXPECT_EQ(other.overflows().size(), 1u);
    fmtrec::Text left;
    left.add_overflows(rec);
    EXPECT_EQ(left, "");
    EXPECT_EQ(left.overflows().size(), 2u);

    const fmtrec::Text listed = fmtrec::list_text({"Wert", field});
    EXPECT_EQ(listed, " Wert****");
    EXPECT_EQ(listed.overflows().size(), 1u);
    EXPECT_THROW(fmtrec::list({"Wert", field}), std::invalid_argument);
    EXPECT_EQ(fmtrec::list({"Wert", fmtrec::Text("1.0")}), " Wert1.0");
}

// ------------------------------------------------------ malformed formats

class MalformedFormat : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedFormat, IsRefused) { EXPECT_THROW(Format f(GetParam()), std::invalid_argument) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Fmtrec, MalformedFormat,
                         ::testing::Values("F10.4", "", "(F10)", "(F10.)", "(Q5)", "(1PF10.3)", "(T5,I3)",
                                           "(TR2,I3)", "(BN,I3)", "(SP,I3)", "(I3,:,I3)", "(G10.3)", "(L2)",
                                           "(I3", "(I3))", "(A0)", "('abc)", "(3'x')",
                                           "(5H ab)", "(H)", "(X)", "(I0)", "(F0.2)", "(I3.4)", "(0(I3))",
                                           "((((((((((((((((((((((((((((((((((((((((((((((((((((((I1"
                                           "))))))))))))))))))))))))))))))))))))))))))))))))))))))",
                                           "(I256)", "(ES10.3)",
                                           // one pass would take more than a million steps
                                           "((9499(9249 89//)8//))", "(1001(1000(1X)))", "(1000000I1,1X)",
                                           "(2(500000('-')),I1)", "(8(1000000(()88())))"));

// The largest formats that are still taken: a million steps in one pass.
TEST(Fmtrec, FormatsOfAMillionStepsAreTaken) {
    for (const char* text : {"(1000(1000X))", "(999998I1,1X)", "(10(10(10(10(10(8/))))))", "(499999('-'))"}) {
        std::unique_ptr<Format> f;
        EXPECT_NO_THROW(f = std::make_unique<Format>(text)) << text;
    }
    int i = 0;
    EXPECT_EQ(fmtrec::read(Format("(999(1000X),I2)"), std::string(999000, ' ') + "42", {i}), fmtrec::Status::Ok);
    EXPECT_EQ(i, 42);
}

}  // namespace
