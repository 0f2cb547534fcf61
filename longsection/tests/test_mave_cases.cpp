// End-to-end cases: MAVE runs on fixture files in a temporary directory,
// and every file it writes is compared byte for byte with the expected
// files (drawings in compact notation, see mave_run.hpp).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/tool.hpp"
#include "longsection/tests/mave_run.hpp"

namespace {

using namespace mave_test;

const fs::path kData = MAVE_TEST_DATA;

// Runs a case folder: input/ copied in, expected/ holds MAVE.ERR, MAVE.log
// and <drawing file>.ent, the drawing in compact notation.
void run_case(const std::string& name, const std::string& drawing_file, int status) {
    SCOPED_TRACE(name);
    WorkDir wd;
    wd.copy_from(kData / name / "input");
    std::set<std::string> inputs;
    for (const auto& e : fs::directory_iterator(kData / name / "input")) inputs.insert(e.path().filename().string());
    EXPECT_EQ(wd.run(), status) << wd.stderr_text();
    EXPECT_EQ(wd.stderr_text(), "");

    const fs::path exp = kData / name / "expected";
    EXPECT_EQ(wd.file("MAVE.ERR"), read_file(exp / "MAVE.ERR"));
    EXPECT_EQ(wd.file("MAVE.log"), read_file(exp / "MAVE.log"));
    // The compact drawing is UTF-8; the drawing file holds code page 850.
    const std::vector<std::string> want_compact = compact_lines(wsp::cp850(read_file(exp / (drawing_file + ".ent"))));
    const std::string want = drawing(want_compact);
    const std::string got = wd.file(drawing_file);
    EXPECT_EQ(got, want);
    if (got != want) {
        EXPECT_EQ(joined(compact_of((wd / drawing_file).string())), joined(want_compact));
    }
    EXPECT_TRUE(dxfcheck::readable((wd / drawing_file).string()));

    // Nothing else is written, and the inputs are untouched.
    std::set<std::string> written;
    for (const auto& e : fs::directory_iterator(wd.path())) {
        const std::string n = e.path().filename().string();
        if (!inputs.count(n) && n != "stdout.txt" && n != "stderr.txt") written.insert(n);
    }
    EXPECT_EQ(written, (std::set<std::string>{"MAVE.ERR", "MAVE.log", drawing_file}));
    for (const std::string& n : inputs) EXPECT_EQ(wd.file(n), read_file(kData / name / "input" / n)) << n;
}

}  // namespace

// Frame and title block, kilometre marks, two water-level lines (the second
// dashed and drawn back), a ground line, a weir taking the level before it
// in both variants, a section text; the drawing file named after the
// steering file.
TEST(MaveCases, Basic) { run_case("basic", "TEST.DXF", 0); }

// No frame, fold marks or title block (flag "n", free width 5); profile
// numbers and distances; an "S" marker; a bridge over two profiles; records
// selected by code and branch (the structure record of a skipped profile is
// read all the same); an invalid structure code; a variant the file does not
// hold (drawn with its zeros, reported in the log); levels below the ground
// (reported, cells left empty); line types 12 and 0 drawn solid; ground
// value 7 on LAY16; a ground-line name of 26 characters gets "m+NN", one of
// 27 does not; the drawing file named in the control file, the steering
// file found whatever the case of its name.
TEST(MaveCases, BandsWithoutFrame) { run_case("bands", "BANDS.DXF", 0); }

// No water-level line (IWSP 0): the ground lines are drawn all the same,
// each with its legend stroke in its band row; no frame, no values in the
// lowest row.
TEST(MaveCases, GroundLinesWithoutWaterLevelLines) { run_case("ground", "GELA.DXF", 0); }

// A ground line drawing ground value 5, the highest value at every
// profile: the profile lines reach up to it and the sheet is sized for it.
TEST(MaveCases, GroundLineOfTheHighestValue) { run_case("ground5", "UFER.DXF", 0); }

// The bundled example runs as it is: no message, a complete drawing with
// its weir, bridge and section text.
TEST(MaveCases, BundledExample) {
    WorkDir wd;
    for (const char* name : {"MAVE.CTR", "BEISPIEL.STR", "BEISPIEL.LPO"})
        fs::copy_file(fs::path(MAVE_EXAMPLE) / name, wd / name);
    EXPECT_EQ(wd.run(), 0) << wd.stderr_text();
    EXPECT_EQ(wd.file("MAVE.ERR"), crlf({" Fehlermeldungen : ", " "}));
    EXPECT_EQ(wd.file("MAVE.log"), crlf({std::string(24, ' ') + " ERSTELLEN VON LAENGSSCHNITTEN", "    DATEI BEISPIEL.DXF",
                                         "    wird erstellt"}));
    ASSERT_TRUE(dxfcheck::readable((wd / "BEISPIEL.DXF").string()));
    const std::vector<std::string> e = compact_of((wd / "BEISPIEL.DXF").string());
    int names = 0;
    for (const std::string& l : e)
        if (l.find("|WEHR OBERMUEHLE|") != std::string::npos || l.find("|STRASSENBRUECKE|") != std::string::npos ||
            l.find("|STAUBEREICH|") != std::string::npos)
            ++names;
    EXPECT_EQ(names, 3);
}
