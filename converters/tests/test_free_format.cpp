// The converters' free-format reader: separators, empty values, the slash,
// quoted texts, file names and read errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/frame.hpp"

namespace {

using conv::read_free;
using fmtrec::Status;

// One row holds a record, the status read_free must return and the values the three targets hold
// afterwards. A target the read does not reach keeps its preset value, as after a slash, at End,
// or at a value after an unreadable one.
struct Case {
    const char* record;
    Status status;
    int i;           // expected integer
    float x;         // expected real
    const char* s;   // expected text (6 characters)
};

// Targets: an integer, a real and a text of 6 characters, set to -1, -1.0
// and "xxxxxx" before each read so that unchanged targets show.
const Case kCases[] = {
    {"1 2.5 abc", Status::Ok, 1, 2.5f, "abc   "},
    {"1,2.5,abc", Status::Ok, 1, 2.5f, "abc   "},
    {"  1 ,  2.5 ,abc  ", Status::Ok, 1, 2.5f, "abc   "},
    {"1\t2.5\tabc", Status::Ok, 1, 2.5f, "abc   "},
    {",2.5,abc", Status::Ok, -1, 2.5f, "abc   "},
    {" , 2.5 abc", Status::Ok, -1, 2.5f, "abc   "},
    {",,abc", Status::Ok, -1, -1.0f, "abc   "},
    {"1, ,abc", Status::Ok, 1, -1.0f, "abc   "},
    {"1 2.5 /", Status::Ok, 1, 2.5f, "xxxxxx"},
    {"1/ 2.5 abc", Status::Ok, 1, -1.0f, "xxxxxx"},
    {"/", Status::Ok, -1, -1.0f, "xxxxxx"},
    {"1 2.5 a/b", Status::Ok, 1, 2.5f, "a     "},
    {"1 2.5 abcdefgh", Status::Ok, 1, 2.5f, "abcdef"},
    {"1 2.5 'a b'", Status::Ok, 1, 2.5f, "a b   "},
    {"1 2.5 \"a,b\"", Status::Ok, 1, 2.5f, "a,b   "},
    {"1 2.5 'it''s'", Status::Ok, 1, 2.5f, "it's  "},
    {"1 2.5 'a/b' 7", Status::Ok, 1, 2.5f, "a/b   "},
    {"-3 -.5 x", Status::Ok, -3, -0.5f, "x     "},
    {"+3 2.5E1 x", Status::Ok, 3, 25.0f, "x     "},
    {"3 2.5d-1 x", Status::Ok, 3, 0.25f, "x     "},
    {"3 12 x", Status::Ok, 3, 12.0f, "x     "},
    {"1 2,5 abc", Status::Ok, 1, 2.0f, "5     "},  // a decimal comma separates
    {"1 2.5 abc extra values", Status::Ok, 1, 2.5f, "abc   "},
    {"1 2.5", Status::End, 1, 2.5f, "xxxxxx"},
    {"1 2.5,", Status::End, 1, 2.5f, "xxxxxx"},
    {"", Status::End, -1, -1.0f, "xxxxxx"},
    {"     ", Status::End, -1, -1.0f, "xxxxxx"},
    {"x 2.5 abc", Status::Error, -1, -1.0f, "xxxxxx"},
    {"1.5 2.5 abc", Status::Error, -1, -1.0f, "xxxxxx"},
    {"1 2.5x abc", Status::Error, 1, -1.0f, "xxxxxx"},
    {"1 3*2.5 abc", Status::Error, 1, -1.0f, "xxxxxx"},  // no repeat counts
    {"'1' 2.5 abc", Status::Error, -1, -1.0f, "xxxxxx"},
    {"1 2.5 'abc", Status::Error, 1, 2.5f, "xxxxxx"},
    {"1 2.5 'ab'c", Status::Error, 1, 2.5f, "xxxxxx"},
    {"1 2.5 'abc' 1", Status::Ok, 1, 2.5f, "abc   "},
    // a value that is only a sign or a point is no number
    {"- 2.5 abc", Status::Error, -1, -1.0f, "xxxxxx"},
    {"1 - abc", Status::Error, 1, -1.0f, "xxxxxx"},
    {"1 + abc", Status::Error, 1, -1.0f, "xxxxxx"},
    {"1 . abc", Status::Error, 1, -1.0f, "xxxxxx"},
    {"1,-.,abc", Status::Error, 1, -1.0f, "xxxxxx"},
    {"1 +. abc", Status::Error, 1, -1.0f, "xxxxxx"},
    {"1 -0. abc", Status::Ok, 1, -0.0f, "abc   "},
    {"1 . -", Status::Error, 1, -1.0f, "xxxxxx"},
    {"1 2.5 -", Status::Ok, 1, 2.5f, "-     "},  // a text may be a sign
};

// conv::text(s, 6) fills s as a fixed 6-character field: a shorter text is blank-padded and a
// longer one cut, so "abcdefgh" gives "abcdef".
TEST(FreeFormat, IntegerRealText) {
    for (const Case& c : kCases) {
        int i = -1;
        float x = -1.0f;
        std::string s = "xxxxxx";
        const Status st = read_free(c.record, {i, x, conv::text(s, 6)});
        // Every message carries the record so a failing row can be found, and because EXPECT does
        // not stop the loop, all four checks run for every row.
        EXPECT_EQ(st, c.status) << "record [" << c.record << "]";
        EXPECT_EQ(i, c.i) << "record [" << c.record << "]";
        // Floats are compared exactly. The expected values such as 2.5, 0.25 and 25.0 are exact in
        // binary, and -0.0f compares equal to 0.0f, so the "-0." row does not tell the two zeros
        // apart.
        EXPECT_EQ(x, c.x) << "record [" << c.record << "]";
        EXPECT_EQ(s, c.s) << "record [" << c.record << "]";
    }
}

// Unlike conv::text, conv::name keeps slashes and backslashes inside the value, so "dir/x.g01"
// stays whole while the text "ab/cd" after it stops at the slash as "ab". A quoted name keeps its
// blanks, and a name longer than 12 characters is cut.
struct NameCase {
    const char* record;
    Status status;
    const char* name;  // 12 characters
    const char* word;  // 4 characters
};

// Targets: a file name of 12 characters, then a text of 4.
const NameCase kNameCases[] = {
    {"dir/x.g01 ab", Status::Ok, "dir/x.g01   ", "ab  "},
    {"/a/b/c.txt,ab", Status::Ok, "/a/b/c.txt  ", "ab  "},
    {"a\\b.txt ab/cd", Status::Ok, "a\\b.txt     ", "ab  "},
    {"'my file' ab", Status::Ok, "my file     ", "ab  "},
    {"averyveryverylongname ab", Status::Ok, "averyveryver", "ab  "},
    {"x.g01 /", Status::Ok, "x.g01       ", "----"},
    {"x.g01", Status::End, "x.g01       ", "----"},
};

// Both targets start as dashes, so "x.g01 /" returns Ok with the text left as "----", and "x.g01"
// alone returns End with only the name filled.
TEST(FreeFormat, FileNamesKeepTheirSlashes) {
    for (const NameCase& c : kNameCases) {
        std::string n = "------------";
        std::string w = "----";
        const Status st = read_free(c.record, {conv::name(n, 12), conv::text(w, 4)});
        EXPECT_EQ(st, c.status) << "record [" << c.record << "]";
        EXPECT_EQ(n, c.name) << "record [" << c.record << "]";
        EXPECT_EQ(w, c.word) << "record [" << c.record << "]";
    }
}

TEST(FreeFormat, DoublePrecisionAndVectorTargets) {
    // A double target receives the value in double precision.
    double d = 0.0;
    EXPECT_EQ(read_free("1234567.125", {d}), Status::Ok);
    EXPECT_EQ(d, 1234567.125);

    // Each conv::Free is built from a reference to one element of q and writes back into it.
    // Blanks and a comma mix freely as separators.
    std::vector<float> q(3, -1.0f);
    std::vector<conv::Free> t;
    for (float& v : q) t.emplace_back(v);
    EXPECT_EQ(read_free("   12.5      30  ,  7", t), Status::Ok);
    EXPECT_EQ(q, (std::vector<float>{12.5f, 30.0f, 7.0f}));

    std::vector<float> r(3, -1.0f);
    std::vector<conv::Free> u;
    for (float& v : r) u.emplace_back(v);
    // Two values for three targets return End: the first two are filled and the third keeps its
    // -1.
    EXPECT_EQ(read_free("   12.5      30", u), Status::End);
    EXPECT_EQ(r, (std::vector<float>{12.5f, 30.0f, -1.0f}));
}

}  // namespace
