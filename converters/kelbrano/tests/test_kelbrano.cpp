// KELBRANO end to end: the binary runs in a temporary directory on ESNA
// files; its LWA output, log and error file are compared byte for byte with
// expectations written by hand, and the output of the bundled example is
// read back by the suite's own reader (FEROX and the reader's test driver).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "converters/tests/tool_run.hpp"

namespace {

namespace fs = std::filesystem;
using convtest::crlf;
using convtest::read_file;

const fs::path kData = fs::path(WSP_KELBRANO_DATA);

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string data(const char* name) { return read_file(kData / name); }

// Replaces the first occurrence of `from` in `text`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t p = text.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

// `text` up to and including the line that holds `line`.
std::string up_to(const std::string& text, const std::string& line) {
    const std::size_t p = text.find(line);
    EXPECT_NE(p, std::string::npos) << line;
    if (p == std::string::npos) return text;
    return text.substr(0, text.find('\n', p) + 1);
}

// A number right-aligned in a field of width w.
std::string field(const std::string& s, int w) { return sp(w - static_cast<int>(s.size())) + s; }

using convtest::kErrHead;
const std::string kTitle = " DATENUMSETZPROGRAMM  ESNA - LWA\n";
const std::string kControl = "proj.qrp\nproj.lwa\n";

// The fixture: five profiles (a weir counted, a profile with the remark
// WEHR, a deactivated profile, a bridge profile and a plain profile, which
// is written first), a bridge file and a discharge file. proj.lwa and
// proj.log hold the output and the log of that run.
const std::string kQrp = data("proj.qrp");
const std::string kBrk = data("proj.BRK");
const std::string kQ = data("proj.CTR");
const std::string kLwa = data("proj.lwa");
const std::string kLog = data("proj.log");

// The log up to the end of the QRP file, and up to the bridge counts.
const std::string kLogQrp = up_to(kLog, "ANZAHL DER UMGESETZTEN PROFILE");
const std::string kLogBrk = up_to(kLog, "Anzahl der WEHRE");

// The lines of the bridge profile (station 12.600 km, written after the
// plain profile at 12.700 km) and the SA21 lines of the four profiles
// before it in the file, in the expected output.
const std::string kSa21At12600 = "21  12600.00    9.00    0.00    0.00    0.00    0.00  103.25    0.00 0.0000 11 0";
const std::string kSa21At12500 = "DD  12500.00    7.25    0.00    0.00    0.00    0.00    0.00    0.00 0.0000  0 0";
const std::string kSa21At12445 = "21  12445.00    5.50    0.00    0.00    0.00    0.00    0.00    0.00 0.0000  0 0";
const std::string kSa21At12345 = "21  12345.00    0.00    0.00    0.00    0.00    0.00    0.00    0.00 0.0000  0 0";
const std::string kSa40 = "40 1 0  101.50    0.00   0.00000";

// The expected output of the fixture with the bridge profile's SA21 and
// point heights replaced.
std::string with_bridge(const std::string& dkuk_idp, const char* z1, const char* z2, const char* z3) {
    std::string t = replaced(kLwa, kSa21At12600, "21  12600.00    9.00    0.00    0.00    0.00    0.00" + dkuk_idp + " 0");
    t = replaced(t, "30  12600.00       0.000     104.000 PA",
                 std::string("30  12600.00       0.000") + z1 + " PA");
    t = replaced(t, "30  12600.00       5.000     107.000", std::string("30  12600.00       5.000") + z2);
    t = replaced(t, "30  12600.00      10.000     113.000 PE", std::string("30  12600.00      10.000") + z3 + " PE");
    return t;
}

// One KELBRANO run in a fresh directory.
class KelbranoRun : public convtest::ToolRun {
public:
    KelbranoRun() : ToolRun("KELBRANO") {}

    // The fixture files and the control file.
    void fixture(const std::string& control = kControl) {
        put("proj.qrp", kQrp);
        put("proj.BRK", kBrk);
        put("proj.CTR", kQ);
        put("KELBRANO.CTR", control);
    }
};

// ---------------------------------------------------------------- results

TEST(Kelbrano, ProfilesBridgesAndDischarges) {
    KelbranoRun r;
    r.fixture();
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("proj.lwa"), crlf(kLwa));
    EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(kLog));
    EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead));
    EXPECT_EQ(r.console(), "");
    // the inputs are left as they were
    EXPECT_EQ(r.file("proj.qrp"), kQrp);
    EXPECT_EQ(r.file("proj.BRK"), kBrk);
    EXPECT_EQ(r.file("proj.CTR"), kQ);
    EXPECT_EQ(r.file("KELBRANO.CTR"), kControl);
    convtest::expect_reads_back(r.file("proj.lwa"));
}

TEST(Kelbrano, WindowsLineEndsInTheInputs) {
    KelbranoRun r;
    r.put("proj.qrp", crlf(kQrp));
    r.put("proj.BRK", crlf(kBrk));
    r.put("proj.CTR", crlf(kQ));
    r.put("KELBRANO.CTR", crlf(kControl));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("proj.lwa"), crlf(kLwa));
    EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(kLog));
}

TEST(Kelbrano, NameWithoutPointGivesTheNamesBrkAndCtr) {
    KelbranoRun r;
    r.put("qrpdaten", kQrp);
    r.put("BRK", kBrk);
    r.put("CTR", kQ);
    r.put("KELBRANO.CTR", "qrpdaten\nout.lwa\n");
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("out.lwa"), crlf(replaced(kLwa, "12proj.lwa    ", "12out.lwa     ")));
    std::string log = replaced(kLog, "EINGABE  - DATEI : proj.qrp", "EINGABE  - DATEI : qrpdaten");
    log = replaced(log, "AUSGABE  - DATEI : proj.lwa", "AUSGABE  - DATEI : out.lwa");
    log = replaced(log, "BRUECKEN - DATEI : proj.BRK", "BRUECKEN - DATEI : BRK");
    log = replaced(log, "Q-WERTE  - DATEI : proj.CTR", "Q-WERTE  - DATEI : CTR");
    EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(log));
    convtest::expect_reads_back(r.file("out.lwa"));
}

// The bridge and discharge files are named after the QRP file's own name
// and sit in its folder: a point in the folder's name does not count.
// Files named after the folder's point (esna.BRK, esna.CTR) would end the
// run if they were read.
TEST(Kelbrano, QrpFileInAFolderWithAPointInItsName) {
    struct Case {
        const char* qrp;     // the QRP file as named in the control file
        const char* folder;  // its folder on disk
        const char* files[3];  // the QRP, bridge and discharge files there
        const char* brk;     // the bridge and discharge file names of the log
        const char* q;
    };
    const Case cases[] = {
        {"esna.v2\\proj.qrp", "esna.v2", {"proj.qrp", "proj.BRK", "proj.CTR"}, "esna.v2\\proj.BRK",
         "esna.v2\\proj.CTR"},
        {"esna.v2/proj.qrp", "esna.v2", {"proj.qrp", "proj.BRK", "proj.CTR"}, "esna.v2/proj.BRK", "esna.v2/proj.CTR"},
        {"daten\\esna.v2\\proj.qrp", "daten/esna.v2", {"proj.qrp", "proj.BRK", "proj.CTR"},
         "daten\\esna.v2\\proj.BRK", "daten\\esna.v2\\proj.CTR"},
        {"esna.v2\\qrpdaten", "esna.v2", {"qrpdaten", "BRK", "CTR"}, "esna.v2\\BRK", "esna.v2\\CTR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qrp);
        KelbranoRun r;
        fs::create_directories(r.path() / c.folder);
        const std::string in = std::string(c.folder) + "/";
        r.put(in + c.files[0], kQrp);
        r.put(in + c.files[1], kBrk);
        r.put(in + c.files[2], kQ);
        r.put("esna.BRK", "  x1\n");
        r.put("esna.CTR", "Abfluss\n  1o1.5000\n");
        r.put("KELBRANO.CTR", std::string(c.qrp) + "\nproj.lwa\n");
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("proj.lwa"), crlf(kLwa));
        std::string log = replaced(kLog, "EINGABE  - DATEI : proj.qrp", std::string("EINGABE  - DATEI : ") + c.qrp);
        log = replaced(log, "BRUECKEN - DATEI : proj.BRK", std::string("BRUECKEN - DATEI : ") + c.brk);
        log = replaced(log, "Q-WERTE  - DATEI : proj.CTR", std::string("Q-WERTE  - DATEI : ") + c.q);
        EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(log));
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead));
        convtest::expect_reads_back(r.file("proj.lwa"));
    }
}

TEST(Kelbrano, NegativeTypeIsCountedOutButWritten) {
    KelbranoRun r;
    r.fixture();
    r.put("proj.qrp", replaced(kQrp, "         3         3       104", "        -1         3       104"));
    ASSERT_EQ(r.run(), 0) << r.console();
    // IE: 4 declared, less the deactivated profile and the one of type -1
    EXPECT_EQ(r.file("proj.lwa"), crlf(replaced(kLwa, "14 1 7 2   4", "14 1 7 2   3")));
    convtest::expect_reads_back(r.file("proj.lwa"));
}

// A profile declares one point more than it has: the header of the next
// profile stands where its last point was expected. That header counts as
// a profile of its own, so the file holds the declared count; it converts
// whether or not an empty line ends it. The
// check line goes into the error file and the log as it is, and ahead of
// SA10 into the output as a comment line, so that the output still reads
// back.
TEST(Kelbrano, HeaderWherePointWasExpected) {
    struct Short {
        std::string header, declared;  // the header as in the fixture, with its declared count
        std::string logged, logged_declared;
        std::string last_point;  // the log record of its last point
        std::string check;       // the check line
    };
    const Short p1{"         1         5       101", "         1         6       101", "       12.345  1  5\n",
                   "       12.345  1  6\n", "   1   5     8.005   102.600     0.050\n",
                   " Stat.     12.35 : DA02 : SA3 erwartet, Fehler Profilpunktanzahl \n"};
    const Short p2{"         2         4       102", "         2         5       102", "       12.445  2  4\n",
                   "       12.445  2  5\n", "   2   4     6.000   101.000     0.000\n",
                   " Stat.     12.45 : DA02 : SA3 erwartet, Fehler Profilpunktanzahl \n"};
    const Short p3{"         0         2       103", "         0         3       103", "       12.500  3  2\n",
                   "       12.500  3  3\n", "   3   2     4.000    99.000     0.030\n",
                   " Stat.     12.50 : DA02 : SA3 erwartet, Fehler Profilpunktanzahl \n"};
    const std::vector<std::vector<Short>> cases = {{p1}, {p1, p2, p3}};
    for (const std::string end : {"\n", ""})
    for (const std::vector<Short>& c : cases) {
        SCOPED_TRACE(c.size());
        SCOPED_TRACE(end.size());
        std::string qrp = kQrp, log = kLog, checks, comments;
        for (const Short& p : c) {
            qrp = replaced(qrp, p.header, p.declared);
            // the header is logged with the point count it declares
            log = replaced(log, p.logged, p.logged_declared);
            log = replaced(log, p.last_point, p.last_point + p.check);
            checks += p.check;
            comments += "CC" + p.check;
        }
        KelbranoRun r;
        r.fixture();
        r.put("proj.qrp", qrp + end);
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("proj.lwa"), crlf(comments + kLwa));
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead + checks));
        EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(log));
        convtest::expect_reads_back(r.file("proj.lwa"));
    }
}

// The declared count is converted as it stands; when the file holds more
// profiles (after the declared ones, or read beyond them after a header
// came early), the error file says how many were declared and how many the
// file holds, and the run ends with status 1. Blank lines after the data
// are no profile.
TEST(Kelbrano, MoreProfilesThanDeclared) {
    const std::string sixth = "         3         2       106   12.8000   12.0000\n"
                              "         0         0         0         0         0         0\n"
                              "    0.0000  105.0000    0.0300    0.0100    0.1000    0.1000\n"
                              "    4.0000  105.5000    0.0300    0.0100    0.1000    0.1000\n";
    const std::string da02 = " Stat.     12.35 : DA02 : SA3 erwartet, Fehler Profilpunktanzahl \n";
    const std::string da02_last = " Stat.     12.70 : DA02 : SA3 erwartet, Fehler Profilpunktanzahl \n";
    auto message = [](int declared, int held) {
        return " **** Mehr Profile in der QRP-Datei als in Zeile 7 angegeben ****\n      Datei : proj.qrp\n"
               "      Profile angegeben    :            " + std::to_string(declared) +
               "\n      Profile in der Datei :            " + std::to_string(held) + "\n";
    };
    // Three of five declared: the profiles at 12.600 and 12.700 km are not
    // written, and the bridge and the discharges (for 104 first) find no
    // profile; IE counts the deactivated one out.
    std::string three = kLwa.substr(0, kLwa.find("20  12700.00")) + kLwa.substr(kLwa.find("DD  12500.00   2"));
    three = replaced(three, "14 1 7 2   4", "14 1 7 2   2");
    std::string three_log = kLog.substr(0, kLog.find("       12.600  4  3")) + kLog.substr(kLog.find("   DATEI-ENDE"));
    three_log = replaced(three_log, "PROFILE :            5", "PROFILE :            3");
    // One profile declares a point more than it has, and a sixth profile
    // follows the fifth: five are read and written, the sixth is counted.
    std::string early_log = replaced(kLog, "       12.345  1  5\n", "       12.345  1  6\n");
    early_log = replaced(early_log, "   1   5     8.005   102.600     0.050\n",
                         "   1   5     8.005   102.600     0.050\n" + da02);
    // The last profile declares a point more than it has: the sixth
    // profile's header stands where its point was expected.
    std::string last_log = replaced(kLog, "       12.700  5  3\n", "       12.700  5  4\n");
    last_log = replaced(last_log, "   5   3    10.000   104.500     0.030\n",
                        "   5   3    10.000   104.500     0.030\n" + da02_last);
    struct Case {
        const char* what;
        std::string qrp;
        int status;
        std::string lwa, log, err;  // err: after the head
    };
    const Case cases[] = {
        {"three of five declared", replaced(kQrp, "\n  5\n", "\n  3\n"), 1, three, three_log, message(3, 5)},
        {"a header came early and a sixth profile follows",
         replaced(kQrp, "         1         5       101", "         1         6       101") + sixth, 1,
         "CC" + da02 + kLwa, early_log, da02 + message(5, 6)},
        {"the last profile's points end at a sixth profile",
         replaced(kQrp, "         3         3       105", "         3         4       105") + sixth, 1,
         "CC" + da02_last + kLwa, last_log, da02_last + message(5, 6)},
        {"blank lines after the data", kQrp + "\n   \n\n", 0, kLwa, kLog, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KelbranoRun r;
        r.fixture();
        r.put("proj.qrp", c.qrp);
        EXPECT_EQ(r.run(), c.status) << r.console();
        EXPECT_EQ(r.file("proj.lwa"), crlf(c.lwa));
        EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(c.log));
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead + c.err));
        EXPECT_EQ(r.console(), "");
        convtest::expect_reads_back(r.file("proj.lwa"));
    }
}

// The error-file records of a QRP file whose profile data end before the
// declared count is read.
std::string fewer(int declared, int read) {
    return " **** Weniger Profile in der QRP-Datei als in Zeile 7 angegeben ****\n      Datei : proj.qrp\n"
           "      Profile angegeben    : " + field(std::to_string(declared), 12) +
           "\n      Profile gelesen      : " + field(std::to_string(read), 12) + "\n";
}

// The record that names the short line which ended the profile data when
// lines follow it.
std::string data_after(int line) {
    return " **** Daten nach der Zeile, die die Profildaten beendet ****\n      Zeile : " +
           field(std::to_string(line), 12) + "\n";
}

// The profile data end at a short line or at the end of the file before
// the declared count is read: the profiles read are converted (IE counts
// those written), nothing is written for the profiles never read, the error
// file names the file and both counts, and the run ends with status 1. When
// lines follow the short line, the error file names it. A profile whose
// points the end cuts short gets DA02 and keeps the points it has.
TEST(Kelbrano, ProfileDataEndBeforeTheDeclaredCount) {
    const std::string fifth = "         3         3       105   12.7000";
    const std::string da02_at_2 = " Stat.     12.45 : DA02 : SA3 erwartet, Fehler Profilpunktanzahl \n";
    // Four profiles: the one at 12.700 km is not written; the bridge (104)
    // and the first discharge pair (104) find their profile, which is now
    // written first.
    std::string four = kLwa.substr(0, kLwa.find("20  12700.00")) + kLwa.substr(kLwa.find("20  12600.00"));
    four = replaced(four, "14 1 7 2   4", "14 1 7 2   3");
    std::string four_log = kLog.substr(0, kLog.find("       12.700  5  3")) + kLog.substr(kLog.find("   DATEI-ENDE"));
    four_log = replaced(four_log, "PROFILE :            5", "PROFILE :            4");
    // An empty line after the second point of profile 2 (line 19): profiles
    // 1 and 2 are written, 2 with its two points; the bridge and the
    // discharge pairs find no profile (their first entry is for 104).
    const std::string cut_points = replaced(kQrp, "    4.0000   99.0000    0.0500", "\n    4.0000   99.0000    0.0500");
    std::string two = kLwa.substr(0, kLwa.find("20  12700.00")) + kLwa.substr(kLwa.find("20  12445.00"));
    two = replaced(two, "14 1 7 2   4", "14 1 7 2   2");
    two = replaced(two, "20  12445.00   4", "20  12445.00   2");
    two = replaced(two, "30  12445.00       4.000      99.000 RB             0.030   0.300   0.300   50.0\n", "");
    two = replaced(two, "30  12445.00       6.000     101.000                0.030   0.300   0.300    0.0\n", "");
    std::string two_log = up_to(kLog, "   2   2     0.000    99.000") + da02_at_2 +
                          "   DATEI-ENDE ERREICHT\n   ANZAHL DER UMGESETZTEN PROFILE :            2\n"
                          "   Anzahl der Bruecken :            1\n   Anzahl der WEHRE    :            1\n";
    // Seven declared, the data ends with a short line after five.
    const std::string seven = replaced(kQrp, "\n  5\n", "\n  7\n");
    struct Case {
        const char* what;
        std::string qrp, lwa, log, err;  // err: after the head
    };
    // (Of four profiles the bridge profile is written first, which the
    // reader does not take as the first profile: those outputs are not read
    // back.)
    const Case cases[] = {
        {"an empty line after profile 4, profile 5 after it", replaced(kQrp, fifth, "\n" + fifth), four, four_log,
         fewer(5, 4) + data_after(30)},
        {"an empty line after profile 4 ends the file", kQrp.substr(0, kQrp.find(fifth)) + "\n", four, four_log,
         fewer(5, 4)},
        {"the file ends after profile 4", kQrp.substr(0, kQrp.find(fifth)), four, four_log, fewer(5, 4)},
        {"blank lines after the short line are no data", kQrp.substr(0, kQrp.find(fifth)) + "\n  \n\n", four, four_log,
         fewer(5, 4)},
        {"seven declared, a short line after five", seven + "ab\n", kLwa, kLog, fewer(7, 5)},
        {"seven declared, the file ends after five", seven, kLwa, kLog, fewer(7, 5)},
        {"an empty line inside the points of profile 2", cut_points, "CC" + da02_at_2 + two, two_log,
         da02_at_2 + fewer(5, 2) + data_after(19)},
        {"the file ends inside the points of profile 2",
         kQrp.substr(0, kQrp.find("    4.0000   99.0000    0.0500")), "CC" + da02_at_2 + two, two_log,
         da02_at_2 + fewer(5, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KelbranoRun r;
        r.fixture();
        r.put("proj.qrp", c.qrp);
        EXPECT_EQ(r.run(), 1) << r.console();
        EXPECT_EQ(r.file("proj.lwa"), crlf(c.lwa));
        EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(c.log));
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead + c.err));
        EXPECT_EQ(r.console(), "");
        if (c.lwa != four) convtest::expect_reads_back(r.file("proj.lwa"));
    }
}

// At the most profiles the declared count allows: 999 declared and read,
// the last one's points ending at a 1000th header, which is counted; 999
// declared and 998 held.
TEST(Kelbrano, MostProfilesDeclared) {
    auto qrp = [](int held, bool early_end) {
        std::string q = "1\n2\n3\n4\n5\n6\n999\n";
        for (int k = 1; k <= held; ++k) {
            const bool two = early_end && k == 999;  // declares a point more than it has
            q += std::string("         3") + (two ? "         2" : "         1") + field(std::to_string(k), 10) +
                 field(std::to_string(k) + ".0000", 10) + "   10.0000\n\n    0.0000  100.0000    0.0500\n";
        }
        return q;
    };
    const std::string da02 = " Stat.    999.00 : DA02 : SA3 erwartet, Fehler Profilpunktanzahl \n";
    struct Case {
        const char* what;
        std::string qrp, err;
        int written;
    };
    const Case cases[] = {
        {"a 1000th profile after 999", qrp(1000, true),
         da02 + " **** Mehr Profile in der QRP-Datei als in Zeile 7 angegeben ****\n      Datei : proj.qrp\n"
                "      Profile angegeben    :          999\n      Profile in der Datei :         1000\n",
         999},
        {"998 of 999", qrp(998, false), fewer(999, 998), 998},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KelbranoRun r;
        r.put("proj.qrp", c.qrp);
        r.put("KELBRANO.CTR", kControl);
        EXPECT_EQ(r.run(), 1) << r.console();
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead + c.err));
        const std::string out = r.file("proj.lwa");
        EXPECT_NE(out.find("\r\n14 1 7 2 " + std::to_string(c.written) + "   0   0   0"), std::string::npos);
        int profiles = 0;
        for (std::size_t p = out.find("\r\n20"); p != std::string::npos; p = out.find("\r\n20", p + 1)) ++profiles;
        EXPECT_EQ(profiles, c.written);
        // the profile written first is the last one read
        EXPECT_NE(out.find("\r\n20 " + std::to_string(c.written) + "000.00   1 1000.00"), std::string::npos);
        EXPECT_EQ(r.console(), "");
    }
}

// The last profile has one point fewer than its header says: it gets DA02
// and keeps its points, whether the file ends after its last point or an
// empty line ends it; no point is added. DA02 alone keeps status 0.
TEST(Kelbrano, LastProfileWithFewerPoints) {
    const std::string qrp = replaced(kQrp, "         3         3       105", "         3         4       105");
    const std::string da02 = " Stat.     12.70 : DA02 : SA3 erwartet, Fehler Profilpunktanzahl \n";
    std::string log = replaced(kLog, "       12.700  5  3\n", "       12.700  5  4\n");
    log = replaced(log, "   5   3    10.000   104.500     0.030\n", "   5   3    10.000   104.500     0.030\n" + da02);
    for (const std::string& end : {std::string(), std::string("\n"), std::string("  \n\n")}) {
        SCOPED_TRACE(end.size());
        KelbranoRun r;
        r.fixture();
        r.put("proj.qrp", qrp + end);
        EXPECT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("proj.lwa"), crlf("CC" + da02 + kLwa));
        EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(log));
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead + da02));
        EXPECT_EQ(r.console(), "");
        convtest::expect_reads_back(r.file("proj.lwa"));
    }
}

// A profile carries a discharge only where it differs from the one of the
// profile written before it; the first profile written keeps its own.
// Deactivated profiles keep theirs and are passed over in the comparison.
TEST(Kelbrano, Discharges) {
    struct Case {
        const char* what;
        std::string qrp;
        std::optional<std::string> q_file;  // nullopt: no discharge file
        // Q of the profiles in the order of writing (12.600, 12.500 "DD",
        // 12.445, 12.345 km; the profile at 12.700 km, written first,
        // keeps its 12.00) and the boundary value of SA40
        const char* q[4];
        const char* wsp;
    };
    const std::string steady =
        replaced(replaced(kQrp, "       102   12.4450    5.5000", "       102   12.4450    7.2500"),
                 "       101   12.3450    5.5000", "       101   12.3450    7.2500");
    const Case cases[] = {
        {"without discharge file", kQrp, std::nullopt, {"    7.25", "    7.25", "    5.50", "    0.00"}, "    0.00"},
        {"empty discharge file", kQrp, "", {"    7.25", "    7.25", "    5.50", "    0.00"}, "    0.00"},
        {"discharge file of one line", kQrp, "Abfluss\n", {"    7.25", "    7.25", "    5.50", "    0.00"}, "    0.00"},
        {"boundary value without pairs", kQrp, "Abfluss\n     99.25\n", {"    7.25", "    7.25", "    5.50", "    0.00"},
         "   99.25"},
        {"pairs in file order: only the first is used, by the profile written last", kQrp,
         "Abfluss\n      100.\n       101              6.0000\n       102              7.0000\n"
         "       104              9.0000\n",
         {"    7.25", "    7.25", "    5.50", "    6.00"}, "  100.00"},
        {"a constant discharge: each profile is compared with the discharge before blanking", steady, std::nullopt,
         {"    7.25", "    7.25", "    0.00", "    0.00"}, "    0.00"},
        {"a deactivated profile is passed over",
         replaced(steady, "       103   12.5000    7.2500", "       103   12.5000    3.0000"), std::nullopt,
         {"    7.25", "    3.00", "    0.00", "    0.00"}, "    0.00"},
        {"discharges 0.01 apart differ",
         replaced(kQrp, "       102   12.4450    5.5000", "       102   12.4450    7.2600"), std::nullopt,
         {"    7.25", "    7.25", "    7.26", "    5.50"}, "    0.00"},
        {"the value of the discharge file is compared", kQrp,
         "Abfluss\n      100.\n       102          " "      7.25\n", {"    7.25", "    7.25", "    0.00", "    5.50"},
         "  100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KelbranoRun r;
        r.fixture();
        r.put("proj.qrp", c.qrp);
        if (c.q_file)
            r.put("proj.CTR", *c.q_file);
        else
            fs::remove(r.path() / "proj.CTR");
        ASSERT_EQ(r.run(), 0) << r.console();
        std::string e = replaced(kLwa, kSa21At12600, "21  12600.00" + std::string(c.q[0]) + kSa21At12600.substr(20));
        e = replaced(e, kSa21At12500, "DD  12500.00" + std::string(c.q[1]) + kSa21At12500.substr(20));
        e = replaced(e, kSa21At12445, "21  12445.00" + std::string(c.q[2]) + kSa21At12445.substr(20));
        e = replaced(e, kSa21At12345, "21  12345.00" + std::string(c.q[3]) + kSa21At12345.substr(20));
        e = replaced(e, kSa40, "40 1 0" + std::string(c.wsp) + kSa40.substr(14));
        EXPECT_EQ(r.file("proj.lwa"), crlf(e));
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead));
        convtest::expect_reads_back(r.file("proj.lwa"));
    }
}

// A constant discharge of 50 over three profiles: 50, 0, 0 in the order of
// writing.
TEST(Kelbrano, ConstantDischarge) {
    KelbranoRun r;
    r.put("konst.qrp", data("konst.qrp"));
    r.put("KELBRANO.CTR", "konst.qrp\nkonst.lwa\n");
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("konst.lwa"), crlf(data("konst.lwa")));
    EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead));
    convtest::expect_reads_back(r.file("konst.lwa"));
}

TEST(Kelbrano, Bridges) {
    struct Case {
        const char* what;
        std::optional<std::string> brk;  // nullopt: no bridge file
        std::string dkuk_idp;            // DKUK and IDP of the bridge profile's SA21
        const char* z[3];                // heights of its three points
        const char* count;               // the bridge count logged, nullptr: none
    };
    const char* plain[3] = {"     104.000", "      98.000", "     104.000"};
    const Case cases[] = {
        {"no bridge file", std::nullopt, "    0.00    0.00 0.0000  0", {plain[0], plain[1], plain[2]}, nullptr},
        {"empty bridge file", "", "    0.00    0.00 0.0000  0", {plain[0], plain[1], plain[2]}, nullptr},
        {"lower chord 0.80: not a bridge profile",
         "    1\n         2         0         0       104\n       0.0       0.7\n       5.0       0.9\n",
         "    0.80    0.00 0.0000  0", {plain[0], plain[1], plain[2]}, "           1"},
        {"lower chord 1.00: not above 1.0", "    1\n         1         0         0       104\n       0.0       1.0\n",
         "    1.00    0.00 0.0000  0", {plain[0], plain[1], plain[2]}, "           1"},
        {"no lower-chord lines: no lower chord",
         "    1\n         0         0         1       104\n         1         1       0.0\n", "    0.00    0.00 0.0000  0",
         {"     113.000", plain[1], plain[2]}, "           1"},
        {"raise ranges reaching beyond the points",
         "    1\n         1         0         2       104\n       0.0     101.0\n        -3         1\n"
         "         2        50\n",
         "  101.00    0.00 0.0000 11", {"     113.000", "     107.000", "     113.000"}, "           1"},
        {"an entry whose profile never comes keeps the later ones from being used",
         "    2\n         1         0         0       106\n       0.0     101.0\n"
         "         1         0         1       104\n       0.0     102.0\n         1         3\n",
         "    0.00    0.00 0.0000  0", {plain[0], plain[1], plain[2]}, "           2"},
        {"bridge count 0", "    0\n         1         0         0       104\n       0.0     101.0\n",
         "    0.00    0.00 0.0000  0", {plain[0], plain[1], plain[2]}, "           0"},
        {"file ends inside the lower-chord lines",
         "    1\n         3         0         1       104\n       0.0     103.0\n", "    0.00    0.00 0.0000  0",
         {plain[0], plain[1], plain[2]}, "           1"},
        {"file ends inside the raise ranges: the ranges read are used",
         "    1\n         1         1         3       104\n       0.0     103.0\n       0.0     104.0\n"
         "         3         3\n",
         "  103.00    0.00 0.0000 11", {plain[0], plain[1], "     113.000"}, "           1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KelbranoRun r;
        r.fixture();
        if (c.brk)
            r.put("proj.BRK", *c.brk);
        else
            fs::remove(r.path() / "proj.BRK");
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("proj.lwa"), crlf(with_bridge(c.dkuk_idp, c.z[0], c.z[1], c.z[2])));
        std::string log = kLogQrp;
        if (c.count)
            log += "   Anzahl der Bruecken : " + std::string(c.count) + "\n   Anzahl der WEHRE    :            1\n";
        EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(log));
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead));
        convtest::expect_reads_back(r.file("proj.lwa"));
    }
}

// Stations given in kilometres keep their digits in metres, and the
// distances between them are the differences of the stations read: km
// 4321.1234 is 4321123.40 m, profiles 0.1 km apart at 300 km and at
// 1000 km are 100.00 m apart, a point 54321.987 m across stays so. Each
// stem.qrp gives stem.lwa and stem.log; each output reads back.
TEST(Kelbrano, LongStationsKeepTheirDigits) {
    for (const char* stem : {"km4321", "km300", "km1000"}) {
        SCOPED_TRACE(stem);
        const std::string s(stem);
        KelbranoRun r;
        r.put(s + ".qrp", data((s + ".qrp").c_str()));
        r.put("KELBRANO.CTR", s + ".qrp\n" + s + ".lwa\n");
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file(s + ".lwa"), crlf(data((s + ".lwa").c_str())));
        EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(data((s + ".log").c_str())));
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead));
        convtest::expect_reads_back(r.file(s + ".lwa"));
    }
}

// A distance too wide for its field keeps its value with fewer decimals:
// profiles 934567.4 m apart (1 km and 935.5674 km) get 934567.4 in each
// distance field, and the output reads back. One that does not fit even
// without decimals (99999 km) is written as asterisks: the error file names
// the file, the first such value and their count, and the run ends with
// status 1 (the output is still written).
TEST(Kelbrano, DistancesWiderThanTheirFields) {
    const std::string titles = "ESNA Querprofile\nZustand 2025\nGrosser Fluss\nZeile vier\nVariante B\nZeile sechs\n  2\n";
    const std::string points = "         0         0         0         0         0         0\n"
                               "    0.0000  100.0000    0.0500    0.0300    0.3000    0.3000\n"
                               "   10.0000  101.0000    0.0500    0.0300    0.3000    0.3000\n";
    auto qrp = [&](const char* km1, const char* km2) {
        return titles + "         3         2         1" + field(km1, 10) + "   10.0000\n" + points +
               "         3         2         2" + field(km2, 10) + "   10.0000\n" + points;
    };
    const std::string head = "10Grosser Fluss" + sp(47) + "\n11Zustand 2025" + sp(48) + "\n12dist.lwa" + sp(52) +
                             "\n13Variante B" + sp(50) + "\n14 1 7 2   2   0   0   0" + sp(53) + "0\n"
                             "15    0.00    0.00    0.00    0.00   0.005   0.100   0.667       1.310     1.500\n";
    const std::string veg = "   0.030   0.300   0.300   50.0\n";
    auto profile = [&](const std::string& st, const std::string& dist, const char* q, const char* number) {
        return "20" + st + "   2" + dist + dist + dist + "    0.00    0.00    0.00\n" + "21" + st + q +
               "    0.00    0.00    0.00    0.00    0.00    0.00 0.0000  0 0\n" + "30" + st +
               "       0.000     100.000    PRF " + number + veg + "30" + st + "      10.000     101.000" + sp(13) + veg;
    };
    const std::string tail = "40 1 0    0.00    0.00   0.00000\n99\n";
    auto log = [](const char* km1, const char* km2) {
        const std::string pts = "   0.000   100.000     0.050\n";
        return " DATENUMSETZPROGRAMM  ESNA - LWA\n  EINGABE  - DATEI : dist.qrp\n  AUSGABE  - DATEI : dist.lwa\n"
               "  BRUECKEN - DATEI : dist.BRK\n  Q-WERTE  - DATEI : dist.CTR\n   Station,i,Punktanzahl\n   " +
               field(km1, 10) + "  1  2\n   1   1     0.000   100.000     0.050\n   1   2    10.000   101.000     0.050\n   " +
               field(km2, 10) + "  2  2\n   2   1     0.000   100.000     0.050\n   2   2    10.000   101.000     0.050\n"
               "   DATEI-ENDE ERREICHT\n   ANZAHL DER UMGESETZTEN PROFILE :            2\n";
    };
    struct Case {
        const char* what;
        std::string qrp, lwa, log;
        int status;
        std::string err;  // after the head
    };
    const Case cases[] = {
        {"934567.4 m", qrp("1.0000", "935.5674"),
         head + profile(" 935567.40", "934567.4", "   10.00", "    2") +
             profile("   1000.00", "    1.00", "    0.00", "    1") + tail,
         log("1.000", "935.567"), 0, ""},
        {"99999 km", qrp("0.0000", "99999.0000"),
         head + profile("99999000.0", "********", "   10.00", "    2") +
             profile("      0.00", "    1.00", "    0.00", "    1") + tail,
         log("0.000", "99999.000"), 1,
         " *****  Zahl zu breit fuer ihr Feld *****\n      Datei : dist.lwa\n"
         "      erster Wert : 99999000.00 (F8.2)\n      Anzahl der Werte :           3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KelbranoRun r;
        r.put("dist.qrp", c.qrp);
        r.put("KELBRANO.CTR", "dist.qrp\ndist.lwa\n");
        EXPECT_EQ(r.run(), c.status) << r.console();
        EXPECT_EQ(r.file("dist.lwa"), crlf(c.lwa));
        EXPECT_EQ(r.file("KELBRANO.LOG"), crlf(c.log));
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead + c.err));
        EXPECT_EQ(r.console(), "");
        if (c.status == 0) {
            // FEROX takes the distance as written: its reach file holds it.
            convtest::expect_reads_back(r.file("dist.lwa"), [](const fs::path& dir) {
                const std::string str = read_file(dir / "MODEL.STR");
                EXPECT_NE(str.find("  MODEL001.PRF  MODEL002.PRF  934567.4934567.4934567.4   10.00"), std::string::npos)
                    << str;
            });
        }
    }
}

TEST(Kelbrano, MostPointsOfAProfile) {
    std::string qrp = "1\n2\n3\n4\n5\n6\n  1\n         3       598         1    1.0000    2.0000\n" +
                      std::string(6, ' ') + "   0         0         0         0         0         0\n";
    for (int k = 1; k <= 598; ++k) qrp += field(std::to_string(k) + ".0000", 10) + "  100.0000    0.0500\n";
    KelbranoRun r;
    r.put("proj.qrp", qrp);
    r.put("KELBRANO.CTR", kControl);
    ASSERT_EQ(r.run(), 0) << r.console();
    const std::string out = r.file("proj.lwa");
    EXPECT_NE(out.find("\r\n20   1000.00 598    1.00    1.00    1.00    0.00    0.00    0.00\r\n"), std::string::npos);
    EXPECT_NE(out.find("\r\n30   1000.00     598.000     100.000" + sp(13) + "   0.000   0.000   0.000   50.0\r\n40"),
              std::string::npos);
    EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead));
}

// ---------------------------------------------------------------- failures

struct Failure {
    const char* what;
    std::map<std::string, std::string> files;  // the files of the run (KELBRANO.CTR among them)
    std::vector<std::string> dirs;             // directories in place of files
    std::string err;                           // the error file after its head
    std::string log;                           // the whole log, or its end (log_end)
    std::optional<std::string> output;         // proj.lwa after the run; nullopt: not created
    bool log_end = false;

    // The case as the shared runner takes it.
    operator convtest::Failure() const { return {what, files, dirs, err, log, output, "", !log_end}; }
};

std::string labels(const std::string& out = "proj.lwa") {
    return kTitle + "  EINGABE  - DATEI : proj.qrp\n  AUSGABE  - DATEI : " + out +
           "\n  BRUECKEN - DATEI : proj.BRK\n  Q-WERTE  - DATEI : proj.CTR\n";
}

std::map<std::string, std::string> fixture_files(const std::string& control = kControl) {
    return {{"proj.qrp", kQrp}, {"proj.BRK", kBrk}, {"proj.CTR", kQ}, {"KELBRANO.CTR", control}};
}

std::map<std::string, std::string> with(std::map<std::string, std::string> files, const std::string& name,
                                        const std::string& content) {
    files[name] = content;
    return files;
}

std::map<std::string, std::string> without(std::map<std::string, std::string> files, const std::string& name) {
    files.erase(name);
    return files;
}

std::vector<Failure> failures() {
    const std::string ctr_msg = " **** FEHLER Steuerdatei KELBRANO.CTR ****\n      pruefen, ob verfuegbar \n";
    const std::string qrp_msg = " *****  NAME ESNA.QRP-DATEI NICHT LESBAR *****\n";
    const std::string eof = "    ** EOF OHNE IE ERREICHT **\n";
    const std::string out_msg = " *****  Fehler Ausgabe-Datei *****\n";
    const std::string brk_msg = " *****  NAME ESNA.BRK-DATEI NICHT LESBAR *****\n";
    const std::string brk_read = " **** Lesefehler  ESNA.BRK ****\n";
    const std::string q_msg = " *****  NAME ESNA.CTR-DATEI NICHT LESBAR *****\n";
    const std::string q_read = " **** Lesefehler  ESNA.CTR ****\n";
    const std::string log_p1 = up_to(kLog, "   1   5     8.005");

    const std::string da01 = " Stat.      0.00 : DA01 : y-z-Werte erwartet, Datenfehler \n";
    const std::string da03_name = "DA03 : Lesefehler  proj.qrp" + sp(112) + "\n";

    // 100 bridges; a bridge of 11 raise ranges
    std::string many_bridges = "  100\n";
    for (int b = 1; b <= 100; ++b) many_bridges += "         0         0         0" + field(std::to_string(b), 10) + "\n";
    std::string many_ranges = "    1\n         0         0        11       104\n";
    for (int k = 1; k <= 11; ++k) many_ranges += "         1         1\n";

    // a profile of 599 points
    std::string many_points = "1\n2\n3\n4\n5\n6\n  1\n         3       599         1    1.0000    1.0000\n\n";
    for (int k = 1; k <= 599; ++k) many_points += field(std::to_string(k) + ".0000", 10) + "  100.0000    0.0500\n";



    return {
        {"control file missing", without(fixture_files(), "KELBRANO.CTR"), {}, ctr_msg, kTitle, std::nullopt},
        {"control file of one line", fixture_files("proj.qrp\n"), {}, ctr_msg, kTitle, std::nullopt},
        {"QRP file missing", without(fixture_files(), "proj.qrp"), {}, qrp_msg, kTitle, std::nullopt},
        {"output is the QRP file", fixture_files("proj.qrp\nPROJ.QRP\n"), {}, out_msg, labels("PROJ.QRP"),
         std::nullopt},
        {"output is the control file", fixture_files("proj.qrp\n.\\kelbrano.ctr\n"), {}, out_msg,
         labels(".\\kelbrano.ctr"), std::nullopt},
        {"output is the log file", fixture_files("proj.qrp\nKELBRANO.LOG\n"), {}, out_msg, labels("KELBRANO.LOG"),
         std::nullopt},
        {"output is the bridge file", fixture_files("proj.qrp\nproj.brk\n"), {}, out_msg, labels("proj.brk"),
         std::nullopt},
        {"output is the discharge file, which does not exist", without(fixture_files("proj.qrp\nPROJ.ctr\n"), "proj.CTR"),
         {}, out_msg, labels("PROJ.ctr"), std::nullopt},
        {"output name blank", fixture_files("proj.qrp\n   \n"), {}, out_msg, labels(""), std::nullopt},
        {"QRP file ends within its first seven lines", with(fixture_files(), "proj.qrp", "Titel eins\nTitel zwei\n"), {},
         qrp_msg, labels() + eof, ""},
        {"count line unreadable", with(fixture_files(), "proj.qrp", replaced(kQrp, "\n  5\n", "\n x5\n")), {},
         " Stat.      0.00 : " + da03_name, labels(), "CC Stat.      0.00 : " + da03_name},
        {"a point line where a header was expected",
         with(fixture_files(), "proj.qrp",
              replaced(kQrp, "         2         4       102",
                       "    9.0000  103.0000    0.0500    0.0300    0.3000    0.3000\n         2         4       102")),
         {}, da01, log_p1 + da01 + eof, "CC" + da01},
        {"index line unreadable",
         with(fixture_files(), "proj.qrp",
              replaced(kQrp, "         2         3         0         0         1         0",
                       "         2         3         x         0         1         0")),
         {}, " Stat.     12.45 : " + da03_name, up_to(kLog, "       12.445  2  4"), "CC Stat.     12.45 : " + da03_name},
        {"point line unreadable",
         with(fixture_files(), "proj.qrp", replaced(kQrp, "    5.0000   99.0000", "    5.0000   99.0x00")), {},
         " Stat.     12.35 : " + da03_name, up_to(kLog, "   1   2     2.000"), "CC Stat.     12.35 : " + da03_name},
        {"header unreadable",
         with(fixture_files(), "proj.qrp", replaced(kQrp, "       102   12.4450", "       1O2   12.4450")), {},
         qrp_msg, log_p1 + eof, ""},
        {"bridge count unreadable", with(fixture_files(), "proj.BRK", "  x1\n"), {}, brk_msg, kLogQrp, ""},
        {"bridge head line unreadable",
         with(fixture_files(), "proj.BRK", replaced(kBrk, "         1       104", "         1       1o4")), {},
         brk_read, kLogBrk, ""},
        {"lower-chord line unreadable",
         with(fixture_files(), "proj.BRK", replaced(kBrk, "      10.0     103.5", "      10.0     1x3.5")), {},
         brk_read, kLogBrk, ""},
        {"raise range unreadable",
         with(fixture_files(), "proj.BRK", replaced(kBrk, "         2         3", "         2         *")), {},
         brk_read, kLogBrk, ""},
        {"bridge file cannot be opened", without(fixture_files(), "proj.BRK"), {"proj.BRK"}, brk_msg, kLogQrp, ""},
        {"boundary value unreadable",
         with(fixture_files(), "proj.CTR", replaced(kQ, "  101.5000", "  1o1.5000")), {}, q_read, kLogBrk, ""},
        {"discharge pair unreadable", with(fixture_files(), "proj.CTR", replaced(kQ, "       102", "       1O2")), {},
         q_read, kLogBrk, ""},
        {"discharge file cannot be opened", without(fixture_files(), "proj.CTR"), {"proj.CTR"}, q_msg, kLogBrk, ""},
        {"100 bridges", with(fixture_files(), "proj.BRK", many_bridges), {},
         " *** Anzahl Bruecken zu gross ***\n MAXBRU = 99\n",
         kLogQrp + "   Anzahl der Bruecken :          100\n   Anzahl der WEHRE    :            1\n"
                   " *** Anzahl Bruecken zu gross ***\n",
         ""},
        {"11 raise ranges", with(fixture_files(), "proj.BRK", many_ranges), {},
         " *** Anzahl Hebungsbereiche zu gross ***\n MAXHEB = 10\n",
         kLogBrk + " *** Anzahl Hebungsbereiche zu gross ***\n", ""},
        {"599 points", with(fixture_files(), "proj.qrp", many_points), {}, " *** Punktanzahl zu gross ***\n MAXPKT = 598\n",
         "   1 597   597.000   100.000     0.050\n   1 598   598.000   100.000     0.050\n"
         " *** Punktanzahl zu gross ***\n",
         "", true},
    };
}

TEST(Kelbrano, Failures) {
    const std::vector<Failure> cases = failures();
    convtest::expect_failures("KELBRANO", "proj.lwa", std::vector<convtest::Failure>(cases.begin(), cases.end()));
}

// A QRP file cut after any of its lines: within its first seven lines the
// run fails with the message for the QRP file and an empty output file;
// after them the profiles read are converted. Cut before the last profile
// is read, the error file names the counts declared and read (status 1);
// cut inside the last profile, that profile keeps the points it has, with
// DA02 (status 0).
TEST(Kelbrano, QrpFileCutAfterAnyLine) {
    std::vector<std::string> lines;
    for (std::size_t p = 0; p < kQrp.size();) {
        const std::size_t e = kQrp.find('\n', p);
        lines.push_back(kQrp.substr(p, e - p + 1));
        p = e + 1;
    }
    // The line on which each profile's header stands (0-based).
    const std::vector<std::size_t> headers = {7, 14, 20, 24, 29};
    std::string cut;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE(n);
        KelbranoRun r;
        r.fixture();
        r.put("proj.qrp", cut);
        const int status = r.run();
        const std::string err = r.file("KELBRANO.ERR");
        const std::string log = r.file("KELBRANO.LOG");
        if (n < 7) {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(err, crlf(kErrHead + " *****  NAME ESNA.QRP-DATEI NICHT LESBAR *****\n"));
            EXPECT_EQ(r.file("proj.lwa"), "");
            EXPECT_TRUE(log.ends_with(crlf("    ** EOF OHNE IE ERREICHT **\n"))) << log;
        } else {
            // the profiles whose header the cut file holds
            int read = 0;
            for (std::size_t h : headers)
                if (h < n) ++read;
            const std::string da02 = "DA02 : SA3 erwartet, Fehler Profilpunktanzahl";
            // cut inside a profile: that profile gets DA02
            const bool cut_short = read > 0 && n < (static_cast<std::size_t>(read) < headers.size()
                                                        ? headers[static_cast<std::size_t>(read)]
                                                        : lines.size());
            EXPECT_EQ(err.find(da02) != std::string::npos, cut_short) << err;
            EXPECT_EQ(status, read < 5 ? 1 : 0) << err;
            EXPECT_EQ(err.find(crlf(fewer(5, read))) != std::string::npos, read < 5) << err;
            EXPECT_TRUE(log.ends_with(crlf("   DATEI-ENDE ERREICHT\n   ANZAHL DER UMGESETZTEN PROFILE :            " +
                                           std::to_string(read) + "\n   Anzahl der Bruecken :            1\n"
                                           "   Anzahl der WEHRE    :            " + (read >= 1 ? "1" : "0") + "\n")))
                << log;
            // the profiles read are written; IE counts the deactivated
            // profile 3 out
            const std::string out = r.file("proj.lwa");
            const int ie = read - (read >= 3 ? 1 : 0);
            EXPECT_NE(out.find("\r\n14 1 7 2" + field(std::to_string(ie), 4) + "   0   0   0"), std::string::npos) << out;
            int profiles = 0;
            for (std::size_t p = out.find("\r\n20"); p != std::string::npos; p = out.find("\r\n20", p + 1)) ++profiles;
            if (out.find("\r\nDD  12500.00   ") != std::string::npos) ++profiles;
            EXPECT_EQ(profiles, read);
            EXPECT_TRUE(out.ends_with("\r\n40 1 0  101.50    0.00   0.00000\r\n99\r\n")) << out;
        }
        EXPECT_EQ(r.console(), "");
        cut += lines[n];
    }
    EXPECT_EQ(cut, kQrp);
}

TEST(Kelbrano, HugeCountsEndCleanly) {
    struct Case {
        const char* what;
        const char* file;
        std::string content;
        int status;
        std::string lwa;  // the output
    };
    const Case cases[] = {
        // The points end with the file: DA02, and the profile keeps its
        // three; the count logged in three columns is written as asterisks
        // (status 1).
        {"two thousand million points", "proj.qrp",
         replaced(kQrp, "         3         3       105", "         32000000000       105"), 1,
         "CC Stat.     12.70 : DA02 : SA3 erwartet, Fehler Profilpunktanzahl \n" + kLwa},
        {"999 profiles declared", "proj.qrp", replaced(kQrp, "\n  5\n", "\n999\n"), 1, kLwa},
        {"lower-chord count beyond the file", "proj.BRK",
         replaced(kBrk, "         2         1         1       104", "1999999999         1         1       104"), 0,
         with_bridge("    0.00    0.00 0.0000  0", "     104.000", "      98.000", "     104.000")},
        {"raise-range count beyond the file", "proj.BRK",
         replaced(kBrk, "         2         1         1       104", "         2         1 999999999       104"), 0,
         kLwa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KelbranoRun r;
        r.fixture();
        r.put(c.file, c.content);
        EXPECT_EQ(r.run(), c.status);
        EXPECT_EQ(r.file("proj.lwa"), crlf(c.lwa));
        EXPECT_EQ(r.console(), "");
    }
}

TEST(Kelbrano, ErrorFileCannotBeOpened) {
    KelbranoRun r;
    r.fixture();
    r.mkdir("KELBRANO.ERR");
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.console(), " **** Error FEHLER-Datei ****\n");
    EXPECT_FALSE(r.exists("KELBRANO.LOG"));
    EXPECT_FALSE(r.exists("proj.lwa"));
}

TEST(Kelbrano, LogFileCannotBeOpened) {
    KelbranoRun r;
    r.fixture();
    r.mkdir("KELBRANO.LOG");
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead + " *****  Fehler Protokoll-Datei *****\n"));
    EXPECT_FALSE(r.exists("proj.lwa"));
}

// ---------------------------------------------------------------- example

// The bundled example converts, and the suite's reader accepts its output.
TEST(Kelbrano, BundledExampleIsReadBack) {
    const fs::path ex = fs::path(WSP_EXAMPLES) / "kelbrano";
    KelbranoRun r;
    for (const char* name : {"KELBRANO.CTR", "BSP.QRP", "BSP.BRK", "BSP.CTR"}) r.put(name, read_file(ex / name));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead));
    // The discharge file gives the profile written first 15.0; the header
    // value 12.0 of the others counts once, where it begins.
    const std::string out = r.file("BSP.LWA");
    std::vector<std::string> q;
    for (std::size_t p = out.find("\r\n21"); p != std::string::npos; p = out.find("\r\n21", p + 1))
        q.push_back(out.substr(p + 14, 8));
    EXPECT_EQ(q, (std::vector<std::string>{"   15.00", "   12.00", "    0.00", "    0.00", "    0.00"}));
    convtest::expect_reads_back(out);
}

// A record of the output that cannot be written (a full device) fails the
// run, with its message in the error file. What the output would not have
// held of the QRP file is named all the same, ahead of the write failure.
TEST(Kelbrano, OutputThatCannotBeWritten) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::string write_fail = " *****  Schreibfehler Ausgabe-Datei *****\n      Datei : /dev/full\n";
    const std::string sixth = "         3         2       106   12.8000   12.0000\n"
                              "         0         0         0         0         0         0\n"
                              "    0.0000  105.0000    0.0300    0.0100    0.1000    0.1000\n"
                              "    4.0000  105.5000    0.0300    0.0100    0.1000    0.1000\n";
    const std::string more = " **** Mehr Profile in der QRP-Datei als in Zeile 7 angegeben ****\n      Datei : proj.qrp\n"
                             "      Profile angegeben    :            5\n      Profile in der Datei :            6\n";
    struct Case {
        const char* what;
        std::string qrp, err;  // err: after the head
    };
    const Case cases[] = {
        {"all profiles declared", kQrp, write_fail},
        {"more profiles than declared", kQrp + sixth, more + write_fail},
        {"fewer profiles than declared, data after the short line",
         replaced(kQrp, "         3         3       105", "\n         3         3       105"),
         fewer(5, 4) + data_after(30) + write_fail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KelbranoRun r;
        r.fixture("proj.qrp\n/dev/full\n");
        r.put("proj.qrp", c.qrp);
        EXPECT_EQ(r.run(), 1) << r.console();
        EXPECT_EQ(r.file("KELBRANO.ERR"), crlf(kErrHead + c.err));
        EXPECT_EQ(r.console(), "");
    }
}

}  // namespace
