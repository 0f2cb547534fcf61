// TOLBRIN's build of the input-data reader: the settings and hooks by which
// it differs from the reference reader, run in this process on small LWA
// data sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "checklist/reader_variant.hpp"
#include "checklist/tolbrin.hpp"

namespace {

namespace fs = std::filesystem;
using tolbrin::TolbrinReader;

// A line with texts put at given columns (1-based); trailing blanks cut.
struct Line {
    std::string s = std::string(120, ' ');
    Line& at(std::size_t col, std::string_view text) {
        s.replace(col - 1, text.size(), text);
        return *this;
    }
    operator std::string() const {
        std::string r = s;
        r.erase(r.find_last_not_of(' ') + 1);
        return r;
    }
};

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The records of a file written with CR LF.
std::vector<std::string> records(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t e = text.find("\r\n", pos);
        if (e == std::string::npos) e = text.size();
        out.push_back(text.substr(pos, e - pos));
        pos = e + 2;
    }
    return out;
}

bool has(const std::vector<std::string>& recs, const std::string& r) {
    return std::find(recs.begin(), recs.end(), r) != recs.end();
}

// Index of the first record that equals r; -1 when none.
long find(const std::vector<std::string>& recs, const std::string& r) {
    auto it = std::find(recs.begin(), recs.end(), r);
    return it == recs.end() ? -1 : static_cast<long>(it - recs.begin());
}

struct Read {
    std::unique_ptr<wsp::Comwsp> c;
    std::vector<std::string> log, err;
    std::vector<float> yred;
    std::vector<int> iyv;
    float bbrmax = 0, fakrhyd = 0;
};

// Reads the LWA lines with TOLBRIN's reader: log (listing) on unit 33,
// error file on unit 14.
Read read_lwa(const std::vector<std::string>& lines) {
    static int n = 0;
    const fs::path dir = fs::temp_directory_path() /
                         ("tolbrin_reader_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream f(dir / "X.LWA", std::ios::binary);
        for (const std::string& l : lines) f << l << "\r\n";
    }
    Read r;
    r.c = wsp::make_comwsp(wsp::Limits{tolbrin::kMaxPrf, tolbrin::kMaxPts, tolbrin::kMaxNet, 30, 20});
    {
        wspio::Units u;
        EXPECT_TRUE(u.open_in(21, (dir / "X.LWA").string()));
        EXPECT_TRUE(u.open_out(33, (dir / "X.LOG").string()));
        EXPECT_TRUE(u.open_out(14, (dir / "X.ERR").string()));
        r.c->IIN = 21;
        r.c->IOUT = r.c->LOGF = 33;
        r.c->LERR = 14;
        TolbrinReader rd(*r.c, u);
        rd.readn();
        rd.wspein();
        for (int i = 1; i <= 10; ++i) {
            r.yred.push_back(rd.YRED(i));
            r.iyv.push_back(rd.IYV(i));
        }
        r.bbrmax = rd.BBRMAX;
        r.fakrhyd = rd.FAKRHYD;
        u.close_all();
    }
    r.log = records(slurp(dir / "X.LOG"));
    r.err = records(slurp(dir / "X.ERR"));
    fs::remove_all(dir);
    return r;
}

std::string f2(double v, int w, int d) {  // a fixture field, right-aligned
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*f", w, d, v);
    return buf;
}

std::string sa14(int ia, int nhyd, int ie, const char* digits = "000") {
    Line l;
    l.at(1, "14").at(3, std::to_string(ia).insert(0, 2 - std::to_string(ia).size(), ' '));
    l.at(5, std::string(nhyd < 10 ? " " : "") + std::to_string(nhyd)).at(7, " 0");
    const std::string e = std::to_string(ie);
    l.at(9, std::string(4 - e.size(), ' ') + e).at(22, digits).at(72, "  1.00");
    return l;
}

std::string sa20(double stat, int ipe, int ivz = 0, const char* mfb = " 0") {
    const std::string v = std::to_string(ivz);
    return Line()
        .at(1, "20")
        .at(3, f2(stat, 10, 2))
        .at(13, std::string(4 - std::to_string(ipe).size(), ' ') + std::to_string(ipe))
        .at(17, "   50.00   50.00   50.00")
        .at(67, std::string(4 - v.size(), ' ') + v)
        .at(79, mfb);
}

std::string sa21(int idp = 0, double dkuk = 0, int ikd = 0, const char* flag = " ", double rhk = 0) {
    std::string s = Line().at(1, "21").at(13, "  100.00   20.00   30.00   20.00").at(46, flag);
    Line l;
    l.s = s + std::string(120 - s.size(), ' ');
    l.at(53, f2(dkuk, 8, 2)).at(61, f2(rhk, 8, 2));
    char b[8];
    std::snprintf(b, sizeof b, "%2d%2d", idp, ikd);
    l.at(77, b);
    return l;
}

std::string sa30(double stat, double y, double z, const char* code = "  ", const char* rough = "") {
    return Line().at(1, "30").at(3, f2(stat, 10, 2)).at(13, f2(y, 12, 3)).at(25, f2(z, 12, 3)).at(38, code).at(74, rough);
}

std::vector<std::string> head(const std::string& a14, const std::string& l15 = "15") {
    return {"10Projekt", "11Abschnitt eins", "12Variante", "13", a14, l15};
}

std::vector<std::string> points(double stat, std::vector<double> ys = {0, 10, 20, 30, 40}) {
    const double zs[5] = {106.0, 104.0, 100.0, 104.5, 106.5};
    const char* codes[5] = {"PA", "LU", "  ", "RU", "PE"};
    std::vector<std::string> out;
    for (int k = 0; k < 5; ++k) out.push_back(sa30(stat, ys[static_cast<std::size_t>(k)], zs[k], codes[k]));
    return out;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// ------------------------------------------------------------------ lines

TEST(TolbrinReader, LineReader) {
    std::vector<std::string> lwa = head(sa14(0, 1, 2));
    // Lines coded 17, 22, 60, 61 are passed over silently; 42 is reported;
    // X1 is a read error; a '*' in the station field becomes a blank.
    lwa.push_back(Line().at(1, "20").at(3, "  10*00.00").at(13, "   5").at(17, "   50.00   50.00   50.00").at(79, " 0"));
    lwa.push_back(sa21());
    lwa.push_back("17 passed over");
    lwa.push_back(Line().at(1, "22").at(21, "    0.50    0.50    0.50"));
    append(lwa, points(1000.0));
    lwa.push_back("60 passed over");
    lwa.push_back("61 passed over");
    lwa.push_back("42 unknown code");
    lwa.push_back("X1 no code");
    append(lwa, {sa20(1100.0, 5), sa21()});
    append(lwa, points(1100.0));
    append(lwa, {"40", "99"});
    const Read r = read_lwa(lwa);

    EXPECT_EQ(r.c->NPR, 1);
    EXPECT_EQ(r.c->IE, 2);
    EXPECT_FLOAT_EQ(r.c->STAT(1), 1000.0f);
    // SA22 was not read: the vegetation values keep their start values.
    EXPECT_FLOAT_EQ(r.c->UL0L(1), 1.0f);
    EXPECT_FLOAT_EQ(r.c->UL0F(1), 1.0f);
    // Line 18 is "42 ...", line 19 "X1 ...".
    EXPECT_TRUE(has(r.err, "      ***** unzulaessige Satzart 42 ******  DR01  *****"));
    EXPECT_TRUE(has(r.err, "   ***** LESEFEHLER BEI SATZ    19 *****"));
    EXPECT_TRUE(has(r.log, "      ***** unzulaessige Satzart 42 ******  DR01  *****"));
    EXPECT_TRUE(has(r.log, "   ***** LESEFEHLER BEI SATZ    19 *****"));
    EXPECT_EQ(r.err.size(), 4u);  // each message: an empty record and the text
}

// ------------------------------------------------------------------ header

TEST(TolbrinReader, HeaderRecords) {
    // SA15: EPSH written with its point, EPSV 5 without one: 5.0 (DG16);
    // RNY 0.01 (1.0E-08 m2/s) passes for NHYD 2. SA16 with seven values.
    const std::string l15 = Line().at(1, "15").at(35, "    0.01").at(43, "       5").at(59, "        0.01");
    const std::string l16 = Line()
                                .at(1, "16")
                                .at(3, "     2.5     9.0   0.005     7.5   12000     4.5    0.75");
    std::vector<std::string> lwa = head(sa14(50, 2, 2), l15);
    lwa.push_back(l16);
    append(lwa, {sa20(1000.0, 5), sa21()});
    append(lwa, points(1000.0));
    append(lwa, {sa20(1100.0, 5), sa21()});
    append(lwa, points(1100.0));
    append(lwa, {"40", "99"});
    const Read r = read_lwa(lwa);

    EXPECT_FLOAT_EQ(r.c->EPSH, 0.01f);
    EXPECT_FLOAT_EQ(r.c->EPSV, 5.0f);
    EXPECT_FLOAT_EQ(r.c->RNY, 0.01f * 1.0E-06f);
    EXPECT_EQ(r.c->NPR, 1);
    EXPECT_EQ(r.err, (std::vector<std::string>{"", "      *****  EPSH oder EPSV unzulaessig *****  DG16  *****"}));
    // SA13 blank: the file title stays blank.
    EXPECT_EQ(r.c->A93, std::string(60, ' '));
    // SA16: values 1, 2, 4, 5 taken; HZVMAX (0.005) not above 0.01; the
    // sixth above 3.0 and the seventh above 0 taken too.
    EXPECT_FLOAT_EQ(r.c->DHWMAX, 2.5f);
    EXPECT_FLOAT_EQ(r.c->VFMAX, 9.0f);
    EXPECT_FLOAT_EQ(r.c->HZVMAX, 1.0f);
    EXPECT_FLOAT_EQ(r.c->FAKLHGR, 7.5f);
    EXPECT_FLOAT_EQ(r.c->FFMAX, 12000.f);
    EXPECT_FLOAT_EQ(r.bbrmax, 4.5f);
    EXPECT_FLOAT_EQ(r.fakrhyd, 0.75f);
    const long at = find(r.log, "       DHWMAX    VFMAX   HZVMAX   FAKLHG   FFMAX    BBRMAX  FAKRHYD");
    ASSERT_GE(at, 1);
    EXPECT_EQ(r.log[static_cast<std::size_t>(at - 1)], "");
    EXPECT_EQ(r.log[static_cast<std::size_t>(at + 1)], "         2.50     9.00     1.00     7.50 12000.00     4.50     0.75");
    // The page header names the second title "ABSCHNITT".
    EXPECT_TRUE(has(r.log, "      ABSCHNITT    " + wsp::fixlen("Abschnitt eins", 60)));
    EXPECT_TRUE(has(r.log, "      DATEI        " + std::string(30, ' ') + std::string(11, ' ') + "SEITE     1"));
}

TEST(TolbrinReader, StationOrderWithTwoDigitMode) {
    // Digits 0, 1, 1: IDAT 311, mode 11: the station order is checked.
    std::vector<std::string> lwa = head(sa14(0, 1, 3, "011"));
    for (double st : {1100.0, 1200.0, 1150.0}) {
        append(lwa, {sa20(st, 5), sa21()});
        append(lwa, points(st));
    }
    append(lwa, {"40", "99"});
    const Read r = read_lwa(lwa);
    EXPECT_EQ(r.c->IDAT, 311);
    EXPECT_EQ(r.err, (std::vector<std::string>{" Stat.   1150.00 : DF08 : Stationierung nicht monoton steigend"}));
}

// ------------------------------------------------------------------ profiles

TEST(TolbrinReader, ProfileRecords) {
    std::vector<std::string> lwa = head(sa14(0, 1, 5));
    append(lwa, {sa20(1000.0, 5), sa21()});
    append(lwa, points(1000.0));
    // A branch index above 20: DG05.
    append(lwa, {sa20(1100.0, 5, 21), sa21()});
    append(lwa, points(1100.0));
    // Fill-height profile: IDP 15, IKD 6, flag P: no culvert rule; six
    // table rows; no weir record follows.
    append(lwa, {sa20(1300.0, 0), sa21(15, 100.0, 6, "P", 1.0)});
    for (int k = 1; k <= 6; ++k)
        lwa.push_back(Line().at(1, "25").at(17, f2(k, 8, 2)).at(25, f2(2 * k, 8, 2)).at(33, f2(3 * k, 8, 2)).at(41, f2(4 * k, 8, 2)));
    // ARMCO super span (kind 9), a blank flag: 'S'.
    append(lwa, {sa20(1400.0, 0), sa21(19, 101.0)});
    lwa.push_back(Line().at(1, "28").at(13, "AS12").at(17, "    1.00    2.00    3.00    4.00    5.00    6.00    7.00    0.90"));
    // IDP 22 (flag 'P' whatever the method), with SA26 values above 1.
    append(lwa, {sa20(1500.0, 5), sa21(22, 102.0, 0, " ", 20.0)});
    lwa.push_back(Line().at(1, "26").at(21, "    1.50    0.50    0.50"));
    append(lwa, points(1500.0));
    append(lwa, {"40", "99"});
    const Read r = read_lwa(lwa);

    EXPECT_EQ(r.c->IVZ(2), 0);
    EXPECT_EQ(r.c->NPR, 0);
    EXPECT_TRUE(has(r.err, " Stat.   1100.00 : " + wsp::cp850("DG05 : unzulässiger INDEX für Verzweigungsstrecke > IVZ = ") + "  21"));
    // Fill height.
    EXPECT_EQ(r.c->IDP(3), 15);
    EXPECT_EQ(r.c->IKD(3), 6);
    EXPECT_EQ(r.c->ZETABS(3), "P");
    EXPECT_EQ(r.c->I6, 1);
    EXPECT_EQ(r.c->IPE(3), 1);
    EXPECT_FLOAT_EQ(r.c->HKD(1, 6), 6.f);
    EXPECT_FLOAT_EQ(r.c->FKD(1, 6), 24.f);
    // No point marked left and no PA point: C8A keeps its start value 0.
    EXPECT_EQ(r.c->C8A(3), 0);
    EXPECT_EQ(r.c->C8A(1), 1);  // the PA point
    // Super span: BCO 80 and SWW 62 whatever the record said.
    EXPECT_EQ(r.c->ITYP(4), 9);
    EXPECT_EQ(r.c->ZETABS(4), "S");
    EXPECT_FLOAT_EQ(r.c->SCO(4), 1.f);
    EXPECT_FLOAT_EQ(r.c->BCO(4), 80.f);
    EXPECT_FLOAT_EQ(r.c->SWW(4), 62.f);
    EXPECT_FLOAT_EQ(r.c->FCRED(4), 0.9f);
    // IDP 22: flag P; SA26 value 1.5 is not taken and not reported.
    EXPECT_EQ(r.c->ZETABS(5), "P");
    EXPECT_FLOAT_EQ(r.c->UL0L(5), 1.0f);
    EXPECT_FLOAT_EQ(r.c->UL0F(5), 0.5f);
    EXPECT_EQ(r.c->IE, 5);
    for (const std::string& l : r.log) EXPECT_EQ(l.find("KORREKTURWERT"), std::string::npos) << l;
    for (const std::string& l : r.err) EXPECT_EQ(l.find("SA29"), std::string::npos) << l;
    // DG05 rejects the data set.
    EXPECT_EQ(r.err, (std::vector<std::string>{
                         " Stat.   1100.00 : " +
                             wsp::cp850("DG05 : unzulässiger INDEX für Verzweigungsstrecke > IVZ = ") + "  21",
                         "", "", "      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****"}));
}

TEST(TolbrinReader, UnreadableStation) {
    // The station is read with the other SA20 fields: "12x4.00" makes the
    // record a read error (DL01, with the station read last); the points of
    // the profile follow.
    std::vector<std::string> lwa = head(sa14(0, 1, 2));
    append(lwa, {sa20(1000.0, 5), sa21()});
    append(lwa, points(1000.0));
    lwa.push_back(Line().at(1, "20").at(3, "  12x4.00").at(13, "   5").at(17, "   50.00   50.00   50.00").at(79, " 0"));
    for (int k = 0; k < 5; ++k) lwa.push_back(sa30(1000.0, 10.0 * k, 100.0 + k));
    append(lwa, {"40", "99"});
    const Read r = read_lwa(lwa);
    EXPECT_EQ(r.c->IE, 2);
    EXPECT_FLOAT_EQ(r.c->STAT(2), 1000.f);
    EXPECT_EQ(r.err, (std::vector<std::string>{" Stat.   1000.00 : DL01 : Lesefehler SA20", "", "",
                                               "      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****"}));
    EXPECT_TRUE(has(r.log, "   Station:  1000.000  *** Lesefehler SA20 ***"));
}

TEST(TolbrinReader, SuperSpanListing) {
    std::vector<std::string> lwa = head(sa14(50, 1, 2));
    append(lwa, {sa20(1000.0, 5), sa21()});
    append(lwa, points(1000.0));
    append(lwa, {sa20(1400.0, 0), sa21(19, 101.0)});
    lwa.push_back(Line().at(1, "28").at(13, "AS12").at(17, "    1.00    2.00    3.00    4.00    5.00    6.00    7.00    0.90"));
    append(lwa, {"40", "99"});
    const Read r = read_lwa(lwa);
    const long at = find(r.log, "      ARMCO-SUPER-SPAN NR. AS12 NACH ARMCO FIBEL 1984");
    ASSERT_GE(at, 1);
    const auto k = static_cast<std::size_t>(at);
    ASSERT_GT(r.log.size(), k + 4);
    EXPECT_EQ(r.log[k - 1], "");
    EXPECT_EQ(r.log[k + 1], "");
    EXPECT_EQ(r.log[k + 2], "         SCO      HCO      R1       R2       W1       W2      FCRED");
    EXPECT_EQ(r.log[k + 3], "");
    // R1 and R2 are the first two radii; W1 and W2 the angles BCO and SWW,
    // 80 and 62 for this kind whatever the record holds.
    EXPECT_EQ(r.log[k + 4], "        1.000    2.000    3.000    4.000   80.000   62.000    0.900");
}

TEST(TolbrinReader, HamcoListings) {
    // Kind 8 (IDP 18) and kind 7 (IDP 17): the values of the record, the
    // seventh value as SWW.
    std::vector<std::string> lwa = head(sa14(50, 1, 3));
    append(lwa, {sa20(1000.0, 5), sa21()});
    append(lwa, points(1000.0));
    append(lwa, {sa20(1100.0, 0), sa21(18, 101.0)});
    lwa.push_back(Line().at(1, "28").at(13, "HE01").at(17, "    1.00    2.00    3.00    4.00    5.00    6.00    7.00    0.90"));
    append(lwa, {sa20(1200.0, 0), sa21(17, 101.0)});
    lwa.push_back(Line().at(1, "28").at(13, "HM01").at(17, "    1.50    2.50    3.50    4.50    5.50    6.50    7.50    0.80"));
    append(lwa, {"40", "99"});
    const Read r = read_lwa(lwa);
    EXPECT_EQ(r.c->ITYP(2), 8);
    EXPECT_EQ(r.c->ITYP(3), 7);
    long at = find(r.log, "      HAMCO-ELLIPSE NR. HE01 HAMCO MULTI-PLATE MP 200");
    ASSERT_GE(at, 1);
    auto k = static_cast<std::size_t>(at);
    ASSERT_GT(r.log.size(), k + 4);
    EXPECT_EQ(r.log[k - 1], "");
    EXPECT_EQ(r.log[k + 1], "");
    EXPECT_EQ(r.log[k + 2], "         SCO      HCO      R1       R2       W1       W2      FCRED");
    EXPECT_EQ(r.log[k + 3], "");
    EXPECT_EQ(r.log[k + 4], "        1.000    2.000    3.000    4.000    6.000    7.000    0.900");
    at = find(r.log, "      HAMCO-MAULPROFIL NR. HM01 HAMCO MULTI-PLATE MP 200");
    ASSERT_GE(at, 1);
    k = static_cast<std::size_t>(at);
    ASSERT_GT(r.log.size(), k + 4);
    EXPECT_EQ(r.log[k + 2], "         SCO      HCO      R1       R2       R3       W1       W3      FCRED");
    EXPECT_EQ(r.log[k + 4], "        1.500    2.500    3.500    4.500    5.500    6.500    7.500    0.800");
}

// ------------------------------------------------------------------ points

TEST(TolbrinReader, PointRecords) {
    // NHYD 3: the roughness has one implied decimal (125 is 12.5); 2500 is
    // 250.0, outside 1..200: DG15, the error-file line without the K value.
    std::vector<std::string> lwa = head(sa14(0, 3, 2));
    append(lwa, {sa20(1000.0, 6), sa21()});
    lwa.push_back(sa30(1000.0, 50, 106.0, "PA", "    125"));
    lwa.push_back(sa30(1000.0, 40, 104.0, "LU", "    125"));
    lwa.push_back(sa30(1000.0, 30, 100.0, "  ", "   2500"));
    lwa.push_back(sa30(1000.0, 20, 104.5, "RU", "    125"));
    lwa.push_back(sa30(1000.0, 10, 106.5, "PE", "    125"));
    append(lwa, {sa20(1100.0, 5), sa21()});
    for (const std::string& p : points(1100.0)) lwa.push_back(p + std::string(73 - p.size(), ' ') + "    300");
    append(lwa, {"40", "99"});
    const Read r = read_lwa(lwa);

    EXPECT_FLOAT_EQ(r.c->RKST(1, 1), 12.5f);
    EXPECT_FLOAT_EQ(r.c->RKST(1, 3), 250.0f);
    EXPECT_FLOAT_EQ(r.c->RKST(2, 2), 30.0f);
    // Five points where SA20 asks for six: the note with the station in F10.4.
    EXPECT_TRUE(has(r.log, "  1000.0000 : + + in SA20 wurden   6 SA30 angefordert, es liegen aber   5 vor"));
    EXPECT_TRUE(has(r.err, " Stat.   1000.00 : DG14 : unzul. K-WERT bei y =   30.00"));
    // Re-based on the start point: 50 .. 10 becomes 0 .. 40, falling.
    EXPECT_FLOAT_EQ(r.yred[0], 50.f);
    EXPECT_EQ(r.iyv[0], -1);
    EXPECT_FLOAT_EQ(r.c->Y(1, 1), 0.f);
    EXPECT_FLOAT_EQ(r.c->Y(1, 5), 40.f);
    EXPECT_FLOAT_EQ(r.yred[1], 0.f);
    EXPECT_EQ(r.iyv[1], 1);
    EXPECT_FLOAT_EQ(r.c->Y(2, 5), 40.f);
}

TEST(TolbrinReader, PointListingWithProfileNumbers) {
    // Mode 1 (digits 0, 0, 1): stations are profile numbers; the point
    // line prints the station as 2X,F8.2; IKD 76 gets no MUE-WERT head.
    std::vector<std::string> lwa = head(sa14(50, 1, 2, "001"));
    append(lwa, {sa20(3.0, 5), sa21()});
    append(lwa, points(3.0));
    append(lwa, {sa20(123456.5, 5), sa21(72, 0, 76)});
    append(lwa, points(123456.5));
    append(lwa, {"40", "99"});
    const Read r = read_lwa(lwa);
    // " ", I6, 1X, then 2X,F8.2 for the station (F10.2 would show 123456.50).
    EXPECT_TRUE(has(r.log, "      1       3.00      0.00    106.00     PA" + std::string(28, ' ')));
    EXPECT_TRUE(has(r.log, "      5   ********     40.00    106.50     PE" + std::string(28, ' ')));
    // The profile heading prints the profile number in F8.2 as well.
    const auto heading = [&](const std::string& start) {
        return std::any_of(r.log.begin(), r.log.end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(heading("      PROFIL-NR.     3.00     "));
    EXPECT_TRUE(heading("      PROFIL-NR. ********     "));
    EXPECT_FALSE(heading("      PROFIL-NR.       3.00"));
    for (const std::string& l : r.log) EXPECT_EQ(l.find("MUE-WERT"), std::string::npos) << l;
}

}  // namespace
