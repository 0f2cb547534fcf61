// The file layer: line ends, name lookup, creating, the same-file guard and
// the unit table. Every test works in a fresh temporary directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/files.hpp"
#include "testsupport/testkit.hpp"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) { return testkit::read_file(p); }
void spit(const fs::path& p, const std::string& bytes) { testkit::write_file(p, bytes); }

// Names of the entries of a directory, sorted.
std::vector<std::string> entries(const fs::path& dir) { return testkit::list_dir(dir); }

// Every test runs in a fresh temporary directory of its own.
class FilesTest : public ::testing::Test {
protected:
    testkit::TempDir tmp_{"wsp_files"};
    testkit::InDir in_{tmp_.path()};
    const fs::path& dir_ = tmp_.path();
};

std::vector<std::string> all_lines(wspio::InFile& f) {
    std::vector<std::string> r;
    std::string line;
    while (f.getline(line)) r.push_back(line);
    return r;
}

// ------------------------------------------------------------- line ends

TEST_F(FilesTest, OutputRecordsEndWithCrLf) {
    {
        wspio::OutFile f;
        ASSERT_TRUE(f.open("out.txt"));
        f.put("abc");
        f.put("");
        f.put(std::string("x\x84y\0z", 5));
        f.raw("raw");
        f.put("end");
    }  // closed and flushed by the destructor
    EXPECT_EQ(slurp("out.txt"), std::string("abc\r\n\r\nx\x84y\0z\r\nrawend\r\n", 22));
}

TEST_F(FilesTest, OutputTruncatesOrAppends) {
    spit("out.txt", "old contents\r\n");
    {
        wspio::OutFile f;
        ASSERT_TRUE(f.open("out.txt"));
        f.put("new");
    }
    EXPECT_EQ(slurp("out.txt"), "new\r\n");
    {
        wspio::OutFile f;
        ASSERT_TRUE(f.open("out.txt", true));
        f.put("more");
        f.close();
        EXPECT_FALSE(f.is_open());
        f.put("ignored after close");
    }
    EXPECT_EQ(slurp("out.txt"), "new\r\nmore\r\n");
}

TEST_F(FilesTest, InputLineEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},              // last line without line end
        {"a\nb\r", {"a", "b"}},              // its one trailing CR goes too
        {"a\r\r\nb", {"a\r", "b"}},          // only one CR is stripped
        {"\r\n\r\n\n", {"", "", ""}},
        {"x\ry\n", {"x\ry"}},                // a CR inside a line stays
        {"\x84\x94\x81\xe1\n", {"\x84\x94\x81\xe1"}},  // code page 850 bytes pass
        {std::string("a\0b\r\n\0\n", 7), {std::string("a\0b", 3), std::string("\0", 1)}},
    };
    for (const Case& c : cases) {
        spit("in.txt", c.bytes);
        wspio::InFile f;
        ASSERT_TRUE(f.open("in.txt"));
        EXPECT_EQ(all_lines(f), c.lines) << "input: " << testing::PrintToString(c.bytes);
        EXPECT_EQ(f.lines_read(), static_cast<long long>(c.lines.size()));
        std::string line = "stale";
        EXPECT_FALSE(f.getline(line));  // stays at the end
        EXPECT_EQ(line, "");
    }
}

// A UTF-8 byte-order mark at the start of a file is passed over, once:
// not a second one, not one later in the file, not the first bytes of a
// mark alone. A file of the mark alone has no line. After a rewind the
// file is read from its start again, the mark passed over again.
TEST_F(FilesTest, ByteOrderMarkAtTheStartIsPassedOver) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {bom + "10PROJEKT\r\n11IST\r\n", {"10PROJEKT", "11IST"}},
        {bom + "a\nb", {"a", "b"}},
        {bom, {}},
        {bom + "\n", {""}},
        {bom + "\r\n", {""}},
        {bom + bom + "a\n", {bom + "a"}},            // only the first one
        {"a\n" + bom + "b\n", {"a", bom + "b"}},   // not one further on
        {" " + bom + "a\n", {" " + bom + "a"}},     // not one after a blank
        {"\xEF\xBB\n", {"\xEF\xBB"}},             // not part of one
        {"\xEF\xBB", {"\xEF\xBB"}},
        {"\xEF\xBBX\n", {"\xEF\xBBX"}},
    };
    for (const Case& c : cases) {
        spit("in.txt", c.bytes);
        wspio::InFile f;
        ASSERT_TRUE(f.open("in.txt"));
        EXPECT_EQ(all_lines(f), c.lines) << "input: " << testing::PrintToString(c.bytes);
        EXPECT_EQ(f.lines_read(), static_cast<long long>(c.lines.size()));
        f.rewind();
        EXPECT_EQ(all_lines(f), c.lines) << "after a rewind: " << testing::PrintToString(c.bytes);
    }
    // A formatted read of the first line, and the unit table's reading.
    spit("in.txt", bom + "12345\r\n");
    wspio::InFile f;
    ASSERT_TRUE(f.open("in.txt"));
    int v = 0;
    EXPECT_EQ(f.read(fmtrec::Format("(I5)"), {v}), fmtrec::Status::Ok);
    EXPECT_EQ(v, 12345);
    wspio::Units u;
    ASSERT_TRUE(u.open_in(3, "in.txt"));
    std::string line;
    ASSERT_TRUE(u.getline(3, line));
    EXPECT_EQ(line, "12345");
}

TEST_F(FilesTest, LongLinesAndManyLines) {
    // A 1 MB line, then lines whose lengths make the line ends fall on every
    // position of the read buffer, LF and CR LF mixed.
    std::string big(1 << 20, 'L');
    big[12345] = '\0';
    big[big.size() - 1] = '\x84';
    std::string bytes = big + "\r\n";
    std::vector<std::string> want{big};
    for (int i = 0; i < 40000; ++i) {
        std::string line(static_cast<std::size_t>(i % 97), static_cast<char>('a' + i % 26));
        want.push_back(line);
        bytes += line;
        bytes += (i % 3 == 0) ? "\n" : "\r\n";
    }
    spit("big.txt", bytes);
    wspio::InFile f;
    ASSERT_TRUE(f.open("big.txt"));
    const std::vector<std::string> got = all_lines(f);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i + 1;

    f.rewind();
    std::string line;
    ASSERT_TRUE(f.getline(line));
    EXPECT_EQ(line, big);
    EXPECT_EQ(f.lines_read(), 1);
}

TEST_F(FilesTest, MissingInputAndDirectoryDoNotOpen) {
    fs::create_directory("sub");
    wspio::InFile f;
    EXPECT_FALSE(f.open("nosuch.txt"));
    EXPECT_FALSE(f.open("sub"));
    EXPECT_FALSE(f.open(""));
    EXPECT_FALSE(f.is_open());
    std::string line;
    EXPECT_FALSE(f.getline(line));
    wspio::OutFile o;
    EXPECT_FALSE(o.open("sub"));
    EXPECT_FALSE(o.open("nodir/new.txt"));
    EXPECT_FALSE(o.open(""));
    EXPECT_FALSE(fs::exists("nodir"));
}

// ------------------------------------------------------------ name lookup

TEST_F(FilesTest, LookupPerComponentIgnoringCase) {
    fs::create_directories("Data/Sub");
    spit("Data/Sub/File.TXT", "x");
    spit("top.dat", "y");
    struct Case {
        const char* name;
        std::optional<std::string> found;  // the path as found, relative
    };
    const std::vector<Case> cases = {
        {"Data/Sub/File.TXT", "Data/Sub/File.TXT"},
        {"data\\sub\\file.txt", "Data/Sub/File.TXT"},
        {"DATA/SUB/FILE.TXT", "Data/Sub/File.TXT"},
        {"data\\Sub/FILE.txt", "Data/Sub/File.TXT"},
        {".\\data\\sub\\file.txt", "Data/Sub/File.TXT"},
        {"data\\sub\\..\\sub\\file.txt", "Data/Sub/File.TXT"},
        {"data\\\\sub\\file.txt", "Data/Sub/File.TXT"},
        {"nosuch\\..\\TOP.DAT", "top.dat"},
        {"TOP.DAT", "top.dat"},
        {"data", "Data"},
        {"data\\sub\\", "Data/Sub"},
        {"C:\\data\\sub\\file.txt", std::nullopt},
        {"c:top.dat", std::nullopt},
        {"data\\nosuch.txt", std::nullopt},
        {"data\\sub\\file.txt\\x", std::nullopt},
        {"top.dat ", std::nullopt},   // blanks are part of the name
        {"Data/Sub/Fil", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<fs::path> p = wspio::resolve_existing(c.name);
        if (c.found) {
            ASSERT_TRUE(p.has_value()) << c.name;
            EXPECT_EQ(p->lexically_normal().generic_string(), *c.found) << c.name;
            EXPECT_TRUE(wspio::exists(c.name)) << c.name;
        } else {
            EXPECT_FALSE(p.has_value()) << c.name;
            EXPECT_FALSE(wspio::exists(c.name)) << c.name;
        }
    }
    // An absolute name works too.
    const std::string abs = (dir_ / "DATA" / "sub" / "file.txt").string();
    ASSERT_TRUE(wspio::resolve_existing(abs).has_value());
    EXPECT_TRUE(fs::equivalent(*wspio::resolve_existing(abs), dir_ / "Data/Sub/File.TXT"));
}

TEST_F(FilesTest, PlainFilesAreToldFromDirectoriesAndMissingNames) {
    spit("File.TXT", "x\r\n");
    fs::create_directory("Dir");
    fs::create_symlink("File.TXT", "link.txt");
    fs::create_symlink("Dir", "dirlink");
    struct Case {
        const char* name;
        bool file;
    } cases[] = {{"file.txt", true}, {"LINK.TXT", true}, {"dir", false},
                 {"DIRLINK", false}, {"nosuch", false},  {"dir\\..\\File.txt", true}};
    for (const Case& c : cases) EXPECT_EQ(wspio::is_file(c.name), c.file) << c.name;
}

TEST_F(FilesTest, ExactNameWinsOverCaseVariant) {
    spit("a.txt", "lower");
    spit("A.TXT", "upper");
    spit("B.txt", "b1");
    spit("b.TXT", "b2");
    wspio::InFile f;
    std::string line;
    ASSERT_TRUE(f.open("A.TXT"));
    ASSERT_TRUE(f.getline(line));
    EXPECT_EQ(line, "upper");
    ASSERT_TRUE(f.open("a.txt"));
    ASSERT_TRUE(f.getline(line));
    EXPECT_EQ(line, "lower");
    // No exact match: the first variant in byte order ("B.txt" < "b.TXT").
    ASSERT_TRUE(f.open("b.txt"));
    ASSERT_TRUE(f.getline(line));
    EXPECT_EQ(line, "b1");
}

TEST_F(FilesTest, CreatingOntoCaseVariantOverwritesThatFile) {
    fs::create_directories("Data/Sub");
    spit("Out.TXT", "old\r\n");
    struct Case {
        const char* name;
        const char* file;  // the file written
    };
    const std::vector<Case> cases = {
        {"OUT.txt", "Out.TXT"},
        {"out.txt", "Out.TXT"},
        {"data\\sub\\new.txt", "Data/Sub/new.txt"},
        {"DATA/SUB/NEW.TXT", "Data/Sub/new.txt"},  // now exists under the first spelling
        {".\\Neu.txt", "Neu.txt"},
    };
    for (const Case& c : cases) {
        {
            wspio::OutFile f;
            ASSERT_TRUE(f.open(c.name)) << c.name;
            f.put(c.name);
        }
        EXPECT_EQ(slurp(c.file), std::string(c.name) + "\r\n") << c.name;
    }
    EXPECT_EQ(entries("."), (std::vector<std::string>{"Data", "Neu.txt", "Out.TXT"}));
    EXPECT_EQ(entries("Data/Sub"), (std::vector<std::string>{"new.txt"}));

    // A drive letter or a name ending in a separator is not created.
    wspio::OutFile f;
    EXPECT_FALSE(f.open("C:\\x.txt"));
    EXPECT_FALSE(f.open("c:x.txt"));
    EXPECT_FALSE(f.open("newdir\\"));
    EXPECT_EQ(entries("."), (std::vector<std::string>{"Data", "Neu.txt", "Out.TXT"}));
    EXPECT_TRUE(wspio::resolve_for_create("C:\\x.txt").empty());

    // A NUL byte inside a name names no file: neither "Neu.txt" nor "Neu"
    // is opened or touched.
    using namespace std::string_literals;
    const std::string before = slurp("Neu.txt");
    EXPECT_FALSE(f.open("Neu.txt\0x"s));
    EXPECT_FALSE(f.open("Neu\0.txt"s));
    EXPECT_FALSE(wspio::exists("Neu.txt\0"s));
    EXPECT_EQ(entries("."), (std::vector<std::string>{"Data", "Neu.txt", "Out.TXT"}));
    EXPECT_EQ(slurp("Neu.txt"), before);
}

// --------------------------------------------------------- same-file guard

TEST_F(FilesTest, SameFileByDiskOrByName) {
    fs::create_directory("dir");
    spit("In.Dat", "x\r\n");
    spit("Other.dat", "y\r\n");
    ASSERT_EQ(::link("In.Dat", "dir/hardlink.dat"), 0);
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"In.Dat", "IN.DAT", true},             // both exist: one file
        {"in.dat", "dir\\..\\In.Dat", true},    // another spelling
        {"In.Dat", "DIR/HARDLINK.DAT", true},   // a hard link
        {"In.Dat", "Other.dat", false},         // two files
        {"new.txt", "NEW.TXT", true},           // neither exists: the name
        {"dir/new.txt", "DIR\\NEW.TXT", true},
        {"new.txt", "new2.txt", false},
        {"In.Dat", "new.txt", false},           // only one exists
        {"C:\\new.txt", "C:\\new.txt", false},  // names no file at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wspio::same_file(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(wspio::same_file(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

TEST_F(FilesTest, OutputNeverOpensAFileThatIsOpenForReading) {
    fs::create_directory("dir");
    const std::string content = "input line 1\r\ninput line 2\r\n";
    spit("In.Dat", content);
    ASSERT_EQ(::link("In.Dat", "dir/hardlink.dat"), 0);

    wspio::InFile in;
    ASSERT_TRUE(in.open("in.dat"));
    const std::vector<std::string> names = {"In.Dat",           "IN.DAT",          ".\\in.dat",
                                            "./In.Dat",         "dir\\..\\in.dat", "DIR/HARDLINK.DAT",
                                            (dir_ / "In.Dat").string()};
    for (const std::string& n : names) {
        wspio::OutFile out;
        EXPECT_FALSE(out.open(n)) << n;
        EXPECT_FALSE(out.open(n, true)) << n;
        EXPECT_FALSE(out.is_open());
        EXPECT_EQ(slurp("In.Dat"), content) << n;
        EXPECT_TRUE(wspio::is_open_in_run(n)) << n;
    }
    EXPECT_FALSE(wspio::remove_file("IN.DAT"));
    EXPECT_TRUE(fs::exists("In.Dat"));

    // The input reads on undisturbed.
    EXPECT_EQ(all_lines(in), (std::vector<std::string>{"input line 1", "input line 2"}));

    // Once it is closed the file may be written.
    in.close();
    EXPECT_FALSE(wspio::is_open_in_run("in.dat"));
    {
        wspio::OutFile out;
        ASSERT_TRUE(out.open("IN.DAT"));
        out.put("rewritten");
    }
    EXPECT_EQ(slurp("In.Dat"), "rewritten\r\n");
    EXPECT_TRUE(wspio::remove_file("in.dat"));
    EXPECT_FALSE(fs::exists("In.Dat"));
    EXPECT_FALSE(wspio::remove_file("in.dat"));
}

TEST_F(FilesTest, OutputNeverOpensAFileThatIsOpenForWriting) {
    wspio::OutFile first;
    ASSERT_TRUE(first.open("Result.txt"));
    first.put("one");
    {
        wspio::OutFile second;
        EXPECT_FALSE(second.open("RESULT.TXT"));
        EXPECT_FALSE(second.open("result.txt", true));
    }
    first.put("two");
    first.close();
    EXPECT_EQ(slurp("Result.txt"), "one\r\ntwo\r\n");
    // Two readers of one file are fine.
    wspio::InFile a, b;
    EXPECT_TRUE(a.open("result.txt"));
    EXPECT_TRUE(b.open("RESULT.TXT"));
    a.close();
    // still open through b
    wspio::OutFile third;
    EXPECT_FALSE(third.open("Result.txt"));
    b.close();
    EXPECT_TRUE(third.open("Result.txt"));
}

// ------------------------------------------------------------- unit table

TEST_F(FilesTest, AliasedUnitsInterleaveInOneStream) {
    {
        wspio::Units u;
        ASSERT_TRUE(u.open_out(10, "listing.txt"));
        u.alias(6, 10);
        EXPECT_TRUE(u.is_open(6));
        EXPECT_EQ(u.out(6), u.out(10));
        u.put(10, "1 on 10");
        u.put(6, "2 on 6");
        u.put(10, "3 on 10");
        u.put(6, "4 on 6");
        u.put(99, "unit 99 has no file");  // ignored
        EXPECT_EQ(u.out(99), nullptr);
        EXPECT_EQ(u.in(10), nullptr);
        u.close(10);  // the stream stays open through unit 6
        EXPECT_FALSE(u.is_open(10));
        u.put(10, "lost: unit 10 is closed");
        u.put(6, "5 on 6");
        EXPECT_TRUE(wspio::is_open_in_run("listing.txt"));
        u.close(6);
        EXPECT_FALSE(wspio::is_open_in_run("listing.txt"));
        EXPECT_EQ(slurp("listing.txt"), "1 on 10\r\n2 on 6\r\n3 on 10\r\n4 on 6\r\n5 on 6\r\n");

        ASSERT_TRUE(u.open_out(7, "other.txt"));
        u.alias(8, 7);
        u.alias(9, 42);  // no file on 42: none on 9 either
        EXPECT_FALSE(u.is_open(9));
        u.put(8, "via 8");
        u.put(9, "nowhere");
    }  // the table closes what is left
    EXPECT_EQ(slurp("other.txt"), "via 8\r\n");
    EXPECT_EQ(entries("."), (std::vector<std::string>{"listing.txt", "other.txt"}));
}

TEST_F(FilesTest, UnitReadsAndReopens) {
    spit("ctl.txt", "first\nsecond\n");
    wspio::Units u;
    std::string line;
    EXPECT_FALSE(u.getline(5, line));  // no file: the end of the data
    ASSERT_TRUE(u.open_in(5, "CTL.TXT"));
    ASSERT_NE(u.in(5), nullptr);
    EXPECT_EQ(u.out(5), nullptr);
    u.put(5, "not an output unit");  // ignored
    ASSERT_TRUE(u.getline(5, line));
    EXPECT_EQ(line, "first");

    // Opening the input for writing on the same unit is refused, the file
    // stays as it is and the unit is left without a file.
    EXPECT_FALSE(u.open_out(5, "ctl.txt"));
    EXPECT_FALSE(u.is_open(5));
    EXPECT_EQ(slurp("ctl.txt"), "first\nsecond\n");

    // Likewise through another unit while the input is open.
    ASSERT_TRUE(u.open_in(5, "ctl.txt"));
    EXPECT_FALSE(u.open_out(6, "Ctl.Txt"));
    EXPECT_EQ(slurp("ctl.txt"), "first\nsecond\n");

    // A unit opened anew releases its previous file.
    ASSERT_TRUE(u.open_out(5, "new.txt"));
    EXPECT_FALSE(wspio::is_open_in_run("ctl.txt"));
    u.put(5, "x");
    u.close_all();
    EXPECT_EQ(slurp("new.txt"), "x\r\n");
    EXPECT_FALSE(u.is_open(5));
}

TEST_F(FilesTest, FlushMakesRecordsVisible) {
    wspio::Units u;
    ASSERT_TRUE(u.open_out(3, "log.txt"));
    u.put(3, "progress");
    u.flush_all();
    EXPECT_EQ(slurp("log.txt"), "progress\r\n");
    u.out(3)->flush();
    EXPECT_FALSE(u.out(3)->failed());
}

}  // namespace
