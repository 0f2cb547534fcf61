// End-to-end runs of GOLMIRA: each case copies data/<case>/in into a fresh
// directory, runs the program there (in its subdirectory `work` when the
// case says so) and compares every file of data/<case>/expected with the
// file of that name the run left, byte for byte. The inputs are written by
// data/make_fixtures.py, the expected files by hand in
// data/make_expected.py.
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

struct Case {
    const char* name;
    int status;                       // exit status of the run
    std::vector<const char*> absent;  // files the run must not leave
    const char* args = "";            // command line (already quoted)
    const char* workdir = "";         // subdirectory the run works in
    const char* stdout_text = "";     // what the run writes to standard output
    bool log_full = false;            // the log file is a link to /dev/full
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Golmira : public ::testing::TestWithParam<Case> {};

TEST_P(Golmira, Outputs) {
    const Case& k = GetParam();
    const char* bin = std::getenv("WSP_BIN");
    ASSERT_NE(bin, nullptr) << "WSP_BIN is not set";
    const fs::path data = fs::path(GOLMIRA_DATA) / k.name;
    ASSERT_TRUE(fs::is_directory(data / "in")) << data;

    const fs::path dir = testkit::fresh_dir("golmira_e2e_" + std::string(k.name));
    fs::copy(data / "in", dir, fs::copy_options::recursive);
    const fs::path work = dir / k.workdir;
    if (k.log_full) {
        if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
        fs::create_symlink("/dev/full", work / "GOLMIRA.LOG");
    }

    const int status = testkit::run_in(work, "SOURCE_DATE_EPOCH=1767225600 " +
                                                 testkit::quoted((fs::path(bin) / "GOLMIRA").string()) + " " +
                                                 k.args + " > stdout.txt 2> stderr.txt");
    ASSERT_NE(status, -1) << "the run did not end normally";
    EXPECT_EQ(status, k.status) << slurp(work / "stderr.txt");
    EXPECT_EQ(slurp(work / "stdout.txt"), k.stdout_text);
    EXPECT_EQ(slurp(work / "stderr.txt"), "");

    const int compared = testkit::expect_files_as_in(data / "expected", work);
    EXPECT_GT(compared, 0) << "nothing compared";
    for (const char* a : k.absent) EXPECT_FALSE(fs::exists(work / a)) << a << " should not exist";

    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

std::string name_of(const ::testing::TestParamInfo<Case>& info) { return testkit::case_name(info.param.name); }

const Case kCases[] = {
    // Three discharge runs over three profiles (ordinary, culvert, flat
    // bottom with a bank marker) in mode LU; warnings, a deactivated line,
    // a page head between the runs.
    {"basic", 0, {}},
    // Mode PA, layout B, the older layout, km above 10, an aborted
    // calculation, discharges too wide for the list, "~", "<" and ">" marks.
    {"layouts", 0, {}},
    // A result station missing from the LWA file, or 0.06 m off its profile:
    // its search ends after the sixth pass, it gets no record, the error
    // file names the result file and the station, and the run ends with
    // status 1.
    {"notfound", 1, {}},
    {"off_profile", 1, {}},
    // Two branches, the higher number first: every station once in the
    // station list and in the lists after it.
    {"branches", 0, {}},
    // A branch whose first station lies below the pending one, in two
    // discharge runs: 100 of branch 2, then 50 and 60 of branch 1; 300 and
    // 400 of branch 1, then 100 and 200 of branch 2. Every station is in
    // the station list and in the lists after it.
    {"branches_lower_below", 0, {}},
    {"branches_higher_below", 0, {}},
    // Stations of long rivers (km 300, 1000, 2400): every list holds the
    // station as read, rounded only by its field.
    {"long_river", 0, {}},
    // Discharges of 999.99, 1000, 1500 and 15000 at stations of 150 km in
    // three runs; a left width of 1300 m at a water level of 1200 m: fields
    // too narrow for a value's decimals take fewer, every run is in every
    // list.
    {"large_discharges", 0, {}},
    {"wide_high", 0, {}},
    // The later lists take the values the list per discharge computed, not
    // the digits of its fields: banks and water levels above 1000 m
    // (bank-full as 1000 m lower); discharges of 1234.56, 12345.67 and
    // 100000 (too wide for the discharge fields: asterisks there, status 1,
    // but kept in every list).
    {"mountain", 0, {}},
    {"big_q", 1, {}},
    // Runs in descending and in mixed order: the bank-full discharge is
    // found in ascending order of discharge.
    {"runs_descending", 0, {}},
    {"runs_mixed", 0, {}},
    // Stations 100.01 and 100.02, 150000.00 and 150000.60, 1000000.00 and
    // 1000000.50: each one of its own in every list.
    {"close_stations", 0, {}},
    // "~~temp.CTR" with three records; KOPF.TXT through the command prefix.
    {"tilde", 0, {}, "'..\\PROJ1'", "work"},
    // Failures of the run frame. A header file not found or not read names
    // each place looked at.
    {"no_kopf", 1, {"BSP.WKM"}},
    {"no_kopf_prefix", 1, {"BSP.WKM"}, "'../kopf'", "work"},
    {"short_kopf", 1, {"BSP.WKM"}},
    {"no_ctr", 1, {"BSP.WKM"}},
    {"short_ctr", 1, {"BSP.WKM"}},
    {"no_result", 1, {"BSP.WKM"}},
    {"no_lwa", 1, {"BSP.WKM"}},
    {"wkm_is_input", 1, {"BSP.ueb", "BSP.MAX"}},
    {"no_folder", 1, {"FEHLT", "FEHLT\\BSP.WKM", "statlist.lis"}},
    // Step 2 cannot write its lists; the run goes on to its end, without a
    // station list: status 1.
    {"ueb_is_input", 1, {"BSP.XLX"}},
    {"err_blocked", 1, {"GOLMIRA.LOG", "BSP.WKM"}, "", "", " **** Error FEHLER-Datei ****\n"},
    {"log_blocked", 1, {"BSP.WKM"}},
    {"log_full", 1, {"BSP.WKM"}, "", "", "", true},
    // Faults of the LWA file and of the result file: those of the LWA file
    // end the run; after the others the run goes on to its normal end. A
    // run that has no station list then (no results, or a calculation
    // aborted before its first station) ends with status 1.
    {"lwa_ends", 1, {"BSP.ueb"}},
    {"lwa_garbled", 1, {"BSP.ueb"}},
    {"lwa_points", 1, {"BSP.ueb"}},
    {"no_results", 1, {}},
    {"abort_first", 1, {}},
    // A discharge too wide for its field even without decimals: asterisks,
    // named in the error file, status 1; every list still holds its run.
    {"too_wide", 1, {}},
    // A station block with a field that does not read is left out of the
    // lists: the error file names the result file and the station, status 1.
    {"block_bad", 1, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Golmira, ::testing::ValuesIn(kCases), name_of);

}  // namespace
