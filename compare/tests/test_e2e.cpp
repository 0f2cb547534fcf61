// End-to-end runs of PARVEX: each case copies the files of data/<case>/in
// into a fresh working directory, runs the program there and compares every
// file of data/<case>/expected with the file of that name the run left,
// byte for byte. The expected files are written by hand
// (data/make_expected.py) from the inputs (data/make_fixtures.py).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "testsupport/testkit.hpp"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) { return testkit::read_file(p); }

std::string quoted(const fs::path& p) { return testkit::quoted(p.string()); }

struct Case {
    const char* name;
    int status;                        // exit status of the run
    std::vector<const char*> absent;   // files the run must not leave
    const char* stderr_text = "";      // what the run writes to standard error
    bool long_result = false;          // V1.ERG written by the fixture script
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Parvex : public ::testing::TestWithParam<Case> {};

TEST_P(Parvex, Outputs) {
    const Case& k = GetParam();
    const char* bin = std::getenv("WSP_BIN");
    ASSERT_NE(bin, nullptr) << "WSP_BIN is not set";
    const fs::path data = fs::path(PARVEX_DATA) / k.name;
    ASSERT_TRUE(fs::is_directory(data / "in")) << data;

    const fs::path dir = testkit::fresh_dir("parvex_e2e_" + std::string(k.name));
    // A directory among the inputs stands in place of a file of its name.
    fs::copy(data / "in", dir, fs::copy_options::recursive);
    if (k.long_result) {
        const char* py = std::getenv("WSP_PYTHON");
        const std::string gen = std::string(py ? py : "/usr/bin/python3") + " " +
                                quoted(fs::path(PARVEX_DATA) / "make_fixtures.py") + " limit-erg " +
                                quoted(dir / "V1.ERG");
        ASSERT_EQ(std::system(gen.c_str()), 0) << gen;
    }

    // The date of the page footers: 01.01.2026.
    const int status = testkit::run_in(dir, "SOURCE_DATE_EPOCH=1767225600 " + quoted(fs::path(bin) / "PARVEX") +
                                                " > stdout.txt 2> stderr.txt");
    ASSERT_NE(status, -1) << "the run did not end normally";
    EXPECT_EQ(status, k.status) << slurp(dir / "stderr.txt");
    EXPECT_EQ(slurp(dir / "stdout.txt"), "");
    EXPECT_EQ(slurp(dir / "stderr.txt"), k.stderr_text);

    const int compared = testkit::expect_files_as_in(data / "expected", dir);
    EXPECT_GT(compared, 0) << "nothing compared";
    for (const char* a : k.absent) EXPECT_FALSE(fs::exists(dir / a)) << a << " should not exist";

    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

std::string name_of(const ::testing::TestParamInfo<Case>& info) { return testkit::case_name(info.param.name); }

const Case kCases[] = {
    // Two variants in layout A, ascending, rows of three lines and of one
    // line, comment lines, the end at ENDE, a second discharge run.
    {"basic", 0, {}},
    // Three variants in layout B, descending; stations of one variant
    // only; shear stress, hydraulic radius, Froude numbers.
    {"three", 0, {}},
    // Two variants in layout B whose Froude numbers and energy
    // coefficients fill their eight columns.
    {"layout_b", 0, {}},
    // Every entry of the value-name table, unknown and blank names, a
    // parameter file without ENDE, a list name without a point.
    {"names", 0, {}},
    // Warnings, a page break in lower case, a weir line, an abort, a
    // faulty result line, older-version blocks, the shear-stress table.
    // The faulty line ends variant 2's stations early: status 1, the error
    // file names the file and its last station read.
    {"faults", 1, {}},
    // A block field that does not read (status 1 as for a faulty line);
    // lines beyond column 132.
    {"bad_field", 1, {}},
    // A line of asterisks before variant 2's first station: the error file
    // says that no station was read.
    {"fault_first", 1, {}},
    // A line of asterisks after variant 2's third of nine stations.
    {"asterisks", 1, {}},
    // Stations beyond 262 km a centimetre apart keep rows of their own.
    {"far_stations", 0, {}},
    // A result file that ends inside a block.
    {"truncated", 0, {}},
    // Result files without a station.
    {"no_stations", 0, {}},
    // More stations than the arrays hold.
    {"limit", 1, {}, "", true},
    // Every station of every variant is listed: variant 2 with four
    // stations more than variant 1; variant 1 of one station; variants
    // whose stations run the other way than variant 1's, with two and with
    // three variants.
    {"more_stations", 0, {}},
    {"one_station", 0, {}},
    {"opposite_two", 0, {}},
    {"opposite_three", 0, {}},
    // Numbers too wide for their columns even without decimals (station
    // labels, a discharge and its difference): asterisks in the list, which
    // the error file names with the first of them and their count.
    {"too_wide", 1, {}},
    // Failures of the run frame.
    {"no_kopf", 1, {"LISTE.VGL"}},
    {"short_kopf", 1, {"LISTE.VGL"}},
    {"no_ctr", 1, {"LISTE.VGL", "X.VGL"}},
    {"short_ctr", 1, {"X.VGL"}},
    {"no_vgl", 1, {"LISTE.VGL"}},
    {"no_result", 1, {"LISTE.VGL"}},
    {"second_absent", 1, {".VGL"}},
    {"list_is_input", 1, {}},
    // No value name at all: the list gets the record of the incomplete
    // parameter file and the run ends normally, but never over a result
    // file named in the control file.
    {"empty_vgl", 0, {}},
    {"empty_vgl_list_is_input", 1, {}},
    {"only_ende", 0, {"LISTE.VGL"}},
    {"log_blocked", 1, {"LISTE.VGL"}},
    {"err_blocked", 1, {"LISTE.VGL"}, " **** FEHLER-DATEI nicht zu oeffnen ****\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Parvex, ::testing::ValuesIn(kCases), name_of);

// A comparison table of n rows: variant 1 and variant 2 at alternate
// stations, n stations in all. 999 rows fill the table; with 1000 the run
// ends with the limit in the error file and status 1. The inputs and the
// expected outputs are written by the fixture scripts into the test's
// folder (too large to keep).
class ParvexRows : public ::testing::TestWithParam<int> {};

TEST_P(ParvexRows, TableUpTo999Rows) {
    const int n = GetParam();
    const char* bin = std::getenv("WSP_BIN");
    ASSERT_NE(bin, nullptr) << "WSP_BIN is not set";
    const char* py = std::getenv("WSP_PYTHON");
    const std::string python = py ? py : "/usr/bin/python3";
    const fs::path dir = testkit::fresh_dir("parvex_rows_" + std::to_string(n));
    const fs::path data(PARVEX_DATA);
    for (const char* script : {"make_fixtures.py", "make_expected.py"}) {
        const std::string where = quoted(script == std::string("make_fixtures.py") ? dir : dir / "expected");
        const std::string gen = python + " " + quoted(data / script) + " rows " + std::to_string(n) + " " + where;
        ASSERT_EQ(std::system(gen.c_str()), 0) << gen;
    }
    const int status = testkit::run_in(dir, "SOURCE_DATE_EPOCH=1767225600 " + quoted(fs::path(bin) / "PARVEX") +
                                                " > stdout.txt 2> stderr.txt");
    EXPECT_EQ(status, n > 999 ? 1 : 0) << slurp(dir / "stderr.txt");
    EXPECT_EQ(slurp(dir / "stdout.txt"), "");
    EXPECT_EQ(slurp(dir / "stderr.txt"), "");
    EXPECT_EQ(testkit::expect_files_as_in(dir / "expected", dir), 3);
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Rows, ParvexRows, ::testing::Values(999, 1000));

}  // namespace
