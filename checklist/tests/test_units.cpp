// Unit tests of TOLBRIN's computations and tables: the Shields curve and
// the sediment formulas, the catalogue of check names and the column
// writers.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "checklist/tolbrin.hpp"
#include "testsupport/testkit.hpp"

namespace {

using namespace tolbrin;

// A line of 132 blanks with texts put at given columns (1-based).
struct Line : testkit::Line {
    Line() : testkit::Line(132) {}
};

// A run with its data model, on a unit table without files (output to a
// unit without a file is dropped) unless a test opens some.
struct Fixture : ::testing::Test {
    std::unique_ptr<wsp::Comwsp> c = wsp::make_comwsp(wsp::Limits{kMaxPrf, kMaxPts, kMaxNet, 30, 20});
    wspio::Units u;
    wsp::Tool tool{"TOLBRIN", u, kUnitErr, kUnitLog};
    std::unique_ptr<tolbrin::Run> r = std::make_unique<tolbrin::Run>(*c, u, tool);
};

// ------------------------------------------------------------ Shields curve

TEST(Shields, PointsOfTheCurve) {
    // Values worked out from the curve's coefficients.
    EXPECT_NEAR(shields(0.001f), 0.0346892, 2e-7);   // D = 25.3
    EXPECT_NEAR(shields(0.0001f), 0.0851542, 2e-7);  // D = 2.53: 0.21544 / D
    EXPECT_NEAR(shields(0.01f), 0.06, 1e-8);         // D = 253
    EXPECT_EQ(shields(0.f), 0.f);
    EXPECT_EQ(shields(-0.002f), 0.f);
}

TEST(Shields, BranchBoundaries) {
    struct Case {
        float D;
        double thc;
    };
    const Case cases[] = {
        {0.01f, 0.0},                                // D <= 0.01
        {std::nextafter(0.01f, 1.f), 21.5439985},    // 0.21544 / D
        {2.9999f, 0.0718157},                        // 0.21544 / D below 3
        {3.f, 0.0736545639},                         // first polynomial, T = -1
        {30.f, 0.0365188161},                        // first polynomial, T = 1
        {std::nextafter(30.f, 100.f), 0.0370075778}, // second, T = -1
        {100.f, 0.0559924282},                       // second, T = 1
        {std::nextafter(100.f, 200.f), 0.0557248016},// third, T = -1
        {std::nextafter(200.f, 0.f), 0.0592073282},  // third, T = 30/170
        {200.f, 0.06},                               // D >= 200
        {5000.f, 0.06},
    };
    for (const Case& k : cases) EXPECT_NEAR(shields_curve(k.D), k.thc, 2e-6 * std::max(1.0, k.thc)) << k.D;
}

// ------------------------------------------------------------ sediment formulas

// A main channel with EJ = 2.0 per mille, FF = 30 m2, UF = 20 m (HYDRF = 1.5 m)
// and VF = 1.5 m/s; profile 2 has a velocity of exactly 0.01 m/s.
struct Sediment : Fixture {
    Sediment() {
        c->IE = 2;
        c->NHYD = 2;
        for (int i = 1; i <= 2; ++i) {
            c->EJ(i) = 2.0f;
            c->FF(i) = 30.f;
            c->UF(i) = 20.f;
        }
        c->VF(1) = 1.5f;
        c->VF(2) = 0.01f;
        r->HYDR[kChannel](1) = r->HYDR[kChannel](2) = 1.5f;
        r->D[kChannel] = 0.002f;
    }
};

TEST_F(Sediment, ShearStressAndShieldsParameter) {
    compute_theta(*r, kChannel);
    EXPECT_FLOAT_EQ(r->TAU[kChannel](1), 29.43f);
    EXPECT_NEAR(r->THETA[kChannel](1), 0.90833328, 1e-6);  // 29.43 / 32.400002
    r->D[kChannel] = 1e-5f;  // at the guard: no Shields parameter
    compute_theta(*r, kChannel);
    EXPECT_EQ(r->THETA[kChannel](1), 0.f);
}

TEST_F(Sediment, EngelundHansen) {
    compute_phieh(*r, kChannel);
    EXPECT_NEAR(c->LAMBF(1), 0.10464, 1e-7);  // 0.07848 * 1.5 * 2 / 1.5^2
    EXPECT_NEAR(r->PHIEH[kChannel](1), 3.0059055, 3e-6);
    // Velocity 0.01: no friction coefficient, no transport.
    EXPECT_EQ(c->LAMBF(2), 0.f);
    EXPECT_EQ(r->PHIEH[kChannel](2), 0.f);
    compute_mgeh(*r, kChannel);  // factor 228960.016 * sqrt(16.2 * 0.002^3) = 82.42561
    EXPECT_NEAR(r->MGEH[kChannel](1), 247.76358, 3e-4);
}

TEST_F(Sediment, VegetationMethodsHaveNoFrictionCoefficient) {
    c->NHYD = 5;
    compute_phieh(*r, kChannel);
    EXPECT_EQ(c->LAMBF(1), 0.f);
    EXPECT_EQ(r->PHIEH[kChannel](1), 0.f);
}

TEST_F(Sediment, MeyerPeterMueller) {
    compute_phimp(*r, kChannel, false);
    EXPECT_FLOAT_EQ(r->THC, 0.047f);
    EXPECT_NEAR(r->PHIMP[kChannel](1), 6.3950924, 5e-6);
    compute_mgmp(*r, kChannel, false);
    EXPECT_NEAR(r->MGMP[kChannel](1), 527.11937, 6e-4);
    // The Shields curve for the critical value: D = 50.6.
    compute_phimp(*r, kChannel, true);
    EXPECT_NEAR(r->THC, 0.0453981, 2e-7);
    EXPECT_NEAR(r->PHIMP[kChannel](1), 6.4129413, 5e-6);
}

TEST_F(Sediment, ShieldsParameterAtTheCriticalValueGivesNoTransport) {
    // d = 0.01: 16200.001 * d = 162.0; HYDRF = 1.25 and the energy slope
    // 0x3f1ef471 (0.62091738) give TAU = 7.6139998 and THETA = 0.047 exactly
    // in single precision.
    r->D[kChannel] = 0.01f;
    r->HYDR[kChannel](1) = 1.25f;
    c->EJ(1) = std::bit_cast<float>(0x3f1ef471u);
    compute_phimp(*r, kChannel, false);
    ASSERT_EQ(r->THETA[kChannel](1), 0.047f);
    EXPECT_EQ(r->PHIMP[kChannel](1), 0.f);
    // One step more slope: a Shields parameter above the critical value.
    c->EJ(1) = std::bit_cast<float>(0x3f1ef472u);
    compute_phimp(*r, kChannel, false);
    EXPECT_GT(r->THETA[kChannel](1), 0.047f);
    EXPECT_GT(r->PHIMP[kChannel](1), 0.f);
}

TEST_F(Sediment, RatesSumOverTheZones) {
    r->MGEH[kLeft](1) = 1.5f;
    r->MGEH[kChannel](1) = 10.25f;
    r->MGEH[kRight](1) = 0.25f;
    compute_mgehg(*r);
    EXPECT_EQ(r->MGEHG(1), 12.0f);
    r->MGMP[kLeft](2) = 2.f;
    r->MGMP[kRight](2) = 3.f;
    compute_mgmpg(*r);
    EXPECT_EQ(r->MGMPG(2), 5.0f);
    // A diameter at the guard gives no rate, whatever PHI held before.
    r->PHIEH[kLeft](1) = 4.f;
    r->D[kLeft] = 0.f;
    compute_mgeh(*r, kLeft);
    EXPECT_EQ(r->MGEH[kLeft](1), 0.f);
}

// A rate computes the dimensionless rate of its part with the part's
// diameter and its own form, whatever an earlier column left: nothing, the
// rate of another diameter, or the other form. Expected values from the
// formulas (d = 0.002: factor 82.425613; THETAF 0.908333; LAMBF 0.10464;
// PHIEHF 3.005905; PHIMPF 6.395092 with 0.047, 6.412941 with the Shields
// curve's 0.0453981).
TEST_F(Sediment, RatesComputeTheirOwnDimensionlessRate) {
    struct Case {
        const char* before;  // what an earlier column did
        bool v;              // the rate's form: the Shields curve
        double mgeh, mgmp;
    };
    const Case cases[] = {
        {"nothing", false, 247.76358, 527.11937},
        {"nothing", true, 247.76358, 528.5906},
        {"d 0.015", false, 247.76358, 527.11937},
        {"d 0.015", true, 247.76358, 528.5906},
        {"other form", false, 247.76358, 527.11937},
        {"other form", true, 247.76358, 528.5906},
    };
    for (const Case& k : cases) {
        for (int p = kLeft; p <= kRight; ++p) {
            r->PHIEH[p].assign(kMaxPrf, 0.f);
            r->PHIMP[p].assign(kMaxPrf, 0.f);
        }
        const std::string before = k.before;
        if (before == "d 0.015") {
            r->D[kChannel] = 0.015f;
            compute_phieh(*r, kChannel);
            compute_phimp(*r, kChannel, k.v);
            r->D[kChannel] = 0.002f;
        } else if (before == "other form") {
            compute_phimp(*r, kChannel, !k.v);
        }
        compute_mgeh(*r, kChannel);
        compute_mgmp(*r, kChannel, k.v);
        EXPECT_NEAR(r->MGEH[kChannel](1), k.mgeh, 3e-4) << k.before << " " << k.v;
        EXPECT_NEAR(r->MGMP[kChannel](1), k.mgmp, 6e-4) << k.before << " " << k.v;
        // Profile 2 (velocity 0.01): no friction coefficient, no PHIEH.
        EXPECT_EQ(r->MGEH[kChannel](2), 0.f) << k.before;
        // The other parts keep what they held.
        EXPECT_EQ(r->MGEH[kLeft](1), 0.f);
        EXPECT_EQ(r->MGMP[kRight](1), 0.f);
    }
}

// ------------------------------------------------------------ catalogue

// The header row shows which catalogue entry a name selected.
struct Catalogue : Fixture {
    std::filesystem::path dir;
    Catalogue() {
        dir = std::filesystem::temp_directory_path() /
              ("tolbrin_cat_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        c->IE = 3;
        start_table(*r);
    }
    ~Catalogue() override {
        u.close_all();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string last_header(std::string name) {
        name.resize(10, ' ');
        const std::string line = std::string(9, ' ') + name;
        const int before = r->colcount;
        dispatch(*r, name, line);
        if (r->colcount == before) return "(none)";
        const std::string row = header_row(*r);
        // The last column's texts: the 9 characters before the closing blank.
        return row.substr(row.size() - 10, 9);
    }
    std::string file(const char* name) {
        std::ifstream f(dir / name, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
};

TEST_F(Catalogue, PrefixMatching) {
    struct Case {
        const char* name;
        const char* header;
    };
    const Case cases[] = {
        {"QL", "   QL    "},       {"QLINKS", "   QL    "},  {"VLX", "   VL    "},
        {"FROUDE", " Froude  "},   {"FROU", " Froude  "},    {"EH", "    EH   "},
        {"EH-DIFF", "  EH-Diff"},  {"UF", "    UF   "},     {"UFERR", "  UferR  "},
        {"UFERL", "  Uferl  "},    {"FR", "   FR    "},     {"FREIBR", " FreibR  "},
        {"ALPHA", " Alpha   "},    {"ALPHAS", " AlphaS  "},  {"IE", "   IE    "},
        {"IE-M", "   IE-M  "},     {"WSP-LAGE", " WSP-Lage"}, {"WSP-DIFF", " WSP-Diff"},
        {"LEERSPALTE", "         "},{"PHIMPLV", "  PHImpLV"}, {"PHIMPL", "  PHImpL "},
        {"MGMPFV", "  mGmpFV "},   {"MGMPF", "  mGmpF  "},   {"KSTF", "   KSTF  "},
        {"BP", "   BP    "},       {"LAMTRR", " LamtrR  "},  {"HZV", "   HZV   "},
        {"IEX", "(none)"},         {"EHX", "(none)"},        {"UFX", "(none)"},
        {"ALPHAX", "(none)"},      {"X", "(none)"},          {"", "(none)"},
    };
    for (const Case& k : cases) {
        start_table(*r);
        EXPECT_EQ(last_header(k.name), k.header) << k.name;
    }
}

TEST_F(Catalogue, UnknownNameIsReported) {
    ASSERT_TRUE(u.open_out(kUnitErr, (dir / "ERR").string()));
    ASSERT_TRUE(u.open_out(kUnitLog, (dir / "LOG").string()));
    EXPECT_EQ(last_header("IEX"), "(none)");
    EXPECT_EQ(last_header("Q"), "(none)");  // one character: passed over
    EXPECT_EQ(last_header(""), "(none)");
    EXPECT_EQ(r->colcount, 1);
    u.close_all();
    EXPECT_EQ(file("ERR"),
              " **** unzul. Pruef-Name IEX        ****\r\n"
              " s. Liste der zulaessigen Namen \r\n");
    EXPECT_EQ(file("LOG"), " **** unzul. Pruef-Name  ****\r\n");
}

TEST_F(Catalogue, RoughnessUnitFollowsTheMethod) {
    for (int nhyd : {1, 2, 3, 4, 5}) {
        c->NHYD = nhyd;
        start_table(*r);
        last_header("KSTL");
        const std::string unit = unit_row(*r);
        EXPECT_EQ(unit.substr(19, 9), (nhyd == 1 || nhyd == 3) ? "  m^.33/s" : "    mm   ") << nhyd;
    }
}

TEST_F(Catalogue, HeaderAndUnitRowsOfATable) {
    last_header("WSP-L");
    last_header("LEER");
    last_header("IDP");
    // Texts of column k in columns 20 + 9(k-1) to 28 + 9(k-1), their 10th
    // character cut; a blank closes the row.
    EXPECT_EQ(header_row(*r), "        Station     WSP-Lage           IDP     ");
    EXPECT_EQ(unit_row(*r), "        km + m       m+NN               -      ");
    EXPECT_EQ(r->colcount, 4);
    EXPECT_EQ(r->pb.COLPTR, 18 + 27);
    EXPECT_EQ(r->pb.FMTLEN, 17 + 27);
}

// ------------------------------------------------------------ column writers

TEST_F(Catalogue, ColumnWritersFillRowsAtTheColumnPosition) {
    wsp::Arr1<float> v(kMaxPrf, 0.f);
    v(1) = 1.0e9f;       // too wide for F9.2
    v(2) = -12.345f;
    v(3) = std::nanf("");
    prfz(*r, v, 2);
    wsp::Arr1<int> n(kMaxPrf, 0);
    n(1) = 1234;
    n(2) = -5;
    n(3) = 17;
    prfzi(*r, n);
    wsp::Arr1<std::string> code(kMaxPrf, " 0");
    code(2) = "LL";
    prfza(*r, code);
    EXPECT_EQ(r->pb.row(1).substr(17, 28), "*********    ***       0    ");
    EXPECT_EQ(r->pb.row(2).substr(17, 28), "   -12.35     -5      LL    ");
    EXPECT_EQ(r->pb.row(3).substr(17, 28), "*********     17       0    ");
    EXPECT_EQ(r->pb.row(4), std::string(132, ' '));  // beyond IE: untouched
    // A new table blanks the value columns but keeps the labels.
    r->pb.row(1).replace(0, 17, "        1 +  10.0");
    start_table(*r);
    EXPECT_EQ(r->pb.row(1), wsp::fixlen("        1 +  10.0", 132));
}

}  // namespace

namespace {

// Bank and edge columns take point heights by the point indices of the
// profile; an index outside the points that were read shows 0.00.
TEST_F(Catalogue, BankAndEdgeHeights) {
    auto& c = *this->c;
    const float z[6] = {106.f, 104.f, 100.f, 104.5f, 106.5f, 999.f};  // point 6: not read
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 6; ++j) c.Z(i, j) = z[j - 1];
        c.IPE(i) = 5;
        c.IPA(i) = 1;
        c.LE(i) = 2;
        c.IFE(i) = 4;
        c.IRE(i) = 5;
        c.H(i) = 103.f;
        c.FROU(i) = 0.4f;
    }
    c.C8B(1) = 6;  // SA20 asked for six points, five came: no point 6
    c.C8A(2) = 3;  // marked left on point 3, right on point 3 (before the bank)
    c.C8B(2) = 3;
    c.IFE(3) = 0;  // no right bank point
    c.LE(3) = 0;
    const char* names[] = {"UFERL", "UFERR", "WTUL", "WTUR", "RANDL", "RANDR", "FREIBL", "FREIBR"};
    for (const char* n : names) last_header(n);
    EXPECT_EQ(r->pb.row(1).substr(17, 72),
              "   104.00   104.50     1.00     1.50   106.00     0.00     3.00     0.00");
    EXPECT_EQ(r->pb.row(2).substr(17, 72),
              "   104.00   104.50     1.00     1.50   100.00   106.50    -3.00     3.50");
    EXPECT_EQ(r->pb.row(3).substr(17, 72),
              "     0.00     0.00     0.00     0.00   106.00   106.50     3.00     3.50");
}

}  // namespace

namespace {

// ------------------------------------------------------------ result and vegetation files

// Reads a result file or a vegetation file written into the test directory,
// with the log, the error file and the check list open.
struct Reading : Catalogue {
    Reading() {
        EXPECT_TRUE(u.open_out(kUnitErr, (dir / "ERR").string()));
        EXPECT_TRUE(u.open_out(kUnitLog, (dir / "LOG").string()));
        EXPECT_TRUE(u.open_out(kUnitList, (dir / "LIST").string()));
        r->names[1] = wsp::fixlen("R.ERG", 60);
        r->names[2] = wsp::fixlen("R.BEW", 60);
    }
    void input(int unit, const char* name, const std::vector<std::string>& lines) {
        {
            std::ofstream f(dir / name, std::ios::binary);
            for (const std::string& l : lines) f << l << "\r\n";
        }
        ASSERT_TRUE(u.open_in(unit, (dir / name).string()));
    }
    // Profiles at the given stations (metres), all ordinary.
    void profiles(std::initializer_list<float> stations) {
        c->IE = static_cast<int>(stations.size());
        int i = 0;
        for (float s : stations) {
            ++i;
            c->STAT(i) = s;
            c->MFB(i) = " 0";
            c->Q(i) = -1.f;  // not from the result file
        }
    }
    // A layout-A block: station and total discharge.
    static std::vector<std::string> block(int km, const char* m, const char* q) {
        return {Line().at(25, "     1.00").s,
                Line().at(2, std::to_string(km).insert(0, 5 - std::to_string(km).size(), ' ')).at(8, "+").at(9, m).s,
                Line().at(6, q).s, " ----"};
    }
    static std::vector<std::string> erg(std::initializer_list<std::vector<std::string>> blocks) {
        std::vector<std::string> l = {" KOPF", " ERGEBNISSE", "   STATION    WSP", "   KM  M", " ----"};
        for (const auto& b : blocks) l.insert(l.end(), b.begin(), b.end());
        return l;
    }
};

TEST_F(Reading, SecondDischargeRunEndsTheResults) {
    // Profile 3 lies 0.5 m from profile 1: the first block of the second run
    // is matched to it and ends the reading there.
    profiles({1100.f, 1200.f, 1100.5f, 1400.f});
    input(kUnitErg, "R.ERG",
          erg({block(1, " 100.00", "     11.00"), block(1, " 200.00", "     12.00"),
               block(1, " 100.00", "     21.00"), block(1, " 400.00", "     24.00")}));
    read_results(*r);
    EXPECT_EQ(c->KM(3), 1);
    EXPECT_FLOAT_EQ(c->STAT(3), 100.f);
    EXPECT_FLOAT_EQ(c->Q(3), 21.f);
    EXPECT_FLOAT_EQ(c->Q(4), -1.f);
    EXPECT_FLOAT_EQ(c->STAT(4), 1400.f);
    EXPECT_EQ(r->pb.row(3).substr(0, 17), "        1 + 100.0");
    EXPECT_EQ(r->pb.row(4), std::string(132, ' '));
}

TEST_F(Reading, LastProfileWithoutMatchGetsZeros) {
    // The second block lies 50 m from the last profile: that profile is
    // logged "no ", its values become 0 and it shows its own station.
    profiles({1100.f, 1200.f});
    input(kUnitErg, "R.ERG", erg({block(1, " 100.00", "     11.00"), block(1, " 250.00", "     12.00")}));
    read_results(*r);
    EXPECT_FLOAT_EQ(c->Q(1), 11.f);
    EXPECT_FLOAT_EQ(c->Q(2), 0.f);
    EXPECT_FLOAT_EQ(r->QL(2), 0.f);
    EXPECT_EQ(c->KM(2), 1);
    EXPECT_FLOAT_EQ(c->STAT(2), 200.f);
    EXPECT_EQ(r->pb.row(2).substr(0, 17), "        1 + 200.0");
    u.close_all();
    const std::string log = file("LOG");
    EXPECT_NE(log.find("\r\n no \r\n Profilanzahl            2\r\n"), std::string::npos) << log;
}

TEST_F(Reading, VegetationValueColumnsByMethod) {
    // The same line read for NHYD 5 and 6: with 6, columns 38-44 hold a
    // value that is read but not used; with 5 they are LAMTR and columns
    // 45-51 are not read.
    const std::vector<std::string> veg = {Line().at(2, "Station").at(16, "    1").at(23, "100.00").s, " Trennfl",
                                          " Seite", Line().at(24, "  1.250").at(38, "   0.11").at(45, "   0.21").s,
                                          Line().at(24, "  1.500").at(38, "   0.12").at(45, "   xxxx").s};
    c->IE = 1;
    c->NHYD = 5;
    input(kUnitVeg, "R.BEW", veg);
    read_vegetation(*r);
    EXPECT_FLOAT_EQ(r->HTRL(1), 1.25f);
    EXPECT_FLOAT_EQ(r->LAMTRL(1), 0.11f);
    EXPECT_FLOAT_EQ(r->LAMTRR(1), 0.12f);

    std::vector<std::string> veg6 = veg;
    veg6[4] = Line().at(24, "  1.500").at(38, "   0.1x").at(45, "   0.22").s;
    c->NHYD = 6;
    input(kUnitVeg, "R.BEW", veg6);
    EXPECT_THROW(read_vegetation(*r), wsp::ToolExit);
    EXPECT_FLOAT_EQ(r->LAMTRL(1), 0.21f);
    EXPECT_NE(file("ERR").find("      *****     interner Lesefehler     *****\r\n" +
                               wsp::fixlen(veg6[4], 132) + "\r\n"),
              std::string::npos);
}

}  // namespace
