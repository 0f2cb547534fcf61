// The lines of control files and of KOPF.TXT: layouts, names that mark a
// file as not given, short and missing lines, line ends, and each tool's
// report of a file it cannot read (error file, log file, exit status).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/ctrfile.hpp"
#include "testsupport/testkit.hpp"

namespace {

using testkit::crlf_lines;
using testkit::expect_same;
using testkit::read_file;
using testkit::write_file;
using wsp::LineLayout;

// Unit the probe Tool gets for its error file PROBE.ERR; the three units differ, so the read unit
// is never one the tool writes on.
constexpr int kUnitErr = 14;
constexpr int kUnitLog = 13;
// Unit read_lines reads on; after a read that succeeds, the table test expects this unit to be
// closed again.
constexpr int kUnitIn = 18;

// The reports of the tools that read these files.
enum class Report {
    TolbrinHeader,   // TOLBRIN, KOPF.TXT
    TolbrinControl,  // TOLBRIN, TOLBRIN.CTR
    ParvexHeader,    // PARVEX, KOPF.TXT
    ParvexControl,   // PARVEX, PARVEX.CTR
    GolmiraHeader,   // GOLMIRA, KOPF.TXT
    GolmiraControl,  // GOLMIRA, GOLMIRA.CTR (missing and short differ)
};

// Holds one report for a file that cannot be opened and one for a file with fewer lines than
// required; only GolmiraControl gives the two different actions.
struct Failures {
    wsp::ReadFailure missing, short_file;
};

// The messages as TOLBRIN, PARVEX and GOLMIRA give them.
Failures failures(Report report, wsp::Tool& tool) {
    // This is GOLMIRA's ending for a failed read: a blank log line, then the end line, then
    // stop(1). The log "", "         ENDE GOLMIRA" expected by two GOLMIRA cases comes from here.
    const auto golmira_end = [&tool] {
        tool.log_list({});
        tool.log_list({"        ENDE GOLMIRA"});
        wsp::stop(1);
    };
    switch (report) {
    case Report::TolbrinHeader: {
        const wsp::ReadFailure f{{"**** FEHLER DATEI KOPF.TXT ****", "     pruefen, ob verfuegbar "}};
        return {f, f};
    }
    case Report::TolbrinControl: {
        const wsp::ReadFailure f{{"**** FEHLER STEUERDATEI ****", "     pruefen, ob TOLBRIN.CTR verfuegbar "}};
        return {f, f};
    }
    case Report::ParvexHeader: {
        // PARVEX's second line goes through cp850 with its umlauts, while TOLBRIN and GOLMIRA
        // write ue; the expected error text uses the same cp850 string, p850.
        const wsp::ReadFailure f{{"**** FEHLER DATEI KOPF.TXT ****", wsp::cp850("     prüfen, ob verfügbar ")}};
        return {f, f};
    }
    case Report::ParvexControl: {
        const wsp::ReadFailure f{
            {"**** FEHLER STEUERDATEI ****", wsp::cp850("     prüfen, ob verfügbar "), "     Datei PARVEX.CTR     "}};
        return {f, f};
    }
    case Report::GolmiraHeader: {
        // GOLMIRA's line has no trailing blank, unlike TOLBRIN's; golmira_end rides along as the
        // failure's action.
        const wsp::ReadFailure f{{"**** FEHLER DATEI KOPF.TXT ****", "     pruefen, ob verfuegbar"}, golmira_end};
        return {f, f};
    }
    case Report::GolmiraControl: {
        const std::vector<std::string> m = {"**** FEHLER STEUERDATEI ****", "     pruefen, ob GOLMIRA.CTR verfuegbar"};
        // A missing GOLMIRA.CTR logs only the end line, while a short one gets golmira_end with
        // the blank line first, as the cases "no control file" and "control file of two lines"
        // expect.
        return {{m, [&tool] { tool.log_list({"        ENDE GOLMIRA"}); }}, {m, golmira_end}};
    }
    }
    // Reached only for a value outside the six enumerators; both failures are then
    // value-initialized.
    return {};
}

// The first two records of every error file of the probe.
const std::string kErrHead = crlf_lines({" Fehlermeldungen : ", " "});

// Blank-pads s to n characters, or cuts it to n if longer; pad("#", 60) gives '#' followed by 59
// blanks.
std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// Texts blank-padded to n characters each.
std::vector<std::string> padded(std::size_t n, std::initializer_list<std::string> texts) {
    std::vector<std::string> r;
    for (const std::string& t : texts) r.push_back(pad(t, n));
    return r;
}

// One table row: the file to create, the arguments for read_lines, and the expected status, texts,
// error-file tail and log.
struct Case {
    std::string what;
    std::optional<std::string> bytes;  // the file on disk; none: no file
    std::string disk_name;             // its name on disk
    std::string name;                  // the name the tool asks for
    // Column layout of each line: kControlLine for control files, header_line(width) for KOPF.TXT.
    LineLayout layout;
    // Fewer than required lines give the short-file report; up to optional further lines are read
    // when there, so 3 and 1 yield four texts with a MODUS line and three without.
    std::size_t required, optional;
    // Picks the two reports that failures() passes to read_lines.
    Report report;
    // Outcome.
    int status;
    std::vector<std::string> texts;  // read (status 0)
    std::string err;                 // error file after its two head records
    std::string log;
};

// A failing case is named by its description.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The expected control texts are 60 characters, columns 10-69, blank-padded; "LWA-DateiBASIC.WSP"
// drops its nine-character label and leaves "BASIC.WSP" plus 51 blanks. A name running past column
// 69 keeps only its first 60 characters.
std::vector<Case> cases() {
    const LineLayout ctl = wsp::kControlLine;
    // This is built the same way as in failures(), so the expected error text and the written one
    // match byte for byte.
    const std::string p850 = wsp::cp850("     prüfen, ob verfügbar ");
    // Each expected error or log record has one more leading blank than the text failures() gives,
    // and ends in CR LF. The directory case has no bytes but a disk_name, so a directory takes the
    // file's place.
    return {
        // Control-file layout: label 1-9 unread, name in 10-69.
        {"control lines with LF", "LWA-DateiBASIC.WSP\nERG-DateiBASIC.ERG\nBewuchs  #\nListe    BASIC.PRL\n",
         "TOLBRIN.CTR", "TOLBRIN.CTR", ctl, 4, 0, Report::TolbrinControl, 0,
         padded(60, {"BASIC.WSP", "BASIC.ERG", "#", "BASIC.PRL"}), "", ""},
        {"control lines with CR LF",
         "LWA-DateiBASIC.WSP\r\nERG-DateiBASIC.ERG\r\nBewuchs  #\r\nListe    BASIC.PRL\r\n", "TOLBRIN.CTR",
         "TOLBRIN.CTR", ctl, 4, 0, Report::TolbrinControl, 0,
         padded(60, {"BASIC.WSP", "BASIC.ERG", "#", "BASIC.PRL"}), "", ""},
        {"the label is not read, whatever it holds", "123456789A.ERG\nxx\t,'\"#  B.ERG\n#########\n",
         "PARVEX.CTR", "PARVEX.CTR", ctl, 3, 0, Report::ParvexControl, 0,
         padded(60, {"A.ERG", "B.ERG", ""}), "", ""},
        {"name beyond column 69 is cut, a short line is blank",
         "Datei    " + std::string(60, 'N') + "ZZZ\nkurz\n\nDatei       C.ERG", "PARVEX.CTR", "PARVEX.CTR", ctl,
         4, 0, Report::ParvexControl, 0, {std::string(60, 'N'), pad("", 60), pad("", 60), pad("   C.ERG", 60)},
         "", ""},
        {"a blank last line without line end counts", "A        1\nB        2\nC        3\nD        ",
         "TOLBRIN.CTR", "TOLBRIN.CTR", ctl, 4, 0, Report::TolbrinControl, 0,
         padded(60, {"1", "2", "3", ""}), "", ""},
        {"lines after the last one read stay unread", "A        1\nB        2\nC        3\nD        4\nE 5\n",
         "GOLMIRA.CTR", "GOLMIRA.CTR", ctl, 3, 0, Report::GolmiraControl, 0,
         padded(60, {"1", "2", "3"}), "", ""},
        {"an optional line that is there", "LWA      X.WSP\r\nERG      X.ERG\r\nAUSGABE  X\r\nMODUS    PA\r\n",
         "GOLMIRA.CTR", "GOLMIRA.CTR", ctl, 3, 1, Report::GolmiraControl, 0,
         padded(60, {"X.WSP", "X.ERG", "X", "PA"}), "", ""},
        {"an optional line that is not there", "LWA      X.WSP\r\nERG      X.ERG\r\nAUSGABE  X\r\n",
         "GOLMIRA.CTR", "GOLMIRA.CTR", ctl, 3, 1, Report::GolmiraControl, 0,
         padded(60, {"X.WSP", "X.ERG", "X"}), "", ""},
        {"the name is found without regard to case", "A        1\n", "golmira.ctr", "GOLMIRA.CTR", ctl, 1, 0,
         Report::GolmiraControl, 0, padded(60, {"1"}), "", ""},
        // KOPF.TXT: texts from column 1.
        {"header lines of 72 characters", "Ingenieurbuero Muster\r\n" + std::string(72, 'K') + "LANG\r\nZeile 3\r\n",
         "KOPF.TXT", "KOPF.TXT", wsp::header_line(72), 2, 0, Report::TolbrinHeader, 0,
         {pad("Ingenieurbuero Muster", 72), std::string(72, 'K')}, "", ""},
        {"header lines of 80 characters, blanks kept", "  Kopf 1   \n\n", "KOPF.TXT", "KOPF.TXT",
         wsp::header_line(80), 2, 0, Report::GolmiraHeader, 0, padded(80, {"  Kopf 1", ""}), "", ""},
        // Each tool's report.
        {"TOLBRIN: no header file", std::nullopt, "", "KOPF.TXT", wsp::header_line(72), 2, 0,
         Report::TolbrinHeader, 1, {}, crlf_lines({" **** FEHLER DATEI KOPF.TXT ****", "      pruefen, ob verfuegbar "}),
         ""},
        {"TOLBRIN: header file of one line", "nur eine Zeile\r\n", "KOPF.TXT", "KOPF.TXT", wsp::header_line(72), 2,
         0, Report::TolbrinHeader, 1, {},
         crlf_lines({" **** FEHLER DATEI KOPF.TXT ****", "      pruefen, ob verfuegbar "}), ""},
        {"TOLBRIN: no control file", std::nullopt, "", "TOLBRIN.CTR", ctl, 4, 0, Report::TolbrinControl, 1, {},
         crlf_lines({" **** FEHLER STEUERDATEI ****", "      pruefen, ob TOLBRIN.CTR verfuegbar "}), ""},
        {"TOLBRIN: control file of three lines", "A        1\nB        2\nC        3\n", "TOLBRIN.CTR",
         "TOLBRIN.CTR", ctl, 4, 0, Report::TolbrinControl, 1, {},
         crlf_lines({" **** FEHLER STEUERDATEI ****", "      pruefen, ob TOLBRIN.CTR verfuegbar "}), ""},
        {"PARVEX: empty header file", "", "KOPF.TXT", "KOPF.TXT", wsp::header_line(72), 2, 0,
         Report::ParvexHeader, 1, {}, crlf_lines({" **** FEHLER DATEI KOPF.TXT ****", " " + p850}), ""},
        {"PARVEX: control file missing", std::nullopt, "", "PARVEX.CTR", ctl, 4, 0, Report::ParvexControl, 1, {},
         crlf_lines({" **** FEHLER STEUERDATEI ****", " " + p850, "      Datei PARVEX.CTR     "}), ""},
        {"PARVEX: control file of two lines", "A        1\r\nB        2\r\n", "PARVEX.CTR", "PARVEX.CTR", ctl, 4, 0,
         Report::ParvexControl, 1, {},
         crlf_lines({" **** FEHLER STEUERDATEI ****", " " + p850, "      Datei PARVEX.CTR     "}), ""},
        {"PARVEX: a directory is no control file", std::nullopt, "PARVEX.CTR", "PARVEX.CTR", ctl, 4, 0,
         Report::ParvexControl, 1, {},
         crlf_lines({" **** FEHLER STEUERDATEI ****", " " + p850, "      Datei PARVEX.CTR     "}), ""},
        {"GOLMIRA: no header file", std::nullopt, "", "KOPF.TXT", wsp::header_line(80), 2, 0,
         Report::GolmiraHeader, 1, {}, crlf_lines({" **** FEHLER DATEI KOPF.TXT ****", "      pruefen, ob verfuegbar"}),
         crlf_lines({"", "         ENDE GOLMIRA"})},
        {"GOLMIRA: no control file", std::nullopt, "", "GOLMIRA.CTR", ctl, 3, 1, Report::GolmiraControl, 1, {},
         crlf_lines({" **** FEHLER STEUERDATEI ****", "      pruefen, ob GOLMIRA.CTR verfuegbar"}),
         crlf_lines({"         ENDE GOLMIRA"})},
        {"GOLMIRA: control file of two lines", "A        1\nB        2\n", "GOLMIRA.CTR", "GOLMIRA.CTR", ctl, 3, 1,
         Report::GolmiraControl, 1, {},
         crlf_lines({" **** FEHLER STEUERDATEI ****", "      pruefen, ob GOLMIRA.CTR verfuegbar"}),
         crlf_lines({"", "         ENDE GOLMIRA"})},
    };
}

// Fixture with no state; each Case from cases() runs once through TextsOrReport.
class ReadLines : public testing::TestWithParam<Case> {};

TEST_P(ReadLines, TextsOrReport) {
    const Case& c = GetParam();
    // Each case gets its own temporary directory, entered through InDir; the checks below read
    // PROBE.ERR and PROBE.LOG from that directory.
    testkit::TempDir dir("ctrfile");
    testkit::InDir in(dir.path());
    // With bytes the file is written; with none but a disk_name a directory is made under that
    // name; with neither nothing is created, which is the missing-file case.
    if (c.bytes)
        write_file(dir / c.disk_name, *c.bytes);
    else if (!c.disk_name.empty())
        std::filesystem::create_directory(dir / c.disk_name);

    wsp::FileLines got;
    bool unit_closed = false;
    // run_tool returns the run's status. got and unit_closed are captured by reference and set
    // only if read_lines returns, so the failing cases expect got.texts empty.
    const int status = wsp::run_tool([&] {
        wspio::Units u;
        wsp::Tool tool("PROBE", u, kUnitErr, kUnitLog);
        // The ASSERTs return only from the lambda. Every case, read or failed, expects PROBE.ERR
        // to begin with kErrHead.
        ASSERT_TRUE(tool.open_err(" "));
        ASSERT_TRUE(tool.open_log());
        // failures() is called inside the run, so its lambdas capture this tool.
        const Failures f = failures(c.report, tool);
        got = wsp::read_lines(tool, kUnitIn, c.name, c.layout, c.required, f.missing, f.short_file, c.optional);
        // Checked inside the run, while u still exists.
        unit_closed = !u.is_open(kUnitIn);
    });

    EXPECT_EQ(status, c.status);
    EXPECT_EQ(got.texts, c.texts);
    if (c.status == 0) {
        EXPECT_TRUE(unit_closed);
        // The name on disk may differ in case from the name asked for: "golmira.ctr" is found for
        // "GOLMIRA.CTR".
        EXPECT_EQ(got.path.filename().string(), c.disk_name);
    }
    // Compares the whole error file: the two head records, then the case's report.
    expect_same("PROBE.ERR", kErrHead + c.err, read_file(dir / "PROBE.ERR"));
    expect_same("PROBE.LOG", c.log, read_file(dir / "PROBE.LOG"));
}

// Each instance is named from its description through case_name.
INSTANTIATE_TEST_SUITE_P(Table, ReadLines, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& i) { return testkit::case_name(i.param.what); });

// A file read for its lines is an input of the run: no output goes over it.
TEST(ReadLinesRun, TheFileReadIsNoOutput) {
    testkit::TempDir dir("ctrfile");
    testkit::InDir in(dir.path());
    write_file(dir / "KOPF.TXT", "Kopf 1\r\nKopf 2\r\n");
    bool refused = false;
    const int status = wsp::run_tool([&] {
        wspio::Units u;
        wsp::Tool tool("PROBE", u, kUnitErr, kUnitLog);
        const wsp::ReadFailure f{{"**** FEHLER DATEI KOPF.TXT ****"}};
        // The optional count is left at its default.
        wsp::read_lines(tool, kUnitIn, "KOPF.TXT", wsp::header_line(72), 2, f, f);
        // After the read, opening kopf.txt for output on unit 12 is expected to fail even though
        // the name differs in case, and the file must keep its bytes.
        refused = !u.open_out(12, "kopf.txt");
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(refused);
    EXPECT_EQ(read_file(dir / "KOPF.TXT"), "Kopf 1\r\nKopf 2\r\n");
}

// Without an error file the report goes to the standard error, and the run
// still fails.
TEST(ReadLinesRun, ReportWithoutErrorFile) {
    testkit::TempDir dir("ctrfile");
    testkit::InDir in(dir.path());
    // Captures the standard error; the report here gains one leading blank per line and ends in
    // LF, not CR LF.
    testing::internal::CaptureStderr();
    const int status = wsp::run_tool([&] {
        wspio::Units u;
        wsp::Tool tool("PROBE", u, kUnitErr, kUnitLog);
        const wsp::ReadFailure f{{"**** FEHLER STEUERDATEI ****", "     pruefen, ob verfuegbar "}};
        // Neither open_err nor open_log is called, and PROBE.CTR does not exist, so the
        // missing-file report is given with no error file open.
        wsp::read_lines(tool, kUnitIn, "PROBE.CTR", wsp::kControlLine, 1, f, f);
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, " **** FEHLER STEUERDATEI ****\n      pruefen, ob verfuegbar \n");
    // The report must not create an error file of its own.
    EXPECT_FALSE(std::filesystem::exists(dir / "PROBE.ERR"));
}

// A name as read from a control line, and whether name_not_given must call it not given.
struct NameCase {
    std::string what;
    std::string name;
    bool not_given;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class NameNotGiven : public testing::TestWithParam<NameCase> {};

TEST_P(NameNotGiven, HashOrThreeBlanks) {
    const NameCase& c = GetParam();
    // The brackets make leading and trailing blanks visible in a failure message.
    EXPECT_EQ(wsp::name_not_given(c.name), c.not_given) << "[" << c.name << "]";
}

// The rows pin the rule: a name is not given when it is empty, all blank (even "  "), starts with
// '#', or starts with three blanks. "  B.BEW" with two blanks, " #" and single letters count as
// names.
INSTANTIATE_TEST_SUITE_P(Table, NameNotGiven,
                         testing::Values(NameCase{"hash alone", pad("#", 60), true},
                                         NameCase{"hash before a name", pad("#BASIC.BEW", 60), true},
                                         NameCase{"blank", pad("", 60), true}, NameCase{"empty", "", true},
                                         NameCase{"name after three blanks", pad("   BASIC.BEW", 60), true},
                                         NameCase{"two blanks alone", "  ", true},
                                         NameCase{"name after two blanks", pad("  B.BEW", 60), false},
                                         NameCase{"hash after a blank", pad(" #", 60), false},
                                         NameCase{"name", pad("BASIC.BEW", 60), false},
                                         NameCase{"one letter", "A", false}),
                         [](const testing::TestParamInfo<NameCase>& i) { return testkit::case_name(i.param.what); });

}  // namespace
