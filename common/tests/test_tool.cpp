// The tool frame: code page 850 texts, the clock, and whole runs of a small
// probe tool through run_tool (exit status and every file it leaves).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/tool.hpp"
#include "testsupport/testkit.hpp"

namespace fs = std::filesystem;

namespace {

// ------------------------------------------------------------ code page 850

TEST(Cp850, Characters) {
    struct Case {
        const char* utf8;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"abc XYZ 0123 !~", "abc XYZ 0123 !~"},
        {"\xC3\xA4", "\x84"},  // ä
        {"\xC3\xB6", "\x94"},  // ö
        {"\xC3\xBC", "\x81"},  // ü
        {"\xC3\x84", "\x8E"},  // Ä
        {"\xC3\x96", "\x99"},  // Ö
        {"\xC3\x9C", "\x9A"},  // Ü
        {"\xC3\x9F", "\xE1"},  // ß
        {"\xC3\xA9", "\x82"},  // é
        {"\xC3\xA0", "\x85"},  // à
        {"\xC3\xA7", "\x87"},  // ç
        {"\xC3\xA8", "\x8A"},  // è
        {"\xC3\xB1", "\xA4"},  // ñ
        {"\xC2\xA3", "\x9C"},  // £
        {"\xC2\xB0", "\xF8"},  // °
        {"\xC2\xB5", "\xE6"},  // µ
        {"\xC2\xB1", "\xF1"},  // ±
        {"\xC2\xB2", "\xFD"},  // ²
        {"\xC2\xBD", "\xAB"},  // ½
        {"\xC2\xA0", "\xFF"},  // no-break space
        {"\xE2\x94\x80", "\xC4"},  // box drawing horizontal
        {"\xE2\x96\x88", "\xDB"},  // full block
        {"\xC6\x92", "\x9F"},      // ƒ
        {"Gr\xC3\xB6\xC3\x9F" "e \xC3\xBC" "ber Fl\xC3\xA4" "che", "Gr\x94\xE1" "e \x81" "ber Fl\x84" "che"},
        // no code page 850 byte: '?'
        {"\xE2\x82\xAC", "?"},          // euro sign
        {"\xC2\x80", "?"},              // C1 control
        {"\xE6\x97\xA5", "?"},          // a CJK character
        {"\xF0\x9F\x98\x80", "?"},      // an emoji
        {"a\xE2\x82\xAC" "b", "a?b"},
        // not UTF-8: the bytes pass unchanged
        {"\x84", "\x84"},
        {"\xFF", "\xFF"},
        {"a\xC3", "a\xC3"},                      // cut short
        {"\xC3\x28", "\xC3("},                   // no continuation byte
        {"\xC0\xAF", "\xC0\xAF"},                // overlong
        {"\xE0\x80\xAF", "\xE0\x80\xAF"},        // overlong
        {"\xED\xA0\x80", "\xED\xA0\x80"},        // surrogate
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},  // above U+10FFFF
        {"\x81\xC3\xA4", "\x81\x84"},            // stray byte, then ä
    };
    for (const Case& c : cases) EXPECT_EQ(wsp::cp850(c.utf8), c.want) << testing::PrintToString(std::string(c.utf8));
    EXPECT_EQ(wsp::cp850(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp850, WholeLatin1RangeHasBytesOfItsOwn) {
    // Every character from U+00A0 to U+00FF is in code page 850, each at a
    // byte of its own in the upper half.
    std::set<unsigned char> seen;
    for (unsigned c = 0xA0; c <= 0xFF; ++c) {
        const std::string utf8{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        const std::string b = wsp::cp850(utf8);
        ASSERT_EQ(b.size(), 1u) << c;
        const auto u = static_cast<unsigned char>(b[0]);
        EXPECT_GE(u, 0x80) << c;
        EXPECT_NE(b, "?") << c;
        seen.insert(u);
    }
    EXPECT_EQ(seen.size(), 96u);
}

// ------------------------------------------------------------------ clock

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* v = std::getenv("SOURCE_DATE_EPOCH");
        if (v) saved_ = v;
    }
    void TearDown() override {
        if (saved_)
            ::setenv("SOURCE_DATE_EPOCH", saved_->c_str(), 1);
        else
            ::unsetenv("SOURCE_DATE_EPOCH");
    }
    std::optional<std::string> saved_;
};

TEST_F(ClockTest, SourceDateEpochGivesThatMomentInUtc) {
    struct Case {
        const char* epoch;
        wsp::DateTime want;
        const char* date;
    };
    const std::vector<Case> cases = {
        {"1767225600", {2026, 1, 1, 0, 0, 0, 0}, "01.01.2026"},
        {"0", {1970, 1, 1, 0, 0, 0, 0}, "01.01.1970"},
        {"951868799", {2000, 2, 29, 23, 59, 59, 0}, "29.02.2000"},
        {"951868800", {2000, 3, 1, 0, 0, 0, 0}, "01.03.2000"},
        {"1700000000", {2023, 11, 14, 22, 13, 20, 0}, "14.11.2023"},
    };
    ::setenv("TZ", "Europe/Berlin", 1);  // the local zone must not matter
    ::tzset();
    for (const Case& c : cases) {
        ::setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
        const wsp::DateTime t = wsp::now();
        EXPECT_EQ(t.year, c.want.year) << c.epoch;
        EXPECT_EQ(t.month, c.want.month) << c.epoch;
        EXPECT_EQ(t.day, c.want.day) << c.epoch;
        EXPECT_EQ(t.hour, c.want.hour) << c.epoch;
        EXPECT_EQ(t.minute, c.want.minute) << c.epoch;
        EXPECT_EQ(t.second, c.want.second) << c.epoch;
        EXPECT_EQ(t.hundredth, 0) << c.epoch;
        EXPECT_EQ(wsp::date_text(t), c.date) << c.epoch;
    }
    ::unsetenv("TZ");
    ::tzset();
}

TEST_F(ClockTest, WithoutSourceDateEpochTheLocalClock) {
    // Unset or not a plain number of seconds: the local clock.
    const std::vector<std::optional<std::string>> values = {std::nullopt, "", "abc", "12x", "-5", " 5", "1.5"};
    for (const auto& v : values) {
        if (v)
            ::setenv("SOURCE_DATE_EPOCH", v->c_str(), 1);
        else
            ::unsetenv("SOURCE_DATE_EPOCH");
        for (int attempt = 0;; ++attempt) {
            // The clock the tools read (time() may run on a coarser clock
            // and lag it by a tick at a second boundary).
            const auto clock_now = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
            const std::time_t before = clock_now();
            const wsp::DateTime t = wsp::now();
            const std::time_t after = clock_now();
            std::tm lt{};
            ::localtime_r(&before, &lt);
            if (before != after && attempt < 3) continue;  // a second boundary: try again
            EXPECT_EQ(t.year, lt.tm_year + 1900);
            EXPECT_EQ(t.month, lt.tm_mon + 1);
            EXPECT_EQ(t.day, lt.tm_mday);
            EXPECT_EQ(t.hour, lt.tm_hour);
            EXPECT_EQ(t.minute, lt.tm_min);
            EXPECT_EQ(t.second, lt.tm_sec);
            EXPECT_GE(t.hundredth, 0);
            EXPECT_LE(t.hundredth, 99);
            break;
        }
    }
}

TEST(DateText, DayMonthYear) {
    EXPECT_EQ(wsp::date_text({1999, 12, 31, 23, 59, 59, 99}), "31.12.1999");
    EXPECT_EQ(wsp::date_text({2026, 1, 5, 0, 0, 0, 0}), "05.01.2026");
    EXPECT_EQ(wsp::date_text({987, 7, 9, 0, 0, 0, 0}), "09.07.0987");
}

// ---------------------------------------------------------- runs of a tool

std::string slurp(const fs::path& p) { return testkit::read_file(p); }

class ProbeRun : public ::testing::Test {
protected:
    testkit::TempDir tmp_{"wsp_tool"};
    const fs::path& dir_ = tmp_.path();

    // Runs the probe in the temporary directory; its standard error goes to
    // "stderr.txt" there. Returns the exit status.
    int run(const std::string& mode) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(dir_.c_str()) != 0) ::_exit(126);
            const int fd = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::dup2(fd, 2) < 0) ::_exit(126);
            ::execl(WSP_TOOL_PROBE, WSP_TOOL_PROBE, mode.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int st = 0;
        if (pid < 0 || ::waitpid(pid, &st, 0) != pid || !WIFEXITED(st)) return -1;
        return WEXITSTATUS(st);
    }

    // Every file the run left, with its contents ("stderr.txt" only when
    // something was written to it).
    std::map<std::string, std::string> files() {
        std::map<std::string, std::string> r;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            std::string content = slurp(e.path());
            if (name == "stderr.txt" && content.empty()) continue;
            r[name] = std::move(content);
        }
        return r;
    }
};

const std::string kErrHead = " Fehlermeldungen : \r\n \r\n";
const std::string kOut = "erste Zeile\r\nzweite Zeile\r\n";

TEST_F(ProbeRun, EndsAndTheirFiles) {
    struct Case {
        const char* mode;
        int status;
        std::map<std::string, std::string> files;
    };
    const std::vector<Case> cases = {
        {"", 0, {{"PROBE.ERR", kErrHead}, {"PROBE.LOG", "Start\r\nEnde\r\n"}, {"OUT.TXT", kOut}}},
        {"stop", 0, {{"PROBE.ERR", kErrHead}, {"PROBE.LOG", "Start\r\n"}, {"OUT.TXT", kOut}}},
        {"fatal",
         1,
         {{"PROBE.ERR", kErrHead + "****  Datei fehlt ****\r\n****  zweite Meldung ****\r\n"},
          {"PROBE.LOG", "Start\r\n"},
          {"OUT.TXT", kOut}}},
        {"fatal-list",
         1,
         {{"PROBE.ERR", kErrHead + " Fehler in Zeile 7\r\n"}, {"PROBE.LOG", "Start\r\n"}, {"OUT.TXT", kOut}}},
        {"exception",
         1,
         {{"PROBE.ERR", kErrHead + "****  Unerwarteter Fehler: kaputt ****\r\n"},
          {"PROBE.LOG", "Start\r\n"},
          {"OUT.TXT", kOut}}},
        {"unknown",
         1,
         {{"PROBE.ERR", kErrHead + "****  Unerwarteter Fehler: unbekannte Ausnahme ****\r\n"},
          {"PROBE.LOG", "Start\r\n"},
          {"OUT.TXT", kOut}}},
        {"global-fatal",
         1,
         {{"PROBE.ERR", kErrHead + "****  global fatal ****\r\n"},
          {"PROBE.LOG", "global\r\n"},
          {"OUT.TXT", "pending\r\n"}}},
        {"global-exception",
         1,
         {{"PROBE.ERR", kErrHead + "****  Unerwarteter Fehler: global kaputt ****\r\n"},
          {"PROBE.LOG", "global\r\n"},
          {"OUT.TXT", "pending\r\n"}}},
        {"global-stop", 0, {{"PROBE.ERR", kErrHead}, {"PROBE.LOG", "global\r\n"}, {"OUT.TXT", "pending\r\n"}}},
        {"nofile-fatal", 1, {{"stderr.txt", "****  ohne Fehlerdatei ****\n"}}},
        {"guard",
         1,
         {{"PROBE.ERR", kErrHead + "****  in.txt fehlt ****\r\n"}, {"PROBE.LOG", "Start\r\n"}, {"OUT.TXT", kOut}}},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        EXPECT_EQ(run(c.mode), c.status) << "mode " << c.mode;
        EXPECT_EQ(files(), c.files) << "mode " << c.mode;
    }
}

// An input of the run is never opened for writing, while it is open and
// once it is closed again.
TEST_F(ProbeRun, AnInputIsNeverOpenedForWriting) {
    for (const char* mode : {"guard", "guard-closed"}) {
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        {
            std::ofstream in(dir_ / "in.txt", std::ios::binary);
            in << "keep\r\n";
        }
        EXPECT_EQ(run(mode), 1) << mode;
        const std::map<std::string, std::string> want = {
            {"PROBE.ERR", kErrHead + "****  IN.TXT nicht zu oeffnen ****\r\n"},
            {"PROBE.LOG", "Start\r\n"},
            {"OUT.TXT", kOut},
            {"in.txt", "keep\r\n"},
        };
        EXPECT_EQ(files(), want) << mode;
    }
}

TEST_F(ProbeRun, AnOutputOfTheRunIsNotReadAsAnInput) {
    EXPECT_EQ(run("read-log"), 1);
    const std::map<std::string, std::string> want = {
        {"PROBE.ERR", kErrHead + "****  probe.log nicht lesbar ****\r\n"},
        {"PROBE.LOG", "Start\r\n"},
        {"OUT.TXT", kOut},
    };
    EXPECT_EQ(files(), want);
}

// An output that the run opened but has not written to when it ends: a
// failed run leaves an existing file as it was, an orderly end empties it;
// a missing one is created empty either way.
TEST_F(ProbeRun, AnOutputNotWrittenWhenTheRunEnds) {
    struct Case {
        const char* mode;
        int status;
        std::string err;  // after the head of the error file
        std::string old;  // OLD.TXT afterwards, when it held "alt"
    };
    const Case cases[] = {
        {"fatal-unwritten", 1, "****  Abbruch ****\r\n", "alt\r\n"},
        {"exception-unwritten", 1, "****  Unerwarteter Fehler: kaputt ****\r\n", "alt\r\n"},
        {"global-fatal-unwritten", 1, "****  global fatal ****\r\n", "alt\r\n"},
        {"global-exception-unwritten", 1, "****  Unerwarteter Fehler: global kaputt ****\r\n", "alt\r\n"},
        {"stop-unwritten", 0, "", ""},
    };
    for (const Case& c : cases) {
        for (bool existed : {true, false}) {
            fs::remove_all(dir_);
            fs::create_directory(dir_);
            if (existed) {
                std::ofstream old(dir_ / "OLD.TXT", std::ios::binary);
                old << "alt\r\n";
            }
            EXPECT_EQ(run(c.mode), c.status) << c.mode;
            const std::map<std::string, std::string> f = files();
            ASSERT_TRUE(f.count("OLD.TXT")) << c.mode;
            EXPECT_EQ(f.at("OLD.TXT"), existed ? c.old : "") << c.mode;
            ASSERT_TRUE(f.count("PROBE.ERR")) << c.mode;
            EXPECT_EQ(f.at("PROBE.ERR"), kErrHead + c.err) << c.mode;
        }
    }
}

// The records of an output that could not be written, as run_tool writes
// them.
std::string write_error(const std::string& name, const std::string& end = "\r\n") {
    return " *****  Schreibfehler Ausgabe-Datei *****" + end + "      Datei : " + name + end;
}

// An output that cannot be written (a link to /dev/full: the disk is full;
// one link only, as two would be one file that the run does not open
// twice): the run ends with status 1 and names the file in its error file,
// or on the standard error when that is the error file; a run that fails
// anyway, or whose tool reported the failed write itself, shows its own
// message and then names the file.
TEST_F(ProbeRun, AnOutputThatCannotBeWrittenFailsTheRun) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    struct Case {
        const char* mode;
        std::vector<std::string> full;  // the file that is a link to /dev/full
        std::string err;                // after the head of the error file
        std::string console;            // the standard error
    };
    const std::vector<Case> cases = {
        {"", {"OUT.TXT"}, write_error("OUT.TXT"), ""},
        {"stop", {"OUT.TXT"}, write_error("OUT.TXT"), ""},
        {"global-stop", {"OUT.TXT"}, write_error("OUT.TXT"), ""},
        {"", {"PROBE.LOG"}, write_error("PROBE.LOG"), ""},
        {"fatal", {"OUT.TXT"}, "****  Datei fehlt ****\r\n****  zweite Meldung ****\r\n" + write_error("OUT.TXT"), ""},
        {"exception", {"OUT.TXT"}, "****  Unerwarteter Fehler: kaputt ****\r\n" + write_error("OUT.TXT"), ""},
        {"check-written", {"OUT.TXT"}, "****  OUT.TXT nicht geschrieben ****\r\n" + write_error("OUT.TXT"), ""},
        {"", {"PROBE.ERR"}, "", write_error("PROBE.ERR", "\n")},
    };
    for (const Case& c : cases) {
        std::string what = std::string("mode '") + c.mode + "', full:";
        for (const std::string& f : c.full) what += " " + f;
        SCOPED_TRACE(what);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        for (const std::string& f : c.full) fs::create_symlink("/dev/full", dir_ / f);
        EXPECT_EQ(run(c.mode), 1);
        const bool err_full = std::find(c.full.begin(), c.full.end(), "PROBE.ERR") != c.full.end();
        if (!err_full) {
            EXPECT_EQ(slurp(dir_ / "PROBE.ERR"), kErrHead + c.err);
        }
        EXPECT_EQ(slurp(dir_ / "stderr.txt"), c.console);
    }
}

// Numbers in the files of a run: a field too narrow for the decimals of
// its value gets fewer (status 0); a value too wide even without decimals
// is written as asterisks, and the error file names each file with such
// values, the first of them with its field and their number (status 1,
// also after a fatal error). A page number beyond its field is no lost
// value.
TEST_F(ProbeRun, NumbersTooWideForTheirFields) {
    const std::string fitted = "erste Zeile\r\nzweite Zeile\r\n1500.0\r\n12345.\r\n12516.00   7\r\n";
    const std::string stars = fitted + "******\r\n******** ***\r\nSeite**\r\n";
    const std::string report =
        " *****  Zahl zu breit fuer ihr Feld *****\r\n"
        "      Datei : OUT.TXT\r\n"
        "      erster Wert : 1234567.00 (F6.2)\r\n"
        "      Anzahl der Werte :           3\r\n"
        " *****  Zahl zu breit fuer ihr Feld *****\r\n"
        "      Datei : PROBE.LOG\r\n"
        "      erster Wert : 10 (I1)\r\n"
        "      Anzahl der Werte :           1\r\n";
    struct Case {
        const char* mode;
        int status;
        std::map<std::string, std::string> files;
    };
    const std::vector<Case> cases = {
        {"fields", 0, {{"PROBE.ERR", kErrHead}, {"PROBE.LOG", "Start\r\nEnde\r\n"}, {"OUT.TXT", fitted}}},
        {"overflow", 1, {{"PROBE.ERR", kErrHead + report}, {"PROBE.LOG", "Start\r\nFelder*\r\nEnde\r\n"}, {"OUT.TXT", stars}}},
        {"overflow-fatal",
         1,
         {{"PROBE.ERR", kErrHead + "****  Abbruch ****\r\n" + report},
          {"PROBE.LOG", "Start\r\nFelder*\r\n"},
          {"OUT.TXT", stars}}},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        EXPECT_EQ(run(c.mode), c.status) << c.mode;
        EXPECT_EQ(files(), c.files) << c.mode;
    }
}

TEST_F(ProbeRun, ErrorFileNameMatchesExistingCaseVariant) {
    {
        std::ofstream old(dir_ / "probe.err", std::ios::binary);
        old << "from an earlier run\r\n";
    }
    EXPECT_EQ(run("fatal"), 1);
    const std::map<std::string, std::string> want = {
        {"probe.err", kErrHead + "****  Datei fehlt ****\r\n****  zweite Meldung ****\r\n"},
        {"PROBE.LOG", "Start\r\n"},
        {"OUT.TXT", kOut},
    };
    EXPECT_EQ(files(), want);
}

}  // namespace
