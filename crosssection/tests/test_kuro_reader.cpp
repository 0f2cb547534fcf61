// KURO's build of the input-data reader: its line reader (result in IERROR,
// "EE" for a wrong file, read errors by record number, comments), numbers
// without implied decimals, the records it reads differently, and the
// preparation of the profiles for drawing.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/tool.hpp"
#include "crosssection/kuro_reader.hpp"
#include "crosssection/tests/kuro_session.hpp"

namespace {

using kuro_test::Session;

// A line with each text placed from its column (1-based).
std::string rec(const std::string& code, std::initializer_list<std::pair<int, std::string>> fields) {
    std::string line = code;
    for (const auto& [col, text] : fields) {
        const std::size_t at = static_cast<std::size_t>(col - 1);
        if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
        line.replace(at, text.size(), text);
    }
    return line;
}
std::string rj(const std::string& t, std::size_t w) { return t.size() >= w ? t : std::string(w - t.size(), ' ') + t; }

// Header records SA10 to SA15: SA14 with IA, NHYD, IE, the digits of
// columns 22-24, IKONV and SM as given (SM blank when empty).
std::vector<std::string> header(int ia, int nhyd, int ie, const std::string& digits = "000", int ikonv = 0,
                                const std::string& sm = "", bool sa15 = true) {
    std::vector<std::string> h = {"10Projekt", "11Zustand", "12Variante", "13Titel"};
    h.push_back(rec("14", {{3, rj(std::to_string(ia), 2)},
                           {5, rj(std::to_string(nhyd), 2)},
                           {9, rj(std::to_string(ie), 4)},
                           {22, digits},
                           {29, rj(std::to_string(ikonv), 4)},
                           {72, rj(sm, 6)}}));
    if (sa15) h.push_back("15");
    return h;
}
// SA20: station, point count, distances 10 and further fields.
std::string p20(const std::string& station, int ipe, std::initializer_list<std::pair<int, std::string>> more = {}) {
    std::string l = rec("20", {{3, rj(station, 10)}, {13, rj(std::to_string(ipe), 4)}, {17, "   10.00"},
                               {25, "   10.00"}, {33, "   10.00"}});
    for (const auto& [col, text] : more) l = rec(l.substr(0, 2), {{3, l.substr(2)}, {col, text}});
    return l;
}
// SA21: Q 10, K values 30 and further fields.
std::string p21(std::initializer_list<std::pair<int, std::string>> more = {}) {
    std::string l = rec("21", {{13, "   10.00"}, {21, "   30.00"}, {29, "   30.00"}, {37, "   30.00"}});
    for (const auto& [col, text] : more) l = rec(l.substr(0, 2), {{3, l.substr(2)}, {col, text}});
    return l;
}
// SA30: station, y, z, point code and further fields.
std::string p30(const std::string& station, const std::string& y, const std::string& z, const std::string& code = "  ",
                std::initializer_list<std::pair<int, std::string>> more = {}) {
    std::string l = rec("30", {{3, rj(station, 10)}, {13, rj(y, 12)}, {25, rj(z, 12)}, {38, code}});
    for (const auto& [col, text] : more) l = rec(l.substr(0, 2), {{3, l.substr(2)}, {col, text}});
    return l;
}
// An ordinary profile of three points (PA at y0, PE at y0 + 2 * step).
std::vector<std::string> profile(const std::string& station, float y0 = 0.0f, float step = 5.0f,
                                 const std::string& mfb = "") {
    auto num = [](float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.3f", static_cast<double>(v));
        return std::string(b);
    };
    std::vector<std::string> p;
    p.push_back(mfb.empty() ? p20(station, 3) : p20(station, 3, {{79, mfb}}));
    p.push_back(p21());
    p.push_back(p30(station, num(y0), "105.000", "PA"));
    p.push_back(p30(station, num(y0 + step), "100.000"));
    p.push_back(p30(station, num(y0 + 2 * step), "105.000", "PE"));
    return p;
}
void add(std::vector<std::string>& a, const std::vector<std::string>& b) { a.insert(a.end(), b.begin(), b.end()); }

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kAbort = "\r\n\r\n      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****\r\n";

// ------------------------------------------------------------ line reader

TEST(KuroLineReader, TenInvalidCodesMakeAWrongFile) {
    Session s;
    std::vector<std::string> lines(10, "77 nothing of an LWA file");
    lines.push_back("10Projekt");
    s.data(lines);
    kuro::KuroReader r(*s.k);
    r.readn();
    EXPECT_EQ(s.k->c.KARTE, "EE");
    EXPECT_EQ(s.k->c.IERROR, 1);
    std::string dr01;
    for (int n = 0; n < 10; ++n) dr01 += "\r\n      ***** unzulaessige Satzart 77 ******  DR01  *****\r\n";
    EXPECT_EQ(s.erg(), dr01);
    EXPECT_EQ(s.err(), dr01 + "\r\n      ***** vermutlich falsche Datei *****\r\n");
    EXPECT_EQ(s.log(), "\r\n      ***** vermutlich falsche Datei *****\r\n " +
                           wsp::fixlen("77 nothing of an LWA file", 120) + "\r\n");
    // The next call starts counting anew.
    r.readn();
    EXPECT_EQ(s.k->c.KARTE, "10");
    EXPECT_EQ(s.k->c.IERROR, 0);
}

TEST(KuroLineReader, ResultOfEachCall) {
    struct Case {
        std::vector<std::string> lines;
        const char* karte;
        int ierror;
        std::string listing;
    };
    const Case cases[] = {
        // A blank record code is an invalid code (decoded as 0).
        {{"", "10Projekt"}, "10", 0, "\r\n      ***** unzulaessige Satzart    ******  DR01  *****\r\n"},
        // A record code that is no number is a read error of its line.
        {{"AB", "10Projekt"}, "10", 1, "\r\n      ***** LESEFEHLER BEI SATZ     1 *****\r\n"},
        {{"AB", "x1", "1*", "10Projekt"},
         "99",
         3,
         "\r\n      ***** LESEFEHLER BEI SATZ     1 *****\r\n"
         "\r\n      ***** LESEFEHLER BEI SATZ     2 *****\r\n"
         "\r\n      ***** LESEFEHLER BEI SATZ     3 *****\r\n"},
        // The end of the file.
        {{}, "99", 999, ""},
        // Skipped silently: deactivated lines and the records not read here.
        {{"DD", "dd", "17", "18", "19", "31", "32", "99"}, "99", 0, ""},
        // A comment is echoed between four '+' on each side.
        {{"CCHallo", "20"}, "20", 0, "\r\n ++++ " + std::string("Hallo") + std::string(63, ' ') + " ++++\r\n"},
        // 17 to 19 are skipped, 33 to 39 are invalid.
        {{"33", "41"}, "41", 0, "\r\n      ***** unzulaessige Satzart 33 ******  DR01  *****\r\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines.empty() ? std::string("empty") : k.lines.front());
        Session s;
        s.data(k.lines);
        kuro::KuroReader r(*s.k);
        r.readn();
        EXPECT_EQ(s.k->c.KARTE, k.karte);
        EXPECT_EQ(s.k->c.IERROR, k.ierror);
        EXPECT_EQ(s.erg(), k.listing);
    }
}

// ------------------------------------------------------- data-set records

TEST(KuroReader, NumbersWithoutPointAreWholeNumbers) {
    Session s;
    std::vector<std::string> d = header(0, 1, 2, "000", 0, "     1", false);
    d.push_back(p20("100.00", 3, {{17, "    1500"}, {25, "    1500"}, {33, "    1500"}}));
    d.push_back(p21({{69, "    1234"}, {53, "        "}}));
    d.push_back(p30("100.00", "0", "105", "PA"));
    d.push_back(p30("100.00", "5", "100"));
    d.push_back(p30("100.00", "10", "105", "PE"));
    add(d, profile("200.00"));
    d.push_back("40");
    s.read_lwa(d);
    const wsp::Comwsp& c = s.k->c;
    EXPECT_FLOAT_EQ(c.SM, 1.0f);
    EXPECT_FLOAT_EQ(c.SJOD(1), 1234.0f);
    EXPECT_FLOAT_EQ(c.RLF(1), 1500.0f);
    EXPECT_FLOAT_EQ(c.Z(1, 2), 100.0f);
    EXPECT_FLOAT_EQ(c.Y(1, 3), 10.0f);
    // A channel distance above 999 m is not reported here.
    EXPECT_FALSE(has(s.erg(), "zu gross"));
    EXPECT_EQ(c.NPR, 1);
    EXPECT_EQ(c.KARTE, "40");
    EXPECT_EQ(c.IERROR, 0);
}

TEST(KuroReader, FlagsPlotTextBranchIndexAndFactors) {
    Session s;
    std::vector<std::string> d = header(0, 1, 5);
    add(d, profile("500.00"));
    std::vector<std::string> p2 = profile("400.00");
    p2[1] = p21({{53, "  101.00"}, {77, "12"}});
    p2.insert(p2.begin() + 2, rec("23", {{13, "  101.00"}, {21, "  102.00"}, {31, "ABCDEFGHIJ"},
                                        {41, "klmnopqrstuvwxyz0123456789ABCD"}, {77, "ART1"}}));
    add(d, p2);
    std::vector<std::string> p3 = profile("300.00");
    p3[1] = p21({{53, "  101.00"}, {77, "22"}});
    add(d, p3);
    std::vector<std::string> p4 = profile("200.00");
    p4[1] = p21({{77, "55"}});
    // A vegetation factor of 0.05 replaces the default 1.0 here.
    p4.insert(p4.begin() + 2, rec("22", {{21, "    0.05"}, {29, "    0.50"}, {37, "    1.50"}}));
    add(d, p4);
    std::vector<std::string> p5 = profile("100.00");
    p5[0] = p20("100.00", 3, {{67, "  26"}});
    add(d, p5);
    d.push_back("40");
    s.read_lwa(d);
    const wsp::Comwsp& c = s.k->c;
    EXPECT_EQ(c.ZETABS(2), "S");
    EXPECT_EQ(c.ZETABS(3), "P");
    EXPECT_EQ(c.ZETABS(4), " ");
    EXPECT_EQ(c.PLOTEX(2), "klmnopqrstuvwxyz0123456789ABCD");
    EXPECT_FLOAT_EQ(c.UL0L(4), 0.05f);
    EXPECT_FLOAT_EQ(c.UL0F(4), 0.5f);
    EXPECT_FLOAT_EQ(c.UL0R(4), 1.0f);
    // The correction value above 1 is reported.
    EXPECT_TRUE(has(s.erg(), "SA22: KORREKTURWERT FUER BEPFLANZUNG UNZULAESSIG"));
    // Branch index 26 lies beyond the 25 reaches.
    EXPECT_TRUE(has(s.err(), wsp::cp850(" Stat.    100.00 : DG05 : unzulässiger INDEX für Verzweigungsstrecke > IVZ =   26")));
    // Lower chord of the bridges from DKUK.
    EXPECT_EQ(s.k->IKU(2), 1);
    EXPECT_FLOAT_EQ(s.k->ZUK(2, 1), 101.0f);
    EXPECT_FLOAT_EQ(s.k->YUK(2, 1), 0.0f);
    EXPECT_EQ(s.k->IKU(1), 0);
    EXPECT_EQ(s.k->IKU(4), 0);
    EXPECT_EQ(c.NPR, 0);
}

TEST(KuroReader, CircleProfileGetsOnePoint) {
    Session s;
    std::vector<std::string> d = header(0, 1, 3);
    add(d, profile("300.00"));
    // Circle of radius 0.5 below 101.0 (no radius check: RHK 0 would pass too).
    d.push_back(p20("200.00", 0));
    d.push_back(p21({{53, "  101.00"}, {61, "    0.50"}, {77, "10"}}));
    add(d, profile("100.00"));
    d.push_back("40");
    s.read_lwa(d);
    const wsp::Comwsp& c = s.k->c;
    EXPECT_EQ(c.IPE(2), 1);
    EXPECT_FLOAT_EQ(c.Y(2, 1), 0.0f);  // made relative to itself
    EXPECT_FLOAT_EQ(s.k->YRED(2), 1.0f);
    EXPECT_FLOAT_EQ(c.Z(2, 1), 100.0f);
    EXPECT_FLOAT_EQ(c.ZS(2), 100.0f);
    EXPECT_EQ(s.k->IKU(2), 1);
    EXPECT_FLOAT_EQ(s.k->ZUK(2, 1), 101.0f);
    EXPECT_FALSE(has(s.err(), "DF23"));
    EXPECT_EQ(c.NPR, 1);
}

TEST(KuroReader, PositionsRelativeToTheFirstPoint) {
    Session s;
    std::vector<std::string> d = header(0, 1, 5);
    add(d, profile("500.00", 10.0f, -4.0f));          // falling: 10, 6, 2
    add(d, profile("400.00", 3.0f, 2.0f));            // group start " 0"
    add(d, profile("300.00", 20.0f, 1.0f, "LL"));     // first span
    add(d, profile("300.00", 25.0f, 1.0f, "RR"));     // second span: the first span's reference
    add(d, profile("200.00", 7.0f, 1.0f));
    d.push_back("40");
    s.read_lwa(d);
    const kuro::Kuro& k = *s.k;
    const wsp::Comwsp& c = k.c;
    EXPECT_EQ(k.IYV(1), -1);
    EXPECT_FLOAT_EQ(k.YRED(1), 10.0f);
    EXPECT_FLOAT_EQ(c.Y(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(c.Y(1, 2), 4.0f);
    EXPECT_FLOAT_EQ(c.Y(1, 3), 8.0f);
    EXPECT_EQ(k.IYV(2), 1);
    EXPECT_FLOAT_EQ(k.YRED(3), 20.0f);
    EXPECT_FLOAT_EQ(k.YRED(4), 20.0f);
    EXPECT_FLOAT_EQ(c.Y(4, 1), 5.0f);
    EXPECT_FLOAT_EQ(c.Y(4, 3), 7.0f);
    EXPECT_EQ(c.MFA, 3);
    EXPECT_FLOAT_EQ(k.YRED(5), 7.0f);
}

TEST(KuroReader, EndOfFileWithoutEndRecordKeepsPositions) {
    Session s;
    std::vector<std::string> d = header(0, 1, 2);
    add(d, profile("200.00", 10.0f, 1.0f));
    add(d, profile("100.00", 10.0f, 1.0f));
    s.read_lwa(d);
    EXPECT_EQ(s.k->c.KARTE, "99");
    EXPECT_EQ(s.k->c.IERROR, 999);
    EXPECT_EQ(s.k->c.IE, 2);
    EXPECT_FLOAT_EQ(s.k->c.Y(1, 1), 10.0f);
}

TEST(KuroReader, SideCodesLfAndRfAreUnknownCodes) {
    Session s;
    std::vector<std::string> d = header(0, 1, 2);
    add(d, profile("200.00"));
    std::vector<std::string> p = profile("100.00");
    p[3] = p30("100.00", "5.000", "100.000", "LF");
    add(d, p);
    d.push_back("40");
    s.read_lwa(d);
    EXPECT_EQ(s.k->c.NPR, 0);
    EXPECT_EQ(s.err(), " Stat.    100.00 : DS04 : Fehler Punktmarkierung bei y =    5.00\r\n" + kAbort);
}

TEST(KuroReader, TwentyFirstFillHeightTable) {
    Session s;
    std::vector<std::string> d = header(0, 1, 2);
    add(d, profile("200.00"));
    // A fill-height profile with table number 21 and five rows.
    d.push_back(p20("100.00", 21));
    d.push_back(p21({{53, "  101.00"}, {61, "    1.00"}, {77, "15"}, {79, " 5"}}));
    for (int r = 1; r <= 5; ++r)
        d.push_back(rec("25", {{17, rj(std::to_string(r) + ".00", 8)}, {25, "    1.00"}, {33, "    1.00"},
                               {41, "    1.00"}}));
    d.push_back("40");
    s.read_lwa(d);
    EXPECT_TRUE(has(s.erg(), "***** Anzahl der Sonderprofile mit IDP=15 bzw. IDP=25 ist zu gross ***** DG07 *****"));
    EXPECT_TRUE(has(s.err(), " Stat.    100.00 : DG07 : Anzahl der Fuellhoehenprofile zu gross"));
}

TEST(KuroReader, FillHeightCountNoteInNarrowField) {
    Session s;
    std::vector<std::string> d = header(0, 1, 2);
    add(d, profile("200.00"));
    d.push_back(p20("100.00", 1));
    d.push_back(p21({{53, "  101.00"}, {61, "    1.00"}, {77, "15"}, {79, " 8"}}));
    for (int r = 1; r <= 5; ++r)
        d.push_back(rec("25", {{17, rj(std::to_string(r) + ".00", 8)}, {25, "    1.00"}, {33, "    1.00"},
                               {41, "    1.00"}}));
    d.push_back("40");
    s.read_lwa(d);
    // The table asks for 8 rows and has 5; with IKD 8 its weir record follows.
    EXPECT_EQ(s.erg(),
              "   100.0000 : + + in SA21 wurden   8 SA25 angefordert, es liegen aber   5 vor\r\n"
              "\r\n      ***** SA29 fehlt ******  DR01  *****\r\n");
}

TEST(KuroReader, PointCountNoteGoesToTheLogOnly) {
    Session s;
    std::vector<std::string> d = header(0, 1, 2);
    add(d, profile("200.00"));
    std::vector<std::string> p = profile("100.00");
    p[0] = p20("100.00", 5);
    add(d, p);
    d.push_back("40");
    s.read_lwa(d);
    EXPECT_EQ(s.log(), "   100.0000 : + + in SA20 wurden   5 SA30 angefordert, es liegen aber   3 vor\r\n");
    EXPECT_FALSE(has(s.erg(), "angefordert"));
    EXPECT_EQ(s.k->c.IPE(2), 3);
    EXPECT_EQ(s.k->c.IRE(2), 3);
}

TEST(KuroReader, ShapeListingsAndWeirValue) {
    Session s;
    std::vector<std::string> d = header(1, 1, 4);
    add(d, profile("400.00"));
    // Hamco mouth (IDP 37): SA28 and then its weir record.
    d.push_back(p20("300.00", 0));
    d.push_back(p21({{53, "  101.00"}, {77, "37"}}));
    d.push_back(rec("28", {{13, "M200"}, {17, "    3.00"}, {25, "    2.00"}, {33, "    1.50"}, {41, "    1.00"},
                           {49, "    0.50"}, {57, "   30.00"}, {65, "   40.00"}, {73, "    0.90"}}));
    d.push_back(rec("29", {{17, "  103.00"}, {25, "    5.00"}, {33, "    0.60"}, {41, "    0.70"}, {49, "   99.00"}}));
    // Hamco ellipse (IDP 18): no weir record, the next profile follows.
    d.push_back(p20("200.00", 0));
    d.push_back(p21({{53, "  101.00"}, {77, "18"}}));
    d.push_back(rec("28", {{13, "E100"}, {17, "    2.00"}, {25, "    1.50"}, {33, "    1.20"}, {41, "    0.80"},
                           {57, "   50.00"}, {73, "    0.80"}}));
    // Super-span (IDP 19): its points follow.
    d.push_back(p20("100.00", 3));
    d.push_back(p21({{53, "  101.00"}, {77, "19"}}));
    d.push_back(rec("28", {{13, "S300"}, {17, "    4.00"}, {25, "    2.50"}, {33, "    2.00"}, {41, "    1.00"},
                           {73, "    0.70"}}));
    d.push_back(p30("100.00", "0.000", "99.000", "PA"));
    d.push_back(p30("100.00", "2.000", "98.500"));
    d.push_back(p30("100.00", "4.000", "99.000", "PE"));
    d.push_back("40");
    s.read_lwa(d);
    const wsp::Comwsp& c = s.k->c;
    const std::string l = s.erg();
    EXPECT_TRUE(has(l, "\r\n      HAMCO-MAULPROFIL NR. M200 HAMCO MULTI-PLATE MP 200\r\n\r\n"
                       "         SCO      HCO      R1      R2       R3      W1       W3       FCRED\r\n\r\n"
                       "        3.000    2.000    1.500    1.000    0.500   30.000   40.000    0.900\r\n"))
        << l;
    EXPECT_TRUE(has(l, "\r\n      HAMCO-ELLIPSE NR. E100 HAMCO MULTI-PLATE MP 200\r\n\r\n"
                       "         SCO      HCO      R1       R2      W1      W2       FCRED\r\n\r\n"
                       "        2.000    1.500    1.200    0.800   50.000  130.000    0.800\r\n"));
    EXPECT_TRUE(has(l, "\r\n      ARMCO-SUPER-SPAN NR. S300 NACH ARMCO FIBEL 1984\r\n\r\n"
                       "         SCO      HCO      R1      R2      W1      W2       FCRED\r\n\r\n"
                       "        4.000    2.500    2.000    1.000   80.000   62.000    0.700\r\n"));
    // The radius value is SCO; the weir value of a culvert's SA29 is the
    // seventh value of the last SA28.
    EXPECT_FLOAT_EQ(c.RHK(2), 3.0f);
    EXPECT_FLOAT_EQ(c.SWW(2), 40.0f);
    EXPECT_FLOAT_EQ(c.HKRU(2), 103.0f);
    EXPECT_FLOAT_EQ(c.RHK(3), 2.0f);
    // The super-span's points are read and give its lowest point.
    EXPECT_EQ(c.IPE(4), 3);
    EXPECT_FLOAT_EQ(c.ZS(4), 98.5f);
    EXPECT_FLOAT_EQ(c.SWW(4), 62.0f);
    EXPECT_EQ(c.NPR, 1);
}

TEST(KuroReader, ShapeProfilesReadNoPoints) {
    Session s;
    std::vector<std::string> d = header(0, 1, 3);
    add(d, profile("300.00"));
    // A mouth profile (IDP 13) with point lines after it: they are not its
    // points, the reader looks for the next SA20.
    d.push_back(p20("200.00", 2));
    d.push_back(p21({{53, "  101.00"}, {61, "    1.00"}, {77, "13"}}));
    d.push_back(p30("200.00", "0.000", "100.000"));
    d.push_back(p30("200.00", "1.000", "100.000"));
    add(d, profile("100.00"));
    d.push_back("40");
    s.read_lwa(d);
    EXPECT_EQ(s.k->c.IE, 3);
    EXPECT_TRUE(has(s.err(), " Stat.    200.00 : DR01 : SA20 fehlt"));
    EXPECT_FLOAT_EQ(s.k->c.ZS(2), 99.5f);
}

TEST(KuroReader, ProfilesWhosePointsAreNotReadHaveNone) {
    // A mouth profile whose SA20 asks for three points and a fill-height
    // profile (its SA20 count is the table number): no point record of
    // theirs is read, so they have no points to draw. The circle keeps its
    // one point, the ordinary profiles their three.
    Session s;
    std::vector<std::string> d = header(0, 1, 5);
    add(d, profile("500.00"));
    d.push_back(p20("400.00", 3));
    d.push_back(p21({{53, "  101.00"}, {77, "37"}}));
    d.push_back(rec("28", {{13, "M200"}, {17, "    3.00"}, {25, "    2.00"}, {33, "    1.50"}, {41, "    1.00"},
                           {49, "    0.50"}, {57, "   30.00"}, {65, "   40.00"}, {73, "    0.90"}}));
    d.push_back(rec("29", {{17, "  103.00"}, {25, "    5.00"}, {33, "    0.60"}, {41, "    0.70"}}));
    d.push_back(p20("300.00", 1));
    d.push_back(p21({{53, "  101.00"}, {61, "    1.00"}, {77, "15"}, {79, " 8"}}));
    for (int r = 1; r <= 8; ++r)
        d.push_back(rec("25", {{17, rj(std::to_string(r) + ".00", 8)}, {25, "    1.00"}, {33, "    1.00"},
                               {41, "    1.00"}}));
    d.push_back(rec("29", {{17, "  103.00"}, {25, "    5.00"}, {33, "    0.60"}, {41, "    0.70"}}));
    d.push_back(p20("200.00", 0));
    d.push_back(p21({{53, "  101.50"}, {61, "    0.50"}, {77, "10"}}));
    add(d, profile("100.00"));
    d.push_back("40");
    s.read_lwa(d);
    const kuro::Kuro& k = *s.k;
    const wsp::Comwsp& c = k.c;
    ASSERT_EQ(c.NPR, 1) << s.err();
    ASSERT_EQ(c.IE, 5);
    EXPECT_EQ(c.IPE(1), 3);
    EXPECT_EQ(c.IPE(2), 0);
    EXPECT_EQ(c.IPE(3), 0);
    EXPECT_EQ(c.IPE(4), 1);
    EXPECT_EQ(c.IPE(5), 3);
    // The stations in double precision, for finding the profiles.
    EXPECT_EQ(k.STATD(1), 500.0);
    EXPECT_EQ(k.STATD(4), 200.0);
}

TEST(KuroReader, StationsAndBlanksUnderIkonv) {
    // IKONV 2: the SA20 station takes four implied decimals, the SA30
    // station none.
    {
        Session s;
        std::vector<std::string> d = header(0, 1, 2, "000", 2);
        add(d, profile("200.00"));
        std::vector<std::string> p = profile("100.00");
        p[0] = p20("1000000", 3);
        p[2] = p30("1000000", "0.000", "105.000", "PA");
        add(d, p);
        d.push_back("40");
        s.read_lwa(d);
        EXPECT_FLOAT_EQ(s.k->c.STAT(2), 100.0f);
        EXPECT_TRUE(has(s.err(), "DF04 : Stationsangaben in SA20 und SA30 stimmen nicht ueberein"));
    }
    // IKONV 1: blanks inside an SA30 field stay blanks (they are ignored).
    {
        Session s;
        std::vector<std::string> d = header(0, 1, 2, "000", 1);
        add(d, profile("200.00"));
        std::vector<std::string> p = profile("100.00");
        p[3] = p30("100.00", "1 5.000", "100.000");
        add(d, p);
        d.push_back("40");
        s.read_lwa(d);
        EXPECT_FLOAT_EQ(s.k->c.Y(2, 2), 15.0f);
    }
}

TEST(KuroReader, PointRoughnessAndVegetationLayout) {
    // NHYD 3: a first point without roughness takes the channel K value of
    // the profile without the factor 0.001 (flag 'P').
    {
        Session s;
        std::vector<std::string> d = header(0, 3, 2);
        add(d, profile("200.00"));
        std::vector<std::string> p = profile("100.00");
        p[1] = p21({{46, "P"}, {29, "  150.00"}});
        p[3] = p30("100.00", "5.000", "100.000", "  ", {{74, "    250"}});
        add(d, p);
        d.push_back("40");
        s.read_lwa(d);
        EXPECT_FLOAT_EQ(s.k->c.RKST(2, 1), 150.0f);
        EXPECT_FLOAT_EQ(s.k->c.RKST(2, 2), 0.25f);
        EXPECT_FLOAT_EQ(s.k->c.RKST(2, 3), 0.25f);
    }
    // NHYD 4: coordinates that do not read are a read error of the point;
    // the density check runs for IDP 77 too.
    {
        Session s;
        std::vector<std::string> d = header(0, 4, 3);
        add(d, profile("300.00"));
        std::vector<std::string> p = profile("200.00");
        p[3] = p30("200.00", "5.000", "100.000", "  ", {{81, "   xx"}});
        add(d, p);
        std::vector<std::string> w = profile("100.00");
        w[1] = p21({{77, "77"}});
        w[3] = p30("100.00", "5.000", "100.000", "  ", {{66, "   25.00"}});
        add(d, w);
        d.push_back("40");
        s.read_lwa(d);
        EXPECT_TRUE(has(s.err(), " Stat.    200.00 : DL02 : Lesefehler SA30 bei y =    5.00\r\n"));
        EXPECT_TRUE(has(s.erg(), "***** unzul. SVA-WERT in SA30 PUNKT-NR. =     2 ***** DF01 *****"));
    }
}

TEST(KuroReader, ListingOfTheHeaderRecords) {
    Session s;
    std::vector<std::string> d = header(1, 1, 2, "000", 0, "     2");
    d.push_back("16    3.00");
    add(d, profile("200.00"));
    add(d, profile("100.00"));
    d.push_back("40");
    s.read_lwa(d);
    const std::string l = s.erg();
    EXPECT_TRUE(has(l, "      " + wsp::fixlen("PROGRAMM KURO", 32) + std::string(12, ' ') + "DATUM :"));
    EXPECT_TRUE(has(l, "\r\n      ZUSTAND      Zustand"));
    EXPECT_TRUE(has(l, "\r\n      DATEI        Titel"));
    // SM in whole numbers, RNY listed after its default.
    EXPECT_TRUE(has(l, "\r\n       1    1     0     2     0     0   300     0     0     0    2.00    0\r\n"));
    EXPECT_TRUE(has(l, "\r\n      0.00      0.00    0.00    0.00   0.005   0.010    0.00     1.310   1.50\r\n"));
    EXPECT_TRUE(has(l, "\r\n         3.00     0.00     0.00     0.00  5000.00\r\n"));
}

}  // namespace
