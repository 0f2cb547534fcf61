// Round trip through OSTAVIN: every data set of the reader's, FEROX's and
// the other tools' fixtures that FEROX accepts (and the bundled examples,
// and data sets made for it in data/roundtrip) is written anew by OSTAVIN,
// and FEROX converts the original and the new file. The new file must be
// rejected only where the original is, carry no coded message the
// original did not have, and give the same profile, state, branch, reach
// and loss files, byte for byte.
//
// One case names a file that differs: a boundary record of a layout with
// value lines that has none in the input gets the lines "91" and "94"
// (as ruled), which FEROX reads as its value line.
//
// With an extension file: one whose stations match no profile leaves
// every record as it is (the same new file as without an extension file,
// as many records of each kind from SA20 to SA30, SA40 and SA50 as the
// input has) and every FEROX file; one that extends a profile gives the
// FEROX files of the data set with those points put in by hand.
//
// The data model holds what the reference reader's holds: data sets of
// 1000 profiles and of a profile of 1000 points (made here) come back
// whole; one beyond these limits ends the run without a new file; a
// profile the extension would push beyond 1000 points takes points up to
// the limit.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "extension/tests/ostavin_run.hpp"
#include "testsupport/lwasets.hpp"

namespace {

using namespace ostavin_test;

const fs::path kRoot = WSP_SOURCE_ROOT;
const fs::path kMade = kRoot / "extension/tests/data/roundtrip";

// ------------------------------------------------------- data sets made here

using lwasets::head;
using lwasets::kTail;
using lwasets::num;
using lwasets::profile;

// `np` profiles of three points (stations falling from `np` to 1).
std::string profiles(int np) { return lwasets::data_set(np, 3); }

// Two profiles, the first (station 2) of `n` points.
std::string points(int n) { return head(2) + profile(2.0, n, true) + profile(1.0, 2) + kTail; }

std::string profiles_1000() { return profiles(1000); }
std::string points_1000() { return points(1000); }

// 31 fill-height profiles (IDP 15, IKD 8, eight rows and the weir record
// each) between two profiles with points: one table more than the data
// model holds (the reader reports DG07 and does not keep its rows).
std::string fill_height_tables_31() {
    std::string r = head(33) + profile(33.0, 3, true);
    for (int t = 1; t <= 31; ++t) {
        const std::string s = num(33 - t, 10, 3);
        r += "20" + s + "   0   10.00   10.00   10.00\r\n";
        r += "21                                                    103.00    0.50        15 8\r\n";
        for (int k = 0; k < 8; ++k)
            r += "25              " + num(100.0 + 0.25 * k + 0.01 * t, 8, 2) + "    2.00" + num(0.5 + 0.5 * k, 8, 2) +
                 num(0.75 + k, 8, 2) + "\r\n";
        r += "29                102.50    4.00    0.60    0.50\r\n";
    }
    return r + profile(1.0, 3, true) + kTail;
}

// The number of records of each code 20 to 30, 40 and 50 in the first
// data set of an LWA file (up to its SA99 or the next SA10).
std::map<std::string, int> record_counts(const std::string& lwa) {
    std::map<std::string, int> n;
    std::istringstream in(lwa);
    std::string line;
    bool started = false;
    while (std::getline(in, line)) {
        const std::string code = line.substr(0, 2);
        if (code == "99") break;
        if (code == "10") {
            if (started) break;
            started = true;
        }
        if (code.size() != 2 || !std::isdigit(static_cast<unsigned char>(code[0])) ||
            !std::isdigit(static_cast<unsigned char>(code[1])))
            continue;
        const int k = std::stoi(code);
        if ((k >= 20 && k <= 30) || k == 40 || k == 50) ++n[code];
    }
    return n;
}

// ------------------------------------------------------------ round trip

struct Fixture {
    const char* path;              // LWA file, from the source root (a name for one made here)
    std::set<std::string> differ;  // FEROX files that may differ (see `why`)
    bool reads_back = true;        // no rejection and no new coded message
    const char* why = "";
    std::string (*make)() = nullptr;  // makes the data set
};

void PrintTo(const Fixture& f, std::ostream* os) { *os << f.path; }

class RoundTrip : public ::testing::TestWithParam<Fixture> {};

// An extension file whose station lies before the stations of every data
// set here.
const std::string kNowhere = "NR STATION ART RW HW Z Y\n1 -77777.0 11 0 0 1.0 1.0\n2 -77777.0 11 0 0 1.0 -1.0\n";

// OSTAVIN's new file for the data set, without an extension file when
// `erw` is empty.
std::string new_file(const std::string& input, const std::string& erw) {
    WorkDir wd;
    write_file(wd / "IN.WSP", input);
    if (!erw.empty()) write_file(wd / "ERW.TXT", erw);
    write_file(wd / "OSTAVIN.CTR", "IN.WSP\r\nERW.TXT\r\nOUT.WSP\r\n");
    EXPECT_EQ(wd.run(), 0) << wd.stderr_text();
    return read_file(wd / "OUT.WSP");
}

TEST_P(RoundTrip, FeroxReadsTheSameDataSet) {
    const Fixture& f = GetParam();
    const std::string input = f.make ? f.make() : read_file(kRoot / f.path);
    ASSERT_FALSE(input.empty()) << f.path;
    const std::string output = new_file(input, "");
    ASSERT_FALSE(output.empty()) << f.path;

    // An extension file that matches no station changes nothing: every
    // record of the profiles, the network table and the boundary records
    // comes back.
    EXPECT_EQ(new_file(input, kNowhere), output) << f.path;
    EXPECT_EQ(record_counts(output), record_counts(input)) << f.path;

    const FeroxRun a = ferox(input), b = ferox(output);
    if (f.reads_back) expect_reads_back(a, b, f.path);

    std::set<std::string> na, nb;
    for (const auto& [n, _] : a.files) na.insert(n);
    for (const auto& [n, _] : b.files) nb.insert(n);
    EXPECT_EQ(na, nb) << f.path;
    for (const auto& [name, bytes] : a.files) {
        if (f.differ.count(name)) continue;
        const auto it = b.files.find(name);
        if (it == b.files.end()) continue;
        testkit::expect_same(std::string(f.path) + " " + name, bytes, it->second);
    }
}

const Fixture kFixtures[] = {
    // FEROX's fixtures.
    {"export/tests/data/blocks/input/BLK.WSP", {}},
    {"export/tests/data/branched/input/NETZ.WSP", {}},
    {"export/tests/data/coordinates/input/GK.WSP", {}},
    {"export/tests/data/culvert/input/CULV.WSP", {}},
    {"export/tests/data/empty/input/LEER.WSP", {}},
    {"export/tests/data/gkback/input/GKW.WSP", {}},
    {"export/tests/data/listing/input/LST.WSP", {}},
    {"export/tests/data/misc/input/MISC.WSP", {}},
    {"export/tests/data/narrow/input/NARR.WSP", {}},
    {"export/tests/data/pairs/input/PAAR.WSP", {}},
    {"export/tests/data/plain/input/PLAIN.WSP", {}},
    {"export/tests/data/vegetation/input/VEG.WSP", {}},
    {"export/tests/data/weirs/input/WEHR.WSP", {}},
    // The bundled examples.
    {"examples/ferox/DEMO.WSP", {}},
    {"examples/tolbrin/BASIC.LWA", {}},
    {"examples/ostavin/BACH.WSP", {}},
    {"examples/golmira/BSP.LWA", {}},
    // The reader's fixtures that FEROX reads as data sets.
    {"reader/tests/data/net_good.lwa", {}},
    {"reader/tests/data/net_branch.lwa", {}},
    {"reader/tests/data/pts_nhyd1.lwa", {}},
    {"reader/tests/data/pts_pages_km.lwa", {}},
    {"reader/tests/data/pts_pages_nr.lwa", {}},
    {"reader/tests/data/frame_listing.lwa", {}},
    // Data sets of the other tools: the converters' LWA files (K values
    // with two decimals), the drawing's bridge (its point count above the
    // points given), the result lists' data sets (a mouth profile with
    // points, a data set without SA40), the check lists' (vegetation).
    {"converters/dunavel/tests/data/current_m.lwa", {}},
    {"converters/dunavel/tests/data/feet.lwa", {}},
    {"converters/holtemu/tests/data/bsp.lwa", {}},
    {"converters/kelbrano/tests/data/proj.lwa", {}},
    {"converters/sorimak/tests/data/coords.lwa", {}},
    {"crosssection/tests/data/lwa_bridge/input/BRUECKE.WSP", {}},
    {"resultlists/tests/data/basic/in/BSP.LWA", {}},
    {"resultlists/tests/data/lwa_ends/in/BSP.LWA", {}},
    {"checklist/tests/data/vegetation5/in/VEG.LWA", {}},
    {"checklist/tests/data/vegetation7/in/VEG7.LWA", {}},
    {"checklist/tests/data/sediment/in/SED.LWA", {}},
    // OSTAVIN's own cases.
    {"extension/tests/data/basic/in/BASIS.WSP", {}},
    {"extension/tests/data/structures/in/BAU.WSP", {}},
    {"extension/tests/data/readback/in/LESBAR.WSP", {}},
    {"extension/tests/data/bauwerke/in/BAU2.WSP", {}},
    {"extension/tests/data/listing/in/LISTE.WSP",
     {"RB___.STR"},
     true,
     "its SA40 of layout 3 has no value line; as ruled, the lines \"91\" and \"94\" follow it, and FEROX reads "
     "\"91\" as its value line"},
    // Made for the round trip: values the layouts cannot carry as they
    // stand, every structure record, vegetation values, 25 network lines,
    // the input conventions IKONV 2 and 3.
    {"extension/tests/data/roundtrip/ASREAD.WSP", {}},
    {"extension/tests/data/roundtrip/BAUWERK.WSP", {}},
    {"extension/tests/data/roundtrip/VEG4.WSP", {}},
    {"extension/tests/data/roundtrip/VEG8.WSP", {}},
    {"extension/tests/data/roundtrip/NETZ25.WSP", {}},
    {"extension/tests/data/roundtrip/IKONV2.WSP", {}},
    {"extension/tests/data/roundtrip/IKONV3.WSP", {}},
    // Fill-height tables with and without their weir record, two in one
    // data set, one of 21 rows; record 14 with values in columns 33-36 and
    // SM.
    {"extension/tests/data/roundtrip/FUELL.WSP", {}},
    // Stations in metres above 100 km (2400150.15, 300123.450), positions
    // across of eight digits before the point and heights of six decimals,
    // which single-precision reals do not hold.
    {"extension/tests/data/roundtrip/KM.WSP", {}},
    // As many profiles, and as many points in a profile, as the reference
    // reader holds.
    {"made/PRF1000.WSP", {}, true, "", profiles_1000},
    {"made/PKT1000.WSP", {}, true, "", points_1000},
    // More fill-height tables than the data model holds.
    {"made/FUELL31.WSP", {}, true, "", fill_height_tables_31},
};

INSTANTIATE_TEST_SUITE_P(Ostavin, RoundTrip, ::testing::ValuesIn(kFixtures), [](const auto& info) {
    const std::string n = info.param.path;
    const std::string file = n.substr(n.find_last_of('/') + 1);
    const std::string top = n.substr(0, n.find('/'));
    // The folder of a test case names it better than its file.
    auto folder_before = [&](const std::string& marker) {
        const std::size_t at = n.find(marker);
        const std::size_t from = n.rfind('/', at - 1) + 1;
        return n.substr(from, at - from);
    };
    std::string name;
    if (n.find("/input/") != std::string::npos)
        name = folder_before("/input/");
    else if (n.find("/in/") != std::string::npos)
        name = top + "_" + folder_before("/in/");
    else
        name = top + "_" + file;
    return testkit::case_name(name);
});

// ------------------------------------------------------- with an extension

// The names of the FEROX files that differ between two runs.
std::set<std::string> differing(const FeroxRun& a, const FeroxRun& b) {
    std::set<std::string> r;
    for (const auto& [name, bytes] : a.files) {
        const auto it = b.files.find(name);
        if (it == b.files.end() || it->second != bytes) r.insert(name);
    }
    for (const auto& [name, _] : b.files)
        if (!a.files.count(name)) r.insert(name);
    return r;
}

// An extension file whose stations match no profile: FEROX writes the same
// files for the new LWA file as for the input.
TEST(OstavinRoundTripWithExtension, NoProfileTouched) {
    const std::string far = read_file(kMade / "FERN.ERW");
    ASSERT_FALSE(far.empty());
    for (const char* path : {"export/tests/data/misc/input/MISC.WSP", "examples/golmira/BSP.LWA",
                             "extension/tests/data/roundtrip/ASREAD.WSP", "extension/tests/data/roundtrip/BAUWERK.WSP",
                             "extension/tests/data/roundtrip/VEG8.WSP"}) {
        const std::string input = read_file(kRoot / path);
        ASSERT_FALSE(input.empty()) << path;
        const FeroxRun a = ferox(input), b = ferox(new_file(input, far));
        EXPECT_EQ(differing(a, b), std::set<std::string>{}) << path;
    }
}

// An extension file that extends one profile on both sides: FEROX writes
// for the new LWA file what it writes for the data set with those points
// put in by hand (the one in front with the K value of the point after
// it), and those files differ from the input's in that profile's file
// only (and in the log's note on its point count). KM: the profile at
// 300123.450 m with positions across of eight digits before the point,
// extended by the points 12345669.5 and 12345678.25 of an extension
// profile 0.005 from it.
TEST(OstavinRoundTripWithExtension, ExtendedProfile) {
    struct Case {
        const char *input, *erw, *by_hand, *prf;
    };
    for (const Case& k : {Case{"ASREAD.WSP", "ASREAD.ERW", "ASREAD_ERW.WSP", "RB___002.PRF"},
                          Case{"VEG4.WSP", "VEG4.ERW", "VEG4_ERW.WSP", "RB___001.PRF"},
                          Case{"KM.WSP", "KM.ERW", "KM_ERW.WSP", "RB___002.PRF"}}) {
        const std::string input = read_file(kMade / k.input), by_hand = read_file(kMade / k.by_hand);
        ASSERT_FALSE(input.empty() || by_hand.empty()) << k.input;
        const FeroxRun original = ferox(input), hand = ferox(by_hand);
        const FeroxRun out = ferox(new_file(input, read_file(kMade / k.erw)));
        EXPECT_FALSE(out.rejected()) << k.input << out.err;
        EXPECT_EQ(differing(hand, out), std::set<std::string>{}) << k.input;
        for (const auto& [name, bytes] : hand.files) {
            const auto it = out.files.find(name);
            if (it != out.files.end()) testkit::expect_same(std::string(k.input) + " " + name, bytes, it->second);
        }
        const std::set<std::string> changed = differing(original, hand);
        EXPECT_TRUE(changed.count(k.prf)) << k.input;
        for (const std::string& name : changed) EXPECT_TRUE(name == k.prf || name == "FEROX.LOG") << name;
    }
}

}  // namespace

namespace {

// ------------------------------------------------------------------ limits

// A data set beyond the tables of the data model is never cut: the run
// ends with the limit in the error file (after the reader's own lines),
// status 1, and no new LWA file; a file of the output's name that was
// there stays as it was.
TEST(OstavinLimits, DataSetBeyondTheTables) {
    struct Case {
        std::string what, input;
        std::vector<std::string> err;
    };
    // 1001 profiles where record 14 names 1000; 1001 point records where
    // record 20 names 1000 (the reader passes the last over).
    const std::string wide1000 = head(2) + profile(2.0, 1001, true, 1000) + profile(1.0, 2) + kTail;
    const Case cases[] = {
        {"1001 profiles", lwasets::data_set(1001, 3, 1000),
         {" **** Anzahl der Profile zu gross ****", " MAXPRF = 1000"}},
        {"1001 points", wide1000,
         {" Stat.      2.00 : DG03 : Anzahl SA30 zu gross",
          " **** Profil   2.00000000      : Punktanzahl zu gross ****", " MAXPKT = 1000"}},
    };
    for (const Case& k : cases) {
        for (const bool existed : {false, true}) {
            WorkDir wd;
            write_file(wd / "IN.WSP", k.input);
            write_file(wd / "OSTAVIN.CTR", "IN.WSP\r\nERW.TXT\r\nOUT.WSP\r\n");
            if (existed) write_file(wd / "OUT.WSP", "ALT\r\n");
            EXPECT_EQ(wd.run(), 1) << k.what;
            EXPECT_EQ(wd.stderr_text(), "") << k.what;
            EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"), kErrHead + crlf(k.err)) << k.what;
            if (existed)
                EXPECT_EQ(read_file(wd / "OUT.WSP"), "ALT\r\n") << k.what;
            else
                EXPECT_FALSE(fs::exists(wd / "OUT.WSP")) << k.what;
            EXPECT_EQ(read_file(wd / "OSTAVIN.LOG").find("Ende Programm"), std::string::npos) << k.what;
        }
    }
}

// A profile of 999 points and an extension profile of three points for
// it: the right pass adds 1000.0 (the 1000th point) and refuses 1001.0,
// the left pass refuses -1.0; each pass reports it once. The new file is
// written, the run ends with status 1 (points of the extension file were
// refused), and FEROX reads the new file as the data set with the one
// point put in by hand.
TEST(OstavinLimits, ExtensionUpToThePoints) {
    const std::string input = points(999);
    WorkDir wd;
    write_file(wd / "IN.WSP", input);
    write_file(wd / "ERW.TXT", "NR STATION ART RW HW Z Y\n1 2.0 11 0 0 5.0 1000.0\n2 2.0 11 0 0 5.0 1001.0\n"
                               "3 2.0 11 0 0 5.0 -1.0\n");
    write_file(wd / "OSTAVIN.CTR", "IN.WSP\r\nERW.TXT\r\nOUT.WSP\r\n");
    ASSERT_EQ(wd.run(), 1) << wd.stderr_text();
    const std::string full = " **** Profil   2.00000000      : Punktanzahl zu gross ****";
    EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"), kErrHead + crlf({full, " MAXPKT = 1000", full, " MAXPKT = 1000"}));
    const std::string output = read_file(wd / "OUT.WSP");

    std::string by_hand = input;
    by_hand.replace(by_hand.find("20     2.000 999"), 16, "20     2.0001000");
    const std::string last = "30     2.000     998.000       1.000\r\n";
    by_hand.insert(by_hand.find(last) + last.size(), "30     2.000    1000.000       5.000\r\n");
    std::map<std::string, int> counts = record_counts(input);
    ++counts["30"];
    EXPECT_EQ(record_counts(output), counts);
    EXPECT_NE(output.find("\r\n20     2.0001000"), std::string::npos);
    EXPECT_NE(output.find("\r\n30     2.000    1000.000       5.000    \r\n20     1.000"), std::string::npos);

    const FeroxRun hand = ferox(by_hand), out = ferox(output);
    EXPECT_FALSE(out.rejected()) << out.err;
    EXPECT_EQ(out.status, 0);
    std::set<std::string> nh, no;
    for (const auto& [n, _] : hand.files) nh.insert(n);
    for (const auto& [n, _] : out.files) no.insert(n);
    EXPECT_EQ(nh, no);
    for (const auto& [name, bytes] : hand.files) {
        const auto it = out.files.find(name);
        if (it != out.files.end()) testkit::expect_same("999 points " + name, bytes, it->second);
    }
}

}  // namespace

namespace {

// -------------------------------------------- the extension file's tables

// The new LWA file of a data set of lwasets (NHYD 1, SA21 on the first
// profile, record 40 of layout 0 with nothing after it) as OSTAVIN writes
// it: records 10 to 16 with the values the data set gives or leaves blank,
// then per profile its station and its points (y, z), then record 40
// with "91" and "94" after it.
struct OutProfile {
    double station;
    std::vector<std::pair<double, double>> points;
};

std::string expected_lwa(const std::vector<OutProfile>& profiles) {
    auto title = [](const std::string& t) { return t + std::string(62 - t.size(), ' '); };
    std::vector<std::string> l = {
        title("10PROJEKT GROSS"),
        title("11ABSCHNITT G"),
        title("12VARIANTE G"),
        title("13GROSS"),
        "14 0 1 0" + num(static_cast<double>(profiles.size()), 4, 0) +
            "   0   0 300   0   0   0   0   0   0   0                     0.000",
        "15    0.00    0.00    0.00    0.00   0.005   0.010   0.000       1.310     0.000",
        "16    2.00    8.00    1.00    5.00  5000.0",
    };
    for (std::size_t I = 0; I < profiles.size(); ++I) {
        const OutProfile& p = profiles[I];
        const std::string st = num(p.station, 10, 3);
        l.push_back("20" + st + num(static_cast<double>(p.points.size()), 4, 0) +
                    "   10.00   10.00   10.00    0.00    0.00    0.00 0   0   0.00  0");
        if (I == 0) l.push_back("21" + st + "    5.00   30.00   30.00   30.00    0.00    0.00    0.00 0.0000  0 0");
        for (const auto& [y, z] : p.points) l.push_back("30" + st + num(y, 12, 3) + num(z, 12, 3) + "    ");
    }
    l.push_back("40 1 0  102.00    0.00   0.00000  0   0" + std::string(40, ' '));
    l.insert(l.end(), {"91", "94", "99"});
    return crlf(l);
}

// The points of a profile of lwasets: y = 0, 1, ..., heights 1.0 and 1.5
// by turns.
std::vector<std::pair<double, double>> lwasets_points(int n) {
    std::vector<std::pair<double, double>> p;
    for (int j = 0; j < n; ++j) p.emplace_back(j, j % 2 ? 1.5 : 1.0);
    return p;
}

// The log of a run whose data set has `ie` profiles, up to the number of
// profiles of the data set; then, when the run goes on, the number of
// extension profiles and the rest of a normal run.
std::string expected_log(int ie, int nerw = -1) {
    std::vector<std::string> l = {" Datenerweiterung WSP-Daten im LWA-Format", "",
                                  " Name der WSP-Datei : IN.WSP", " Name der ERW-Datei : ERW.TXT",
                                  " Name der ERG-Datei : OUT.WSP",
                                  " Anzahl der Profile in WSP-Datei :" + num(ie, 12, 0)};
    if (nerw >= 0)
        l.insert(l.end(), {" Anzahl der Profile in ERW-Datei :" + num(nerw, 12, 0), "  rechte Seite erweitert",
                           "  linke Seite erweitert", " Neue Datei OSTAVIN.WSP wird erstellt",
                           " Ende Programm OSTAVIN "});
    return crlf(l);
}

// The extension file holds as many profiles and points as the data set:
// 500 and 501, 1000 profiles of one point each, or one profile of 300,
// 301 or 1000 points, are read whole and used; 1001 profiles or 1001
// points of one profile end the run with the file's name and the limit in
// the error file, status 1 and no new LWA file (an older one stays as it
// was).
//
// Profiles: the data set has three profiles of three points at the
// stations N, 250 and 1; the extension file N profiles at N, N-1, ..., 1
// (falling, as the data set), each of one point, y 7.0 and z 5.0. The three
// profiles take the point on the right; every other extension profile is
// compared with the profiles, matches none and gets its note.
//
// Points: the data set has two profiles of three points (2 and 1); the
// extension file one profile at 2.0 of P points: first the points that lie
// within the profile (y 0.25, 0.5, 0.75, as many as P exceeds 997), then
// y = 3, 4, ... (z 5.0), which the right pass appends in their order.
struct TableCase {
    std::string what;
    int profiles, points;  // extension profiles; points of one (when profiles is 1)
};

void expect_table_case(const TableCase& k) {
    std::string input, erw = "NR STATION ART RW HW Z Y\n";
    std::string want_out, want_err = kErrHead, want_log;
    int status = 0;
    if (k.points == 1) {
        const int n = k.profiles;
        input = head(3) + profile(n, 3, true) + profile(250, 3) + profile(1, 3) + kTail;
        for (int e = 1; e <= n; ++e)
            erw += std::to_string(e) + " " + std::to_string(n + 1 - e) + ".0 11 0 0 5.0 7.0\n";
        if (n <= 1000) {
            std::vector<OutProfile> prf;
            for (const int st : {n, 250, 1}) {
                prf.push_back({static_cast<double>(st), lwasets_points(3)});
                prf.back().points.emplace_back(7.0, 5.0);
            }
            want_out = expected_lwa(prf);
            std::vector<std::string> notes;
            for (int st = n; st >= 1; --st)
                if (st != n && st != 250 && st != 1)
                    notes.push_back(" **** Erweiterungsprofil" + num(st, 10, 3) +
                                    " : keine Station der WSP-Datei, nicht verwendet ****");
            want_err += crlf(notes);
            want_log = expected_log(3, n);
        } else {
            want_err += crlf({" **** Anzahl der Profile zu gross ****", "      Datei : ERW.TXT", " MAXPRF = 1000"});
            want_log = expected_log(3);
            status = 1;
        }
    } else {
        const int p = k.points;
        input = lwasets::data_set(2, 3);
        const int inside = std::max(0, p - 997);
        for (int j = 1; j <= p; ++j) {
            const double y = j <= inside ? 0.25 * j : 2.0 + (j - inside);
            erw += std::to_string(j) + " 2.0 11 0 0 5.0 " + num(y, 0, 2) + "\n";
        }
        if (p <= 1000) {
            OutProfile wide{2.0, lwasets_points(3)};
            for (int j = inside + 1; j <= p; ++j) wide.points.emplace_back(2.0 + (j - inside), 5.0);
            want_out = expected_lwa({wide, {1.0, lwasets_points(3)}});
            want_log = expected_log(2, 1);
        } else {
            want_err += crlf({" **** Profil   2.00000000      : Punktanzahl zu gross ****", "      Datei : ERW.TXT",
                              " MAXPKT = 1000"});
            want_log = expected_log(2);
            status = 1;
        }
    }
    for (const bool existed : {false, true}) {
        if (status == 0 && existed) continue;
        WorkDir wd;
        write_file(wd / "IN.WSP", input);
        write_file(wd / "ERW.TXT", erw);
        write_file(wd / "OSTAVIN.CTR", "IN.WSP\r\nERW.TXT\r\nOUT.WSP\r\n");
        if (existed) write_file(wd / "OUT.WSP", "ALT\r\n");
        EXPECT_EQ(wd.run(), status) << k.what;
        EXPECT_EQ(wd.stderr_text(), "") << k.what;
        EXPECT_EQ(read_file(wd / "OSTAVIN.ERR"), want_err) << k.what;
        EXPECT_EQ(read_file(wd / "OSTAVIN.LOG"), want_log) << k.what;
        if (status == 0)
            testkit::expect_same(k.what + " OUT.WSP", want_out, read_file(wd / "OUT.WSP"));
        else if (existed)
            EXPECT_EQ(read_file(wd / "OUT.WSP"), "ALT\r\n") << k.what;
        else
            EXPECT_FALSE(fs::exists(wd / "OUT.WSP")) << k.what;
    }
}

TEST(OstavinLimits, ExtensionFileProfilesAtTheTables) {
    for (const TableCase& k : {TableCase{"500 profiles", 500, 1}, TableCase{"501 profiles", 501, 1},
                               TableCase{"1000 profiles", 1000, 1}, TableCase{"1001 profiles", 1001, 1}})
        expect_table_case(k);
}

TEST(OstavinLimits, ExtensionFilePointsAtTheTables) {
    for (const TableCase& k : {TableCase{"300 points", 1, 300}, TableCase{"301 points", 1, 301},
                               TableCase{"1000 points", 1, 1000}, TableCase{"1001 points", 1, 1001}})
        expect_table_case(k);
}

}  // namespace
