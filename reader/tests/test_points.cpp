// Point records SA30 and the point listing: the reader runs on fixture LWA
// files and its listing, error and log streams are compared byte for byte
// with expected files derived by hand.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "reader/numconv.hpp"
#include "reader/tests/reader_testkit.hpp"
#include "reader/tests/test_points_lines.hpp"
#include "reader/tests/test_points_run.hpp"

namespace {

using ptstest::rec;
using ptstest::run_reader;

// NHYD 1, stations as kilometre and metres: point codes in lower case,
// markers, remarks, coordinates, blank point stations, fewer points than
// SA20 asks for (the count note) and a profile without SA21.
TEST(PointListing, Nhyd1KilometreStations) { wsptest::check_fixture("pts_nhyd1"); }

// NHYD 3, stations as profile numbers: the point roughness (taken from SA21
// for a first point without one, carried on from the point before, given as
// ks in mm with the flag 'P'), an unknown point code, a roughness out of
// range, a point station off the SA20 station, and the MUE-WERT head with
// the SVA column for IKD 76.
TEST(PointListing, Nhyd3ProfileNumbers) { wsptest::check_fixture("pts_nhyd3"); }

// NHYD 4: vegetation density from dp, ax and ay (ay alone without dp), the
// roughness in mm listed times 1000, and a density above 20 (DF01).
TEST(PointListing, Nhyd4VegetationDensity) { wsptest::check_fixture("pts_nhyd4"); }

// NHYD 7 (the layout of NHYD 5 to 8): dp, ax and ay listed, the dp missing
// under NHYD 7, ax not above dp, and the ay warning on the log.
TEST(PointListing, Nhyd7VegetationValues) { wsptest::check_fixture("pts_nhyd7"); }

// Without the listing: a bank marked twice (left and right, each followed by
// the unknown-code report), the wall tests of both banks on the log, the
// side codes LF and RF, a point record that does not read (DL02) and a
// roughness out of range, each with its station line.
TEST(PointMessages, CodesWallsAndReadErrors) { wsptest::check_fixture("pts_codes"); }

// One profile per page: the second profile starts page 2 with the point
// line counter at 28, so its 39th point line ends the page and a
// continuation page (without the EINGABEDATEN title) repeats the profile
// heading and the column head; in both station modes.
TEST(PointListing, ContinuationPageKilometreStations) { wsptest::check_fixture("pts_pages_km"); }
TEST(PointListing, ContinuationPageProfileNumbers) { wsptest::check_fixture("pts_pages_nr"); }

}  // namespace

namespace {

// What the points of the NHYD 1 fixture leave in the data model.
TEST(PointData, IndicesMarkersRemarksCoordinates) {
    const ptstest::ReaderRun r = run_reader(wsptest::data_file("pts_nhyd1.lwa"));
    const wsp::Comwsp& c = *r.c;
    EXPECT_EQ(c.NPR, 1);
    // Profile 1: PA on 1, LU on 2, RU on 4, no PE; 4 of 5 points given.
    EXPECT_EQ(c.IPE(1), 4);
    EXPECT_EQ(c.IRE(1), 4);
    EXPECT_EQ(c.IFE(1), 4);
    EXPECT_EQ(c.LE(1), 2);
    EXPECT_EQ(c.IPA(1), 1);
    EXPECT_EQ(c.C8A(1), 2);  // marker l on point 2 after PA on point 1
    EXPECT_EQ(c.C8B(1), 4);  // marker r on point 4
    EXPECT_EQ(c.TRTYP(1, 1), ' ');
    EXPECT_EQ(c.TRTYP(1, 2), 'L');
    EXPECT_EQ(c.TRTYP(1, 3), 'R');
    EXPECT_EQ(c.NGK(1), 2);  // second coordinates 5600000.456 and 5600005.0; 0.5 does not count
    EXPECT_EQ(c.BEM1(1), wsp::fixlen("linkes Ufer oben", 25));
    EXPECT_EQ(c.BEM2(1), wsp::blanks(25));
    EXPECT_EQ(c.BEM3(1), wsp::fixlen("Sohle", 25));
    EXPECT_EQ(c.NASIM(1), "Sohle");
    for (int j = 1; j <= 4; ++j) EXPECT_FLOAT_EQ(c.RKST(1, j), 35.0f) << j;
    EXPECT_FLOAT_EQ(c.Y(1, 4), 8.0f);
    EXPECT_FLOAT_EQ(c.Z(1, 4), 101.5f);
    EXPECT_DOUBLE_EQ(c.RW(1, 1), 3500000.123);
    EXPECT_DOUBLE_EQ(c.HW(1, 4), 0.5);
    EXPECT_EQ(c.KM(1), 12);
    EXPECT_FLOAT_EQ(c.X(1), 345.0f);
    // Profile 2: PA, PE; the blank station of point 3 is the SA20 station.
    EXPECT_EQ(c.IPE(2), 3);
    EXPECT_EQ(c.IRE(2), 3);
    EXPECT_EQ(c.IFE(2), 3);
    EXPECT_EQ(c.NGK(2), 0);
    EXPECT_FLOAT_EQ(c.X(2), 400.5f);
}

// The roughness of the points for NHYD 2, 3 and 5 (lines: SA21 values and
// the roughness of three points as written; expected RKST of each point).
struct RoughCase {
    const char* what;
    int nhyd, ikonv;
    std::string sa21;
    std::vector<std::string> rough;
    std::vector<float> rkst;
    std::string mfb = "";
};

void PrintTo(const RoughCase& k, std::ostream* os) { *os << k.what; }

class PointRoughness : public ::testing::TestWithParam<RoughCase> {};

TEST_P(PointRoughness, PerPoint) {
    const RoughCase& k = GetParam();
    std::string lwa = ptstest::header(0, k.nhyd, 2, "000", k.ikonv);
    lwa += ptstest::sa20("100.000", std::to_string(k.rough.size()), "10.00", "10.00", "10.00", "", k.mfb);
    lwa += k.sa21;
    int j = 0;
    for (const std::string& rk : k.rough) {
        lwa += rec("30", {{3, 12, "100.000"}, {13, 24, std::to_string(j) + ".000"}, {25, 36, "5.000"}, {74, 80, rk}});
        ++j;
    }
    lwa += ptstest::sa20("200.000", "2") + rec("30", {{3, 12, "200.000"}, {13, 24, "0.000"}, {25, 36, "5.000"}}) +
           rec("30", {{3, 12, "200.000"}, {13, 24, "1.000"}, {25, 36, "5.000"}}) + "40\n";
    const ptstest::ReaderRun r = run_reader(lwa);
    for (std::size_t n = 0; n < k.rkst.size(); ++n)
        EXPECT_FLOAT_EQ(r.c->RKST(1, static_cast<int>(n) + 1), k.rkst[n]) << k.what << ", point " << n + 1;
    EXPECT_EQ(r.errors, "") << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointRoughness,
    ::testing::Values(
        // First point without roughness: the channel K of SA21; then carried on.
        RoughCase{"NHYD 3", 3, 0, ptstest::sa21("10.00", "20.00", "30.00", "40.00"), {"", "25", ""}, {30, 25, 25}},
        // Flag P: ks in mm becomes m, also the SA21 value of point 1.
        RoughCase{"NHYD 3 ks", 3, 0, ptstest::sa21("10.00", "20.00", "100.00", "40.00", "P"), {"", "150", ""},
                  {0.1f, 0.15f, 0.15f}},
        // IKONV 3: the K values of SA21 are times 1000 and the point values
        // stay as written; point 1 still gets the factor of the flag.
        RoughCase{"NHYD 3 IKONV 3", 3, 3, ptstest::sa21("10.00", "0.02", "0.10", "0.04", "P"), {"", "150", ""},
                  {0.1f, 150, 150}},
        // Multi-span bridge field LL: point 1 takes the left K value.
        RoughCase{"NHYD 3 LL", 3, 0, ptstest::sa21("10.00", "20.00", "30.00", "40.00"), {"", "25", ""},
                  {20, 25, 25}, "LL"},
        // NHYD 1 and 2: the channel K value for every point after the first.
        RoughCase{"NHYD 1", 1, 0, ptstest::sa21("10.00", "20.00", "30.00", "40.00"), {"", "99", ""}, {30, 30, 30}},
        RoughCase{"NHYD 2", 2, 0, ptstest::sa21("10.00", "20.00", "30.00", "40.00"), {"", "99", ""},
                  {0.03f, 0.03f, 0.03f}},
        // NHYD 5: roughness in mm.
        RoughCase{"NHYD 5", 5, 0, ptstest::sa21("10.00", "20.00", "30.00", "40.00"), {"", "150", ""},
                  {0.03f, 0.15f, 0.15f}}),
    [](const ::testing::TestParamInfo<RoughCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace

namespace {

std::string sa30(const std::string& stat, const std::string& y, const std::string& z, const std::string& code = "",
                 const std::string& tail66 = "", const std::string& hw = "") {
    return rec("30", {{3, 12, stat}, {13, 24, y}, {25, 36, z}, {38, 39, code, true}, {66, 73, tail66}, {96, 110, hw}});
}

// IDP 77: the SVA value of columns 66-73 besides the layout of NHYD 1; a
// point with coordinates counts once although it is read twice.
TEST(PointData, Idp77WithNhyd1) {
    std::string lwa = ptstest::header(0, 1, 2);
    lwa += ptstest::sa20("100.000", "2", "10.00", "10.00", "10.00") + ptstest::sa21("10.00", "30.00", "30.00", "30.00");
    lwa += sa30("100.000", "0.000", "5.000", "PA") + sa30("100.000", "2.000", "5.000", "PE");
    lwa += ptstest::sa20("200.000", "3") + ptstest::sa21("10.00", "30.00", "30.00", "30.00", "", "77");
    lwa += sa30("200.000", "0.000", "5.000", "PA", "1.250", "5600000.000");
    lwa += sa30("200.000", "2.000", "4.000", "", "0.750", "5600001.000");
    lwa += sa30("200.000", "4.000", "5.000", "PE", "", "0.500");
    lwa += "40\n";
    const ptstest::ReaderRun r = run_reader(lwa);
    const wsp::Comwsp& c = *r.c;
    EXPECT_EQ(c.NPR, 1);
    EXPECT_EQ(r.errors, "");
    EXPECT_FLOAT_EQ(c.SVA(2, 1), 1.25f);
    EXPECT_FLOAT_EQ(c.SVA(2, 2), 0.75f);
    EXPECT_FLOAT_EQ(c.SVA(2, 3), 0.0f);
    EXPECT_EQ(c.NGK(2), 2);
    for (int j = 2; j <= 3; ++j) EXPECT_FLOAT_EQ(c.RKST(2, j), 30.0f);
}

// NHYD 4 with a negative CWR written in SA15: the densities are formed and
// checked, then set to 0. NHYD 8: dp, ax and ay are read and set to 0.
TEST(PointData, VegetationValuesCleared) {
    const std::string sa15 = rec("15", {{71, 80, "-1.00"}});
    for (int nhyd : {4, 8}) {
        std::string lwa = ptstest::header(0, nhyd, 2, "000", 0, sa15);
        lwa += ptstest::sa20("100.000", "2", "10.00", "10.00", "10.00") +
               ptstest::sa21("10.00", "30.00", "30.00", "30.00");
        lwa += rec("30", {{3, 12, "100.000"}, {13, 24, "0.000"}, {25, 36, "5.000"}, {38, 39, "PA", true},
                          {50, 57, "0.050"}, {58, 65, "0.500"}, {66, 73, "0.500"}});
        lwa += rec("30", {{3, 12, "100.000"}, {13, 24, "2.000"}, {25, 36, "5.000"}, {38, 39, "PE", true},
                          {66, 73, "2.500"}});
        lwa += ptstest::sa20("200.000", "2") + rec("30", {{3, 12, "200.000"}, {13, 24, "0.000"}, {25, 36, "5.0"}}) +
               rec("30", {{3, 12, "200.000"}, {13, 24, "1.000"}, {25, 36, "5.0"}}) + "40\n";
        const ptstest::ReaderRun r = run_reader(lwa);
        const wsp::Comwsp& c = *r.c;
        EXPECT_EQ(r.errors, "") << nhyd;
        EXPECT_FLOAT_EQ(c.SVA(1, 1), 0.0f) << nhyd;
        EXPECT_FLOAT_EQ(c.SVA(1, 2), 0.0f) << nhyd;
        if (nhyd == 4) {
            EXPECT_FLOAT_EQ(c.dp(1, 1), 0.05f);
            EXPECT_FLOAT_EQ(c.AY(1, 2), 2.5f);
        } else {
            EXPECT_FLOAT_EQ(c.dp(1, 1), 0.0f);
            EXPECT_FLOAT_EQ(c.AX(1, 1), 0.0f);
            EXPECT_FLOAT_EQ(c.AY(1, 2), 0.0f);
            EXPECT_EQ(c.NHYD, 5);  // NHYD 8 becomes 5 at the end of the list
        }
    }
}

// IKONV 1 turns blanks into zeros in columns 3-36 of SA30; IKONV 2 reads
// the stations with four implied decimals (a station within 0.005 of the
// SA20 station passes, one further off is reported after the points).
TEST(PointData, InputConventions) {
    std::string lwa = ptstest::header(0, 1, 2, "000", 1);
    lwa += ptstest::sa20("100.0", "2", "10.00", "10.00", "10.00") + ptstest::sa21("10.00", "30.00", "30.00", "30.00");
    lwa += rec("30", {{3, 12, "100.0"}, {13, 24, "1 2.5"}, {25, 36, "5.0"}, {38, 39, "PA", true}});
    lwa += rec("30", {{3, 12, "100.0"}, {13, 24, "20.0"}, {25, 36, "5.0"}, {38, 39, "PE", true}});
    lwa += ptstest::sa20("200.0", "2") + rec("30", {{3, 12, "200.0"}, {13, 24, "0.0"}, {25, 36, "5.0"}}) +
           rec("30", {{3, 12, "200.0"}, {13, 24, "1.0"}, {25, 36, "5.0"}}) + "40\n";
    ptstest::ReaderRun r = run_reader(lwa);
    EXPECT_FLOAT_EQ(r.c->Y(1, 1), 102.5f);
    EXPECT_EQ(r.errors, "");

    lwa = ptstest::header(0, 1, 2, "000", 2);
    lwa += ptstest::sa20("1000000", "3", "10.00", "10.00", "10.00") + ptstest::sa21("10.00", "30.00", "30.00", "30.00");
    lwa += sa30("1000000", "0.000", "5.000", "PA") + sa30("1000040", "1.000", "5.000") + sa30("", "2.000", "5.000", "PE");
    lwa += ptstest::sa20("2000000", "2") + sa30("2000000", "0.000", "5.000") + sa30("2000200", "1.000", "5.000");
    lwa += "40\n";
    r = run_reader(lwa);
    EXPECT_DOUBLE_EQ(r.c->STAT(1), 100.0f);
    EXPECT_EQ(r.errors, " Stat.    200.00 : DF04 : Stationsangaben in SA20 und SA30 stimmen nicht ueberein\r\n");
    EXPECT_EQ(r.listing,
              "\r\n      ***** Stationsangaben stimmen nicht ueberein *****  DF06  *****\r\n"
              " SA20 =  0.200D+03   SA30 =  0.200D+03\r\n");
}

// More point records than a profile holds (a limit of 5 points here): the
// message, the rest echoed, and none of the checks after the points (the
// missing channel distance of profile 1 is not reported).
TEST(PointMessages, MorePointsThanTheLimit) {
    wsp::Limits lim;
    lim.maxpts = 5;
    std::string lwa = ptstest::header(0, 1, 2);
    lwa += ptstest::sa20("100.000", "5") + ptstest::sa21("10.00", "30.00", "30.00", "30.00");
    std::vector<std::string> lines;
    for (int j = 0; j < 7; ++j) lines.push_back(sa30("100.000", std::to_string(j) + ".000", "5.000"));
    for (const std::string& l : lines) lwa += l;
    lwa += ptstest::sa20("200.000", "2") + sa30("200.000", "0.000", "5.000") + sa30("200.000", "1.000", "5.000");
    lwa += "40\n";
    const ptstest::ReaderRun r = run_reader(lwa, lim);
    auto echo = [](std::string l) {
        l.pop_back();  // the LF
        return "  " + wsp::fixlen(l, 120) + "\r\n";
    };
    EXPECT_EQ(r.listing, "             Station     100.00 m\r\n"
                         "\r\n      ***** Es sollen mehr als     5 SA30 eingelesen werden *****\r\n" +
                             echo(lines[5]) + echo(lines[6]));
    EXPECT_EQ(r.errors, " Stat.    100.00 : DG03 : Anzahl SA30 zu gross\r\n");
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(r.c->NPR, 1);
    EXPECT_EQ(r.c->IPE(1), 5);
}

// Point counts of SA20 far out of range: the count note names them, and
// the point numbers end at the points read.
TEST(PointMessages, CountsOutOfRange) {
    for (const char* ipe : {"9999", "-7"}) {
        std::string lwa = ptstest::header(0, 1, 2);
        lwa += ptstest::sa20("100.000", ipe, "10.00", "10.00", "10.00") +
               ptstest::sa21("10.00", "30.00", "30.00", "30.00");
        lwa += sa30("100.000", "0.000", "5.000", "PA") + sa30("100.000", "1.000", "4.000") +
               sa30("100.000", "2.000", "5.000");
        lwa += ptstest::sa20("200.000", "2") + sa30("200.000", "0.000", "5.000") + sa30("200.000", "1.000", "5.000");
        lwa += "40\n";
        const ptstest::ReaderRun r = run_reader(lwa);
        const std::string given = std::string(ipe) == "-7" ? "  -7" : "9999";
        EXPECT_EQ(r.log, "     100.0000 : + + in SA20 wurden" + given + " SA30 angefordert, es liegen aber   3 vor\r\n");
        EXPECT_EQ(r.c->IPE(1), 3) << ipe;
        EXPECT_EQ(r.c->IRE(1), 3) << ipe;
        EXPECT_EQ(r.c->IFE(1), 3) << ipe;
        EXPECT_FLOAT_EQ(r.c->ZS(1), 4.0f) << ipe;
        EXPECT_EQ(r.c->NPR, 0) << ipe;  // DG03 of SA20
    }
}

// 1001 point records with the limit of 1000, and point records whose
// fields do not read in the layouts of NHYD 1 and of NHYD 5 to 8: messages,
// and the reader goes on to the end of the data.
TEST(PointMessages, HugeAndGarbledPointRecords) {
    std::string lwa = ptstest::header(0, 1, 2);
    lwa += ptstest::sa20("100.000", "1000", "10.00", "10.00", "10.00") +
           ptstest::sa21("10.00", "30.00", "30.00", "30.00");
    for (int j = 0; j < 1001; ++j) lwa += sa30("100.000", std::to_string(j) + ".000", "5.000");
    lwa += ptstest::sa20("200.000", "2") + sa30("200.000", "0.000", "5.000") + sa30("200.000", "1.000", "5.000");
    lwa += "40\n";
    ptstest::ReaderRun r = run_reader(lwa);
    EXPECT_EQ(r.errors, " Stat.    100.00 : DG03 : Anzahl SA30 zu gross\r\n");
    EXPECT_EQ(r.c->IPE(2), 2);
    EXPECT_EQ(r.c->KARTE, "40");

    for (int nhyd : {1, 5}) {
        lwa = ptstest::header(0, nhyd, 2);
        lwa += ptstest::sa20("100.000", "2", "10.00", "10.00", "10.00") +
               ptstest::sa21("10.00", "30.00", "30.00", "30.00");
        lwa += rec("30", {{3, 12, "100.000"}, {13, 24, "1.0"}, {25, 36, "5.0"}, {38, 39, "PA", true}});
        lwa += rec("30", {{3, 12, "100.000"}, {13, 24, "2.0"}, {25, 36, nhyd == 1 ? "5.x" : "5.0"},
                          {50, 57, nhyd == 1 ? "" : "0.1?"}});
        lwa += ptstest::sa20("200.000", "2") + sa30("200.000", "0.000", "5.000") + sa30("200.000", "1.000", "5.000");
        lwa += "40\n";
        r = run_reader(lwa);
        EXPECT_EQ(r.errors,
                  " Stat.    100.00 : DL02 : Lesefehler SA30 bei y =    2.00\r\n"
                  "\r\n\r\n      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****\r\n")
            << nhyd;
        EXPECT_EQ(r.c->IPE(1), 2) << nhyd;
    }
}

// A program that does not know the input convention IKONV 3 (its SA21 K
// values are never scaled) converts the point roughness of a ks profile
// from mm to m all the same; the reference reader leaves the point values
// as written under IKONV 3.
TEST(PointData, InputConventionThreeUnknownToAProgram) {
    std::string lwa = ptstest::header(0, 3, 2, "000", 3);
    lwa += ptstest::sa20("100.000", "3", "10.00", "10.00", "10.00") +
           ptstest::sa21("10.00", "20.00", "100.00", "40.00", "P");
    lwa += sa30("100.000", "0.000", "5.000", "PA") +
           rec("30", {{3, 12, "100.000"}, {13, 24, "1.000"}, {25, 36, "5.000"}, {74, 80, "150"}}) +
           sa30("100.000", "2.000", "5.000", "PE");
    lwa += ptstest::sa20("200.000", "2") + sa30("200.000", "0.000", "5.000") + sa30("200.000", "1.000", "5.000");
    lwa += "40\n";

    // Reference: K values times 1000; point 1 takes the channel K value
    // (100000) times 0.001, the points after it keep 150.
    wsptest::ReadResult r = wsptest::read_data_set(lwa);
    EXPECT_EQ(r.errors, "");
    EXPECT_FLOAT_EQ(r.c->RKST(1, 1), 100.0f);
    EXPECT_FLOAT_EQ(r.c->RKST(1, 2), 150.0f);
    EXPECT_FLOAT_EQ(r.c->RKST(1, 3), 150.0f);

    // Without the convention: K values as written, every point in m.
    wsp::ReaderSettings s;
    s.ikonv_kfactor = false;
    r = wsptest::read_data_set(lwa, s);
    EXPECT_EQ(r.errors, "");
    EXPECT_FLOAT_EQ(r.c->RKST(1, 1), 0.1f);
    EXPECT_FLOAT_EQ(r.c->RKST(1, 2), 0.15f);
    EXPECT_FLOAT_EQ(r.c->RKST(1, 3), 0.15f);
}

// NHYD 4 with dp given and ax or ay 0: the density cannot be formed; it is
// reported as out of range (DF01, with the error-file text of DG14) and
// kept as 0, and the test of ax and ay against dp reports as well.
TEST(PointMessages, DensityWithoutSpacing) {
    struct Case {
        const char *ax, *ay, *log;
    };
    for (const Case& k : {Case{"0", "0.500", "   100.0000 : dp-Wert > ax :  Pkt-Nr.   2\r\n"
                                              "              WARNUNG  DG11 \r\n"},
                          Case{"0.500", "0", ""}}) {
        std::string lwa = ptstest::header(0, 4, 2);
        lwa += ptstest::sa20("100.000", "3", "10.00", "10.00", "10.00") +
               ptstest::sa21("10.00", "30.00", "30.00", "30.00");
        lwa += sa30("100.000", "0.000", "5.000", "PA");
        lwa += rec("30", {{3, 12, "100.000"}, {13, 24, "2.000"}, {25, 36, "4.000"}, {50, 57, "0.050"},
                          {58, 65, k.ax}, {66, 73, k.ay}});
        lwa += sa30("100.000", "4.000", "5.000", "PE");
        lwa += ptstest::sa20("200.000", "2") + sa30("200.000", "0.000", "5.000") + sa30("200.000", "1.000", "5.000");
        lwa += "40\n";
        const ptstest::ReaderRun r = run_reader(lwa);
        const std::string st = "             Station     100.00 m\r\n";
        const std::string abort = "\r\n\r\n      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****\r\n";
        EXPECT_EQ(r.listing, st + "\r\n      ***** unzul. SVA-WERT in SA30 PUNKT-NR. =     2 ***** DF01 *****\r\n" + st +
                                 "\r\n      ***** Abstand ax oder ay < dp  ***** DG14 *****\r\n"
                                 "              y-Wert     2.00\r\n" +
                                 abort)
            << k.ax;
        EXPECT_EQ(r.errors, " Stat.    100.00 : DG14 : unzul. dp-WERT bei y =    2.00\r\n"
                            " Stat.    100.00 : DG14 : Abstand ax oder ay < dp bei y =    2.00\r\n" +
                                abort)
            << k.ax;
        EXPECT_EQ(r.log, k.log) << k.ax;
        EXPECT_FLOAT_EQ(r.c->SVA(1, 2), 0.0f) << k.ax;
        EXPECT_EQ(r.c->NPR, 0) << k.ax;
    }
}

// A point station 0.005 off the SA20 station as written is a mismatch;
// one 0.0049 off is not.
TEST(PointData, StationToleranceAsWritten) {
    const std::pair<const char*, bool> cases[] = {
        {"100.005", true}, {"99.995", true}, {"100.0049", false}, {"99.9951", false}};
    for (const auto& [st, off] : cases) {
        std::string lwa = ptstest::header(0, 1, 2);
        lwa += ptstest::sa20("100.000", "2", "10.00", "10.00", "10.00") +
               ptstest::sa21("10.00", "30.00", "30.00", "30.00");
        lwa += sa30("100.000", "0.000", "5.000", "PA") + sa30(st, "1.000", "5.000", "PE");
        lwa += ptstest::sa20("200.000", "2") + sa30("200.000", "0.000", "5.000") + sa30("200.000", "1.000", "5.000");
        lwa += "40\n";
        const ptstest::ReaderRun r = run_reader(lwa);
        EXPECT_EQ(r.errors,
                  off ? " Stat.    100.00 : DF04 : Stationsangaben in SA20 und SA30 stimmen nicht ueberein\r\n" : "")
            << st;
        EXPECT_EQ(r.listing, off ? "\r\n      ***** Stationsangaben stimmen nicht ueberein *****  DF06  *****\r\n"
                                   " SA20 =  0.100D+03   SA30 =  0.100D+03\r\n"
                                 : "")
            << st;
    }
}

}  // namespace

namespace {

// A program whose reader keeps every point code as written and knows no
// side codes LF and RF (as the data extension's does) overrides two hooks.
class CodeKeepingReader : public wsp::Reader {
public:
    using wsp::Reader::Reader;
    std::vector<std::string> codes;

protected:
    void point_read(int I, int J, const PointRec& p) override {
        codes.push_back(std::to_string(I) + "/" + std::to_string(J) + ":" + p.code);
    }
    bool point_side_codes() const override { return false; }
};

TEST(PointHooks, CodesAsWrittenAndNoSideCodes) {
    std::string lwa = ptstest::header(0, 1, 2);
    lwa += ptstest::sa20("200.000", "3", "10.00", "10.00", "10.00") + ptstest::sa21("10.00", "30.00", "30.00", "30.00");
    lwa += sa30("200.000", "0.000", "5.000", "pa") + sa30("200.000", "1.000", "4.000", "LF") +
           sa30("200.000", "2.000", "5.000", "pe");
    lwa += ptstest::sa20("100.000", "2") + sa30("100.000", "0.000", "5.000") + sa30("100.000", "1.000", "5.000");
    lwa += "40\n";
    ptstest::ReaderRun r;
    r.c = wsp::make_comwsp();
    const std::string dir = wsptest::make_temp_dir();
    wspio::Units u;
    ptstest::open_units(u, *r.c, dir, lwa);
    CodeKeepingReader reader(*r.c, u);
    reader.readn();
    reader.wspein();
    ptstest::collect(r, u, dir);
    EXPECT_EQ(reader.codes, (std::vector<std::string>{"1/1:pa", "1/2:LF", "1/3:pe", "2/1:  ", "2/2:  "}));
    EXPECT_EQ(r.errors, " Stat.    200.00 : DS04 : Fehler Punktmarkierung bei y =    1.00\r\n");
    EXPECT_EQ(r.c->IPA(1), 1);
    EXPECT_EQ(r.c->IRE(1), 3);
    EXPECT_EQ(r.c->C8A(1), 1);  // LF is no side code here
}

}  // namespace

namespace {

// The conversions of the record readers hold values out of range at the
// ends of the range instead of converting them undefined.
TEST(NumberConversions, OutOfRangeHeldAtTheEnds) {
    EXPECT_EQ(wsp::cut_int(12.9), 12);
    EXPECT_EQ(wsp::cut_int(-12.9), -12);
    EXPECT_EQ(wsp::cut_int(1.0e300), 2147483647);
    EXPECT_EQ(wsp::cut_int(-1.0e300), -2147483647 - 1);
    EXPECT_EQ(wsp::cut_int(std::nan("")), 0);
    EXPECT_FLOAT_EQ(wsp::to_real(100.004), 100.004f);
    EXPECT_EQ(wsp::to_real(1.0e300), std::numeric_limits<float>::max());
    EXPECT_EQ(wsp::to_real(-1.0e300), -std::numeric_limits<float>::max());
    EXPECT_EQ(wsp::to_real(std::nan("")), 0.0f);
}

}  // namespace
