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
// every FEROX file as it is; one that extends a profile gives the FEROX
// files of the data set with those points put in by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "extension/tests/ostavin_run.hpp"

namespace {

using namespace ostavin_test;

const fs::path kRoot = WSP_SOURCE_ROOT;

struct Fixture {
    const char* path;              // LWA file, from the source root
    std::set<std::string> differ;  // FEROX files that may differ (see `why`)
    bool reads_back = true;        // no rejection and no new coded message
    const char* why = "";
};

void PrintTo(const Fixture& f, std::ostream* os) { *os << f.path; }

class RoundTrip : public ::testing::TestWithParam<Fixture> {};

TEST_P(RoundTrip, FeroxReadsTheSameDataSet) {
    const Fixture& f = GetParam();
    const std::string input = read_file(kRoot / f.path);
    ASSERT_FALSE(input.empty()) << f.path;
    WorkDir wd;
    write_file(wd / "IN.WSP", input);
    write_file(wd / "OSTAVIN.CTR", "IN.WSP\r\nERW.TXT\r\nOUT.WSP\r\n");
    ASSERT_EQ(wd.run(), 0) << wd.stderr_text();
    const std::string output = read_file(wd / "OUT.WSP");

    if (f.reads_back) expect_reads_back(input, output, f.path);

    const FeroxRun a = ferox(input), b = ferox(output);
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

const fs::path kMade = kRoot / "extension/tests/data/roundtrip";

// OSTAVIN's new LWA file for the data set and the extension file.
std::string extended(const std::string& input, const std::string& erw) {
    WorkDir wd;
    write_file(wd / "IN.WSP", input);
    write_file(wd / "ERW.TXT", erw);
    write_file(wd / "OSTAVIN.CTR", "IN.WSP\r\nERW.TXT\r\nOUT.WSP\r\n");
    EXPECT_EQ(wd.run(), 0) << wd.stderr_text();
    return read_file(wd / "OUT.WSP");
}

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
        const FeroxRun a = ferox(input), b = ferox(extended(input, far));
        EXPECT_EQ(differing(a, b), std::set<std::string>{}) << path;
    }
}

// An extension file that extends one profile on both sides: FEROX writes
// for the new LWA file what it writes for the data set with those points
// put in by hand (the one in front with the K value of the point after
// it), and those files differ from the input's in that profile's file
// only (and in the log's note on its point count).
TEST(OstavinRoundTripWithExtension, ExtendedProfile) {
    struct Case {
        const char *input, *erw, *by_hand, *prf;
    };
    for (const Case& k : {Case{"ASREAD.WSP", "ASREAD.ERW", "ASREAD_ERW.WSP", "RB___002.PRF"},
                          Case{"VEG4.WSP", "VEG4.ERW", "VEG4_ERW.WSP", "RB___001.PRF"}}) {
        const std::string input = read_file(kMade / k.input), by_hand = read_file(kMade / k.by_hand);
        ASSERT_FALSE(input.empty() || by_hand.empty()) << k.input;
        const FeroxRun original = ferox(input), hand = ferox(by_hand);
        const FeroxRun out = ferox(extended(input, read_file(kMade / k.erw)));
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
