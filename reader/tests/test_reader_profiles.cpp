// Profile records SA20 and SA21: codes and their checks, the derived
// profile kind, table selector and flag, K values, stations, branch reaches,
// missing and unreadable records.
#include <gtest/gtest.h>

#include <string>

#include "common/tool.hpp"
#include "reader/tests/reader_testkit.hpp"

namespace {

using wsptest::rec;
using wsptest::rj;

// SA20 with station, point count, distances 10.00 and further fields.
std::string p20(const std::string& station, const std::string& ipe,
                std::initializer_list<std::pair<int, std::string>> more = {}) {
    std::string line = rec("20", {{3, rj(station, 10)}, {13, rj(ipe, 4)}, {17, "   10.00"}, {25, "   10.00"},
                                  {33, "   10.00"}});
    for (const auto& [col, text] : more) line = rec(line.substr(0, 2), {{3, line.substr(2)}, {col, text}});
    return line + "\n";
}
// SA21 with Q 10.00 and K 30.00 unless given otherwise.
std::string p21(std::initializer_list<std::pair<int, std::string>> fields) {
    std::string line = rec("21", {{13, "   10.00"}, {21, "   30.00"}, {29, "   30.00"}, {37, "   30.00"}});
    for (const auto& [col, text] : fields) line = rec("21", {{3, line.substr(2)}, {col, text}});
    return line + "\n";
}
// Two points PA and PE at the station.
std::string pts(const std::string& station) {
    return rec("30", {{3, rj(station, 10)}, {13, "       0.000"}, {25, "     100.000"}, {38, "PA"}}) + "\n" +
           rec("30", {{3, rj(station, 10)}, {13, "      10.000"}, {25, "     100.000"}, {38, "PE"}}) + "\n";
}
const std::string kAbort = "\r\n\r\n      ***** RECHNUNG ABGEBROCHEN WSPDA1 *****\r\n";

// Multi-span bridge codes: upper case, " 0" for blank and "0", DS03 for an
// unknown code, DR08 for spans at different stations; MFA is the first
// profile of the last multi-span bridge.
TEST(ReaderProfiles, MultiSpanBridgeCodes) {
    const std::string lwa = wsptest::header(0, 1, 5) + p20("990.00", "2") + p21({}) + pts("990.00") +
                            p20("900.50", "2", {{79, "ll"}}) + pts("900.50") + p20("900.00", "2", {{79, "rr"}}) +
                            pts("900.00") + p20("850.00", "2", {{79, "0 "}}) + pts("850.00") +
                            p20("800.00", "2", {{79, "L1"}}) + pts("800.00") + "40\n99\n";
    const auto r = wsptest::read_data_set(lwa);
    const wsp::Comwsp& c = *r.c;
    EXPECT_EQ(c.MFB(1), " 0");
    EXPECT_EQ(c.MFB(2), "LL");
    EXPECT_EQ(c.MFB(3), "RR");
    EXPECT_EQ(c.MFB(4), " 0");
    EXPECT_EQ(c.MFB(5), "L1");
    EXPECT_EQ(c.MFA, 5);
    EXPECT_EQ(c.NPR, -1);
    wsptest::expect_same("listing",
                         wsptest::crlf("             Station     900.00 m\n"
                                       "\n      ***** Stationsangabe bei Mehrfeldbruecke ungleich\n **** DR08 ****\n"
                                       "             Station     800.00 m\n"
                                       "\n      ***** Kennung Mehrfeldbruecke unzulaessig   MFB(I) = L1\n"
                                       " ***** DS03 *****\n") +
                             kAbort,
                         r.listing);
    wsptest::expect_same("errors",
                         wsptest::crlf(" Stat.    900.00 : DR08 : Stationsangabe bei Mehrfeldbruecke ungleich \n"
                                       " Stat.    800.00 : DS03 : Kennung Mehrfeldbruecke unzul. > MFB(I) = L1\n") +
                             kAbort,
                         r.errors);
}

// DELTA out of range is reported without rejecting; a branch index out of
// range rejects and becomes 0.
TEST(ReaderProfiles, DeltaAndBranchIndexChecks) {
    const std::string lwa = wsptest::header(0, 1, 2) + p20("500.00", "2", {{71, "   8.50"}}) + p21({}) +
                            pts("500.00") + p20("400.00", "2", {{67, "  31"}}) + pts("400.00") + "40\n99\n";
    const auto r = wsptest::read_data_set(lwa);
    EXPECT_EQ(r.c->IVZ(2), 0);
    EXPECT_FLOAT_EQ(r.c->DEL(1), 8.5f);
    EXPECT_EQ(r.c->NPR, 0);
    wsptest::expect_same(
        "errors",
        wsptest::crlf(" Stat.    500.00 : DG04 : DELTA unzulaessig \n" +
                      wsp::cp850(" Stat.    400.00 : DG05 : unzulässiger INDEX für Verzweigungsstrecke > IVZ =   31\n")) +
            kAbort,
        r.errors);
    wsptest::expect_same("listing",
                         wsptest::crlf("             Station     500.00 m\n\n      **** DELTA unzulaessig **** DG04 ****\n"
                                       "             Station     400.00 m\n" +
                                       wsp::cp850("\n      ***** unzulässiger INDEX für Verzweigungsstrecke : IVZ =   31\n"
                                                  " ***** DG05 *****\n")) +
                             kAbort,
                         r.listing);
}

// Profile kind, table selector, special-profile code and flag derived from
// SA21 (second profile of a data set).
TEST(ReaderProfiles, KindSelectorAndFlag) {
    struct Case {
        int nhyd;
        const char* idp;
        const char* ikd;
        const char* flag;
        const char* mfb;
        int ityp, ikd_out, idp_out;
        char zetabs;
    };
    const Case cases[] = {
        {1, "15", " 6", "P", "  ", 5, 20, 25, 'P'},  // fill-height culvert
        {1, "15", " 7", "S", "  ", 5, 20, 35, 'S'},
        {1, "33", "  ", " ", "  ", 3, 5, 33, 'S'},   // blank flag, NHYD 1
        {2, "33", "  ", " ", "  ", 3, 5, 33, ' '},   // blank flag, NHYD 2
        {2, "33", "  ", " ", "LL", 3, 5, 33, 'P'},   // ... on a multi-span bridge
        {1, "12", "15", " ", "  ", 2, 0, 12, 'S'},   // IKD 15 cleared
        {1, "22", "  ", " ", "LL", 2, 0, 22, 'P'},   // the later rule decides
        {3, "55", " 3", " ", "  ", 0, 3, 55, 'P'},
        {3, "65", " 3", " ", "  ", 0, 3, 65, 'S'},
        {1, "51", "  ", "s", "  ", 11, 0, 51, 'S'},
        {1, "72", "76", " ", "  ", 0, 76, 72, ' '},
        {1, "72", "50", " ", "  ", 0, 0, 72, ' '},   // 7 < IKD < 70 cleared
        {1, "-5", " 9", " ", "  ", 0, 0, -5, ' '},
    };
    for (const Case& k : cases) {
        std::string lwa = wsptest::header(0, k.nhyd, 2) + p20("500.00", "2") + p21({}) + pts("500.00") +
                          p20("400.00", "0", {{79, k.mfb}}) +
                          p21({{46, k.flag}, {53, "  100.00"}, {61, "    0.50"}, {77, k.idp}, {79, k.ikd}});
        // A fill-height profile asking for 20 rows gets them.
        if (k.ikd_out == 20)
            for (int row = 0; row < 20; ++row) lwa += rec("25", {{17, "    0.10"}}) + "\n";
        lwa += "40\n99\n";
        const auto r = wsptest::read_data_set(lwa);
        SCOPED_TRACE(std::string("IDP ") + k.idp + " IKD " + k.ikd + " flag " + k.flag + " NHYD " +
                     std::to_string(k.nhyd));
        EXPECT_EQ(r.c->ITYP(2), k.ityp);
        EXPECT_EQ(r.c->IKD(2), k.ikd_out);
        EXPECT_EQ(r.c->IDP(2), k.idp_out);
        EXPECT_EQ(r.c->ZETABS(2), std::string(1, k.zetabs));
    }
}

// K values: absolute values with the sign kept in the point-flag table and
// in the listing; IKONV 3 scales them; the channel value presets point 1.
TEST(ReaderProfiles, KValues) {
    const std::string lwa = wsptest::header(1, 1, 2) + p20("500.00", "2") +
                            p21({{21, "  -25.00"}, {29, "   35.00"}, {37, "   40.00"}}) + pts("500.00") +
                            p20("400.00", "2") + pts("400.00") + "40\n99\n";
    const auto r = wsptest::read_data_set(lwa);
    const wsp::Comwsp& c = *r.c;
    EXPECT_FLOAT_EQ(c.RKL(1), 25.0f);
    EXPECT_EQ(c.KFLAG(1, 1), 0);
    EXPECT_EQ(c.KFLAG(2, 1), 1);
    EXPECT_FLOAT_EQ(c.RKST(1, 1), 35.0f);
    // Both profiles list the K values as read (the second one has no SA21).
    const std::string line = "      10.00   -25.00    35.00     40.00    0.00    0.00   0.00 0.0000   0   0\r\n";
    const auto first = r.listing.find(line);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(r.listing.find(line, first + 1), std::string::npos);
    // The second profile inherits the values of the first.
    EXPECT_FLOAT_EQ(c.Q(2), 10.0f);
    EXPECT_FLOAT_EQ(c.RKL(2), 25.0f);
    EXPECT_FLOAT_EQ(c.RKR(2), 40.0f);
    EXPECT_EQ(c.IDP(2), 0);
    EXPECT_EQ(c.NPR, 1);

    const auto s = wsptest::read_data_set(wsptest::header(0, 3, 2, "000", 3) + p20("500.00", "2") +
                                          p21({{21, "    2.50"}}) + pts("500.00") + "40\n99\n");
    EXPECT_FLOAT_EQ(s.c->RKL(1), 2500.0f);
    EXPECT_FLOAT_EQ(s.c->RKF(1), 30000.0f);
}

// Stations: IKONV 2 reads four implied decimals; otherwise the digits are
// metres, split into kilometres and metres; with profile numbers (digit 1)
// X is the station.
TEST(ReaderProfiles, Stations) {
    struct Case {
        int ikonv;
        const char* digits;
        const char* station;
        double stat;
        int km;
        float x;
    };
    const Case cases[] = {
        {2, "000", "12345", 1.2345, 0, 1.2345f},
        {0, "000", "12345", 12345.0, 12, 345.0f},
        {0, "000", "12345.5", 12345.5, 12, 345.5f},
        {2, "000", "12.5", 12.5, 0, 12.5f},
        {0, "001", "12345", 12345.0, 0, 12345.0f},
    };
    for (const Case& k : cases) {
        const auto r = wsptest::read_data_set(wsptest::header(0, 1, 2, k.digits, k.ikonv) + p20(k.station, "0") +
                                              p21({}) + "40\n99\n");
        SCOPED_TRACE(std::string(k.station) + " IKONV " + std::to_string(k.ikonv));
        EXPECT_FLOAT_EQ(r.c->STAT(1), static_cast<float>(k.stat));
        EXPECT_EQ(r.c->KM(1), k.km);
        EXPECT_FLOAT_EQ(r.c->X(1), k.x);
    }
}

// IKONV 1: blanks in the fields of SA20 and SA21 are zeros.
TEST(ReaderProfiles, BlanksAsZeros) {
    const std::string sa20 = p20("500.00", "2", {{25, " 1      "}, {71, " 1     "}});
    const std::string sa21 = p21({{69, "  1     "}});
    const auto z = wsptest::read_data_set(wsptest::header(0, 1, 2, "000", 1) + sa20 + sa21 + "40\n99\n");
    EXPECT_FLOAT_EQ(z.c->RLF(1), 10000.0f);  // " 1      " read as "01000000"
    EXPECT_FLOAT_EQ(z.c->DEL(1), 0.01f);     // column 71 is beyond column 64
    EXPECT_FLOAT_EQ(z.c->SJOD(1), 10.0f);    // "  1     " read as "00100000"
    const auto n = wsptest::read_data_set(wsptest::header(0, 1, 2) + sa20 + sa21 + "40\n99\n");
    EXPECT_FLOAT_EQ(n.c->RLF(1), 0.01f);
    EXPECT_FLOAT_EQ(n.c->DEL(1), 0.01f);
    EXPECT_FLOAT_EQ(n.c->SJOD(1), 0.0001f);
}

// Branch reaches: IVZ 0, 0, 1, 1, 0 and 0, 2, 3, 0.
TEST(ReaderProfiles, BranchReaches) {
    std::string lwa = wsptest::header(0, 1, 5) + p20("900.00", "2") + p21({}) + pts("900.00");
    const char* ivz[] = {"0", "1", "1", "0"};
    const char* st[] = {"800.00", "700.00", "600.00", "500.00"};
    for (int k = 0; k < 4; ++k) lwa += p20(st[k], "2", {{67, rj(ivz[k], 4)}}) + pts(st[k]);
    const auto r = wsptest::read_data_set(lwa + "40\n99\n");
    EXPECT_EQ(r.c->IVZZ, 1);
    EXPECT_EQ(r.c->INDVZZ, 3);
    EXPECT_EQ(r.c->IVZA(1), 3);
    EXPECT_EQ(r.c->IVZE(1), 4);

    std::string lwa2 = wsptest::header(0, 1, 4) + p20("900.00", "2") + p21({}) + pts("900.00");
    const char* ivz2[] = {"2", "3", "0"};
    for (int k = 0; k < 3; ++k) lwa2 += p20(st[k], "2", {{67, rj(ivz2[k], 4)}}) + pts(st[k]);
    const auto s = wsptest::read_data_set(lwa2 + "40\n99\n");
    EXPECT_EQ(s.c->IVZZ, 2);
    EXPECT_EQ(s.c->IVZA(2), 2);
    EXPECT_EQ(s.c->IVZA(3), 3);
    EXPECT_EQ(s.c->IVZE(4), 2);  // one above the reach that starts
    EXPECT_EQ(s.c->IVZE(3), 0);  // leaving reach 3 for the main reach
}

// The first profile without SA21 is reported without rejecting; checks of
// the first profile and of point counts; unreadable SA20 and SA21.
TEST(ReaderProfiles, MessagesOfTheFirstProfile) {
    struct Case {
        const char* name;
        std::string profiles;
        std::string errors;  // error file without the abort lines
        bool rejected;
    };
    const Case cases[] = {
        {"SA21 missing", p20("500.00", "2") + pts("500.00"), " Stat.    500.00 : DR01 : SA21 fehlt\n", false},
        {"Q missing", p20("500.00", "2") + p21({{13, "    0.00"}}) + pts("500.00"),
         " Stat.    500.00 : DF01 : Q-WERT fehlt in SA21\n", true},
        {"K missing", p20("500.00", "2") + p21({{29, "        "}}) + pts("500.00"),
         " Stat.    500.00 : DF01 : K-WERT fehlt in SA21\n", false},
        {"DS15", p20("500.00", "2") + p21({{53, "  100.00"}, {77, " 1"}}) + pts("500.00"),
         " Stat.    500.00 : DS15 : Anfangsprofil ist Sonderprofil > IDP =  1\n", true},
        {"DS16", p20("500.00", "2", {{67, "   2"}}) + p21({}) + pts("500.00"),
         " Stat.    500.00 : DS16 : Anfangsprofil ist Teilstreckenprofil > IVZ =    2\n", true},
        {"DF22", p20("500.00", "1") + p21({}) + rec("30", {{3, "    500.00"}, {25, "     100.000"}}) + "\n",
         " Stat.    500.00 : DF22 : Bei IDP =   0 ist IPE = 0 unzulaessig\n"
         " Stat.    500.00 : DS06 : Fehler Markierung Trennflaechen\n",
         true},
        {"DF02", p20("500.00", "2") + p21({{77, " 5"}}) + pts("500.00"),
         " Stat.    500.00 : DS15 : Anfangsprofil ist Sonderprofil > IDP =  5\n"
         " Stat.    500.00 : DF02 : Angabe von DKUK(I) fehlt\n",
         true},
        {"K left of a bridge", p20("500.00", "2", {{79, "LL"}}) + p21({{21, "        "}}) + pts("500.00"),
         " Stat.    500.00 : DF01 : K-WERT links fehlt in SA21\n", true},
        {"K right of a bridge", p20("500.00", "2", {{79, "RR"}}) + p21({{37, "        "}}) + pts("500.00"),
         " Stat.    500.00 : DF01 : K-WERT rechts fehlt in SA21\n", true},
        {"DG03", p20("500.00", "1200") + p21({}) + pts("500.00"), " Stat.    500.00 : DG03 : Fehler Profilpunktanzahl \n",
         true},
        {"SA21 unreadable", p20("500.00", "2") + p21({{13, "   1x.00"}}) + pts("500.00"),
         " Stat.    500.00 : DL01 : Lesefehler SA21\n", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto r = wsptest::read_data_set(wsptest::header(0, 1, 1 + 1) + k.profiles + "40\n99\n");
        std::string errors = wsptest::crlf(k.errors);
        if (k.rejected) errors += kAbort;
        // Profile 1 is the only one: the end of the list reports the count.
        wsptest::expect_same("errors", errors, r.errors);
        EXPECT_EQ(r.c->NPR == 1, !k.rejected);
    }
}

// Lines before the first SA20 are a gap like any other: one DR01 report
// (there is no profile before, so the error file shows station 0.00), a
// "*****" line for each, the data set rejected.
TEST(ReaderProfiles, GapBeforeTheFirstProfile) {
    const std::string lwa = wsptest::header(0, 1, 2) + rec("30", {{3, "    500.00"}}) + "\n95\n" + p20("500.00", "2") +
                            p21({}) + pts("500.00") + p20("400.00", "2") + pts("400.00") + "40\n99\n";
    const auto r = wsptest::read_data_set(lwa);
    EXPECT_EQ(r.c->NPR, 0);
    EXPECT_EQ(r.c->IE, 2);
    EXPECT_FLOAT_EQ(r.c->STAT(1), 500.0f);
    wsptest::expect_same("listing",
                         "\r\n      ***** SA20 fehlt ******  DR01  *****\r\n       *****\r\n       *****\r\n" + kAbort,
                         r.listing);
    wsptest::expect_same("errors", " Stat.      0.00 : DR01 : SA20 fehlt\r\n" + kAbort, r.errors);
}

// An unreadable SA20 gives DL01; the reader goes on with the point records,
// so the SA21 of the profile is met between profiles.
TEST(ReaderProfiles, UnreadableSa20) {
    const std::string lwa = wsptest::header(0, 1, 2) + p20("500.00", "2", {{25, "  1x.00 "}}) + p21({}) +
                            pts("500.00") + p20("400.00", "2") + p21({}) + pts("400.00") + "40\n99\n";
    const auto r = wsptest::read_data_set(lwa);
    EXPECT_EQ(r.c->NPR, 0);
    EXPECT_EQ(r.c->IE, 2);
    // A branch index read before the faulty field that names no reach is
    // not kept.
    const auto v = wsptest::read_data_set(wsptest::header(0, 1, 2) + p20("500.00", "2", {{67, " 999"}, {71, "   x.00"}}) +
                                          p21({}) + pts("500.00") + "40\n99\n");
    EXPECT_EQ(v.c->IVZ(1), 0);
    const std::string dl01 = "   Station:   500.000  *** Lesefehler SA20 ***\r\n";
    const std::string dl01e = " Stat.    500.00 : DL01 : Lesefehler SA20\r\n";
    EXPECT_EQ(r.listing.substr(0, dl01.size()), dl01);
    EXPECT_EQ(r.errors.substr(0, dl01e.size()), dl01e);
    // The SA21 line and the point lines of profile 1 lie between profiles.
    EXPECT_NE(r.listing.find("\r\n\r\n      ***** SA20 fehlt ******  DR01  *****\r\n       *****\r\n       *****\r\n"
                             "       *****\r\n"),
              std::string::npos);
}

}  // namespace
