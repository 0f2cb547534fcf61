// Network table: wspda3 reads SA50 lines after the profile list, lists the
// NETZTABELLE, checks the links and computes the reach discharges. The
// tests run it on SA50 lines with the values the profile list leaves (set
// directly), and on whole data sets, and compare the listing and error
// streams byte for byte with texts derived by hand.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "reader/tests/reader_testkit.hpp"
#include "reader/tests/test_points_lines.hpp"
#include "reader/tests/test_points_run.hpp"

namespace {

using ptstest::rec;

// One SA50 line: reach number, inflows, outflows, share, discharge code.
std::string sa50(const std::string& ivz, const std::string& zu1, const std::string& zu2, const std::string& ab1,
                 const std::string& ab2, const std::string& qproz, const std::string& kqv = "") {
    return rec("50", {{3, 5, ivz}, {6, 10, zu1}, {11, 15, zu2}, {16, 20, ab1}, {21, 25, ab2}, {26, 35, qproz},
                      {40, 40, kqv}});
}

// Records joined with the line ends the files get.
std::string recs(std::initializer_list<std::string> lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

const std::string kTableHead = recs({"", "", "", "     NETZTABELLE", "",
                                     "     IVZ   IZU1   IZU2   IAB1   IAB2     QPROZ     KQV", "", ""});

// The four reaches of a branching: reach 1 splits into 2 (60 %) and 3
// (40 %, written negative), which join again in reach 4.
std::string four_reaches() {
    return sa50("1", "0", "0", "2", "3", "100.00") + sa50("2", "1", "0", "4", "0", "60.00", "1") +
           sa50("3", "1", "0", "4", "0", "-40.00") + sa50("4", "2", "3", "0", "0", "100.00");
}
const std::string kFourRows = recs({"       1      0      0      2      3    100.00      0",
                                    "       2      1      0      4      0     60.00      1",
                                    "       3      1      0      4      0    -40.00      0",
                                    "       4      2      3      0      0    100.00      0"});

struct NetRun {
    std::unique_ptr<wsp::Comwsp> c;
    std::string listing, errors, log;
};

// wspda3 on the SA50 lines (followed by SA40), after `setup` has set what
// the profile list would have left: by default 4 reaches, reach 1 ending at
// profile 5, the discharge 100 at profile 6, listing on, data set accepted.
NetRun run_network(const std::string& lines, const std::function<void(wsp::Comwsp&)>& setup = {},
                   const wsp::Limits& lim = wsp::Limits()) {
    NetRun r;
    r.c = wsp::make_comwsp(lim);
    wsp::Comwsp& c = *r.c;
    const std::string dir = wsptest::make_temp_dir();
    wspio::Units u;
    ptstest::open_units(u, c, dir, lines + "40\n");
    c.IA = 1;
    c.NPR = 1;
    c.IVZZ = 4;
    c.INDVZZ = 9;
    c.IVZE(1) = 5;
    c.Q(6) = 100.0f;
    if (setup) setup(c);
    wsp::Reader reader(c, u);
    reader.readn();
    reader.wspda3();
    ptstest::ReaderRun rr;
    ptstest::collect(rr, u, dir);
    r.listing = rr.listing;
    r.errors = rr.errors;
    r.log = rr.log;
    return r;
}

TEST(NetworkTable, FourReachesListedAndDistributed) {
    const NetRun r = run_network(four_reaches());
    const wsp::Comwsp& c = *r.c;
    EXPECT_EQ(r.listing, kTableHead + kFourRows);
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(c.NPR, 1);
    EXPECT_EQ(c.KARTE, "40");
    EXPECT_EQ(c.IVZZ, 4);
    EXPECT_NEAR(c.QZ(1), 100.0f, 1e-4);
    EXPECT_NEAR(c.QZ(2), 60.0f, 1e-4);
    EXPECT_NEAR(c.QZ(3), 40.0f, 1e-4);
    EXPECT_NEAR(c.QZ(4), 100.0f, 1e-4);
    EXPECT_FLOAT_EQ(c.QPROZ(3), 40.0f);  // the share is kept as its absolute value
    EXPECT_EQ(c.KQV(2), 1);
    EXPECT_EQ(c.KAB2(1), 3);
}

TEST(NetworkTable, NoListingWithoutTheSwitch) {
    const NetRun r = run_network(four_reaches(), [](wsp::Comwsp& c) { c.IA = 0; });
    EXPECT_EQ(r.listing, "");
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(r.c->NPR, 1);
}

// A data set already rejected with NPR -1 (a faulty multi-span code) counts
// as not accepted: its table is listed, and no discharges are computed.
TEST(NetworkTable, DataSetRejectedWithMinusOne) {
    const NetRun r = run_network(four_reaches(), [](wsp::Comwsp& c) {
        c.IA = 0;
        c.NPR = -1;
    });
    EXPECT_EQ(r.listing, kTableHead + kFourRows);
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(r.c->NPR, -1);
    EXPECT_EQ(r.c->IA, 1);
    EXPECT_FLOAT_EQ(r.c->QZ(1), 0.0f);
    EXPECT_FLOAT_EQ(r.c->QPROZ(3), -40.0f);
}

// A line out of order ends the reading at once: no table, the lines after
// it stay unread.
TEST(NetworkTable, LinesOutOfOrder) {
    const NetRun r = run_network(sa50("1", "0", "0", "2", "0", "100.00") + sa50("3", "1", "0", "0", "0", "100.00") +
                                 sa50("2", "1", "0", "0", "0", "100.00"));
    EXPECT_EQ(r.listing, recs({"", "      ***** Reihenfolge der SA50 falsch ***** DR07 *****"}));
    EXPECT_EQ(r.errors, recs({"                 :  SA50 : Reihenfolge der Stationsangaben unzulaessig"}));
    EXPECT_EQ(r.c->NPR, 0);
    EXPECT_EQ(r.c->KARTE, "50");
}

// Links that do not agree: an inflow above the line's reach (DS09), a line
// without first outflow (DF18), outflows that are not inflows of their
// target (DS10; the second outflow reported without an error-file line and
// without rejecting) and inflows that are not outflows of their source
// (DS11; the second inflow rejects as the first does, with its error-file
// line). A rejected data set lists its table with the listing off.
TEST(NetworkTable, LinksThatDoNotAgree) {
    const NetRun r = run_network(sa50("1", "0", "0", "2", "3", "100.00") + sa50("2", "3", "0", "0", "0", "50.00") +
                                     sa50("3", "2", "2", "0", "0", "50.00"),
                                 [](wsp::Comwsp& c) {
                                     c.IA = 0;
                                     c.IVZZ = 3;
                                 });
    const std::string k10 = " ***** DS10 *****", k11 = " ***** DS11 *****";
    EXPECT_EQ(r.listing,
              recs({"", "      ***** Zuflusskennziffer ist groesser als Teilstreckennummer *****  DS09  *****", "",
                    "      ***** erster Zufluss oder erster Abfluss fehlt  J =   2 ***** DF18 *****"}) +
                  kTableHead +
                  recs({"       1      0      0      2      3    100.00      0",
                        "       2      3      0      0      0     50.00      0",
                        "       3      2      2      0      0     50.00      0", "",
                        "      ***** Abfluss Strecke K =  1 ungleich Zufluss Strecke K1 =  2" + k10, "",
                        "      ***** Abfluss Strecke K =  1 ungleich Zufluss Strecke K1 =  3" + k10, "",
                        "      ***** Abfluss Strecke K =  2 ungleich Zufluss Strecke K1 =  0" + k10, "",
                        "      ***** Zufluss Strecke K =  2 ungleich Abfluss Strecke K1 =  3" + k11, "",
                        "      ***** Zufluss Strecke K =  3 ungleich Abfluss Strecke K1 =  2" + k11, "",
                        "      ***** Zufluss Strecke K =  3 ungleich Abfluss Strecke K1 =  2" + k11}));
    const std::string s = " SA50             : ";
    EXPECT_EQ(r.errors, recs({s + "DS09 : Zuflusskennziffer > Teilstreckennummer)",
                              s + "DF18 : erster Zufluss oder erster Abfluss fehlt",
                              s + "DS10 : Abfluss Strecke K =  1 ungleich Zufluss Strecke K1 =   2",
                              s + "DS10 : Abfluss Strecke K =  2 ungleich Zufluss Strecke K1 =   0",
                              s + "DS11 : Zufluss Strecke K =  2 ungleich Abfluss Strecke K1 =  3",
                              s + "DS11 : Zufluss Strecke K =  3 ungleich Abfluss Strecke K1 =  2",
                              s + "DS11 : Zufluss Strecke K =  3 ungleich Abfluss Strecke K1 =  2"}));
    EXPECT_EQ(r.c->NPR, 0);
    EXPECT_EQ(r.c->IA, 1);
}

// The discharge of reach 1 missing (DF19), and shares that do not add up
// (DS12).
TEST(NetworkTable, DischargesThatDoNotAddUp) {
    NetRun r = run_network(four_reaches(), [](wsp::Comwsp& c) {
        c.IA = 0;
        c.Q(6) = 0.0f;
    });
    EXPECT_EQ(r.listing, recs({"", "      ***** Wassermenge in Strecke   6    fehlt ***** DF19 *****"}));
    EXPECT_EQ(r.errors, recs({" SA50             : DF19 : Q-Wert der Strecke  6 fehlt"}));
    EXPECT_EQ(r.c->NPR, 0);

    r = run_network(sa50("1", "0", "0", "2", "3", "100.00") + sa50("2", "1", "0", "4", "0", "60.00") +
                        sa50("3", "1", "0", "4", "0", "30.00") + sa50("4", "2", "3", "0", "0", "100.00"),
                    [](wsp::Comwsp& c) { c.IA = 0; });
    EXPECT_EQ(r.listing, recs({"", "      ***** Fehler Prozentangabe IVZ =   1 ****              oder falsche "
                                   "Netzverknuepfung *****  DS12  *****"}));
    EXPECT_EQ(r.errors, recs({" SA50             : DS12 : Fehler Prozentangabe in Teilstrecke IVZ =   1"}));
    EXPECT_EQ(r.c->NPR, 0);
    EXPECT_NEAR(r.c->QZ(4), 90.0f, 1e-4);
}

// Fewer lines than reaches in the profile list: the warning, and the last
// reach is renumbered to the count. Without any line the count is 0.
TEST(NetworkTable, LineCountDiffersFromTheReaches) {
    NetRun r = run_network(four_reaches(), [](wsp::Comwsp& c) {
        c.IA = 0;
        c.IVZZ = 5;
        c.IVZA(5) = 9;
        c.IVZ(9) = 5;
    });
    EXPECT_EQ(r.listing, recs({"", "      ***** WARNUNG: in SA20 wurden    5 SA50 angefordert, es liegen aber     4 vor"}));
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(r.c->NPR, 1);
    EXPECT_EQ(r.c->IVZZ, 4);
    EXPECT_EQ(r.c->IVZA(5), 0);
    EXPECT_EQ(r.c->IVZA(4), 9);
    EXPECT_EQ(r.c->IVZ(9), 4);

    r = run_network("", [](wsp::Comwsp& c) {
        c.IA = 0;
        c.IVZZ = 2;
        c.IVZ(9) = 2;
    });
    EXPECT_EQ(r.listing, recs({"", "      ***** WARNUNG: in SA20 wurden    2 SA50 angefordert, es liegen aber     0 vor"}));
    EXPECT_EQ(r.c->IVZZ, 0);
    EXPECT_EQ(r.c->IVZ(9), 0);
    EXPECT_EQ(r.c->NPR, 1);
}

// More lines than the table holds (3 here): DG17, the rest echoed, no count
// warning, and the data set is not rejected by it.
TEST(NetworkTable, MoreLinesThanTheTableHolds) {
    wsp::Limits lim;
    lim.maxnet = 3;
    const std::string l4 = sa50("4", "3", "0", "0", "0", "100.00");
    const NetRun r = run_network(sa50("1", "0", "0", "2", "0", "100.00") + sa50("2", "1", "0", "3", "0", "100.00") +
                                     sa50("3", "2", "0", "4", "0", "100.00") + l4,
                                 [](wsp::Comwsp& c) { c.IVZZ = 3; }, lim);
    EXPECT_EQ(r.listing, recs({"", "      ***** Es sollen mehr als     3SA50 eingelesen werden",
                               "     " + wsp::fixlen(l4.substr(0, l4.size() - 1), 80)}) +
                             kTableHead +
                             recs({"       1      0      0      2      0    100.00      0",
                                   "       2      1      0      3      0    100.00      0",
                                   "       3      2      0      4      0    100.00      0"}));
    EXPECT_EQ(r.errors, recs({" SA50             : DG17 : Anzahl der SA50 zu gross"}));
    EXPECT_EQ(r.c->NPR, 1);
    EXPECT_EQ(r.c->KARTE, "40");
    EXPECT_NEAR(r.c->QZ(3), 100.0f, 1e-4);
}

// Thirty reaches in a chain fill the table without a message; a 31st line
// is reported and passed over.
TEST(NetworkTable, ThirtyLinesAndOneMore) {
    std::string lines;
    for (int j = 1; j <= 30; ++j)
        lines += sa50(std::to_string(j), std::to_string(j - 1), "0", std::to_string(j + 1), "0", "100.00");
    NetRun r = run_network(lines, [](wsp::Comwsp& c) {
        c.IA = 0;
        c.IVZZ = 30;
    });
    EXPECT_EQ(r.listing, "");
    EXPECT_EQ(r.errors, "");
    EXPECT_NEAR(r.c->QZ(30), 100.0f, 1e-3);

    r = run_network(lines + sa50("31", "30", "0", "0", "0", "100.00"), [](wsp::Comwsp& c) {
        c.IA = 0;
        c.IVZZ = 30;
    });
    EXPECT_EQ(r.errors, recs({" SA50             : DG17 : Anzahl der SA50 zu gross"}));
    EXPECT_EQ(r.c->NPR, 1);
    EXPECT_EQ(r.c->KARTE, "40");
}

// Reach numbers far outside the table name no reach: the links that use
// them are reported, nothing else happens.
TEST(NetworkTable, ReachNumbersOutsideTheTable) {
    const NetRun r = run_network(sa50("1", "0", "0", "99", "-5", "100.00") + sa50("2", "-99", "0", "0", "0", "50.00"),
                                 [](wsp::Comwsp& c) {
                                     c.IA = 0;
                                     c.IVZZ = 2;
                                 });
    EXPECT_EQ(r.errors, recs({" SA50             : DS10 : Abfluss Strecke K =  1 ungleich Zufluss Strecke K1 =  99",
                              " SA50             : DS11 : Zufluss Strecke K =  2 ungleich Abfluss Strecke K1 =-99"}));
    EXPECT_EQ(r.c->NPR, 0);
}

// A line whose fields do not read: reported, its fields from the faulty one
// on are 0, and the data set is not accepted.
TEST(NetworkTable, LineThatDoesNotRead) {
    const NetRun r = run_network(rec("50", {{3, 5, "1"}, {6, 10, "0"}, {16, 20, "2"}, {21, 25, "x"}, {26, 35, "100.00"}}) +
                                     sa50("2", "1", "0", "0", "0", "100.00"),
                                 [](wsp::Comwsp& c) {
                                     c.IA = 0;
                                     c.IVZZ = 2;
                                 });
    EXPECT_EQ(r.listing, recs({"", "      ***** Lesefehler SA50 ***** DL01 *****"}) + kTableHead +
                             recs({"       1      0      0      2      0      0.00      0",
                                   "       2      1      0      0      0    100.00      0"}));
    EXPECT_EQ(r.errors, recs({" SA50             : DL01 : Lesefehler SA50"}));
    EXPECT_EQ(r.c->NPR, 0);
}

}  // namespace

namespace {

// A whole data set with branch reaches 1 to 3 between profiles 3 and 8 and
// reach 4 entered from the main reach at profile 10: the reader and the
// network table (reach 2 lacks its first outflow: DF18, and with it the
// links DS10 and DS11; the table is listed for the rejected data set).
TEST(NetworkTable, DataSetWithBranches) { wsptest::check_fixture("net_branch"); }

// The same data set with the outflow: accepted; the discharge of reach 1
// is the one of the profile after reach 1 (profile 9).
TEST(NetworkTable, DataSetWithBranchesAccepted) {
    const ptstest::ReaderRun r = ptstest::run_reader(wsptest::data_file("net_good.lwa"));
    const wsp::Comwsp& c = *r.c;
    EXPECT_EQ(r.listing, "");
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(c.NPR, 1);
    EXPECT_EQ(c.KARTE, "40");
    EXPECT_EQ(c.IVZZ, 4);
    EXPECT_EQ(c.IVZE(1), 8);
    EXPECT_EQ(c.IVZA(4), 10);
    EXPECT_NEAR(c.QZ(1), 100.0f, 1e-4);
    EXPECT_NEAR(c.QZ(2), 60.0f, 1e-4);
    EXPECT_NEAR(c.QZ(3), 40.0f, 1e-4);
    EXPECT_NEAR(c.QZ(4), 100.0f, 1e-4);
}

}  // namespace
