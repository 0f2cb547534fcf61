// OSTAVIN's build of the input-data reader, run in this process on small
// LWA data sets: the settings and hooks by which it differs from the
// reference reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "extension/ostavin.hpp"
#include "extension/tests/ostavin_run.hpp"

namespace {

using namespace ostavin_test;
using ostavin::OstavinReader;

// A line with texts put at given columns (1-based); trailing blanks cut.
struct Line {
    std::string s = std::string(120, ' ');
    Line(std::string_view code) { s.replace(0, code.size(), code); }
    Line& at(std::size_t col, std::string_view text) {
        s.replace(col - 1, text.size(), text);
        return *this;
    }
    Line& rj(std::size_t col, std::size_t width, std::string_view text) {
        return at(col + width - text.size(), text);
    }
    operator std::string() const {
        std::string r = s;
        r.erase(r.find_last_not_of(' ') + 1);
        return r;
    }
};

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

bool contains(const std::vector<std::string>& recs, const std::string& text) {
    return std::any_of(recs.begin(), recs.end(), [&](const std::string& r) { return r.find(text) != std::string::npos; });
}

struct Read {
    std::unique_ptr<wsp::Comwsp> c;
    std::unique_ptr<wspio::Units> u;
    std::unique_ptr<OstavinReader> rd;
    std::vector<std::string> out, err, log;
};

// Reads the LWA lines as OSTAVIN does: readn, wspda1, wspda3 when IVZZ is
// above 0; listing on unit 13, error file on 19, log on 24.
Read read_lwa(const std::vector<std::string>& lines) {
    WorkDir wd;
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    write_file(wd / "IN.WSP", text);
    Read r;
    r.c = wsp::make_comwsp(ostavin::limits());
    r.u = std::make_unique<wspio::Units>();
    EXPECT_TRUE(r.u->open_in(ostavin::UWSP, (wd / "IN.WSP").string()));
    EXPECT_TRUE(r.u->open_out(ostavin::UOUT, (wd / "OUT").string()));
    EXPECT_TRUE(r.u->open_out(ostavin::UERR, (wd / "ERR").string()));
    EXPECT_TRUE(r.u->open_out(ostavin::ULOG, (wd / "LOG").string()));
    wsp::Comwsp& c = *r.c;
    c.IIN = ostavin::UWSP;
    c.IOUT = ostavin::UOUT;
    c.LERR = ostavin::UERR;
    c.LOGF = ostavin::ULOG;
    r.rd = std::make_unique<OstavinReader>(c, *r.u);
    r.rd->readn();
    r.rd->wspda1();
    if (c.IVZZ > 0) r.rd->wspda3();
    r.u->close_all();
    r.out = records(read_file(wd / "OUT"));
    r.err = records(read_file(wd / "ERR"));
    r.log = records(read_file(wd / "LOG"));
    return r;
}

// Header records SA10 to SA15: SA14 with IA, NHYD, IE and the digits of
// columns 22-24; SA15 blank.
std::vector<std::string> head(int ia, int nhyd, int ie, const std::string& digits = "000") {
    return {Line("10").at(3, "P"), Line("11").at(3, "A"), Line("12").at(3, "V"), Line("13").at(3, "D"),
            Line("14").rj(3, 2, std::to_string(ia)).rj(5, 2, std::to_string(nhyd)).rj(9, 4, std::to_string(ie)).at(22, digits),
            Line("15")};
}

std::string sa20(const std::string& stat, int ipe, const std::string& dist = "10.00") {
    return Line("20").rj(3, 10, stat).rj(13, 4, std::to_string(ipe)).rj(17, 8, dist).rj(25, 8, dist).rj(33, 8, dist);
}

std::string sa21(const std::string& idp = "", const std::string& ikd = "", const std::string& dkuk = "") {
    return Line("21").rj(13, 8, "5.00").rj(21, 8, "30.00").rj(29, 8, "30.00").rj(37, 8, "30.00").rj(53, 8, dkuk)
        .rj(77, 2, idp).rj(79, 2, ikd);
}

std::string sa30(const std::string& stat, const std::string& y, const std::string& z, const std::string& code = "",
                 const std::string& k = "") {
    Line l("30");
    l.rj(3, 10, stat).rj(13, 12, y).rj(25, 12, z).at(38, code);
    if (!k.empty()) l.rj(74, 7, k);
    return l;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string kEnd = "40";

// ------------------------------------------------------------ line reader

// Code 19 is not a record code here: reported and passed over. 17, 18, 31,
// 32 and DD lines are passed over silently; "XY" is a read error with the
// line number.
TEST(OstavinReader, RecordCodes) {
    Read r = read_lwa(std::vector<std::string>{Line("10").at(3, "P"), Line("19").at(3, "X"), Line("17"), Line("18"),
                                               Line("31"), Line("32"), Line("DD"), "XY", Line("11").at(3, "A")} +
                      std::vector<std::string>{Line("12").at(3, "V"), Line("13").at(3, "D"),
                                               Line("14").rj(5, 2, "1").rj(9, 4, "2"), Line("15"), sa20("2.000", 2),
                                               sa21(), sa30("2.000", "0.000", "1.000"),
                                               sa30("2.000", "1.000", "1.000"), sa20("1.000", 2),
                                               sa30("1.000", "0.000", "1.000"), sa30("1.000", "1.000", "1.000"), kEnd});
    const std::vector<std::string> want = {"", "      ***** unzulaessige Satzart 19 ******  DR01  *****", "",
                                           "   ***** LESEFEHLER BEI SATZ     8 *****"};
    EXPECT_EQ(r.out, want);
    EXPECT_EQ(r.err, want);
    EXPECT_EQ(r.c->NPR, 1);
    EXPECT_EQ(r.c->A91, wsp::fixlen("A", 60));
}

// --------------------------------------------------------- header records

TEST(OstavinReader, Sa14Values) {
    // Blank digits in columns 22-24 give IDAT 300; SM above 2.0 becomes 2.0.
    Read r = read_lwa({Line("10"), Line("11"), Line("12"), Line("13"),
                       Line("14").rj(5, 2, "1").rj(9, 4, "2").rj(72, 6, "250"), Line("15"), sa20("2.000", 2), sa21(),
                       sa30("2.000", "0.000", "1.000"), sa30("2.000", "1.000", "1.000"), sa20("1.000", 1),
                       sa30("1.000", "0.000", "1.000"), kEnd});
    EXPECT_EQ(r.c->IDAT, 300);
    EXPECT_FLOAT_EQ(r.c->SM, 2.0f);
    EXPECT_EQ(r.c->KZEIL, 67);
    // SM 0.5 with an SA15 becomes 1.0.
    Read s = read_lwa({Line("10"), Line("11"), Line("12"), Line("13"),
                       Line("14").rj(5, 2, "1").rj(9, 4, "2").rj(72, 6, "50"), Line("15"), sa20("2.000", 1), sa21(),
                       sa30("2.000", "0.000", "1.000"), kEnd});
    EXPECT_FLOAT_EQ(s.c->SM, 1.0f);
}

// IE above 1000 (the profiles the data model holds, as in the reference
// reader): DG01, IE 1000 (too wide for the note's I3), rejected; after the
// list IE is the number read. IE 1000 is accepted.
TEST(OstavinReader, TooManyProfilesRequested) {
    Read r = read_lwa(head(0, 1, 1001) + std::vector<std::string>{sa20("2.000", 1), sa21(),
                                                                  sa30("2.000", "0.000", "1.000"), kEnd});
    EXPECT_TRUE(has(r.err, "      ***** IE nicht zulaessig *****  DG01  *****"));
    EXPECT_EQ(r.c->NPR, 0);
    EXPECT_EQ(r.c->IE, 1);
    EXPECT_TRUE(has(r.out, "  : + + in SA14 wurden*** SA20 angefordert, es liegen aber  1 vor + +"));
    Read k = read_lwa(head(0, 1, 1000) + std::vector<std::string>{sa20("2.000", 1), sa21(),
                                                                  sa30("2.000", "0.000", "1.000"), kEnd});
    EXPECT_FALSE(has(k.err, "DG01"));
}

// Without SA15: DR01 for SA15, not rejected, the SA15 values stay 0 and
// RNY is written as 0.
TEST(OstavinReader, NoSa15) {
    std::vector<std::string> h = head(0, 1, 2);
    h.pop_back();
    Read r = read_lwa(h + std::vector<std::string>{sa20("2.000", 1), sa21(), sa30("2.000", "0.000", "1.000"),
                                                   sa20("1.000", 1), sa30("1.000", "0.000", "1.000"), kEnd});
    EXPECT_TRUE(has(r.err, "      ***** SA15 fehlt ******  DR01  *****"));
    EXPECT_EQ(r.c->NPR, 1);
    EXPECT_EQ(r.c->EPSH, 0.0f);
    EXPECT_EQ(r.c->CWR, 0.0f);
    EXPECT_EQ(r.rd->rny_input(), 0.0f);
}

// SA15 with a blank RNY: the listing shows 1.310, the model holds 1.31E-06;
// SA16 with FAKLHGR 0.005 takes it, as the reference reader does (the
// fourth value always replaces FAKLHGR); the listing shows the four values
// as read and the FFMAX in force.
TEST(OstavinReader, Sa15AndSa16Listing) {
    std::vector<std::string> h = head(5, 2, 2);
    h.push_back(Line("16").rj(3, 8, "3.00").rj(27, 8, "0.005").rj(35, 8, "9.00"));
    Read r = read_lwa(h + std::vector<std::string>{sa20("2.000", 1), sa21(), sa30("2.000", "0.000", "1.000"),
                                                   sa20("1.000", 1), sa30("1.000", "0.000", "1.000"), kEnd});
    EXPECT_TRUE(has(r.out, "      0.00      0.00    0.00    0.00   0.005   0.010    0.00     1.310   1.50"));
    EXPECT_FLOAT_EQ(r.c->RNY, 1.31e-6f);
    EXPECT_FLOAT_EQ(r.rd->rny_input(), 1.31f);
    EXPECT_TRUE(has(r.out, "         3.00     0.00     0.00     0.00  5000.00"));
    EXPECT_FLOAT_EQ(r.c->DHWMAX, 3.0f);
    EXPECT_FLOAT_EQ(r.c->FAKLHGR, 0.005f);
    EXPECT_FLOAT_EQ(r.c->FFMAX, 5000.0f);
    // The page header: ABSCHNITT in the second title line.
    EXPECT_TRUE(has(r.out, "      ABSCHNITT    " + wsp::fixlen("A", 60)));
    EXPECT_TRUE(contains(r.out, "      PROGRAMM OSTAVIN"));
}

// ------------------------------------------------------------ profiles

// SA20: the station reads as in the reference reader (digits without a
// point are a whole number, with IKONV 2 they have four implied decimals);
// KZTAU; C8B is not set from the point count; the coordinates of columns
// 81-110 are read.
TEST(OstavinReader, Sa20Fields) {
    const std::vector<std::string> profiles = {
        Line(sa20("125000", 1)).at(65, "kk").at(81, "      4500000.5").at(96, "      5800000.0"),
        sa21(), sa30("125000", "0.000", "1.000"),
        Line(sa20("12.4", 1)).at(65, "XY"), sa30("12.4", "0.000", "1.000"),
        sa20("12.3", 1), sa30("12.3", "0.000", "1.000"), kEnd};
    Read r = read_lwa(head(0, 1, 3) + profiles);
    EXPECT_FLOAT_EQ(r.c->STAT(1), 125000.0f);
    EXPECT_DOUBLE_EQ(r.c->RWP(1, 3), 4500000.5);
    EXPECT_DOUBLE_EQ(r.c->HWP(1, 3), 5800000.0);
    std::vector<std::string> h = head(0, 1, 3);
    h[4] = Line(h[4]).rj(29, 4, "2");
    Read k = read_lwa(h + profiles);
    EXPECT_FLOAT_EQ(k.c->STAT(1), 12.5f);
    EXPECT_EQ(k.rd->ikonv(), 2);
    EXPECT_EQ(r.c->KZTAU(1), " K");
    EXPECT_EQ(r.c->KZTAU(2), " 0");
    EXPECT_EQ(r.c->C8B(1), 0);
    EXPECT_EQ(r.c->C8A(1), 0);
    EXPECT_EQ(r.c->NPR, 1);
}

// Branch indices up to 30 are taken, as in the reference reader (an index
// of 21 to 30 would otherwise be lost); one above 30 gives DG05 and rejects
// the data set.
TEST(OstavinReader, BranchIndexAbove30) {
    auto data = [](const std::string& ivz) {
        return head(0, 1, 2) + std::vector<std::string>{sa20("2.000", 1), sa21(), sa30("2.000", "0.000", "1.000"),
                                                        Line(sa20("1.000", 1)).rj(67, 4, ivz),
                                                        sa30("1.000", "0.000", "1.000"), kEnd};
    };
    Read r = read_lwa(data("25"));
    EXPECT_FALSE(contains(r.err, "DG05"));
    EXPECT_EQ(r.rd->ivz_read(2), 25);
    Read s = read_lwa(data("31"));
    EXPECT_TRUE(contains(s.err, "DG05 : unzul"));
    EXPECT_EQ(s.c->IVZ(2), 0);
    EXPECT_EQ(s.c->NPR, 0);
}

// Columns 23-24 "11" are not the profile-number mode of this program (it
// tests both digits together): the heading shows STATION with km and m.
TEST(OstavinReader, ModeDigitsTogether) {
    Read r = read_lwa(head(5, 1, 2, "011") + std::vector<std::string>{sa20("1200.000", 1), sa21(),
                                                                      sa30("1200.000", "0.000", "1.000"),
                                                                      sa20("1100.000", 1), sa30("1100.000", "0.000", "1.000"), kEnd});
    EXPECT_TRUE(contains(r.out, "      STATION       1 + 200.00  KM"));
    EXPECT_FALSE(contains(r.out, "PROFIL-NR."));
    Read p = read_lwa(head(5, 1, 2, "001") + std::vector<std::string>{sa20("1200.000", 1), sa21(),
                                                                      sa30("1200.000", "0.000", "1.000"),
                                                                      sa20("1100.000", 1), sa30("1100.000", "0.000", "1.000"), kEnd});
    EXPECT_TRUE(has(p.out, "      PROFIL-NR.  1200.00      0"));
}

// SA21: the kind, IKD and the records that follow them as the reference
// reader reads them, so that no record of a data set the calculation reads
// is lost; IDP and IKD are kept as read.
TEST(OstavinReader, KindAndTableSelector) {
    // IDP 0 with IKD 50: IKD 0 (kept as read: 50).
    // IDP 33 with a blank IKD: IKD 5, the mouth profile, then its SA29; no
    //   points (IPE 0).
    // IDP 72 with IKD 75: an SA29 is expected (and missing here).
    // IDP 30 (circle, IKD 5): the circle, SA29, then the profile ends.
    // IDP 13 (mouth) with points: the points follow the shape.
    // IDP 34 with a blank IKD: SA24, then SA29.
    // IDP 12 with IKD 8: an SA29 follows (preliminary IKD 8), then points.
    // IDP 15 with IKD 8: the fill-height table of 8 rows, then an SA29.
    std::vector<std::string> l = head(5, 1, 9);
    for (const std::string& x : std::vector<std::string>{
             sa20("9.000", 2), sa21("", "50"), sa30("9.000", "0.000", "1.000"), sa30("9.000", "1.000", "1.000"),
             sa20("8.000", 0), sa21("33", "", "3.00"), Line("29").rj(17, 8, "4.00").rj(25, 8, "2.00"),
             sa20("7.000", 2), sa21("72", "75"), sa30("7.000", "0.000", "1.000"), sa30("7.000", "1.000", "1.000"),
             sa20("6.000", 0), sa21("30", "", "3.00"), Line("29").rj(17, 8, "4.50"),
             sa20("5.000", 2), sa21("13", "", "3.00"), sa30("5.000", "0.000", "1.000"), sa30("5.000", "1.000", "1.000"),
             sa20("4.000", 0), sa21("34", "", "3.00"), Line("24").at(13, "K1").rj(21, 8, "1.50").rj(29, 8, "2.00"),
             Line("29").rj(17, 8, "4.60"),
             sa20("3.000", 2), Line(sa21("12", "8", "3.00")).rj(61, 8, "0.50"), Line("29").rj(17, 8, "4.70"),
             sa30("3.000", "0.000", "1.000"), sa30("3.000", "1.000", "1.000"),
             sa20("2.000", 0), sa21("15", "8", "3.00")})
        l.push_back(x);
    for (int k = 1; k <= 8; ++k) l.push_back(Line("25").rj(17, 8, std::to_string(k) + ".00"));
    for (const std::string& x : std::vector<std::string>{Line("29").rj(17, 8, "4.80"), sa20("1.000", 2),
                                                         sa30("1.000", "0.000", "1.000"),
                                                         sa30("1.000", "1.000", "1.000"), kEnd})
        l.push_back(x);
    Read r = read_lwa(l);
    EXPECT_EQ(r.c->IKD(1), 0);
    EXPECT_EQ(r.rd->sa21(1).ikd, 50);
    EXPECT_EQ(r.c->IKD(2), 5);
    EXPECT_EQ(r.rd->sa21(2).ikd, 0);
    EXPECT_FLOAT_EQ(r.c->HKRU(2), 4.0f);
    EXPECT_FLOAT_EQ(r.c->DKOK(2), 4.0f);
    EXPECT_TRUE(contains(r.out, "MAULPROFIL"));
    EXPECT_FALSE(r.rd->points_read(2));
    EXPECT_TRUE(has(r.err, " Stat.      7.00 : DR01 : SA29 fehlt"));
    EXPECT_FLOAT_EQ(r.c->HKRU(4), 4.5f);
    EXPECT_TRUE(contains(r.out, "KREISPROFIL"));
    EXPECT_EQ(r.c->IPE(5), 2);
    EXPECT_TRUE(r.rd->points_read(5));
    EXPECT_TRUE(r.rd->structs(6).had24);
    EXPECT_EQ(r.rd->structs(6).name24, "K1  ");
    EXPECT_FLOAT_EQ(r.c->HCO(6), 2.0f);
    EXPECT_FLOAT_EQ(r.c->HKRU(6), 4.6f);
    EXPECT_FLOAT_EQ(r.c->HKRU(7), 4.7f);
    EXPECT_EQ(r.c->IPE(7), 2);
    EXPECT_EQ(r.c->IKD(8), 8);
    EXPECT_FLOAT_EQ(r.c->HKD(1, 8), 8.0f);
    EXPECT_FLOAT_EQ(r.c->HKRU(8), 4.8f);
    EXPECT_TRUE(r.rd->had_sa29(8));
    EXPECT_FALSE(contains(r.err, "SA20 fehlt"));
    EXPECT_EQ(r.c->IE, 9);
    EXPECT_EQ(r.c->NPR, 1);
}

// SA28 of an ARMCO super span (kind 9): the listing shows W1 = 80 and
// W2 = 62 whatever the record holds, the values stay as read; the points
// follow.
TEST(OstavinReader, ArmcoSuperSpan) {
    Read r = read_lwa(head(5, 1, 2) +
                      std::vector<std::string>{sa20("2.000", 1), sa21(), sa30("2.000", "0.000", "1.000"),
                                               sa20("1.000", 2), sa21("19", "", "3.00"),
                                               Line("28").at(13, "A123").rj(17, 8, "1.000").rj(25, 8, "2.000")
                                                   .rj(33, 8, "3.000").rj(41, 8, "4.000").rj(49, 8, "5.000")
                                                   .rj(57, 8, "6.000").rj(65, 8, "7.000").rj(73, 8, "0.900"),
                                               sa30("1.000", "0.000", "1.000"), sa30("1.000", "1.000", "1.000"), kEnd});
    const std::vector<std::string> want = {"",
                                           "      ARMCO-SUPER-SPAN NR. A123 NACH ARMCO FIBEL 1984",
                                           "",
                                           "         SCO      HCO      R1      R2      W1      W2       FCRED",
                                           "",
                                           "        1.000    2.000    3.000    4.000   80.000   62.000    0.900"};
    auto it = std::search(r.out.begin(), r.out.end(), want.begin(), want.end());
    EXPECT_NE(it, r.out.end());
    EXPECT_FLOAT_EQ(r.c->BCO(2), 6.0f);
    EXPECT_FLOAT_EQ(r.c->SWW(2), 7.0f);
    EXPECT_TRUE(r.rd->structs(2).had28);
    EXPECT_EQ(r.rd->structs(2).name28, "A123");
    EXPECT_FLOAT_EQ(r.rd->structs(2).v7, 7.0f);
    EXPECT_EQ(r.c->IPE(2), 2);
    EXPECT_EQ(r.c->NPR, 1);
}

// -------------------------------------------------------------- points

TEST(OstavinReader, PointRoughness) {
    // NHYD 5: K 150.0 gives RKST 0.15; the K value as read stays 150. A
    // point without K takes the one before (its K value as read is 0).
    Read r = read_lwa(head(0, 5, 2) + std::vector<std::string>{sa20("2.000", 2), sa21(),
                                                               sa30("2.000", "0.000", "1.000", "", "150.0"),
                                                               sa30("2.000", "1.000", "1.000"), sa20("1.000", 1),
                                                               sa30("1.000", "0.000", "1.000", "", "1500"), kEnd});
    EXPECT_FLOAT_EQ(r.c->RKST(1, 1), 0.15f);
    EXPECT_FLOAT_EQ(r.rd->kfile(1, 1), 150.0f);
    EXPECT_FLOAT_EQ(r.c->RKST(1, 2), 0.15f);
    EXPECT_FLOAT_EQ(r.rd->kfile(1, 2), 0.0f);
    // Without a point, 1500 reads as 1500 (no implied decimal), as in the
    // reference reader.
    EXPECT_FLOAT_EQ(r.rd->kfile(2, 1), 1500.0f);
    EXPECT_FLOAT_EQ(r.c->RKST(2, 1), 1.5f);
    EXPECT_EQ(r.c->NPR, 1);

    // NHYD 3, first point without K and MFB "LL": RKST = RKL of the profile.
    Read s = read_lwa(head(0, 3, 2) + std::vector<std::string>{
                                          sa20("2.000", 1), Line(sa21()).rj(21, 8, "22.00"), sa30("2.000", "0.000", "1.000"),
                                          Line(sa20("1.000", 1)).at(79, "LL"), sa30("1.000", "0.000", "1.000"), kEnd});
    EXPECT_FLOAT_EQ(s.c->RKST(2, 1), 22.0f);
    EXPECT_FLOAT_EQ(s.rd->kfile(2, 1), 0.0f);
}

// Point codes are kept as read; "LF" is no point code here (DS04, not
// rejected); a left bank marked twice rejects.
TEST(OstavinReader, PointCodes) {
    Read r = read_lwa(head(0, 1, 2) + std::vector<std::string>{sa20("2.000", 3), sa21(),
                                                               sa30("2.000", "0.000", "1.000", "pa"),
                                                               sa30("2.000", "1.000", "1.000", "LF"),
                                                               sa30("2.000", "2.000", "1.000", "pe"), sa20("1.000", 1),
                                                               sa30("1.000", "0.000", "1.000"), kEnd});
    EXPECT_EQ(r.rd->kzp(1, 1), "pa");
    EXPECT_EQ(r.rd->kzp(1, 2), "LF");
    EXPECT_EQ(r.rd->kzp(1, 3), "pe");
    EXPECT_EQ(r.c->C8A(1), 1);
    EXPECT_EQ(r.c->IRE(1), 3);
    EXPECT_TRUE(has(r.err, " Stat.      2.00 : DS04 : Fehler Punktmarkierung bei y =    1.00"));
    EXPECT_EQ(r.c->NPR, 1);

    // A left bank on point 1 does not count as a first marking.
    Read s = read_lwa(head(0, 1, 2) + std::vector<std::string>{sa20("2.000", 4), sa21(),
                                                               sa30("2.000", "0.000", "1.000", "LU"),
                                                               sa30("2.000", "1.000", "1.000", "LU"),
                                                               sa30("2.000", "2.000", "1.000", "LU"),
                                                               sa30("2.000", "3.000", "1.000"), sa20("1.000", 1),
                                                               sa30("1.000", "0.000", "1.000"), kEnd});
    EXPECT_TRUE(has(s.err, " Stat.      2.00 : DS04 : linkes Ufer doppelt markiert"));
    EXPECT_TRUE(has(s.err, " Stat.      2.00 : DS04 : Fehler Punktmarkierung bei y =    2.00"));
    EXPECT_EQ(s.c->LE(1), 2);
    EXPECT_EQ(s.c->NPR, 0);
}

// IPE 10 with 12 SA30 lines: the note on the log only, IPE 12, IRE and IFE
// keep the 10 requested.
TEST(OstavinReader, MorePointsThanRequested) {
    std::vector<std::string> l = head(0, 1, 2);
    l.push_back(sa20("2.000", 10));
    l.push_back(sa21());
    for (int j = 0; j < 12; ++j) l.push_back(sa30("2.000", std::to_string(j) + ".000", "1.000"));
    l.push_back(sa20("1.000", 1));
    l.push_back(sa30("1.000", "0.000", "1.000"));
    l.push_back(kEnd);
    Read r = read_lwa(l);
    EXPECT_EQ(r.log, std::vector<std::string>{"     2.0000 : + + in SA20 wurden  10 SA30 angefordert, es liegen aber  12 vor"});
    EXPECT_FALSE(contains(r.out, "angefordert"));
    EXPECT_EQ(r.c->IPE(1), 12);
    EXPECT_EQ(r.c->IRE(1), 10);
    EXPECT_EQ(r.c->IFE(1), 10);
}

// NHYD 4 and IDP 77: SVA is the density from dp, ax and ay, not the value
// of columns 66-73.
TEST(OstavinReader, Idp77UnderNhyd4) {
    auto veg = [](const std::string& y, const std::string& dp, const std::string& ax, const std::string& ay) {
        return std::string(Line(sa30("1.000", y, "1.000", "", "100.0")).rj(50, 8, dp).rj(58, 8, ax).rj(66, 8, ay));
    };
    Read r = read_lwa(head(0, 4, 2) + std::vector<std::string>{sa20("2.000", 1), sa21(), veg("0.000", "", "", "2.5"),
                                                               sa20("1.000", 2), sa21("77"),
                                                               veg("0.000", "0.05", "0.5", "0.5"),
                                                               veg("1.000", "", "", "3.0"), kEnd});
    EXPECT_FLOAT_EQ(r.c->SVA(1, 1), 2.5f);
    EXPECT_FLOAT_EQ(r.c->SVA(2, 1), 0.2f);
    EXPECT_FLOAT_EQ(r.c->SVA(2, 2), 3.0f);
}

// A point station off the SA20 station: DF06 prints both in E10.3.
TEST(OstavinReader, StationMismatch) {
    Read r = read_lwa(head(0, 1, 2) + std::vector<std::string>{sa20("12.300", 2), sa21(),
                                                               sa30("12.300", "0.000", "1.000"),
                                                               sa30("12.400", "1.000", "1.000"), sa20("1.000", 1),
                                                               sa30("1.000", "0.000", "1.000"), kEnd});
    EXPECT_TRUE(has(r.out, " SA20 =  0.123E+02   SA30 =  0.124E+02"));
    EXPECT_EQ(r.c->NPR, 1);
}

// The data end inside the profile list ends the list without a message
// (no DF09, nothing else is reported); IE is the number of profiles read
// and the line code is that of the input's end, 99.
TEST(OstavinReader, UnexpectedEnd) {
    Read r = read_lwa(head(0, 1, 2) + std::vector<std::string>{sa20("2.000", 2), sa21(), sa30("2.000", "0.000", "1.000"),
                                                               sa30("2.000", "1.000", "1.000")});
    EXPECT_EQ(r.out, std::vector<std::string>{});
    EXPECT_EQ(r.err, std::vector<std::string>{});
    EXPECT_FALSE(contains(r.out, "DF09"));
    EXPECT_EQ(r.c->NPR, 1);
    EXPECT_EQ(r.c->IE, 1);
    EXPECT_EQ(r.c->KARTE, "99");
}

// A data set the checks reject is not passed over: the reader returns at
// the line that ended its profile list (here the SA50 of its network
// table, then the SA40), so that neither is lost.
TEST(OstavinReader, RejectedNotSkipped) {
    Read r = read_lwa(head(0, 1, 3) +
                      std::vector<std::string>{sa20("3.000", 2, ""), sa21(), sa30("3.000", "0.000", "1.000"),
                                               sa30("3.000", "1.000", "1.000"), Line(sa20("2.000", 2)).rj(67, 4, "1"),
                                               sa30("2.000", "0.000", "1.000"), sa30("2.000", "1.000", "1.000"),
                                               sa20("1.000", 1), sa30("1.000", "0.000", "1.000"),
                                               Line("50").rj(3, 3, "1").rj(26, 10, "100.00").at(40, "1"),
                                               Line("40").rj(3, 2, "1").rj(7, 8, "2.50"), "99",
                                               Line("10").at(3, "ZWEITER DATENSATZ")});
    EXPECT_TRUE(has(r.err, " Stat.      3.00 : DF04 : Abstand zum OW-Profil im Hauptgerinne fehlt"));
    EXPECT_TRUE(contains(r.err, "RECHNUNG ABGEBROCHEN WSPDA1"));
    EXPECT_EQ(r.c->NPR, 0);
    EXPECT_EQ(r.c->IE, 3);
    EXPECT_EQ(r.c->IVZZ, 1);
    // wspda3 read the network line; the current line is the SA40.
    EXPECT_FLOAT_EQ(r.c->QPROZ(1), 100.0f);
    EXPECT_EQ(r.c->KQV(1), 1);
    EXPECT_EQ(r.c->KARTE, "40");
    EXPECT_EQ(r.c->A90, wsp::fixlen("P", 60));
}

// Column 46 of SA21 as it stood: a derived flag is not kept as read; a
// profile without an SA21 has none (the reader takes the flag over, as it
// takes over Q and the K values).
TEST(OstavinReader, FlagAsRead) {
    Read r = read_lwa(head(0, 3, 5) + std::vector<std::string>{
                                          sa20("5.000", 1), Line(sa21()).at(46, "p"), sa30("5.000", "0.000", "1.000", "", "150.0"),
                                          sa20("4.000", 1), sa30("4.000", "0.000", "1.000", "", "150.0"),
                                          sa20("3.000", 1), Line(sa21()).at(46, "S"), sa30("3.000", "0.000", "1.000", "", "30.0"),
                                          sa20("2.000", 1), sa21("12", "", "1.00"), sa30("2.000", "0.000", "1.000", "", "30.0"),
                                          sa20("1.000", 1), sa30("1.000", "0.000", "1.000", "", "30.0"), kEnd});
    EXPECT_EQ(r.rd->flag_read(1), 'p');
    EXPECT_EQ(r.c->ZETABS(1), "P");
    EXPECT_EQ(r.rd->flag_read(2), ' ');
    EXPECT_FALSE(r.rd->sa21(2).had);
    EXPECT_TRUE(r.rd->sa21(1).had);
    EXPECT_EQ(r.rd->flag_read(3), 'S');
    EXPECT_EQ(r.rd->flag_read(4), ' ');
    EXPECT_EQ(r.c->ZETABS(4), "S");
    EXPECT_EQ(r.rd->flag_read(5), ' ');
    // With the flag 'P' the K value 150 is a ks value in mm: 0.15 m, inside
    // the wide range of the check (no DG15); the file's value stays 150.
    // The profile after it, without an SA21, reads its K values alike.
    for (int I : {1, 2}) {
        EXPECT_FLOAT_EQ(r.c->RKST(I, 1), 0.15f) << I;
        EXPECT_FLOAT_EQ(r.rd->kfile(I, 1), 150.0f) << I;
    }
    EXPECT_FALSE(contains(r.out, "DG15"));
    EXPECT_FALSE(contains(r.err, "DG14"));
    EXPECT_EQ(r.c->NPR, 1);
}

// What the writer gives back is kept as read: SA14's IA, NHYD and IE and
// its output switches; SA21's values before anything is taken over (Q and
// K values blank, K with its sign, a negative SJOD); SA22 and SA26 with
// their code; per point the marker, the remark and the values of columns
// 50-80 before NHYD 8 clears dp, ax and ay.
TEST(OstavinReader, KeptAsRead) {
    std::vector<std::string> h = head(3, 8, 9);
    h[4] = Line(h[4]).at(53, " 1 0 2 0 3 0 0 2");
    auto veg = [](const std::string& st, const std::string& y, const std::string& mark, const std::string& remark,
                  const std::string& dp, const std::string& ax, const std::string& ay, const std::string& k) {
        return std::string(Line(sa30(st, y, "1.000", "", k)).at(40, mark).at(41, remark).rj(50, 8, dp).rj(58, 8, ax)
                               .rj(66, 8, ay));
    };
    Read r = read_lwa(h + std::vector<std::string>{
                              sa20("2.000", 2), Line(sa21()).rj(21, 8, "-25.00").rj(69, 8, "-0.0010"),
                              Line("22").rj(21, 8, "0.50").rj(29, 8, "1.50"),
                              veg("2.000", "0.000", "B", "UFER", "0.05", "0.5", "0.5", "-150.0"),
                              veg("2.000", "1.000", "", "", "", "", "", ""), sa20("1.000", 1),
                              Line("21").rj(29, 8, "35.00"), Line("26").rj(61, 8, "0.30"),
                              veg("1.000", "0.000", "l", "SOHLE1234", "0.10", "1.0", "2.0", "80")});
    EXPECT_EQ(r.rd->sa14().ia, 3);
    EXPECT_EQ(r.rd->sa14().nhyd, 8);
    EXPECT_EQ(r.c->NHYD, 8);  // the data end with "99": no end-of-list checks
    EXPECT_EQ(r.rd->sa14().ie, 9);
    EXPECT_EQ(r.rd->sa14().switches, " 1 0 2 0 3 0 0 2");
    const ostavin::OstavinReader::Sa21Read& a = r.rd->sa21(1);
    EXPECT_TRUE(a.had);
    EXPECT_FLOAT_EQ(a.q, 5.0f);
    EXPECT_FLOAT_EQ(a.k[0], -25.0f);
    EXPECT_FLOAT_EQ(r.c->RKL(1), 25.0f);
    EXPECT_FLOAT_EQ(a.sjod, -0.001f);
    const ostavin::OstavinReader::Sa21Read& b = r.rd->sa21(2);
    EXPECT_FLOAT_EQ(b.q, 0.0f);
    EXPECT_FLOAT_EQ(r.c->Q(2), 5.0f);
    EXPECT_FLOAT_EQ(b.k[0], 0.0f);
    EXPECT_FLOAT_EQ(b.k[1], 35.0f);
    EXPECT_EQ(r.rd->structs(1).code22, "22");
    EXPECT_FLOAT_EQ(r.rd->structs(1).p22[1], 1.5f);
    EXPECT_EQ(r.rd->structs(2).code22, "26");
    EXPECT_FLOAT_EQ(r.rd->structs(2).p22[5], 0.3f);
    const ostavin::OstavinReader::PointRead& p = r.rd->point(1, 1);
    EXPECT_EQ(p.mark, 'B');
    EXPECT_EQ(std::string(p.remark, 25), wsp::fixlen("UFER", 25));
    EXPECT_FLOAT_EQ(p.dp, 0.05f);
    EXPECT_FLOAT_EQ(p.ax, 0.5f);
    EXPECT_FLOAT_EQ(p.ay, 0.5f);
    EXPECT_FLOAT_EQ(p.k, -150.0f);
    EXPECT_EQ(r.c->dp(1, 1), 0.0f);
    EXPECT_EQ(r.rd->point(1, 2).mark, ' ');
    EXPECT_EQ(r.rd->point(2, 1).mark, 'l');
    EXPECT_EQ(std::string(r.rd->point(2, 1).remark, 25), wsp::fixlen("SOHLE1234", 25));
    EXPECT_FLOAT_EQ(r.rd->point(2, 1).k, 80.0f);
}

// SA23 and SA29 are marked per profile; SA23's DKOK is kept as read, since
// the weir record sets DKOK anew.
TEST(OstavinReader, StructureRecordsMarked) {
    Read r = read_lwa(head(0, 1, 3) + std::vector<std::string>{
                                          sa20("3.000", 2), sa21(), sa30("3.000", "0.000", "1.000"), sa30("3.000", "1.000", "1.000"),
                                          sa20("2.000", 2), sa21("72", "", "1.00"),
                                          Line("23").rj(13, 8, "1.10").rj(21, 8, "2.20").at(31, "PLOTTEXT"),
                                          Line("29").rj(17, 8, "3.50").rj(25, 8, "8.00"),
                                          sa30("2.000", "0.000", "1.000"), sa30("2.000", "1.000", "1.000"),
                                          sa20("1.000", 2), sa21("11", "", "1.00"),
                                          Line("23").rj(13, 8, "1.00").rj(21, 8, "2.00"),
                                          sa30("1.000", "0.000", "1.000"), sa30("1.000", "1.000", "1.000"), kEnd});
    EXPECT_FALSE(r.rd->had_sa23(1));
    EXPECT_FALSE(r.rd->had_sa29(1));
    EXPECT_TRUE(r.rd->had_sa23(2));
    EXPECT_FLOAT_EQ(r.c->DKUK23(2), 1.1f);
    EXPECT_FLOAT_EQ(r.rd->dkok23(2), 2.2f);
    EXPECT_FLOAT_EQ(r.c->DKOK(2), 3.5f);
    EXPECT_TRUE(r.rd->had_sa29(2));
    EXPECT_TRUE(r.rd->had_sa23(3));
    EXPECT_FALSE(r.rd->had_sa29(3));
    EXPECT_FLOAT_EQ(r.rd->dkok23(3), 2.0f);
    for (int I = 1; I <= 3; ++I) EXPECT_TRUE(r.rd->points_read(I)) << I;
    EXPECT_EQ(r.c->NPR, 1);
}

// Points are read for IDP 51 to 54 (kind 11 to 14 for the reader) and are
// marked as read; a culvert shape of kind 7 reads none.
TEST(OstavinReader, PointsReadMarked) {
    Read r = read_lwa(head(0, 1, 3) + std::vector<std::string>{
                                          sa20("3.000", 2), sa21(), sa30("3.000", "0.000", "1.000"), sa30("3.000", "1.000", "1.000"),
                                          sa20("2.000", 2), sa21("51", "", "1.00"), sa30("2.000", "0.000", "1.000"),
                                          sa30("2.000", "1.000", "1.000"), sa20("1.000", 0), sa21("17", "", "1.00"),
                                          Line("28").rj(17, 8, "1.000").rj(25, 8, "2.000"), kEnd});
    EXPECT_TRUE(r.rd->points_read(2));
    EXPECT_EQ(r.c->IPE(2), 2);
    EXPECT_FALSE(r.rd->points_read(3));
    EXPECT_EQ(r.c->NPR, 1);
}

// The pass over the points writes no DG12 note (an ax above the channel
// distance); DG11 and DG13 stay.
TEST(OstavinReader, NoDg12) {
    auto veg = [](const std::string& y, const std::string& dp, const std::string& ax, const std::string& ay) {
        return std::string(Line(sa30("2.000", y, "1.000", "", "100.0")).rj(50, 8, dp).rj(58, 8, ax).rj(66, 8, ay));
    };
    Read r = read_lwa(head(0, 5, 2) + std::vector<std::string>{sa20("2.000", 2, "1.00"), sa21(), veg("0.000", "", "", ""),
                                                               veg("1.000", "0.05", "5.0", "5.0"), sa20("1.000", 1),
                                                               sa30("1.000", "0.000", "1.000", "", "100.0"), kEnd});
    EXPECT_FALSE(contains(r.log, "DG12"));
    EXPECT_TRUE(contains(r.log, "DG13"));
}

// Network table: 30 SA50 lines are all taken, as in the reference reader;
// a 31st gives DG17 with 30 and is copied into the listing. Every line is
// kept as it stood, the one passed over too.
TEST(OstavinReader, NetworkLines) {
    auto data = [](int nlines) {
        std::vector<std::string> l = head(0, 1, 3);
        l.push_back(sa20("3.000", 1));
        l.push_back(sa21());
        l.push_back(sa30("3.000", "0.000", "1.000"));
        l.push_back(Line(sa20("2.000", 1)).rj(67, 4, "30"));
        l.push_back(sa30("2.000", "0.000", "1.000"));
        l.push_back(sa20("1.000", 1));
        l.push_back(sa30("1.000", "0.000", "1.000"));
        for (int m = 1; m <= nlines; ++m) l.push_back(Line("50").rj(3, 3, std::to_string(m)));
        l.push_back(kEnd);
        return l;
    };
    Read r30 = read_lwa(data(30));
    EXPECT_EQ(r30.c->IVZZ, 30);
    EXPECT_FALSE(contains(r30.out, "eingelesen werden"));
    EXPECT_EQ(r30.rd->network_lines().size(), 30u);
    Read r31 = read_lwa(data(31));
    EXPECT_TRUE(has(r31.out, "      ***** Es sollen mehr als    30SA50 eingelesen werden"));
    EXPECT_TRUE(has(r31.out, "     50 31" + std::string(75, ' ')));
    EXPECT_TRUE(has(r31.err, " SA50             : DG17 : Anzahl der SA50 zu gross"));
    EXPECT_EQ(r31.c->KARTE, "40");
    ASSERT_EQ(r31.rd->network_lines().size(), 31u);
    EXPECT_EQ(r31.rd->network_lines().front(), "50  1");
    EXPECT_EQ(r31.rd->network_lines().back(), "50 31");
}

}  // namespace
