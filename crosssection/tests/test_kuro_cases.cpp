// End-to-end runs of KURO on the cases of data/<case>/input: every file the
// run writes is compared byte for byte with data/<case>/expected (drawings
// from hand-written entity lists), every drawing is read by a real DXF
// reader, and the inputs are left as they were.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "crosssection/tests/kuro_run.hpp"
#include "plot/tests/dxfcheck.hpp"

namespace {

using namespace kuro_test;

struct Case {
    const char* name;
    int status;  // exit status
};

class KuroCase : public ::testing::TestWithParam<Case> {};

TEST_P(KuroCase, WritesTheExpectedFiles) {
    const Case& k = GetParam();
    WorkDir wd;
    const std::set<std::string> inputs = copy_inputs(wd, k.name);
    EXPECT_EQ(wd.run(), k.status) << read_file(wd / "stderr.txt");
    expect_outputs(wd, k.name, inputs);
    const fs::path in = fs::path(KURO_TEST_DATA) / k.name / "input";
    for (const std::string& n : inputs) EXPECT_EQ(read_file(in / n), wd.get(n)) << n;
    const std::vector<std::string> dxf = wd.drawings();
    if (!dxf.empty()) {
        EXPECT_TRUE(dxfcheck::readable(dxf));
    }
}

const Case kCases[] = {
    // Two profiles of a plot-data file on one sheet with a title block,
    // the water levels of two variants (one from a variant block).
    {"qpo_basic", 0},
    // An LWA data set: bank and end marks, a bridge with its lower chord
    // from DKUK, a circle profile; no frame, no title block, profile numbers.
    {"lwa_bridge", 0},
    // One profile per sheet (two files): a special profile and a bridge
    // with lower and upper chord at 1:50 height, the reference height
    // lowered by the depth on the second sheet, title texts.
    {"qpo_structures", 0},
    // The data file ".\\QP3.QPO" (drawings "__QP3nnn.DXF"); stations at km
    // 300 that single precision cannot tell apart, chosen by the range of
    // record 3; bank marks of a plot-data profile; a water level over a long
    // flat stretch and over two points exactly at the level.
    {"qpo_km300", 0},
    // A sheet whose first profile is the tallest is sized for it: the
    // profile stands inside the frame.
    {"qpo_first_tallest", 0},
    // An LWA data set at km 189 (the data model splits the stations into
    // kilometres and metres): the station above the title block reads
    // "189 + 9.2 km", and the reference height lies below the lowest section
    // of the sheet, the second, not below the first.
    {"lwa_km189", 0},
    // A data set the reader rejects is not drawn; the run fails.
    {"lwa_rejected", 1},
    // Five ground lines end the run right after their record, with the
    // message as a list-directed record.
    {"steering_igel5", 1},
};

INSTANTIATE_TEST_SUITE_P(Kuro, KuroCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
