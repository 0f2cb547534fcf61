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

#include "testsupport/lwasets.hpp"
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
    // Bed-load rate columns: each computes its dimensionless rate with its
    // own diameter and form, alone, after its dimensionless-rate column
    // with the same diameter and after one with another; their sums.
    {"rates", 0, {}},
    // Older-version blocks, station matching, warnings, multi-span groups,
    // abort; some profiles without a block: the run ends normally.
    {"matching", 0, {}},
    // The result file of another river, no profile found: the check list of
    // zeros is written, the message is in the error file, status 1.
    {"no_match", 1, {}},
    // A result file marked as not given reads as an empty one: in both no
    // profile is found, the check list is written, status 1.
    {"erg_not_given", 1, {}},
    {"erg_empty", 1, {}},
    // Numbers too wide for their columns even without decimals (a station
    // label, a discharge): asterisks in the check list, which the error
    // file names with the first of them and their count, status 1.
    {"too_wide", 1, {}},
    // Pages of 45 rows, a last table of one column, PRF.CTR without ENDE.
    {"paging", 0, {}},
    // Vegetation file for NHYD 7, 6 and 5.
    {"vegetation7", 0, {}},
    {"vegetation6", 0, {}},
    {"vegetation5", 0, {}},
    // Input data and result file not given, or an empty data-set file: empty
    // tables, the data-set file named in the error file, status 1.
    {"not_given", 1, {}},
    {"lwa_empty", 1, {}},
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

// The vegetation example of docs/calculation-files.md (examples/tolbrin/bewuchs)
// is the vegetation7 case: TOLBRIN reads it as the page says and writes the
// case's expected files.
TEST(TolbrinExample, VegetationFileOfTheDocs) {
    const char* bin = std::getenv("WSP_BIN");
    ASSERT_NE(bin, nullptr) << "WSP_BIN is not set";
    const fs::path example = fs::path(WSP_EXAMPLES) / "tolbrin" / "bewuchs";
    ASSERT_TRUE(fs::is_directory(example)) << example;
    const fs::path dir = testkit::fresh_dir("tolbrin_e2e_example_bewuchs");
    fs::copy(example, dir, fs::copy_options::recursive);
    const int status = testkit::run_in(dir, "SOURCE_DATE_EPOCH=1767225600 " +
                                                testkit::quoted((fs::path(bin) / "TOLBRIN").string()) +
                                                " > stdout.txt 2> stderr.txt");
    ASSERT_NE(status, -1) << "the run did not end normally";
    EXPECT_EQ(status, 0) << slurp(dir / "stderr.txt");
    EXPECT_EQ(testkit::expect_files_as_in(fs::path(TOLBRIN_DATA) / "vegetation7" / "expected", dir), 3);
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

// A data set without its SA10: the reader reports it (DR01) and stops
// before the first profile, having read every line in SA10's place. The
// run is the one of an empty data-set file (its check list, its messages),
// with the reader's message ahead of them; status 1.
TEST(TolbrinHeader, DataSetWithoutSa10) {
    const char* bin = std::getenv("WSP_BIN");
    ASSERT_NE(bin, nullptr) << "WSP_BIN is not set";
    const fs::path data = fs::path(TOLBRIN_DATA) / "lwa_empty";
    const fs::path dir = testkit::fresh_dir("tolbrin_e2e_no_sa10");
    fs::copy(data / "in", dir, fs::copy_options::recursive);
    testkit::write_file(dir / "F.LWA",
                        "11Z\r\n12V\r\n13T\r\n14 0 1   2\r\n15\r\n20     2.000   2\r\n"
                        "30     2.000       0.000       1.000\r\n30     2.000       1.000       1.000\r\n"
                        "20     1.000   2\r\n30     1.000       0.000       1.000\r\n"
                        "30     1.000       1.000       1.000\r\n40\r\n99\r\n");
    const int status = testkit::run_in(dir, "SOURCE_DATE_EPOCH=1767225600 " +
                                                testkit::quoted((fs::path(bin) / "TOLBRIN").string()) +
                                                " > stdout.txt 2> stderr.txt");
    EXPECT_EQ(status, 1) << slurp(dir / "stderr.txt");
    EXPECT_EQ(slurp(dir / "TOLBRIN.ERR"),
              " Fehlermeldungen : \r\n \r\n\r\n      ***** SA10 fehlt ******  DR01  *****\r\n"
              " **** FEHLER EINGABEDATEI ****\r\n      Datei : F.LWA\r\n      pruefen, ob verfuegbar \r\n");
    EXPECT_EQ(slurp(dir / "F.PRL"), slurp(data / "expected" / "F.PRL"));
    EXPECT_EQ(slurp(dir / "stdout.txt"), "");
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

// ------------------------------------------------------------- large sets

// A data set of profiles at stations n, n - 1, ..., 1 m and a result file
// with one layout-A block per station n .. 1, water level 100.00 + I / 100
// for the I-th block. The check list of WSP-L must give every profile read
// its station and its level, profile 1000 included.
std::string fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

std::string level(int I) { return fmt("%9.2f", 100.0 + I / 100.0); }

std::string result_file(int n) {
    std::vector<std::string> lines = {" WASSERSPIEGELBERECHNUNG", " ERGEBNISSE DER BERECHNUNG",
                                      " PROJEKT Gross                     DATUM 01.01.2026",
                                      "   STATION    WSP     Q", "   KM   M      M    M3/S", " ----------"};
    for (int I = 1; I <= n; ++I) {
        const int st = n + 1 - I;
        const std::string l2 = testkit::Line(110)
                                   .at(2, fmt("%5.0f", st / 1000))
                                   .at(8, "+")
                                   .at(9, fmt("%7.2f", st % 1000))
                                   .at(16, fmt("%8.2f", 100.0 + I / 100.0))
                                   .s;
        lines.insert(lines.end(), {" ", l2, testkit::Line(15).at(6, "    100.00").s, " ----------"});
    }
    return testkit::crlf_lines(lines);
}

std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// The check list of `rows` profiles at stations n, n - 1, ...: pages of 45
// rows, each page with its header.
std::string check_list(int rows, int n) {
    const std::string dash = std::string(6, ' ') + std::string(120, '-');
    std::vector<std::string> recs;
    for (int first = 1, page = 1; first <= rows; first += 45, ++page) {
        recs.insert(recs.end(),
                    {"\f", "      " + pad("K1", 72), "      " + pad("K2", 72), "",
                     "      " + pad("PROGRAMM TOLBRIN", 32) + std::string(14, ' ') + "DATUM : 01.01.2026", "",
                     "      PROJEKT     " + pad("PROJEKT GROSS", 60), "      ZUSTAND     " + pad("ABSCHNITT G", 60),
                     "      VARIANTE    " + pad("VARIANTE G", 60),
                     "      DATEI       " + pad("GROSS", 30) + std::string(11, ' ') + "SEITE" + fmt("%6.0f", page),
                     "", std::string(36, ' ') + "PRUEFLISTE", std::string(36, ' ') + "**********", "", dash,
                     // 8 blanks, "Station" or "km + m" to column 19, the column's
                     // 9-character texts and one blank.
                     "        Station    " + std::string(" WSP-Lage") + " ",
                     "        km + m     " + std::string("  m+NN   ") + " ", dash});
        for (int I = first; I < first + 45 && I <= rows; ++I) {
            const int st = n + 1 - I;
            const std::string label = "     " + fmt("%4.0f", st / 1000) + " +" + fmt("%6.1f", st % 1000);
            recs.push_back(pad(label + level(I), 132));
        }
    }
    recs.push_back("\f");
    return testkit::crlf_lines(recs);
}

// The SA20 record of a profile at station st with n points, as the reader
// echoes it (2 blanks and 120 columns).
std::string echoed_sa20(int st, int n) {
    return "  " + pad("20" + lwasets::num(st, 10, 3) + lwasets::num(n, 4, 0) + "   10.00   10.00   10.00", 120);
}

struct Size {
    const char* name;
    std::string lwa;             // the data set
    int blocks;                  // blocks of the result file (stations blocks .. 1)
    int rows;                    // rows of the check list
    int status;
    std::vector<std::string> err;     // error-file records after the head
    std::vector<std::string> reader;  // log records of the reader
};

std::vector<Size> sizes() {
    using lwasets::data_set;
    const std::string abort = "      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****";
    const std::string more = "      ***** Es sollen mehr als  1000 SA20 eingelesen werden *****";
    const std::string limit[] = {" **** Anzahl der Profile zu gross ****", " MAXPRF = 1000"};
    // Three profiles at stations 3, 2, 1; the second of 1001 point records,
    // its SA20 announcing 1000 of them, or 1001.
    auto many_points = [](int announced) {
        return lwasets::head(3) + lwasets::profile(3, 3, true) + lwasets::profile(2, 1001, false, announced) +
               lwasets::profile(1, 3) + lwasets::kTail;
    };
    return {
        {"999 profiles", data_set(999, 3), 999, 999, 0, {}, {}},
        {"1000 profiles", data_set(1000, 3), 1000, 1000, 0, {}, {}},
        // Record 14 announces 1001: DG01 rejects the data set; the 1001st
        // SA20 is passed over. The list shows the 1000 profiles read.
        {"1001 profiles, 1001 announced",
         data_set(1001, 3),
         1001,
         1000,
         1,
         {"", "      ***** IE nicht zulaessig *****  DG01  *****", "", "", abort, limit[0], limit[1]},
         {"", "      ***** IE nicht zulaessig *****  DG01  *****", "", more, echoed_sa20(1, 3), "", "", abort}},
        // Record 14 announces 1000: the data set is accepted, the 1001st
        // profile is passed over.
        {"1001 profiles, 1000 announced",
         data_set(1001, 3, 1000),
         1001,
         1000,
         1,
         {limit[0], limit[1]},
         {"", more, echoed_sa20(1, 3)}},
        // A profile of 1001 points whose SA20 announces 1000: its 1001st
        // point is passed over (DG03), the data set is not rejected.
        {"1001 points, 1000 announced",
         many_points(1000),
         3,
         3,
         1,
         {" Stat.      2.00 : DG03 : Anzahl SA30 zu gross"},
         {"             Station       2.00 m", "", "      ***** Es sollen mehr als  1000 SA30 eingelesen werden *****",
          "  " + pad("30" + lwasets::num(2, 10, 3) + lwasets::num(1000, 12, 3) + lwasets::num(1.0, 12, 3), 120)}},
        // The same profile with its SA20 announcing 1001 points: DG03 rejects
        // the data set; the points beyond 1000 are passed over as well.
        {"1001 points, 1001 announced",
         many_points(-1),
         3,
         3,
         1,
         {" Stat.      2.00 : DG03 : Fehler Profilpunktanzahl ", " Stat.      2.00 : DG03 : Anzahl SA30 zu gross", "",
          "", abort},
         {"             Station       2.00 m", "", "      ***** Fehler Profilpunktanzahl *****  DG03  *****",
          "             Station       2.00 m", "", "      ***** Es sollen mehr als  1000 SA30 eingelesen werden *****",
          "  " + pad("30" + lwasets::num(2, 10, 3) + lwasets::num(1000, 12, 3) + lwasets::num(1.0, 12, 3), 120), "",
          "", abort}},
    };
}

class TolbrinSizes : public ::testing::TestWithParam<Size> {};

TEST_P(TolbrinSizes, EveryProfileReadGetsItsResults) {
    const Size& k = GetParam();
    const fs::path dir = testkit::fresh_dir("tolbrin_sizes_" + testkit::case_name(k.name));
    testkit::write_file(dir / "G.LWA", k.lwa);
    testkit::write_file(dir / "G.ERG", result_file(k.blocks));
    testkit::write_file(dir / "TOLBRIN.CTR",
                        testkit::crlf_lines({"LWA-DateiG.LWA", "ERG-DateiG.ERG", "Bewuchs  #", "Liste    G.PRL"}));
    testkit::write_file(dir / "PRF.CTR", testkit::crlf_lines({"Spalte   WSP-L", "Ende     ENDE"}));
    testkit::write_file(dir / "KOPF.TXT", testkit::crlf_lines({"K1", "K2"}));

    const int status = testkit::run_in(dir, "SOURCE_DATE_EPOCH=1767225600 " +
                                                testkit::quoted(testkit::bin_path("TOLBRIN")) +
                                                " > stdout.txt 2> stderr.txt");
    EXPECT_EQ(status, k.status) << slurp(dir / "stderr.txt");
    testkit::expect_same("G.PRL", check_list(k.rows, k.blocks), slurp(dir / "G.PRL"));
    std::vector<std::string> err = {" Fehlermeldungen : ", " "};
    err.insert(err.end(), k.err.begin(), k.err.end());
    testkit::expect_same("TOLBRIN.ERR", testkit::crlf_lines(err), slurp(dir / "TOLBRIN.ERR"));
    std::vector<std::string> log = {" Datei-Namen aus \"TOLBRIN.CTR\" :", pad("G.LWA", 60), pad("G.ERG", 60),
                                    pad("#", 60), pad("G.PRL", 60), " Versuche Datei G.LWA zu oeffnen",
                                    " Versuche Datei G.ERG zu oeffnen", " Eingabedaten, Datei: " + pad("G.LWA", 60)};
    log.insert(log.end(), k.reader.begin(), k.reader.end());
    log.insert(log.end(), {"   Eingabedaten gelesen ", " " + pad("PROJEKT GROSS", 60), " " + pad("ABSCHNITT G", 60),
                           " " + pad("VARIANTE G", 60), " " + pad("GROSS", 60),
                           " Ergebnisdaten, Datei: " + pad("G.ERG", 60), "  Zustand  : IVA =           1",
                           " Profilanzahl " + fmt("%12.0f", k.rows), " Tabelle  :            1", "   1  WSP-L     ",
                           "   2  ENDE      "});
    testkit::expect_same("TOLBRIN.LOG", testkit::crlf_lines(log), slurp(dir / "TOLBRIN.LOG"));
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

std::string size_name(const ::testing::TestParamInfo<Size>& info) { return testkit::case_name(info.param.name); }

INSTANTIATE_TEST_SUITE_P(Profiles, TolbrinSizes, ::testing::ValuesIn(sizes()), size_name);

}  // namespace
