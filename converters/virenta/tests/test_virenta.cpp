// VIRENTA end to end: the binary runs in a temporary directory on D66 files;
// its LWA output, log and error file are compared byte for byte with
// expectations written by hand, and the LWA output of the example is read
// back by the suite's own reader (FEROX and the reader's test driver).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "converters/tests/tool_run.hpp"
#include "converters/virenta/virenta.hpp"

namespace {

namespace fs = std::filesystem;
using convtest::crlf;
using convtest::read_file;

const fs::path kData = WSP_VIRENTA_DATA;

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string data(const char* name) { return read_file(kData / name); }
std::string right(const std::string& s, std::size_t w) { return s.size() >= w ? s : std::string(w - s.size(), ' ') + s; }

using convtest::kErrHead;

// A control file: the four values from column 23 on.
std::string control(const std::string& d66, const std::string& out, const std::string& mirror,
                    const std::string& reverse) {
    return "D66-Datei           : " + d66 + "\nAusgabe-Datei       : " + out + "\nProfile spiegeln    : " + mirror +
           "\nAusgabe umkehren    : " + reverse + "\n";
}

// A D66 line of 80 columns: type, station field (columns 10-18, right
// aligned) and four pairs (y in 8, z in 7 columns; blank fields read as 0).
using Pair = std::pair<std::string, std::string>;
std::string rec(const std::string& type, const std::string& station, std::vector<Pair> pairs) {
    pairs.resize(4);
    std::string s = type + sp(5) + "01" + right(station, 9) + "01";
    for (const Pair& p : pairs) s += right(p.first, 8) + right(p.second, 7);
    return s;
}

class VirentaRun : public convtest::ToolRun {
public:
    VirentaRun() : ToolRun("VIRENTA") {}

    // The D66 file in.d66 and a control file naming it and out.lwa.
    void input(const std::string& d66, const std::string& mirror = "NEIN", const std::string& reverse = "NEIN") {
        put("in.d66", d66);
        put("VIRENTA.CTR", control("in.d66", "out.lwa", mirror, reverse));
    }
};

// The records of an output for in.d66 / out.lwa up to SA15, with IE.
std::string head(const std::string& ie) {
    return "10Konvertierung Datenart D66" + sp(34) + "\n11Zustand" + sp(53) + "\n12Variante" + sp(52) + "\n13out.lwa" +
           sp(53) + "\n14 1 1 1" + right(ie, 4) + "   0   0   0   0" + sp(49) + "0\n" +
           "15    0.00    0.00    0.00    0.00   0.005   0.100    0.00       1.310   1.500\n";
}
const std::string kTail = "40 1 0  100.00    0.00   0.00000\n99\n";
const std::string kQ1 = "   10.00   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0\n";
const std::string kQ0 = "    0.00    0.00    0.00    0.00    0.00    0.00    0.00 0.0000  0\n";
const std::string kZ3 = "    0.00    0.00    0.00\n";

void read_back(const VirentaRun& r, const char* lwa, int profiles) {
    convtest::read_back_lwa(r.file(lwa), profiles, crlf(kErrHead));
}

// ---------------------------------------------------------------- results

// Lines before the first data record, "00" lines, empty pairs, a level
// stretch, stations that differ by 0.001 and by 0.002, a type-88 record, a
// station with implied decimals and a profile of empty pairs only; another
// record type ends the data.
TEST(Virenta, ProfilesAssembledFromRecords) {
    VirentaRun r;
    r.put("bach.d66", data("bach.d66"));
    r.put("VIRENTA.CTR", control("bach.d66", "bach.lwa", "NEIN", "NEIN"));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("bach.lwa"), crlf(data("bach.lwa")));
    EXPECT_EQ(r.file("VIRENTA.LOG"), crlf(data("bach.log")));
    EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead));
    EXPECT_EQ(r.console(), "");
    EXPECT_EQ(r.file("bach.d66"), data("bach.d66"));
}

TEST(Virenta, MirroredAndReversed) {
    VirentaRun r;
    r.put("bach.d66", crlf(data("bach.d66")));
    r.put("VIRENTA.CTR", crlf(control("bach.d66", "bach.lwa", "ja", "Ja  ")));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("bach.lwa"), crlf(data("bach_mirror_reverse.lwa")));
    const std::string log = r.file("VIRENTA.LOG");
    EXPECT_EQ(log.substr(0, log.find(" J,J1")),
              crlf(" DATENUMSETZPROGRAMM  D66 --> LWA\n  EINGABE - DATEI  : bach.d66\n  AUSGABE - DATEI  : bach.lwa\n"
                   "  Profile spiegeln : JA  \n  Ausgabe umkehren : JA  \n  \n"));
    // each profile is mirrored as it is completed
    const std::string jmin1 = crlf(" JMIN,J1 =            1           5\n Station               100.002     \n");
    const std::string jmin2 = crlf(" JMIN,J1 =            1           6\n Station                  0.25     \n");
    const std::string jmin3 = crlf(" 22:I,IPE           3           0\n JMIN,J1 =            1           0\n DATEI-ENDE ERREICHT\n");
    EXPECT_NE(log.find(jmin1), std::string::npos) << log;
    EXPECT_NE(log.find(jmin2), std::string::npos) << log;
    EXPECT_NE(log.find(jmin3), std::string::npos) << log;
    EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead));
}

// The switches one by one: only "JA" (any case) followed by blanks turns
// one on. Profile A at 10 m is (0, 10), (5, 0), (10, 10); profile B at 20 m
// is the single point (2, 1).
TEST(Virenta, Switches) {
    const std::string d66 = rec("66", "10.000", {{"0.000", "10.000"}, {"5.000", "0.000"}, {"10.000", "10.000"}}) +
                            "\n" + rec("66", "20.000", {{"2.000", "1.000"}}) + "\n";
    const std::string a_plain = "30    10.000       0.000      10.000\n"
                                "30    10.000       5.000       0.000\n"
                                "30    10.000      10.000      10.000\n";
    const std::string a_mirrored = "30    10.000     -10.000      10.000\n"
                                   "30    10.000      -5.000       0.000\n"
                                   "30    10.000       0.000      10.000\n";
    const std::string b_plain = "30    20.000       2.000       1.000\n";
    const std::string b_mirrored = "30    20.000      -2.000       1.000\n";
    auto forward = [&](const std::string& a, const std::string& b) {
        return head("2") + "20    10.000   3   10.00   10.00   10.00" + kZ3 + "21    10.000" + kQ1 + a +
               "20    20.000   1    1.00    1.00    1.00" + kZ3 + "21    20.000" + kQ0 + b + kTail;
    };
    auto backward = [&](const std::string& a, const std::string& b) {
        return head("2") + "20    20.000   1   10.00   10.00   10.00" + kZ3 + "21    20.000" + kQ1 + b +
               "20    10.000   3    1.00    1.00    1.00" + kZ3 + "21    10.000" + kQ0 + a + kTail;
    };
    struct Case {
        const char* mirror;
        const char* reverse;
        std::string lwa;
    };
    const Case cases[] = {
        {"JA", "NEIN", forward(a_mirrored, b_mirrored)},
        {"NEIN", "JA", backward(a_plain, b_plain)},
        {"jA", "ja", backward(a_mirrored, b_mirrored)},
        {"JA X", "JAJA", forward(a_plain, b_plain)},
        {" JA", "", forward(a_plain, b_plain)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mirror) + "/" + c.reverse);
        VirentaRun r;
        r.input(d66, c.mirror, c.reverse);
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("out.lwa"), crlf(c.lwa));
        EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead));
    }
}

// Each record is compared with the station of its profile's first record.
TEST(Virenta, StationsOfOneProfile) {
    struct Case {
        std::vector<const char*> stations;
        std::string sa20;  // the SA20 records, in order, columns 1-16
    };
    const Case cases[] = {
        {{"100.000", "100.001"}, "20   100.000   2|"},
        {{"100.000", "100.001", "100.002"}, "20   100.000   2|20   100.002   1|"},
        {{"100.000", "100.002"}, "20   100.000   1|20   100.002   1|"},
        {{"100.000", "99.999", "100.001"}, "20   100.000   3|"},
        {{"100000", "100.000", "100"}, "20   100.000   2|20     0.100   1|"},
    };
    for (const Case& c : cases) {
        std::string d66;
        float y = 1.0f;
        for (const char* s : c.stations) {
            const std::string ys = std::to_string(static_cast<int>(y)) + ".000";
            d66 += rec("66", s, {{ys, "1.000"}}) + "\n";
            y += 1.0f;
        }
        SCOPED_TRACE(d66);
        VirentaRun r;
        r.input(d66);
        ASSERT_EQ(r.run(), 0) << r.console();
        const std::string out = r.file("out.lwa");
        std::string got;
        for (std::size_t p = out.find("\n20"); p != std::string::npos; p = out.find("\n20", p + 1))
            got += out.substr(p + 1, 16) + "|";
        EXPECT_EQ(got, c.sa20) << out;
    }
}

// On a level stretch, heights that differ by 0.001 are equal: a point
// 0.001 above the last one, followed by one at its height, is dropped like
// the one after it; the point before the rise and the fourth pair stay.
TEST(Virenta, LevelStretchWithinAMillimetre) {
    VirentaRun r;
    r.input(rec("66", "10.000", {{"1.000", "5.000"}, {"2.000", "5.000"}, {"3.000", "5.000"}, {"4.000", "5.000"}}) +
            "\n" + rec("66", "10.000", {{"5.000", "5.001"}, {"6.000", "5.000"}, {"7.000", "5.000"}, {"8.000", "6.000"}}) +
            "\n");
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("out.lwa"), crlf(head("1") + "20    10.000   6    1.00    1.00    1.00" + kZ3 + "21    10.000" + kQ1 +
                                      "30    10.000       1.000       5.000\n"
                                      "30    10.000       2.000       5.000\n"
                                      "30    10.000       3.000       5.000\n"
                                      "30    10.000       4.000       5.000\n"
                                      "30    10.000       7.000       5.000\n"
                                      "30    10.000       8.000       6.000\n" +
                                      kTail));
    EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead));
}

// The data end at the end of the file or at a line of another type (an
// empty line too); the profile being assembled is written completely.
TEST(Virenta, EndOfTheData) {
    const std::string r1 = rec("66", "5.000", {{"1.000", "2.000"}, {"3.000", "4.000"}});
    const std::string r2 = rec("88", "5.000", {{"5.000", "6.000"}});
    const std::string r3 = rec("66", "7.500", {{"1.000", "1.000"}});
    const std::string one = head("1") + "20     5.000   3    1.00    1.00    1.00" + kZ3 + "21     5.000" + kQ1 +
                            "30     5.000       1.000       2.000\n"
                            "30     5.000       3.000       4.000\n"
                            "30     5.000       5.000       6.000\n" +
                            kTail;
    const std::string two = head("2") + "20     5.000   3    2.50    2.50    2.50" + kZ3 + "21     5.000" + kQ1 +
                            "30     5.000       1.000       2.000\n"
                            "30     5.000       3.000       4.000\n"
                            "30     5.000       5.000       6.000\n"
                            "20     7.500   1    1.00    1.00    1.00" + kZ3 + "21     7.500" + kQ0 +
                            "30     7.500       1.000       1.000\n" + kTail;
    struct Case {
        const char* what;
        std::string d66;
        std::string lwa;
    };
    const Case cases[] = {
        {"end of the file without line end", r1 + "\n" + r2, one},
        {"an empty line", r1 + "\n" + r2 + "\n\n" + r3 + "\n", one},
        {"a line of type 99", r1 + "\n" + r2 + "\n99\n" + r3 + "\n", one},
        {"'00' lines are passed over", r1 + "\n00\n" + r2 + "\n00 x\n" + r3 + "\n", two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirentaRun r;
        r.input(c.d66);
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("out.lwa"), crlf(c.lwa));
        EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead));
    }
}

// A station too wide for its field keeps its value with fewer decimals:
// 1,000,000.0 m and 1,000,000.5 m are written with two decimals (999,999.5
// m keeps three), and the suite's reader takes the data set. A distance that does not fit
// even without decimals is written as asterisks: the error file names the
// file, the first such value and their count, and the run ends with status
// 1 (the output is still written). The log traces every record.
TEST(Virenta, StationsWiderThanTheirFields) {
    const std::vector<Pair> v = {{"0.000", "10.000"}, {"5.000", "0.000"}, {"10.000", "10.000"}};
    const std::string pairs_trace = " J,J1            1           0\n J1,YP,ZP           1   0.00000000       10.0000000    \n"
                                    " J,J1            2           1\n J1,YP,ZP           2   5.00000000       0.00000000    \n"
                                    " J,J1            3           2\n J1,YP,ZP           3   10.0000000       10.0000000    \n";
    // The traces of a record that starts profile i (i > 1) after profile
    // i - 1 at `before`; stations by their shortest digits.
    auto next_profile = [&](const std::string& line, int i, const std::string& before, const std::string& station) {
        const std::string n = std::to_string(i), m = std::to_string(i - 1);
        return " 211Buffer" + line + "\n 211:i,I55,stat(i),J1" + right(m, 12) + "          66 " + right(before, 20) +
               "                3\n Station  " + right(station, 20) + "     \n 211Buffer" + line +
               "\n 211:i,I55,stat(i),J1" + right(n, 12) + "          66 " + right(station, 20) + "                0\n" + pairs_trace + " 22:I,IPE" +
               right(n, 12) + "           3\n";
    };
    auto points = [](const std::string& st) {
        return "30" + st + "       0.000      10.000\n30" + st + "       5.000       0.000\n30" + st +
               "      10.000      10.000\n";
    };
    const std::string log_head = " DATENUMSETZPROGRAMM  D66 --> LWA\n  EINGABE - DATEI  : in.d66\n"
                                 "  AUSGABE - DATEI  : out.lwa\n  Profile spiegeln : NEIN\n  Ausgabe umkehren : NEIN\n  \n";
    auto log_tail = [](int n) {
        return " DATEI-ENDE ERREICHT\n ANZAHL DER UMGESETZTEN PROFILE :" + right(std::to_string(n), 13) +
               "\n NEUE DATEI WIRD ERSTELLT\n";
    };
    struct Case {
        const char* what;
        std::vector<std::string> records;
        std::string lwa, log;
        int status;
        std::string err;  // after the head
    };
    const std::string a = rec("66", "999999500", v), b = rec("66", "1000000.0", v), c = rec("66", "1000000.5", v);
    const std::string z = rec("66", "0", v), far = rec("66", "99999999.", v);
    const Case cases[] = {
        {"one million metres",
         {a, b, c},
         head("3") + "20999999.500   3    0.50    0.50    0.50" + kZ3 + "21999999.500" + kQ1 + points("999999.500") +
             "201000000.00   3    0.50    0.50    0.50" + kZ3 + "211000000.00" + kQ0 + points("1000000.00") +
             "201000000.50   3    1.00    1.00    1.00" + kZ3 + "211000000.50" + kQ0 + points("1000000.50") + kTail,
         log_head + pairs_trace + " 22:I,IPE           1           3\n" +
             next_profile(b, 2, "999999.5", "1000000.0") +
             next_profile(c, 3, "1000000.0", "1000000.5") + log_tail(3),
         0, ""},
        {"a distance of 99,999,999 metres",
         {z, far},
         head("2") + "20     0.000   3" + std::string(24, '*') + kZ3 + "21     0.000" + kQ1 +
             points("     0.000") + "2099999999.0   3    1.00    1.00    1.00" + kZ3 + "2199999999.0" + kQ0 +
             points("99999999.0") + kTail,
         log_head + pairs_trace + " 22:I,IPE           1           3\n" +
             next_profile(far, 2, "0.0", "99999999.0") + log_tail(2),
         1,
         " *****  Zahl zu breit fuer ihr Feld *****\n      Datei : out.lwa\n"
         "      erster Wert : 99999999.00 (F8.2)\n      Anzahl der Werte :           3\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string d66;
        for (const std::string& line : k.records) d66 += line + "\n";
        VirentaRun r;
        r.input(d66);
        EXPECT_EQ(r.run(), k.status) << r.console();
        EXPECT_EQ(r.file("out.lwa"), crlf(k.lwa));
        EXPECT_EQ(r.file("VIRENTA.LOG"), crlf(k.log));
        EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead + k.err));
        EXPECT_EQ(r.console(), "");
        if (k.status == 0) read_back(r, "out.lwa", 3);
    }
}

// ---------------------------------------------------------------- limits

// A profile of 999 points is converted whole; one of 1000 points is more
// than the tables hold: the message with the limit and the record of the
// point counts, the station and the count in both files, status 1 and no
// LWA record. The heights alternate, so that no point is dropped.
TEST(Virenta, PointLimit) {
    auto file = [](int points) {
        std::string d66;
        for (int k = 0; 4 * k < points; ++k) {
            std::vector<Pair> pairs;
            for (int j = 0; j < 4 && 4 * k + j < points; ++j) {
                const int p = 4 * k + j;
                pairs.emplace_back(std::to_string(p + 1) + ".000", std::to_string(100 + p % 2) + ".000");
            }
            d66 += rec("66", "1.000", pairs) + "\n";
        }
        return d66 + rec("66", "2.000", {{"1.000", "1.000"}}) + "\n";
    };
    {
        SCOPED_TRACE("999 points");
        VirentaRun r;
        r.input(file(999));
        ASSERT_EQ(r.run(), 0) << r.console();
        std::string points;
        for (int k = 1; k <= 999; ++k)
            points += "30     1.000" + right(std::to_string(k) + ".000", 12) + right(k % 2 ? "100.000" : "101.000", 12) + "\n";
        EXPECT_EQ(r.file("out.lwa"), crlf(head("2") + "20     1.000 999    1.00    1.00    1.00" + kZ3 + "21     1.000" +
                                          kQ1 + points + "20     2.000   1    1.00    1.00    1.00" + kZ3 +
                                          "21     2.000" + kQ0 + "30     2.000       1.000       1.000\n" + kTail));
        EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead));
    }
    {
        SCOPED_TRACE("1000 points");
        VirentaRun r;
        r.input(file(1000));
        EXPECT_EQ(r.run(), 1);
        std::string slots = " stat(i)        1000";
        for (int k = 1; k < 1000; ++k) slots += "           0";
        slots += "                     1.0             1000\n";
        const std::string msg = " *** Anzahl der Gelaendepunkte zu gross ***\n";
        EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead + msg + " MAXPKT = 999\n" + slots));
        const std::string log = r.file("VIRENTA.LOG");
        const std::string end =
            crlf(" 211:i,I55,stat(i),J1           1          66                  1.0             1000\n" + msg + slots);
        ASSERT_GE(log.size(), end.size());
        EXPECT_EQ(log.substr(log.size() - end.size()), end);
        EXPECT_EQ(r.file("out.lwa"), "");
    }
}

TEST(Virenta, ProfileLimit) {
    auto file = [](int n) {
        std::string d66;
        for (int i = 1; i <= n; ++i) d66 += rec("66", std::to_string(i) + ".000", {{"1.000", "1.000"}}) + "\n";
        return d66;
    };
    {
        VirentaRun r;
        r.input(file(1000));
        ASSERT_EQ(r.run(), 0) << r.console();
        const std::string out = r.file("out.lwa");
        EXPECT_EQ(out.substr(0, out.find("\r\n20")), crlf(head("1000")).substr(0, crlf(head("1000")).size() - 2));
        EXPECT_NE(out.find("\r\n30  1000.000       1.000       1.000\r\n40"), std::string::npos);
    }
    {
        VirentaRun r;
        r.input(file(1001));
        EXPECT_EQ(r.run(), 1);
        EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead + " *** Profilanzahl zu gross ***\n MAXPRF = 1000\n"));
        const std::string log = r.file("VIRENTA.LOG");
        const std::string end = crlf(" 211:i,I55,stat(i),J1        1000          66               1000.0                1\n"
                                     " *** Profilanzahl zu gross ***\n");
        ASSERT_GE(log.size(), end.size());
        EXPECT_EQ(log.substr(log.size() - end.size()), end);
        EXPECT_EQ(r.file("out.lwa"), "");
    }
}

// The first record and 99,999 more are read; the profile being assembled
// is written, and the run ends with status 1, the message in both files.
TEST(Virenta, RecordLimit) {
    const std::string empty = rec("66", "1.000", {}) + "\n";
    std::string d66;
    d66.reserve(100001 * 81);
    for (int k = 1; k < 100000; ++k) d66 += empty;
    d66 += rec("66", "1.000", {{"1.000", "1.000"}}) + "\n";  // record 100,000
    d66 += rec("66", "1.000", {{"2.000", "2.000"}}) + "\n";  // not read
    VirentaRun r;
    r.input(d66);
    EXPECT_EQ(r.run(), 1) << r.console();
    EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead + " FILE hat zu viele Zeilen, max=100000\n"));
    const std::string log = r.file("VIRENTA.LOG");
    const std::string end = crlf(" 22:I,IPE           1           1\n FILE hat zu viele Zeilen, max=100000\n"
                                 " DATEI-ENDE ERREICHT\n ANZAHL DER UMGESETZTEN PROFILE :            1\n"
                                 " NEUE DATEI WIRD ERSTELLT\n");
    ASSERT_GE(log.size(), end.size());
    EXPECT_EQ(log.substr(log.size() - end.size()), end);
    EXPECT_EQ(r.file("out.lwa"), crlf(head("1") + "20     1.000   1    1.00    1.00    1.00" + kZ3 + "21     1.000" +
                                      kQ1 + "30     1.000       1.000       1.000\n" + kTail));
}

// ---------------------------------------------------------------- failures

struct Failure {
    const char* what;
    std::string control;  // "<none>": no control file
    std::string d66;      // empty: no D66 file
    std::string err;      // the error file after its head
    std::string log_end;  // the last lines of the log
    bool output_created;  // the output exists (empty) after the run

    // The case as the shared runner takes it.
    operator convtest::Failure() const {
        convtest::Failure f{what, {}, {}, err, log_end, std::nullopt, ""};
        if (control != "<none>") f.files["VIRENTA.CTR"] = control;
        if (!d66.empty()) f.files["in.d66"] = d66;
        if (output_created) f.output = "";
        return f;
    }
};

std::vector<Failure> failures() {
    const std::string ctr = control("in.d66", "out.lwa", "NEIN", "NEIN");
    const std::string good = rec("66", "1.000", {{"1.000", "1.000"}, {"2.000", "0.500"}, {"3.000", "1.000"}}) + "\n";
    const std::string title = " DATENUMSETZPROGRAMM  D66 --> LWA\n";
    const std::string ctr_missing = " **** FEHLER Steuerdatei VIRENTA.CTR ****\n      pruefen, ob verfuegbar \n";
    const std::string ctr_read = " *****  Fehler Steuer-Datei VIRENTA.CTR" + sp(109) + " ****\n";
    const std::string names = "  EINGABE - DATEI  : in.d66\n  AUSGABE - DATEI  : out.lwa\n"
                              "  Profile spiegeln : NEIN\n  Ausgabe umkehren : NEIN\n  \n";
    const std::string lines = ctr.substr(0, ctr.find("Profile"));
    const std::string no66 = " *****  FEHLER : KEINE DATENART 66   *****\n";
    const std::string lese = " *****  Lesefehler Datei in.d66" + sp(114) + " ****\n";
    // An output that would replace a file of the run: the message in the
    // log and in the error file.
    const std::string refused = " *****  FEHLER AUSGABE-DATEI *****\n";
    auto out_is = [&](const char* name) {
        return Failure{name, control("in.d66", name, "NEIN", "NEIN"), good, refused,
                       "  EINGABE - DATEI  : in.d66\n  AUSGABE - DATEI  : " + std::string(name) +
                           "\n  Profile spiegeln : NEIN\n  Ausgabe umkehren : NEIN\n  \n"
                           " *****  FEHLER AUSGABE-DATEI *****\n",
                       false};
    };
    const std::string bad_later = rec("66", "1.000", {{"1.0x0", "1.000"}});
    return {
        {"control file missing", "<none>", good, ctr_missing, title, false},
        {"control file empty", "", good, ctr_read, title, false},
        {"control file of an empty line", "\n", good, ctr_read, title, false},
        {"control file of one line", ctr.substr(0, ctr.find('\n') + 1), good, ctr_read, title, false},
        {"control file of two lines", lines, good, ctr_read, title, false},
        {"control file of three lines", ctr.substr(0, ctr.find("Ausgabe umk")), good, ctr_read, title, false},
        {"D66 file missing", ctr, "", " *****  D66-DATEI NICHT LESBAR *****\n        naD66 = in.d66" + sp(114) + "\n",
         title + names, false},
        out_is("IN.D66"),
        out_is("virenta.ctr"),
        out_is("VIRENTA.log"),
        out_is(".\\virenta.err"),
        out_is(""),
        {"first data record of type 88", ctr, "00 Kopf\n" + rec("88", "1.000", {{"1.000", "1.000"}}) + "\n" + good,
         no66, names, true},
        {"no data record", ctr, "Kopfzeile\n00\n6\n 66 versetzt\n", no66, names, true},
        {"first data record unreadable", ctr, "Kopf\n66     0x  100.000\n" + good, lese, names, true},
        {"first data record with an unreadable station", ctr, "66     01 100.0.00\n" + good, lese, names, true},
        {"later data record unreadable", ctr, good + bad_later + "\n" + good, lese,
         " 22:I,IPE           1           3\n 211Buffer" + bad_later + "\n", true},
    };
}

TEST(Virenta, Failures) {
    const std::vector<Failure> cases = failures();
    convtest::expect_failures("VIRENTA", "out.lwa", std::vector<convtest::Failure>(cases.begin(), cases.end()));
}

TEST(Virenta, OutputThatCannotBeWritten) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    VirentaRun r;
    r.put("in.d66", rec("66", "1.000", {{"1.000", "1.000"}}) + "\n");
    r.put("VIRENTA.CTR", control("in.d66", "/dev/full", "NEIN", "NEIN"));
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead + " *****  Schreibfehler Ausgabe-Datei *****\n      Datei : /dev/full\n"));
}

TEST(Virenta, ErrorFileCannotBeOpened) {
    VirentaRun r;
    r.input(rec("66", "1.000", {{"1.000", "1.000"}}) + "\n");
    fs::create_directory(r.path() / "VIRENTA.ERR");
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.console(), " **** Error FEHLER-Datei ****\n");
    EXPECT_FALSE(r.exists("VIRENTA.LOG"));
    EXPECT_FALSE(r.exists("out.lwa"));
}

TEST(Virenta, LogFileCannotBeOpened) {
    VirentaRun r;
    r.input(rec("66", "1.000", {{"1.000", "1.000"}}) + "\n");
    fs::create_directory(r.path() / "VIRENTA.LOG");
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead + " *****  Fehler Protokoll-Datei *****\n"));
    EXPECT_FALSE(r.exists("out.lwa"));
}

// The bundled example, as it stands and mirrored and reversed, is data
// that the reader accepts.
TEST(Virenta, BundledExample) {
    const fs::path ex = fs::path(WSP_EXAMPLES) / "virenta";
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "mirrored and reversed" : "as it stands");
        VirentaRun r;
        r.put("BACH.D66", read_file(ex / "BACH.D66"));
        std::string ctr = read_file(ex / "VIRENTA.CTR");
        if (turned) {
            for (std::size_t p = ctr.find("NEIN"); p != std::string::npos; p = ctr.find("NEIN")) ctr.replace(p, 4, "JA");
        }
        r.put("VIRENTA.CTR", ctr);
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("VIRENTA.ERR"), crlf(kErrHead));
        read_back(r, "BACH.LWA", 4);
    }
}

// ---------------------------------------------------------------- units

TEST(VirentaUnits, DecodeColumns) {
    virenta::Record r;
    ASSERT_TRUE(virenta::decode(rec("66", "250", {{"1.5", "-2"}, {"", ""}, {"12345", "7"}, {"-0.25", "99.999"}}), r));
    EXPECT_EQ(r.type, 66);
    EXPECT_DOUBLE_EQ(r.station, 0.25);  // three implied decimals
    // the pairs in double precision, as read
    EXPECT_EQ(r.y[0], 1.5);
    EXPECT_EQ(r.z[0], -0.002);
    EXPECT_EQ(r.y[1], 0.0);
    EXPECT_EQ(r.y[2], 12.345);
    EXPECT_EQ(r.z[2], 0.007);
    EXPECT_EQ(r.y[3], -0.25);
    EXPECT_EQ(r.z[3], 99.999);
    ASSERT_TRUE(virenta::decode("88", r));  // a short line reads as padded with blanks
    EXPECT_EQ(r.type, 88);
    EXPECT_EQ(r.station, 0.0);
    EXPECT_FALSE(virenta::decode("66     01  1O0.000", r));
    EXPECT_FALSE(virenta::decode("6x", r));
}

}  // namespace
