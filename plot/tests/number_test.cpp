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
