// The drawing routines on a profile table set up by the test: fold marks,
// band lines, profile lines, structures, section texts, band values and
// kilometre marks, title-block labels, water-level lines of missing
// variants. Each test reads back the entities the routine wrote.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "longsection/mave.hpp"
#include "longsection/tests/mave_run.hpp"

namespace {

using namespace mave_test;
using mave::Comlae;
using mave::Drawing;
using mave::Sheet;

// A drawing in a temporary directory with the run's error file and log.
struct Bed {
    WorkDir wd;
    wspio::Units units;
    wsp::Tool tool{"MAVE", units, mave::UERR, mave::ULOG};
    Comlae c;
    hgsu::Plot plot{hgsu::PenRule::Keep};
    Sheet s;

    Bed() {
        units.open_out(mave::UERR, (wd / "E.TXT").string());
        units.open_out(mave::ULOG, (wd / "L.TXT").string());
        plot.open((wd / "T.DXF").string());
        float x = 0.0f, y = 0.0f;
        plot.plotsl(x, y);
        c.BEZUGH = 100.0f;
        c.ZX = 0.1f;
        c.ZY = 1.0f;
        s.YB = 10.0f;
        s.TOP = 30.0f;
    }
    // Profiles 1..n at x offsets `xl` (cm from the left end).
    void profiles(const std::vector<float>& xl) {
        c.NP = static_cast<int>(xl.size());
        c.NPROF = c.NP;
        c.IANF = 1;
        c.IEND = c.NP;
        for (int j = 1; j <= c.NP; ++j) c.at(j).XL = xl[static_cast<std::size_t>(j - 1)];
        s.XLEN = xl.front();
    }
    Drawing drawing() { return Drawing(c, plot, tool, s); }
    std::vector<std::string> entities() {
        plot.plot(0.0f, 0.0f, 999);
        plot.close();
        EXPECT_TRUE(dxfcheck::readable((wd / "T.DXF").string()));
        return compact_of((wd / "T.DXF").string());
    }
    std::string err() {
        units.flush_all();
        return read_file(wd / "E.TXT");
    }
    std::string log() {
        units.flush_all();
        return read_file(wd / "L.TXT");
    }
};

std::vector<std::string> last(const std::vector<std::string>& v, std::size_t n) {
    return std::vector<std::string>(v.end() - static_cast<std::ptrdiff_t>(std::min(n, v.size())), v.end());
}

}  // namespace

// The profile table is 1-based like every array of the data model: a
// profile to change outside 1..MAXPRF is a fault that throws; a profile to
// read there is an empty one (the drawing looks one profile beyond its
// range).
TEST(MaveProfileTable, BadIndexThrows) {
    Comlae c;
    for (const int j : {0, -1, mave::MAXPRF + 1, -2147483647 - 1}) EXPECT_THROW(c.at(j), std::out_of_range) << j;
    c.at(1).STAT = 12.5;
    c.at(mave::MAXPRF).STAT = 7.25;
    EXPECT_EQ(c.P(1).STAT, 12.5);
    EXPECT_EQ(c.P(mave::MAXPRF).STAT, 7.25);
    EXPECT_EQ(c.P(mave::MAXPRF + 1).STAT, 0.0);
    EXPECT_EQ(c.P(0).STAT, 0.0);
}

// An outer frame 60.0 wide: ticks at 21.0 and 39.5 and the extra pair at
// 41.5; one narrower than 21 cm has only the extra pair.
TEST(MaveDrawing, FoldMarks) {
    {
        Bed b;
        b.drawing().draw_fold_marks(29.7f, 60.0f, 40.0f);
        EXPECT_EQ(joined(b.entities()), joined({
                                            "L 0 CONTINUOUS 1 0.00 29.70 0.20 29.70",
                                            "L 0 CONTINUOUS 1 0.00 14.85 1.00 14.85",
                                            "L 0 CONTINUOUS 1 21.00 0.00 21.00 0.20",
                                            "L 0 CONTINUOUS 1 39.50 0.00 39.50 0.20",
                                            "L 0 CONTINUOUS 1 21.00 40.00 21.00 39.80",
                                            "L 0 CONTINUOUS 1 39.50 40.00 39.50 39.80",
                                            "L 0 CONTINUOUS 1 41.50 0.00 41.50 0.20",
                                            "L 0 CONTINUOUS 1 41.50 40.00 41.50 39.80",
                                            "L 0 CONTINUOUS 1 60.00 29.70 59.80 29.70",
                                        }));
    }
    {
        Bed b;
        b.drawing().draw_fold_marks(29.7f, 20.0f, 29.7f);
        EXPECT_EQ(joined(b.entities()), joined({
                                            "L 0 CONTINUOUS 1 0.00 29.70 0.20 29.70",
                                            "L 0 CONTINUOUS 1 0.00 14.85 1.00 14.85",
                                            "L 0 CONTINUOUS 1 1.50 0.00 1.50 0.20",
                                            "L 0 CONTINUOUS 1 1.50 29.70 1.50 29.50",
                                            "L 0 CONTINUOUS 1 20.00 29.70 19.80 29.70",
                                        }));
    }
}

// A sheet 2 km wide (a nonsense length scale): the series of marks ends
// 1 km from the left edge (21.0 + 18.5 * 5404 = 99995.0 is its last), the
// extra pair and the right-edge mark stand where the sheet ends.
TEST(MaveDrawing, FoldMarksEndOneKilometreFromTheLeftEdge) {
    Bed b;
    b.drawing().draw_fold_marks(29.7f, 200000.0f, 40.0f);
    const std::vector<std::string> e = b.entities();
    ASSERT_EQ(e.size(), 2u + 2u * 5405u + 2u + 1u);
    EXPECT_EQ(e[2], "L 0 CONTINUOUS 1 21.00 0.00 21.00 0.20");
    EXPECT_EQ(e[2 + 5404], "L 0 CONTINUOUS 1 99995.00 0.00 99995.00 0.20");
    EXPECT_EQ(e[2 + 5405], "L 0 CONTINUOUS 1 21.00 40.00 21.00 39.80");
    EXPECT_EQ(e[2 + 2 * 5405 - 1], "L 0 CONTINUOUS 1 99995.00 40.00 99995.00 39.80");
    EXPECT_EQ(last(e, 3), (std::vector<std::string>{"L 0 CONTINUOUS 1 199981.50 0.00 199981.50 0.20",
                                                    "L 0 CONTINUOUS 1 199981.50 40.00 199981.50 39.80",
                                                    "L 0 CONTINUOUS 1 200000.00 29.70 199999.80 29.70"}));
}

// Without line rows the band block is the lowest row and one line at 6.1.
TEST(MaveDrawing, BandLinesWithoutLineRows) {
    Bed b;
    b.profiles({20.0f, 0.0f});
    b.drawing().draw_band_lines(0);
    EXPECT_EQ(joined(b.entities()), joined({
                                        "L 0 CONTINUOUS 1 4.00 2.50 34.00 2.50",
                                        "L 0 CONTINUOUS 1 34.00 2.50 34.00 3.70",
                                        "L 0 CONTINUOUS 1 34.00 3.70 4.00 3.70",
                                        "L 0 CONTINUOUS 1 4.00 6.10 34.00 6.10",
                                    }));
}

// Three profiles: the last (left end) from Y0 up, the middle one from its
// top down to YB (1.2 above it, under its "S", as its marker is 3), the
// first from Y0 up.
TEST(MaveDrawing, ProfileLinesWithMarker) {
    Bed b;
    b.profiles({20.0f, 10.0f, 0.0f});
    b.c.at(1).ZMAX = 105.0f;
    b.c.at(2).ZMAX = 106.0f;
    b.c.at(2).IMARK = 3;
    b.c.at(3).ZMAX = 107.0f;
    b.drawing().draw_profile_lines(0);
    EXPECT_EQ(joined(b.entities()), joined({
                                        "L 0 CONTINUOUS 1 4.00 2.50 4.00 10.00",
                                        "L 0 CONTINUOUS 1 14.00 2.50 14.00 17.00",
                                        "T 0 1 24.00 10.30 0.40 0.00 |S|",
                                        "L 0 CONTINUOUS 1 24.00 16.00 24.00 11.20",
                                        "L 0 CONTINUOUS 1 34.00 2.50 34.00 15.00",
                                    }));
}

// A first profile with marker 2: heights above "HN", no "S" markers.
TEST(MaveDrawing, MarkerTwoOnTheFirstProfile) {
    Bed b;
    b.profiles({20.0f, 10.0f, 0.0f});
    b.c.at(1).IMARK = 2;
    b.c.at(2).IMARK = 3;
    b.drawing().draw_profile_lines(0);
    b.drawing().write_band_labels();
    const std::vector<std::string> e = b.entities();
    for (const std::string& l : e) EXPECT_EQ(l.find("|S|"), std::string::npos);
    EXPECT_TRUE(contains_run(e, {"T 0 1 5.50 10.30 0.50 0.00 |100.00|", "T 0 1 11.50 10.30 0.35 0.00 |m + HN|"}))
        << joined(e);
}

// A pair with a bridge of no levels is left out; a line stops under a
// bridge that stands within 2 cm.
TEST(MaveDrawing, ProfileLinesAtBridges) {
    Bed b;
    b.profiles({11.5f, 10.0f, 5.0f, 0.0f});
    b.c.at(1).ZMAX = 105.0f;
    b.c.at(2).BWTYP = "BRUE";
    b.c.at(2).HU = 104.0f;
    b.c.at(2).HO = 105.0f;
    b.c.at(2).ZMAX = 104.0f;
    b.c.at(3).BWTYP = "BRUE";
    b.c.at(3).HO = 106.0f;
    b.c.at(4).ZMAX = 107.0f;
    b.drawing().draw_profile_lines(0);
    EXPECT_EQ(joined(b.entities()), joined({
                                        "L 0 CONTINUOUS 1 4.00 2.50 4.00 10.00",
                                        "L 0 CONTINUOUS 1 24.00 10.00 24.00 14.00",
                                        "L 0 CONTINUOUS 1 25.50 14.00 25.50 2.50",
                                    }));
}

// A weir with HU 100.0 and HO 102.5 over the reference height 95.0 at
// scale 1:100: base at YB + 5.0, tip at YB + 7.5, level at YB + 7.7.
TEST(MaveDrawing, Weir) {
    Bed b;
    b.c.BEZUGH = 95.0f;
    b.profiles({0.0f});
    mave::Profile& p = b.c.at(1);
    p.BWTYP = "WEHR";
    p.IDP = 75;
    p.HU = 100.0f;
    p.HO = 102.5f;
    p.BWNAM = pad("WEHR", 40);
    b.drawing().draw_structures();
    EXPECT_EQ(joined(b.entities()), joined({
                                        "L 0 CONTINUOUS 1 13.75 15.00 14.00 17.50",
                                        "L 0 CONTINUOUS 1 14.00 17.50 15.75 17.50",
                                        "T 0 1 14.35 17.70 0.25 0.00 |102.50|",
                                        "L 0 CONTINUOUS 1 14.00 17.50 14.25 15.00",
                                        "L 0 CONTINUOUS 1 14.25 15.00 13.75 15.00",
                                        "T 0 1 14.00 21.00 0.25 90.00 |WEHR|",
                                        "T 0 1 14.50 21.00 0.25 90.00 | |",
                                    }));
}

// A bridge whose first profile is the first of the drawn range gets the
// start symbol although the profile before it is a bridge too; the next
// profile goes on back to it; a bridge of one profile is closed on its
// left with the marker line 0.2 right of the profile.
TEST(MaveDrawing, Bridges) {
    Bed b;
    b.profiles({0.0f, 12.0f, 8.0f, 4.0f, 0.0f, 0.0f});
    b.c.IANF = 2;
    b.c.IEND = 5;
    for (int j : {1, 2, 3, 5}) {
        mave::Profile& p = b.c.at(j);
        p.BWTYP = "BRUE";
        p.HU = 101.0f;
        p.HO = 103.0f;
    }
    b.c.at(2).IDP = 20;
    b.c.at(2).BWNAM = pad("A", 20) + "ZWEITE HAELFTE";
    b.c.at(3).IDP = 20;
    b.drawing().draw_structures();
    EXPECT_EQ(joined(b.entities()), joined({
                                        // profile 2 at x 26: start symbol, the bridge goes on
                                        "L 0 CONTINUOUS 1 25.70 11.00 28.00 11.00",
                                        "L 0 CONTINUOUS 1 28.00 13.00 26.00 13.00",
                                        "L 0 CONTINUOUS 1 26.00 11.00 26.00 13.00",
                                        "T 0 1 26.60 13.20 0.25 0.00 |103.00|",
                                        "T 0 1 26.60 11.20 0.25 0.00 |101.00|",
                                        "T 0 1 26.00 21.00 0.25 90.00 |A|",
                                        "T 0 1 26.50 21.00 0.25 90.00 |ZWEITE HAELFTE|",
                                        // profile 3 at x 22: back to profile 2
                                        "L 0 CONTINUOUS 1 22.00 11.00 26.00 11.00",
                                        "L 0 CONTINUOUS 1 26.00 13.00 22.00 13.00",
                                        "L 0 CONTINUOUS 1 22.00 13.00 22.00 11.00",
                                        "T 0 1 22.00 21.00 0.25 90.00 | |",
                                        "T 0 1 22.50 21.00 0.25 90.00 | |",
                                        // profile 5 at x 14: a bridge of one profile
                                        "L 0 CONTINUOUS 1 13.70 11.00 16.00 11.00",
                                        "L 0 CONTINUOUS 1 16.00 13.00 14.00 13.00",
                                        "L 0 CONTINUOUS 1 14.00 13.00 13.70 13.00",
                                        "L 0 CONTINUOUS 1 13.70 13.00 13.70 11.00",
                                        "L 0 CONTINUOUS 1 14.20 11.00 14.20 13.00",
                                        "T 0 1 14.80 13.20 0.25 0.00 |103.00|",
                                        "T 0 1 14.80 11.20 0.25 0.00 |101.00|",
                                    }));
}

// A bridge whose upper level is at or below the reference height draws its
// upper edge at its lower edge and writes only its lower level; a structure
// with a level 0 gets nothing; one with both levels at or below the
// reference height gets its name only.
TEST(MaveDrawing, StructuresAtTheReferenceHeight) {
    Bed b;
    b.profiles({8.0f, 4.0f, 0.0f});
    mave::Profile& p1 = b.c.at(1);
    p1.BWTYP = "BRUE";
    p1.HU = 101.0f;
    p1.HO = 99.0f;
    mave::Profile& p2 = b.c.at(2);
    p2.BWTYP = "WEHR";
    p2.IDP = 30;
    p2.HO = 105.0f;
    p2.BWNAM = pad("NULL", 40);
    mave::Profile& p3 = b.c.at(3);
    p3.BWTYP = "WEHR";
    p3.IDP = 70;
    p3.HU = 98.0f;
    p3.HO = 100.0f;
    p3.BWNAM = pad("TIEF", 40);
    b.drawing().draw_structures();
    EXPECT_EQ(joined(b.entities()), joined({
                                        "L 0 CONTINUOUS 1 21.70 11.00 24.00 11.00",
                                        "L 0 CONTINUOUS 1 24.00 11.00 22.00 11.00",
                                        "L 0 CONTINUOUS 1 22.00 11.00 21.70 11.00",
                                        "L 0 CONTINUOUS 1 21.70 11.00 21.70 11.00",
                                        "L 0 CONTINUOUS 1 22.20 11.00 22.20 11.00",
                                        "T 0 1 22.80 11.20 0.25 0.00 |101.00|",
                                        "T 0 1 14.00 21.00 0.25 90.00 |TIEF|",
                                        "T 0 1 14.50 21.00 0.25 90.00 | |",
                                    }));
}

// A section text whose profile lies outside 1..NPROF ends the section texts
// with a message in the log; the texts before it stay drawn.
TEST(MaveDrawing, SectionTexts) {
    Bed b;
    b.profiles({20.0f, 10.0f, 0.0f});
    b.c.ABSTXT[0] = pad("AB", 30);
    b.c.ITXA[0] = 1;
    b.c.ITXE[0] = 3;
    b.c.ABSTXT[1] = pad("NICHT", 30);
    b.c.ITXA[1] = 1;
    b.c.ITXE[1] = 4;
    b.drawing().draw_section_texts(2);
    EXPECT_EQ(joined(b.entities()), joined({
                                        "L LAY9 CONTINUOUS 1 14.00 12.00 14.50 11.90",
                                        "L LAY9 CONTINUOUS 1 14.50 11.90 14.50 12.10",
                                        "L LAY9 CONTINUOUS 1 14.50 12.10 14.00 12.00",
                                        "L LAY9 CONTINUOUS 1 14.50 12.00 21.00 12.00",
                                        "T LAY9 1 21.80 11.80 0.40 0.00 |AB|",
                                        "L LAY9 CONTINUOUS 1 23.00 12.00 33.50 12.00",
                                        "L LAY9 CONTINUOUS 1 33.50 12.00 33.50 11.90",
                                        "L LAY9 CONTINUOUS 1 33.50 11.90 34.00 12.00",
                                        "L LAY9 CONTINUOUS 1 34.00 12.00 33.50 12.10",
                                        "L LAY9 CONTINUOUS 1 33.50 12.10 33.50 12.00",
                                    }));
    EXPECT_EQ(b.log(), crlf({" **** UNZULAESSIGER INDEX ABSCHNITTS-TEXT *****"}));
}

// Stations below 1000 stand one text height higher; above 9999.9 they
// have one decimal.
TEST(MaveDrawing, StationTexts) {
    Bed b;
    b.c.KMOD = 2;
    b.profiles({20.0f, 10.0f, 0.0f});
    b.c.at(1).STAT = 12500.0;
    b.c.at(2).STAT = 1845.5;
    b.c.at(3).STAT = 845.5;
    b.drawing().write_band_values();
    EXPECT_EQ(joined(b.entities()), joined({
                                        "T 0 1 21.00 1.08 0.40 0.00 |LAENGE|",
                                        "T 0 1 24.00 1.08 0.40 0.00 |200.00|",
                                        "T 0 1 26.40 1.08 0.40 0.00 | M|",
                                        "T 0 1 14.40 4.35 0.25 90.00 |845.50|",
                                        "T 0 1 24.00 4.10 0.25 90.00 |1845.50|",
                                        "T 0 1 33.88 4.10 0.25 90.00 |12500.0|",
                                    }));
}

// A profile too close to its right neighbour gets no values; one whose x
// is not left of the right end gets the message instead.
TEST(MaveDrawing, ValuesWithoutRoom) {
    {
        Bed b;
        b.c.KMOD = 2;
        b.profiles({5.0f, 0.3f, 0.0f});
        b.c.at(1).STAT = 1000.0;
        b.c.at(2).STAT = 1047.0;
        b.c.at(3).STAT = 1050.0;
        b.drawing().write_band_values();
        EXPECT_EQ(joined(last(b.entities(), 2)), joined({
                                                     "T 0 1 14.30 4.10 0.25 90.00 |1047.00|",
                                                     "T 0 1 18.88 4.10 0.25 90.00 |1000.00|",
                                                 }));
        EXPECT_EQ(b.err(), "");
    }
    {
        Bed b;
        b.c.KMOD = 2;
        b.profiles({0.38f, 0.0f});
        b.c.at(1).STAT = 1000.0;
        b.c.at(2).STAT = 1234.5678;
        b.drawing().write_band_values();
        const std::vector<std::string> e = b.entities();
        ASSERT_EQ(e.size(), 4u) << joined(e);
        EXPECT_NE(e[3].find("|1000.00|"), std::string::npos);
        EXPECT_EQ(b.err(), crlf({"", "", "***** WERT IN X-RICHTUNG ZU GROSS *****", "      STATION   1234.568"}));
    }
}

// Kilometre marks every 250 m: with STAT(IEND) 1620 the first is 1.50 at
// 120 m right of the left end, then 1.25, up to the right end. Stations
// rising to the right count upwards from the first whole quarter.
TEST(MaveDrawing, KilometreMarks) {
    {
        Bed b;
        b.profiles({62.0f, 30.0f, 0.0f});
        b.c.at(1).STAT = 1000.0;
        b.c.at(2).STAT = 1320.0;
        b.c.at(3).STAT = 1620.0;
        b.drawing().write_band_values();
        EXPECT_EQ(joined(last(b.entities(), 4)), joined({
                                                     "L 0 CONTINUOUS 1 26.00 3.70 26.00 3.45",
                                                     "T 0 1 26.00 2.75 0.25 0.00 |1.50|",
                                                     "L 0 CONTINUOUS 1 51.00 3.70 51.00 3.45",
                                                     "T 0 1 51.00 2.75 0.25 0.00 |1.25|",
                                                 }));
    }
    {
        Bed b;
        b.profiles({52.0f, 0.0f});
        b.c.at(1).STAT = 1400.0;
        b.c.at(2).STAT = 880.0;
        b.drawing().write_band_values();
        EXPECT_EQ(joined(last(b.entities(), 4)), joined({
                                                     "L 0 CONTINUOUS 1 26.00 3.70 26.00 3.45",
                                                     "T 0 1 26.00 2.75 0.25 0.00 |1.00|",
                                                     "L 0 CONTINUOUS 1 51.00 3.70 51.00 3.45",
                                                     "T 0 1 51.00 2.75 0.25 0.00 |1.25|",
                                                 }));
    }
}

// Title-block labels: one of at most two characters gives way to the
// default, one of three characters is shown as it is.
TEST(MaveDrawing, TitleBlockLabels) {
    Bed b;
    b.c.FX = 2500.0f;
    b.c.FY = 250.0f;
    b.c.NRPS[6] = 7;
    b.c.STLAB = {pad("XYZ", 12), pad("AB", 12), pad("", 12)};
    b.drawing().draw_title_block(40.0f, 18.0f, 0.0f);
    std::vector<std::string> labels;
    for (const std::string& l : b.entities())
        if (l.rfind("T LAY10 7 23.00 ", 0) == 0 || l.rfind("T LAY10 7 27.", 0) == 0 || l.rfind("T LAY10 7 26.", 0) == 0)
            labels.push_back(l);
    EXPECT_EQ(joined(labels), joined({
                                  "T LAY10 7 23.00 3.80 0.35 0.00 |XYZ|",
                                  "T LAY10 7 23.00 2.30 0.35 0.00 |LAENGEN 1 :|",
                                  "T LAY10 7 27.20 2.30 0.35 0.00 |2500|",
                                  "T LAY10 7 23.00 1.10 0.35 0.00 |HOEHEN  1 :|",
                                  "T LAY10 7 27.20 1.10 0.35 0.00 |250|",
                              }));
}

// A water-level line of variant 4 lies on LAY4 whatever its position; a
// variant without levels at the first two profiles is reported and drawn.
TEST(MaveDrawing, MissingVariant) {
    Bed b;
    b.profiles({10.0f, 0.0f});
    b.c.IWSP = 1;
    b.c.WSPIDX[0] = 4;
    b.c.WSPPEN[0] = 2;
    b.c.WSPTYP[0] = 5;
    b.s.YB = mave::band_top(b.s, 1);
    int iflag = 0;
    b.drawing().draw_section_lines(iflag);
    EXPECT_EQ(iflag, -1);
    EXPECT_EQ(b.log(), crlf({" *** WSP-Variante            4  nicht gefunden ***"}));
    EXPECT_EQ(joined(b.entities()), joined({
                                        "L LAY4 HIDDEN 2 24.00 -92.10 14.00 -92.10",
                                        "L LAY4 HIDDEN 2 4.50 6.40 10.50 6.40",
                                    }));
}
