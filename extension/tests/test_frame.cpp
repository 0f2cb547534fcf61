// The run frame: the control file, the files that cannot be opened, the
// outputs that would replace a file of the run, and an extension file that
// does not exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "extension/tests/ostavin_run.hpp"

namespace {

using namespace ostavin_test;

const fs::path kData = OSTAVIN_TEST_DATA;

// The log of a run up to the three names.
std::vector<std::string> log_head() { return {" Datenerweiterung WSP-Daten im LWA-Format", ""}; }

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kNames = {" Name der WSP-Datei : BASIS.WSP", " Name der ERW-Datei : ERW.TXT",
                                         " Name der ERG-Datei : NEU.WSP"};

// The inputs of the basic case with another control file.
void basic_inputs(const WorkDir& wd, const std::string& ctr) {
    wd.copy_from(kData / "basic" / "in");
    write_file(wd / "OSTAVIN.CTR", ctr);
}

TEST(OstavinFrame, NoControlFile) {
    WorkDir wd;
    EXPECT_EQ(wd.run(), 1);
    EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"), kErrHead + crlf({" ****  Datei OSTAVIN.CTR nicht gefunden ****",
                                                               " ****  Name fuer WSP-Datei nicht definiert ****"}));
    EXPECT_EQ(read_file(wd / "OSTAVIN.LOG"), crlf(log_head()));
    EXPECT_EQ(wd.files({}).size(), 2u);  // no output file
}

// A control file of two lines reads as a missing one; so does an empty one.
TEST(OstavinFrame, ShortControlFile) {
    for (const std::string ctr : {"BASIS.WSP\r\nERW.TXT\r\n", ""}) {
        WorkDir wd;
        basic_inputs(wd, ctr);
        EXPECT_EQ(wd.run(), 1);
        EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"),
                  kErrHead + crlf({" ****  Datei OSTAVIN.CTR nicht gefunden ****",
                                   " ****  Name fuer WSP-Datei nicht definiert ****"}));
        EXPECT_EQ(read_file(wd / "OSTAVIN.LOG"), crlf(log_head()));
        EXPECT_FALSE(fs::exists(wd / "NEU.WSP"));
    }
}

TEST(OstavinFrame, MissingInput) {
    WorkDir wd;
    write_file(wd / "OSTAVIN.CTR", "NICHTDA.WSP\r\nERW.TXT\r\nNEU.WSP\r\n");
    EXPECT_EQ(wd.run(), 1);
    EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"), kErrHead + crlf({" *****  alte WSP-DATEI nicht lesbar *****"}));
    EXPECT_EQ(read_file(wd / "OSTAVIN.LOG"),
              crlf(with(log_head(), {" Name der WSP-Datei : NICHTDA.WSP", " Name der ERW-Datei : ERW.TXT",
                                     " Name der ERG-Datei : NEU.WSP"})));
    EXPECT_FALSE(fs::exists(wd / "NEU.WSP"));
    EXPECT_FALSE(fs::exists(wd / "ERW.TXT"));
}

// Names are used up to their last non-blank character and found without
// regard to letter case.
TEST(OstavinFrame, NamesTrimmedAndCaseless) {
    WorkDir wd;
    basic_inputs(wd, "basis.wsp      \r\nerw.txt\r\nNEU.WSP   \r\n");
    EXPECT_EQ(wd.run(), 0) << wd.stderr_text();
    const std::string want = read_file(kData / "basic" / "expected" / "NEU.WSP");
    EXPECT_EQ(read_file(wd / "NEU.WSP"), to_crlf(want));
    const std::string log = read_file(wd / "OSTAVIN.LOG");
    EXPECT_NE(log.find(" Name der WSP-Datei : basis.wsp\r\n"), std::string::npos);
    EXPECT_NE(log.find(" Name der ERW-Datei : erw.txt\r\n"), std::string::npos);
}

// An output that names a file of the run is refused with the message for
// an output that cannot be opened and the record that names the output (in
// the error file and in the log file), and the file keeps its bytes.
TEST(OstavinFrame, OutputNamesAFileOfTheRun) {
    for (const std::string target : {"BASIS.WSP", "erw.txt", "ERW.TXT", "OSTAVIN.CTR", "ostavin.log", "OSTAVIN.ERR"}) {
        WorkDir wd;
        basic_inputs(wd, "BASIS.WSP\r\nERW.TXT\r\n" + target + "\r\n");
        const std::string wsp = read_file(wd / "BASIS.WSP");
        const std::string erw = read_file(wd / "ERW.TXT");
        const std::string ctr = read_file(wd / "OSTAVIN.CTR");
        EXPECT_EQ(wd.run(), 1) << target;
        EXPECT_EQ(read_file(wd / "BASIS.WSP"), wsp) << target;
        EXPECT_EQ(read_file(wd / "ERW.TXT"), erw) << target;
        EXPECT_EQ(read_file(wd / "OSTAVIN.CTR"), ctr) << target;
        EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"),
                  kErrHead + crlf({" **** Error FEHLER-Datei ****", "      Datei : " + target}))
            << target;
        EXPECT_EQ(read_file(wd / "OSTAVIN.LOG"),
                  crlf(with(log_head(), {" Name der WSP-Datei : BASIS.WSP", " Name der ERW-Datei : ERW.TXT",
                                         " Name der ERG-Datei : " + target, " **** Error FEHLER-Datei ****",
                                         "      Datei : " + target})))
            << target;
    }
}

// An output in a directory that does not exist cannot be opened.
TEST(OstavinFrame, OutputCannotBeOpened) {
    WorkDir wd;
    basic_inputs(wd, "BASIS.WSP\r\nERW.TXT\r\nNIRGENDS\\NEU.WSP\r\n");
    EXPECT_EQ(wd.run(), 1);
    EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"),
              kErrHead + crlf({" **** Error FEHLER-Datei ****", "      Datei : NIRGENDS\\NEU.WSP"}));
    const std::string log = read_file(wd / "OSTAVIN.LOG");
    const std::string last = crlf(
        {" Name der ERG-Datei : NIRGENDS\\NEU.WSP", " **** Error FEHLER-Datei ****", "      Datei : NIRGENDS\\NEU.WSP"});
    ASSERT_GE(log.size(), last.size());
    EXPECT_EQ(log.substr(log.size() - last.size()), last);
}

// An extension file that does not exist is created empty: the error file
// says that it was not found and names it, no extension profile is used,
// and the data set is written as it was read; status 0. Run twice.
TEST(OstavinFrame, ExtensionFileCreated) {
    WorkDir wd;
    basic_inputs(wd, "BASIS.WSP\r\nNEUERW.TXT\r\nNEU.WSP\r\n");
    EXPECT_EQ(wd.run(), 0) << wd.stderr_text();
    EXPECT_TRUE(fs::exists(wd / "NEUERW.TXT"));
    EXPECT_EQ(read_file(wd / "NEUERW.TXT"), "");
    EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"),
              kErrHead +
                  crlf({" **** Erweiterungsdatei nicht gefunden, leer angelegt ****", "      Datei : NEUERW.TXT"}));
    const std::string log = read_file(wd / "OSTAVIN.LOG");
    EXPECT_NE(log.find(" Anzahl der Profile in ERW-Datei :           0\r\n"), std::string::npos);
    // The profiles keep their points: 7, 3, 3 and 3.
    const std::string out = read_file(wd / "NEU.WSP");
    for (const std::string rec20 : {"20    12.700   7", "20    12.300   3", "20    12.200   3", "20    12.100   3"})
        EXPECT_NE(out.find("\r\n" + rec20), std::string::npos) << rec20;

    // The same run again: the file is there now, empty, and holds no
    // extension profile. The error file notes it and names it, the data set
    // is written back as before, status 0.
    EXPECT_EQ(wd.run(), 0) << wd.stderr_text();
    EXPECT_EQ(read_file(wd / "NEUERW.TXT"), "");
    EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"),
              kErrHead + crlf({" **** Erweiterungsdatei leer, keine Punkte ****", "      Datei : NEUERW.TXT"}));
    EXPECT_EQ(read_file(wd / "NEU.WSP"), out);
    EXPECT_NE(read_file(wd / "OSTAVIN.LOG").find(" Anzahl der Profile in ERW-Datei :           0\r\n"),
              std::string::npos);
}

// An extension file that cannot be opened (a directory) or created (in a
// folder that does not exist): the message and the record that names the
// file, status 1.
TEST(OstavinFrame, ExtensionFileCannotBeOpened) {
    for (const std::string name : {"ERWDIR", "NIRGENDS\\ERW.TXT"}) {
        WorkDir wd;
        basic_inputs(wd, "BASIS.WSP\r\n" + name + "\r\nNEU.WSP\r\n");
        fs::create_directory(wd / "ERWDIR");
        EXPECT_EQ(wd.run(), 1) << name;
        EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"),
                  kErrHead + crlf({" *****  Fehler beim Anlegen der STR-DATEI *****", "      Datei : " + name}));
        EXPECT_FALSE(fs::exists(wd / "NIRGENDS")) << name;
    }
}

// The error file cannot be opened: the message goes to the standard error.
TEST(OstavinFrame, ErrorFileCannotBeOpened) {
    WorkDir wd;
    basic_inputs(wd, "BASIS.WSP\r\nERW.TXT\r\nNEU.WSP\r\n");
    fs::create_directory(wd / "OSTAVIN.ERR");
    EXPECT_EQ(wd.run(), 1);
    EXPECT_NE(wd.stderr_text().find("**** Error FEHLER-Datei ****"), std::string::npos);
    EXPECT_FALSE(fs::exists(wd / "NEU.WSP"));
}

TEST(OstavinFrame, LogFileCannotBeOpened) {
    WorkDir wd;
    basic_inputs(wd, "BASIS.WSP\r\nERW.TXT\r\nNEU.WSP\r\n");
    fs::create_directory(wd / "OSTAVIN.LOG");
    EXPECT_EQ(wd.run(), 1);
    EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"),
              kErrHead + crlf({" ****  Fehler beim Anlegen der Protokoll-DATEI ****"}));
    EXPECT_FALSE(fs::exists(wd / "NEU.WSP"));
}

}  // namespace

namespace {

// Garbled inputs and counts far beyond the tables end cleanly: the run
// finishes (the output written), nothing goes to the standard error.
// Values too wide for their fields even without decimals (1E+30 as a
// station) are written as asterisks, named in the error file, and fail
// the run; so does an extension file whose values do not read (a station
// or a number beyond the numbers the reader holds), with its read error.
TEST(OstavinFrame, GarbledInputsEndCleanly) {
    const std::string head = "10P\r\n11A\r\n12V\r\n13D\r\n";
    struct Case {
        std::string wsp, erw;
        int status;
    };
    const std::vector<Case> cases = {
        // Point count, profile count and branch index far too large, a
        // station that does not read, 320 point records.
        {head + "14 099999999  \r\n15\r\n20  99999.99999999" + std::string(40, ' ') + "        9999\r\n21 x\r\n" +
             [] {
                 std::string s;
                 for (int j = 0; j < 320; ++j) s += "30        1.0" + std::to_string(j) + ".0\r\n";
                 return s;
             }() +
             "20     1.000  -5\r\n30\r\n30\r\n50999\r\n50  1\r\n40 x\r\n",
         "K\r\n1 1e40 11 0 0 1 1\r\n", 1},
        // Bytes of every kind, a station of 1E+30 and SA50 lines without
        // profiles behind them.
        {head + std::string("14 1 4   2\r\n15\x01\x02\x7f\xff\r\n20 1.0E+30   2\r\n30\t\t\r\n\xfe\xfe\r\n") +
             "20     2.000   2\r\n30     2.000       1.000  1.0E+38\r\n30 -1.0E+38\r\n50  1  25  25  25  25\r\n40\r\n",
         "K\r\n99999999999 1 11 0 0 1 1\r\n", 1},
        // Extension points on both sides of a profile of 300 points.
        {head + "14 0 1   2\r\n15\r\n20     2.000 300   10.00   10.00   10.00\r\n21        5.00   30.00   30.00   30.00\r\n" +
             [] {
                 std::string s;
                 for (int j = 0; j < 300; ++j) s += "30     2.000" + std::string(12 - std::to_string(j).size() - 4, ' ') + std::to_string(j) + ".000       1.000\r\n";
                 return s;
             }() +
             "20     1.000   1\r\n30     1.000       0.000       1.000\r\n40\r\n",
         "K\r\n1 2.0 11 0 0 1 -5\r\n2 2.0 11 0 0 1 500\r\n", 0},
    };
    for (const auto& [wsp, erw, status] : cases) {
        WorkDir wd;
        write_file(wd / "G.WSP", wsp);
        write_file(wd / "G.ERW", erw);
        write_file(wd / "OSTAVIN.CTR", "G.WSP\r\nG.ERW\r\nG.NEU\r\n");
        EXPECT_EQ(wd.run(), status) << read_file(wd / "OSTAVIN.ERR");
        EXPECT_EQ(read_file(wd / "OSTAVIN.ERR").find("\r\n *****  Zahl zu breit fuer ihr Feld") != std::string::npos,
                  status == 1);
        EXPECT_EQ(read_file(wd / "OSTAVIN.ERR").find("\r\n **** Lesefehler Datei ") != std::string::npos, status == 1);
        EXPECT_EQ(wd.stderr_text(), "");
        EXPECT_NE(read_file(wd / "G.NEU").find("\r\n99\r\n"), std::string::npos);
        EXPECT_NE(read_file(wd / "OSTAVIN.LOG").find(" Ende Programm OSTAVIN \r\n"), std::string::npos);
    }
}

}  // namespace

namespace {

// The lines after the profile list: written as read, whatever their layout.
std::string tail_after_profiles(const std::string& out) {
    const std::size_t at = out.find("\r\n50");
    const std::size_t at40 = out.find("\r\n40");
    return out.substr(std::min(at, at40) + 2);
}

std::string run_on(const std::string& wsp) {
    WorkDir wd;
    write_file(wd / "T.WSP", wsp);
    write_file(wd / "OSTAVIN.CTR", "T.WSP\r\nT.ERW\r\nT.NEU\r\n");
    EXPECT_EQ(wd.run(), 0) << wd.stderr_text();
    EXPECT_EQ(wd.stderr_text(), "");
    return read_file(wd / "T.NEU");
}

const std::string kHead =
    "10P\r\n11A\r\n12V\r\n13D\r\n14 0 1   2\r\n15\r\n"
    "20     2.000   2   10.00   10.00   10.00\r\n21              5.00   30.00   30.00   30.00\r\n"
    "30     2.000       0.000       1.000\r\n30     2.000       1.000       1.000\r\n"
    "20     1.000   2\r\n30     1.000       0.000       1.000\r\n30     1.000       1.000       1.000\r\n";

// A layout-5 SA40 with its value lines coded "21" and its end line "41",
// a comment between them (echoed into the log, not written), a further
// SA40 of layout 1 with its value line: all as read, then SA99; the lines
// after SA99 are not read.
TEST(OstavinFrame, BoundaryLinesAsRead) {
    const std::string out =
        run_on(kHead + "40 1 5    3.20    0.00   0.00000  0   1ABFLUSS 1\r\n21     2.000   12.500\r\nCC KOMMENTAR\r\n"
                       "21     1.000   13.500\r\n41\r\n40 2 1    4.20\r\n91             50.00   20.00   30.00   25.00\r\n"
                       "99\r\n10ZWEITER DATENSATZ\r\n");
    EXPECT_EQ(tail_after_profiles(out),
              crlf({"40 1 5    3.20    0.00   0.00000  0   1ABFLUSS 1" + std::string(31, ' '),
                    "21     2.000   12.500", "21     1.000   13.500", "41", "40 2 1    4.20",
                    "91             50.00   20.00   30.00   25.00", "99"}));
}

// A data set whose data end before any SA40 gets no boundary record (an
// empty one would give the reach file a boundary line); SA50 lines of a
// data set without branch reaches (the reader reads no table for it) are
// kept as they stand; a layout-0 SA40 followed by another SA40 gets "91"
// and "94".
TEST(OstavinFrame, BoundaryWithoutLines) {
    const std::string none = run_on(kHead + "99\r\n");
    EXPECT_EQ(none.find("\r\n40"), std::string::npos);
    const std::string end = crlf({"30     1.000       1.000       1.000    ", "99"});
    ASSERT_GE(none.size(), end.size());
    EXPECT_EQ(none.substr(none.size() - end.size()), end);
    EXPECT_EQ(tail_after_profiles(run_on(kHead + "50  1    0    0    0    0    100.00    1\r\n40 1 0    3.20\r\n"
                                                 "40 2 0    4.20\r\n99\r\n")),
              crlf({"50  1    0    0    0    0    100.00    1",
                    "40 1 0    3.20    0.00   0.00000  0   0" + std::string(40, ' '), "91", "94", "40 2 0    4.20",
                    "99"}));
}

// A data set of one profile and without boundary records: record 14
// keeps the number of profiles it gave (2; the number read, 1, is one the
// reference reader rejects with DG01), no SA40 is written, and FEROX reads
// the new file as the input.
TEST(OstavinFrame, OneProfile) {
    const std::string input =
        "10P\r\n11A\r\n12V\r\n13D\r\n14 0 1   2\r\n15\r\n20     1.000   2\r\n"
        "21              5.00   30.00   30.00   30.00\r\n30     1.000       0.000       1.000\r\n"
        "30     1.000       1.000       1.000\r\n99\r\n";
    const std::string out = run_on(input);
    EXPECT_NE(out.find("\r\n14 0 1 0   2   0   0 300   0   0   0"), std::string::npos) << out;
    EXPECT_EQ(out.find("\r\n40"), std::string::npos);
    expect_reads_back(input, out, "one profile");
}

}  // namespace
