// The file layer inside a run: files read are never written over, also
// after they are closed; an output of the run is not read; an output that a
// failing run has not written to keeps its content. Every test works in a
// fresh temporary directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/files.hpp"
#include "testsupport/testkit.hpp"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) { return testkit::read_file(p); }
void spit(const fs::path& p, const std::string& bytes) { testkit::write_file(p, bytes); }

// A run of the file layer for the length of a test.
class FilesRunTest : public ::testing::Test {
protected:
    FilesRunTest() { wspio::begin_run(); }
    ~FilesRunTest() override { wspio::end_run(); }

    testkit::TempDir tmp_{"wsp_files_run"};
    testkit::InDir in_{tmp_.path()};
};

// Reads the file through the file layer and closes it again.
void read_through(const std::string& name) {
    wspio::InFile in;
    ASSERT_TRUE(in.open(name)) << name;
    std::string line;
    while (in.getline(line)) {
    }
}

// Writes one record as the whole file through the file layer; false when
// the output is refused.
bool write_through(const std::string& name, const std::string& record) {
    wspio::OutFile out;
    if (!out.open(name)) return false;
    out.put(record);
    return true;
}

TEST_F(FilesRunTest, AFileReadIsNeverOpenedForWritingAgain) {
    const std::string content = "gelesen\r\n";
    fs::create_directory("dir");
    spit("Kopf.Txt", content);
    ASSERT_EQ(::link("Kopf.Txt", "dir/hard.txt"), 0);
    fs::create_symlink("../Kopf.Txt", "dir/soft.txt");
    read_through("KOPF.TXT");
    EXPECT_FALSE(wspio::is_open_in_run("kopf.txt"));

    const std::vector<std::string> names = {"Kopf.Txt",          "KOPF.TXT",       "kopf.txt",  ".\\kopf.txt",
                                            "dir\\..\\KOPF.TXT", "DIR/HARD.TXT",   "dir/soft.txt",
                                            (tmp_.path() / "Kopf.Txt").string()};
    for (const std::string& n : names) {
        for (bool append : {false, true}) {
            wspio::OutFile out;
            EXPECT_FALSE(out.open(n, append)) << n;
            EXPECT_FALSE(out.is_open()) << n;
            out.put("lost");
        }
        wspio::Units u;
        EXPECT_FALSE(u.open_out(7, n)) << n;
        EXPECT_EQ(slurp("Kopf.Txt"), content) << n;
    }
    // Reading it again is fine.
    read_through("kopf.txt");
    // Another file of the directory is written as before.
    ASSERT_TRUE(write_through("liste.txt", "neu"));
    EXPECT_EQ(slurp("liste.txt"), "neu\r\n");
}

TEST_F(FilesRunTest, TheMemoryLastsForOneRun) {
    spit("in.txt", "alt\r\n");
    read_through("in.txt");
    wspio::end_run();
    // Outside a run only the open files are guarded.
    ASSERT_TRUE(write_through("IN.TXT", "zwischen"));
    EXPECT_EQ(slurp("in.txt"), "zwischen\r\n");
    read_through("in.txt");
    wspio::begin_run();
    // A new run starts with no file read.
    ASSERT_TRUE(write_through("IN.TXT", "neu"));
    EXPECT_EQ(slurp("in.txt"), "neu\r\n");
}

TEST_F(FilesRunTest, RemovingAFileForgetsIt) {
    spit("tmp.txt", "alt\r\n");
    read_through("tmp.txt");
    ASSERT_TRUE(wspio::remove_file("TMP.TXT"));
    // A file created anew under that name (perhaps on the same inode) is a
    // file the run has not read.
    ASSERT_TRUE(write_through("tmp.txt", "neu"));
    EXPECT_EQ(slurp("tmp.txt"), "neu\r\n");
}

TEST_F(FilesRunTest, AnOutputOfTheRunIsNotReadWhileItIsOpen) {
    wspio::OutFile log;
    ASSERT_TRUE(log.open("Tool.Log"));
    log.put("Start");
    log.flush();
    wspio::InFile in;
    EXPECT_FALSE(in.open("TOOL.LOG"));
    EXPECT_FALSE(in.is_open());
    wspio::Units u;
    EXPECT_FALSE(u.open_in(3, "tool.log"));
    EXPECT_FALSE(u.is_open(3));
    // Once it is closed it reads like any file (and is then a file read).
    log.close();
    EXPECT_TRUE(in.open("TOOL.LOG"));
    in.close();
    EXPECT_FALSE(log.open("Tool.Log"));
    EXPECT_EQ(slurp("Tool.Log"), "Start\r\n");
}

TEST(FilesOutsideARun, AnOpenOutputMayBeRead) {
    testkit::TempDir tmp("wsp_files_run");
    testkit::InDir in_dir(tmp.path());
    wspio::OutFile out;
    ASSERT_TRUE(out.open("a.txt"));
    out.put("x");
    out.flush();
    wspio::InFile in;
    EXPECT_TRUE(in.open("A.TXT"));
    in.close();
    out.close();
    // Outside a run the file read may be written.
    EXPECT_TRUE(out.open("a.txt"));
}

// ------------------------------------------------ an output not written

TEST_F(FilesRunTest, AnExistingOutputKeepsItsContentUntilItIsWritten) {
    spit("out.txt", "alt\r\n");
    wspio::OutFile out;
    ASSERT_TRUE(out.open("OUT.TXT"));
    EXPECT_EQ(slurp("out.txt"), "alt\r\n");
    out.put("neu");
    out.flush();
    EXPECT_EQ(slurp("out.txt"), "neu\r\n");
    out.close();
    EXPECT_EQ(slurp("out.txt"), "neu\r\n");
}

TEST_F(FilesRunTest, ClosedWithoutAWriteTheOutputIsEmpty) {
    spit("out.txt", "alt\r\nalt\r\n");
    {
        wspio::OutFile out;
        ASSERT_TRUE(out.open("out.txt"));
        out.flush();  // nothing to write
        EXPECT_EQ(slurp("out.txt"), "alt\r\nalt\r\n");
    }
    EXPECT_EQ(slurp("out.txt"), "");
    // After an orderly end too.
    spit("out.txt", "alt\r\n");
    {
        wspio::OutFile out;
        ASSERT_TRUE(out.open("out.txt"));
        wspio::run_ends(false);
    }
    EXPECT_EQ(slurp("out.txt"), "");
}

TEST_F(FilesRunTest, AFailingRunLeavesAnOutputItHasNotWrittenAsItWas) {
    spit("kept.txt", "alt\r\n");
    spit("written.txt", "alt\r\n");
    spit("appended.txt", "alt\r\n");
    wspio::Units u;
    ASSERT_TRUE(u.open_out(1, "kept.txt"));
    ASSERT_TRUE(u.open_out(2, "written.txt"));
    ASSERT_TRUE(u.open_out(3, "appended.txt", true));
    ASSERT_TRUE(u.open_out(4, "new.txt"));
    u.put(2, "neu");  // still in the buffer
    u.put(3, "dazu");
    wspio::run_ends(true);
    u.close_all();
    EXPECT_EQ(slurp("kept.txt"), "alt\r\n");
    EXPECT_EQ(slurp("written.txt"), "neu\r\n");
    EXPECT_EQ(slurp("appended.txt"), "alt\r\ndazu\r\n");
    EXPECT_TRUE(fs::exists("new.txt"));
    EXPECT_EQ(slurp("new.txt"), "");
}

TEST_F(FilesRunTest, AnExceptionUnwindingTheRunLeavesAnUnwrittenOutput) {
    spit("kept.txt", "alt\r\n");
    spit("written.txt", "alt\r\n");
    try {
        wspio::Units u;
        ASSERT_TRUE(u.open_out(1, "kept.txt"));
        ASSERT_TRUE(u.open_out(2, "written.txt"));
        u.put(2, "neu");
        throw std::runtime_error("kaputt");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(slurp("kept.txt"), "alt\r\n");
    EXPECT_EQ(slurp("written.txt"), "neu\r\n");

    // An orderly stop unwinds the run too: then the output is emptied.
    try {
        wspio::OutFile out;
        ASSERT_TRUE(out.open("kept.txt"));
        wspio::run_ends(false);
        throw 0;
    } catch (int) {
    }
    EXPECT_EQ(slurp("kept.txt"), "");
}

TEST(FilesOutsideARun, AnOutputIsEmptiedWhenItIsOpened) {
    testkit::TempDir tmp("wsp_files_run");
    testkit::InDir in_dir(tmp.path());
    spit("out.txt", "alt\r\n");
    wspio::OutFile out;
    ASSERT_TRUE(out.open("OUT.TXT"));
    EXPECT_EQ(slurp("out.txt"), "");
    out.put("neu");
    out.close();
    EXPECT_EQ(slurp("out.txt"), "neu\r\n");
}

TEST(FilesOutsideARun, AFailureOutsideARunChangesNothing) {
    testkit::TempDir tmp("wsp_files_run");
    testkit::InDir in_dir(tmp.path());
    spit("out.txt", "alt\r\n");
    wspio::run_ends(true);  // no run: no effect
    try {
        wspio::OutFile out;
        ASSERT_TRUE(out.open("out.txt"));
        throw 0;
    } catch (int) {
    }
    EXPECT_EQ(slurp("out.txt"), "");
}

TEST_F(FilesRunTest, ADeviceIsWrittenWithoutTruncating) {
    if (!fs::exists("/dev/null")) GTEST_SKIP() << "no /dev/null";
    wspio::OutFile out;
    ASSERT_TRUE(out.open("/dev/null"));
    out.put("weg");
    out.close();
    EXPECT_FALSE(out.failed());
}

}  // namespace

// Names and paths of the outputs the run remembers as failed.
std::vector<std::pair<std::string, std::string>> failed_now() {
    std::vector<std::pair<std::string, std::string>> r;
    for (const wspio::FailedOutput& f : wspio::failed_outputs()) r.emplace_back(f.name, f.path.string());
    return r;
}

// An output that cannot be written (the disk is full) is remembered by the
// name it was opened with, once, until the run ends; outputs written
// without a failure are not.
TEST_F(FilesRunTest, OutputsWhoseWritingFailedAreRememberedUntilTheRunEnds) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    fs::create_symlink("/dev/full", "VOLL.TXT");
    fs::create_symlink("/dev/full", "ZWEI.TXT");
    EXPECT_TRUE(failed_now().empty());
    ASSERT_TRUE(write_through("gut.txt", "fein"));
    EXPECT_TRUE(failed_now().empty());
    {
        wspio::OutFile out;
        ASSERT_TRUE(out.open("voll.txt"));
        out.put("verloren");
        EXPECT_FALSE(out.failed());  // still in the buffer
        out.flush();
        EXPECT_TRUE(out.failed());
        const std::vector<std::pair<std::string, std::string>> want = {{"voll.txt", "VOLL.TXT"}};
        EXPECT_EQ(failed_now(), want);
        out.put("noch mehr");
    }
    ASSERT_TRUE(write_through("ZWEI.TXT", "auch verloren"));
    // The same file again, appended to: it is listed once.
    {
        wspio::OutFile out;
        ASSERT_TRUE(out.open("VOLL.TXT", true));
        out.put("wieder");
        out.close();
        EXPECT_TRUE(out.failed());
    }
    const std::vector<std::pair<std::string, std::string>> want = {{"voll.txt", "VOLL.TXT"}, {"ZWEI.TXT", "ZWEI.TXT"}};
    EXPECT_EQ(failed_now(), want);
    EXPECT_EQ(slurp("gut.txt"), "fein\r\n");

    // A new run starts without them; outside a run nothing is remembered.
    wspio::end_run();
    EXPECT_TRUE(failed_now().empty());
    ASSERT_TRUE(write_through("VOLL.TXT", "draussen"));
    EXPECT_TRUE(failed_now().empty());
    wspio::begin_run();
    EXPECT_TRUE(failed_now().empty());
}
