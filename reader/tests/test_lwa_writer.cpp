// The LWA record writers: the columns of every record in each layout the
// converters write and the place where each line ends.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "reader/lwa_writer.hpp"

namespace {

namespace lwa = wsp::lwa;

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The layouts the converters write (each converter names its own).
// SA14 with a fourth zero field (VIRENTA).
constexpr lwa::Sa14Layout kSa14FourZeros{.zero_fields = 4};
// SA15 with the tolerances and CWR in ten columns (KELBRANO) or in eight
// after a DELCAR of 0.00 (VIRENTA).
constexpr lwa::Sa15Layout kSa15Cwr10{.epsh = 0.005f, .epsv = 0.1f, .cwr_width = 10};
// With a DELCAR of 0.00 in two decimals in columns 51-58, where the plain layout writes 0.667, CWR
// takes eight columns instead of ten, so the line ends at 78 rather than 80.
constexpr lwa::Sa15Layout kSa15Cwr8{
    .epsh = 0.005f, .epsv = 0.1f, .delcar = 0.0f, .delcar_decimals = 2, .cwr_width = 8};
// Stations with one (HOLTEMU), two (DUNAVEL, KELBRANO, SORIMAK) or three
// (VIRENTA) decimals.
constexpr lwa::Sa20Layout kSa20One{.station_decimals = 1};
constexpr lwa::Sa20Layout kSa20Two{.station_decimals = 2};
constexpr lwa::Sa20Layout kSa20Three{.station_decimals = 3};
// SA21: Q with three decimals (DUNAVEL), with IKD (KELBRANO).
constexpr lwa::Sa21Layout kSa21Q3{.station_decimals = 2, .q_decimals = 3};
constexpr lwa::Sa21Layout kSa21One{.station_decimals = 1};
// IKD adds a two-column field after IDP, which ends the SA21 line at 80 instead of 78.
constexpr lwa::Sa21Layout kSa21Ikd{.station_decimals = 2, .ikd = true};
constexpr lwa::Sa21Layout kSa21Two{.station_decimals = 2};
constexpr lwa::Sa21Layout kSa21Three{.station_decimals = 3};
// SA30 of DUNAVEL: without and with the point roughness in 71-78.
constexpr lwa::Sa30Layout kSa30Plain{};
// The roughness field is given as start column, width and decimals: {71, 8, 2} writes 35.0 as "
// 35.00" in columns 71-78.
constexpr lwa::Sa30Layout kSa30Rough71{.roughness = {71, 8, 2}};
// SA30 of HOLTEMU by NHYD: vegetation (4 and more), roughness (3), plain.
constexpr lwa::Sa30Layout kSa30HoltemuVegetation{
    .station_decimals = 1, .vegetation = true, .roughness = {74, 6, 1}};
// The 30-column remark starts at column 41 and reaches 70; it is written on the first point only,
// while the roughness in 74-79 pads every point to column 73.
constexpr lwa::Sa30Layout kSa30HoltemuRough{.station_decimals = 1, .remark_width = 30, .roughness = {74, 6, 1}};
constexpr lwa::Sa30Layout kSa30HoltemuPlain{.station_decimals = 1, .remark_width = 30};
// SA30 of KELBRANO: remark and profile number on the first point,
// vegetation and roughness on every point.
constexpr lwa::Sa30Layout kSa30Kelbrano{.yz_decimals = 3,
                                        .remark_width = 4,
                                        .profile_number = true,
                                        .vegetation = true,
                                        .roughness = {74, 7, 1}};
// SA30 without point code (VIRENTA); with coordinates (SORIMAK).
constexpr lwa::Sa30Layout kSa30NoCode{.station_decimals = 3, .yz_decimals = 3, .point_code = false};
constexpr lwa::Sa30Layout kSa30Three{.yz_decimals = 3};
// Coordinates leave columns 40-80 blank and write the two coordinates with three decimals in 81-95
// and 96-110.
constexpr lwa::Sa30Layout kSa30Coordinates{.yz_decimals = 3, .coordinates = true};

// A title is its code and a text padded or cut to 60 columns, 62 characters in all; a 62-character
// text loses its last two, and leading blanks are kept.
TEST(LwaOutput, Titles) {
    EXPECT_EQ(lwa::title("10", "Umsetzung HEC-RAS-Daten --> LWA-Format"),
              "10Umsetzung HEC-RAS-Daten --> LWA-Format" + sp(22));
    EXPECT_EQ(lwa::title("13", std::string(55, 'a') + "bcdefgh"), "13" + std::string(55, 'a') + "bcdef");
    EXPECT_EQ(lwa::title("11", ""), "11" + sp(60));
    EXPECT_EQ(lwa::title("12", "  x"), "12  x" + sp(57));
}

TEST(LwaOutput, Sa14) {
    // The constant 1 fills columns 3-4, the next arguments 5-6, 7-8 and 9-12, followed by three
    // zero fields and a final 0 at column 78.
    EXPECT_EQ(lwa::sa14(lwa::kSa14Plain, 3, 1, 4), "14 1 3 1   4   0   0   0" + sp(53) + "0");
    // Adjacent fields have no blank between them, so a third argument of 1000 runs into the 2
    // before it.
    EXPECT_EQ(lwa::sa14(lwa::kSa14Plain, 1, 2, 1000), "14 1 1 21000   0   0   0" + sp(53) + "0");
    EXPECT_EQ(lwa::sa14(kSa14FourZeros, 1, 1, 12), "14 1 1 1  12   0   0   0   0" + sp(49) + "0");
    // 12345 needs five columns, more than its field's four, so the field is filled with stars.
    EXPECT_EQ(lwa::sa14(lwa::kSa14Plain, 7, 2, 12345), "14 1 7 2****   0   0   0" + sp(53) + "0");
    EXPECT_EQ(lwa::sa14(lwa::kSa14Plain, 3, 1, 4).size(), 78u);
}

// SA15 writes four zero fields, the two tolerances with three decimals, 0.667 and 1.310; CWR is
// added only by the layouts that give it a width.
TEST(LwaOutput, Sa15) {
    const std::string zeros = "15    0.00    0.00    0.00    0.00";
    EXPECT_EQ(lwa::sa15(lwa::kSa15Plain), zeros + "   0.000   0.000   0.667       1.310");
    EXPECT_EQ(lwa::sa15(kSa15Cwr10), zeros + "   0.005   0.100   0.667       1.310     1.500");
    EXPECT_EQ(lwa::sa15(kSa15Cwr8), zeros + "   0.005   0.100    0.00       1.310   1.500");
}

// SA20 holds the code, the station in 3-12 with the layout's decimals, the count in 13-16, three
// distances in eight columns each and three zero fields up to column 64.
TEST(LwaOutput, Sa20EndsAtColumn64) {
    const std::string tail = "    0.00    0.00    0.00";
    EXPECT_EQ(lwa::sa20(kSa20Two, "20", 1050.0f, 5, 95.0f, 100.0f, 105.0f),
              "20   1050.00   5   95.00  100.00  105.00" + tail);
    EXPECT_EQ(lwa::sa20(kSa20One, "20", 12345.6f, 12, 1.0f, 1.0f, 1.0f),
              "20   12345.6  12    1.00    1.00    1.00" + tail);
    EXPECT_EQ(lwa::sa20(kSa20Two, "DD", 12345.0f, 598, 0.1f, 0.1f, 0.1f),
              "DD  12345.00 598    0.10    0.10    0.10" + tail);
    // The station is passed as a double here; 123456.00 needs nine columns, so its eight-column
    // field becomes stars.
    EXPECT_EQ(lwa::sa20(kSa20Three, "20", 100.001, 3, 123456.0f, 0.0f, 0.0f),
              "20   100.001   3********    0.00    0.00" + tail);
    EXPECT_EQ(lwa::sa20(kSa20Two, "20", 1250.5f, 7, 50.0f, 50.0f, 50.0f).size(), 64u);
}

// SA21 runs: station 3-12, Q 13-20, three roughness values, ZETA, DKUK and RHK in eight columns
// each up to 68, SJOD with four decimals in 69-75 and IDP in 76-78.
TEST(LwaOutput, Sa21) {
    lwa::Sa21 r;
    r.station = 1050.0f;
    r.q = 1.0f;
    // 1/0.035 = 28.571... and 1/0.03 = 33.333... are rounded to two decimals, 28.57 and 33.33; Q
    // takes three decimals in this layout.
    r.rkl = 1.0f / 0.035f;
    r.rkf = 1.0f / 0.03f;
    r.rkr = 25.0f;
    EXPECT_EQ(lwa::sa21(kSa21Q3, r),
              "21   1050.00   1.000   28.57   33.33   25.00    0.00    0.00    0.00 0.0000  0");

    lwa::Sa21 h;
    h.station = 100.0f;
    h.q = 12.5f;
    h.rkl = 25.0f;
    h.rkf = 35.0f;
    h.rkr = 25.0f;
    h.zeta = 0.5f;
    h.dkuk = 100.0f;
    h.rhk = 1.25f;
    h.sjod = 0.0015f;
    h.idp = 72;
    EXPECT_EQ(lwa::sa21(kSa21One, h),
              "21     100.0   12.50   25.00   35.00   25.00    0.50  100.00    1.25 0.0015 72");

    lwa::Sa21 k;
    k.code = "DD";
    k.station = 12345.0f;
    k.q = 3.5f;
    k.dkuk = 0.8f;
    k.idp = 11;
    EXPECT_EQ(lwa::sa21(kSa21Ikd, k),
              "DD  12345.00    3.50    0.00    0.00    0.00    0.00    0.80    0.00 0.0000 11 0");

    lwa::Sa21 v;
    v.station = 100.001;
    v.q = 10.0f;
    v.rkl = 25.0f;
    v.rkf = 35.0f;
    v.rkr = 25.0f;
    EXPECT_EQ(lwa::sa21(kSa21Three, v),
              "21   100.001   10.00   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0");
    lwa::Sa21 s = v;
    s.station = 1250.5f;
    s.q = 100.0f;
    EXPECT_EQ(lwa::sa21(kSa21Two, s),
              "21   1250.50  100.00   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0");
}

TEST(LwaOutput, FlowChangeLineEndsAfterTheDischarge) {
    // The flow-change line stops after Q at column 20; 12345.000 needs nine of Q's eight columns
    // and becomes stars.
    EXPECT_EQ(lwa::flow_change(kSa21Q3, 1150.0f, 15.0f), "21   1150.00  15.000");
    EXPECT_EQ(lwa::flow_change(kSa21Q3, 5.99f, 12345.0f), "21      5.99********");
}

TEST(LwaOutput, Sa29) {
    // Columns 3-16 stay blank; the four values take eight columns each, 17-48.
    EXPECT_EQ(lwa::sa29(100.5f, 5.0f, 0.55f, 1.2f), "29" + sp(14) + "  100.50    5.00    0.55    1.20");
}

TEST(LwaOutput, Sa30Dunavel) {
    lwa::Sa30 p;
    p.station = 1050.0f;
    p.y = 10.0f;
    p.z = 100.9f;
    p.pcode = "LU";
    p.rough = 35.0f;  // not written without a roughness field
    EXPECT_EQ(lwa::sa30(kSa30Plain, p), "30   1050.00       10.00      100.90 LU");
    p.pcode = "";
    // An empty point code still writes blanks up to column 39.
    EXPECT_EQ(lwa::sa30(kSa30Plain, p), "30   1050.00       10.00      100.90   ");
    p.pcode = "RU";
    EXPECT_EQ(lwa::sa30(kSa30Rough71, p), "30   1050.00       10.00      100.90 RU" + sp(31) + "   35.00");
    p.rough = 100.0f;
    // 100.00 fills all eight columns of the field; the largest float does not fit and gives stars.
    EXPECT_EQ(lwa::sa30(kSa30Rough71, p), "30   1050.00       10.00      100.90 RU" + sp(31) + "  100.00");
    p.rough = std::numeric_limits<float>::max();
    EXPECT_EQ(lwa::sa30(kSa30Rough71, p), "30   1050.00       10.00      100.90 RU" + sp(31) + "********");
}

TEST(LwaOutput, Sa30Holtemu) {
    lwa::Sa30 p;
    p.station = 100.0f;
    p.y = 10.0f;
    p.z = 100.9f;
    p.pcode = "LU";
    p.dp = 0.03f;
    p.ax = 0.3f;
    p.ay = 0.3f;
    p.rough = 50.0f;
    p.remark = "";
    const std::string head = "30     100.0       10.00      100.90 LU";
    p.first = true;
    // Vegetation puts DP, AX and AY with three decimals in 50-73 after ten blank columns, and the
    // roughness follows in 74-79, on first and other points alike.
    EXPECT_EQ(lwa::sa30(kSa30HoltemuVegetation, p), head + sp(10) + "   0.030   0.300   0.300  50.0");
    p.first = false;
    EXPECT_EQ(lwa::sa30(kSa30HoltemuVegetation, p), head + sp(10) + "   0.030   0.300   0.300  50.0");
    p.first = true;
    EXPECT_EQ(lwa::sa30(kSa30HoltemuRough, p), head + sp(34) + "  50.0");
    p.first = false;
    EXPECT_EQ(lwa::sa30(kSa30HoltemuRough, p), head + sp(34) + "  50.0");
    p.first = true;
    // With the remark layout the first point is padded through the 30 remark columns to 70 even
    // when the remark is empty; another point ends at 39.
    EXPECT_EQ(lwa::sa30(kSa30HoltemuPlain, p), head + sp(31));
    p.first = false;
    EXPECT_EQ(lwa::sa30(kSa30HoltemuPlain, p), head);
}

TEST(LwaOutput, Sa30Kelbrano) {
    lwa::Sa30 p;
    p.station = 12345.0f;
    p.y = 10.0f;
    p.z = 100.9f;
    p.pcode = "LB";
    p.remark = "PRF      ";
    p.number = 17;
    p.dp = 0.03f;
    p.ax = 0.3f;
    p.ay = 0.3f;
    p.rough = 50.0f;
    p.first = true;
    const std::string head = "30  12345.00      10.000     100.900 LB";
    const std::string tail = "   0.030   0.300   0.300   50.0";
    // The remark is cut to four columns, "PRF ", and the profile number ends at column 49; other
    // points leave 40-49 blank but keep vegetation and roughness, which reach column 80.
    EXPECT_EQ(lwa::sa30(kSa30Kelbrano, p), head + " PRF    17" + tail);
    p.first = false;
    EXPECT_EQ(lwa::sa30(kSa30Kelbrano, p), head + sp(10) + tail);
}

TEST(LwaOutput, Sa30VirentaAndSorimak) {
    lwa::Sa30 v;
    v.station = 100.001;
    v.y = -5.0f;
    v.z = 0.0f;
    v.pcode = "LU";  // not written
    // The station comes as a double with three decimals; without a point code the line ends after
    // Z at column 36.
    EXPECT_EQ(lwa::sa30(kSa30NoCode, v), "30   100.001      -5.000       0.000");

    lwa::Sa30 s;
    s.station = 1250.5f;
    s.y = 12.5f;
    s.z = 100.25f;
    s.rw = 3500123.456;
    s.hw = 5700456.789;
    EXPECT_EQ(lwa::sa30(kSa30Three, s), "30   1250.50      12.500     100.250   ");
    EXPECT_EQ(lwa::sa30(kSa30Coordinates, s),
              "30   1250.50      12.500     100.250   " + sp(41) + "    3500123.456    5700456.789");
}

// Where each layout's lines end, whatever the values.
TEST(LwaOutput, LineLengths) {
    // One point carries the first-point flag and a remark, the other keeps the defaults, so the
    // lengths cover both kinds of point.
    lwa::Sa30 first;
    first.first = true;
    first.remark = "PRF";
    lwa::Sa30 other;
    struct Case {
        const char* what;
        fmtrec::Text line;
        std::size_t length;
    };
    const Case cases[] = {
        {"SA14 three zeros", lwa::sa14(lwa::kSa14Plain, 1, 1, 1), 78},
        {"SA14 four zeros", lwa::sa14(kSa14FourZeros, 1, 1, 1), 78},
        {"SA15 without CWR", lwa::sa15(lwa::kSa15Plain), 70},
        {"SA15 CWR F10.3", lwa::sa15(kSa15Cwr10), 80},
        {"SA15 CWR F8.3", lwa::sa15(kSa15Cwr8), 78},
        {"SA20 one decimal", lwa::sa20(kSa20One, "20", 1.0f, 1, 1.0f, 1.0f, 1.0f), 64},
        {"SA20 three decimals", lwa::sa20(kSa20Three, "20", 1.0, 1, 1.0f, 1.0f, 1.0f), 64},
        {"SA21 without IKD", lwa::sa21(kSa21Two, lwa::Sa21{}), 78},
        {"SA21 with IKD", lwa::sa21(kSa21Ikd, lwa::Sa21{}), 80},
        {"flow change", lwa::flow_change(kSa21Q3, 1.0f, 1.0f), 20},
        {"SA30 without code", lwa::sa30(kSa30NoCode, first), 36},
        {"SA30 plain", lwa::sa30(kSa30Three, other), 39},
        {"SA30 remark, first point", lwa::sa30(kSa30HoltemuPlain, first), 70},
        {"SA30 remark, other point", lwa::sa30(kSa30HoltemuPlain, other), 39},
        {"SA30 number and roughness, first point", lwa::sa30(kSa30Kelbrano, first), 80},
        {"SA30 roughness in 74-79", lwa::sa30(kSa30HoltemuRough, other), 79},
        {"SA30 roughness in 71-78", lwa::sa30(kSa30Rough71, other), 78},
        {"SA30 coordinates", lwa::sa30(kSa30Coordinates, first), 110},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line.size(), c.length) << c.what << ": '" << c.line.str() << "'";
}

// A layout whose fields would share columns is a programming error.
TEST(LwaOutput, OverlappingFieldsAreRejected) {
    lwa::Sa30 p;
    p.first = true;
    constexpr lwa::Sa30Layout kRoughOverZ{.roughness = {30, 8, 2}};
    constexpr lwa::Sa30Layout kRemarkOverVegetation{.remark_width = 10, .vegetation = true};
    // The roughness at columns 30-37 would cover part of Z in 25-36.
    EXPECT_THROW(lwa::sa30(kRoughOverZ, p), std::invalid_argument);
    // A 10-column remark from column 41 reaches 50, where DP starts.
    EXPECT_THROW(lwa::sa30(kRemarkOverVegetation, p), std::invalid_argument);
    p.first = false;  // no remark on this point, no overlap
    // Vegetation without roughness ends at column 73.
    EXPECT_EQ(lwa::sa30(kRemarkOverVegetation, p).size(), 73u);
}

TEST(LwaOutput, EndRecords) {
    // SA40 writes IRB and IQTYP, the level and HE with two decimals and the slope with five; a
    // zero level still writes 0.00.
    EXPECT_EQ(lwa::sa40(1, 0, 100.0f, 0.0f, 0.001f), "40 1 0  100.00    0.00   0.00100");
    EXPECT_EQ(lwa::sa40(1, 0, 0.0f, 0.0f, 0.0f), "40 1 0    0.00    0.00   0.00000");
    // The variant always writes IQTYP 5 and HE 0.00, then the number in 38-39 and a text of 20
    // columns: a longer text is cut, a shorter one is right-justified, as "PF 2" after 16 blanks
    // shows.
    EXPECT_EQ(lwa::sa40_variant(5, 100.0f, 0.0012f, 1, "HQ 10" + sp(25)),
              "40 5 5  100.00    0.00   0.00120" + sp(5) + " 1HQ 10" + sp(15));
    EXPECT_EQ(lwa::sa40_variant(1, 101.75f, 0.0f, 10, "Hochwasser mit Vorland 2026"),
              "40 1 5  101.75    0.00   0.00000" + sp(5) + "10Hochwasser mit Vorla");
    // Level and slope rounded from their double values (as 4-byte reals
    // 100.035 and 0.000125 would give 100.04 and 0.00012).
    EXPECT_EQ(lwa::sa40_variant(1, 100.035, 0.000125, 2, "PF 2"),
              "40 1 5  100.03    0.00   0.00013" + sp(5) + " 2" + sp(16) + "PF 2");
    // The end and final records are their two-column codes alone.
    EXPECT_EQ(lwa::end41(), "41");
    EXPECT_EQ(lwa::sa99(), "99");
}

}  // namespace
