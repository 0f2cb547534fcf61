// End-to-end runs of TOLBRIN: each case copies the files of data/<case>/in
// into a fresh working directory, runs the program there and compares every
// file of data/<case>/expected with the file of that name the run left,
// byte for byte. The expected files are written by hand
// (data/make_expected.py) from the inputs (data/make_fixtures.py).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/testkit.hpp"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) { return testkit::read_file(p); }

struct Case {
    const char* name;
    int status;                         // exit status of the run
    std::vector<const char*> absent;    // files the run must not leave
    const char* stdout_text = nullptr;  // what the run writes to standard output
};

class Tolbrin : public ::testing::TestWithParam<Case> {};

TEST_P(Tolbrin, Outputs) {
    const Case& k = GetParam();
    const char* bin = std::getenv("WSP_BIN");
    ASSERT_NE(bin, nullptr) << "WSP_BIN is not set";
    const fs::path data = fs::path(TOLBRIN_DATA) / k.name;
    ASSERT_TRUE(fs::is_directory(data / "in")) << data;

    const fs::path dir = testkit::fresh_dir("tolbrin_e2e_" + std::string(k.name));
    // A directory among the inputs stands in place of a file of its name.
    fs::copy(data / "in", dir, fs::copy_options::recursive);

    // The date of the page headers: 01.01.2026.
    const int status = testkit::run_in(dir, "SOURCE_DATE_EPOCH=1767225600 " +
                                                testkit::quoted((fs::path(bin) / "TOLBRIN").string()) +
                                                " > stdout.txt 2> stderr.txt");
    ASSERT_NE(status, -1) << "the run did not end normally";
    EXPECT_EQ(status, k.status) << slurp(dir / "stderr.txt");
    EXPECT_EQ(slurp(dir / "stdout.txt"), k.stdout_text ? k.stdout_text : "");

    const int compared = testkit::expect_files_as_in(data / "expected", dir);
    EXPECT_TRUE(compared > 0 || k.stdout_text != nullptr) << "nothing compared";
    for (const char* a : k.absent) EXPECT_FALSE(fs::exists(dir / a)) << a << " should not exist";

    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

std::string name_of(const ::testing::TestParamInfo<Case>& info) { return testkit::case_name(info.param.name); }

const Case kCases[] = {
    // Hydraulic columns, layout A, three tables, banks, edges, bridge.
    {"basic", 0, {}},
    // Sediment columns with their diameters, layout B, NHYD 2.
    {"sediment", 0, {}},
    // Older-version blocks, station matching, warnings, multi-span groups,
    // abort; some profiles without a block: the run ends normally.
    {"matching", 0, {}},
    // The result file of another river, no profile found: the check list of
    // zeros is written, the message is in the error file, status 1.
    {"no_match", 1, {}},
    // Pages of 45 rows, a last table of one column, PRF.CTR without ENDE.
    {"paging", 0, {}},
    // Vegetation file for NHYD 7, 6 and 5.
    {"vegetation7", 0, {}},
    {"vegetation6", 0, {}},
    {"vegetation5", 0, {}},
    // Input data and result file not given: empty tables.
    {"not_given", 0, {}},
    // Failures of the run frame and of the readers.
    {"no_kopf", 1, {"F.PRL"}},
    {"short_kopf", 1, {"F.PRL"}},
    {"no_ctr", 1, {"F.PRL"}},
    {"short_ctr", 1, {"F.PRL"}},
    {"no_prf", 1, {"F.PRL"}},
    {"no_input", 1, {"F.PRL"}},
    {"list_is_input", 1, {}},
    {"read_error", 1, {}},
    {"warning_eof", 1, {}},
    {"bad_diameter", 1, {}},
    {"err_blocked", 1, {"F.PRL", "TOLBRIN.LOG"}, " **** FEHLER-DATEI nicht zu oeffnen ****\n"},
    {"log_blocked", 1, {"F.PRL"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Tolbrin, ::testing::ValuesIn(kCases), name_of);

}  // namespace
