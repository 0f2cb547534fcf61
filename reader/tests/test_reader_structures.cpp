// Structure records SA22 to SA29: bridge deck and vegetation values, plot
// text, culvert shapes, fill-height tables, side weir and weir, and which
// profiles have point records.
#include <gtest/gtest.h>

#include <string>

#include "common/tool.hpp"
#include "reader/tests/reader_testkit.hpp"

namespace {

// Plot text, vegetation values with a value out of range, mouth, egg and
// circle profiles (DF23), an SA24 culvert, a fill-height table with fewer
// rows than asked for followed by its weir, an SA28 shape.
TEST(ReaderStructures, ShapesAndFillHeightListing) { wsptest::check_fixture("struct_shapes"); }

// Vegetation values of SA26, a bridge deck (IDP 82), a side weir with its
// listing (NN 1), a side weir without SA27 (its point records then make a
// gap), IDP 72 with IKD 76 (no SA29), a mouth profile with its weir and no
// point records, a missing SA24.
TEST(ReaderStructures, WeirsDeckAndMissingRecords) { wsptest::check_fixture("struct_weirs"); }

using wsptest::rec;
using wsptest::rj;

std::string p20(const std::string& station, const std::string& ipe) {
    return rec("20", {{3, rj(station, 10)}, {13, rj(ipe, 4)}, {17, "   10.00"}, {25, "   10.00"}, {33, "   10.00"}}) +
           "\n";
}
std::string p21(const std::string& idp = "", const std::string& ikd = "", const std::string& rhk = "") {
    return rec("21", {{13, "   10.00"}, {21, "   30.00"}, {29, "   30.00"}, {37, "   30.00"}, {53, "  100.00"},
                      {61, rj(rhk, 8)}, {77, rj(idp, 2)}, {79, rj(ikd, 2)}}) +
           "\n";
}
std::string first() {
    return p20("900.00", "2") + rec("21", {{13, "   10.00"}, {21, "   30.00"}, {29, "   30.00"}, {37, "   30.00"}}) +
           "\n" + rec("30", {{3, "    900.00"}, {25, "     100.000"}, {38, "PA"}}) + "\n" +
           rec("30", {{3, "    900.00"}, {13, "      10.000"}, {25, "     100.000"}, {38, "PE"}}) + "\n";
}
std::string row(const std::string& h) { return rec("25", {{17, rj(h, 8)}, {25, "    1.00"}, {33, "    2.00"}, {41, "    3.00"}}) + "\n"; }

// Fill-height tables: a blank point count takes the next table number;
// rows go to that table; the count note; IKD 6 asks for 20 rows and no
// weir, IKD 8 and 12 ask for a weir.
TEST(ReaderStructures, FillHeightTables) {
    const std::string lwa = wsptest::header(0, 1, 4) + first() + p20("800.00", "") + p21("15", "8") + row("0.10") +
                            row("0.20") + row("0.30") + row("0.40") + row("0.50") + rec("29", {{17, "  101.00"}}) +
                            "\n" + p20("700.00", "") + p21("15", "6") + p20("600.00", "") + p21("15", "12") + "40\n";
    const auto r = wsptest::read_data_set(lwa);
    const wsp::Comwsp& c = *r.c;
    EXPECT_EQ(c.IPE(2), 1);
    EXPECT_EQ(c.IPE(3), 2);
    EXPECT_EQ(c.IPE(4), 0);  // table 3; its weir is missing, so its point records (none) are counted
    EXPECT_EQ(c.I6, 3);
    EXPECT_FLOAT_EQ(c.HKD(1, 5), 0.5f);
    EXPECT_FLOAT_EQ(c.FKD(1, 1), 3.0f);
    EXPECT_FLOAT_EQ(c.ZS(2), 100.0f);
    EXPECT_EQ(c.IKD(2), 5);
    EXPECT_FLOAT_EQ(c.HKRU(2), 101.0f);
    EXPECT_FLOAT_EQ(c.DKOK(2), 101.0f);
    EXPECT_EQ(c.IKD(3), 0);
    EXPECT_EQ(c.IKD(4), 0);
    EXPECT_EQ(c.NPR, 1);
    wsptest::expect_same("listing",
                         "     800.0000 : + + in SA21 wurden   8 SA25 angefordert, es liegen aber   5 vor\r\n"
                         "     700.0000 : + + in SA21 wurden  20 SA25 angefordert, es liegen aber   0 vor\r\n"
                         "     600.0000 : + + in SA21 wurden  12 SA25 angefordert, es liegen aber   0 vor\r\n"
                         "\r\n      ***** SA29 fehlt ******  DR01  *****\r\n"
                         "     600.0000 : + + in SA20 wurden   3 SA30 angefordert, es liegen aber   0 vor\r\n",
                         r.listing);
    wsptest::expect_same("errors", " Stat.    600.00 : DR01 : SA29 fehlt\r\n", r.errors);
}

// More than 20 rows: the rest is reported and echoed, not stored; a table
// number beyond the tables of the data model (DG07) stores nothing; an IKD
// outside 5..20 is DG06.
TEST(ReaderStructures, FillHeightLimits) {
    std::string many = wsptest::header(0, 1, 3) + first() + p20("800.00", "") + p21("15", "10");
    for (int k = 1; k <= 22; ++k) many += row(std::to_string(k) + ".00");
    many += p20("700.00", "31") + p21("15", "5") + row("9.00") + "40\n";
    const auto r = wsptest::read_data_set(many);
    const wsp::Comwsp& c = *r.c;
    EXPECT_FLOAT_EQ(c.HKD(1, 20), 20.0f);
    EXPECT_EQ(c.IKD(2), 10);
    EXPECT_EQ(c.I6, 31);
    for (int t = 1; t <= 30; ++t) EXPECT_NE(c.HKD(t, 1), 9.0f) << "table " << t;
    const std::string echo21 =
        "  " + rec("25", {{17, "   21.00"}, {25, "    1.00"}, {33, "    2.00"}, {41, "    3.00"}, {120, " "}});
    const std::string echo22 =
        "  " + rec("25", {{17, "   22.00"}, {25, "    1.00"}, {33, "    2.00"}, {41, "    3.00"}, {120, " "}});
    wsptest::expect_same("listing",
                         "\r\n      ***** Es sollen mehr als    20 SA25 eingelesen werden *****\r\n" + echo21 + "\r\n" +
                             echo22 + "\r\n" + "\r\n      ***** SA29 fehlt ******  DR01  *****\r\n" +
                             "     800.0000 : + + in SA20 wurden   1 SA30 angefordert, es liegen aber   0 vor\r\n" +
                             "\r\n***** Anzahl der Sonderprofile mit IDP=15 bzw. IDP=25 ist zu gross ***** DG07 *****\r\n" +
                             "     700.0000 : + + in SA21 wurden  20 SA25 angefordert, es liegen aber   1 vor\r\n",
                         r.listing);
    wsptest::expect_same("errors",
                         " Stat.    800.00 : DR01 : SA29 fehlt\r\n"
                         " Stat.    700.00 : DG07 : Anzahl der Fuellhoehenprofile zu gross\r\n",
                         r.errors);
    EXPECT_EQ(c.NPR, 1);

    const auto g = wsptest::read_data_set(wsptest::header(0, 1, 2) + first() + p20("800.00", "") +
                                          p21("15", "30") + row("1.00") + "40\n");
    EXPECT_EQ(g.errors.substr(0, 67), " Stat.    800.00 : DG06 : Wert von IKD nicht zulaessig > IKD = 30\r\n");
    EXPECT_EQ(g.c->NPR, 0);
}

// SA22 with its last three values blank sets NKA22, SA26 does not; a
// structure record that does not read is DL01 and the points follow.
TEST(ReaderStructures, VegetationFlagAndUnreadableRecords) {
    const std::string veg = rec("22", {{21, "    0.50"}}) + "\n";
    const auto a = wsptest::read_data_set(wsptest::header(0, 1, 2) + first() + p20("800.00", "0") + p21() + veg + "40\n");
    EXPECT_EQ(a.c->NKA22, 1);
    EXPECT_FLOAT_EQ(a.c->UL0L(2), 0.5f);
    EXPECT_FLOAT_EQ(a.c->UL0L(1), 1.0f);
    const auto b = wsptest::read_data_set(wsptest::header(0, 1, 2) + first() + p20("800.00", "0") + p21() + "26" +
                                          veg.substr(2) + "40\n");
    EXPECT_EQ(b.c->NKA22, 0);
    EXPECT_FLOAT_EQ(b.c->UL0L(2), 0.5f);

    const auto d = wsptest::read_data_set(wsptest::header(0, 1, 2) + first() + p20("800.00", "2") + p21() +
                                          rec("23", {{13, "   1x.00"}}) + "\n" +
                                          rec("30", {{3, "    800.00"}, {25, "     100.000"}}) + "\n" +
                                          rec("30", {{3, "    800.00"}, {13, "      10.000"}, {25, "     100.000"}}) +
                                          "\n40\n");
    EXPECT_EQ(d.c->NPR, 0);
    EXPECT_FLOAT_EQ(d.c->Y(2, 2), 10.0f);  // the points were read
    wsptest::expect_same("listing", "   Station:   800.000  *** Lesefehler SA23 ***\r\n" +
                                        std::string("\r\n\r\n      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****\r\n"),
                         d.listing);
    wsptest::expect_same("errors", " Stat.    800.00 : DL01 : Lesefehler SA23\r\n" +
                                       std::string("\r\n\r\n      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****\r\n"),
                         d.errors);
}

// The sizes listed for mouth and egg profiles are worked out from the
// radius as written: 0.35 m gives a mouth of 700/525, 0.0025 m an egg of
// 2000*0.0025+0.5 = 5.5 -> 5, 3000*0.0025+0.5 = 8.0 -> 8 and r = 3 mm; a size
// too wide for its field prints as asterisks.
TEST(ReaderStructures, ShapeSizesInTheListing) {
    struct Case {
        const char* idp;
        const char* rhk;
        const char* line;
    };
    const Case cases[] = {
        {"13", "    0.35", "      MAULPROFIL  DIN 4263  b/h =   700/  525    r =     0.35 m \r\n"},
        {"43", "   99.99", "      MAULPROFIL  DIN 4263  b/h = *****/*****    r =    99.99 m \r\n"},
        {"16", "  0.0025", "      EI-PROFIL DIN 4263 b/h =   5/   8  r =     3 mm\r\n"},
        {"46", "    0.35", "      EI-PROFIL DIN 4263 b/h = 700/1050  r =   350 mm\r\n"},
        {"16", "    4.00", "      EI-PROFIL DIN 4263 b/h =8000/****  r =  4000 mm\r\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("IDP ") + k.idp + " RHK " + k.rhk);
        const auto r = wsptest::read_data_set(wsptest::header(5, 1, 2) + first() + p20("800.00", "0") +
                                              p21(k.idp, "", k.rhk) + "40\n");
        EXPECT_NE(r.listing.find(k.line), std::string::npos) << r.listing;
    }
}

// Heights of the culvert shapes and the SA28 values.
TEST(ReaderStructures, ShapeHeights) {
    const std::string lwa = wsptest::header(0, 1, 5) + first() + p20("800.00", "0") + p21("13", "", "1.00") +
                            p20("700.00", "0") + p21("16", "", "0.60") + p20("600.00", "0") + p21("20", "", "0.50") +
                            p20("500.00", "0") + p21("18") +
                            rec("28", {{17, "    3.00"}, {25, "    2.00"}, {65, "   -1.00"}}) + "\n40\n";
    const auto r = wsptest::read_data_set(lwa);
    const wsp::Comwsp& c = *r.c;
    EXPECT_FLOAT_EQ(c.ZS(2), 98.5f);
    EXPECT_FLOAT_EQ(c.ZS(3), 98.2f);
    EXPECT_FLOAT_EQ(c.ZS(4), 99.0f);
    EXPECT_FLOAT_EQ(c.ZS(5), 98.0f);
    EXPECT_FLOAT_EQ(c.SCO(5), 3.0f);
    EXPECT_FLOAT_EQ(c.SWW(5), 0.0f);  // a seventh value of 0 or less is not taken
    EXPECT_EQ(c.NPR, 1);
    EXPECT_EQ(r.listing + r.errors, "");
}

}  // namespace
