// The converters' LWA record writers: the columns of every record and the
// place where each line ends.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "lwa_writer.hpp"

namespace {

namespace lwa = wsp::lwa;
using lwa::Program;

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(LwaOutput, Titles) {
    EXPECT_EQ(lwa::title("10", "Umsetzung HEC-RAS-Daten --> LWA-Format"),
              "10Umsetzung HEC-RAS-Daten --> LWA-Format" + sp(22));
    EXPECT_EQ(lwa::title("13", std::string(55, 'a') + "bcdefgh"), "13" + std::string(55, 'a') + "bcdef");
    EXPECT_EQ(lwa::title("11", ""), "11" + sp(60));
    EXPECT_EQ(lwa::title("12", "  x"), "12  x" + sp(57));
}

TEST(LwaOutput, Sa14) {
    EXPECT_EQ(lwa::sa14(Program::Dunavel, 3, 1, 4), "14 1 3 1   4   0   0   0" + sp(53) + "0");
    EXPECT_EQ(lwa::sa14(Program::Sorimak, 1, 2, 1000), "14 1 1 21000   0   0   0" + sp(53) + "0");
    EXPECT_EQ(lwa::sa14(Program::Virenta, 1, 1, 12), "14 1 1 1  12   0   0   0   0" + sp(49) + "0");
    EXPECT_EQ(lwa::sa14(Program::Kelbrano, 7, 2, 12345), "14 1 7 2****   0   0   0" + sp(53) + "0");
    EXPECT_EQ(lwa::sa14(Program::Dunavel, 3, 1, 4).size(), 78u);
}

TEST(LwaOutput, Sa15) {
    const std::string zeros = "15    0.00    0.00    0.00    0.00";
    EXPECT_EQ(lwa::sa15(Program::Dunavel), zeros + "   0.000   0.000   0.667       1.310");
    EXPECT_EQ(lwa::sa15(Program::Holtemu), lwa::sa15(Program::Dunavel));
    EXPECT_EQ(lwa::sa15(Program::Sorimak), lwa::sa15(Program::Dunavel));
    EXPECT_EQ(lwa::sa15(Program::Kelbrano), zeros + "   0.005   0.100   0.667       1.310     1.500");
    EXPECT_EQ(lwa::sa15(Program::Virenta), zeros + "   0.005   0.100    0.00       1.310   1.500");
}

TEST(LwaOutput, Sa20EndsAtColumn64) {
    const std::string tail = "    0.00    0.00    0.00";
    EXPECT_EQ(lwa::sa20(Program::Dunavel, "20", 1050.0f, 5, 95.0f, 100.0f, 105.0f),
              "20   1050.00   5   95.00  100.00  105.00" + tail);
    EXPECT_EQ(lwa::sa20(Program::Holtemu, "20", 12345.6f, 12, 1.0f, 1.0f, 1.0f),
              "20   12345.6  12    1.00    1.00    1.00" + tail);
    EXPECT_EQ(lwa::sa20(Program::Kelbrano, "DD", 12345.0f, 598, 0.1f, 0.1f, 0.1f),
              "DD  12345.00 598    0.10    0.10    0.10" + tail);
    EXPECT_EQ(lwa::sa20(Program::Virenta, "20", 100.001, 3, 123456.0f, 0.0f, 0.0f),
              "20   100.001   3********    0.00    0.00" + tail);
    EXPECT_EQ(lwa::sa20(Program::Sorimak, "20", 1250.5f, 7, 50.0f, 50.0f, 50.0f).size(), 64u);
}

TEST(LwaOutput, Sa21) {
    lwa::Sa21 r;
    r.station = 1050.0f;
    r.q = 1.0f;
    r.rkl = 1.0f / 0.035f;
    r.rkf = 1.0f / 0.03f;
    r.rkr = 25.0f;
    EXPECT_EQ(lwa::sa21(Program::Dunavel, r),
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
    EXPECT_EQ(lwa::sa21(Program::Holtemu, h),
              "21     100.0   12.50   25.00   35.00   25.00    0.50  100.00    1.25 0.0015 72");

    lwa::Sa21 k;
    k.code = "DD";
    k.station = 12345.0f;
    k.q = 3.5f;
    k.dkuk = 0.8f;
    k.idp = 11;
    EXPECT_EQ(lwa::sa21(Program::Kelbrano, k),
              "DD  12345.00    3.50    0.00    0.00    0.00    0.00    0.80    0.00 0.0000 11 0");

    lwa::Sa21 v;
    v.station = 100.001;
    v.q = 10.0f;
    v.rkl = 25.0f;
    v.rkf = 35.0f;
    v.rkr = 25.0f;
    EXPECT_EQ(lwa::sa21(Program::Virenta, v),
              "21   100.001   10.00   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0");
    lwa::Sa21 s = v;
    s.station = 1250.5f;
    s.q = 100.0f;
    EXPECT_EQ(lwa::sa21(Program::Sorimak, s),
              "21   1250.50  100.00   25.00   35.00   25.00    0.00    0.00    0.00 0.0000  0");
}

TEST(LwaOutput, FlowChangeLineEndsAfterTheDischarge) {
    EXPECT_EQ(lwa::flow_change(1150.0f, 15.0f), "21   1150.00  15.000");
    EXPECT_EQ(lwa::flow_change(5.99f, 12345.0f), "21      5.99********");
}

TEST(LwaOutput, Sa29) {
    EXPECT_EQ(lwa::sa29(100.5f, 5.0f, 0.55f, 1.2f), "29" + sp(14) + "  100.50    5.00    0.55    1.20");
}

TEST(LwaOutput, Sa30Dunavel) {
    lwa::Sa30 p;
    p.station = 1050.0f;
    p.y = 10.0f;
    p.z = 100.9f;
    p.pcode = "LU";
    EXPECT_EQ(lwa::sa30(Program::Dunavel, p), "30   1050.00       10.00      100.90 LU");
    p.pcode = "";
    EXPECT_EQ(lwa::sa30(Program::Dunavel, p), "30   1050.00       10.00      100.90   ");
    p.with_rough = true;
    p.rough = 35.0f;
    p.pcode = "RU";
    EXPECT_EQ(lwa::sa30(Program::Dunavel, p), "30   1050.00       10.00      100.90 RU" + sp(31) + "   35.00");
    p.rough = 100.0f;
    EXPECT_EQ(lwa::sa30(Program::Dunavel, p), "30   1050.00       10.00      100.90 RU" + sp(31) + "  100.00");
    p.rough = std::numeric_limits<float>::max();
    EXPECT_EQ(lwa::sa30(Program::Dunavel, p), "30   1050.00       10.00      100.90 RU" + sp(31) + "********");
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
    p.nhyd = 5;
    EXPECT_EQ(lwa::sa30(Program::Holtemu, p), head + sp(10) + "   0.030   0.300   0.300  50.0");
    p.nhyd = 3;
    p.first = true;
    EXPECT_EQ(lwa::sa30(Program::Holtemu, p), head + sp(34) + "  50.0");
    p.first = false;
    EXPECT_EQ(lwa::sa30(Program::Holtemu, p), head + sp(34) + "  50.0");
    p.nhyd = 1;
    p.first = true;
    EXPECT_EQ(lwa::sa30(Program::Holtemu, p), head + sp(31));
    p.first = false;
    EXPECT_EQ(lwa::sa30(Program::Holtemu, p), head);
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
    EXPECT_EQ(lwa::sa30(Program::Kelbrano, p), head + " PRF    17" + tail);
    p.first = false;
    EXPECT_EQ(lwa::sa30(Program::Kelbrano, p), head + sp(10) + tail);
}

TEST(LwaOutput, Sa30VirentaAndSorimak) {
    lwa::Sa30 v;
    v.station = 100.001;
    v.y = -5.0f;
    v.z = 0.0f;
    v.pcode = "LU";  // not written
    EXPECT_EQ(lwa::sa30(Program::Virenta, v), "30   100.001      -5.000       0.000");

    lwa::Sa30 s;
    s.station = 1250.5f;
    s.y = 12.5f;
    s.z = 100.25f;
    EXPECT_EQ(lwa::sa30(Program::Sorimak, s), "30   1250.50      12.500     100.250   ");
    s.with_coords = true;
    s.rw = 3500123.456;
    s.hw = 5700456.789;
    EXPECT_EQ(lwa::sa30(Program::Sorimak, s),
              "30   1250.50      12.500     100.250   " + sp(41) + "    3500123.456    5700456.789");
}

TEST(LwaOutput, EndRecords) {
    EXPECT_EQ(lwa::sa40(1, 0, 100.0f, 0.0f, 0.001f), "40 1 0  100.00    0.00   0.00100");
    EXPECT_EQ(lwa::sa40(1, 0, 0.0f, 0.0f, 0.0f), "40 1 0    0.00    0.00   0.00000");
    EXPECT_EQ(lwa::sa40_variant(5, 100.0f, 0.0012f, 1, "HQ 10" + sp(25)),
              "40 5 5  100.00    0.00   0.00120" + sp(5) + " 1HQ 10" + sp(15));
    EXPECT_EQ(lwa::sa40_variant(1, 101.75f, 0.0f, 10, "Hochwasser mit Vorland 2026"),
              "40 1 5  101.75    0.00   0.00000" + sp(5) + "10Hochwasser mit Vorla");
    EXPECT_EQ(lwa::end41(), "41");
    EXPECT_EQ(lwa::sa99(), "99");
}

}  // namespace
