// The formatted members of the file layer: records written with a format or
// list-directed, and records read with a format, in files of a temporary
// directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/files.hpp"
#include "common/fmtrec.hpp"
#include "testsupport/testkit.hpp"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) { return testkit::read_file(p); }
void spit(const fs::path& p, const std::string& bytes) { testkit::write_file(p, bytes); }

// Every test runs in a fresh temporary directory of its own.
class FilesFmtTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the directory exists before in_ is built from its
    // path, and dir_ refers to it.
    testkit::TempDir tmp_{"wsp_filesfmt"};
    testkit::InDir in_{tmp_.path()};
    const fs::path& dir_ = tmp_.path();
};

TEST_F(FilesFmtTest, FormattedAndListDirectedRecords) {
    static const fmtrec::Format F1("(I3,A2)");
    static const fmtrec::Format F2("(I2/I2)");
    static const fmtrec::Format F3("(1X,F10.4,A2)");
    {
        wspio::Units u;
        ASSERT_TRUE(u.open_out(12, "out.txt"));
        u.alias(13, 12);
        // (I3,A2) writes 5 right-aligned in three columns, then "ab", giving "  5ab". Unit 13 is
        // an alias of 12, so every record lands in out.txt in call order.
        u.put(12, F1, {5, "ab"});
        // The slash ends a record, so " 1" and " 2" become two lines.
        u.put(13, F2, {1, 2});
        // 1X and F10.4 of 12.5 give four blanks before "12.5000".
        u.put(12, F3, std::vector<fmtrec::Item>{12.5, "SA"});
        // A list-directed record starts with one blank. "a" and "b" follow with no separator, and
        // an empty list gives an empty record.
        u.list(13, {"Fehlermeldungen : "});
        u.list(12, std::vector<fmtrec::Item>{"a", "b"});
        u.list(12, {});
        // Unit 14 has no file, so both writes are dropped.
        u.put(14, F1, {1, "no file"});
        u.list(14, {"no file"});
    }
    EXPECT_EQ(slurp("out.txt"),
              "  5ab\r\n"
              " 1\r\n"
              " 2\r\n"
              "    12.5000SA\r\n"
              " Fehlermeldungen : \r\n"
              " ab\r\n"
              "\r\n");
}

TEST_F(FilesFmtTest, FormattedReads) {
    spit("in.txt", "  12 3.5\r\nsecond\r\n   7\n   8\n1 2.5 abc\r\n");
    static const fmtrec::Format F1("(I4,F4.1)");
    static const fmtrec::Format F2("(A6)");
    static const fmtrec::Format F3("(I4/I4)");
    wspio::InFile f;
    ASSERT_TRUE(f.open("IN.TXT"));
    int i = 0, j = 0;
    double x = 0;
    std::string s;
    // I4 takes "  12" and F4.1 takes " 3.5".
    EXPECT_EQ(f.read(F1, {i, x}), fmtrec::Status::Ok);
    EXPECT_EQ(i, 12);
    EXPECT_EQ(x, 3.5);
    EXPECT_EQ(f.read(F2, {s}), fmtrec::Status::Ok);
    EXPECT_EQ(s, "second");
    EXPECT_EQ(f.read(F3, {i, j}), fmtrec::Status::Ok);  // two lines
    EXPECT_EQ(i, 7);
    EXPECT_EQ(j, 8);
    // F1 and F2 read one line each, and F3 reads two.
    EXPECT_EQ(f.lines_read(), 4);
    double y = 0;
    std::string t;
    EXPECT_EQ(f.read_list({i, y, t}), fmtrec::Status::Ok);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(y, 2.5);
    EXPECT_EQ(t, "abc");
    // No line is left, so both reads report End.
    EXPECT_EQ(f.read(F1, {i, x}), fmtrec::Status::End);
    EXPECT_EQ(f.read_list({i}), fmtrec::Status::End);

    wspio::Units u;
    EXPECT_EQ(u.read(11, F1, {i, x}), fmtrec::Status::End);  // no file on 11
    ASSERT_TRUE(u.open_in(11, "in.txt"));
    EXPECT_EQ(u.read(11, F2, {s}), fmtrec::Status::Ok);
    // The freshly opened unit reads from the first line, and A6 takes its first six bytes.
    EXPECT_EQ(s, "  12 3");
}

}  // namespace
