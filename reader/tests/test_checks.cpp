// Checks of a profile as a whole after its points: the reader runs on
// fixture LWA files and its streams are compared byte for byte with
// expected files derived by hand; the values the pass leaves in the data
// model are looked at directly.
#include <gtest/gtest.h>

#include <string>

#include "reader/tests/reader_testkit.hpp"
#include "reader/tests/test_points_lines.hpp"
#include "reader/tests/test_points_run.hpp"

namespace {

using ptstest::rec;
using ptstest::run_reader;

// Missing distances (DF03, DF04, DF05), an arch radius too small (DG10),
// markings out of order (DS05, DS06), a channel distance too large, a point
// station off the SA20 station (DF06), height steps of more than 20 m on the
// log (DG08) and distances across that fall back (DF07); the last profile
// has no distance checks, and IDP 55 lets the distances fall back.
TEST(ProfileChecks, DistancesMarkingsStationsMonotony) { wsptest::check_fixture("chk_profile"); }

// The vegetation notes of the pass on the log: dp above ax (DG11), ay above
// the foreland width (DG13), ax above the distance to the next profile
// (DG12).
TEST(ProfileChecks, VegetationNotes) { wsptest::check_fixture("chk_veg"); }

std::string sa30(const std::string& stat, const std::string& y, const std::string& z, const std::string& code = "",
                 const std::string& rw = "", const std::string& hw = "") {
    return rec("30", {{3, 12, stat}, {13, 24, y}, {25, 36, z}, {38, 39, code, true}, {81, 95, rw}, {96, 110, hw}});
}

// The arch test at its limit: PA at y = 0 and PE at y = 10 need a radius of
// 4.98; 5.0 passes.
TEST(ProfileChecks, ArchRadiusAtItsLimit) {
    std::string lwa = ptstest::header(0, 1, 2);
    lwa += ptstest::sa20("200.000", "2", "10.00", "10.00", "10.00") + ptstest::sa21("10.00", "30.00", "30.00", "30.00");
    lwa += sa30("200.000", "0.000", "5.000", "PA") + sa30("200.000", "2.000", "5.000", "PE");
    lwa += ptstest::sa20("100.000", "3") + ptstest::sa21("10.00", "30.00", "30.00", "30.00", "", "12", "", "5.00", "5.00");
    lwa += sa30("100.000", "0.000", "5.000", "PA") + sa30("100.000", "5.000", "0.000") +
           sa30("100.000", "10.000", "5.000", "PE");
    lwa += "40\n";
    const ptstest::ReaderRun r = run_reader(lwa);
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(r.listing, "");
    EXPECT_EQ(r.c->NPR, 1);
}

// The pass fills the coordinate columns of the profile: profile start,
// profile end and the lowest point from the left bank on (the SA20
// coordinates of columns 81-110 are replaced); ZS is the lowest height.
TEST(ProfileChecks, LowestPointAndCoordinates) {
    std::string lwa = ptstest::header(0, 1, 2);
    lwa += rec("20", {{3, 12, "200.000"}, {13, 16, "5"}, {17, 24, "10.00"}, {25, 32, "10.00"}, {33, 40, "10.00"},
                      {81, 95, "9.000"}, {96, 110, "9.000"}});
    lwa += ptstest::sa21("10.00", "30.00", "30.00", "30.00");
    lwa += sa30("200.000", "0.000", "3.000", "PA", "100.000", "200.000");
    lwa += sa30("200.000", "1.000", "2.000", "", "101.000", "201.000");  // lower, but before the left bank
    lwa += sa30("200.000", "2.000", "4.000", "LU", "102.000", "202.000");
    lwa += sa30("200.000", "3.000", "2.500", "", "103.000", "203.000");
    lwa += sa30("200.000", "4.000", "5.000", "PE", "104.000", "204.000");
    lwa += ptstest::sa20("100.000", "2") + sa30("100.000", "0.000", "5.000") + sa30("100.000", "1.000", "5.000");
    lwa += "40\n";
    const ptstest::ReaderRun r = run_reader(lwa);
    const wsp::Comwsp& c = *r.c;
    EXPECT_EQ(r.errors, "");
    EXPECT_FLOAT_EQ(c.ZS(1), 2.5f);
    EXPECT_DOUBLE_EQ(c.RWP(1, 1), 100.0);
    EXPECT_DOUBLE_EQ(c.HWP(1, 1), 200.0);
    EXPECT_DOUBLE_EQ(c.RWP(1, 2), 104.0);
    EXPECT_DOUBLE_EQ(c.HWP(1, 2), 204.0);
    EXPECT_DOUBLE_EQ(c.RWP(1, 3), 103.0);
    EXPECT_DOUBLE_EQ(c.HWP(1, 3), 203.0);
}

// A rising profile whose distances run 0, 5, 5, 4, 6 after the left bank:
// DF07 at the 4.0, and the lowest point looks only at the points before it.
TEST(ProfileChecks, PassEndsAtTheFirstFallingDistance) {
    std::string lwa = ptstest::header(0, 1, 2);
    lwa += ptstest::sa20("200.000", "5", "10.00", "10.00", "10.00") + ptstest::sa21("10.00", "30.00", "30.00", "30.00");
    lwa += sa30("200.000", "0.000", "5.000", "PA") + sa30("200.000", "5.000", "4.000") +
           sa30("200.000", "5.000", "3.000") + sa30("200.000", "4.000", "1.000") +
           sa30("200.000", "6.000", "0.500", "PE");
    lwa += ptstest::sa20("100.000", "2") + sa30("100.000", "0.000", "5.000") + sa30("100.000", "1.000", "5.000");
    lwa += "40\n";
    const ptstest::ReaderRun r = run_reader(lwa);
    EXPECT_EQ(r.errors, " Stat.    200.00 : DF07 : y-Werte nicht monoton steigend oder fallend\r\n");
    EXPECT_FLOAT_EQ(r.c->ZS(1), 1.0f);
    EXPECT_EQ(r.c->NPR, 1);  // DF07 does not reject
}

// A culvert shape with points (IDP 13, a mouth profile): no arch and no
// marking checks (the left bank after the right one passes), the distance
// checks still run, and ZS keeps the invert height of the shape.
TEST(ProfileChecks, CulvertShapeWithPoints) {
    std::string lwa = ptstest::header(0, 1, 3);
    lwa += ptstest::sa20("200.000", "2", "10.00", "10.00", "10.00") + ptstest::sa21("10.00", "30.00", "30.00", "30.00");
    lwa += sa30("200.000", "0.000", "5.000", "PA") + sa30("200.000", "2.000", "5.000", "PE");
    lwa += ptstest::sa20("150.000", "3") + ptstest::sa21("10.00", "30.00", "30.00", "30.00", "", "13", "", "5.00", "1.00");
    lwa += sa30("150.000", "0.000", "5.000", "RU") + sa30("150.000", "5.000", "0.000", "LU") +
           sa30("150.000", "3.000", "5.000", "PE");
    lwa += ptstest::sa20("100.000", "2") + sa30("100.000", "0.000", "5.000") + sa30("100.000", "1.000", "5.000");
    lwa += "40\n";
    const ptstest::ReaderRun r = run_reader(lwa);
    EXPECT_EQ(r.errors, " Stat.    150.00 : DF03 : Abstand zum OW-Profil im linken Vorland fehlt\r\n"
                        " Stat.    150.00 : DF04 : Abstand zum OW-Profil im Hauptgerinne fehlt\r\n"
                        " Stat.    150.00 : DF05 : Abstand zum OW-Profil im rechten Vorland fehlt\r\n"
                        "\r\n\r\n      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****\r\n");
    EXPECT_FLOAT_EQ(r.c->ZS(2), 3.5f);
}

// A line between profiles is reported once per run of such lines; the pass
// over the points of the next profile clears that, so a later gap is
// reported again. A profile that ends before the pass (IRE 0) leaves it set.
TEST(ProfileChecks, PassClearsTheGapReport) {
    auto data = [](const std::string& second_ipe, int second_points) {
        std::string lwa = ptstest::header(0, 1, 3);
        lwa += ptstest::sa20("300.000", "2", "10.00", "10.00", "10.00") +
               ptstest::sa21("10.00", "30.00", "30.00", "30.00");
        lwa += sa30("300.000", "0.000", "5.000") + sa30("300.000", "1.000", "5.000");
        lwa += "95\n";
        lwa += ptstest::sa20("200.000", second_ipe, "10.00", "10.00", "10.00");
        for (int j = 0; j < second_points; ++j) lwa += sa30("200.000", std::to_string(j) + ".000", "5.000");
        lwa += "96\n";
        lwa += ptstest::sa20("100.000", "2") + sa30("100.000", "0.000", "5.000") + sa30("100.000", "1.000", "5.000");
        return lwa + "40\n";
    };
    const std::string gap = "\r\n      ***** SA20 fehlt ******  DR01  *****\r\n";
    const std::string star = "       *****\r\n";
    const std::string abort = "\r\n\r\n      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****\r\n";

    ptstest::ReaderRun r = run_reader(data("2", 2));
    EXPECT_EQ(r.listing, gap + star + gap + star + abort);
    EXPECT_EQ(r.errors, " Stat.    300.00 : DR01 : SA20 fehlt\r\n Stat.    200.00 : DR01 : SA20 fehlt\r\n" + abort);

    // Profile 2 without points: its markings are reported, and IRE 0 ends
    // its checks before the pass.
    r = run_reader(data("0", 0));
    const std::string st = "             Station     200.00 m\r\n";
    EXPECT_EQ(r.listing, gap + star + st + "\r\n      ***** Fehler Markierung linkes Ufer ***** DS05 *****\r\n" + st +
                             "\r\n      ***** Fehler Markierung Trennflaechen ***** DS06 *****\r\n" + star + abort);
    EXPECT_EQ(r.errors, " Stat.    300.00 : DR01 : SA20 fehlt\r\n"
                        " Stat.    200.00 : DS05 : Fehler Markierung linkes Ufer\r\n"
                        " Stat.    200.00 : DS06 : Fehler Markierung Trennflaechen\r\n" +
                            abort);
}

}  // namespace
