// The reader of the result file: the block layouts and the fields of each,
// a field that is not a number, the variant title and the state number,
// the station label and the keywords.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "common/text.hpp"
#include "common/upcase.hpp"
#include "reader/numconv.hpp"
#include "resultfile/ergfile.hpp"
#include "testsupport/testkit.hpp"

namespace {

// A line of 132 blanks with texts put at given columns (1-based).
struct Line : testkit::Line {
    // 132 blanks match kLineLen, so each test line looks as next_line would hand it out.
    Line() : testkit::Line(132) {}
};

TEST(ErgFile, LayoutIsToldBySecondLine) {
    EXPECT_EQ(erg::layout_of(Line().at(8, "+").s), erg::Layout::A);
    // '+' in both columns 8 and 15: column 8 is tested first, so the layout is still A.
    EXPECT_EQ(erg::layout_of(Line().at(8, "+").at(15, "+").s), erg::Layout::A);
    EXPECT_EQ(erg::layout_of(Line().at(15, "+").at(16, " 345.50").s), erg::Layout::B);
    // A single non-blank column, the last of 16-22, is enough for B.
    EXPECT_EQ(erg::layout_of(Line().at(15, "+").at(22, "5").s), erg::Layout::B);
    // Text only from column 36 on leaves 16-22 blank: the older layout.
    EXPECT_EQ(erg::layout_of(Line().at(15, "+").at(36, "   2.50").s), erg::Layout::Old);
    // '+' in column 9 matches neither tested column.
    EXPECT_EQ(erg::layout_of(Line().at(9, "+").s), erg::Layout::None);
    // An empty line has no '+' in either column.
    EXPECT_EQ(erg::layout_of(""), erg::Layout::None);
}

TEST(ErgFile, LayoutAFields) {
    const std::string l1 = Line()
                               .at(25, "    12.50")
                               .at(34, "     25.0")
                               .at(43, "    10.00")
                               .at(52, "    11.00")
                               .at(61, "     8.00")
                               .at(72, "   1.56")
                               .s;
    const std::string l2 = Line()
                               .at(2, "   12")
                               .at(8, "+")
                               .at(9, "  34550")  // no point: two implied decimals
                               .at(16, "  101.25")
                               .at(27, "  80.00")
                               .at(34, "     35.0")
                               .at(43, "    20.00")
                               .at(52, "    22.00")
                               .at(61, "    40.00")
                               .at(70, "     2.00")
                               .at(79, "   0.012")
                               .at(87, "   101.45")
                               .at(96, "  0.456")
                               .at(104, "  1.100")
                               .at(111, "   7")
                               .s;
    // Columns 79-94 are skipped between VR (72-78) and EJ (95-102).
    const std::string l3 = Line()
                               .at(6, "    100.00")
                               .at(16, "    2.50")
                               .at(24, "      7.50")
                               .at(34, "   30.000")
                               .at(43, "     9.00")
                               .at(52, "     9.50")
                               .at(61, "     5.00")
                               .at(72, "   1.50")
                               .at(95, "    0.85")
                               .at(103, "   1.050")
                               .s;
    erg::Block b;
    // ASSERT stops the test when a line fails, so the field checks below never run on a
    // half-filled block.
    ASSERT_EQ(erg::read_block(erg::Layout::A, l1, l2, l3, b), 0);
    EXPECT_EQ(b.km, 12);
    EXPECT_FLOAT_EQ(b.m, 345.5f);
    EXPECT_FLOAT_EQ(b.QL, 12.5f);
    EXPECT_FLOAT_EQ(b.RKL, 25.0f);
    EXPECT_FLOAT_EQ(b.BL, 10.0f);
    EXPECT_FLOAT_EQ(b.UL, 11.0f);
    EXPECT_FLOAT_EQ(b.FL, 8.0f);
    EXPECT_FLOAT_EQ(b.VL, 1.56f);
    EXPECT_FLOAT_EQ(b.H, 101.25f);
    EXPECT_FLOAT_EQ(b.QF, 80.0f);
    EXPECT_FLOAT_EQ(b.RKF, 35.0f);
    EXPECT_FLOAT_EQ(b.BF, 20.0f);
    EXPECT_FLOAT_EQ(b.UF, 22.0f);
    EXPECT_FLOAT_EQ(b.FF, 40.0f);
    EXPECT_FLOAT_EQ(b.VF, 2.0f);
    EXPECT_FLOAT_EQ(b.HZV, 0.012f);
    EXPECT_FLOAT_EQ(b.EH, 101.45f);
    EXPECT_FLOAT_EQ(b.FROU, 0.456f);
    EXPECT_FLOAT_EQ(b.ALPHA, 1.1f);
    EXPECT_FLOAT_EQ(b.Q, 100.0f);
    EXPECT_FLOAT_EQ(b.WTIE, 2.5f);
    EXPECT_FLOAT_EQ(b.QR, 7.5f);
    EXPECT_FLOAT_EQ(b.RKR, 30.0f);
    EXPECT_FLOAT_EQ(b.BR, 9.0f);
    EXPECT_FLOAT_EQ(b.UR, 9.5f);
    EXPECT_FLOAT_EQ(b.FR, 5.0f);
    EXPECT_FLOAT_EQ(b.VR, 1.5f);
    EXPECT_FLOAT_EQ(b.EJ, 0.85f);
    EXPECT_FLOAT_EQ(b.ALPHAS, 1.05f);
}

TEST(ErgFile, LayoutBFields) {
    const std::string l1 = Line()
                               .at(34, "     1.25")
                               .at(43, "    0.250")
                               .at(52, "     3.00")
                               .at(61, "     3.50")
                               .at(70, "     1.75")
                               .at(81, "   0.71")
                               .s;
    // '    3' in columns 121-125 lies past ALPHA (114-120) and is not read.
    const std::string l2 = Line()
                               .at(9, "    3")
                               .at(15, "+")
                               .at(16, "  50.00")
                               .at(23, "    55.12")
                               .at(35, "   40.00")
                               .at(43, "     40.0")
                               .at(52, "    12.00")
                               .at(61, "    14.00")
                               .at(70, "    20.00")
                               .at(79, "     2.00")
                               .at(88, "    0.034")
                               .at(97, "    55.32")
                               .at(106, "  0.400")
                               .at(114, "  1.020")
                               .at(121, "    3")
                               .s;
    const std::string l3 = Line()
                               .at(13, "     42.00")
                               .at(23, "     1.80")
                               .at(32, "       0.75")
                               .at(43, "     20.0")
                               .at(52, "     2.00")
                               .at(61, "     2.40")
                               .at(70, "     1.00")
                               .at(81, "   0.75")
                               .at(106, "    1.25")
                               .at(114, "   1.010")
                               .s;
    erg::Block b;
    ASSERT_EQ(erg::read_block(erg::Layout::B, l1, l2, l3, b), 0);
    EXPECT_EQ(b.km, 3);
    EXPECT_FLOAT_EQ(b.m, 50.0f);
    EXPECT_FLOAT_EQ(b.QL, 1.25f);
    EXPECT_FLOAT_EQ(b.RKL, 0.25f);
    EXPECT_FLOAT_EQ(b.BL, 3.0f);
    EXPECT_FLOAT_EQ(b.UL, 3.5f);
    EXPECT_FLOAT_EQ(b.FL, 1.75f);
    EXPECT_FLOAT_EQ(b.VL, 0.71f);
    EXPECT_FLOAT_EQ(b.H, 55.12f);
    EXPECT_FLOAT_EQ(b.QF, 40.0f);
    EXPECT_FLOAT_EQ(b.RKF, 40.0f);
    EXPECT_FLOAT_EQ(b.BF, 12.0f);
    EXPECT_FLOAT_EQ(b.UF, 14.0f);
    EXPECT_FLOAT_EQ(b.FF, 20.0f);
    EXPECT_FLOAT_EQ(b.VF, 2.0f);
    EXPECT_FLOAT_EQ(b.HZV, 0.034f);
    EXPECT_FLOAT_EQ(b.EH, 55.32f);
    EXPECT_FLOAT_EQ(b.FROU, 0.4f);
    EXPECT_FLOAT_EQ(b.ALPHA, 1.02f);
    EXPECT_FLOAT_EQ(b.Q, 42.0f);
    EXPECT_FLOAT_EQ(b.WTIE, 1.8f);
    EXPECT_FLOAT_EQ(b.QR, 0.75f);
    EXPECT_FLOAT_EQ(b.RKR, 20.0f);
    EXPECT_FLOAT_EQ(b.BR, 2.0f);
    EXPECT_FLOAT_EQ(b.UR, 2.4f);
    EXPECT_FLOAT_EQ(b.FR, 1.0f);
    EXPECT_FLOAT_EQ(b.VR, 0.75f);
    EXPECT_FLOAT_EQ(b.EJ, 1.25f);
    EXPECT_FLOAT_EQ(b.ALPHAS, 1.01f);
}

TEST(ErgFile, OlderBlockFillsOnlyItsFields) {
    const std::string l1 = Line()
                               .at(11, "  2")
                               .at(15, "+")
                               .at(16, "  100.5")
                               .at(23, "    33.00")
                               .at(35, "   47.11")
                               .at(106, "   0.321")
                               .s;
    const std::string l2 = Line().at(15, "+").at(36, "   1.95").s;
    erg::Block b;
    // Preset values that the older layout has no field for; they must survive the read.
    b.VF = 9.f;
    b.EJ = 7.f;
    ASSERT_EQ(erg::read_block(erg::Layout::Old, l1, l2, "garbage that is not read", b), 0);
    EXPECT_EQ(b.km, 2);
    EXPECT_FLOAT_EQ(b.m, 100.5f);
    EXPECT_FLOAT_EQ(b.Q, 33.0f);
    EXPECT_FLOAT_EQ(b.H, 47.11f);
    EXPECT_FLOAT_EQ(b.FROU, 0.321f);
    EXPECT_FLOAT_EQ(b.WTIE, 1.95f);
    EXPECT_FLOAT_EQ(b.VF, 9.f);
    EXPECT_FLOAT_EQ(b.EJ, 7.f);
}

// The first line with a failing field is returned, 1 to 3; blank fields read without failing,
// since the good lines carry only a few values.
TEST(ErgFile, FieldThatIsNotANumberNamesItsLine) {
    const std::string good1 = Line().at(25, "    12.50").s;
    const std::string good2 = Line().at(2, "    1").at(8, "+").at(9, "  10.00").s;
    const std::string bad = Line().at(6, "   abc").s;
    erg::Block b;
    EXPECT_EQ(erg::read_block(erg::Layout::A, good1, good2, bad, b), 3);
    EXPECT_EQ(erg::read_block(erg::Layout::A, good1, Line().at(2, " x").at(8, "+").s, good1, b), 2);
    EXPECT_EQ(erg::read_block(erg::Layout::A, Line().at(30, "1..2").s, good2, good1, b), 1);
}

TEST(ErgFile, VariantTitleAndStateNumber) {
    std::string title = std::string(60, ' ');
    // Without the final E the keyword is not found.
    EXPECT_FALSE(erg::variant_title("  VARIANT", title));
    // One blank before the word is too few for '  VARIANTE'.
    EXPECT_FALSE(erg::variant_title(" VARIANTE    Nullzustand", title));
    // Two to four blanks before the word: columns 15-74.
    EXPECT_TRUE(erg::variant_title("    VARIANTE  Ausbau mit Deich", title));
    // The title is columns 15-74, the text then blanks, though the line passed ends well before
    // column 74.
    EXPECT_EQ(title, wsp::fixlen("Ausbau mit Deich", 60));
    // Three blanks put the word in columns 4-11 and the text at column 15.
    EXPECT_TRUE(erg::variant_title("   VARIANTE   Nullzustand", title));
    EXPECT_EQ(title, wsp::fixlen("Nullzustand", 60));
    // Five blanks: columns 19-78.
    EXPECT_TRUE(erg::variant_title("     VARIANTE     Planung 2", title));
    EXPECT_EQ(title, wsp::fixlen("Planung 2", 60));

    int iva = 0;
    // The I2 field is columns 59-60: ' 4' reads 4.
    EXPECT_TRUE(erg::state_number(Line().at(59, " 4").s, iva));
    EXPECT_EQ(iva, 4);
    // A letter in the field makes the read fail, so the result is false.
    EXPECT_FALSE(erg::state_number(Line().at(59, "x4").s, iva));
}

TEST(ErgFile, StationLabel) {
    // Five blanks, km in I4 ('  12'), ' +', metres in F6.1 (' 345.5').
    EXPECT_EQ(erg::station_label(12, 345.5f), "       12 + 345.5");
    // F6.1 rounds 99.96 to 100.0.
    EXPECT_EQ(erg::station_label(0, 99.96f), "        0 + 100.0");
    // 12345 needs five digits, more than I4 holds, so the field prints as asterisks.
    EXPECT_EQ(erg::station_label(12345, 1.f), "     **** +   1.0");
}

TEST(ErgFile, KeywordsAndUpcase) {
    EXPECT_TRUE(erg::contains("   STATION   KM", erg::kStation));
    // kStation needs two blanks after the word; one is not enough.
    EXPECT_FALSE(erg::contains("   STATION KM", erg::kStation));
    // The readers upper-case result lines and cut the kilometre of an older
    // block with the shared text and number helpers.
    std::string s = "rechnung abgebrochen bei Q=5";
    wsp::upcase_all(s);
    EXPECT_EQ(s, "RECHNUNG ABGEBROCHEN BEI Q=5");
    // cut_int drops the fraction toward zero.
    EXPECT_EQ(wsp::cut_int(-2.7f), -2);
    // A value beyond int's range gives the largest int.
    EXPECT_EQ(wsp::cut_int(3.9e20f), 2147483647);
    // NaN gives 0.
    EXPECT_EQ(wsp::cut_int(std::nanf("")), 0);
}

}  // namespace
