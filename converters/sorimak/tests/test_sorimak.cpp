// SORIMAK end to end: the binary runs in a temporary directory on plain-text
// cross-section files; its LWA output, log and error file are compared byte
// for byte with expectations written by hand, and the LWA output is read
// back by the suite's own reader (FEROX and the reader's test driver).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "converters/sorimak/sorimak.hpp"
#include "converters/tests/tool_run.hpp"

namespace {

namespace fs = std::filesystem;
using convtest::crlf;
using convtest::read_file;

const fs::path kData = WSP_SORIMAK_DATA;

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string data(const std::string& name) { return read_file(kData / name); }

// The head of SORIMAK.ERR, and the record of a normal end of the input.
using convtest::kErrHead;
const std::string kEnd = "       DATEI-ENDE ERREICHT\n";

// The fixed head of every output up to SA15, for an input file named
// "in.txt", and its fixed end.
const std::string kHead10to12 = "10Umsetzung ASCII-Daten --> LWA-Format" + sp(24) + "\n11" + sp(60) + "\n12" + sp(60) +
                                "\n";
const std::string kIn13 = "13in.txt" + sp(54) + "\n";
const std::string kSa15 = "15    0.00    0.00    0.00    0.00   0.000   0.000   0.667       1.310\n";
const std::string kTail = "40 1 0  100.00    0.00   0.00100\n99\n";
std::string sa14(const std::string& ie) { return "14 1 1 2" + ie + "   0   0   0" + sp(53) + "0\n"; }

class SorimakRun : public convtest::ToolRun {
public:
    SorimakRun() : ToolRun("SORIMAK") {}

    // The input file in.txt and a control file naming it and out.lwa.
    void input(const std::string& text) {
        put("in.txt", text);
        put("SORIMAK.CTR", "in.txt\nout.lwa\n");
    }
};

// Reads an LWA file back through the suite's reader: FEROX converts it
// without a message in its error file and writes one profile file per
// profile; the reader's test driver accepts the data set (NPR 1) and stops
// at the SA40.
void read_back(const SorimakRun& r, const std::string& lwa, int profiles) {
    convtest::read_back_lwa(r.file(lwa), profiles, crlf(kErrHead));
}

// ---------------------------------------------------------------- results

// The fixture files: the input stem.txt gives stem.lwa (and stem.log when
// there is one); each output reads back.
TEST(Sorimak, FixtureFiles) {
    struct Case {
        const char* stem;
        const char* what;
        int profiles;
        bool log;          // a stem.log to compare with
        bool end_of_file;  // the data end at the end of the file (or "en")
    };
    const Case cases[] = {
        {"basic", "comments, blank lines, decimal commas, a first header in lower case and a later one with '+' in "
                  "mixed case; \"en\" ends the file before its last profile",
         2, true, true},
        {"coords", "the first point line holds four values with decimal points: every point of every profile "
                   "carries its plane coordinates, also a later point line written without decimal points",
         2, true, true},
        {"nocoords", "the first point line holds four values without decimal points: no coordinates, and later "
                     "four-value lines give their first two values",
         2, false, true},
        {"cut", "the data end inside the points of the second profile, at a point line of one value: both "
                "profiles are written, the second with the points before that line, and the log names the line",
         2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string txt = c.stem + std::string(".txt"), lwa = c.stem + std::string(".lwa");
        const std::string in = data(txt);
        SorimakRun r;
        r.put(txt, in);
        r.put("SORIMAK.CTR", txt + "\n" + lwa + "\n");
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file(lwa), crlf(data(lwa)));
        if (c.log) {
            EXPECT_EQ(r.file("SORIMAK.LOG"), crlf(data(c.stem + std::string(".log"))));
        }
        EXPECT_EQ(r.file("SORIMAK.ERR"), crlf(kErrHead + (c.end_of_file ? kEnd : "")));
        EXPECT_EQ(r.console(), "");
        EXPECT_EQ(r.file(txt), in);
        read_back(r, lwa, c.profiles);
    }
}

// A UTF-8 byte-order mark at the start of the cross-section file or of
// SORIMAK.CTR is passed over: the same files as without it, status 0.
TEST(Sorimak, ByteOrderMark) {
    const std::string bom = "\xEF\xBB\xBF";
    for (const char* marked : {"basic.txt", "SORIMAK.CTR"}) {
        SCOPED_TRACE(marked);
        SorimakRun r;
        r.put("basic.txt", data("basic.txt"));
        r.put("SORIMAK.CTR", "basic.txt\nbasic.lwa\n");
        r.put(marked, bom + r.file(marked));
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("basic.lwa"), crlf(data("basic.lwa")));
        EXPECT_EQ(r.file("SORIMAK.LOG"), crlf(data("basic.log")));
        EXPECT_EQ(r.file("SORIMAK.ERR"), crlf(kErrHead + kEnd));
        EXPECT_EQ(r.console(), "");
    }
}

TEST(Sorimak, WindowsLineEndsInTheInputs) {
    SorimakRun r;
    r.put("basic.txt", crlf(data("basic.txt")));
    r.put("SORIMAK.CTR", crlf("basic.txt\nbasic.lwa\n"));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("basic.lwa"), crlf(data("basic.lwa")));
}

TEST(Sorimak, NamesFoundWhateverTheirCase) {
    SorimakRun r;
    r.put("Basic.TXT", data("basic.txt"));
    r.put("sorimak.ctr", "basic.txt                                             \nbasic.lwa\n");
    ASSERT_EQ(r.run(), 0) << r.console();
    // the title holds the name as read, the log the name without its
    // trailing blanks
    const std::string out = r.file("basic.lwa");
    EXPECT_NE(out.find("\r\n13basic.txt" + sp(51) + "\r\n"), std::string::npos) << out;
    EXPECT_NE(r.file("SORIMAK.LOG").find("\r\n  EINGABE - DATEI : basic.txt\r\n"), std::string::npos);
}

// The station of a header: kilometres and metres around a "+" or metres
// alone, decimal comma or point; kilometres and metres keep every digit.
// A station too wide for its field keeps its value with fewer decimals;
// one that does not fit even without decimals is written as asterisks, and
// the run fails.
TEST(Sorimak, StationForms) {
    struct Case {
        const char* header;
        const char* sa20;  // columns 1-12 of SA20
        int status;
    };
    const Case cases[] = {
        {"PROFIL 1+250,5", "20   1250.50", 0}, {"PROFIL 1250.5", "20   1250.50", 0},
        {"Q 12+345,5", "20  12345.50", 0},     {"  Profil   0+7", "20      7.00", 0},
        {"Station -5", "20     -5.00", 0},     {"KM 12345+0", "2012345000.0", 0},
        {"KM 1234567+0", "20**********", 1},
        {"PROFIL 300+123,45", "20 300123.45", 0}, {"KM 2400+150.15", "202400150.15", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        SorimakRun r;
        r.input(std::string(c.header) + "\n0 100\n5 99\n10 100\n");
        ASSERT_EQ(r.run(), c.status) << r.console();
        EXPECT_EQ(r.file("SORIMAK.ERR").find("Zahl zu breit") != std::string::npos, c.status == 1);
        const std::string out = r.file("out.lwa");
        const std::size_t p = out.find("\r\n20");
        ASSERT_NE(p, std::string::npos) << out;
        EXPECT_EQ(out.substr(p + 2, 12), c.sa20) << out;
    }
}

// Stations beyond 10,000,000 m keep their value with fewer decimals
// (12345+678,9 is 12345678.9), and the output reads back. Stations that do
// not fit even without decimals are written as asterisks: the error file
// names the file, the first such value and their count, and the run ends
// with status 1 (the output is still written).
TEST(Sorimak, StationsWiderThanTheirFields) {
    auto profile = [](const std::string& st, const std::string& dist, const char* q, const char* z2) {
        return "20" + st + "   3" + dist + dist + dist + "    0.00    0.00    0.00\n21" + st + q +
               "   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0\n30" + st + "       0.000     100.000   \n30" +
               st + "       5.000" + z2 + "   \n30" + st + "      10.000     101.000   \n";
    };
    struct Case {
        const char* what;
        std::string input, body, station_log;  // the station's 20 columns in the log
        int status;
        std::string err;  // after the end of the data
    };
    const Case cases[] = {
        {"12345 km", "PROFIL 12345+678,9\n0 100\n5 99\n10 101\nPROFIL 12345+700\n0 100\n5 98\n10 101\n",
         profile("12345678.9", "   21.10", "  100.00", "      99.000") +
             profile("12345700.0", "    1.00", "    0.00", "      98.000"),
         "          12345700.0", 0, ""},
        {"1234567 km", "KM 1234567+0\n0 100\n5 99\n10 101\nKM 1234567+5\n0 100\n5 98\n10 101\n",
         profile(std::string(10, '*'), "    5.00", "  100.00", "      99.000") +
             profile(std::string(10, '*'), "    1.00", "    0.00", "      98.000"),
         "        1234567005.0", 1,
         " *****  Zahl zu breit fuer ihr Feld *****\n      Datei : out.lwa\n"
         "      erster Wert : 1234567000.00 (F10.2)\n      Anzahl der Werte :          10\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SorimakRun r;
        r.input(c.input);
        EXPECT_EQ(r.run(), c.status) << r.console();
        EXPECT_EQ(r.file("out.lwa"), crlf(kHead10to12 + kIn13 + sa14("   2") + kSa15 + c.body + kTail));
        EXPECT_EQ(r.file("SORIMAK.LOG"), crlf(" DATENUMSETZPROGRAMM  ASCII - LWA\n  EINGABE - DATEI : in.txt\n"
                                              "  AUSGABE - DATEI : out.lwa\n   station :  " +
                                              c.station_log +
                                              "     \n ANZAHL DER UMGESETZTEN PROFILE :            2\n"
                                              " NEUE DATEI WIRD ERSTELLT\n"));
        EXPECT_EQ(r.file("SORIMAK.ERR"), crlf(kErrHead + kEnd + c.err));
        EXPECT_EQ(r.console(), "");
        if (c.status == 0) read_back(r, "out.lwa", 2);
    }
}

// A point line is read whole, whatever its length: a plane coordinate
// that stands across column 80 keeps every digit.
TEST(Sorimak, LongPointLine) {
    const std::string first = "    0,0 100,0 3456789,125" + sp(50) + "5678901.250";
    SorimakRun r;
    r.input("PROFIL 100\n" + first + "\n5.0 99.0 3456794.125 5678901.750\n"
            "PROFIL 150\n0.0 100.0 3456789.125 5678951.250\n5.0 98.0 3456794.125 5678951.750\n");
    ASSERT_EQ(r.run(), 0) << r.console();
    auto point = [](const char* st, const char* yz, const char* coords) {
        return "30" + std::string(st) + yz + "   " + sp(41) + coords + "\n";
    };
    EXPECT_EQ(r.file("out.lwa"),
              crlf(kHead10to12 + kIn13 + sa14("   2") + kSa15 +
                   "20    100.00   2   50.00   50.00   50.00    0.00    0.00    0.00\n"
                   "21    100.00  100.00   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0\n" +
                   point("    100.00", "       0.000     100.000", "    3456789.125    5678901.250") +
                   point("    100.00", "       5.000      99.000", "    3456794.125    5678901.750") +
                   "20    150.00   2    1.00    1.00    1.00    0.00    0.00    0.00\n"
                   "21    150.00    0.00   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0\n" +
                   point("    150.00", "       0.000     100.000", "    3456789.125    5678951.250") +
                   point("    150.00", "       5.000      98.000", "    3456794.125    5678951.750") + kTail));
    EXPECT_EQ(r.file("SORIMAK.ERR"), crlf(kErrHead + kEnd));
    EXPECT_EQ(r.file("SORIMAK.LOG"), crlf(" DATENUMSETZPROGRAMM  ASCII - LWA\n  EINGABE - DATEI : in.txt\n"
                                          "  AUSGABE - DATEI : out.lwa\n   station :                 150.0     \n"
                                          " ANZAHL DER UMGESETZTEN PROFILE :            2\n NEUE DATEI WIRD ERSTELLT\n"));
    read_back(r, "out.lwa", 2);
}

// Data that end before the end of the file: the profiles read so far are
// written, and the log names the line at which the data ended (or the
// header of a profile that the end of the file cut off).
TEST(Sorimak, DataEndEarly) {
    const std::string p100 = "20    100.00   3   50.00   50.00   50.00    0.00    0.00    0.00\n"
                             "21    100.00  100.00   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0\n"
                             "30    100.00       0.000     100.000   \n"
                             "30    100.00       5.000      99.000   \n"
                             "30    100.00      10.000     101.000   \n";
    const std::string p100_last = "20    100.00   3    1.00    1.00    1.00    0.00    0.00    0.00\n" +
                                  p100.substr(p100.find("\n21") + 1);
    struct Case {
        const char* what;
        std::string input;
        std::string body;  // SA14 to the last SA30
        std::string err;   // after the head
        std::string log_end;
    };
    const std::string three = "PROFIL 100\n0 100\n5 99\n10 101\n";
    const Case cases[] = {
        {"a point line of one value", three + "PROFIL 150\n0 100\n7\n8 9\nPROFIL 200\n1 2\n",
         sa14("   2") + kSa15 + p100 +
             "20    150.00   1    1.00    1.00    1.00    0.00    0.00    0.00\n"
             "21    150.00    0.00   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0\n"
             "30    150.00       0.000     100.000   \n",
         "",
         "   station :                 150.0     \n   DATEN-ENDE BEI ZEILE           7 : 7\n"
         " ANZAHL DER UMGESETZTEN PROFILE :            2\n"},
        {"a later header without station", three + "PROFIL\n1 2\n", sa14("   1") + kSa15 + p100_last, "",
         "   DATEN-ENDE BEI ZEILE           5 : PROFIL\n ANZAHL DER UMGESETZTEN PROFILE :            1\n"},
        {"a later header with '+' and no kilometres", three + "PROFIL+150\n1 2\n", sa14("   1") + kSa15 + p100_last,
         "", "   DATEN-ENDE BEI ZEILE           5 : PROFIL+150\n ANZAHL DER UMGESETZTEN PROFILE :            1\n"},
        {"a later header with nothing after its '+'", three + "# Kommentar\n\nPROFIL 1+\n1 2\n",
         sa14("   1") + kSa15 + p100_last, "",
         "   DATEN-ENDE BEI ZEILE           7 : PROFIL 1+\n ANZAHL DER UMGESETZTEN PROFILE :            1\n"},
        {"the file ends after a header", three + "PROFIL 150\n", sa14("   2") + kSa15 + p100 +
         "20    150.00   0    1.00    1.00    1.00    0.00    0.00    0.00\n"
         "21    150.00    0.00   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0\n",
         kEnd,
         "   station :                 150.0     \n   DATEN-ENDE BEI ZEILE           5 : PROFIL 150\n"
         " ANZAHL DER UMGESETZTEN PROFILE :            2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SorimakRun r;
        r.input(c.input);
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("out.lwa"), crlf(kHead10to12 + kIn13 + c.body + kTail));
        EXPECT_EQ(r.file("SORIMAK.ERR"), crlf(kErrHead + c.err));
        EXPECT_EQ(r.file("SORIMAK.LOG"), crlf(" DATENUMSETZPROGRAMM  ASCII - LWA\n  EINGABE - DATEI : in.txt\n"
                                              "  AUSGABE - DATEI : out.lwa\n" +
                                              c.log_end + " NEUE DATEI WIRD ERSTELLT\n"));
    }
}

// Two profiles at one station get the distance 0; a header word is
// recognised by its first two letters only.
TEST(Sorimak, SameStationAndShortHeaderWord) {
    SorimakRun r;
    r.input("PRofil 100\n0 100\n5 99\n10 101\nPR 100\n0 100\n5 98\n10 101\n");
    ASSERT_EQ(r.run(), 0) << r.console();
    const std::string out = r.file("out.lwa");
    EXPECT_NE(out.find("\r\n20    100.00   3    0.00    0.00    0.00    0.00    0.00    0.00\r\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("\r\n20    100.00   3    1.00    1.00    1.00    0.00    0.00    0.00\r\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("\r\n14 1 1 2   2   0"), std::string::npos);
}

// ---------------------------------------------------------------- limits

std::string many_profiles(int n) {
    std::string t;
    for (int i = 1; i <= n; ++i) t += "P " + std::to_string(i * 10) + "\n0 1\n";
    return t;
}

std::string many_points(int n) {
    std::string t = "PROFIL 100\n";
    for (int j = 0; j < n; ++j) t += std::to_string(j) + " " + std::to_string(100 + j % 3) + "\n";
    return t;
}

TEST(Sorimak, LimitsAreReachedNotPassed) {
    {
        SorimakRun r;
        r.input(many_profiles(1000));
        ASSERT_EQ(r.run(), 0) << r.console();
        const std::string out = r.file("out.lwa");
        EXPECT_NE(out.find(crlf(kIn13 + sa14("1000"))), std::string::npos);
        EXPECT_NE(out.find("\r\n30  10000.00       0.000       1.000   \r\n40"), std::string::npos);
    }
    {
        SorimakRun r;
        r.input(many_points(600));
        ASSERT_EQ(r.run(), 0) << r.console();
        const std::string out = r.file("out.lwa");
        EXPECT_NE(out.find("\r\n20    100.00 600    1.00"), std::string::npos);
        EXPECT_NE(out.find("\r\n30    100.00     599.000     102.000   \r\n40"), std::string::npos);
    }
}

// ---------------------------------------------------------------- failures

struct Failure {
    const char* what;
    std::string control;  // empty: no control file
    std::string input;    // empty: no input file
    std::string err;      // the error file after its head
    std::string log_end;  // the last lines of the log
    bool output_created;  // the output exists (empty) after the run

    // The case as the shared runner takes it.
    operator convtest::Failure() const {
        convtest::Failure f{what, {}, {}, err, log_end, std::nullopt, ""};
        if (!control.empty()) f.files["SORIMAK.CTR"] = control;
        if (!input.empty()) f.files["in.txt"] = input;
        if (output_created) f.output = "";
        return f;
    }
};

std::vector<Failure> failures() {
    const std::string ctr = "in.txt\nout.lwa\n";
    const std::string ctr_msg = " **** FEHLER Steuerdatei SORIMAK.CTR ****\n      pruefen, ob verfuegbar \n";
    const std::string title = " DATENUMSETZPROGRAMM  ASCII - LWA\n";
    const std::string names = "  EINGABE - DATEI : in.txt\n  AUSGABE - DATEI : out.lwa\n";
    const std::string good = "PROFIL 100\n0 100\n5 99\n10 101\n";
    auto zeile = [](int n) {
        std::string v = std::to_string(n);
        return "        Zeile iz = " + sp(static_cast<int>(12 - v.size())) + v + "\n";
    };
    // An output that would replace a file of the run: the message in the
    // log and in the error file.
    const std::string refused = " *****  FEHLER AUSGABE-DATEI *****\n";
    auto out_is = [&](const char* name) {
        return Failure{name, std::string("in.txt\n") + name + "\n", good, refused,
                       "  EINGABE - DATEI : in.txt\n  AUSGABE - DATEI : " + std::string(name) +
                           "\n *****  FEHLER AUSGABE-DATEI *****\n",
                       false};
    };
    std::string limit_prf = many_profiles(1001);
    return {
        {"control file missing", "", good, ctr_msg, title, false},
        {"control file empty", "\n", good, ctr_msg, title, false},
        {"control file of one line", "in.txt\n", good, ctr_msg, title, false},
        {"input file missing", ctr, "", " *****  STEUERDATEI *.INP NICHT LESBAR *****\n", title + names, false},
        {"input name blank", "   \nout.lwa\n", "", " *****  STEUERDATEI *.INP NICHT LESBAR *****\n",
         title + "  EINGABE - DATEI : \n  AUSGABE - DATEI : out.lwa\n", false},
        out_is("IN.TXT"),
        out_is(".\\in.txt"),
        out_is("sorimak.ctr"),
        out_is("SORIMAK.LOG"),
        out_is("Sorimak.Err"),
        {"output name blank", "in.txt\n\n", good, refused, names.substr(0, 27) + "  AUSGABE - DATEI : \n *****  FEHLER AUSGABE-DATEI *****\n",
         false},
        {"empty input file", ctr, "\n  \n# nur Kommentar\n",
         kEnd + " *****  Lesefehler Station Z2 *****\n" + zeile(1), names, true},
        {"first header without station", ctr, "PROFIL\n0 100\n", " *****  Lesefehler Station Z2 *****\n" + zeile(1),
         names, true},
        {"first header station unreadable", ctr, "PROFIL 1OO\n0 100\n",
         " *****  Lesefehler Station Z2 *****\n" + zeile(1), names, true},
        {"first header kilometres unreadable", ctr, "PROFIL 1.5+100\n0 100\n",
         " *****  Lesefehler Station Z1 *****\n" + zeile(1), names, true},
        {"first header metres unreadable", ctr, "PROFIL 1+1O0\n0 100\n",
         " *****  Lesefehler Station Z1 *****\n" + zeile(1), names, true},
        {"first header without kilometres", ctr, "PROFIL+100\n0 100\n",
         " *****  Lesefehler Station Z1 *****\n" + zeile(1), names, true},
        {"later header kilometres unreadable", ctr, good + "# x\nPROFIL a+100\n0 100\n",
         " *****  Lesefehler Station Z4 *****\n" + zeile(5), names, true},
        {"later header metres unreadable", ctr, good + "PROFIL 0+1..0\n0 100\n",
         " *****  Lesefehler Station Z4 *****\n" + zeile(5), names, true},
        {"later header station unreadable", ctr, good + "PROFIL 1,2,3\n0 100\n",
         " *****  Lesefehler Station Z5 *****\n" + zeile(5), names, true},
        {"first item unreadable", ctr, good + "'PR 5\n",
         " *****  Lesefehler Station Z3 *****\n" + zeile(5), names, true},
        {"point line unreadable", ctr, "PROFIL 100\n0 100\n1,2,3 99\n",
         " *****  Lesefehler Werte xy *****\n" + zeile(3), names, true},
        // a value that is only a sign or a point is no number
        {"first header station only a sign", ctr, "PROFIL -\n0 100\n",
         " *****  Lesefehler Station Z2 *****\n" + zeile(1), names, true},
        {"point value only a point", ctr, "PROFIL 100\n0 100\n5 .\n",
         " *****  Lesefehler Werte xy *****\n" + zeile(3), names, true},
        {"point value only a sign", ctr, "PROFIL 100\n0 100\n- 99\n",
         " *****  Lesefehler Werte xy *****\n" + zeile(3), names, true},
        {"coordinates unreadable in the first point line", ctr, "PROFIL 100\n0.0 100.0 3.x 4.0\n",
         " *****  Lesefehler Werte RW,HW *****\n" + zeile(2), names, true},
        {"coordinates unreadable later", ctr, "PROFIL 100\n0.0 100.0 3.0 4.0\n1.0 99.0 3.0 x\n",
         " *****  Lesefehler Werte RW,HW *****\n" + zeile(3), names, true},
        {"601 points", ctr, many_points(601),
         " *** Punktanzahl zu gross ***\n MAXPKT = 600\n" + zeile(602),
         names + " *** Punktanzahl zu gross ***\n", true},
        {"1001 profiles", ctr, limit_prf,
         " *** Profilanzahl zu gross ***\n MAXPRF = 1000\n" + zeile(2001),
         "   station :               10000.0     \n *** Profilanzahl zu gross ***\n", true},
    };
}

TEST(Sorimak, Failures) {
    const std::vector<Failure> cases = failures();
    convtest::expect_failures("SORIMAK", "out.lwa", std::vector<convtest::Failure>(cases.begin(), cases.end()));
}

TEST(Sorimak, OutputThatCannotBeWritten) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    SorimakRun r;
    r.put("in.txt", "PROFIL 100\n0 100\n5 99\n10 101\n");
    r.put("SORIMAK.CTR", "in.txt\n/dev/full\n");
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.file("SORIMAK.ERR"), crlf(kErrHead + kEnd + " *****  Schreibfehler Ausgabe-Datei *****\n      Datei : /dev/full\n"));
}

TEST(Sorimak, ErrorFileCannotBeOpened) {
    SorimakRun r;
    r.input("PROFIL 100\n0 100\n");
    fs::create_directory(r.path() / "SORIMAK.ERR");
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.console(), " **** Error FEHLER-Datei ****\n");
    EXPECT_FALSE(r.exists("SORIMAK.LOG"));
    EXPECT_FALSE(r.exists("out.lwa"));
}

TEST(Sorimak, LogFileCannotBeOpened) {
    SorimakRun r;
    r.input("PROFIL 100\n0 100\n");
    fs::create_directory(r.path() / "SORIMAK.LOG");
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.file("SORIMAK.ERR"), crlf(kErrHead + " *****  Fehler Protokoll-Datei *****\n"));
    EXPECT_FALSE(r.exists("out.lwa"));
}

TEST(Sorimak, BundledExample) {
    const fs::path ex = fs::path(WSP_EXAMPLES) / "sorimak";
    SorimakRun r;
    for (const char* name : {"SORIMAK.CTR", "BACH.TXT"}) r.put(name, read_file(ex / name));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("SORIMAK.ERR"), crlf(kErrHead + kEnd));
    read_back(r, "BACH.LWA", 4);
}

// ---------------------------------------------------------------- units

TEST(SorimakUnits, CoordinatesAreRecognisedByThreeDecimalPoints) {
    struct Case {
        const char* line;
        bool coords;
    };
    const Case cases[] = {
        {"1.5 2.5 3.5 4.5", true},  {"0.0 105.0 3500000.125 5700000.5", true},
        {"1.5 2.5 3.5", true},       // three values with points count too
        {"1.5 2.5 3 4", false},      {"1 2 3 4", false},
        {"1.5 2.5", false},          {"1.. 2", false},  // the third point must be two columns after the second
        {"1..2.", true},             {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(sorimak::has_coordinates(c.line), c.coords) << c.line;
}

}  // namespace
