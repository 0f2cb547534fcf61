// Unit tests of GOLMIRA's helpers: station of a result block, block kinds
// and columns, base name, command prefix, header-file search, tolerances,
// banks, widths and marks of a profile, and the station lookup in an LWA
// file.
#include <gtest/gtest.h>
#include <sys/stat.h>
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

std::string f2(double v) {
    static const fmtrec::Format F("(F12.3)");
    return fmtrec::write(F, {v}).at(0).str();
}

std::string slurp(const fs::path& p) { return testkit::read_file(p); }

void write_lines(const fs::path& p, const std::vector<std::string>& lines) {
    testkit::write_file(p, testkit::crlf_lines(lines));
}

std::string crlf(const std::vector<std::string>& lines) { return testkit::crlf_lines(lines); }

// A fresh working directory for one test; the old one comes back after it.
class InTempDir : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() /
               ("golmira_unit_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(old_);
        if (!HasFailure()) fs::remove_all(dir_);
    }
    fs::path old_, dir_;
};

}  // namespace

// ------------------------------------------------------------- station

TEST(Station, KilometreRoundedAndMetres) {
    struct C {
        double km, m;
        const char* want;
    };
    const C cases[] = {
        // 12 km + 345.50 m
        {12., 345.5, "   12345.500"},
        {0., 99.99, "      99.990"},
        {1.5, 0., "    2000.000"},   // halves away from zero
        {-0.5, 10., "    -990.000"},  // -1 km + 10 m
        {2.4, 0., "    2000.000"},
        {0., 12.3456, "      12.346"},  // rounded to 0.001
        {99999., 0., "99999000.000"},  // largest F5.0: no overflow
        // long rivers: the station keeps the metres as read
        {300., 123.45, "  300123.450"},
        {2400., 150.15, " 2400150.150"},
        {1000., 200.0, " 1000200.000"},
    };
    for (const C& c : cases) EXPECT_EQ(f2(station_of(c.km, c.m)), c.want) << c.km << " " << c.m;
}

TEST(Blocks, KindByPlusColumns) {
    const std::string plus8 = "       +";
    const std::string plus15 = "              +";
    const std::string both = "       +      +";
    const std::string second_blank = "          ";
    const std::string second_b = "               123.4";
    EXPECT_EQ(block_kind(plus8, second_blank), BlockKind::A);
    EXPECT_EQ(block_kind(plus15, second_b), BlockKind::B);
    EXPECT_EQ(block_kind(plus15, second_blank), BlockKind::Old);
    EXPECT_EQ(block_kind(both, second_b), BlockKind::B);  // "+" in 8 and 15: layout B
    EXPECT_FALSE(block_kind("  no station", second_b).has_value());
}

TEST(Blocks, FieldsOfTheThreeLayouts) {
    Block b;
    // layout A: km 2-6, m 9-15, W 16-23, Froude 96-102; discharge 6-15, depth 16-23
    std::string a1 = "    12 + 345.50  101.25" + std::string(72, ' ') + "  0.456";
    std::string a2 = "         30.00    2.25";
    ASSERT_EQ(read_block(BlockKind::A, a1, a2, b), 0);
    EXPECT_EQ(f2(b.km), "      12.000");
    EXPECT_EQ(f2(b.m), "     345.500");
    EXPECT_EQ(f2(b.W), "     101.250");
    EXPECT_EQ(f2(b.FROU), "       0.456");
    EXPECT_EQ(f2(b.Q), "      30.000");
    EXPECT_EQ(f2(b.D), "       2.250");
    // layout B: a kilometre of four digits in columns 10-13 is read whole
    std::string b1 = "         1234 +  45.50   101.25" + std::string(74, ' ') + "   0.456";
    std::string b2 = "                30.00     2.25";
    ASSERT_EQ(read_block(BlockKind::B, b1, b2, b), 0);
    EXPECT_EQ(f2(station_of(b.km, b.m)), " 1234045.500");
    EXPECT_EQ(f2(b.Q), "      30.000");
    EXPECT_EQ(f2(b.D), "       2.250");
    // older layout: discharge on the station line, depth in 36-42 of the second
    std::string o1 = "           12 +  345.5   200.00     102.50" + std::string(63, ' ') + "   0.350";
    std::string o2 = "              +                       2.50";
    ASSERT_EQ(read_block(BlockKind::Old, o1, o2, b), 0);
    EXPECT_EQ(f2(b.Q), "     200.000");
    EXPECT_EQ(f2(b.W), "     102.500");
    EXPECT_EQ(f2(b.D), "       2.500");
    EXPECT_EQ(f2(b.FROU), "       0.350");
    // a field that is no number
    EXPECT_EQ(read_block(BlockKind::A, "    12 + 345.50********", a2, b), 1);
    EXPECT_EQ(read_block(BlockKind::A, a1, "         **.**", b), 2);
}

TEST(Lists, WkmRecordColumns) {
    Block b;
    b.Q = 1250.;  // too wide for F6.2: asterisks outside a run
    b.W = 1000.5;
    b.D = 1.5;
    b.FROU = 0.25;
    Banks k;
    k.ULI = 1000.;
    k.URE = 1001.;
    k.BLI = 3.;
    k.BRE = 4.;
    k.MARKL = '~';
    k.MARKR = '>';
    k.IVZ = 7;
    EXPECT_EQ(wkm_record(12345.5, b, k),
              "  12345.50******1000.501000.00**1001.00     1.50  ~  3.00   4.00 >  0.25   7");
    // In a run of the tool the discharge keeps its value with one decimal.
    const fmtrec::FittedFields fitted;
    EXPECT_EQ(wkm_record(12345.5, b, k),
              "  12345.501250.01000.501000.00**1001.00     1.50  ~  3.00   4.00 >  0.25   7");
}

// ---------------------------------------------------------- names, prefix

TEST(Names, BaseName) {
    EXPECT_EQ(base_name(fixlen("proj.x", 60)), "proj");
    EXPECT_EQ(base_name(fixlen(".x", 60)), ".x");  // a point in column 1 keeps the whole name
    EXPECT_EQ(base_name(fixlen("a.b.c", 60)), "a");
    EXPECT_EQ(base_name(fixlen("ohne", 60)), "ohne");
    EXPECT_EQ(base_name(fixlen("dir\\name.ext", 60)), "dir\\name");
    EXPECT_EQ(base_name(std::string(60, ' ')), "");
}

TEST(Names, CommandPrefix) {
    char p0[] = "GOLMIRA", p1[] = "..\\PROJ1", p2[] = "C:\\", p3[] = "X", p4[] = "C:\\MORVA\\mehr";
    char* a1[] = {p0, p1};
    char* a2[] = {p0, p2, p3};
    char* a3[] = {p0};
    char* a4[] = {p0, p4};
    EXPECT_EQ(command_prefix(2, a1), "..\\PROJ1");
    EXPECT_EQ(command_prefix(3, a2), "C:\\ X   ");  // the arguments joined by a blank
    EXPECT_EQ(command_prefix(1, a3), "        ");
    EXPECT_EQ(command_prefix(2, a4), "C:\\MORVA");  // only 8 characters count
}

// ------------------------------------------------------- header search

class Header : public InTempDir {};

TEST_F(Header, SearchOrder) {
    const std::string root = (dir_ / "root").string();
    fs::create_directories(dir_ / "root" / "BERGAN");
    fs::create_directories(dir_ / "root" / "MORVA" / "WSP");
    fs::create_directories(dir_ / "PROJ1" / "WSP");
    fs::create_directories(dir_ / "work");
    fs::current_path(dir_ / "work");

    // nothing anywhere
    EXPECT_FALSE(find_header("..\\PROJ1", root).has_value());
    // the prefix names the directory of WSP\KOPF.TXT
    write_lines(dir_ / "PROJ1" / "WSP" / "kopf.txt", {"a", "b"});
    EXPECT_EQ(find_header("..\\PROJ1", root), "..\\PROJ1\\WSP\\KOPF.TXT");
    // a blank prefix, or one of control characters only, looks under MORVA
    EXPECT_FALSE(find_header("        ", root).has_value());
    write_lines(dir_ / "root" / "MORVA" / "WSP" / "KOPF.TXT", {"a", "b"});
    EXPECT_EQ(find_header("        ", root), root + "\\MORVA\\WSP\\KOPF.TXT");
    EXPECT_EQ(find_header(std::string("\x01\t      ", 8), root), root + "\\MORVA\\WSP\\KOPF.TXT");
    // \BERGAN\KOPF.TXT comes before the prefix
    write_lines(dir_ / "root" / "BERGAN" / "KOPF.TXT", {"a", "b"});
    EXPECT_EQ(find_header("..\\PROJ1", root), root + "\\BERGAN\\KOPF.TXT");
    // and KOPF.TXT in the working directory before everything
    write_lines(dir_ / "work" / "KOPF.TXT", {"a", "b"});
    EXPECT_EQ(find_header("..\\PROJ1", root), "KOPF.TXT");
}

TEST_F(Header, OnlyPlainFilesCount) {
    const std::string root = (dir_ / "root").string();
    fs::create_directories(dir_ / "root");
    // a directory and a pipe named KOPF.TXT are passed over (a pipe would
    // block the run)
    fs::create_directories(dir_ / "KOPF.TXT");
    fs::create_directories(dir_ / "P" / "WSP");
    ASSERT_EQ(::mkfifo((dir_ / "P" / "WSP" / "KOPF.TXT").c_str(), 0600), 0);
    EXPECT_FALSE(find_header("P       ", root).has_value());
    // a prefix shorter than 8 characters keeps its blanks in the name
    fs::create_directories(dir_ / "ab" / "WSP");
    write_lines(dir_ / "ab" / "WSP" / "KOPF.TXT", {"a", "b"});
    EXPECT_FALSE(find_header("ab      ", root).has_value());
    fs::create_directories(dir_ / "ab      " / "WSP");
    write_lines(dir_ / "ab      " / "WSP" / "KOPF.TXT", {"a", "b"});
    EXPECT_EQ(find_header("ab      ", root), "ab      \\WSP\\KOPF.TXT");
}

// ---------------------------------------------------------- tolerances

TEST(Tolerance, ProfileByStation) {
    EXPECT_EQ(profile_tolerance(9999.0), 0.05);
    EXPECT_EQ(profile_tolerance(9999.5), 0.09);
    EXPECT_EQ(profile_tolerance(99999.0), 0.09);
    EXPECT_EQ(profile_tolerance(99999.5), 0.5);
}

// Stations of the lists are one when they round to the same centimetre,
// whatever their size, to the last bit of the double.
TEST(Tolerance, StationsOfTheLists) {
    struct Case {
        double a, b;
        bool same;
    } const cases[] = {
        {100.01, 100.02, false},        {100.01, 100.01, true},        {9999.00, 9999.02, false},
        {12345.05, 12345.10, false},    {150000.00, 150000.60, false}, {1000000.00, 1000000.50, false},
        {299.999, 300.00, true},        {150000.004, 150000.00, true}, {2400150.15, 2400150.15, true},
        {2400150.149, 2400150.15, true}, {0.004, -0.004, true},        {0.005, 0.004, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(same_station(c.a, c.b), c.same) << c.a << " " << c.b;
        EXPECT_EQ(same_station(c.b, c.a), c.same) << c.b << " " << c.a;
    }
}

// ------------------------------------------------------ banks and widths

namespace {

Point P(double y, double z, const char* code = "  ", char marker = ' ') {
    Point p;
    p.y = y;
    p.z = z;
    p.code = code;
    p.marker = marker;
    return p;
}

struct BankCase {
    const char* what;
    std::vector<Point> pts;
    const char* typ;
    double W;
    // ULI, URE, BLI, BRE (F12.3), marks, lowest point
    const char* uli;
    const char* ure;
    const char* bli;
    const char* bre;
    char markl, markr;
    int jtief;
    const char* ytief;
};

}  // namespace

TEST(Banks, Table) {
    const BankCase cases[] = {
        // Mode LU, points PA LU RU PE: left bank at LU, right bank at PE; a
        // marker "L" between them moves the left bank height.
        {"LU banks, marker L",
         {P(0, 106, "PA"), P(10, 104, "LU"), P(20, 100), P(25, 103, "  ", 'L'), P(30, 104.5, "RU"),
          P(40, 106.5, "PE")},
         "LU", 102., "     103.000", "     106.500", "       5.000", "       3.333", ' ', ' ', 3, "      20.000"},
        // Mode PA: banks at PA and PE; above PE the right width goes to the
        // last point of the profile, not to PE.
        {"PA banks, water above PE",
         {P(-10, 110), P(0, 104, "PA"), P(10, 100), P(20, 102, "PE"), P(30, 110)},
         "PA", 103., "     104.000", "     102.000", "       7.500", "      20.000", ' ', '>', 3, "      10.000"},
        // Mode PA: above PA the left width goes to the first point.
        {"PA, water above PA",
         {P(-10, 110), P(0, 104, "PA"), P(10, 100), P(20, 106, "PE"), P(30, 110)},
         "PA", 105., "     104.000", "     106.000", "      20.000", "       8.333", '<', ' ', 3, "      10.000"},
        // A segment rising 0.05 over 1.0: interpolated, mark "~".
        {"flat foreland",
         {P(0, 105), P(10, 100), P(11, 101), P(31, 102), P(40, 106)},
         "LU", 101.5, "     105.000", "     106.000", "       3.000", "      11.000", ' ', '~', 2, "      10.000"},
        // A vertical step at the water line on both sides: the water line is
        // the step's position.
        {"vertical steps",
         {P(0, 105), P(0, 101), P(10, 100), P(20, 101.5), P(20, 106)},
         "LU", 102., "     105.000", "     106.000", "      10.000", "      10.000", ' ', ' ', 3, "      10.000"},
        // A flat bottom of three points: the middle of the last two.
        {"flat bottom",
         {P(0, 105), P(10, 100), P(20, 100), P(30, 100.005), P(40, 105)},
         "LU", 101., "     105.000", "     105.000", "      17.000", "       6.992", ' ', ' ', 4, "      25.000"},
        // Heights 0.01 apart are not a flat bottom (100.02 - 100.01 is
        // 0.00999999999999 in double precision): the lowest point stays.
        {"bottom 0.01 apart",
         {P(0, 105), P(10, 100.01), P(20, 100.02), P(30, 105)},
         "LU", 101., "     105.000", "     105.000", "       1.984", "      11.968", ' ', ' ', 2, "      10.000"},
        // Any other mode: the first and the last point are the banks.
        {"other mode",
         {P(0, 105, "PA"), P(10, 104, "LU"), P(20, 100), P(30, 104, "RU"), P(40, 107, "PE")},
         "lu", 101., "     105.000", "     107.000", "       2.500", "       2.500", ' ', ' ', 3, "      20.000"},
        // Water below every point: no width on either side.
        {"dry",
         {P(0, 105), P(10, 100), P(20, 105)},
         "LU", 99., "     105.000", "     105.000", "       0.000", "       0.000", ' ', ' ', 2, "      10.000"},
        // The water level exactly at a flat bottom: the level segment on the
        // left is under water to its far end (mark "~").
        {"water at a flat bottom",
         {P(0, 105), P(10, 100), P(20, 100), P(30, 105)},
         "LU", 100., "     105.000", "     105.000", "       5.000", "       5.000", '~', ' ', 3, "      15.000"},
        // The lowest point is the right limit point and the water stands at
        // its height: no crossing on either side, no width.
        {"lowest point at the end",
         {P(0, 105), P(10, 102), P(20, 100)},
         "LU", 100., "     105.000", "     100.000", "       0.000", "       0.000", ' ', ' ', 3, "      20.000"},
        // PE before PA in mode PA: an empty bank range; the PA point stands
        // for the lowest point.
        {"empty bank range",
         {P(0, 105, "PE"), P(10, 100), P(20, 104, "PA"), P(30, 106)},
         "PA", 103., "     104.000", "     105.000", "       0.000", "       0.000", ' ', ' ', 3, "      20.000"},
        // A single point.
        {"one point", {P(5, 100)}, "LU", 101., "     100.000", "     100.000", "       0.000", "       0.000", '<',
         '>', 1, "       5.000"},
        // A height of 1.0E6 at the first point: no point before it to take
        // the middle with.
        {"height 1.0E6", {P(5, 1.0e6), P(6, 2.0e6)}, "LU", 0., " 1000000.000", " 2000000.000", "       0.000",
         "       0.000", ' ', ' ', 1, "       5.000"},
    };
    for (const BankCase& c : cases) {
        Lowest low;
        low.JTIEF = 77;  // left from an earlier profile
        low.YTIEF = 77.;
        Banks b;
        profile_banks(c.pts, c.typ, c.W, low, b);
        EXPECT_EQ(f2(b.ULI), c.uli) << c.what;
        EXPECT_EQ(f2(b.URE), c.ure) << c.what;
        EXPECT_EQ(f2(b.BLI), c.bli) << c.what;
        EXPECT_EQ(f2(b.BRE), c.bre) << c.what;
        EXPECT_EQ(b.MARKL, c.markl) << c.what;
        EXPECT_EQ(b.MARKR, c.markr) << c.what;
        EXPECT_EQ(low.JTIEF, c.jtief) << c.what;
        EXPECT_EQ(f2(low.YTIEF), c.ytief) << c.what;
    }
}

// Points less than 0.0001 apart across the water line are a vertical step
// (the water line at the step); 0.0001 apart (10.0001 - 10 is
// 0.0000999999999998 in double precision) the segment is interpolated.
TEST(Banks, VerticalStepToTheTenthOfAMillimetre) {
    struct Case {
        double y;     // of the point after 10
        double line;  // the water line on the right
    } const cases[] = {{10.00009, 10.0}, {10.0001, 10.00005}};
    for (const Case& c : cases) {
        Lowest low;
        Banks b;
        profile_banks({P(0, 105), P(5, 100), P(10, 101), P(c.y, 103), P(20, 106)}, "LU", 102., low, b);
        EXPECT_EQ(low.JTIEF, 2) << c.y;
        EXPECT_NEAR(b.BRE, c.line - 5.0, 1.0e-9) << c.y;
        EXPECT_EQ(b.MARKR, ' ') << c.y;
    }
}

// ------------------------------------------------------- station lookup

namespace {

// An LWA record in its columns (inputs only).
std::string sa20(const char* stat10, int ipe, int ivz) {
    static const fmtrec::Format F("('20',A10,I4,48X,2X,I4)");
    return fmtrec::write(F, {stat10, ipe, ivz}).at(0).str();
}
std::string sa21(const char* dkuk8, const char* idp2) {
    std::string r = "21" + std::string(50, ' ') + dkuk8 + std::string(16, ' ') + idp2 + " 0";
    return r;
}
std::string sa30(const char* y12, const char* z12, const char* code = "  ", const char* marker = " ") {
    return std::string("30") + "    100.00" + y12 + z12 + " " + code + marker;
}

class LookupTest : public InTempDir {
protected:
    void start(const std::vector<std::string>& lwa, const char* typ = "LU") {
        write_lines(dir_ / "T.LWA", lwa);
        run_ = std::make_unique<golmira::Run>(std::string(8, ' '));
        ASSERT_TRUE(run_->tool.open_err(""));
        ASSERT_TRUE(run_->tool.open_log());
        run_->typ = typ;
        run_->inname = fixlen("T.LWA", kNameLen);
        ASSERT_TRUE(run_->u.open_in(kUnitLwa, "T.LWA"));
        look_ = std::make_unique<Lookup>(*run_);
    }
    std::string err() {
        run_->u.close_all();
        return slurp(dir_ / "GOLMIRA.ERR");
    }
    std::unique_ptr<golmira::Run> run_;
    std::unique_ptr<Lookup> look_;
};

std::vector<std::string> tolerance_lwa() {
    // three profiles of two points, told apart by their branch numbers
    std::vector<std::string> r = {"10Toleranzen", "CC Kommentar"};
    const char* stats[] = {"   9999.00", "  10000.00", " 100000.00"};
    for (int k = 0; k < 3; ++k) {
        r.push_back(sa20(stats[k], 2, k + 1));
        r.push_back(sa30("       0.000", "     105.000"));
        r.push_back(sa30("      10.000", "     100.000"));
    }
    r.push_back("99");
    return r;
}

}  // namespace

TEST_F(LookupTest, TolerancesByStation) {
    start(tolerance_lwa());
    struct C {
        double station;
        int ivz;  // 0: not found
    };
    const C cases[] = {
        {9999.04, 1}, {10000.08, 2}, {100000.4, 3},  // within 0.05, 0.09, 0.5
        {9999.07, 0}, {10000.10, 0}, {100000.6, 0},  // just beyond
        {99999.6, 3},                                    // 0.4 below 100000
        // exactly at the tolerance, to the micrometre (10000.09 - 10000 is
        // 0.0900000000001455 in double precision)
        {9999.05, 1}, {9998.95, 1}, {10000.09, 2}, {9999.91, 2}, {100000.5, 3}, {99999.5, 3},
    };
    for (const C& c : cases) {
        Banks b;
        const bool found = look_->datwsp(101., c.station, b);
        EXPECT_EQ(found, c.ivz != 0) << c.station;
        if (found) {
            EXPECT_EQ(b.IVZ, c.ivz) << c.station;
        }
    }
    // Three stations not found: each gives four messages (third to sixth
    // pass) and the comparison with the "99" line read last (station 0).
    const std::string e = err();
    std::string want = crlf({" Fehlermeldungen : ", ""});
    const char* stations[] = {"              9999.07     ", "              10000.1     ",
                              "             100000.6     "};
    const char* cmp[] = {
        " Vergleich:          0.0000000000       9999.0700000000       9999.0700000000",
        " Vergleich:          0.0000000000      10000.1000000000      10000.1000000000",
        " Vergleich:          0.0000000000     100000.6000000000     100000.6000000000",
    };
    for (int k = 0; k < 3; ++k) {
        for (int n = 0; n < 4; ++n) want += crlf({std::string(" Stat nicht gefunden:") + stations[k]});
        want += crlf({" Vergleich:               statwsp               station     station - statwsp", cmp[k]});
    }
    EXPECT_EQ(e, want);
}

TEST_F(LookupTest, NextRunAfterOneRewindWithoutMessage) {
    start(tolerance_lwa());
    Banks b;
    for (double s : {9999.0, 10000.0, 100000.0, 9999.0, 10000.0}) EXPECT_TRUE(look_->datwsp(101., s, b)) << s;
    EXPECT_EQ(err(), crlf({" Fehlermeldungen : ", ""}));
}

TEST_F(LookupTest, ProfileRecords) {
    start({
        // a culvert (code 13): soffit as both banks, the points passed over
        // with the deactivated lines among them
        sa20("    100.00", 3, 4), "dd deaktiviert", sa21("  103.50", "13"), sa30("       0.000", "     104.000"),
        "DD" + sa30("       5.000", "     101.000").substr(2), sa30("       5.000", "     101.000"),
        sa30("      10.000", "     104.000"),
        // code 55: an ordinary profile; one structure record before its points,
        // a "23" and a "DD" line between two points
        sa20("    200.00", 3, 5), sa21("  103.50", "55"), "23  Bruecke", sa30("       0.000", "     104.000"),
        "23  Bruecke", "DD  aus", sa30("      10.000", "     100.000"), sa30("      20.000", "     104.000"),
        // no SA21 record; station without a decimal point (three implied decimals)
        sa20("    300000", 2, 6), sa30("       0.000", "     103.000"), sa30("      10.000", "     100.000"),
        // code 66 and a code beginning with 6: ordinary
        sa20("    400.00", 2, 7), sa21("  103.50", "66"), sa30("       0.000", "     103.000"),
        sa30("       8.000", "     101.000"),
        "99",
    });
    Banks b;
    ASSERT_TRUE(look_->datwsp(103., 100., b));
    EXPECT_EQ(f2(b.ULI), "     103.500");
    EXPECT_EQ(f2(b.URE), "     103.500");
    EXPECT_EQ(b.MARKL, 'd');
    EXPECT_EQ(b.MARKR, 'd');
    EXPECT_EQ(f2(b.BLI), "       0.000");
    EXPECT_EQ(f2(b.BRE), "       0.000");
    EXPECT_EQ(b.IVZ, 4);

    ASSERT_TRUE(look_->datwsp(102., 200., b));
    EXPECT_EQ(f2(b.ULI), "     104.000");
    EXPECT_EQ(f2(b.URE), "     104.000");
    EXPECT_EQ(f2(b.BLI), "       5.000");  // 10 - 2 / 0.4
    EXPECT_EQ(f2(b.BRE), "       5.000");
    EXPECT_EQ(b.MARKL, ' ');
    EXPECT_EQ(b.IVZ, 5);

    ASSERT_TRUE(look_->datwsp(101., 300., b));
    EXPECT_EQ(f2(b.ULI), "     103.000");
    EXPECT_EQ(f2(b.URE), "     100.000");
    EXPECT_EQ(f2(b.BLI), "       3.333");  // 10 - 1 / 0.3
    EXPECT_EQ(b.MARKR, '>');
    EXPECT_EQ(b.IVZ, 6);

    ASSERT_TRUE(look_->datwsp(102., 400., b));
    EXPECT_EQ(f2(b.ULI), "     103.000");
    EXPECT_EQ(b.MARKL, ' ');
    EXPECT_EQ(b.MARKR, '>');
    EXPECT_EQ(b.IVZ, 7);
    EXPECT_EQ(err(), crlf({" Fehlermeldungen : ", ""}));
}

TEST_F(LookupTest, FaultsOfTheProfileEndTheRun) {
    struct C {
        const char* what;
        std::vector<std::string> lwa;
        std::vector<std::string> msg;
    };
    const C cases[] = {
        {"points beyond the limit",
         {sa20("    100.00", 1001, 0), sa21("    0.00", " 0"), sa30("       0.000", "     104.000"), "99"},
         {" *** Punktanzahl unzulaessig ***", " MAXPKT = 1000", " Station:                100.0     "}},
        {"no points",
         {sa20("    100.00", 0, 0), sa21("    0.00", " 0"), sa30("       0.000", "     104.000"), "99"},
         {" *** Punktanzahl unzulaessig ***", " MAXPKT = 1000", " Station:                100.0     "}},
        {"file ends in the points",
         {sa20("    100.00", 3, 0), sa21("    0.00", " 0"), sa30("       0.000", "     104.000")},
         {" **** FEHLER EINGABEDATEI ****", "      Daten unvollstaendig: T.LWA"}},
        {"file ends after the SA20 record", {sa20("    100.00", 3, 0)},
         {" **** FEHLER EINGABEDATEI ****", "      Daten unvollstaendig: T.LWA"}},
        {"a culvert's points end early",
         {sa20("    100.00", 9999, 0), sa21("  102.00", "14"), sa30("       0.000", "     104.000"), "99"},
         {" **** FEHLER EINGABEDATEI ****", "      Daten unvollstaendig: T.LWA"}},
        {"height no number",
         {sa20("    100.00", 2, 0), sa30("       0.000", "     104.000"), sa30("      10.000", "     1x4.000"), "99"},
         {" **** FEHLER EINGABEDATEI ****", "      Lesefehler in T.LWA",
          sa30("      10.000", "     1x4.000")}},
        {"a comment line among the points",
         {sa20("    100.00", 2, 0), sa30("       0.000", "     104.000"), "CC Kommentar", "99"},
         {" **** FEHLER EINGABEDATEI ****", "      Lesefehler in T.LWA", "CC Kommentar"}},
        {"soffit no number",
         {sa20("    100.00", 2, 0), sa21("  10x.00", "12"), "99"},
         {" **** FEHLER EINGABEDATEI ****", "      Lesefehler in T.LWA", sa21("  10x.00", "12")}},
    };
    for (const C& c : cases) {
        fs::remove(dir_ / "GOLMIRA.ERR");
        start(c.lwa);
        Banks b;
        try {
            look_->datwsp(101., 100., b);
            ADD_FAILURE() << c.what << ": the run goes on";
        } catch (const wsp::ToolExit& e) {
            EXPECT_EQ(e.status, 1) << c.what;
        }
        std::vector<std::string> want = {" Fehlermeldungen : ", ""};
        want.insert(want.end(), c.msg.begin(), c.msg.end());
        EXPECT_EQ(err(), crlf(want)) << c.what;
        EXPECT_EQ(slurp(dir_ / "GOLMIRA.LOG"), crlf({"", "         ENDE GOLMIRA"})) << c.what;
        run_.reset();
    }
}
