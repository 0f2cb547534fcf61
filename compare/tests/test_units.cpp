// Unit tests of what PARVEX's end-to-end cases do not reach in full: the
// upper-casing helpers, the value-name table, the computed quantities, the
// station merge (its edge cases one by one) and the page number of long
// comparisons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/upcase.hpp"
#include "compare/parvex.hpp"

namespace fs = std::filesystem;
using namespace parvex;

namespace {

// ---------------------------------------------------------------- texts

TEST(Texts, UpcaseCoversTheFirst80Characters) {
    // A 90-character string of 'a' shows the limit of upcase: only the first 80 characters become
    // upper case and the last 10 stay as they were.
    std::string s(90, 'a');
    wsp::upcase(s);
    EXPECT_EQ(s, std::string(80, 'A') + std::string(10, 'a'));

    // Only the letters a to z change; the high bytes and the ASCII neighbours of the lower-case
    // letters ('{', '`') must pass through unchanged, while the final 'z' still becomes 'Z'.
    std::string t = "abc xyz-\x84\x94\x81{}`z";  // umlauts of code page 850 stay
    wsp::upcase(t);
    EXPECT_EQ(t, "ABC XYZ-\x84\x94\x81{}`Z");

    // An empty string must stay empty; upcase may not touch anything past its end.
    std::string e;
    wsp::upcase(e);
    EXPECT_EQ(e, "");
}

TEST(Texts, Upca10CoversTheFirst10Characters) {
    // "wsp-laengsschnitt" has 17 characters, so only "wsp-laengs" is upper-cased and "schnitt"
    // keeps its case.
    std::string s = "wsp-laengsschnitt";
    upca10(s);
    EXPECT_EQ(s, "WSP-LAENGSschnitt");
    // A name shorter than ten characters is upper-cased whole and gets no padding.
    std::string t = "e-h";
    upca10(t);
    EXPECT_EQ(t, "E-H");
}

// ----------------------------------------------------------- value names

struct NameCase {
    // A name that lookup must reject has an empty entry; its title, rows_per_page and one_line are
    // then never compared and stay 0.
    const char* name;
    std::optional<Entry> entry;
    const char* title;
    // lookup gives 12 rows per page when one_line is -1 and 24 when it is 0, 1 or 2.
    int rows_per_page;
    int one_line;
};

TEST(ValueNames, Table) {
    // Names are ten characters with trailing blanks, and lookup tests prefixes only: "FLIESSTIEF"
    // starts with "FL" and so lands on Area, "ABFL" is shorter than the prefix "ABFLU" and matches
    // nothing, "KS" alone gets Roughness with a blank title, and "WSP-X" falls through to the
    // general WSP title.
    const NameCase cases[] = {
        {"ABFLUSS   ", Entry::Discharge, "Abfluss in m3/s", 12, -1},
        {"ABFL      ", std::nullopt, "", 0, 0},
        {"KST-WERT  ", Entry::Roughness, "K-Wert in m*.33/s", 12, -1},
        {"KS-WERT   ", Entry::Roughness, "K-Wert in mm", 12, -1},
        {"KS        ", Entry::Roughness, "", 12, -1},
        {"GESCHWIND ", Entry::Velocity, "Geschwindigkeit in m/s", 12, -1},
        {"BREITE    ", Entry::Width, "Breite in m", 12, -1},
        {"FLIESSTIEF", Entry::Area, "Flaeche in m2", 12, -1},
        {"FLAECHE   ", Entry::Area, "Flaeche in m2", 12, -1},
        {"UMFANG    ", Entry::Perimeter, "Umfang in m", 12, -1},
        {"HYDR-RAD  ", Entry::HydRadius, "Hydraulischer Radius in m", 12, -1},
        {"LAMBDA    ", Entry::Lambda, "Lambda-Werte", 12, -1},
        {"WSP       ", Entry::Levels, "WSP-Lage, Energiehoehen und Fliesstiefen", 12, -1},
        {"WSP-X     ", Entry::Levels, "WSP-Lage, Energiehoehen und Fliesstiefen", 12, -1},
        {"WSP-L     ", Entry::Levels, "WSP-Lage", 24, 0},
        {"E-H       ", Entry::Levels, "Energiehoehe", 24, 1},
        {"W-T       ", Entry::Levels, "Fliesstiefe", 24, 2},
        {"FROUDE    ", Entry::Froude, "Froude, Energiestrombeiwerte, oertl. Verluste", 12, -1},
        {"TAU       ", Entry::Shear, "Sohlschubspannung in N/m2", 12, -1},
        {"XYZ       ", std::nullopt, "", 0, 0},
        {"          ", std::nullopt, "", 0, 0},
        {"ENDE      ", std::nullopt, "", 0, 0},
        {"wsp       ", std::nullopt, "", 0, 0},  // the table is tested in upper case
    };
    for (const NameCase& c : cases) {
        const std::optional<Comparison> cmp = lookup(c.name);
        // ASSERT stops at the first name whose presence disagrees, so the dereferences of cmp and
        // c.entry below only run when both hold a value.
        ASSERT_EQ(cmp.has_value(), c.entry.has_value()) << c.name;
        if (!cmp) continue;
        EXPECT_EQ(cmp->entry, *c.entry) << c.name;
        // The expected title is padded to 60 characters, so an empty title compares as 60 blanks,
        // as lookup pads through fixlen.
        EXPECT_EQ(cmp->title, fixlen(c.title, 60)) << c.name;
        EXPECT_EQ(cmp->rows_per_page, c.rows_per_page) << c.name;
        EXPECT_EQ(cmp->one_line, c.one_line) << c.name;
    }
}

// ------------------------------------------------------------ quantities

TEST(Quantities, HydraulicRadiusAndShearStress) {
    struct C {
        float F, U, V, EJ, radius, tau;
    };
    // The limits are strict: exactly 0.01 in any of the three inputs gives 0 for both results. The
    // first case gives 50 / 25 = 2.0 and 10 * 0.5 * 50 / 25 = 10.0. The last gives 0.02 / 0.02 =
    // 1.0 and 10 * 1.0 * 1.0 = 10.0, just above the limit.
    const C cases[] = {
        {50.f, 25.f, 1.5f, 0.5f, 2.0f, 10.0f},
        {0.0f, 10.f, 2.0f, 0.5f, 0.0f, 0.0f},    // no area
        {5.0f, 10.f, 0.01f, 0.5f, 0.0f, 0.0f},   // velocity exactly 0.01
        {5.0f, 0.01f, 2.0f, 0.5f, 0.0f, 0.0f},   // perimeter exactly 0.01
        {0.01f, 1.f, 1.0f, 0.5f, 0.0f, 0.0f},    // area exactly 0.01
        {0.02f, 0.02f, 0.02f, 1.0f, 1.0f, 10.0f},
    };
    for (const C& c : cases) {
        // EXPECT_FLOAT_EQ accepts a difference of a few units in the last place, so the division
        // need not be bit-exact.
        EXPECT_FLOAT_EQ(hydraulic_radius(c.F, c.U, c.V), c.radius) << c.F << " " << c.U << " " << c.V;
        EXPECT_FLOAT_EQ(shear_stress(c.EJ, c.F, c.U, c.V), c.tau) << c.F << " " << c.U << " " << c.V;
    }
}

TEST(Quantities, OlderVersionBlockHoldsTheFlowDepthOnly) {
    erg::Block b;
    b.H = 101.f;
    b.EH = 101.5f;
    b.WTIE = 2.5f;
    // QL is set so that the Discharge check below shows an older-version block yields nothing even
    // when the block holds a value.
    b.QL = 10.f;
    const Quantities lev = quantities(Entry::Levels, erg::Layout::Old, b);
    // With the older layout only the third quantity, the flow depth WTIE, is present.
    EXPECT_FALSE(lev[0]);
    EXPECT_FALSE(lev[1]);
    ASSERT_TRUE(lev[2]);
    EXPECT_EQ(*lev[2], 2.5f);
    for (const auto& q : quantities(Entry::Discharge, erg::Layout::Old, b)) EXPECT_FALSE(q);

    // The same block in layout A yields H, EH and WTIE in that order, so the empty slots above
    // come from the layout and not from the block.
    const Quantities a = quantities(Entry::Levels, erg::Layout::A, b);
    EXPECT_EQ(*a[0], 101.f);
    EXPECT_EQ(*a[1], 101.5f);
    EXPECT_EQ(*a[2], 2.5f);
}

// ---------------------------------------------------------------- merge

// A variant from its stations (km, metres); the quantities of a station
// are its key, key + 0.5 and key + 0.25 (variant 1), plus v - 1 for
// variant v, so that every difference is v - 1.
Variant variant(int v, const std::vector<std::pair<int, double>>& st) {
    // The key is km * 1000 + m; for km 1 and 100 m that is 1100, so variant 2 holds {1101, 1101.5,
    // 1101.25}, which is where cells such as "   1101.00" come from.
    Variant r;
    for (const auto& [km, m] : st) {
        Station s;
        s.km = km;
        s.m = m;
        s.key = km * 1000.0 + m;
        const float off = static_cast<float>(v - 1);
        // The key is narrowed to float here, so at large keys neighbouring stations may share one
        // quantity value; the rows are still told apart by their double keys.
        const float k = static_cast<float>(s.key);
        s.q = {k + off, k + 0.5f + off, k + 0.25f + off};
        r.stations.push_back(s);
    }
    return r;
}

struct Merged {
    std::vector<Row> rows;
    bool beyond = false;
    std::vector<std::string> log;
};

Merged run_merge(int nvar, const std::vector<std::pair<int, double>>& a,
                 const std::vector<std::pair<int, double>>& b,
                 const std::vector<std::pair<int, double>>& c = {}) {
    // Variant 3 is built even when nvar is 2; with the default argument it has no stations.
    std::array<Variant, 3> var = {variant(1, a), variant(2, b), variant(3, c)};
    Merged m;
    // The callback collects each trace record merge writes; the tests below expect records only
    // for two variants in ascending direction.
    const Table t = merge(var, nvar, [&](const std::string& rec) { m.log.push_back(rec); });
    m.rows = t.rows;
    m.beyond = t.beyond;
    return m;
}

// kNoValue is copied into a std::string so the EXPECT macros compare text and not pointers.
std::string nv() { return std::string(kNoValue); }

// Each float metre value widens to double, all on the same kilometre (1 unless given).
std::vector<std::pair<int, double>> stations(std::initializer_list<float> metres, int km = 1) {
    std::vector<std::pair<int, double>> r;
    for (float m : metres) r.push_back({km, m});
    return r;
}

TEST(Merge, ThreeVariantsWithTheSameStations) {
    const auto st = stations({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    const Merged m = run_merge(3, st, st, st);
    ASSERT_EQ(m.rows.size(), 10u);
    for (const Row& r : m.rows)
        for (int q = 0; q < 3; ++q)
            for (int col = 0; col < 5; ++col) EXPECT_NE(r.cells[q][col], nv());
    // The label right-aligns the kilometre, then " + " and the metres with one decimal.
    EXPECT_EQ(m.rows[0].label, "               1 +   0.0");
    EXPECT_EQ(m.rows[0].cells[0][kVar1], "   1000.00");
    // Worked: station 1 + 0.0 has key 1000; quantity 1 of variant 2 is 1000 + 0.5 + 1 = 1001.50
    // and quantity 2 of variant 3 is 1000 + 0.25 + 2 = 1002.25.
    EXPECT_EQ(m.rows[0].cells[1][kVar2], "   1001.50");
    EXPECT_EQ(m.rows[0].cells[2][kVar3], "   1002.25");
    // kDiff2 and kDiff3 hold variant 2 and variant 3 minus variant 1, here 1 and 2.
    EXPECT_EQ(m.rows[0].cells[1][kDiff2], "      1.00");
    EXPECT_EQ(m.rows[0].cells[1][kDiff3], "      2.00");
    EXPECT_TRUE(m.log.empty());  // traced only with two variants
}

TEST(Merge, TwoVariantsLeaveTheThirdColumnsEmpty) {
    const auto st = stations({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    const Merged m = run_merge(2, st, st);
    ASSERT_EQ(m.rows.size(), 10u);
    for (const Row& r : m.rows)
        for (int q = 0; q < 3; ++q) {
            // With two variants the third value and its difference stay empty in every row,
            // whatever var[2] holds.
            EXPECT_EQ(r.cells[q][kVar3], nv());
            EXPECT_EQ(r.cells[q][kDiff3], nv());
            EXPECT_EQ(r.cells[q][kDiff2], "      1.00");
        }
    // The trace has one record per row: ten stations, ten records.
    EXPECT_EQ(m.log.size(), 10u);
}

TEST(Merge, StationOfVariant2BetweenTwoOfVariant1) {
    // The 150 m station of variant 2 alone gets a row of its own between 100 and 200, so four
    // rows; variant 1's value and the difference stay empty there.
    const Merged m = run_merge(2, stations({100, 200, 300}), stations({100, 150, 200, 300}));
    ASSERT_EQ(m.rows.size(), 4u);
    const Row& r = m.rows[1];
    EXPECT_EQ(r.label, "               1 + 150.0");
    for (int q = 0; q < 3; ++q) {
        EXPECT_EQ(r.cells[q][kVar1], nv());
        EXPECT_EQ(r.cells[q][kDiff2], nv());
    }
    // Worked: key 1150 plus 1 for variant 2 gives 1151.00.
    EXPECT_EQ(r.cells[0][kVar2], "   1151.00");
    // Trace: the current keys of both variants and the direction flag.
    ASSERT_EQ(m.log.size(), 4u);
    EXPECT_EQ(m.log[1], " station1,2,statauf    1200.00000       1150.00000     T");
}

TEST(Merge, StationMissingInVariant2) {
    // A station missing from variant 2 still gets its row from variant 1; the pairing resumes at
    // 300, whose difference is present again.
    const Merged m = run_merge(2, stations({100, 200, 300}), stations({100, 300}));
    ASSERT_EQ(m.rows.size(), 3u);
    EXPECT_EQ(m.rows[1].label, "               1 + 200.0");
    EXPECT_EQ(m.rows[1].cells[0][kVar1], "   1200.00");
    EXPECT_EQ(m.rows[1].cells[0][kVar2], nv());
    EXPECT_EQ(m.rows[1].cells[0][kDiff2], nv());
    EXPECT_EQ(m.rows[2].cells[0][kDiff2], "      1.00");
}

TEST(Merge, Variant1LongerAtTheEnd) {
    // After variant 2 ends at 200, the rows for 300 and 400 come from variant 1 alone.
    const Merged m = run_merge(2, stations({100, 200, 300, 400}), stations({100, 200}));
    ASSERT_EQ(m.rows.size(), 4u);
    for (int j = 2; j < 4; ++j) {
        EXPECT_NE(m.rows[j].cells[0][kVar1], nv());
        EXPECT_EQ(m.rows[j].cells[0][kVar2], nv());
    }
    EXPECT_EQ(m.rows[3].label, "               1 + 400.0");
    // A used-up variant shows its last key in the trace.
    EXPECT_EQ(m.log[3], " station1,2,statauf    1400.00000       1200.00000     T");
}

TEST(Merge, SameStationWithinFiveMillimetres) {
    // 200.004 m pairs with 200 m and gives two rows; 200.006 m does not, giving three rows: 200.0
    // with variant 2 empty, then 200.006 with variant 1 empty.
    const Merged same = run_merge(2, {{1, 200.}, {1, 300.}}, {{1, 200.004}, {1, 300.}});
    EXPECT_EQ(same.rows.size(), 2u);
    const Merged apart = run_merge(2, {{1, 200.}, {1, 300.}}, {{1, 200.006}, {1, 300.}});
    ASSERT_EQ(apart.rows.size(), 3u);
    EXPECT_EQ(apart.rows[0].cells[0][kVar2], nv());
    EXPECT_EQ(apart.rows[1].cells[0][kVar1], nv());
}

// Stations are paired within 0.005 m as read at every size: a centimetre
// apart they get rows of their own, also beyond 262 km where single
// precision holds them as one.
TEST(Merge, SameStationWithinFiveMillimetresAtEverySize) {
    struct Case {
        int km;
        double m1, m2;  // variant 1's and variant 2's first station
        std::size_t rows;
    };
    // At km 300 the key is about 300000, where adjacent floats lie 1/32 m apart, so a centimetre
    // difference can vanish in single precision; the expected three rows show the pairing still
    // separates them. In every size 0.004 m pairs and 0.005 m does not.
    const Case cases[] = {
        {1, 200.00, 200.004, 2},   {1, 200.00, 200.005, 3},   {1, 200.00, 200.01, 3},
        {300, 0.00, 0.004, 2},     {300, 0.00, 0.005, 3},     {300, 0.00, 0.01, 3},
        {300, 0.01, 0.00, 3},      {2000, 999.98, 999.984, 2}, {2000, 999.98, 999.99, 3},
        {2000, 100.00, 100.01, 3}, {2000, 100.00, 99.996, 2},
    };
    for (const Case& k : cases) {
        // A second station 20 m on, in both variants.
        const Merged m = run_merge(2, {{k.km, k.m1}, {k.km + 1, 20.}}, {{k.km, k.m2}, {k.km + 1, 20.}});
        ASSERT_EQ(m.rows.size(), k.rows) << k.km << " " << k.m1 << " " << k.m2;
        if (k.rows == 2) {
            EXPECT_NE(m.rows[0].cells[0][kVar1], nv());
            EXPECT_NE(m.rows[0].cells[0][kVar2], nv());
            EXPECT_EQ(m.rows[0].cells[1][kDiff2], "      1.00");
        } else {
            // The lower station first, alone.
            const bool first1 = k.m1 < k.m2;
            // first1 means variant 1's station is the lower one; its row comes first, so variant
            // 2's cell is empty there and variant 1's cell is empty in the next row.
            EXPECT_EQ(m.rows[0].cells[0][first1 ? kVar2 : kVar1], nv()) << k.km;
            EXPECT_EQ(m.rows[1].cells[0][first1 ? kVar1 : kVar2], nv()) << k.km;
            EXPECT_EQ(m.rows[0].cells[0][kDiff2], nv());
            EXPECT_EQ(m.rows[1].cells[0][kDiff2], nv());
        }
        EXPECT_EQ(m.rows.back().cells[1][kDiff2], "      1.00");
    }
}

TEST(Merge, DescendingDirection) {
    std::vector<std::pair<int, double>> v1, v2;
    // Variant 1 runs from km 5 down to km 0; variant 2 adds 3 + 500 between 4 + 0 and 3 + 0, which
    // in descending order becomes row 2 with variant 1 empty.
    for (int km = 5; km >= 0; --km) v1.push_back({km, 0.f});
    v2 = {{5, 0.f}, {4, 0.f}, {3, 500.f}, {3, 0.f}, {2, 0.f}, {1, 0.f}, {0, 0.f}};
    const Merged m = run_merge(2, v1, v2);
    ASSERT_EQ(m.rows.size(), 7u);
    EXPECT_EQ(m.rows[0].label, "               5 +   0.0");
    EXPECT_EQ(m.rows[2].label, "               3 + 500.0");
    EXPECT_EQ(m.rows[2].cells[0][kVar1], nv());
    EXPECT_EQ(m.rows[6].label, "               0 +   0.0");
    EXPECT_TRUE(m.log.empty());  // traced only in ascending direction
}

TEST(Merge, ThreeVariantsWithoutTheThirdGiveNoDifferences) {
    const auto st = stations({100, 200, 300});
    // Variant 3 lacks 200 m, so with three variants both differences are empty in that row, even
    // though variants 1 and 2 meet there.
    const Merged m = run_merge(3, st, st, stations({100, 300}));
    ASSERT_EQ(m.rows.size(), 3u);
    for (int q = 0; q < 3; ++q) {
        EXPECT_NE(m.rows[1].cells[q][kVar1], nv());
        EXPECT_NE(m.rows[1].cells[q][kVar2], nv());
        EXPECT_EQ(m.rows[1].cells[q][kVar3], nv());
        EXPECT_EQ(m.rows[1].cells[q][kDiff2], nv());
        EXPECT_EQ(m.rows[1].cells[q][kDiff3], nv());
    }
    // The row where all three meet has both differences; the label comes
    // from variant 1.
    EXPECT_EQ(m.rows[2].cells[2][kDiff3], "      2.00");
}

// The labels of the rows, in order.
std::vector<std::string> labels(const Merged& m) {
    std::vector<std::string> r;
    for (const Row& row : m.rows) r.push_back(row.label.str());
    return r;
}

// The expected labels come from station_label itself, so these checks test the order and presence
// of rows, not the label format.
std::string lab(float m, int km = 1) { return station_label(km, m).str(); }

TEST(Merge, EveryStationOfEveryVariant) {
    // Variant 2 with four stations of its own between those of variant 1:
    // all eight are listed, each once.
    const Merged m = run_merge(2, stations({100, 300, 500, 700}), stations({200, 400, 600, 800}));
    EXPECT_EQ(labels(m), (std::vector<std::string>{lab(100), lab(200), lab(300), lab(400), lab(500), lab(600),
                                                   lab(700), lab(800)}));
    EXPECT_EQ(m.rows[6].cells[0][kVar1], "   1700.00");
    EXPECT_EQ(m.rows[7].cells[0][kVar2], "   1801.00");
    EXPECT_FALSE(m.beyond);
    // A single station of variant 1 (a descending comparison): the other
    // variant's stations are listed too, the difference where they meet.
    const Merged one = run_merge(2, stations({300}), stations({300, 200, 100}));
    EXPECT_EQ(labels(one), (std::vector<std::string>{lab(300), lab(200), lab(100)}));
    EXPECT_EQ(one.rows[0].cells[0][kDiff2], "      1.00");
    EXPECT_EQ(one.rows[1].cells[0][kVar1], nv());
    EXPECT_EQ(one.rows[1].cells[0][kVar2], "   1201.00");
}

// Variants whose stations run against variant 1's are merged in variant
// 1's direction: every station once, differences where the variants meet.
TEST(Merge, VariantsRunningTheOtherWay) {
    const struct {
        const char* what;
        int nvar;
        std::vector<std::pair<int, double>> a, b, c;
        std::vector<std::string> labels;
        // in[j][v] tells whether variant v + 1 has the station of row j; it predicts which cells
        // are filled.
        std::vector<std::array<bool, 3>> in;  // which variants have each row's station
    } cases[] = {
        {"variant 2 downwards, variant 1 upwards",
         2,
         stations({100, 200, 300, 400}),
         stations({400, 300, 250, 100}),
         {},
         {lab(100), lab(200), lab(250), lab(300), lab(400)},
         {{true, true, false}, {true, false, false}, {false, true, false}, {true, true, false}, {true, true, false}}},
        {"variant 2 upwards, variant 1 downwards",
         2,
         stations({400, 300, 100}),
         stations({100, 200, 400}),
         {},
         {lab(400), lab(300), lab(200), lab(100)},
         {{true, true, false}, {true, false, false}, {false, true, false}, {true, true, false}}},
        {"variants 2 and 3 upwards, variant 1 downwards",
         3,
         stations({300, 200, 100}, 2),
         stations({100, 200, 300}, 2),
         stations({100, 150, 300}, 2),
         {lab(300, 2), lab(200, 2), lab(150, 2), lab(100, 2)},
         {{true, true, true}, {true, true, false}, {false, false, true}, {true, true, true}}},
        {"variant 3 alone the other way",
         3,
         stations({100, 200, 300}),
         stations({100, 200, 300}),
         stations({300, 200, 100}),
         {lab(100), lab(200), lab(300)},
         {{true, true, true}, {true, true, true}, {true, true, true}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const Merged m = run_merge(k.nvar, k.a, k.b, k.c);
        ASSERT_EQ(labels(m), k.labels);
        for (std::size_t j = 0; j < m.rows.size(); ++j) {
            const Row& r = m.rows[j];
            // A difference appears only where every compared variant has the station: the first
            // two when nvar is 2, all three when it is 3.
            const bool all = k.nvar == 2 ? k.in[j][0] && k.in[j][1] : k.in[j][0] && k.in[j][1] && k.in[j][2];
            for (int v = 0; v < 3; ++v) EXPECT_EQ(r.cells[0][v] != nv(), k.in[j][v]) << j << " variant " << v + 1;
            EXPECT_EQ(r.cells[0][kDiff2] != nv(), all) << j;
            EXPECT_EQ(r.cells[0][kDiff3] != nv(), all && k.nvar == 3) << j;
            // Every difference of the quantities of this test is v - 1.
            if (all) {
                EXPECT_EQ(r.cells[0][kDiff2], "      1.00") << j;
            }
        }
    }
}

TEST(Merge, Variant2BeginsFirst) {
    // Variant 2 starts alone at 100 m; its row comes first with only variant 2's value, 1100 + 1.
    const Merged m = run_merge(3, stations({200, 300}), stations({100, 200, 300}), stations({200, 300}));
    ASSERT_EQ(m.rows.size(), 3u);
    EXPECT_EQ(m.rows[0].label, "               1 + 100.0");
    EXPECT_EQ(m.rows[0].cells[0][kVar2], "   1101.00");
    EXPECT_EQ(m.rows[0].cells[0][kVar1], nv());
    EXPECT_EQ(m.rows[0].cells[0][kVar3], nv());
}

TEST(Merge, LabelFromVariant3WhenVariant1IsAbsent) {
    // Variant 3's station lies within 5 mm of variant 2's: the label shows
    // variant 3's metres (200.053 m, not variant 2's 200.049 m).
    const Merged m = run_merge(3, {{1, 100.f}, {1, 300.f}}, {{1, 100.f}, {1, 200.049f}, {1, 300.f}},
                               {{1, 100.f}, {1, 200.053f}, {1, 300.f}});
    ASSERT_EQ(m.rows.size(), 3u);
    // 200.053 m shows as 200.1, whereas variant 2's 200.049 m would have shown as 200.0.
    EXPECT_EQ(m.rows[1].label, "               1 + 200.1");
    EXPECT_NE(m.rows[1].cells[0][kVar2], nv());
    EXPECT_NE(m.rows[1].cells[0][kVar3], nv());
}

TEST(Merge, ValuesWithoutSourceStayEmpty) {
    std::array<Variant, 3> var = {variant(1, stations({100})), variant(2, stations({100})), Variant{}};
    // Only variant 2's first quantity is removed; its cell and difference become empty while
    // quantity 1 still gets its difference of 1.00.
    var[1].stations[0].q[0].reset();
    const std::vector<Row> rows = merge(var, 2, [](const std::string&) {}).rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[0][kVar2], nv());
    EXPECT_EQ(rows[0].cells[0][kDiff2], nv());
    EXPECT_EQ(rows[0].cells[1][kDiff2], "      1.00");
}

TEST(Merge, NoStations) {
    // Two empty variants give no rows at all.
    const Merged none = run_merge(2, {}, {});
    EXPECT_TRUE(none.rows.empty());
    // Variant 1 without a station: variant 2's station is listed.
    const Merged v2only = run_merge(2, {}, stations({100}));
    EXPECT_EQ(labels(v2only), std::vector<std::string>{lab(100)});
    EXPECT_EQ(v2only.rows[0].cells[0][kVar2], "   1101.00");
}

// 999 rows fill the table; a station more is beyond it.
TEST(Merge, TableHolds999Rows) {
    for (const int n : {kMaxRows, kMaxRows + 1}) {
        SCOPED_TRACE(n);
        // Variant 1 at the even, variant 2 at the odd metres: n rows.
        std::vector<std::pair<int, double>> a, b;
        // Each k gives km k / 100 and metres k % 100, alternating between the variants, so every
        // station is distinct. For n = 999 the last k is 998, which is km 9 + 98 m; with 1000 the
        // station 9 + 99 m is the one beyond the table.
        for (int k = 0; k < n; ++k) (k % 2 ? b : a).push_back({k / 100, static_cast<float>(k % 100)});
        const Merged m = run_merge(2, a, b);
        EXPECT_EQ(m.rows.size(), static_cast<std::size_t>(kMaxRows));
        EXPECT_EQ(m.beyond, n > kMaxRows);
        // In both cases the last row kept is 9 + 98, so the extra station is dropped, not written
        // over an earlier row.
        EXPECT_EQ(m.rows.back().label, lab(98, 9));
    }
}

TEST(Merge, CellsOfLargeValues) {
    // A cell is ten characters with two decimals: 1234567.50 just fits, 12345678.00 would need
    // eleven and becomes asterisks, and -0.004 rounds to -0.00 keeping its sign.
    EXPECT_EQ(cell(1234567.5f), "1234567.50");
    EXPECT_EQ(cell(12345678.f), "**********");
    EXPECT_EQ(cell(-0.004f), "     -0.00");
    // A kilometre too wide for its field turns to asterisks while the metres are still written.
    EXPECT_EQ(station_label(12345, 5.f), "            **** +   5.0");
}

// ---------------------------------------------------------------- pages

TEST(Pages, PageNumberAbove99) {
    // The process id keeps the directories of concurrent runs apart.
    const fs::path dir = fs::temp_directory_path() / ("parvex_units_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "LONG.VGL";
    {
        // The block ends u's lifetime before the file is read back.
        wspio::Units u;
        ASSERT_TRUE(u.open_out(12, file.string()));
        std::array<Variant, 3> var;
        var[0].title = fixlen("Eins", 60);
        var[1].title = fixlen("Zwei", 60);
        // 12 rows per page (the ABFLUSS entry) and 12 * 99 + 1 = 1189 rows make 99 full pages and
        // one row on page 100.
        const std::vector<Row> rows(12 * 99 + 1);
        const Comparison cmp = *lookup("ABFLUSS   ");
        // A fixed date and time make the footer line predictable.
        print_pages(u, 12, cmp, var, 2, rows, wsp::DateTime{2026, 1, 2, 0, 0, 0, 0});
    }
    std::ifstream in(file, std::ios::binary);
    std::string line, last_footer;
    int pages = 0;
    while (std::getline(in, line)) {
        // Lines end in CR LF, so getline leaves the '\r'; each page yields one line holding only a
        // form feed, which is counted.
        if (line == "\f\r") ++pages;
        if (line.find("Datum:") != std::string::npos) last_footer = line;
    }
    EXPECT_EQ(pages, 100);
    // Page number 100 does not fit the two-character field and is written as "**".
    EXPECT_EQ(last_footer,
              "            Datum: 02.01.2026                                    Seite  **\r");
    fs::remove_all(dir);
}

}  // namespace
