// The plot-data reader: profile blocks ended by another station, a variant
// marker or the end of the file; defaults of the profile record; chord
// points; positions made relative; variant blocks; limits and failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "crosssection/tests/kuro_session.hpp"

namespace {

using kuro_test::Session;

struct Chord {
    float yu = 0, zu = 0, yo = 0, zo = 0;
};

// Profile record: station, water level, indices, first point, codes.
std::string prof(double st, float wsp, int ipa, int ire, int le, int ife, float y, float z, int ibk = 0, int idp = 0,
                 float rhk = 0.0f, int iku = 0, int iko = 0, const Chord* ch = nullptr) {
    char b[200];
    std::snprintf(b, sizeof b, "%10.4f%8.2f%8.3f%3d%3d%3d%3d%7.2f%7.2f%2d%2d%8.2f%3d%3d", st, double(wsp), 10.0, ipa, ire,
                  le, ife, double(y), double(z), ibk, idp, double(rhk), iku, iko);
    std::string s = b;
    if (ch) {
        std::snprintf(b, sizeof b, "%8.2f%8.2f%8.2f%8.2f", double(ch->yu), double(ch->zu), double(ch->yo),
                      double(ch->zo));
        s += b;
    }
    return s;
}
// Point record.
std::string pt(double st, float y, float z, int ibk = 0, int f1 = 0, int f2 = 0, const Chord* ch = nullptr,
               int i1 = 0, int i2 = 0) {
    char b[200];
    std::snprintf(b, sizeof b, "%10.4f%16s%3d%3d%6s%7.2f%7.2f%2d%2d%8.2f%3d%3d", st, "", i1, i2, "", double(y),
                  double(z), ibk, 0, 0.0, f1, f2);
    std::string s = b;
    if (ch) {
        std::snprintf(b, sizeof b, "%8.2f%8.2f%8.2f%8.2f", double(ch->yu), double(ch->zu), double(ch->yo),
                      double(ch->zo));
        s += b;
    }
    return s;
}
// Variant record; the first of a block begins with "IVA".
std::string var(int iva, double st, const std::string& wsp, bool first = false) {
    char b[100];
    std::snprintf(b, sizeof b, "%s      %2d%10.2f%7s%7.2f", first ? "IVA" : "   ", iva, st, wsp.c_str(), 9.0);
    return b;
}
// A profile of three points at station st.
std::vector<std::string> three(double st, float y0 = 0.0f, float dy = 5.0f, int idp = 0) {
    return {prof(st, 102.0f, 1, 3, 1, 3, y0, 105.0f, 0, idp), pt(st, y0 + dy, 100.0f), pt(st, y0 + 2 * dy, 105.0f)};
}
void add(std::vector<std::string>& a, const std::vector<std::string>& b) { a.insert(a.end(), b.begin(), b.end()); }

const std::string kFail = "      ***** LESEFEHLER Datei *.QPO *****\r\n";

TEST(PlotDataReader, TwoProfilesNoVariants) {
    Session s;
    std::vector<std::string> d = three(100.0, 105.0f, -1.5f);
    d[2] = pt(100.0, 101.0f, 105.0f);  // positions 105.0, 103.5, 101.0
    add(d, three(200.0, 0.0f, 5.0f, 15));
    d[3] = prof(200.0, 102.0f, 1, 3, 1, 3, 105.0f, 105.0f, 0, 15, 1.0f);
    d[4] = pt(200.0, 103.5f, 100.0f);
    d[5] = pt(200.0, 101.0f, 105.0f);
    s.read_qpo(d);
    const kuro::Kuro& k = *s.k;
    const wsp::Comwsp& c = k.c;
    EXPECT_EQ(c.IERROR, 999);
    EXPECT_EQ(c.IE, 2);
    EXPECT_EQ(c.IPE(1), 3);
    EXPECT_EQ(c.IPE(2), 3);
    EXPECT_EQ(k.IVAR(1), 1);
    EXPECT_EQ(c.KM(1), 0);
    EXPECT_FLOAT_EQ(c.X(2), 200.0f);
    EXPECT_FLOAT_EQ(k.ZWSP(1, 1), 102.0f);
    // Falling positions become distances from the first point.
    EXPECT_FLOAT_EQ(c.Y(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(c.Y(1, 2), 1.5f);
    EXPECT_FLOAT_EQ(c.Y(1, 3), 4.0f);
    EXPECT_FLOAT_EQ(k.YRED(1), 105.0f);
    EXPECT_EQ(k.IYV(1), -1);
    // A special profile (code 15) keeps them.
    EXPECT_FLOAT_EQ(c.Y(2, 1), 105.0f);
    EXPECT_FLOAT_EQ(c.Y(2, 2), 103.5f);
    EXPECT_FLOAT_EQ(c.Y(2, 3), 101.0f);
    EXPECT_FLOAT_EQ(k.YRED(2), 0.0f);
    EXPECT_EQ(k.IYV(2), 0);
    EXPECT_EQ(c.IDP(2), 15);
    EXPECT_FLOAT_EQ(c.RHK(2), 1.0f);
    EXPECT_EQ(s.err(), "");
    EXPECT_EQ(s.log(), "");
}

TEST(PlotDataReader, StationToleranceCommentLinesAndDefaults) {
    Session s;
    std::vector<std::string> d;
    d.push_back(prof(100.0, 102.0f, 0, 0, 1, 3, 0.0f, 105.0f, 0, 0, 0.0f, 0, 0));
    d.push_back("DD a deactivated line");
    d.push_back(pt(100.001, 5.0f, 100.0f, 2));
    d.push_back("dd another one");
    d.push_back(pt(100.0011, 10.0f, 105.0f, 3));  // a profile of its own
    s.read_qpo(d);
    const kuro::Kuro& k = *s.k;
    const wsp::Comwsp& c = k.c;
    EXPECT_EQ(c.IERROR, 999);
    EXPECT_EQ(c.IE, 2);
    EXPECT_EQ(c.IPE(1), 2);
    EXPECT_EQ(c.IPE(2), 1);
    EXPECT_EQ(c.IPA(1), 1);
    EXPECT_EQ(k.IPAM(1, 1), 1);
    EXPECT_EQ(k.IREM(1, 1), 2);
    // The point records carry no defaults.
    EXPECT_EQ(k.IPAM(1, 2), 0);
    // Slot 3 of profile 1 holds the values read from the next profile's line.
    EXPECT_FLOAT_EQ(c.Y(1, 3), 10.0f);
    // The last profile or point record read sets the height-system code.
    EXPECT_EQ(k.IBK, 3);
    EXPECT_FLOAT_EQ(c.X(2), 100.0011f);
    EXPECT_EQ(k.STATD(2), 100.0011);
}

TEST(PlotDataReader, StationsAtKm300AndBankMode) {
    // 20 mm apart at km 300, where single precision steps by 31.25 mm: the
    // stations are told apart in double precision, so these are two
    // profiles of three points (in single precision both are 300000.03125).
    Session s;
    std::vector<std::string> d = three(0.0);
    add(d, three(0.0, 10.0f));
    for (std::size_t i = 0; i < d.size(); ++i) d[i].replace(0, 10, i < 3 ? "300000.020" : "300000.040");
    s.read_qpo(d);
    const kuro::Kuro& k = *s.k;
    const wsp::Comwsp& c = k.c;
    EXPECT_EQ(c.IERROR, 999);
    ASSERT_EQ(c.IE, 2);
    EXPECT_EQ(c.IPE(1), 3);
    EXPECT_EQ(c.IPE(2), 3);
    EXPECT_EQ(k.STATD(1), 300000.02);
    EXPECT_EQ(k.STATD(2), 300000.04);
    EXPECT_EQ(c.X(1), 300000.03125f);
    EXPECT_EQ(c.X(2), 300000.03125f);
    // Every profile of a plot-data file is an ordinary one: its bank and
    // start points get their marks.
    EXPECT_EQ(c.MFB(1), " 0");
    EXPECT_EQ(c.MFB(2), " 0");
}

TEST(PlotDataReader, ChordColumns) {
    Session s;
    const Chord given{1.0f, 104.0f, 2.0f, 106.0f};
    std::vector<std::string> d;
    // No chord columns: the values in columns 71-102 are not read.
    d.push_back(prof(100.0, 102.0f, 1, 2, 1, 2, 0.0f, 105.0f, 0, 0, 0.0f, 0, 0, &given));
    d.push_back(pt(100.0, 5.0f, 105.0f));
    // Chord on the profile record and on the second point.
    d.push_back(prof(200.0, 102.0f, 1, 2, 1, 2, 0.0f, 105.0f, 0, 0, 0.0f, 2, 1, &given));
    const Chord second{3.0f, 104.5f, 4.0f, 106.5f};
    d.push_back(pt(200.0, 5.0f, 105.0f, 0, 1, 0, &second));
    s.read_qpo(d);
    const kuro::Kuro& k = *s.k;
    EXPECT_EQ(k.IKU(1), 0);
    EXPECT_FLOAT_EQ(k.ZUK(1, 1), 0.0f);
    EXPECT_EQ(k.IKU(2), 2);
    EXPECT_EQ(k.IKO(2), 1);
    EXPECT_FLOAT_EQ(k.YUK(2, 1), 1.0f);
    EXPECT_FLOAT_EQ(k.ZOK(2, 1), 106.0f);
    // Chord positions are not made relative.
    EXPECT_FLOAT_EQ(k.YUK(2, 2), 3.0f);
    EXPECT_FLOAT_EQ(k.ZUK(2, 2), 104.5f);
    EXPECT_EQ(k.c.IERROR, 999);
}

TEST(PlotDataReader, VariantBlocks) {
    Session s;
    std::vector<std::string> d = three(100.0);
    add(d, three(200.0, 0.0f, 5.0f, 17));  // a special profile right before the marker
    d.push_back(var(3, 100.0, "101.50", true));
    d.push_back(var(3, 200.0, "   101"));  // whole metres without a point
    d.push_back(var(7, 100.0, "103.00", true));
    s.read_qpo(d);  // the second block ends early
    const kuro::Kuro& k = *s.k;
    EXPECT_EQ(k.c.IERROR, 999);
    EXPECT_EQ(k.c.IE, 2);
    EXPECT_EQ(k.IVAR(1), 1);
    EXPECT_EQ(k.IVAR(2), 3);
    EXPECT_EQ(k.IVAR(3), 7);
    EXPECT_FLOAT_EQ(k.ZWSP(1, 2), 101.5f);
    EXPECT_FLOAT_EQ(k.ZWSP(2, 2), 101.0f);
    EXPECT_FLOAT_EQ(k.ZWSP(1, 3), 103.0f);
    EXPECT_FLOAT_EQ(k.ZWSP(2, 3), 0.0f);
}

TEST(PlotDataReader, FifteenthVariantBlockFails) {
    Session s;
    std::vector<std::string> d = three(100.0);
    for (int v = 2; v <= 16; ++v) d.push_back(var(v, 100.0, "101.00", true));
    s.read_qpo(d);
    EXPECT_EQ(s.k->c.IERROR, 1);
    EXPECT_EQ(s.err(), " ZUVIELE WSP-VARIANTEN\r\n");
    EXPECT_EQ(s.k->IVAR(15), 15);
}

TEST(PlotDataReader, ProfileLimit) {
    std::vector<std::string> d;
    for (int i = 1; i <= 1000; ++i) d.push_back(prof(10.0 * i, 102.0f, 1, 1, 1, 1, 0.0f, 100.0f));
    {
        Session s;
        s.read_qpo(d);
        EXPECT_EQ(s.k->c.IERROR, 999);
        EXPECT_EQ(s.k->c.IE, 1000);
    }
    d.push_back(prof(10010.0, 102.0f, 1, 1, 1, 1, 0.0f, 100.0f));
    {
        Session s;
        s.read_qpo(d);
        EXPECT_EQ(s.k->c.IERROR, 9);
        EXPECT_EQ(s.err(), " ANZAHL PROFILE ZU GROSS! MAXPRF = 1000\r\n");
    }
}

TEST(PlotDataReader, PointLimit) {
    std::vector<std::string> d;
    d.push_back(prof(100.0, 102.0f, 1, 1, 1, 1, 0.0f, 100.0f));
    for (int j = 2; j <= 1000; ++j) d.push_back(pt(100.0, float(j), 100.0f));
    std::vector<std::string> next = three(200.0);
    {
        Session s;
        std::vector<std::string> e = d;
        add(e, next);
        s.read_qpo(e);
        EXPECT_EQ(s.k->c.IERROR, 999);
        EXPECT_EQ(s.k->c.IPE(1), 1000);
        EXPECT_EQ(s.k->c.IE, 2);
        EXPECT_EQ(s.err(), "");
    }
    {
        Session s;
        std::vector<std::string> e = d;
        e.push_back(pt(100.0, 1001.0f, 100.0f));
        e.push_back(pt(100.0, 1002.0f, 100.0f));
        add(e, next);
        s.read_qpo(e);
        EXPECT_EQ(s.k->c.IERROR, 999);
        EXPECT_EQ(s.k->c.IPE(1), 1000);
        EXPECT_FLOAT_EQ(s.k->c.Y(1, 1000), 1000.0f);
        EXPECT_EQ(s.k->c.IE, 2);
        EXPECT_EQ(s.k->c.IPE(2), 3);
        EXPECT_EQ(s.err(), " ANZAHL DER PUNKTE ZU GROSS\r\n");
    }
}

TEST(PlotDataReader, Failures) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int ierror;
        std::string err;
    };
    std::vector<std::string> bad_point = three(100.0);
    bad_point[1].replace(40, 5, "xx.xx");
    std::vector<std::string> bad_chord = three(100.0);
    bad_chord[0] = prof(100.0, 102.0f, 1, 3, 1, 3, 0.0f, 105.0f, 0, 0, 0.0f, 1, 0) + "   abcde";
    std::vector<std::string> bad_var = three(100.0);
    bad_var.push_back("IVA       3    100.00 1o1.00");
    const Case cases[] = {
        {"empty file", {}, 1000, kFail},
        {"profile record", {"  100.0000  102.50  10.000  1  3  1  3   0.00 1o5.00"}, 1, kFail},
        {"point record", bad_point, 1, kFail},
        {"chord columns", bad_chord, 1, "      ***** LESEFEHLER *.QPO GK-WERTE *****\r\n"},
        {"variant record", bad_var, 1, kFail},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Session s;
        s.read_qpo(k.lines);
        EXPECT_EQ(s.k->c.IERROR, k.ierror);
        EXPECT_EQ(s.err(), k.err);
        EXPECT_EQ(s.log(), k.err);
    }
}

}  // namespace
