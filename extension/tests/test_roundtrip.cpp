// Round trip through OSTAVIN without an extension: every data set of the
// reader's and FEROX's fixtures (and the bundled examples) is written anew
// by OSTAVIN, and FEROX converts the original and the new file. The new
// file must be rejected only where the original is, carry no coded message
// the original did not have, and give the same profile, state, branch,
// reach and loss files.
//
// Where OSTAVIN's data set does not come back the same, the case names the
// files that differ and says why; these are differences of OSTAVIN's
// reader and writer that no ruling of issue 10 covers (see the notes).
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "ostavin_run.hpp"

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

// FEROX.LOG without the notes on point counts: OSTAVIN writes the number
// of points read, so a note on a count the input got wrong goes away.
std::string log_without_count_notes(const std::string& log) {
    std::istringstream in(log);
    std::string out, line;
    while (std::getline(in, line))
        if (line.find("angefordert, es liegen aber") == std::string::npos) out += line + "\n";
    return out;
}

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
        if (name == "FEROX.LOG")
            testkit::expect_same(std::string(f.path) + " " + name, log_without_count_notes(bytes),
                        log_without_count_notes(it->second));
        else
            testkit::expect_same(std::string(f.path) + " " + name, bytes, it->second);
    }
}

const std::set<std::string> kPrf4 = {"RB___001.PRF", "RB___002.PRF", "RB___003.PRF", "RB___004.PRF"};

const Fixture kFixtures[] = {
    // FEROX's fixtures.
    {"export/tests/data/blocks/input/BLK.WSP", {}},
    {"export/tests/data/branched/input/NETZ.WSP", {}},
    {"export/tests/data/coordinates/input/GK.WSP", {}},
    {"export/tests/data/culvert/input/CULV.WSP",
     {"VERLUSTE.TMP"},
     true,
     "ZETA -0.002 is written with two decimals (columns 47-52 after the flag of column 46): -0.00"},
    {"export/tests/data/empty/input/LEER.WSP",
     {"FEROX.ERR", "RB___.STR"},
     false,
     "no profiles: record 14 carries IE 0, the number of profiles read, and FEROX rejects it (DG01)"},
    {"export/tests/data/gkback/input/GKW.WSP", {}},
    {"export/tests/data/listing/input/LST.WSP", {}},
    {"export/tests/data/misc/input/MISC.WSP",
     kPrf4,
     true,
     "point K values written without a decimal point (\"30\") read with one implied decimal in OSTAVIN (3.0), "
     "with none in FEROX (30)"},
    {"export/tests/data/narrow/input/NARR.WSP", {}},
    {"export/tests/data/pairs/input/PAAR.WSP", {}},
    {"export/tests/data/plain/input/PLAIN.WSP", {}},
    {"export/tests/data/vegetation/input/VEG.WSP",
     {"RB___001.PRF", "RB___002.PRF", "RB___003.PRF", "RB___004.PRF", "RB___005.PRF"},
     true,
     "point K values \"50\" (one implied decimal in OSTAVIN), and the marker 'B' of column 40 on the bank "
     "points is not written (only 'L' and 'R' are)"},
    {"export/tests/data/weirs/input/WEHR.WSP",
     {"FEROX.ERR", "RB___.STR"},
     false,
     "the fill-height profile IDP 15 with IKD 8 has an SA29 that FEROX's reader reads after the table and "
     "OSTAVIN's does not (it expects one for IDP 35 and 45 only), so the SA29 is lost (DR01); and the input "
     "has no SA40, OSTAVIN writes an empty one"},
    // The bundled examples.
    {"examples/ferox/DEMO.WSP", {}},
    {"examples/tolbrin/BASIC.LWA", {}},
    {"examples/ostavin/BACH.WSP", {}},
    {"examples/golmira/BSP.LWA",
     {"RB___002.PRF"},
     true,
     "the mouth profile IDP 13 has points; FEROX's reader reads them (IPE > 0), OSTAVIN's ends the profile "
     "after the shape, so they are lost"},
    // The reader's fixtures that FEROX reads as data sets.
    {"reader/tests/data/net_good.lwa", {}},
    {"reader/tests/data/net_branch.lwa", {}},
    {"reader/tests/data/pts_nhyd1.lwa", {}},
    {"reader/tests/data/pts_pages_km.lwa", {}},
    {"reader/tests/data/pts_pages_nr.lwa", {}},
    {"reader/tests/data/frame_listing.lwa",
     {"FEROX.ERR", "RB___.STR", "RB___.ZST", "RB___002.PRF"},
     false,
     "FP 999999.99 does not fit the F8.2 field of record 20: asterisks, a read error (DL01) in FEROX"},
};

INSTANTIATE_TEST_SUITE_P(Ostavin, RoundTrip, ::testing::ValuesIn(kFixtures), [](const auto& info) {
    std::string n = info.param.path;
    const std::size_t slash = n.find_last_of('/');
    const std::string file = n.substr(slash + 1);
    // The folder of an export fixture names it better than its file.
    const std::size_t in = n.find("/input/");
    std::string name = in != std::string::npos ? n.substr(n.rfind('/', in - 1) + 1, in - n.rfind('/', in - 1) - 1)
                                               : n.substr(0, n.find('/')) + "_" + file;
    return testkit::case_name(name);
});

}  // namespace
