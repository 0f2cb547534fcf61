// The text of a value on a drawing: decimals, rounding half up on the
// stored single-precision value, carries, signs and very large values.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "plot/hgsu.hpp"

namespace {

struct Case {
    float value;
    int ndec;
    const char* text;
};

const float NaN = std::numeric_limits<float>::quiet_NaN();
const float INF = std::numeric_limits<float>::infinity();
const float FMAX = std::numeric_limits<float>::max();  // 340282346638528859811704183484516925440

const Case CASES[] = {
    // examples of the number rules
    {3.14159f, 2, "3.14"},
    {0.0f, 2, "0.00"},
    {0.5f, 2, "0.50"},
    {2.5f, 0, "3."},
    {1234.5f, -1, "1235"},
    {1235.0f, -2, "124"},
    {1234.5f, -2, "123"},
    {45.0f, -3, "0"},
    {-12.345f, 1, "-12.3"},
    {1999.0f, 2, "1999.00"},
    {12.5f, 12, "12.500000000"},
    {123.4f, 0, "123."},
    // more than 9 decimals count as 9
    {12.5f, 10, "12.500000000"},
    {0.1f, 9, "0.100000001"},  // the stored value is 0.100000001490...
    // rounding works on the stored value
    {0.0051f, 2, "0.01"},
    {0.0049f, 2, "0.00"},
    {0.005f, 2, "0.00"},  // stored just below 0.005
    {2.675f, 2, "2.67"},  // stored as 2.67499995...
    {0.95f, 1, "0.9"},    // stored as 0.94999998...
    // a value stored as an exact half rounds up, at every position
    {0.25f, 1, "0.3"},
    {-0.25f, 1, "-0.3"},
    {12.25f, 1, "12.3"},
    {871.75f, 1, "871.8"},
    {62871.75f, 1, "62871.8"},
    {0.125f, 2, "0.13"},
    {0.0625f, 3, "0.063"},
    {0.0009765625f, 9, "0.000976563"},  // 2^-10
    {1.5f, 0, "2."},
    {0.5f, -1, "1"},
    {1245.0f, -2, "125"},
    {1250.0f, -3, "13"},
    {500.0f, -4, "1"},
    {4194303.5f, 0, "4194304."},  // 2^22 - 0.5: the last half a single-precision value holds
    // just below a half it rounds down
    {62871.7461f, 1, "62871.7"},  // stored as 62871.74609375
    {0.0499999970f, 1, "0.0"},
    // carries into a new digit
    {999.996f, 2, "1000.00"},
    {9.96f, 1, "10.0"},
    {9999.0f, -2, "1000"},
    {99.5f, 0, "100."},
    {0.4f, 0, "0."},
    {0.4f, -1, "0"},
    // signs
    {-0.0f, 1, "0.0"},
    {-0.01f, 1, "-0.0"},
    {-0.004f, 2, "-0.00"},
    {-0.4f, -1, "-0"},
    {-45.0f, -3, "-0"},
    {-2.5f, 0, "-3."},
    // 16 integer digits and 2 decimals still fit (18 digits)
    {1125899906842624.0f, 2, "1125899906842624.00"},  // 2^50
    // 17 or 18 integer digits and 2 decimals: no point, no decimals
    {72057594037927936.0f, 2, "72057594037927936"},     // 2^56
    {576460752303423488.0f, 2, "576460752303423488"},   // 2^59
    {-576460752303423488.0f, 2, "-576460752303423488"},
    {576460752303423488.0f, 0, "576460752303423488."},  // 18 + 0 digits: the point stays
    {9223372036854775808.0f, 0, "9223372036854775808"},  // 19 + 0 digits: no point
    // 19 integer digits are all written, more lose their low-order digits
    {9223372036854775808.0f, -1, "9223372036854775808"},  // 2^63
    {18446744073709551616.0f, -1, "1844674407370955161"},  // 2^64
    {FMAX, 2, "3402823466385288598"},
    {-FMAX, 9, "-3402823466385288598"},
    {FMAX, -5, "3402823466385288598"},
    {FMAX, -30, "3402823466"},
    {FMAX, -39, "3"},
    {FMAX, -40, "0"},
    // rounding to a multiple of 10^k with k beyond every single-precision value
    {FMAX, -41, "0"},
    {45.0f, -1000, "0"},
    {45.0f, std::numeric_limits<int>::min(), "0"},
    {45.0f, std::numeric_limits<int>::max(), "45.000000000"},
    // values that are not numbers never reach the drawing as digits
    {NaN, 2, "*"},
    {INF, 2, "*"},
    {-INF, 0, "*"},
};

}  // namespace

TEST(NumberText, Table) {
    for (const Case& c : CASES) {
        const std::string got = hgsu::number_text(c.value, c.ndec);
        EXPECT_EQ(got, c.text) << "value " << c.value << " ndec " << c.ndec;
        EXPECT_GE(got.size(), 1u);
        EXPECT_LE(got.size(), 20u);
    }
}

// Quarters (each stored exactly): every one from 0 to 10000, then a spread
// up to the largest that single precision holds (2^22): one and two
// decimals and whole numbers rounded half up on the decimal value, worked
// out in whole hundredths.
TEST(NumberText, QuartersRoundHalfUp) {
    for (long q = 0; q <= 16777215; q += q < 40000 ? 1 : 4093) {
        const float v = static_cast<float>(q) * 0.25f;
        const long hundredths = q * 25;
        const long tenths = (hundredths + 5) / 10;
        const std::string one = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        const std::string two_frac = std::to_string(hundredths % 100);
        const std::string two = std::to_string(hundredths / 100) + "." + (two_frac.size() < 2 ? "0" : "") + two_frac;
        const long whole = (hundredths + 50) / 100;
        ASSERT_EQ(hgsu::number_text(v, 1), one) << v;
        ASSERT_EQ(hgsu::number_text(v, 2), two) << v;
        ASSERT_EQ(hgsu::number_text(v, -1), std::to_string(whole)) << v;
        ASSERT_EQ(hgsu::number_text(-v, 1), (q == 0 ? "" : "-") + one) << v;
    }
}
