// Line reader (readn) and the text helpers nullen, upcas1, upcas2.
#include <gtest/gtest.h>

#include <string>

#include "common/files.hpp"
#include "reader/comwsp.hpp"
#include "reader/tests/reader_testkit.hpp"
#include "reader/wspein.hpp"

namespace {

TEST(ReaderText, Upcas1ByCharacterCode) {
    struct Case {
        unsigned char in, out;
    };
    const Case cases[] = {
        {'0', ' '},  {' ', ' '},  {'p', 'P'},  {'P', 'P'},  {'1', '1'},  {'-', '-'},  {'z', 'Z'},
        {'\t', ' '}, {0x00, ' '}, {0x84, 0x64}, {0xFF, 0xDF}, {'[', ';'}, {'{', '['}, {'Z', 'Z'},
    };
    for (const Case& k : cases) {
        char ch = static_cast<char>(k.in);
        wsp::upcas1(ch);
        EXPECT_EQ(static_cast<unsigned char>(ch), k.out) << "input code " << int(k.in);
    }
}

TEST(ReaderText, Upcas2OnBothCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {{"pa", "PA"}, {"0 ", "  "}, {" 0", "  "}, {"l1", "L1"}, {"kK", "KK"}, {"ll", "LL"}};
    for (const Case& k : cases) {
        std::string s = k.in;
        wsp::upcas2(s);
        EXPECT_EQ(s, k.out) << k.in;
    }
}

TEST(ReaderText, NullenTurnsBlanksIntoZeros) {
    std::string s = "30 1 2 ";
    wsp::nullen(3, 6, s);
    EXPECT_EQ(s, "300102 ");
    std::string t = "30 1 2";
    wsp::nullen(6, 3, t);
    EXPECT_EQ(t, "30 1 2");
    // Columns beyond the text are left alone.
    std::string v = "1 ";
    wsp::nullen(1, 200, v);
    EXPECT_EQ(v, "10");
}

// Record codes: skipped, echoed, invalid and unreadable lines; the third
// read error of one call ends the data.
TEST(ReaderLines, RecordCodesAndReadErrors) { wsptest::check_fixture("readn_codes", true); }

// Every accepted code is returned; a line is cut at column 120; CR LF line
// ends; invalid two-digit codes; a file without SA99 ends with "99".
TEST(ReaderLines, AcceptedCodesLongLinesAndEndOfFile) { wsptest::check_fixture("readn_accept", true); }

// The line buffer always holds 120 columns; after the end of the file every
// further call returns "99" again.
TEST(ReaderLines, LineBufferAndRepeatedEnd) {
    const std::string dir = wsptest::make_temp_dir();
    wsptest::write_bytes(dir + "/a.lwa", "10kurz\n20" + std::string(200, 'x') + "\n");
    wspio::Units units;
    ASSERT_TRUE(units.open_in(1, dir + "/a.lwa"));
    ASSERT_TRUE(units.open_out(2, dir + "/a.lst"));
    auto cw = wsp::make_comwsp();
    cw->IIN = 1;
    cw->IOUT = 2;
    cw->LERR = 2;
    cw->LOGF = 2;
    wsp::Reader r(*cw, units);
    r.readn();
    EXPECT_EQ(cw->KARTE, "10");
    EXPECT_EQ(cw->CARD, "10kurz" + std::string(114, ' '));
    r.readn();
    EXPECT_EQ(cw->KARTE, "20");
    EXPECT_EQ(cw->CARD, "20" + std::string(118, 'x'));
    r.readn();
    EXPECT_EQ(cw->KARTE, "99");
    r.readn();
    EXPECT_EQ(cw->KARTE, "99");
    EXPECT_EQ(cw->IRECNR, 4);
}

// Variant settings of the line reader: the word of the read-error message,
// '*' blanked, a code accepted or refused.
TEST(ReaderLines, VariantSettings) {
    const std::string dir = wsptest::make_temp_dir();
    wsptest::write_bytes(dir + "/v.lwa", "X1\n19\n20 1*2\n");
    wspio::Units units;
    ASSERT_TRUE(units.open_in(1, dir + "/v.lwa"));
    ASSERT_TRUE(units.open_out(2, dir + "/v.lst"));
    auto cw = wsp::make_comwsp();
    cw->IIN = 1;
    cw->IOUT = 2;
    cw->LERR = 3;  // not open: nothing written
    wsp::ReaderSettings s;
    s.readerr_word = "SATZ";
    s.skip[19] = false;
    s.accept[19] = false;
    s.blank_stars = true;
    wsp::Reader r(*cw, units, s);
    r.readn();
    EXPECT_EQ(cw->KARTE, "20");
    EXPECT_EQ(cw->CARD.substr(0, 6), "20 1 2");
    units.close(2);
    EXPECT_EQ(wsptest::read_bytes(dir + "/v.lst"),
              wsptest::crlf("\n   ***** LESEFEHLER BEI SATZ     1 *****\n"
                            "\n      ***** unzulaessige Satzart 19 ******  DR01  *****\n"));
}

}  // namespace
