// Data-set frame: header records, page header and header listings, missing
// records, rejected data sets and the skip to the next one, end-of-list
// checks, output files of SA14.
#include <gtest/gtest.h>

#include <string>

#include "common/files.hpp"
#include "common/tool.hpp"
#include "reader/tests/reader_testkit.hpp"

namespace {

// Page headers, the SA14, SA15 and SA16 listings with implied decimals and
// a field too narrow for its decimals (FP 999999.99 listed without them),
// a comment echoed ahead of the first page, profile headings, a new page
// by IA, a profile without SA21.
TEST(ReaderFrame, ListingOfHeaderAndProfiles) { wsptest::check_fixture("frame_listing"); }

// Missing SA10 (lines read in its place), SA12 and SA15, a blank SA13
// title, DS01/DG01/DG16, a gap between profiles, the SA20 count note with
// an overflowing count (asterisks in the listing: the run fails), the
// abort and the skip to a second data set that is rejected as well (NPR is
// not set back).
TEST(ReaderFrame, MissingRecordsAndRejectedDataSets) { wsptest::check_fixture("frame_missing", false, 1); }

using wsptest::rec;
using wsptest::rj;

std::string p20(const std::string& station, const std::string& ipe = "2", const std::string& ivz = "") {
    return rec("20", {{3, rj(station, 10)}, {13, rj(ipe, 4)}, {17, "   10.00"}, {25, "   10.00"}, {33, "   10.00"},
                      {67, rj(ivz, 4)}}) +
           "\n";
}
std::string p21(const std::string& idp = "", const std::string& dkuk = "") {
    return rec("21", {{13, "   10.00"}, {21, "   30.00"}, {29, "   30.00"}, {37, "   30.00"}, {53, rj(dkuk, 8)},
                      {77, rj(idp, 2)}}) +
           "\n";
}
std::string pts(const std::string& station, const std::string& z2 = "100.000") {
    return rec("30", {{3, rj(station, 10)}, {13, "       0.000"}, {25, "     100.000"}, {38, "PA"}}) + "\n" +
           rec("30", {{3, rj(station, 10)}, {13, "      10.000"}, {25, rj(z2, 12)}, {38, "PE"}}) + "\n";
}
const std::string kAbort = "\r\n\r\n      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****\r\n";
std::string block(const std::string& text) { return "\r\n      " + text + "\r\n"; }

// Files that end in the header records.
TEST(ReaderFrame, EndInTheHeader) {
    const auto a = wsptest::read_data_set("10Nur der Projekttitel\n");
    EXPECT_EQ(a.c->NPR, 1);
    EXPECT_EQ(a.c->KARTE, "99");
    EXPECT_EQ(a.c->A90.substr(0, 22), "Nur der Projekttitel  ");
    EXPECT_EQ(a.listing + a.errors + a.log, "");

    const auto b = wsptest::read_data_set("10P\n11Z\n");
    const std::string msgs = block("***** SA12 fehlt ******  DR01  *****") + block("***** SA13 fehlt ******  DR01  *****") +
                             block("***** SA14 fehlt ******  DR01  *****");
    EXPECT_EQ(b.c->NPR, 0);
    EXPECT_EQ(b.c->KARTE, "99");
    wsptest::expect_same("listing", msgs, b.listing);
    wsptest::expect_same("errors", msgs, b.errors);

    // SA14 that does not read counts as missing; nothing of it is taken.
    const auto d = wsptest::read_data_set("10P\n11Z\n12V\n13T\n14 1 1 0  1x\n15\n");
    EXPECT_EQ(d.c->NPR, 0);
    EXPECT_EQ(d.c->KARTE, "99");
    EXPECT_EQ(d.c->IA, 0);
    EXPECT_EQ(d.c->NHYD, 0);
    wsptest::expect_same("errors", block("***** SA14 fehlt ******  DR01  *****"), d.errors);
}

// A profile list that ends at "99": no end-of-list checks, IE is the number
// of profiles read, NHYD 8 stays.
TEST(ReaderFrame, ListEndingAtEndOfData) {
    const auto r = wsptest::read_data_set(wsptest::header(0, 8, 5) + p20("500.00") + p21() + pts("500.00") +
                                          p20("400.00") + pts("400.00") + "99\n");
    EXPECT_EQ(r.c->IE, 2);
    EXPECT_EQ(r.c->NHYD, 8);
    EXPECT_EQ(r.c->NPR, 1);
    EXPECT_EQ(r.c->KARTE, "99");
    EXPECT_EQ(r.listing + r.errors, "");
    // Ended by SA40, NHYD 8 becomes 5.
    const auto s = wsptest::read_data_set(wsptest::header(0, 8, 2) + p20("500.00") + p21() + pts("500.00") +
                                          p20("400.00") + pts("400.00") + "40\n");
    EXPECT_EQ(s.c->NHYD, 5);
    EXPECT_EQ(s.c->IS, 1);
    EXPECT_EQ(s.c->IZ, 0);
}

// SM: above 2.0 becomes 2.0; below 1.0 becomes 1.0 only with an SA15.
// SA15 defaults, RNY checks, SA16 limits.
TEST(ReaderFrame, HeaderValues) {
    struct Case {
        const char* sm;
        bool sa15;
        float expect;
    };
    for (const Case& k : {Case{"  2.50", true, 2.0f}, Case{"  0.50", true, 1.0f}, Case{"  0.50", false, 0.5f}}) {
        const std::string lwa = "10P\n11Z\n12V\n13T\n" +
                                rec("14", {{3, " 0"}, {5, " 1"}, {9, "   2"}, {72, k.sm}}) + "\n" +
                                (k.sa15 ? "15\n" : "") + p20("500.00") + p21() + pts("500.00") + "40\n";
        const auto r = wsptest::read_data_set(lwa);
        EXPECT_FLOAT_EQ(r.c->SM, k.expect) << k.sm << " " << k.sa15;
    }

    const auto d = wsptest::read_data_set(
        "10P\n11Z\n12V\n13T\n" + rec("14", {{3, " 0"}, {5, " 2"}, {7, " 2"}, {9, "   2"}}) + "\n15\n" +
        rec("16", {{3, "    3.00"}, {11, "    0.01"}, {19, "    0.50"}, {27, "    0.00"}, {35, "   10.00"}}) + "\n40\n");
    const wsp::Comwsp& c = *d.c;
    EXPECT_FLOAT_EQ(c.EPSH, 0.005f);
    EXPECT_FLOAT_EQ(c.EPSV, 0.01f);
    EXPECT_FLOAT_EQ(c.DELCAR, 0.6667f);
    EXPECT_FLOAT_EQ(c.RNY, 1.31E-06f);
    EXPECT_FLOAT_EQ(c.CWR, 1.5f);
    EXPECT_FLOAT_EQ(c.DHWMAX, 3.0f);
    EXPECT_FLOAT_EQ(c.VFMAX, 8.0f);   // 0.01 is not above 0.01
    EXPECT_FLOAT_EQ(c.HZVMAX, 0.5f);
    EXPECT_FLOAT_EQ(c.FAKLHGR, 0.0f);  // always taken
    EXPECT_FLOAT_EQ(c.FFMAX, 5000.0f);  // 10.0 is not above 10.0
    EXPECT_EQ(c.NPR, 1);

    // RNY of 1.0E-08 m2/s: out of range for NHYD 2, not checked for NHYD 1.
    for (int nhyd : {1, 2}) {
        const auto r = wsptest::read_data_set("10P\n11Z\n12V\n13T\n" +
                                              rec("14", {{3, " 0"}, {5, rj(std::to_string(nhyd), 2)}, {9, "   2"}}) +
                                              "\n" + rec("15", {{59, "        0.01"}, {35, "    0.51"}}) + "\n40\n");
        std::string expect = block("*****  EPSH oder EPSV unzulaessig *****  DG16  *****");
        if (nhyd == 2) expect += block("***** RNY unzulaessig *****  DG02  *****");
        expect += "  : + + in SA14 wurden  2 SA20 angefordert, es liegen aber  0 vor + +\r\n";
        wsptest::expect_same("listing", expect + (nhyd == 2 ? kAbort : std::string()), r.listing);
        EXPECT_EQ(r.c->NPR, nhyd == 2 ? 0 : 1);
    }

    // An SA16 that does not read is passed over; the limits keep their values.
    const auto u = wsptest::read_data_set(wsptest::header(0, 1, 2) + rec("16", {{3, "    3.x0"}}) + "\n" +
                                          p20("500.00") + p21() + pts("500.00") + "40\n");
    EXPECT_FLOAT_EQ(u.c->DHWMAX, 2.0f);
    EXPECT_FLOAT_EQ(u.c->STAT(1), 500.0f);
    EXPECT_EQ(u.c->NPR, 1);
    EXPECT_EQ(u.listing, "  : + + in SA14 wurden  2 SA20 angefordert, es liegen aber  1 vor + +\r\n");
}

// Station order: the direction comes from the first pair on one kilometre;
// a station against it is DF08 without rejecting; profiles of a branch
// reach are not tested; profile numbers (digit 1) are not tested.
TEST(ReaderFrame, StationOrder) {
    const std::string profiles = p20("1100.00") + p21() + pts("1100.00") + p20("1200.00") + pts("1200.00") +
                                 p20("1150.00") + pts("1150.00") + "40\n";
    const auto r = wsptest::read_data_set(wsptest::header(0, 1, 3) + profiles);
    EXPECT_EQ(r.c->NPR, 1);
    wsptest::expect_same("listing", block("***** Stationierung nicht monoton steigend *****  DF08  *****"), r.listing);
    wsptest::expect_same("errors", " Stat.   1150.00 : DF08 : Stationierung nicht monoton steigend\r\n", r.errors);

    const auto n = wsptest::read_data_set(wsptest::header(0, 1, 3, "001") + profiles);
    EXPECT_EQ(n.listing + n.errors, "");

    const auto f = wsptest::read_data_set(wsptest::header(0, 1, 4) + p20("1200.00") + p21() + pts("1200.00") +
                                          p20("1100.00") + pts("1100.00") + p20("2100.00") + pts("2100.00") +
                                          p20("1150.00", "2", "1") + pts("1150.00") + "40\n");
    wsptest::expect_same("errors", " Stat.   2100.00 : DF08 : Stationierung nicht monoton fallend\r\n", f.errors);
}

// Two overflowable bridge profiles in a row reject the data set; a profile
// with IDP 21 to 29 needs RNY.
TEST(ReaderFrame, BridgesWithoutIntermediateProfileAndRny) {
    const std::string weir = rec("29", {{17, "  101.00"}, {25, "    4.00"}}) + "\n";
    const auto r = wsptest::read_data_set(wsptest::header(0, 1, 3) + p20("300.00") + p21() + pts("300.00") +
                                          p20("200.00") + p21("31", "100.00") + weir + pts("200.00") +
                                          p20("100.00") + p21("41", "100.00") + weir + pts("100.00") + "40\n");
    EXPECT_EQ(r.c->NPR, 0);
    wsptest::expect_same("listing",
                         wsptest::crlf("\n" + wsp::cp850("   ***** überströmbare Brücken ohne Zwischenprofil unzulässig *****\n"
                                                         "            längere Durchlässe erfordern Verzweigungsberechnung\n") +
                                       "            Station I-1 :  200.0000 Station I :  100.0000\n\n") +
                             kAbort,
                         r.listing);
    wsptest::expect_same("errors",
                         " Stat.    100.00 : DF08 : ueberstroembare Bruecke ohne Zwischenprofil unzul.\r\n" + kAbort,
                         r.errors);

    const auto s = wsptest::read_data_set("10P\n11Z\n12V\n13T\n" + rec("14", {{3, " 0"}, {5, " 1"}, {9, "   2"}}) +
                                          "\n" + rec("15", {{59, "        0.10"}}) + "\n" + p20("300.00") + p21() +
                                          pts("300.00") + p20("200.00") + p21("21", "100.00") + pts("200.00") + "40\n");
    EXPECT_EQ(s.c->NPR, 1);
    wsptest::expect_same("listing", block("***** Angabe von RNY in SA14 fehlt ***** DG02 *****"), s.listing);
    wsptest::expect_same("errors", " Stat.    200.00 : DG02 : Angabe von RNY in SA14 fehlt\r\n", s.errors);
}

// IE out of range: DG01, IE 1000, rejected; after the list IE is the number
// of profiles read, with the count note (IE printed as asterisks).
TEST(ReaderFrame, ProfileCountOutOfRange) {
    const auto r = wsptest::read_data_set(wsptest::header(0, 1, 1) + p20("300.00") + p21() + pts("300.00") +
                                          p20("200.00") + pts("200.00") + "40\n");
    EXPECT_EQ(r.c->IE, 2);
    EXPECT_EQ(r.c->NPR, 0);
    wsptest::expect_same("listing",
                         block("***** IE nicht zulaessig *****  DG01  *****") +
                             "  : + + in SA14 wurden*** SA20 angefordert, es liegen aber  2 vor + +\r\n" + kAbort,
                         r.listing);
}

// A data set given up after 100 missing records (here: notes on height
// steps) is rejected; the reader skips to the next data set.
TEST(ReaderFrame, GivingUpADataSetRejectsIt) {
    std::string lwa = wsptest::header(0, 1, 150) + p20("5000.00") + p21() + pts("5000.00", "125.000");
    for (int k = 1; k < 101; ++k) {
        const std::string st = std::to_string(5000 - 10 * k) + ".00";
        lwa += p20(st) + pts(st, "125.000");
    }
    const auto r = wsptest::read_data_set(lwa + "40\n99\n");
    EXPECT_EQ(r.c->NPR, 0);
    EXPECT_EQ(r.c->IE, 100);
    EXPECT_EQ(r.c->KARTE, "99");
    EXPECT_EQ(r.errors, "");  // no count note, no abort message
    EXPECT_EQ(r.listing, "");

    // With another data set after it, the reader goes on there.
    const auto s = wsptest::read_data_set(lwa + "40\n" + wsptest::header(0, 1, 2) + p20("500.00") + p21() +
                                          pts("500.00") + p20("400.00") + pts("400.00") + "40\n99\n");
    EXPECT_EQ(s.c->NPR, 0);
    EXPECT_EQ(s.c->IE, 2);
    wsptest::expect_same("errors", kAbort, s.errors);
}

// The output files of SA14: the HTML head, an empty file, " K" for every
// profile by switch 8; a second data set leaves the open files alone.
TEST(ReaderFrame, OutputFiles) {
    const std::string sa14 = rec("14", {{3, " 0"}, {5, " 1"}, {9, "   2"}, {57, " 1"}, {61, " 1"}, {67, " 2"}});
    const std::string set = "10P\n11Z\n12V\n13T\n" + sa14 + "\n15\n" + p20("500.00") + p21() + pts("500.00") +
                            p20("400.00") + pts("400.00") + "40\n";
    const auto r = wsptest::read_data_set(set + rec("20", {{3, "   xx"}}) + "\n" + set + "99\n");
    EXPECT_EQ(r.c->KZTAU(1), " K");
    EXPECT_EQ(r.c->KZTAU(2), " K");
    const std::string dir = r.c->NAMDAT.substr(0, r.c->NAMDAT.find("/DATA.LWA"));
    EXPECT_EQ(wsptest::read_bytes(dir + "/DATA.LWA.HTM"),
              wsptest::crlf("<html>\n<head>\n<title>  WSP-Ergebnisse</title></head>\n<body>\n"
                            "<FONT SIZE=3><FONT FACE=\"Monospaced,Courier, Courier New\">\n<pre>\n<B>\n"));
    EXPECT_TRUE(wspio::exists(dir + "/DATA.LWA.UFG"));
    EXPECT_EQ(wsptest::read_bytes(dir + "/DATA.LWA.UFG"), "");
    EXPECT_FALSE(wspio::exists(dir + "/DATA.LWA.E94"));
}

// A name of an output file that is the LWA file itself (the name is cut at
// 60 characters) is refused: the reader's own message, NPR 0, IE 0, and the
// LWA file stays as it is.
TEST(ReaderFrame, OutputFileNamedLikeTheInput) {
    const std::string name = std::string(56, 'A') + ".LWA";
    const std::string lwa = "10P\n11Z\n12V\n13T\n" +
                            rec("14", {{3, " 0"}, {5, " 1"}, {9, "   2"}, {57, " 1"}}) + "\n15\n" + p20("500.00") +
                            p21() + pts("500.00") + "40\n";
    const auto r = wsptest::run_driver(name, lwa);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.errors, wsptest::crlf(" **** FEHLER ERG.UFG-DATEI ****\n" + wsp::cp850("       unzulässiger Name \n")));
    EXPECT_EQ(r.listing, "");
    EXPECT_EQ(r.state, "NPR= 0 KARTE=14 IE=    0 IVZZ=  0 IRECNR=     5\n");
    EXPECT_EQ(wsptest::read_bytes(r.dir + "/" + name), lwa);
}

// 1000 profiles fill the data model: a 1001st SA20 is reported and echoed;
// an SA25 line after the 1000th profile leaves out the count note.
TEST(ReaderFrame, ThousandProfiles) {
    auto list = [](int n) {
        std::string s;
        for (int k = 0; k < n; ++k) {
            const std::string st = std::to_string(100000 - 10 * k) + ".00";
            s += p20(st) + (k == 0 ? p21() : std::string()) + pts(st);
        }
        return s;
    };
    const std::string thousand = list(1000);
    const auto a = wsptest::read_data_set(wsptest::header(0, 1, 1000) + thousand + p20("50.00") + "40\n");
    EXPECT_EQ(a.c->IE, 1000);
    EXPECT_EQ(a.c->NPR, 1);
    EXPECT_EQ(a.c->KARTE, "40");
    wsptest::expect_same("listing",
                         block("***** Es sollen mehr als  1000 SA20 eingelesen werden *****") + "  " +
                             rec("20", {{3, "     50.00"}, {13, "   2"}, {17, "   10.00"}, {25, "   10.00"},
                                        {33, "   10.00"}, {120, " "}}) +
                             "\r\n",
                         a.listing);

    const auto b = wsptest::read_data_set(wsptest::header(0, 1, 999) + thousand + "25\n40\n");
    EXPECT_EQ(b.c->IE, 999);
    EXPECT_EQ(b.listing, "");

    const auto c = wsptest::read_data_set(wsptest::header(0, 1, 999) + thousand + "40\n");
    EXPECT_EQ(c.c->IE, 1000);
    EXPECT_EQ(c.listing, "  : + + in SA14 wurden999 SA20 angefordert, es liegen aber*** vor + +\r\n");

    // The end of the data right after the 1000th profile: the list is full,
    // so the end-of-list checks run all the same (count note, IE, NHYD).
    const auto d = wsptest::read_data_set(wsptest::header(0, 8, 999) + thousand + "99\n");
    EXPECT_EQ(d.c->IE, 1000);
    EXPECT_EQ(d.c->NHYD, 5);
    EXPECT_EQ(d.c->NPR, 1);
    EXPECT_EQ(d.c->KARTE, "99");
    EXPECT_EQ(d.listing, "  : + + in SA14 wurden999 SA20 angefordert, es liegen aber*** vor + +\r\n");
}

// Profile numbers (digit 1) head a profile with "PROFIL-NR."; digit 3
// lists SA21 with five and three decimals; a blank SA13 title becomes the
// file name, a missing one keeps its text.
TEST(ReaderFrame, ListingModesAndTitle) {
    const std::string body = p20("500.00") + p21() + pts("500.00") + p20("400.00") + pts("400.00") + "40\n";
    const auto a = wsptest::read_data_set(wsptest::header(5, 1, 2, "001") + body);
    EXPECT_NE(a.listing.find("\r\n\r\n      PROFIL-NR.     500.00      0\r\n\r\n\r\n      IPE"), std::string::npos);
    EXPECT_NE(a.listing.find("\r\n      10.00    30.00    30.00     30.00    0.00"), std::string::npos);

    const auto b = wsptest::read_data_set(wsptest::header(5, 1, 2, "003") + body);
    EXPECT_NE(b.listing.find("\r\n\r\n      STATION       0 + 500.00  KM      0\r\n\r\n      IPE"), std::string::npos);
    EXPECT_NE(b.listing.find("\r\n   10.00000   30.000   30.000   30.000     0.00    0.00   0.00 0.0000   0   0\r\n"),
              std::string::npos);
    EXPECT_EQ(b.c->IDAT, 303);

    const auto t = wsptest::read_data_set("10P\n11Z\n12V\n13\n" + rec("14", {{3, " 0"}, {5, " 1"}, {9, "   2"}}) + "\n" +
                                          "15\n" + body);
    EXPECT_EQ(t.c->A93, t.c->NAMDAT);
    const auto u = wsptest::read_data_set("10P\n11Z\n12V\n" + rec("14", {{3, " 0"}, {5, " 1"}, {9, "   2"}}) + "\n" +
                                          "15\n" + body);
    EXPECT_EQ(u.c->A93, std::string(60, ' '));
    EXPECT_EQ(u.errors, block("***** SA13 fehlt ******  DR01  *****"));
}

}  // namespace
