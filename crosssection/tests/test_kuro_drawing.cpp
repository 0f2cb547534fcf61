// The sheet routines on profiles set up in the data model: water-level
// lines (wet segments, level marks, slots, levels below the reference height),
// cross-section geometry (circle, special profiles, chords), label bands
// (spacing of the numbers, marks, structure verticals), fold marks and the
// title block.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/fmtrec.hpp"
#include "crosssection/tests/kuro_session.hpp"

namespace {

using dxfcheck::Entity;
using kuro_test::of_type;
using kuro_test::seg;
using kuro_test::Session;

// Profile jp with the points (y, z); start, banks and end at the ends.
void set_profile(kuro::Kuro& k, int jp, std::initializer_list<std::pair<float, float>> pts, int idp = 0) {
    wsp::Comwsp& c = k.c;
    int j = 0;
    for (const auto& [y, z] : pts) {
        ++j;
        c.Y(jp, j) = y;
        c.Z(jp, j) = z;
    }
    c.IPE(jp) = j;
    c.IPA(jp) = 1;
    c.LE(jp) = 1;
    c.IFE(jp) = j;
    c.IRE(jp) = j;
    c.IDP(jp) = idp;
    c.MFB(jp) = " 0";
    k.YRED(jp) = 0.0f;
    k.IYV(jp) = 1;
}

// A column whose drawing starts at sheet x 0 and whose reference height
// lies at sheet y 0 (one ground line).
kuro::Column column(int jp) {
    kuro::Column col;
    col.JP = jp;
    col.IGES = 1;
    col.XL1 = -8.0f;
    col.YU3 = -3.6f;
    col.YLA = 0.0f;
    col.YGS = 30.0f;
    col.XGS = 100.0f;
    return col;
}

// Water-level lines: levels per slot; LINVAR of the lines.
void set_lines(kuro::Kuro& k, int jp, std::initializer_list<float> levels, std::initializer_list<int> linvar) {
    int v = 0;
    for (float z : levels) {
        ++v;
        k.ZWSP(jp, v) = z;
        k.IVAR(v) = v;
    }
    int n = 0;
    for (int l : linvar) {
        ++n;
        k.LINVAR(n) = l;
        k.NRLI(n) = 2;
        k.NRPS(10 + n) = 4;
    }
    k.IWSP = n;
}

std::vector<std::string> segs(const std::vector<Entity>& es) {
    std::vector<std::string> r;
    for (const Entity& e : of_type(es, "POLYLINE")) r.push_back(seg(e));
    return r;
}
std::vector<std::string> texts(const std::vector<Entity>& es) {
    std::vector<std::string> r;
    for (const Entity& e : of_type(es, "TEXT")) r.push_back(e.at(10) + "," + e.at(20) + " " + e.at(1));
    return r;
}
using Strings = std::vector<std::string>;

// ------------------------------------------------------ water-level lines

TEST(WaterLevelLines, WetSegmentsAndMark) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> pts;
        float zx;
        float level;
        Strings lines;
        std::string mark;
    };
    const Case cases[] = {
        {"one trough", {{0, 5}, {4, 1}, {6, 1}, {10, 5}}, 1.0f, 2.5f,
         {"2.50,2.50 7.50,2.50", "5.00,2.50 4.70,2.70", "4.70,2.70 5.30,2.70", "5.30,2.70 5.00,2.50"},
         "5.60,2.70 2.50"},
        {"two troughs, mark in the second",
         {{0, 5}, {2, 1}, {3, 1}, {4, 5}, {6, 1}, {7, 1}, {9, 5}}, 2.0f, 2.5f,
         {"2.50,2.50 6.75,2.50", "10.50,2.50 15.50,2.50", "13.00,2.50 12.70,2.70", "12.70,2.70 13.30,2.70",
          "13.30,2.70 13.00,2.50"},
         "13.60,2.70 2.50"},
        {"three troughs, mark in the second (3 / 2 + 1)",
         {{0, 5}, {1, 1}, {2, 1}, {3, 5}, {4, 1}, {5, 1}, {6, 5}, {7, 1}, {8, 1}, {9, 5}}, 1.0f, 3.0f,
         {"0.50,3.00 2.50,3.00", "3.50,3.00 5.50,3.00", "6.50,3.00 8.50,3.00", "4.50,3.00 4.20,3.20",
          "4.20,3.20 4.80,3.20", "4.80,3.20 4.50,3.00"},
         "5.10,3.20 3.00"},
        {"four troughs, mark in the third",
         {{0, 5}, {1, 1}, {2, 1}, {3, 5}, {4, 1}, {5, 1}, {6, 5}, {7, 1}, {8, 1}, {9, 5}, {10, 1}, {11, 1}, {12, 5}},
         1.0f, 3.0f,
         {"0.50,3.00 2.50,3.00", "3.50,3.00 5.50,3.00", "6.50,3.00 8.50,3.00", "9.50,3.00 11.50,3.00",
          "7.50,3.00 7.20,3.20", "7.20,3.20 7.80,3.20", "7.80,3.20 7.50,3.00"},
         "8.10,3.20 3.00"},
        {"a single wet point starts no segment: the whole profile",
         {{0, 5}, {5, 0}, {10, 5}}, 1.0f, 2.5f,
         {"0.00,2.50 10.00,2.50", "5.00,2.50 4.70,2.70", "4.70,2.70 5.30,2.70", "5.30,2.70 5.00,2.50"},
         "5.60,2.70 2.50"},
        // Left end on the stretch from point 1 to 2: (6 - 2.01) / 1.25 =
        // 3.192. Point 4 rises 0.01 over 30 m (slope 0.00033): the segment
        // ends there, at 36, and the search for a further segment goes on
        // from point 4: nothing lies below the level up to the right bank,
        // so the segment is drawn once. Mark at (3.192 + 36) / 2 = 19.596.
        {"a long flat stretch ends the segment, which is drawn once",
         {{0, 6}, {4, 1}, {6, 2}, {36, 2.01f}, {40, 5}}, 1.0f, 2.01f,
         {"3.19,2.01 36.00,2.01", "19.60,2.01 19.30,2.21", "19.30,2.21 19.90,2.21", "19.90,2.21 19.60,2.01"},
         "20.20,2.21 2.01"},
        // Points 2 and 3 lie exactly at the level: point 2 is passed over,
        // at point 3 the stretch from point 2 has slope 0 and the segment
        // starts at point 3 (4). Right end 6 + 1.5 / 2.5 = 6.6; mark at 5.3.
        {"two points exactly at the level: the segment starts at the second",
         {{0, 5}, {2, 2.5f}, {4, 2.5f}, {6, 1}, {8, 6}}, 1.0f, 2.5f,
         {"4.00,2.50 6.60,2.50", "5.30,2.50 5.00,2.70", "5.00,2.70 5.60,2.70", "5.60,2.70 5.30,2.50"},
         "5.90,2.70 2.50"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Session s;
        s.start_drawing(t.zx, 1.0f, 0.0f);
        kuro::Kuro& k = *s.k;
        k.c.IPE(1) = 0;
        int j = 0;
        for (const auto& [y, z] : t.pts) {
            ++j;
            k.c.Y(1, j) = y;
            k.c.Z(1, j) = z;
        }
        k.c.IPE(1) = j;
        k.c.IPA(1) = 1;
        k.c.LE(1) = 1;
        k.c.IFE(1) = j;
        set_lines(k, 1, {t.level}, {1});
        kuro::draw_water_levels(k, column(1));
        const std::vector<Entity> es = s.finish();
        EXPECT_EQ(segs(es), t.lines);
        EXPECT_EQ(texts(es), Strings{t.mark});
        // The line on layer LINVAR + 4 with its line type and pen; the mark
        // with line type 1.
        const auto ps = of_type(es, "POLYLINE");
        ASSERT_FALSE(ps.empty());
        EXPECT_EQ(ps.front().at(8), "LAY5");
        EXPECT_EQ(ps.front().at(6), "DASHED");
        EXPECT_EQ(ps.front().at(62), "     4");
        EXPECT_EQ(ps.back().at(6), "CONTINUOUS");
        EXPECT_EQ(s.log(), "   FILE = T____001.DXF wird erstellt\r\n WLIN-Start\r\n");
    }
}

TEST(WaterLevelLines, MarksOfLowerLinesAndSlots) {
    struct Case {
        float second;
        int marks;
    };
    // A second line 0.2 m below the first gets no mark, 0.5 m below or
    // above the first one gets one.
    for (const Case& t : {Case{2.8f, 1}, Case{2.5f, 2}, Case{3.5f, 2}}) {
        SCOPED_TRACE(t.second);
        Session s;
        s.start_drawing(1.0f, 1.0f, 0.0f);
        set_profile(*s.k, 1, {{0, 5}, {4, 1}, {6, 1}, {10, 5}});
        set_lines(*s.k, 1, {3.0f, t.second}, {1, 2});
        kuro::draw_water_levels(*s.k, column(1));
        EXPECT_EQ(of_type(s.finish(), "TEXT").size(), static_cast<std::size_t>(t.marks));
    }
    // LINVAR 3 with the variant numbers 1, 3, 2 in the slots: slot 2.
    Session s;
    s.start_drawing(1.0f, 1.0f, 0.0f);
    set_profile(*s.k, 1, {{0, 5}, {4, 1}, {6, 1}, {10, 5}});
    set_lines(*s.k, 1, {1.5f, 2.5f, 3.5f}, {3});
    s.k->IVAR(2) = 3;
    s.k->IVAR(3) = 2;
    kuro::draw_water_levels(*s.k, column(1));
    const auto es = s.finish();
    EXPECT_EQ(segs(es).front(), "2.50,2.50 7.50,2.50");
    EXPECT_EQ(of_type(es, "POLYLINE").front().at(8), "LAY7");
}

TEST(WaterLevelLines, LevelBelowTheReferenceHeight) {
    Session s;
    s.start_drawing(1.0f, 1.0f, 0.0f);
    set_profile(*s.k, 1, {{0, 5}, {4, 1}, {6, 1}, {10, 5}});
    set_lines(*s.k, 1, {-1.0f, 2.5f}, {1, 2});
    kuro::draw_water_levels(*s.k, column(1));
    const auto es = s.finish();
    // The first line is left out, the second is drawn.
    EXPECT_EQ(segs(es).front(), "2.50,2.50 7.50,2.50");
    EXPECT_EQ(of_type(es, "TEXT").size(), 1u);
    const std::string expected = fmtrec::list({"Wasserspiegel kleiner Bezughoehe"}) + "\r\n" +
                                 fmtrec::list({"pruefen, ob IVA und MAVEIN zusammenpassen"}) + "\r\n" +
                                 fmtrec::list({"IVA, Bezughoehe", 1, 0.0f}) + "\r\n" +
                                 fmtrec::list({"JP,IW1,ZSMAX", 1, 1, -1.0f}) + "\r\n" +
                                 fmtrec::list({"Wasserspiegel kleiner Bezughoehe"}) + "\r\n" +
                                 fmtrec::list({"pruefen, ob IVA und MAVEIN zusammenpassen"}) + "\r\n" +
                                 fmtrec::list({"Varianten Nummer", 1}) + "\r\n";
    EXPECT_EQ(s.err(), expected);

    // The last line below the reference height ends the routine at its
    // first segment.
    Session t;
    t.start_drawing(1.0f, 1.0f, 0.0f);
    set_profile(*t.k, 1, {{0, 5}, {4, 1}, {6, 1}, {10, 5}});
    set_lines(*t.k, 1, {2.5f, -1.0f}, {1, 2});
    kuro::draw_water_levels(*t.k, column(1));
    EXPECT_EQ(of_type(t.finish(), "POLYLINE").size(), 4u);
    EXPECT_EQ(t.err(), fmtrec::list({"Wasserspiegel kleiner Bezughoehe"}) + "\r\n" +
                           fmtrec::list({"pruefen, ob IVA und MAVEIN zusammenpassen"}) + "\r\n" +
                           fmtrec::list({"Varianten Nummer", 2}) + "\r\n" +
                           fmtrec::list({"Wasserspiegel kleiner Bezugshoehe"}) + "\r\n" +
                           fmtrec::list({"pruefen, ob IVA und MAVEIN zusammenpassen"}) + "\r\n" +
                           fmtrec::list({"IVA, Bezughoehe", 2, 0.0f}) + "\r\n" +
                           fmtrec::list({"JP,IW,ZSS", 1, 2, -1.0f}) + "\r\n");
}

TEST(WaterLevelLines, StructuresAndMissingBanks) {
    // Circle (code 10): one segment over six radii, whatever the ground.
    {
        Session s;
        s.start_drawing(1.0f, 1.0f, 0.0f);
        set_profile(*s.k, 1, {{1, 0}, {7, 0}}, 10);
        s.k->c.RHK(1) = 1.0f;
        set_lines(*s.k, 1, {2.0f}, {1});
        kuro::draw_water_levels(*s.k, column(1));
        const auto es = s.finish();
        EXPECT_EQ(segs(es).front(), "1.00,2.00 7.00,2.00");
        EXPECT_EQ(texts(es), Strings{"4.60,2.20 2.00"});
    }
    // Special profile (code 15): four radii, the mark in its middle.
    {
        Session s;
        s.start_drawing(1.0f, 1.0f, 0.0f);
        set_profile(*s.k, 1, {{2, 0}, {3, 9}}, 15);
        s.k->c.RHK(1) = 0.5f;
        s.k->c.LE(1) = 0;
        set_lines(*s.k, 1, {2.0f}, {1});
        kuro::draw_water_levels(*s.k, column(1));
        const auto es = s.finish();
        EXPECT_EQ(segs(es).front(), "2.00,2.00 4.00,2.00");
        EXPECT_EQ(texts(es), Strings{"3.60,2.20 2.00"});
    }
    // An ordinary profile without bank points: the first line is drawn
    // without its mark, the later ones not at all.
    {
        Session s;
        s.start_drawing(1.0f, 1.0f, 0.0f);
        set_profile(*s.k, 1, {{0, 5}, {4, 1}, {6, 1}, {10, 5}});
        s.k->c.IFE(1) = 0;
        set_lines(*s.k, 1, {2.5f, 3.0f}, {1, 2});
        kuro::draw_water_levels(*s.k, column(1));
        const auto es = s.finish();
        EXPECT_EQ(segs(es), Strings{"2.50,2.50 7.50,2.50"});
        EXPECT_TRUE(of_type(es, "TEXT").empty());
    }
}

// ---------------------------------------------------- cross-section geometry

TEST(CrossSection, PlainProfileOnTheLayerOfItsLineType) {
    for (int igl : {0, 12, 4}) {
        SCOPED_TRACE(igl);
        Session s;
        s.start_drawing(1.0f, 1.0f, 0.0f);
        set_profile(*s.k, 1, {{0, 5}, {4, 1}, {10, 5}});
        s.k->IGL(1) = igl;
        kuro::draw_cross_section(*s.k, column(1));
        const auto es = s.finish();
        EXPECT_EQ(segs(es), (Strings{"0.00,5.00 4.00,1.00", "4.00,1.00 10.00,5.00"}));
        const std::string lit = igl == 4 ? "4" : "1";
        for (const Entity& e : es) {
            EXPECT_EQ(e.at(8), "LAY" + lit);
            EXPECT_EQ(e.at(6), igl == 4 ? "CENTER" : "CONTINUOUS");
            EXPECT_EQ(e.at(62), "     3");
        }
    }
}

TEST(CrossSection, LowerChordStrokesAndLabel) {
    // Radius 0: a stroke of 0.8 cm ending at the chord point; three chord
    // points give three strokes and the label at the last one's height.
    Session s;
    s.start_drawing(1.0f, 1.0f, 0.0f);
    set_profile(*s.k, 1, {{0, 5}, {4, 1}, {10, 5}});
    kuro::Kuro& k = *s.k;
    k.IKU(1) = 3;
    k.YUK(1, 1) = 2.0f;
    k.ZUK(1, 1) = 4.0f;
    k.YUK(1, 2) = 5.0f;
    k.ZUK(1, 2) = 4.5f;
    k.YUK(1, 3) = 8.0f;
    k.ZUK(1, 3) = 4.25f;
    kuro::draw_cross_section(k, column(1));
    const auto es = s.finish();
    const Strings lines = segs(es);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "2.80,4.00 2.00,4.00");
    EXPECT_EQ(lines[3], "5.80,4.50 5.00,4.50");
    EXPECT_EQ(lines[4], "8.80,4.25 8.00,4.25");
    EXPECT_EQ(texts(es), (Strings{"-2.40,4.25 DKUK ", "-1.20,4.25 4.25"}));
    const auto ps = of_type(es, "POLYLINE");
    EXPECT_EQ(ps[2].at(8), "LAY11");
    EXPECT_EQ(ps[2].at(62), "     7");
    EXPECT_FLOAT_EQ(k.c.DKUK(1), 4.0f);
}

TEST(CrossSection, CircleAndUpperChord) {
    Session s;
    s.start_drawing(1.0f, 1.0f, 0.0f);
    kuro::Kuro& k = *s.k;
    set_profile(k, 1, {{0, 1}, {6, 1}}, 10);
    k.c.RHK(1) = 1.0f;
    k.IKU(1) = 1;
    k.ZUK(1, 1) = 3.0f;
    k.IKO(1) = 1;
    k.ZOK(1, 1) = 12.40f;
    k.ZOK(1, 2) = 12.35f;
    k.YOK(1, 2) = 6.0f;
    kuro::draw_cross_section(k, column(1));
    const auto es = s.finish();
    // The circle comes first, in the ground line's style.
    ASSERT_EQ(es.front().type, "CIRCLE");
    EXPECT_EQ(es.front().at(10), "      3.00");
    EXPECT_EQ(es.front().at(20), "      2.00");
    EXPECT_EQ(es.front().at(40), "      1.00");
    EXPECT_EQ(es.front().at(8), "LAY1");
    const Strings lines = segs(es);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "0.00,1.00 6.00,1.00");
    // Chord stroke from 0.8 right of y 0 + RHK to two radii further.
    EXPECT_EQ(lines[1], "1.80,3.00 3.00,3.00");
    // Upper chord from position 0 + RHK to the last point's position.
    EXPECT_EQ(lines[2], "1.00,12.40 6.00,12.35");
    EXPECT_EQ(texts(es), (Strings{"-2.00,3.00 DKUK ", "0.20,3.00 3.00", "-3.60,12.35 DKOK=", "-1.80,12.35 12.40"}));
}

TEST(CrossSection, UpperChordBelowTheSheetKeepsItsLabel) {
    Session s;
    s.start_drawing(1.0f, 1.0f, 100.0f);
    kuro::Kuro& k = *s.k;
    set_profile(k, 1, {{0, 105}, {10, 105}});
    k.IKO(1) = 1;
    k.ZOK(1, 1) = 106.0f;
    k.ZOK(1, 2) = 0.0f;
    kuro::draw_cross_section(k, column(1));
    const auto es = s.finish();
    EXPECT_EQ(segs(es).size(), 1u);
    EXPECT_EQ(texts(es), (Strings{"-2.40,-100.00 DKOK=", "-0.60,-100.00 106.00"}));
}

TEST(CrossSection, SpecialProfileShiftedAndSmoothed) {
    Session s;
    s.start_drawing(1.0f, 1.0f, 0.0f);
    kuro::Kuro& k = *s.k;
    // Code 17 with three points: the heights of points 28 to 33 change all
    // the same.
    set_profile(k, 1, {{0, 4}, {1, 2}, {2, 4}}, 17);
    k.c.RHK(1) = 0.5f;
    for (int j = 28; j <= 33; ++j) k.c.Z(1, j) = static_cast<float>(j);
    kuro::draw_cross_section(k, column(1));
    const auto es = s.finish();
    EXPECT_EQ(segs(es), (Strings{"1.00,4.00 2.00,2.00", "2.00,2.00 3.00,4.00"}));
    EXPECT_FLOAT_EQ(k.c.Z(1, 28), (2.0f * 28 + 29) / 3.0f);
    EXPECT_FLOAT_EQ(k.c.Z(1, 33), (2.0f * 33 + 32) / 3.0f);
    EXPECT_FLOAT_EQ(k.c.Z(1, 29), (3.0f * 30 + 29) / 4.0f);
    EXPECT_FLOAT_EQ(k.c.Z(1, 32), (3.0f * 31 + 32) / 4.0f);
}

TEST(CrossSection, ProfileWithoutPointsDrawsNoGroundLineAndNoNumbers) {
    // No points, whatever the point arrays still hold from elsewhere: the
    // bands keep their left border, nothing else of the profile is drawn.
    Session s;
    s.start_drawing(1.0f, 1.0f, 100.0f);
    kuro::Kuro& k = *s.k;
    set_profile(k, 1, {{0, 105}, {2, 101}, {4, 105}});
    k.c.IPE(1) = 0;
    kuro::Column col = column(1);
    col.YU3 = -4.0f;
    kuro::draw_point_verticals(k, col);
    kuro::write_point_numbers(k, col);
    kuro::draw_cross_section(k, col);
    const auto es = s.finish();
    EXPECT_EQ(segs(es), Strings{"-8.00,-4.00 -8.00,0.00"});
    EXPECT_TRUE(texts(es).empty());
}

// ------------------------------------------------------------ label bands

TEST(LabelBands, NumbersPerPoint) {
    Session s;
    s.start_drawing(1.0f, 1.0f, 0.0f);
    kuro::Kuro& k = *s.k;
    // A point 0.25 cm after the last one written, lateral values below 0,
    // heights below 10 and above 100, a vertical wall at the end.
    set_profile(k, 1, {{0, 9.87f}, {2, 123.45f}, {2.25f, 50}, {2.55f, 50}, {5, 50}, {5, 60}});
    k.YRED(1) = 0.0f;
    k.IYV(1) = -1;
    kuro::Column col = column(1);
    col.YU3 = 0.0f;
    kuro::write_point_numbers(k, col);
    const auto es = s.finish();
    // The first point half a text height left of the drawing; no shift for
    // -2 and 123.45, 0.32 for 9.87; the third point (0.25 after the second)
    // is left out, the fourth (0.55 after it) written; the second-last
    // point of the wall 0.1 to the left, which leaves the last one 0.1
    // after it: too close for its numbers.
    EXPECT_EQ(texts(es), (Strings{"-0.10,0.40 0.00", "-0.10,2.36 9.87", "2.00,0.24 -2.00", "2.00,2.04 123.45",
                                  "2.55,0.24 -2.55", "2.55,2.20 50.00", "4.90,0.24 -5.00", "4.90,2.20 50.00"}));
    for (const Entity& e : of_type(es, "TEXT")) {
        EXPECT_EQ(e.at(50), "90.00");
        EXPECT_EQ(e.at(40), "0.20");
    }
}

TEST(LabelBands, BandLinesAndRowLabels) {
    Session s;
    s.start_drawing(1.0f, 1.0f, 100.0f);
    kuro::Kuro& k = *s.k;
    k.IGEL = 2;
    k.NAMGEL(1) = wsp::fixlen("LINKS", 30);
    k.NAMGEL(2) = wsp::fixlen("RECHTS", 30);
    kuro::Column col;
    col.JP = 1;
    col.IGES = 2;
    col.XL1 = 0.0f;
    col.XLS = 10.0f;
    col.YU3 = 2.5f;
    col.YGS = 28.7f;
    set_profile(k, 1, {{0, 105}, {10, 105}});
    k.c.X(1) = 12345.6f;
    k.c.IDAT = 1;
    k.IBK = 2;
    kuro::draw_band_lines(k, col);
    kuro::write_label_column(k, col);
    const auto es = s.finish();
    const Strings lines = segs(es);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(Strings(lines.begin(), lines.begin() + 6),
              (Strings{"0.00,2.50 18.00,2.50", "18.00,4.30 0.00,4.30", "0.00,6.10 18.00,6.10",
                       "0.00,6.10 18.00,6.10", "18.00,7.90 0.00,7.90", "0.00,9.70 18.00,9.70"}));
    EXPECT_EQ(texts(es), (Strings{"0.00,17.50 PROFIL-Nr.", "6.00,17.50 12345.60", "1.70,10.30 100.00",
                                  "5.00,10.30 m+HN", "0.50,8.50 " + wsp::fixlen("LINKS", 30), "0.50,6.70 ABSTAND",
                                  "0.50,4.90 " + wsp::fixlen("RECHTS", 30), "0.50,3.10 ABSTAND"}));
    const auto ts = of_type(es, "TEXT");
    EXPECT_EQ(ts[4].at(8), "0");
    EXPECT_EQ(ts[6].at(8), "LAY1");
}

TEST(LabelBands, VerticalsAndMarks) {
    // Banks inside the profile get their marks; a bank on the first or
    // last point does not; a multi-span profile gets none.
    struct Case {
        const char* mfb;
        int le, ipa, ife, ire;
        Strings marks;
    };
    // Marks 2 cm above the highest point (LU, RU) and 1.5 cm below that
    // (PA, PE), taken with the verticals from the last point backwards.
    const Case cases[] = {
        {" 0", 2, 3, 4, 4, {"4.00,8.00 RU", "4.00,6.50 PE", "3.00,6.50 PA", "2.00,8.00 LU"}},
        {" 0", 1, 1, 5, 5, {}},
        {" 0", 2, 2, 4, 5, {"4.00,8.00 RU", "2.00,8.00 LU", "2.00,6.50 PA"}},
        {"LL", 2, 3, 4, 4, {}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.le * 10 + t.ipa);
        Session s;
        s.start_drawing(1.0f, 1.0f, 100.0f);
        kuro::Kuro& k = *s.k;
        set_profile(k, 1, {{0, 105}, {2, 102}, {3, 101}, {4, 103}, {6, 106}});
        k.c.MFB(1) = t.mfb;
        k.c.LE(1) = t.le;
        k.c.IPA(1) = t.ipa;
        k.c.IFE(1) = t.ife;
        k.c.IRE(1) = t.ire;
        kuro::Column col = column(1);
        col.YU3 = -4.0f;
        col.YLA = 0.0f;
        kuro::draw_point_verticals(k, col);
        const auto es = s.finish();
        EXPECT_EQ(segs(es), (Strings{"-8.00,-4.00 -8.00,0.00", "6.00,-4.00 6.00,6.00", "4.00,3.00 4.00,0.00",
                                     "3.00,0.00 3.00,1.00", "2.00,2.00 2.00,0.00", "0.00,-4.00 0.00,5.00"}));
        Strings marks = texts(es);
        EXPECT_EQ(marks, t.marks);
    }
}

TEST(LabelBands, StructureVerticals) {
    Session s;
    s.start_drawing(1.0f, 1.0f, 100.0f);
    kuro::Kuro& k = *s.k;
    set_profile(k, 1, {{0, 101}, {6, 101}}, 10);
    k.c.RHK(1) = 1.0f;
    k.c.ZS(1) = 101.0f;
    k.ZUK(1, 1) = 103.0f;
    kuro::Column col = column(1);
    col.YU3 = -4.0f;
    kuro::draw_point_verticals(k, col);
    const auto es = s.finish();
    EXPECT_EQ(segs(es), (Strings{"-8.00,-4.00 -8.00,0.00", "0.00,-4.00 0.00,1.00", "3.00,-4.00 3.00,1.00",
                                 "6.00,-4.00 6.00,1.00"}));
    EXPECT_EQ(texts(es), (Strings{"2.60,-3.60 0.0", "3.40,-3.60 0.0", "2.60,-1.80 101.00", "3.40,-1.80 103.00"}));
}

// ------------------------------------------------- fold marks, title block

TEST(SheetFurniture, FoldMarks) {
    struct Case {
        float width;
        Strings series;  // x of the lower marks after the two left-edge marks
    };
    const Case cases[] = {
        {80.0f, {"18.50", "37.00", "55.50", "57.25", "61.50"}},
        {39.5f, {"18.50", "21.00"}},
        {20.0f, {"1.50"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.width);
        Session s;
        s.start_drawing();
        kuro::draw_fold_marks(*s.k, 29.7f, t.width, 30.0f);
        const auto ps = of_type(s.finish(), "POLYLINE");
        Strings lower;
        for (const Entity& e : ps)
            if (e.vertices[0].at(20) == "0.00") lower.push_back(e.vertices[0].at(10));
        EXPECT_EQ(lower, t.series);
        EXPECT_EQ(ps.size(), 2 * t.series.size() + 3);
        EXPECT_EQ(seg(ps.front()), "0.00,29.70 0.20,29.70");
        EXPECT_EQ(seg(ps[1]), "0.00,14.85 1.00,14.85");
    }
}

TEST(SheetFurniture, TitleBlockTexts) {
    Session s;
    s.start_drawing();
    kuro::Kuro& k = *s.k;
    k.c.IDAT = 2;
    k.c.X(3) = 12345.6f;
    k.TEXTF(1) = wsp::fixlen("ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJXXXXX", 60);
    k.NRABS = "0123456789AB";
    k.DATUM = "24.12.2025";
    k.FX = 250.0f;
    k.FY = 50.0f;
    kuro::draw_title_block(k, 3, 7, 40.0f, 18.0f, 0.0f, 30.0f, 2.0f);
    const auto es = s.finish();
    const Strings t = texts(es);
    ASSERT_EQ(t.size(), 23u);
    EXPECT_EQ(Strings(t.begin(), t.begin() + 7),
              (Strings{"26.00,20.00 PROFIL-Nr.", "31.50,20.00 7", "26.00,18.00 STATION ", "31.10,18.00 12",
                       "32.00,18.00 +", "32.50,18.00 345.6", "35.00,18.00 km"}));
    // The first 40 characters of the title, centred on them.
    EXPECT_EQ(t[7], "24.00,10.30 ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ");
    EXPECT_EQ(t[8], "24.03,10.33 ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ");
    EXPECT_EQ(t[14], "34.50,5.80 0123456789");
    EXPECT_EQ(t[16], "26.85,4.30 250.0");
    EXPECT_EQ(t[18], "35.20,4.30 3");
    EXPECT_EQ(t[20], "26.85,3.10 50.0");
    EXPECT_EQ(t[22], "34.50,3.10 24.12.2025");
    const auto ts = of_type(es, "TEXT");
    EXPECT_EQ(ts[0].at(8), "LAY6");
    EXPECT_EQ(ts[7].at(8), "LAY7");
}

// The station above the title block (left edge of the block at 22): the
// kilometres right-aligned before the "+" at 32.0 (one digit at 31.5, each
// further one 0.4 cm further left: 0.8 of the height 0.5), the metres from
// 32.5 with one decimal, an exact half rounded up, and "km" at 35.0 or as far
// right as longer metres need. No text reaches into the next one, at the
// width CAD programs draw digits.
TEST(SheetFurniture, TitleBlockStation) {
    struct Case {
        int km;        // KM of the profile
        float x;       // X of the profile, m
        Strings texts;  // "x text" of the kilometres, the "+", the metres and "km"
    };
    const Case cases[] = {
        {0, 9.2f, {"31.50 0", "32.00 +", "32.50 9.2", "35.00 km"}},
        {0, 21021.2f, {"31.10 21", "32.00 +", "32.50 21.2", "35.00 km"}},
        {0, 189009.2f, {"30.70 189", "32.00 +", "32.50 9.2", "35.00 km"}},
        {0, 216363.5f, {"30.70 216", "32.00 +", "32.50 363.5", "35.00 km"}},
        {189, 9.2f, {"30.70 189", "32.00 +", "32.50 9.2", "35.00 km"}},  // an LWA data set's KM and X
        {0, 0.25f, {"31.50 0", "32.00 +", "32.50 0.3", "35.00 km"}},
        {0, 62871.75f, {"31.10 62", "32.00 +", "32.50 871.8", "35.00 km"}},
        // metres rounding to a whole kilometre carry it
        {0, 21999.96f, {"31.10 22", "32.00 +", "32.50 0.0", "35.00 km"}},
        {21, 999.96f, {"31.10 22", "32.00 +", "32.50 0.0", "35.00 km"}},
        {0, 21999.94f, {"31.10 21", "32.00 +", "32.50 999.9", "35.00 km"}},
        // kilometres that would reach into "STATION " move the station right
        {0, 1.0e9f, {"29.20 1000000", "32.10 +", "32.60 0.0", "35.10 km"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.texts[0] + " + " + t.texts[2]);
        Session s;
        s.start_drawing();
        kuro::Kuro& k = *s.k;
        k.c.IDAT = 2;
        k.c.KM(3) = t.km;
        k.c.X(3) = t.x;
        kuro::draw_title_block(k, 3, 7, 40.0f, 18.0f, 0.0f, 30.0f, 2.0f);
        const auto ts = of_type(s.finish(), "TEXT");
        // The texts of the station line, from "STATION " on.
        std::vector<Entity> line;
        for (const Entity& e : ts)
            if (e.at(20) == "18.00") line.push_back(e);
        ASSERT_EQ(line.size(), 5u);
        EXPECT_EQ(line[0].at(1), "STATION ");
        EXPECT_EQ(line[0].at(10), "26.00");
        Strings got;
        for (std::size_t i = 1; i < line.size(); ++i) got.push_back(line[i].at(10) + " " + line[i].at(1));
        EXPECT_EQ(got, t.texts);
        // Each text ends before the next begins.
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const double end = line[i].num(10) + 0.8 * line[i].num(40) * static_cast<double>(line[i].at(1).size());
            EXPECT_LE(end, line[i + 1].num(10) + 1e-9) << line[i].at(1) << " runs into " << line[i + 1].at(1);
        }
    }
}

// ---------------------------------------------------------- drawing files

TEST(DrawingFiles, PrefixFromTheDataFileName) {
    struct Case {
        const char* name;
        const char* prefix;
    };
    // Every one of the five characters that is below "0", above "z" or
    // between "Z" and "a" becomes "_": no drawing is hidden or named into
    // another folder.
    const Case cases[] = {
        {"RIVER.QPO", "RIVER"}, {"ab", "ab___"},       {".\\QP3.QPO", "__QP3"}, {"\\QP3.QPO", "_QP3_"},
        {"..\\x.qpo", "___x_"}, {"A B[C]", "A_B_C"}, {"", "_____"},            {"zZaA09~", "zZaA0"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(wsp::safe_prefix(t.name, 5), t.prefix);
    }
}

}  // namespace
