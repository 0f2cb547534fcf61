// Tests of step 2 (station list, list per profile, spreadsheet table) and
// step 3 (bank-full discharges), each run on a list written here by hand;
// every expected record is worked out by hand from the rules of the lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/fmtrec.hpp"
#include "common/tool.hpp"
#include "resultlists/golmira.hpp"
#include "testsupport/testkit.hpp"

namespace fs = std::filesystem;
using namespace golmira;

namespace {

std::string slurp(const fs::path& p) { return testkit::read_file(p); }

void write_lines(const fs::path& p, const std::vector<std::string>& lines) {
    testkit::write_file(p, testkit::crlf_lines(lines));
}

std::string crlf(const std::vector<std::string>& lines) { return testkit::crlf_lines(lines); }

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kErrHead = {" Fehlermeldungen : ", ""};
const std::vector<std::string> kWkmHead = {
    "~", "~", "   Station   Q     WSP    U-li     U-re  W-Tiefe   li  Breite re  Froude  IVZ"};
const std::vector<std::string> kUebHead = {
    "~", "~", "  Station    Uf-li   Uf-re   Q  ue-li WSP ue-r W-Tiefe   li  Breite re  Froude"};
const std::vector<std::string> kLegend = {
    " ", "##:   Bedeutung der Markierungen", "      --------------------------", "      *  : Ausuferung",
    "      d  : Durchlass", "      u  : ueberfluteter Durchlass", "      ~  : sehr flache Neigung des Vorlandes",
    "      >  : Ueberflutung ueber Profil hinaus", " "};
const std::vector<std::string> kMaxHead = {"~", "~", "  Station    Uf-li   Uf-re  Qmax       WSP     Tiefe", " "};

// A record of the list per discharge from its field texts (inputs only).
std::string wkm(const char* st10, const char* q6, const char* w7, const char* ml2, const char* mr2, const char* d7,
                const char* markl, const char* bli6, const char* bre7, const char* markr, const char* fr6,
                const char* ivz4 = "   0") {
    return std::string(st10) + q6 + w7 + " 102.00" + ml2 + " 103.00" + mr2 + d7 + "  " + markl + bli6 + bre7 + " " +
           markr + fr6 + ivz4;
}
// A record with a station and a branch number only (all other fields blank).
std::string wkm_short(const char* st10, const char* ivz4) { return std::string(st10) + std::string(62, ' ') + ivz4; }

// A number k of at most two digits with two zero decimals, right-aligned.
std::string num(int k, std::size_t w) {
    std::string s = std::to_string(k) + ".00";
    return std::string(w - s.size(), ' ') + s;
}

class Steps : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() /
               ("golmira_steps_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        run_ = std::make_unique<golmira::Run>(std::string(8, ' '));
        ASSERT_TRUE(run_->tool.open_err(""));
        ASSERT_TRUE(run_->tool.open_log());
        run_->base = "T";
    }
    void TearDown() override {
        run_.reset();
        fs::current_path(old_);
        if (!HasFailure()) fs::remove_all(dir_);
    }
    // The steps write their lists as in a run of the tool: a field too
    // narrow for the decimals of its value takes fewer.
    fmtrec::FittedFields fitted_;
    // Runs step 2 on the list per discharge `lines`; true when it ends the
    // run (status 1).
    bool step2(const std::vector<std::string>& lines) {
        write_lines(dir_ / "T.WKM", lines);
        return stops([&] { wueber(*run_); });
    }
    // Runs step 3 on the list per profile `ueb`; true when it ends the run.
    bool step3(const std::vector<std::string>& ueb) {
        write_lines(dir_ / "T.ueb", ueb);
        run_->ueb_written = true;
        return stops([&] { aus(*run_); });
    }
    template <class F>
    bool stops(F f) {
        bool stopped = false;
        try {
            f();
        } catch (const wsp::ToolExit& e) {
            EXPECT_EQ(e.status, 1);
            stopped = true;
        }
        run_->u.close_all();
        return stopped;
    }
    std::string file(const char* name) { return slurp(dir_ / name); }

    fs::path old_, dir_;
    std::unique_ptr<golmira::Run> run_;
};

}  // namespace

// ------------------------------------------------------------------ step 2

// A station without discharge, stations told apart by the centimetre
// (whatever their size), an aborted calculation in the middle.
TEST_F(Steps, StationsTolerancesAbort) {
    const std::string r400 = wkm("    400.00", "  0.00", " 100.00", "  ", "  ", "   0.00", " ", "  0.00", "   0.00", " ",
                                 "  0.00");
    EXPECT_FALSE(step2(kWkmHead + std::vector<std::string>{
        r400,
        wkm("   9999.00", " 10.00", " 101.00", "  ", "  ", "   1.00", " ", "  2.00", "   3.00", " ", "  0.50"),
        wkm("   9999.02", " 10.00", " 101.20", "  ", "  ", "   1.20", " ", "  2.00", "   3.00", " ", "  0.50"),
        wkm("  12345.05", " 10.00", " 101.40", "  ", "  ", "   1.40", " ", "  2.00", "   3.00", " ", "  0.50"),
        wkm("  12345.10", " 10.00", " 101.60", "  ", "  ", "   1.60", " ", "  2.00", "   3.00", " ", "  0.50"),
        " ABBRUCH RECHNUNG",
        r400,
        wkm("   9999.00", " 20.00", " 102.10", "**", "  ", "   2.10", "~", "  2.50", "   3.50", ">", "  0.60"),
        wkm("   9999.02", " 20.00", " 102.30", "**", "  ", "   2.30", " ", "  2.50", "   3.50", " ", "  0.60"),
        wkm("  12345.05", " 20.00", " 102.50", "**", "  ", "   2.50", " ", "  2.50", "   3.50", " ", "  0.60"),
        wkm("  12345.10", " 20.00", " 102.70", "**", "  ", "   2.70", " ", "  2.50", "   3.50", " ", "  0.60"),
    }));
    EXPECT_FALSE(run_->no_station_list);
    // The stations in ascending order, each the double read from its record
    // (9999.02 and 12345.05 have no exact binary value).
    EXPECT_EQ(file("statlist.lis"),
              crlf({"                400.0     ", "               9999.0     ", "              9999.02     ",
                    "             12345.05     ", "              12345.1     "}));
    EXPECT_EQ(file("GOLMIRA.ERR"),
              crlf(kErrHead + std::vector<std::string>{" Abbruch bei Station:              12345.1     "}));
    EXPECT_EQ(file("GOLMIRA.LOG"),
              crlf({" Abbruch bei Station:              12345.1     ", " Station :                400.0     ",
                    " Station :               9999.0     ", " Station :              9999.02     ",
                    " Station :             12345.05     ", " Station :              12345.1     "}));
    // Stations are one only when they round to the same centimetre: each
    // of 9999.00, 9999.02, 12345.05 and 12345.10 takes its own two records.
    EXPECT_EQ(file("T.ueb"),
              crlf(kUebHead + std::vector<std::string>{
                                  "    400.00 Keine Auswertung, da ohne Durchfluss",
                                  "   9999.00  102.00  103.00 10.00    101.00      1.00      2.00    3.00    0.50",
                                  "                           20.00  **102.10      2.10 ~    2.50    3.50 >  0.60",
                                  "   9999.02  102.00  103.00 10.00    101.20      1.20      2.00    3.00    0.50",
                                  "                           20.00  **102.30      2.30      2.50    3.50    0.60",
                                  "  12345.05  102.00  103.00 10.00    101.40      1.40      2.00    3.00    0.50",
                                  "                           20.00  **102.50      2.50      2.50    3.50    0.60",
                                  "  12345.10  102.00  103.00 10.00    101.60      1.60      2.00    3.00    0.50",
                                  "                           20.00  **102.70      2.70      2.50    3.50    0.60"} +
                   kLegend));
    // The first station has no discharge: the head is "Station" alone.
    EXPECT_EQ(file("T.XLX"), crlf({" Station", "  400.00", " 9999.00  101.00  102.10", " 9999.02  101.20  102.30",
                                   "12345.05  101.40  102.50", "12345.10  101.60  102.70"}));
}

// Branch numbers, read from the first record on: a branch that begins (for
// the first time or again) with a station above the pending one and a
// higher number is taken; any other branch that begins first lists the
// pending station and then starts just below its own first station. Every
// station is listed, whatever the branch number.
TEST_F(Steps, Branches) {
    EXPECT_FALSE(step2(kWkmHead + std::vector<std::string>{
        wkm_short("    100.00", "   0"), wkm_short("    200.00", "   0"), wkm_short("    300.00", "   0"),
        wkm_short("    150.00", "   2"), wkm_short("    250.00", "   2"), wkm_short("    350.00", "   2"),
        wkm_short("    120.00", "   1"), wkm_short("    130.00", "   1"), wkm_short("    400.00", "   0"),
        wkm_short("    500.00", "   0"), wkm_short("    160.00", "   2"), wkm_short("    600.00", "   0"),
        wkm_short("    700.00", "   0"), wkm_short("    800.00", " 120"), wkm_short("    900.00", "   0")}));
    // 300 is listed when branch 2 begins below it at 150 (149.999 pending),
    // 350 when branch 1 begins, 130 when branch 0 comes back at 400
    // (399.999), 500 when branch 2 comes back at 160 (159.999), 159.999
    // when branch 0 comes back at 600 (599.999), 700 when branch 120 begins
    // above it, 800 when branch 0 comes back at 900 (899.999); x - 0.001 in
    // double precision, shown by its shortest digits in the list and the log
    const std::vector<std::string> listed = {
        "                100.0     ", "                200.0     ", "                300.0     ",
        "              149.999     ", "                250.0     ", "                350.0     ",
        "              119.999     ", "                130.0     ", "              399.999     ",
        "                500.0     ", "              159.999     ", "              599.999     ",
        "                700.0     ", "                800.0     ", "              899.999     "};
    EXPECT_EQ(file("statlist.lis"), crlf(listed));
    EXPECT_EQ(file("GOLMIRA.ERR"), crlf(kErrHead));
    std::vector<std::string> log;
    for (const std::string& v : listed) log.push_back(" Station :" + v);
    EXPECT_EQ(file("GOLMIRA.LOG"), crlf(log));
    const char* stations[] = {"    100.00", "    200.00", "    300.00", "    150.00", "    250.00",
                              "    350.00", "    120.00", "    130.00", "    400.00", "    500.00",
                              "    160.00", "    600.00", "    700.00", "    800.00", "    900.00"};
    std::vector<std::string> ueb = kUebHead, xlx = {" Station"};
    for (const char* s : stations) {
        ueb.push_back(std::string(s) + " Keine Auswertung, da ohne Durchfluss");
        xlx.push_back(std::string(s + 2));
    }
    EXPECT_EQ(file("T.ueb"), crlf(ueb + kLegend));
    EXPECT_EQ(file("T.XLX"), crlf(xlx));
}

// Every station once: the station list holds each station of the list per
// discharge, and never twice, whatever the order of the branches.
TEST_F(Steps, EveryStationOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> wkm;
        std::vector<std::string> list;
        std::vector<std::string> err = {};  // after the head of the error file
    };
    const Case cases[] = {
        // 200 is listed before branch 1 begins; 300 - 0.001 in double
        // precision
        {"two stations of branch 2, then two of branch 1",
         {wkm_short("    100.00", "   2"), wkm_short("    200.00", "   2"), wkm_short("    300.00", "   1"),
          wkm_short("    400.00", "   1")},
         {"                100.0     ", "                200.0     ", "              299.999     ",
          "                400.0     "}},
        // the value just below 150 (149.999 in double precision) is listed
        // once; branch 1 begins at the station pending then
        {"branches 2 and 1 both begin at 150 after branch 3",
         {wkm_short("    100.00", "   3"), wkm_short("    200.00", "   3"), wkm_short("    150.00", "   2"),
          wkm_short("    150.00", "   1"), wkm_short("    300.00", "   1")},
         {"                100.0     ", "                200.0     ", "              149.999     ",
          "                300.0     "}},
        // a lower branch whose first station is the pending one changes
        // nothing: 200 is not listed a second time as 199.999
        {"branch 1 begins at the last station of branch 2",
         {wkm_short("    100.00", "   2"), wkm_short("    200.00", "   2"), wkm_short("    200.00", "   1"),
          wkm_short("    300.00", "   1")},
         {"                100.0     ", "                200.0     ", "                300.0     "}},
        {"branch 2 begins at the last station of branch 1",
         {wkm_short("    100.00", "   1"), wkm_short("    200.00", "   1"), wkm_short("    200.00", "   2"),
          wkm_short("    300.00", "   2")},
         {"                100.0     ", "                200.0     ", "                300.0     "}},
        // 100 of branch 2 is read from the first record: branch 1 is lower
        {"100 of branch 2, then 50 and 60 of branch 1, two runs",
         {wkm_short("    100.00", "   2"), wkm_short("     50.00", "   1"), wkm_short("     60.00", "   1"),
          wkm_short("    100.00", "   2"), wkm_short("     50.00", "   1"), wkm_short("     60.00", "   1")},
         {"                100.0     ", "               49.999     ", "                 60.0     "}},
        // branch 3 begins below the pending 400: 400 is listed, 99.999
        // pending; branch 2 is lower and begins below the pending 200
        {"three branches, each beginning below the pending station",
         {wkm_short("    300.00", "   1"), wkm_short("    400.00", "   1"), wkm_short("    100.00", "   3"),
          wkm_short("    200.00", "   3"), wkm_short("    150.00", "   2"), wkm_short("    160.00", "   2")},
         {"                300.0     ", "                400.0     ", "               99.999     ",
          "                200.0     ", "              149.999     ", "                160.0     "}},
        // branch 1 comes back after branch 2 with 300: 160 is listed, 300
        // starts just below itself
        {"branch 1 interrupted by branch 2",
         {wkm_short("    100.00", "   1"), wkm_short("    200.00", "   1"), wkm_short("    150.00", "   2"),
          wkm_short("    160.00", "   2"), wkm_short("    300.00", "   1"), wkm_short("    400.00", "   1")},
         {"                100.0     ", "                200.0     ", "              149.999     ",
          "                160.0     ", "              299.999     ", "                400.0     "}},
        // branch 1 comes back at 200, which the list holds: 600 is listed,
        // 250 after it
        {"branch 1 comes back at a station the list holds",
         {wkm_short("    100.00", "   1"), wkm_short("    200.00", "   1"), wkm_short("    500.00", "   2"),
          wkm_short("    600.00", "   2"), wkm_short("    200.00", "   1"), wkm_short("    250.00", "   1")},
         {"                100.0     ", "                200.0     ", "                500.0     ",
          "                600.0     ", "                250.0     "}},
        // branch 2 begins at 200 of branch 1 (two branches meeting at one
        // station): 200 stays listed once, 250 of branch 2 is listed
        {"branch 2 begins at a station of branch 1 the list holds",
         {wkm_short("    100.00", "   1"), wkm_short("    200.00", "   1"), wkm_short("    300.00", "   1"),
          wkm_short("    200.00", "   2"), wkm_short("    250.00", "   2")},
         {"                100.0     ", "                200.0     ", "                300.0     ",
          "                250.0     "}},
        // the first run ends after 50 of branch 2; the second run lists it
        // in full: 60 is listed, though 200 of branch 1 came before it
        {"the first run breaks off in branch 2",
         {wkm_short("    100.00", "   1"), wkm_short("    200.00", "   1"), wkm_short("     50.00", "   2"),
          " ABBRUCH RECHNUNG", wkm_short("    100.00", "   1"), wkm_short("    200.00", "   1"),
          wkm_short("     50.00", "   2"), wkm_short("     60.00", "   2")},
         {"                100.0     ", "                200.0     ", "               49.999     ",
          "                 60.0     "},
         {" Abbruch bei Station:                 50.0     "}},
        // 200 is missing from the first run (its block did not read): the
        // second run lists it after the pending 300
        {"a station missing from the first run",
         {wkm_short("    100.00", "   0"), wkm_short("    300.00", "   0"), wkm_short("    100.00", "   0"),
          wkm_short("    200.00", "   0"), wkm_short("    300.00", "   0")},
         {"                100.0     ", "                300.0     ", "              199.999     "}},
        {"a branch listing its stations downwards",
         {wkm_short("    300.00", "   1"), wkm_short("    200.00", "   1"), wkm_short("    100.00", "   1"),
          wkm_short("    300.00", "   1"), wkm_short("    200.00", "   1"), wkm_short("    100.00", "   1")},
         {"                300.0     ", "              199.999     ", "               99.999     "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run_->u.close_all();
        ASSERT_TRUE(run_->tool.open_err(""));
        ASSERT_TRUE(run_->tool.open_log());
        EXPECT_FALSE(step2(kWkmHead + c.wkm));
        EXPECT_EQ(file("statlist.lis"), crlf(c.list));
        EXPECT_EQ(file("GOLMIRA.ERR"), crlf(kErrHead + c.err));
    }
}

// The lists begin at the first station-list value that matches the first
// data record. The station of that record is pending first and is listed
// before another branch takes over, so the first value matches at once.
TEST_F(Steps, StartAtTheFirstMatchingValue) {
    EXPECT_FALSE(step2(kWkmHead + std::vector<std::string>{wkm_short("    500.00", "   0"), wkm_short("    100.00", "   1"),
                                                           wkm_short("     50.00", "   0"), wkm_short("     60.00", "   0"),
                                                           wkm_short("     70.00", "   0")}));
    // branch 1 begins below the pending 500 (99.999 pending), branch 0
    // comes back below it (49.999 pending)
    EXPECT_EQ(file("statlist.lis"),
              crlf({"                500.0     ", "               99.999     ", "               49.999     ",
                    "                 60.0     ", "                 70.0     "}));
    EXPECT_EQ(file("GOLMIRA.LOG"), crlf({" Station :                500.0     ", " Station :               99.999     ",
                                         " Station :               49.999     ", " Station :                 60.0     ",
                                         " Station :                 70.0     "}));
    EXPECT_EQ(file("T.ueb"), crlf(kUebHead +
                                  std::vector<std::string>{"    500.00 Keine Auswertung, da ohne Durchfluss",
                                                           "    100.00 Keine Auswertung, da ohne Durchfluss",
                                                           "     50.00 Keine Auswertung, da ohne Durchfluss",
                                                           "     60.00 Keine Auswertung, da ohne Durchfluss",
                                                           "     70.00 Keine Auswertung, da ohne Durchfluss"} +
                                  kLegend));
    EXPECT_EQ(file("T.XLX"), crlf({" Station", "  500.00", "  100.00", "   50.00", "   60.00", "   70.00"}));
}

// Thirty-one discharges: 30 values to a record of the table; a water level
// of 1000.00 keeps its value in the list per profile with one decimal.
TEST_F(Steps, ThirtyOneDischarges) {
    std::vector<std::string> w = kWkmHead;
    for (int k = 1; k <= 31; ++k) {
        const std::string q = num(k, 6), wl = k == 31 ? "1000.00" : num(100 + k, 7);
        w.push_back(wkm("    100.00", q.c_str(), wl.c_str(), "  ", "  ", "   1.00", " ", "  2.00", "   3.00", " ",
                        "  0.50"));
    }
    EXPECT_FALSE(step2(w));
    std::vector<std::string> ueb = kUebHead;
    ueb.push_back("    100.00  102.00  103.00  1.00    101.00      1.00      2.00    3.00    0.50");
    for (int k = 2; k <= 31; ++k)
        ueb.push_back(std::string(26, ' ') + num(k, 6) + "    " + (k == 31 ? "1000.0" : num(100 + k, 6)) +
                      "      1.00      2.00    3.00    0.50");
    EXPECT_EQ(file("T.ueb"), crlf(ueb + kLegend));
    std::string head = " Station", row = "  100.00";
    for (int k = 1; k <= 30; ++k) head += num(k, 8);
    for (int k = 1; k <= 29; ++k) row += num(100 + k, 8);
    EXPECT_EQ(file("T.XLX"), crlf({head, "   31.00", row, "  130.00 1000.00"}));
}

// The hundredth discharge of a station stops the run.
TEST_F(Steps, HundredDischargesStop) {
    std::vector<std::string> w = kWkmHead;
    for (int k = 1; k <= 100; ++k)
        w.push_back(wkm("    100.00", " 10.00", " 101.00", "  ", "  ", "   1.00", " ", "  2.00", "   3.00", " ", "  0.50"));
    EXPECT_TRUE(step2(w));
    EXPECT_EQ(file("GOLMIRA.LOG"),
              crlf({" Station :                100.0     ", " Maximal           99  Abfluesse auszuwerten",
                    " Ende der WSP-Datei kue\x81rzen(40er Karten)",
                    "     GOLMIRA Auswertung von WSP-Ergebnislisten               "}));
    EXPECT_EQ(file("GOLMIRA.ERR"),
              crlf(kErrHead + std::vector<std::string>{" Maximal           99  Abfluesse auszuwerten"}));
}

// Lists that give no station list end step 2 without a legend; the run
// then ends with status 1.
TEST_F(Steps, NoStationList) {
    const std::vector<std::vector<std::string>> lists = {
        kWkmHead,                                    // no data record
        {"~", "~"},                                  // not even a head
        kWkmHead + std::vector<std::string>{" ABBRUCH RECHNUNG", wkm_short("    100.00", "   0")},
    };
    for (const auto& l : lists) {
        run_->u.close_all();
        ASSERT_TRUE(run_->tool.open_err(""));
        ASSERT_TRUE(run_->tool.open_log());
        run_->no_station_list = false;
        EXPECT_FALSE(step2(l));
        EXPECT_TRUE(run_->no_station_list);  // the run ends with status 1
        EXPECT_EQ(file("GOLMIRA.ERR"), crlf(kErrHead + std::vector<std::string>{"  Fehler bei Erstellen der Stationsliste"}));
        EXPECT_EQ(file("GOLMIRA.LOG"), crlf({"  Fehler bei Erstellen der Stationsliste",
                                             "  Vermutl. zuviele Fehlermeldungen in der *.ERG", ""}));
        EXPECT_EQ(file("T.ueb"), crlf(kUebHead));
    }
}

TEST_F(Steps, StationListCannotBeCreated) {
    fs::create_directories(dir_ / "statlist.lis");
    EXPECT_FALSE(step2(kWkmHead + std::vector<std::string>{wkm_short("    100.00", "   0")}));
    EXPECT_TRUE(run_->no_station_list);
    EXPECT_EQ(file("GOLMIRA.ERR"), crlf(kErrHead + std::vector<std::string>{"  Fehler bei Erstellen der Stationsliste"}));
    EXPECT_EQ(file("GOLMIRA.LOG"), crlf({"  Fehler bei Erstellen der Stationsliste"}));
    EXPECT_EQ(file("T.ueb"), crlf(kUebHead));
}

TEST_F(Steps, ListPerDischargeMissing) {
    EXPECT_FALSE(stops([&] { wueber(*run_); }));
    EXPECT_TRUE(run_->no_station_list);
    EXPECT_EQ(file("GOLMIRA.ERR"), crlf(kErrHead + std::vector<std::string>{" **** FEHLER ERGEBNISDATEI WKM ****"}));
    EXPECT_FALSE(fs::exists(dir_ / "T.ueb"));
}

// ------------------------------------------------------------------ step 3

namespace {

// A first record and a continuation record of the list per profile (inputs).
std::string first(const char* st, const char* q, const char* ml, const char* w, const char* mr, const char* d) {
    return std::string(st) + "  101.00  102.00" + q + "  " + ml + w + mr + d + "      0.00    0.00    0.50";
}
std::string cont(const char* q, const char* ml, const char* w, const char* mr, const char* d) {
    return std::string(26, ' ') + q + "  " + ml + w + mr + d + "      0.00    0.00    0.50";
}

}  // namespace

TEST_F(Steps, BankFullKinds) {
    EXPECT_FALSE(step3(kUebHead + std::vector<std::string>{
        // left bank 101.00 reached between 10 (100.50) and 20 (101.50)
        first("    100.00", " 10.00", "  ", "100.50", "  ", "    1.00"),
        cont(" 20.00", "**", "101.50", "  ", "    2.00"), cont(" 30.00", "**", "102.50", "**", "    3.00"),
        // both banks marked at the second discharge: the lower one, 101.00
        first("    200.00", " 10.00", "  ", "100.50", "  ", "    1.00"),
        cont(" 20.00", "**", "102.50", "**", "    2.00"),
        // a mark at the first discharge
        first("    300.00", " 10.00", "**", "101.50", "  ", "    1.00"),
        cont(" 20.00", "**", "102.00", "  ", "    1.50"),
        // never reached, the next station follows
        first("    400.00", " 10.00", "  ", "100.00", "  ", "    0.50"),
        cont(" 20.00", "  ", "100.40", "  ", "    0.90"),
        "    500.00 Keine Auswertung, da ohne Durchfluss",
        // the same water level on both sides of the bank
        first("    600.00", " 10.00", "  ", "101.00", "  ", "    1.00"),
        cont(" 20.00", "**", "101.00", "  ", "    1.20"),
        // never reached, a station without discharge follows
        first("    700.00", " 10.00", "  ", "100.00", "  ", "    0.50"),
        "    710.00 Keine Auswertung, da ohne Durchfluss",
        // water levels of 1000 m and more print as asterisks
        first("    800.00", " 10.00", "  ", "******", "  ", "    1.00"),
        first("    900.00", " 10.00", "  ", "100.00", "  ", "    0.50"),
        cont(" 20.00", "  ", "******", "  ", "    1.00"),
        // the last station: never reached at the blank record of the legend
        first("    950.00", " 10.00", "  ", "100.00", "  ", "    0.50"),
    } + kLegend));
    EXPECT_EQ(file("T.MAX"),
              crlf(kMaxHead + std::vector<std::string>{
                                  // 10 + 10 / 1.0 * 0.5 = 15.00; 1 + 1 / 1.0 * 0.5 = 1.50
                                  "    100.00  101.00  102.00  15.00    101.00     1.50",
                                  // 10 + 10 / 2.0 * 0.5 = 12.50; 1 + 1 / 2.0 * 0.5 = 1.25
                                  "    200.00  101.00  102.00  12.50    101.00     1.25",
                                  "    300.00  101.00  102.00  10.00    101.50 <<  1.00",
                                  "    400.00  101.00  102.00  20.00    100.40 >>  0.90",
                                  "    500.00 Keine Auswertung, da ohne Durchfluss",
                                  // no rise of the water level: the first discharge above
                                  "    600.00  101.00  102.00  20.00    101.00     1.20",
                                  "    700.00  101.00  102.00  10.00    100.00 >>  0.50",
                                  "    710.00 Keine Auswertung, da ohne Durchfluss",
                                  "    800.00  101.00  102.00 Keine Auswertung",
                                  "    900.00  101.00  102.00 Keine Auswertung",
                                  "    950.00  101.00  102.00  10.00    100.00 >>  0.50",
                              }));
    std::vector<std::string> log;
    for (const char* s : {"100", "200", "300", "400", "600", "700", "800", "900", "950"})
        log.push_back(std::string(" Neue Station    ") + s + ".00  101.00  102.00");
    EXPECT_EQ(file("GOLMIRA.LOG"), crlf(log));
    EXPECT_EQ(file("GOLMIRA.ERR"), crlf(kErrHead));
}

// A station's discharges are evaluated in ascending order, whatever the
// order of the runs; the list per profile keeps the order of the runs.
TEST_F(Steps, BankFullInAscendingDischarges) {
    EXPECT_FALSE(step3(kUebHead + std::vector<std::string>{
        // descending, all below the banks: never reached at the largest
        first("    100.00", " 85.00", "  ", "100.90", "  ", "    0.90"),
        cont(" 48.00", "  ", "100.60", "  ", "    0.60"), cont("  3.20", "  ", "100.10", "  ", "    0.10"),
        // mixed: the left bank 101.00 lies between 10 (100.50) and 20 (101.50)
        first("    200.00", " 30.00", "**", "102.50", "**", "    2.50"),
        cont(" 10.00", "  ", "100.50", "  ", "    0.50"), cont(" 20.00", "**", "101.50", "  ", "    1.50"),
        // every discharge marked, the smallest one last: above at once with it
        first("    300.00", " 20.00", "**", "101.60", "  ", "    1.60"),
        cont(" 30.00", "**", "102.60", "**", "    2.60"), cont(" 10.00", "**", "101.20", "  ", "    1.20"),
        // equal discharges in the order of the runs: the marked 20 follows
        // the unmarked 20, so the bank lies between them (equal discharges)
        first("    400.00", " 20.00", "  ", "100.80", "  ", "    0.80"),
        cont(" 40.00", "**", "102.00", "**", "    2.00"), cont(" 20.00", "**", "101.20", "  ", "    1.20"),
        // descending with a mark at the largest only
        first("    500.00", " 40.00", "**", "101.40", "  ", "    1.40"),
        cont(" 30.00", "  ", "100.90", "  ", "    0.90"),
    } + kLegend));
    EXPECT_EQ(file("T.MAX"),
              crlf(kMaxHead + std::vector<std::string>{
                                  "    100.00  101.00  102.00  85.00    100.90 >>  0.90",
                                  // 10 + 10 / 1.0 * 0.5 = 15.00; 0.5 + 1.0 / 1.0 * 0.5 = 1.00
                                  "    200.00  101.00  102.00  15.00    101.00     1.00",
                                  "    300.00  101.00  102.00  10.00    101.20 <<  1.20",
                                  // 20 + 0 / 0.4 * 0.2 = 20.00; 0.8 + 0.4 / 0.4 * 0.2 = 1.00
                                  "    400.00  101.00  102.00  20.00    101.00     1.00",
                                  // 30 + 10 / 0.5 * 0.1 = 32.00; 0.9 + 0.5 / 0.5 * 0.1 = 1.00
                                  "    500.00  101.00  102.00  32.00    101.00     1.00",
                              }));
}

// Sixty stations that count (bank-full or never reached): the page break
// comes before the record of the 59th; a station of the kind "above at
// once" does not count.
TEST_F(Steps, PageBreak) {
    std::vector<std::string> ueb = kUebHead, want = kMaxHead;
    for (int k = 1; k <= 60; ++k) {
        const std::string st = num(k * 10, 10);
        ueb.push_back(first(st.c_str(), " 10.00", "  ", "100.00", "  ", "    0.50"));
        if (k == 59) want = want + std::vector<std::string>{" ", " ", " ", " ", " ", "~", kMaxHead[2], " "};
        want.push_back(st + "  101.00  102.00  10.00    100.00 >>  0.50");
        if (k == 30) {
            ueb.push_back(first("    305.00", " 10.00", "**", "101.50", "  ", "    1.00"));
            want.push_back("    305.00  101.00  102.00  10.00    101.50 <<  1.00");
        }
    }
    EXPECT_FALSE(step3(ueb + kLegend));
    EXPECT_EQ(file("T.MAX"), crlf(want));
}

TEST_F(Steps, NoListPerProfileOfThisRun) {
    // A list left by an earlier run is not read.
    write_lines(dir_ / "T.ueb", kUebHead + std::vector<std::string>{first("    100.00", " 10.00", "  ", "100.00", "  ", "    0.50")});
    EXPECT_FALSE(stops([&] { aus(*run_); }));
    EXPECT_EQ(file("T.MAX"), crlf(kMaxHead));
    // A list with nothing after its head.
    EXPECT_FALSE(step3(kUebHead));
    EXPECT_EQ(file("T.MAX"), crlf(kMaxHead));
    EXPECT_FALSE(step3({"~", "~"}));
    EXPECT_EQ(file("T.MAX"), crlf(kMaxHead));
}
