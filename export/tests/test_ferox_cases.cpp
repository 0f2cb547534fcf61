// End-to-end runs of FEROX on the data sets in data/<case>/input: every file
// the run writes is compared byte for byte with data/<case>/expected.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "export/tests/ferox_run.hpp"

namespace {

using namespace ferox_test;

struct Case {
    const char* name;  // folder under data/
    const char* args;  // command line
    int status = 0;    // exit status: 1 when the reader rejects the data set
};

class FeroxCase : public ::testing::TestWithParam<Case> {};

TEST_P(FeroxCase, WritesTheExpectedFiles) {
    const Case& k = GetParam();
    const fs::path base = fs::path(FEROX_TEST_DATA) / k.name;
    WorkDir wd;
    std::set<std::string> inputs;
    for (const auto& e : fs::directory_iterator(base / "input")) {
        fs::copy_file(e.path(), wd / e.path().filename().string());
        inputs.insert(e.path().filename().string());
    }
    EXPECT_EQ(wd.run(k.args), k.status) << wd.stderr_text();
    expect_files(wd, base / "expected", inputs);
    // The inputs are left as they were.
    for (const std::string& n : inputs) EXPECT_EQ(read_file(base / "input" / n), read_file(wd / n)) << n;
}

const Case kCases[] = {
    // Falling reach; profile 3 a Naudascher-Medlarz bridge without file,
    // bridged in the state and reach files; a drop after profile 4.
    {"plain", "PLAIN ALLER-IST"},
    // A circular culvert with its bridge deck (NHYD 2); the loss file.
    {"culvert", "CULV WESER-PLAN"},
    // Weirs 70, 72, 75, 77 and a fill-height profile without file; no
    // boundary record.
    {"weirs", "WEHR ELBE-IST"},
    // NHYD 5 vegetation blocks, a multi-span bridge, bank-full points;
    // boundary layouts 5 and 6.
    {"vegetation", "VEG SAALE-IST"},
    // Coordinate completion, eastings above and below 4,000,000; a boundary
    // record without value lines.
    {"coordinates", "GK RHEIN-IST"},
    // Two branch reaches with their network table and branch file; boundary
    // layout 2.
    {"branched", "NETZ ODER-IST"},
    // No profiles: state file 0 and -1, reach file, empty loss file;
    // boundary layout 4.
    {"empty", "LEER SPREE-NULL"},
    // Arch bridges with their deck profiles (structure pairs), one on the
    // last profile without a deck profile after it.
    {"pairs", "PAAR MAIN-IST"},
    // NHYD 4, stations of 1.0E6 m and more, low-water channel, gate, IDP 55.
    {"misc", "MISC NECKAR-IST"},
    // Blocks written that the block list does not count.
    {"blocks", "BLK ILM-IST"},
    // A bridge of one point: ground line from three fixed points, bridge
    // deck from 0 to its width, upper ground on the point itself; a data set
    // the reader rejects (its boundary record passed over) is converted, and
    // the run ends with status 1.
    {"narrow", "NARR ISAR-IST", 1},
    // The input listing switched on, one profile per page; comments echoed
    // into it, the last one while the reach file reads the boundary record.
    {"listing", "LST RUHR-IST"},
    // Coordinate completion over distances across that do not increase:
    // the reference cursor advances past a point and steps back.
    {"gkback", "GKW LAHN-IST"},
    // A height typed with letters O for zeros: the reader's DL02 and its
    // abort message in the error file, every file written (the height
    // 0.000), status 1.
    {"typo", "TYPO WIESE-IST", 1},
    // Boundary value lines whose numbers do not read (a discharge of
    // asterisks, a K value with a letter O) and a boundary record whose
    // energy level does not: the line reader's read-error record with the
    // line number in the error file and the listing, the fields from the
    // faulty one on taken as 0, every file written, status 1.
    {"badvalue", "BAD ISAR-IST", 1},
    // Stations of 10000.1 km, 10000.0 km, -150.0 km and -150.1 km, and
    // positions across of eight digits, as read: 10000.100 (not 10000.101)
    // in the reach list, -150.10000 (not -150.10001) in the loss file; where
    // the layout's decimals do not fit, fewer (10000.10 in the state file's
    // F8.3, 10000.1000 in the loss file's F10.5), status 0.
    {"stations", "STAT ELBE-IST"},
    // Discharges of 15000 m3/s (the reach table's F8.2, layouts 2 and 5 in
    // F8.3 as 15000.00) and coordinates of ten digits (F14.4 as
    // 1234567890.000): fewer decimals, status 0.
    {"wide", "WIDE RHEIN-IST"},
    // A multi-span bridge of twelve fields: the positions 10 to 12 do not
    // fit their one column (I1) and are written as asterisks; the error file
    // names each file with its first such value and their count, status 1.
    {"spans", "SPAN RHEIN-IST", 1},
    // The empty data set without its SA10: the reader reports it (DR01 in
    // the error file and the listing), reads every line in its place (the
    // title of the reach file is the text of the last one, the SA92 line)
    // and stops before the first profile; the files of a data set without
    // profiles and header values are written, and the run ends with status 1.
    {"ohnesa10", "OHNE SPREE-NULL", 1},
    // An LWA file without any record (zero bytes), and one that ends right
    // after its SA10: the reader stops without a message and without a
    // profile. The files of a data set without profiles are written (the
    // reach file's title blank, or the SA10 text), the error file gets the
    // message of the LWA file with its name, and the run ends with status 1.
    {"nodata", "LEER SPREE-NULL", 1},
    {"sa10only", "NUR SPREE-NULL", 1},
};

INSTANTIATE_TEST_SUITE_P(Ferox, FeroxCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A UTF-8 byte-order mark at the start of the LWA file (as some editors
// save one) is passed over: the run writes the case's files byte for byte,
// with its status.
TEST(FeroxByteOrderMark, PassedOver) {
    for (const Case& k : {Case{"plain", "PLAIN ALLER-IST"}, Case{"listing", "LST RUHR-IST"},
                          Case{"narrow", "NARR ISAR-IST", 1}}) {
        SCOPED_TRACE(k.name);
        const fs::path base = fs::path(FEROX_TEST_DATA) / k.name;
        WorkDir wd;
        std::set<std::string> inputs;
        for (const auto& e : fs::directory_iterator(base / "input")) {
            const std::string n = e.path().filename().string();
            write_file(wd / n, "\xEF\xBB\xBF" + read_file(e.path()));
            inputs.insert(n);
        }
        EXPECT_EQ(wd.run(k.args), k.status) << wd.stderr_text();
        expect_files(wd, base / "expected", inputs);
    }
}

}  // namespace

namespace {

using namespace ferox_test;

// Right-aligned in a field of n columns.
std::string field(const std::string& s, std::size_t n) { return std::string(n - s.size(), ' ') + s; }

// 1000 convertible profiles are numbered 001 to 999 and then 000.
TEST(FeroxNumbers, ThousandProfilesWrapToZero) {
    WorkDir wd;
    std::vector<std::string> L = {"10PROJEKT TAUSEND", "11IST", "12VARIANTE", "13TITEL",
                                  "14 0 1 0" + field("1000", 4) + std::string(9, ' ') + "000", "15"};
    for (int i = 0; i < 1000; ++i) {
        const std::string st = field(std::to_string(20000 - 10 * i) + ".00", 10);
        const std::string d = i == 999 ? "    0.00" : "   10.00";
        L.push_back("20" + st + "   2" + d + d + d);
        L.push_back("21" + std::string(10, ' ') + "   10.00   20.00   35.00   25.00");
        L.push_back("30" + st + field("0.000", 12) + field("101.000", 12));
        L.push_back("30" + st + field("5.000", 12) + field("100.000", 12));
    }
    L.push_back("99");
    write_file(wd / "T.WSP", crlf(L));
    ASSERT_EQ(wd.run("T X-Y"), 0) << wd.stderr_text();
    for (int n = 0; n < 1000; ++n) {
        std::string nnn = std::to_string(n);
        nnn = std::string(3 - nnn.size(), '0') + nnn;
        ASSERT_TRUE(fs::exists(wd / ("T____" + nnn + ".PRF"))) << nnn;
    }
    // The 1000th file carries the number 000 in its header lines 8 and 13.
    const std::string last = read_file(wd / "T____000.PRF");
    EXPECT_NE(last.find("\r\nQUERPROFIL 000\r\nSTATION km   10.0100\r\n"), std::string::npos);
    const std::string zst = read_file(wd / "T____.ZST");
    EXPECT_EQ(zst.rfind(" 1000  999 X         Y         \r\n", 0), 0u);
    EXPECT_NE(zst.find("X          10.0100       00    0 Y          T____000.PRF\r\n  \r\n"), std::string::npos);
    EXPECT_NE(zst.find("   10.0200   10.0100    0.0100    0.0100    0.0100 T____999.PRF T____000.PRF\r\n  \r\n"),
              std::string::npos);
}

// The lower chord before a drop carries the first height of the profile
// before it as that profile's file has it: after a culvert-shaped profile
// the height of its three-point line, 1 m above its lower chord (52.00 +
// 1.0), not the height the data set gives (the culvert has no points).
TEST(FeroxStructures, LowerChordBeforeADropAfterACulvert) {
    const fs::path base = fs::path(FEROX_TEST_DATA) / "culvert";
    WorkDir wd;
    // Profile 3 (station 2200, code 0, no lower chord) gets the DELTA value
    // 3.00, so that profile 4 becomes a code-80 profile.
    std::string wsp = read_file(base / "input" / "CULV.WSP");
    const std::string from = "20   2200.00   4   50.00   50.00   50.00    0.00    0.00    0.00     0   0.00\r\n";
    const std::string to = "20   2200.00   4   50.00   50.00   50.00    0.00    0.00    0.00     0   3.00\r\n";
    const std::size_t at = wsp.find(from);
    ASSERT_NE(at, std::string::npos);
    wsp.replace(at, from.size(), to);
    write_file(wd / "CULV.WSP", wsp);
    ASSERT_EQ(wd.run("CULV WESER-PLAN"), 0) << wd.stderr_text();

    // Profile 3's file: one block more in the block list, and the lower
    // chord block after the general blocks: the culvert's 53.00, the fall
    // of profile 3 from its first to its last point (54 - 54), its channel
    // roughness 100, 0.0 and the DELTA value.
    std::string want = read_file(base / "expected" / "CULV_003.PRF");
    const std::string list = "   4    4   2    4   2\r\n";
    const std::size_t lp = want.find(list);
    ASSERT_NE(lp, std::string::npos);
    want.replace(lp, list.size(), "   5    4   2    4   2    1\r\n");
    want += crlf({"UK-BRUECKE", "  53.000   0.000 100.000   0.000   3.000", "   0  0  0  0  0  0  0  0  0",
                  " 0         0", " 0         0"});
    EXPECT_EQ(read_file(wd / "CULV_003.PRF"), want);
}

}  // namespace
