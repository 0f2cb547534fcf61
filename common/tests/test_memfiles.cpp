// Memory files: while they are installed the file layer finds, reads,
// rewinds, creates and deletes among them, and never touches the disk.
// Every test runs in a fresh temporary directory, so that anything written
// to the disk would show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files.hpp"
#include "common/memfiles.hpp"
#include "testsupport/testkit.hpp"
#include "common/tool.hpp"

namespace {

namespace mf = wspio::memfiles;

class MemFilesTest : public ::testing::Test {
protected:
    void TearDown() override { mf::uninstall(); }
    testkit::TempDir tmp_{"wsp_memfiles"};
    testkit::InDir in_{tmp_.path()};
};

std::vector<std::string> all_lines(wspio::InFile& f) {
    std::vector<std::string> r;
    std::string line;
    while (f.getline(line)) r.push_back(line);
    return r;
}

const std::string kCtr = "LINE ONE\r\nline two\nlast";
const std::string kSub = "in a directory\r\n";

TEST_F(MemFilesTest, NamesAreFoundAsOnTheDisk) {
    mf::install({{"TOLBRIN.CTR", kCtr}, {"sub\\Data.TXT", kSub}});
    struct Case {
        const char* name;
        bool found;
    } cases[] = {
        {"TOLBRIN.CTR", true},        {"tolbrin.ctr", true},       {"ToLbRiN.cTr", true},
        {".\\TOLBRIN.CTR", true},     {"sub/../TOLBRIN.CTR", true}, {"SUB\\data.txt", true},
        {"sub/DATA.TXT", true},       {"./Sub//data.txt", true},    {"TOLBRIN.CT", false},
        {"TOLBRIN.CTR ", false},      {"C:\\TOLBRIN.CTR", false},  {"/TOLBRIN.CTR", false},
        {"..\\TOLBRIN.CTR", false},   {"TOLBRIN.CTR\\x", false},    {"data.txt", false},
    };
    for (const Case& c : cases) {
        wspio::InFile f;
        EXPECT_EQ(f.open(c.name), c.found) << c.name;
        EXPECT_EQ(wspio::exists(c.name), c.found) << c.name;
    }
    // A directory exists but is no file to read.
    wspio::InFile d;
    EXPECT_TRUE(wspio::exists("SUB"));
    EXPECT_FALSE(d.open("sub"));
    EXPECT_FALSE(wspio::is_file("SUB"));
    EXPECT_TRUE(wspio::is_file("sub\\data.txt"));
    EXPECT_FALSE(wspio::is_file("NOSUCH"));
}

TEST_F(MemFilesTest, FilesReadAndRewindLikeFiles) {
    mf::install({{"a.txt", kCtr}});
    wspio::InFile f;
    ASSERT_TRUE(f.open("A.TXT"));
    EXPECT_EQ(all_lines(f), (std::vector<std::string>{"LINE ONE", "line two", "last"}));
    f.rewind();
    std::string first;
    ASSERT_EQ(f.read(fmtrec::Format("(A4,1X,A3)"), {fmtrec::text(first, 4), fmtrec::text(first, 3)}),
              fmtrec::Status::Ok);
    EXPECT_EQ(first, "ONE");
    std::string line;
    ASSERT_TRUE(f.getline(line));
    EXPECT_EQ(line, "line two");
    EXPECT_EQ(f.lines_read(), 2);

    // Two opens of one file read independently; units read them too.
    wspio::Units u;
    ASSERT_TRUE(u.open_in(5, "a.txt"));
    ASSERT_TRUE(u.getline(5, line));
    EXPECT_EQ(line, "LINE ONE");
    ASSERT_TRUE(f.getline(line));
    EXPECT_EQ(line, "last");
}

TEST_F(MemFilesTest, OutputsAreDroppedAndNothingReachesTheDisk) {
    testkit::write_file(tmp_ / "DISK.TXT", "on the disk\r\n");
    mf::install({{"IN.TXT", kCtr}});
    // The disk is not looked at.
    EXPECT_FALSE(wspio::exists("DISK.TXT"));
    {
        wspio::OutFile o;
        ASSERT_TRUE(o.open("new\\OUT.LST"));
        for (int k = 0; k < 20000; ++k) o.put("a record of the output");
        o.flush();
        EXPECT_FALSE(o.failed());
    }
    // The output exists now, empty, under any letter case.
    EXPECT_TRUE(wspio::exists("NEW/out.lst"));
    wspio::InFile back;
    ASSERT_TRUE(back.open("new/out.lst"));
    EXPECT_TRUE(all_lines(back).empty());
    // An output over an installed file replaces it by an empty one.
    {
        wspio::OutFile o;
        ASSERT_TRUE(o.open("in.txt"));
        o.put("x");
    }
    wspio::InFile in;
    ASSERT_TRUE(in.open("IN.TXT"));
    EXPECT_TRUE(all_lines(in).empty());
    // Deleting works on memory files only.
    in.close();
    EXPECT_TRUE(wspio::remove_file("In.Txt"));
    EXPECT_FALSE(wspio::exists("IN.TXT"));
    EXPECT_FALSE(wspio::remove_file("DISK.TXT"));

    EXPECT_EQ(testkit::list_dir(tmp_.path()), std::vector<std::string>{"DISK.TXT"});
    EXPECT_EQ(testkit::read_file(tmp_ / "DISK.TXT"), "on the disk\r\n");

    // A new install forgets the outputs; after uninstall the disk is back.
    mf::install({{"IN.TXT", kCtr}});
    EXPECT_FALSE(wspio::exists("new/OUT.LST"));
    mf::uninstall();
    EXPECT_TRUE(wspio::exists("disk.txt"));
    EXPECT_FALSE(wspio::exists("IN.TXT"));
}

TEST_F(MemFilesTest, TheSameFileGuardWorksOnMemoryFiles) {
    mf::install({{"A.TXT", kCtr}, {"B.TXT", kCtr}});
    EXPECT_TRUE(wspio::same_file("a.txt", "A.TXT"));
    EXPECT_TRUE(wspio::same_file("x\\..\\a.txt", "A.TXT"));
    EXPECT_FALSE(wspio::same_file("A.TXT", "B.TXT"));
    EXPECT_FALSE(wspio::same_file("A.TXT", "C.TXT"));
    EXPECT_TRUE(wspio::same_file("c.txt", "C.TXT"));  // neither exists yet
    EXPECT_FALSE(wspio::same_file("c.txt", "D.TXT"));

    wspio::InFile in;
    ASSERT_TRUE(in.open("A.TXT"));
    EXPECT_TRUE(wspio::is_open_in_run("a.TXT"));
    EXPECT_FALSE(wspio::is_open_in_run("B.TXT"));
    wspio::OutFile o;
    EXPECT_FALSE(o.open("a.txt"));     // an input of the run
    EXPECT_FALSE(wspio::remove_file("A.TXT"));
    std::string line;
    ASSERT_TRUE(in.getline(line));     // and it is left as it was
    EXPECT_EQ(line, "LINE ONE");

    wspio::OutFile first, second;
    ASSERT_TRUE(first.open("OUT.TXT"));
    EXPECT_FALSE(second.open("out.txt"));  // an output of the run
}

TEST_F(MemFilesTest, AToolRunsOnMemoryFiles) {
    mf::install({{"PROBE.CTR", kCtr}});
    const int status = wsp::run_tool([] {
        wspio::Units units;
        wsp::Tool tool("PROBE", units, 9, 8);
        ASSERT_TRUE(tool.open_err(" "));
        ASSERT_TRUE(tool.open_log());
        ASSERT_TRUE(units.open_in(5, "probe.ctr"));
        std::string line;
        ASSERT_TRUE(units.getline(5, line));
        tool.log(line);
        // The output may not replace the control file.
        if (!units.open_out(6, "PROBE.CTR")) tool.fatal({"**** cannot open ****"});
    });
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(wspio::exists("PROBE.ERR"));
    EXPECT_TRUE(wspio::exists("probe.log"));
    EXPECT_TRUE(testkit::list_dir(tmp_.path()).empty());
}

}  // namespace
