// KURO's run frame, run as a program: the control and steering files and
// their failures, the data file and its readers' failures, the limits, the
// range of profiles, the sheets (files, names, heights, frame, titles) and
// garbled input.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/tool.hpp"
#include "crosssection/tests/kuro_run.hpp"
#include "plot/tests/dxfcheck.hpp"
#include "reader/comwsp.hpp"

namespace {

using namespace kuro_test;

std::string cols(std::initializer_list<std::pair<int, std::string>> fields) {
    std::string s;
    for (const auto& [col, text] : fields) {
        const std::size_t at = static_cast<std::size_t>(col - 1);
        if (s.size() < at + text.size()) s.resize(at + text.size(), ' ');
        s.replace(at, text.size(), text);
    }
    return s;
}
std::string i5(std::initializer_list<int> v) {
    std::string s;
    char b[16];
    for (int x : v) {
        std::snprintf(b, sizeof b, "%5d", x);
        s += b;
    }
    return s;
}
std::string f(double v, int w, int d) {
    char b[40];
    std::snprintf(b, sizeof b, "%*.*f", w, d, v);
    return b;
}

// The records of a steering file.
struct Steering {
    std::string data = "RIVER.QPO";
    int jprof = 2;
    std::string ystemp = "J", yrand = "J", jwsp = "J";
    int idat = 0;
    double fx = 100, fy = 100, bezugh = 0, bezabs = 0, stbreit = 0;
    double sta = 0, ste = 0;
    std::string pens = i5({1, 2, 3, 4, 5, 6, 7});
    std::string datstr;
    int nblatt = 0;
    std::string wsp = i5({1, 1});
    std::string wsp_pens = i5({5});
    std::string wsp_types = i5({2});
    int wsp_names = 1;
    std::string gel = i5({1, 1});
    int gel_names = 1;
    std::string fy_field;  // columns 21-30 of record 2 as written, when given
    std::size_t records = 0;  // the file ends after this many records (0: all of them)

    std::vector<std::string> lines() const {
        std::vector<std::string> s;
        s.push_back(cols({{1, "DATEI"}, {11, data}, {26, f(jprof, 5, 0)}, {40, ystemp}, {50, yrand}, {60, jwsp},
                          {70, std::to_string(idat)}}));
        s.push_back(cols({{1, "MASSST"},
                          {11, f(fx, 10, 1) + (fy_field.empty() ? f(fy, 10, 1) : fy_field) + f(1, 10, 1) +
                                   f(bezugh, 10, 1) + f(bezabs, 10, 1) + f(stbreit, 8, 1)}}));
        s.push_back(cols({{1, "STATION"}, {11, f(sta, 10, 2) + f(ste, 10, 2)}}));
        s.push_back(cols({{1, "STIFTE"}, {11, pens}}));
        for (const char* t : {"TEST", "Zeile 2", "Zeile 3", "Zeile 4"}) s.push_back(cols({{1, "TEXT"}, {11, t}}));
        s.push_back(cols({{1, "STEMPEL"}, {11, "A1        P1        "}, {31, datstr}, {46, f(nblatt, 5, 0)}}));
        s.push_back(cols({{1, "WSP"}, {11, wsp}}));
        s.push_back(cols({{1, "STIFT"}, {16, wsp_pens}}));
        s.push_back(cols({{1, "LINIE"}, {16, wsp_types}}));
        for (int i = 0; i < wsp_names; ++i) s.push_back(cols({{1, "NAME"}, {11, "WSP"}}));
        s.push_back(cols({{1, "GELAENDE"}, {11, gel}}));
        s.push_back(cols({{1, "STIFT"}, {16, i5({3, 3, 3, 3})}}));
        s.push_back(cols({{1, "LINIE"}, {16, i5({1, 1, 1, 1})}}));
        for (int i = 0; i < gel_names; ++i) s.push_back(cols({{1, "NAME"}, {11, "GELAENDE"}}));
        if (records > 0 && records < s.size()) s.resize(records);
        return s;
    }
};

// A plot-data profile of three points at the station, lowest point z0.
std::vector<std::string> qpo_profile(double st, double z0 = 100.0, double top = 5.0) {
    auto prof = [&](double y, double z) {
        char b[120];
        std::snprintf(b, sizeof b, "%10.4f%8.2f%8.3f%3d%3d%3d%3d%7.2f%7.2f%2d%2d%8.2f%3d%3d", st, z0 + 1.0, 10.0, 1, 3, 1,
                      3, y, z, 0, 0, 0.0, 0, 0);
        return std::string(b);
    };
    auto pt = [&](double y, double z) {
        char b[120];
        std::snprintf(b, sizeof b, "%10.4f%16s%3d%3d%6s%7.2f%7.2f%2d%2d%8.2f%3d%3d", st, "", 0, 0, "", y, z, 0, 0, 0.0,
                      0, 0);
        return std::string(b);
    };
    return {prof(0.0, z0 + top), pt(4.0, z0), pt(8.0, z0 + top)};
}

std::vector<std::string> qpo(int n, double z0 = 100.0, double top = 5.0) {
    std::vector<std::string> d;
    for (int i = 1; i <= n; ++i) {
        const auto p = qpo_profile(100.0 * i, z0, top);
        d.insert(d.end(), p.begin(), p.end());
    }
    return d;
}

// A working directory with the control file, the steering file and the
// data file.
void setup(const WorkDir& wd, const Steering& st, const std::vector<std::string>& data) {
    wd.put("KURO.CTR", crlf_lines({"RIVER.STR"}));
    wd.put("RIVER.STR", crlf_lines(st.lines()));
    wd.put(st.data.empty() ? std::string("RIVER.QPO") : st.data, crlf_lines(data));
}

const std::string kErrHead = " Fehlermeldungen : \r\n \r\n";
const std::string kLogHead = "  ERSTELLEN VON QUERPROFILEN  \r\n  1. 1.2026\r\n";
const std::string kEnd = "   ENDE KURO \r\n";

std::string f2(const std::string& name) {
    return "\r\n\r\n     ***** DATEI " + wsp::fixlen(name, 60) + "\r\n          NICHT LESBAR *****\r\n";
}

// ------------------------------------------------------------- failures

TEST(KuroFrame, ControlAndSteeringFileFailures) {
    struct Case {
        const char* what;
        bool ctr;
        std::vector<std::string> ctr_lines;
        bool str;
        std::vector<std::string> str_lines;
        std::string err;
    };
    const Case cases[] = {
        {"no control file", false, {}, false, {}, f2("KURO.CTR")},
        {"empty control file", true, {}, false, {}, f2("KURO.CTR")},
        {"steering file missing", true, {"  NIX.STR"}, false, {}, f2("  NIX.STR")},
        {"steering file of comments only", true, {"RIVER.STR"}, true, {"C* nur Kommentar"},
         "\r\n      **** UNERWARTETES ENDE DATEI RIVER.STR    ****\r\n *** ENDE IN UP READQ ****\r\n" +
             f2("RIVER.STR")},
        {"record 1 not readable", true, {"RIVER.STR"}, true, {cols({{11, "RIVER.QPO"}, {26, "  two"}})},
         f2("RIVER.STR")},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        WorkDir wd;
        if (t.ctr) wd.put("KURO.CTR", crlf_lines(t.ctr_lines));
        if (t.str) wd.put("RIVER.STR", crlf_lines(t.str_lines));
        EXPECT_EQ(wd.run(), 1);
        EXPECT_EQ(wd.get("KURO.ERR"), kErrHead + t.err);
        EXPECT_EQ(wd.get("KURO.LOG"), kLogHead + kEnd);
        EXPECT_EQ(wd.get("KURO.ERG"), "");
        EXPECT_TRUE(wd.drawings().empty());
    }
}

TEST(KuroFrame, SteeringRecordFailures) {
    struct Case {
        const char* what;
        Steering st;
        std::string err;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, auto change, std::string err) {
        Steering st;
        change(st);
        cases.push_back({what, st, std::move(err)});
    };
    // Messages without a layout of their own are list-directed records (a
    // leading blank).
    const std::string scales = " *** Datenzeile 2 in *.STR fehlt oder falsch ***\r\n     Massstaebe pruefen\r\n";
    const std::string variants =
        " *** Datenzeile 10 in *.STR fehlt oder falsch ***\r\n     Variantennummern der WSP-Linien pruefen (1 bis "
        "12)\r\n";
    add("pens in columns 11-13", [](Steering& s) { s.pens = "  1" + i5({2, 3, 4, 5, 6, 7}); },
        " *** Datenzeile 4 in *.STR fehlt oder falsch ***\r\n     Zuordnung der Plot-Stiftnummern pruefen\r\n");
    add("sixteen water-level lines",
        [](Steering& s) {
            s.wsp = i5({16, 1, 1, 1, 1, 1, 1, 1, 1, 1});
            s.wsp_names = 0;
        },
        " ANZAHL DER WSP-LINIEN GROESSER MAXWSP\r\n");
    add("ten water-level lines do not fit their record",
        [](Steering& s) { s.wsp = i5({10, 1, 1, 1, 1, 1, 1, 1, 1, 1}); },
        " *** Datenzeile 10 in *.STR fehlt oder falsch ***\r\n     Anzahl der WSP-Linien pruefen\r\n");
    add("variant number 0",
        [](Steering& s) {
            s.wsp = i5({2, 1, 0});
            s.wsp_pens = i5({5, 5});
            s.wsp_types = i5({2, 2});
            s.wsp_names = 2;
        },
        variants);
    add("variant number 13 (no layer LAY17)", [](Steering& s) { s.wsp = i5({1, 13}); }, variants);
    add("no ground line", [](Steering& s) { s.gel = i5({0}); },
        wsp::cp850(" *** Anzahl der Geländelinien < 1 ***") + "\r\n");
    add("five ground lines", [](Steering& s) { s.gel = i5({5, 1, 2, 3, 4, 5}); },
        wsp::cp850(" *** Anzahl der Geländelinien > MAXGEL ***") + "\r\n");
    // Checked right after their record: not the end of a file that has no
    // room for five ground lines.
    add("five ground lines, the file ends after their record",
        [](Steering& s) {
            s.gel = i5({5, 1, 2, 3, 4, 5});
            s.records = 14;
        },
        wsp::cp850(" *** Anzahl der Geländelinien > MAXGEL ***") + "\r\n");
    add("a line type that is no number", [](Steering& s) { s.wsp_types = "    x"; },
        " *** Datenzeile 12 in *.STR fehlt oder falsch ***\r\n");
    add("no profiles per sheet", [](Steering& s) { s.jprof = 0; }, " *** Anzahl der Profile je Blatt < 1 ***\r\n");
    add("length scale 1:0", [](Steering& s) { s.fx = 0; }, scales);
    add("length scale 1:-100", [](Steering& s) { s.fx = -100; }, scales);
    add("height scale blank", [](Steering& s) { s.fy_field = std::string(10, ' '); }, scales);
    add("height scale 1:-50", [](Steering& s) { s.fy = -50; }, scales);
    // Profiles 1 and 2 lie at 100 and 200 m: 200 to 100 runs backwards.
    add("start station after the end station",
        [](Steering& s) {
            s.sta = 200.0;
            s.ste = 100.0;
        },
        " *** ANFANGSSTATION LIEGT HINTER ENDSTATION ***\r\n");
    add("steering file ends before the ground-line names", [](Steering& s) { s.gel_names = 0; },
        "\r\n      **** UNERWARTETES ENDE DATEI RIVER.STR    ****\r\n *** ENDE IN UP READQ ****\r\n");
    add("no data file named", [](Steering& s) { s.data = ""; }, " **** NAME ERGEBNISDATEI FEHLT ****\r\n");
    add("data file missing", [](Steering& s) { s.data = "OTHER.QPO"; }, f2("OTHER.QPO"));
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        WorkDir wd;
        setup(wd, t.st, qpo(2));
        if (t.st.data == "OTHER.QPO") std::filesystem::remove(wd / "OTHER.QPO");
        EXPECT_EQ(wd.run(), 1);
        EXPECT_EQ(wd.get("KURO.ERR"), kErrHead + t.err);
        const std::string log = wd.get("KURO.LOG");
        EXPECT_EQ(log.substr(0, kLogHead.size()), kLogHead);
        EXPECT_EQ(log.substr(log.size() - kEnd.size()), kEnd);
        EXPECT_TRUE(wd.drawings().empty());
    }
}

TEST(KuroFrame, DataFileFailures) {
    const std::string qpo_msg = "      ***** LESEFEHLER Datei *.QPO *****\r\n";
    const std::string wsp_msg = "      ***** LESEFEHLER Datei *.WSP *****\r\n";
    // A plot-data file whose second line does not read.
    {
        WorkDir wd;
        std::vector<std::string> d = qpo(2);
        d[1].replace(40, 4, "x.yz");
        setup(wd, Steering(), d);
        EXPECT_EQ(wd.run(), 1);
        EXPECT_EQ(wd.get("KURO.ERR"), kErrHead + qpo_msg + qpo_msg);
        const std::string log = wd.get("KURO.LOG");
        EXPECT_EQ(log.substr(log.size() - (2 * qpo_msg.size() + kEnd.size())), qpo_msg + qpo_msg + kEnd);
        EXPECT_TRUE(wd.drawings().empty());
    }
    // An LWA data set asked for, but the file is none: ten invalid record
    // codes end in "EE"; the messages of the reader and the frame's own.
    {
        WorkDir wd;
        Steering st;
        st.jwsp = "N";
        std::vector<std::string> d(12, "77 keine LWA-Datei");
        d.insert(d.begin(), "10Projekt");
        setup(wd, st, d);
        EXPECT_EQ(wd.run(), 1);
        std::string dr01;
        for (int n = 0; n < 10; ++n) dr01 += "\r\n      ***** unzulaessige Satzart 77 ******  DR01  *****\r\n";
        const std::string err = wd.get("KURO.ERR");
        EXPECT_EQ(err.substr(0, kErrHead.size() + dr01.size()), kErrHead + dr01);
        EXPECT_EQ(err.substr(err.size() - wsp_msg.size()), wsp_msg);
        EXPECT_TRUE(wd.drawings().empty());
    }
    // An LWA file that gives no profile: nothing to draw is a failed run,
    // not an empty sheet.
    struct Empty {
        const char* what;
        std::vector<std::string> lines;
    };
    const Empty empty[] = {
        {"empty file", {}},
        {"SA10, then the end of the file", {"10P"}},
        {"header records, then the end of the data", {"10P", "11Z", "12V", "13T", "14 0 1   3", "15", "99"}},
    };
    for (const Empty& t : empty) {
        SCOPED_TRACE(t.what);
        WorkDir wd;
        Steering st;
        st.data = "LEER.WSP";
        st.jwsp = "N";
        setup(wd, st, t.lines);
        EXPECT_EQ(wd.run(), 1);
        EXPECT_EQ(wd.get("KURO.ERR"), kErrHead + wsp_msg);
        const std::string log = wd.get("KURO.LOG");
        EXPECT_EQ(log.substr(log.size() - (wsp_msg.size() + kEnd.size())), wsp_msg + kEnd);
        EXPECT_TRUE(wd.drawings().empty());
    }
    // A data set without its SA10: the reader reports it (DR01) and stops
    // before the first profile, having read every line in SA10's place;
    // nothing is drawn, status 1.
    {
        WorkDir wd;
        Steering st;
        st.data = "OHNE10.WSP";
        st.jwsp = "N";
        setup(wd, st,
              {"11Z", "12V", "13T", "14 0 1   2", "15", "20     2.000   2", "30     2.000       0.000       1.000",
               "30     2.000       1.000       1.000", "20     1.000   2", "30     1.000       0.000       1.000",
               "30     1.000       1.000       1.000", "40", "99"});
        EXPECT_EQ(wd.run(), 1);
        EXPECT_EQ(wd.get("KURO.ERR"),
                  kErrHead + "\r\n      ***** SA10 fehlt ******  DR01  *****\r\n" + wsp_msg);
        EXPECT_TRUE(wd.drawings().empty());
    }
}

TEST(KuroFrame, VariantNumbersMatterOnlyForDrawnLines) {
    // A variant number beyond 12 in a steering file whose lines are not
    // drawn (column 60 neither J nor N) leaves the run alone.
    WorkDir wd;
    Steering st;
    st.jwsp = "X";
    st.wsp = i5({1, 13});
    setup(wd, st, qpo(2));
    EXPECT_EQ(wd.run(), 0) << wd.get("KURO.ERR");
    EXPECT_EQ(wd.get("KURO.ERR"), kErrHead);
    ASSERT_EQ(wd.drawings().size(), 1u);
    EXPECT_TRUE(dxfcheck::readable(wd.drawings()));
}

TEST(KuroFrame, DrawingTooHigh) {
    // Lowest point 100, highest 220 at 1:100: far more than 120 cm.
    WorkDir wd;
    setup(wd, Steering(), qpo(2, 100.0, 120.0));
    EXPECT_EQ(wd.run(), 1);
    EXPECT_EQ(wd.get("KURO.ERR"), kErrHead + " ZEICHNUNGSHOEHE zu hoch (> 120 CM)\r\n");
    // The sheet begun is still a complete drawing: head, tables, no
    // entity, end mark.
    ASSERT_EQ(wd.drawings().size(), 1u);
    EXPECT_EQ(wd.get("RIVER001.DXF"), dxf_file(""));
    EXPECT_TRUE(dxfcheck::readable(wd.drawings()));
}

// ---------------------------------------------------------------- sheets

// The polylines of a drawing on one layer, as "x1 y1 x2 y2" (the numbers as
// the file holds them), in file order; `type` (when given) their line type.
std::vector<std::string> lines_on(const std::string& path, const std::string& layer, const std::string& type = "") {
    std::vector<std::string> out;
    for (const auto& e : dxfcheck::read_entities(path)) {
        if (e.type != "POLYLINE" || e.at(8) != layer || e.vertices.size() != 2) continue;
        if (!type.empty() && e.at(6) != type) continue;
        out.push_back(e.vertices[0].at(10) + " " + e.vertices[0].at(20) + " " + e.vertices[1].at(10) + " " +
                      e.vertices[1].at(20));
    }
    return out;
}

// The texts of a drawing on one layer, in file order.
std::vector<std::string> texts_on(const std::string& path, const std::string& layer) {
    std::vector<std::string> out;
    for (const auto& e : dxfcheck::read_entities(path))
        if (e.type == "TEXT" && e.at(8) == layer) out.push_back(e.at(1));
    return out;
}

// The reference heights written beside the bands (pen 6, 0.5 high, a
// number), one per profile of the sheet.
std::vector<std::string> reference_heights(const std::string& path) {
    std::vector<std::string> out;
    for (const auto& e : dxfcheck::read_entities(path))
        if (e.type == "TEXT" && e.at(62) == "     6" && e.at(40) == "0.50" &&
            e.at(1).find_first_not_of("0123456789.-") == std::string::npos)
            out.push_back(e.at(1));
    return out;
}

// The top of the inner frame (pen 2): its first line runs from (2.5, 0.5)
// up to it.
std::string frame_top(const std::string& path) {
    for (const auto& e : dxfcheck::read_entities(path))
        if (e.type == "POLYLINE" && e.at(62) == "     2") return e.vertices[1].at(20);
    return "<none>";
}

// Fourteen troughs below the level: the line is drawn over each of them.
TEST(KuroFrame, WaterLevelOverEveryWetSegment) {
    // Points (3k, 5), (3k + 1, 1), (3k + 2, 1) for k = 0..13, then (42, 5);
    // the right bank is the last point (43), the level 3.0. Trough k is wet
    // from 3k + 0.5 to 3k + 2.5 (the ground falls and rises 4 m per metre).
    auto rec = [](bool first, double y, double z) {
        char b[120];
        if (first)
            std::snprintf(b, sizeof b, "%10.4f%8.2f%8.3f%3d%3d%3d%3d%7.2f%7.2f%2d%2d%8.2f%3d%3d", 100.0, 3.0, 10.0, 1,
                          0, 1, 43, y, z, 0, 0, 0.0, 0, 0);
        else
            std::snprintf(b, sizeof b, "%10.4f%16s%3d%3d%6s%7.2f%7.2f%2d%2d%8.2f%3d%3d", 100.0, "", 0, 0, "", y, z, 0,
                          0, 0.0, 0, 0);
        return std::string(b);
    };
    std::vector<std::string> d;
    for (int k = 0; k < 14; ++k) {
        d.push_back(rec(k == 0, 3.0 * k, 5.0));
        d.push_back(rec(false, 3.0 * k + 1.0, 1.0));
        d.push_back(rec(false, 3.0 * k + 2.0, 1.0));
    }
    d.push_back(rec(false, 42.0, 5.0));
    WorkDir wd;
    Steering st;
    st.jprof = 1;
    setup(wd, st, d);
    EXPECT_EQ(wd.run(), 0) << wd.get("KURO.ERR");
    EXPECT_EQ(wd.get("KURO.ERR"), kErrHead);
    ASSERT_EQ(wd.drawings().size(), 1u);
    const std::string dxf = wd.drawings()[0];
    // Reference height 0 (the lowest point 1.0 lies 1 m above the steering
    // value 0, and a reference height of 0 becomes the whole metre below
    // 1 - 1): the level at 6.1 + 3 = 9.1; the profile drawn from x 12.
    std::vector<std::string> want;
    for (int k = 0; k < 14; ++k) {
        char b[64];
        std::snprintf(b, sizeof b, "%.2f 9.10 %.2f 9.10", 12.5 + 3.0 * k, 14.5 + 3.0 * k);
        want.push_back(b);
    }
    EXPECT_EQ(lines_on(dxf, "LAY5", "DASHED"), want);
    // The level mark stands in segment 14 / 2 + 1 = 8, halfway between its
    // ends (21.5 and 23.5): at 12 + 22.5.
    EXPECT_EQ(lines_on(dxf, "LAY5", "CONTINUOUS"),
              (std::vector<std::string>{"34.50 9.10 34.20 9.30", "34.20 9.30 34.80 9.30", "34.80 9.30 34.50 9.10"}));
    EXPECT_EQ(texts_on(dxf, "LAY5"), (std::vector<std::string>{"3.00"}));
    EXPECT_TRUE(dxfcheck::readable(wd.drawings()));
}

// A profile with more points than a profile holds (1000) is drawn with the
// points it holds; its further point lines are passed over, so the next
// profile is read from its own first line; the run ends with status 1.
TEST(KuroFrame, ProfileWithMorePointsThanItHolds) {
    struct Case {
        int points;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {1000, 0, kErrHead},
        {1001, 1, kErrHead + " ANZAHL DER PUNKTE ZU GROSS\r\n"},
        {2000, 1, kErrHead + " ANZAHL DER PUNKTE ZU GROSS\r\n"},
    };
    std::vector<std::unique_ptr<WorkDir>> dirs;
    std::vector<std::string> drawings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // Points 1 m apart, alternately 100 and 101 high, at station 100;
        // then a profile of three points at station 200.
        std::vector<std::string> d;
        for (int n = 1; n <= c.points; ++n) {
            char b[120];
            const double y = n - 1.0, z = 100.0 + (n % 2);
            if (n == 1)
                std::snprintf(b, sizeof b, "%10.4f%8.2f%8.3f%3d%3d%3d%3d%7.2f%7.2f%2d%2d%8.2f%3d%3d", 100.0, 101.0, 10.0,
                              1, 0, 1, 3, y, z, 0, 0, 0.0, 0, 0);
            else
                std::snprintf(b, sizeof b, "%10.4f%16s%3d%3d%6s%7.2f%7.2f%2d%2d%8.2f%3d%3d", 100.0, "", 0, 0, "", y, z,
                              0, 0, 0.0, 0, 0);
            d.push_back(b);
        }
        const std::vector<std::string> small = qpo_profile(200.0);
        d.insert(d.end(), small.begin(), small.end());
        dirs.push_back(std::make_unique<WorkDir>());
        const WorkDir& wd = *dirs.back();
        Steering st;
        st.jprof = 1;
        st.jwsp = "X";
        st.fx = 1000.0;
        setup(wd, st, d);
        EXPECT_EQ(wd.run(), c.status);
        EXPECT_EQ(wd.get("KURO.ERR"), c.err);
        // One sheet per profile: two profiles, two sheets.
        const std::vector<std::string> files = wd.drawings();
        ASSERT_EQ(files.size(), 2u);
        const std::string log = wd.get("KURO.LOG");
        EXPECT_NE(log.find("  Station     200.00\r\n   FILE = RIVER002.DXF wird erstellt\r\n   ENDE KURO \r\n"),
                  std::string::npos)
            << log;
        // The first profile with its 1000 points: 999 stretches of ground,
        // the last ending at 12 + 999 m * 0.1 cm. Reference height 99 (the
        // whole metre below 100 - 1), so 101 stands at 6.1 + 2, 100 at 7.1.
        const std::vector<std::string> ground = lines_on(files[0], "LAY1");
        ASSERT_EQ(ground.size(), 999u);
        EXPECT_EQ(ground.front(), "12.00 8.10 12.10 7.10");
        EXPECT_EQ(ground.back(), "111.80 8.10 111.90 7.10");
        // The second profile as it stands in the file: station 200, three
        // points 105 and 100 high, on the reference height of the first
        // sheet (100 lies 1 m above it).
        EXPECT_EQ(lines_on(files[1], "LAY1"), (std::vector<std::string>{"12.00 12.10 12.40 7.10", "12.40 7.10 12.80 12.10"}));
        const std::vector<std::string> labels = texts_on(files[1], "0");
        ASSERT_GE(labels.size(), 2u);
        EXPECT_EQ(labels[0], "STATION ");
        EXPECT_EQ(labels[1], "200.00");
        drawings.insert(drawings.end(), files.begin(), files.end());
    }
    EXPECT_TRUE(dxfcheck::readable(drawings));
}

// A sheet's height comes from the highest point of all its profiles; one
// that grows beyond the largest sheet ends the run with the limit's message.
TEST(KuroFrame, SheetSizedByItsTallestProfile) {
    struct Case {
        const char* what;
        double tops[3];     // banks above the lowest point 100 of each profile
        int status;
        const char* top;    // top of the inner frame
    };
    // Reference height 99, one water-level line at 1:100: drawing height
    // (100 + top - 99) + 8.2 + 3.8 + 1.8 + 1.8.
    const Case cases[] = {
        {"all alike", {5.0, 5.0, 5.0}, 0, "29.20"},        // 21.6: 28.7
        {"the last tallest", {5.0, 5.0, 23.0}, 0, "41.50"},  // 39.6: 41.0
        {"the middle tallest", {5.0, 23.0, 5.0}, 0, "41.50"},
        {"the first tallest", {23.0, 5.0, 5.0}, 0, "41.50"},
        {"the first beyond 120 cm", {130.0, 5.0, 5.0}, 1, ""},  // 146.6
    };
    std::vector<std::unique_ptr<WorkDir>> dirs;
    std::vector<std::string> drawings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> d;
        for (int i = 0; i < 3; ++i) {
            const auto p = qpo_profile(100.0 * (i + 1), 100.0, c.tops[i]);
            d.insert(d.end(), p.begin(), p.end());
        }
        dirs.push_back(std::make_unique<WorkDir>());
        const WorkDir& wd = *dirs.back();
        Steering st;
        st.jprof = 3;
        setup(wd, st, d);
        EXPECT_EQ(wd.run(), c.status);
        ASSERT_EQ(wd.drawings().size(), 1u);
        if (c.status == 0) {
            EXPECT_EQ(wd.get("KURO.ERR"), kErrHead);
            EXPECT_EQ(frame_top(wd.drawings()[0]), c.top);
        } else {
            EXPECT_EQ(wd.get("KURO.ERR"), kErrHead + " ZEICHNUNGSHOEHE zu hoch (> 120 CM)\r\n");
            EXPECT_EQ(wd.get("RIVER001.DXF"), dxf_file(""));
        }
        drawings.push_back(wd.drawings()[0]);
    }
    EXPECT_TRUE(dxfcheck::readable(drawings));
}

// The reference height of a sheet lies below the lowest point of all its
// profiles, whichever profile holds it.
TEST(KuroFrame, ReferenceHeightBelowTheLowestProfileOfTheSheet) {
    struct Case {
        const char* what;
        double lows[3];   // lowest point of each profile
        const char* ref;  // reference height
        std::vector<std::string> ground;  // the lowest ground points (sheet y) of the profiles
    };
    // Banks 5 m above each lowest point; the bands of the first profile
    // reach up to 6.1, those of the others to 5.6, where the reference
    // height stands.
    const Case cases[] = {
        {"the first lowest", {98.5, 100.0, 100.0}, "97.00", {"7.60", "8.60", "8.60"}},
        {"the second lowest", {100.0, 98.5, 100.0}, "97.00", {"9.10", "7.10", "8.60"}},
        {"the third lowest", {100.0, 100.0, 98.5}, "97.00", {"9.10", "8.60", "7.10"}},
        {"all alike", {100.0, 100.0, 100.0}, "99.00", {"7.10", "6.60", "6.60"}},
    };
    std::vector<std::unique_ptr<WorkDir>> dirs;
    std::vector<std::string> drawings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> d;
        for (int i = 0; i < 3; ++i) {
            const auto p = qpo_profile(100.0 * (i + 1), c.lows[i]);
            d.insert(d.end(), p.begin(), p.end());
        }
        dirs.push_back(std::make_unique<WorkDir>());
        const WorkDir& wd = *dirs.back();
        Steering st;
        st.jprof = 3;
        setup(wd, st, d);
        EXPECT_EQ(wd.run(), 0) << wd.get("KURO.ERR");
        ASSERT_EQ(wd.drawings().size(), 1u);
        const std::string dxf = wd.drawings()[0];
        EXPECT_EQ(reference_heights(dxf), (std::vector<std::string>{c.ref, c.ref, c.ref}));
        // Each profile's ground line: down to its lowest point, up again.
        const std::vector<std::string> ground = lines_on(dxf, "LAY1");
        ASSERT_EQ(ground.size(), 6u);
        std::vector<std::string> lowest;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& l = ground[2 * i];
            lowest.push_back(l.substr(l.rfind(' ') + 1));
        }
        EXPECT_EQ(lowest, c.ground);
        drawings.push_back(dxf);
    }
    EXPECT_TRUE(dxfcheck::readable(drawings));
}

// A sheet below zero with a depth under 1 m (record 2, columns 51-60): the
// whole-number part of the lowest point less the depth lies above that
// point (-2.3 - 0.5 gives -2); the reference height is the whole metre
// below (-3), so the ground line stays above the reference line. At 1:50
// (2 cm per m) the sheet is taller than 15 cm, so the depth applies.
TEST(KuroFrame, ReferenceHeightByADepthBelowZero) {
    struct Case {
        double low, bezabs;
        const char* ref;
        std::vector<std::string> ground;  // the lowest ground point (sheet y) of each profile
    };
    const Case cases[] = {
        {-2.3, 0.5, "-3.00", {"7.50", "7.00"}},  // trunc(-2.8) = -2 lies above -2.3
        {-2.3, 1.5, "-3.00", {"7.50", "7.00"}},  // trunc(-3.8) = -3 as ever
        {2.3, 0.5, "1.00", {"8.70", "8.20"}},    // above zero as ever
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bezabs);
        SCOPED_TRACE(c.low);
        std::vector<std::string> d;
        for (int i = 0; i < 2; ++i) {
            const auto p = qpo_profile(100.0 * (i + 1), c.low);
            d.insert(d.end(), p.begin(), p.end());
        }
        WorkDir wd;
        Steering st;
        st.jprof = 2;
        st.fy = 50;
        st.bezabs = c.bezabs;
        setup(wd, st, d);
        EXPECT_EQ(wd.run(), 0) << wd.get("KURO.ERR");
        ASSERT_EQ(wd.drawings().size(), 1u);
        const std::string dxf = wd.drawings()[0];
        EXPECT_EQ(reference_heights(dxf), (std::vector<std::string>{c.ref, c.ref}));
        const std::vector<std::string> ground = lines_on(dxf, "LAY1");
        ASSERT_EQ(ground.size(), 4u);
        std::vector<std::string> lowest;
        for (std::size_t i = 0; i < 2; ++i) lowest.push_back(ground[2 * i].substr(ground[2 * i].rfind(' ') + 1));
        EXPECT_EQ(lowest, c.ground);
        EXPECT_TRUE(dxfcheck::readable({dxf}));
    }
}

// A position too wide for the drawing's number fields even without
// decimals: the entities that need it are left out, and the run names the
// drawing with the first such number and their count, and ends with status
// 1. The rest of the sheet is drawn.
TEST(KuroFrame, PositionTooWideForTheDrawing) {
    // Two profiles of an LWA data set on one sheet at 1:100 (1 cm per m);
    // the middle point of the first lies 2^38 m from its first point.
    WorkDir wd;
    Steering st;
    st.data = "WEIT.WSP";
    st.jwsp = "N";
    st.ystemp = "N";
    st.yrand = "N";
    std::vector<std::string> d = {"10Projekt", "11Zustand", "12Variante", "13Titel",
                                  cols({{1, "14"}, {3, " 0"}, {5, " 1"}, {9, "   2"}, {22, "000"}}), "15"};
    for (const char* sta : {"    100.00", "    200.00"}) {
        d.push_back(cols({{1, "20"}, {3, sta}, {13, "   3"}, {17, "   10.00   10.00   10.00"}}));
        d.push_back(cols({{1, "21"}, {13, "   10.00   30.00   30.00   30.00"}}));
        const bool wide = std::string(sta) == "    100.00";
        for (const char* yz : {"       0.000     105.000", wide ? "274877906944     100.000" : "       5.000     100.000",
                               "      10.000     105.000"})
            d.push_back(cols({{1, "30"}, {3, sta}, {13, yz}}));
    }
    d.push_back("40");
    setup(wd, st, d);
    EXPECT_EQ(wd.run(), 1);
    // The reader's note on the positions; the point's numbers are not
    // written in the bands (the message of the bands); the vertical line of
    // the point (both its x) and the two stretches of ground line at it (one
    // x each) are left out: four numbers, the first the vertical's
    // 12 + 2^38 cm, which single precision holds as 2^38.
    EXPECT_EQ(wd.get("KURO.ERR"),
              kErrHead + crlf_lines({" Stat.    100.00 : DF07 : y-Werte nicht monoton steigend oder fallend", "", "",
                                     "***** WERT IN X-RICHTUNG ZU GROSS *****",
                                     "      STATION    100.000  X-WERT :     10.000",
                                     " *****  Zahl zu breit fuer ihr Feld *****",
                                     "      Datei : WEIT_001.DXF", "      erster Wert : 274877906944.00 (F12.2)",
                                     "      Anzahl der Werte :           4"}));
    ASSERT_EQ(wd.drawings().size(), 1u);
    const std::string dxf = wd.drawings()[0];
    // The ground line of the second profile only (drawn from 1.5 + 8 + 10 +
    // 3.5 + 8 = 31, its band top at 5.6, reference height 99).
    EXPECT_EQ(lines_on(dxf, "LAY1"), (std::vector<std::string>{"31.00 11.60 36.00 6.60", "36.00 6.60 41.00 11.60"}));
    EXPECT_TRUE(dxfcheck::readable(wd.drawings()));
}

// Above the title block the station of the sheet's last profile, in
// kilometres and metres: from KM and X where an LWA data set splits the
// station, from the station itself in a plot-data file.
TEST(KuroFrame, StationAboveTheTitleBlock) {
    struct Case {
        const char* what;
        bool lwa;
        std::vector<double> stations;
        std::vector<std::vector<std::string>> titles;  // per sheet: number, kilometres, metres
    };
    const Case cases[] = {
        {"LWA data set",
         true,
         {192514.91, 189009.20, 1119.00, 500.00},
         {{"1", "192", "514.9"}, {"2", "189", "9.2"}, {"3", "1", "119.0"}, {"4", "0", "500.0"}}},
        {"plot-data file",
         false,
         {100.0, 1250.0, 12345.6},
         {{"1", "0", "100.0"}, {"2", "1", "250.0"}, {"3", "12", "345.6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir wd;
        Steering st;
        st.jprof = 1;
        st.idat = 2;
        std::vector<std::string> d;
        if (c.lwa) {
            st.data = "KM.WSP";
            st.jwsp = "N";
            d = {"10Projekt", "11Zustand", "12Variante", "13Titel",
                 cols({{1, "14"}, {3, " 0"}, {5, " 1"}, {9, i5({static_cast<int>(c.stations.size())}).substr(1)},
                       {22, "000"}}),
                 "15"};
            for (double s : c.stations) {
                const std::string sta = f(s, 10, 2);
                d.push_back(cols({{1, "20"}, {3, sta}, {13, "   3"}, {17, "   10.00   10.00   10.00"}}));
                d.push_back(cols({{1, "21"}, {13, "   10.00   30.00   30.00   30.00"}}));
                for (const char* yz : {"       0.000     105.000", "       5.000     100.000", "      10.000     105.000"})
                    d.push_back(cols({{1, "30"}, {3, sta}, {13, yz}}));
            }
            d.push_back("40");
        } else {
            for (double s : c.stations) {
                const auto p = qpo_profile(s);
                d.insert(d.end(), p.begin(), p.end());
            }
        }
        setup(wd, st, d);
        EXPECT_EQ(wd.run(), 0) << wd.get("KURO.ERR");
        EXPECT_EQ(wd.get("KURO.ERR"), kErrHead);
        const std::vector<std::string> files = wd.drawings();
        ASSERT_EQ(files.size(), c.titles.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::vector<std::string>& t = c.titles[i];
            EXPECT_EQ(texts_on(files[i], "LAY6"),
                      (std::vector<std::string>{"PROFIL-Nr.", t[0], "STATION ", t[1], "+", t[2], "km"}));
        }
        EXPECT_TRUE(dxfcheck::readable(files));
    }
}

TEST(KuroFrame, SheetsOfThreeProfiles) {
    WorkDir wd;
    Steering st;
    st.data = "ab";
    st.jprof = 3;
    st.idat = 2;
    st.nblatt = 4;
    st.sta = 300.0;   // the third profile
    st.ste = 5000.0;  // no such station: up to the last
    setup(wd, st, qpo(9));
    EXPECT_EQ(wd.run(), 0) << wd.get("KURO.ERR");
    const std::vector<std::string> files = wd.drawings();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(std::filesystem::path(files[0]).filename().string(), "ab___001.DXF");
    EXPECT_EQ(std::filesystem::path(files[2]).filename().string(), "ab___003.DXF");
    EXPECT_TRUE(dxfcheck::readable(files));
    const std::string log = wd.get("KURO.LOG");
    EXPECT_NE(log.find("  PRONAM : ab   \r\n   Namen : ab___???.DXF\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("  Station     300.00\r\n   FILE = ab___001.DXF wird erstellt\r\n"), std::string::npos);
    EXPECT_NE(log.find("  Station     600.00\r\n   FILE = ab___002.DXF wird erstellt\r\n"), std::string::npos);
    EXPECT_NE(log.find("  Station     900.00\r\n   FILE = ab___003.DXF wird erstellt\r\n"), std::string::npos);
    int sheet = 0;
    for (const std::string& path : files) {
        ++sheet;
        SCOPED_TRACE(path);
        const auto es = dxfcheck::read_entities(path);
        ASSERT_FALSE(es.empty());
        // Sheets 1 and 2 end with a line of length 0 at the origin.
        const bool zero = es.back().type == "POLYLINE" && es.back().vertices.size() == 2 &&
                          es.back().vertices[0].at(10) == "0.00" && es.back().vertices[0].at(20) == "0.00" &&
                          es.back().vertices[1].at(10) == "0.00" && es.back().vertices[1].at(20) == "0.00";
        EXPECT_EQ(zero, sheet < 3);
        // Profiles of the sheet (one "ABSTAND" row each); above the title
        // block the sheet number (from 5) and the station of the sheet's
        // last profile.
        int rows = 0;
        std::vector<std::string> title;
        for (const auto& e : es) {
            if (e.type != "TEXT") continue;
            if (e.at(1) == "ABSTAND") ++rows;
            if (e.at(8) == "LAY6") title.push_back(e.at(1));
        }
        const char* sheets[3] = {"5", "6", "7"};
        const char* last[3] = {"500.0", "800.0", "900.0"};
        EXPECT_EQ(rows, sheet < 3 ? 3 : 1);
        EXPECT_EQ(title, (std::vector<std::string>{"PROFIL-Nr.", sheets[sheet - 1], "STATION ", "0", "+",
                                                   last[sheet - 1], "km"}));
    }
}

TEST(KuroFrame, NoFrameAndTitleTexts) {
    WorkDir wd;
    Steering st;
    st.yrand = "n";
    st.ystemp = "t";
    st.jprof = 5;
    setup(wd, st, qpo(1));
    EXPECT_EQ(wd.run(), 0) << wd.get("KURO.ERR");
    ASSERT_EQ(wd.drawings().size(), 1u);
    const auto es = dxfcheck::read_entities(wd.drawings()[0]);
    // Without frame the first entity is the band line of the first profile
    // from x 1.5.
    ASSERT_EQ(es.front().type, "POLYLINE");
    EXPECT_EQ(es.front().vertices[0].at(10), "1.50");
    EXPECT_EQ(es.front().vertices[0].at(20), "2.50");
    std::vector<std::string> tail;
    for (std::size_t i = es.size() - 6; i < es.size(); ++i) tail.push_back(es[i].at(10) + "," + es[i].at(20) + " " + es[i].at(1));
    // Title texts at the top left, scales because STBREIT is 0; the sheet
    // height 28.7 puts the inner frame's top at 29.2.
    EXPECT_EQ(tail, (std::vector<std::string>{"1.50,26.20 " + wsp::fixlen("Zeile 2", 50),
                                              "1.50,25.20 " + wsp::fixlen("Zeile 3", 50), "1.50,24.20 MDL 1 : ",
                                              "4.70,24.20 100.0", "1.50,23.20 MDH 1 : ", "4.70,23.20 100.0"}));
}

TEST(KuroFrame, SheetHeights) {
    struct Case {
        double top;     // height of the banks above the lowest point
        const char* y;  // top of the inner frame
    };
    // Lowest point 100.5 at 1:100: reference height 99, one water-level
    // line: drawing height (100.5 + top - 99) + 8.2 + 3.8 + 1.8 + 1.8, the
    // sheet height 28.7, 41.0, 58.4, 83.1 or the drawing height itself.
    const Case cases[] = {{11.0, "29.20"}, {13.0, "41.50"}, {40.0, "58.90"}, {60.0, "83.60"}, {70.0, "87.60"}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.top);
        WorkDir wd;
        setup(wd, Steering(), qpo(1, 100.5, t.top));
        EXPECT_EQ(wd.run(), 0) << wd.get("KURO.ERR");
        ASSERT_EQ(wd.drawings().size(), 1u);
        const auto es = dxfcheck::read_entities(wd.drawings()[0]);
        // The inner frame's first line runs from (2.5, 0.5) up to its top.
        bool found = false;
        for (const auto& e : es)
            if (e.type == "POLYLINE" && e.at(62) == "     2") {
                EXPECT_EQ(e.vertices[1].at(20), t.y);
                found = true;
                break;
            }
        EXPECT_TRUE(found);
    }
}

TEST(KuroFrame, ProfileWithoutPoints) {
    // An LWA data set whose second profile is a mouth profile: its SA20 asks
    // for three points, but no point record of it is read. One profile per
    // sheet: on its sheet it draws no ground line and no numbers, and the
    // reference height comes from the lowest height its structure records
    // give it (101.00 - 2.00 = 99.00, which lies less than 1 m above the
    // reference height 99.00 of the first sheet: the whole metre below
    // 99 - 1 = 98), not from points it does not have.
    WorkDir wd;
    Steering st;
    st.data = "MAUL.WSP";
    st.jwsp = "N";
    st.jprof = 1;
    auto p20 = [](const char* station) {
        return cols({{1, "20"}, {3, station}, {13, "   3"}, {17, "   10.00   10.00   10.00"}});
    };
    std::vector<std::string> d = {"10Projekt", "11Zustand", "12Variante", "13Titel",
                                  cols({{1, "14"}, {3, " 0"}, {5, " 1"}, {9, "   2"}, {22, "000"}}), "15"};
    d.push_back(p20("    300.00"));
    d.push_back(cols({{1, "21"}, {13, "   10.00   30.00   30.00   30.00"}}));
    for (const char* yz : {"       0.000     105.000 PA", "       5.000     100.000   ", "      10.000     105.000 PE"})
        d.push_back(cols({{1, "30"}, {3, "    300.00"}, {13, yz}}));
    d.push_back(p20("    200.00"));
    d.push_back(cols({{1, "21"}, {13, "   10.00   30.00   30.00   30.00"}, {53, "  101.00"}, {77, "37"}}));
    d.push_back(cols({{1, "28"}, {13, "M200    3.00    2.00    1.50    1.00    0.50   30.00   40.00    0.90"}}));
    d.push_back(cols({{1, "29"}, {17, "  103.00    5.00    0.60    0.70"}}));
    d.push_back("40");
    setup(wd, st, d);
    EXPECT_EQ(wd.run(), 0) << wd.get("KURO.ERR");
    ASSERT_EQ(wd.drawings().size(), 2u);
    int sheet = 0;
    for (const std::string& path : wd.drawings()) {
        ++sheet;
        SCOPED_TRACE(path);
        const auto es = dxfcheck::read_entities(path);
        int ground = 0;
        std::vector<std::string> numbers, reference;
        for (const auto& e : es) {
            if (e.type == "POLYLINE" && e.at(8) == "LAY1") ++ground;
            if (e.type == "TEXT" && e.at(50) == "90.00") numbers.push_back(e.at(1));
            // The reference height beside the bands.
            if (e.type == "TEXT" && e.at(8) == "0" && e.at(40) == "0.50" && e.at(1).find('.') != std::string::npos &&
                e.at(1).find_first_not_of("0123456789.-") == std::string::npos)
                reference.push_back(e.at(1));
        }
        if (sheet == 1) {
            EXPECT_EQ(ground, 2);
            EXPECT_EQ(numbers, (std::vector<std::string>{"0.00", "105.00", "5.00", "100.00", "10.00", "105.00"}));
            EXPECT_EQ(reference, (std::vector<std::string>{"300.00", "99.00"}));
        } else {
            EXPECT_EQ(ground, 0);
            EXPECT_TRUE(numbers.empty());
            EXPECT_EQ(reference, (std::vector<std::string>{"200.00", "98.00"}));
        }
    }
}

// A sheet whose drawing file cannot be opened is named in the error file
// and left out; the other sheets are drawn, and the run ends with status 1.
// The data file named like the first drawing file stays as it was; a folder
// in place of a drawing file stays a folder.
TEST(KuroFrame, DrawingThatCannotBeOpened) {
    struct Case {
        const char* what;
        std::string data;     // data-file name
        std::string folder;   // a folder made in the working directory ("" for none)
        std::string refused;  // the drawing file that cannot be opened
        std::string written;  // the drawing file of the other sheet
    };
    const Case cases[] = {
        {"data file named as the first drawing", "ab___001.DXF", "", "ab___001.DXF", "ab___002.DXF"},
        {"folder in place of the first drawing", "RIVER.QPO", "RIVER001.DXF", "RIVER001.DXF", "RIVER002.DXF"},
        {"folder in place of the second drawing", "RIVER.QPO", "RIVER002.DXF", "RIVER002.DXF", "RIVER001.DXF"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        WorkDir wd;
        Steering st;
        st.data = t.data;
        st.jprof = 1;
        st.idat = 2;
        const std::vector<std::string> d = qpo(2);
        setup(wd, st, d);
        if (!t.folder.empty()) fs::create_directory(wd / t.folder);
        EXPECT_EQ(wd.run(), 1);
        EXPECT_EQ(wd.get(t.data), crlf_lines(d));
        EXPECT_EQ(wd.get("KURO.ERR"),
                  kErrHead + "   **** FEHLER ERGEBNISDATEI ****\r\n      Datei : " + t.refused + "\r\n");
        const std::string log = wd.get("KURO.LOG");
        EXPECT_NE(log.find("   FILE = " + t.refused + " wird erstellt\r\n   **** FEHLER ERGEBNISDATEI ****\r\n"),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.substr(log.size() - kEnd.size()), kEnd);
        if (!t.folder.empty()) {
            EXPECT_TRUE(fs::is_directory(wd / t.folder));
        }
        // The other sheet is drawn whole: one profile, its title block.
        ASSERT_TRUE(wd.has(t.written));
        const std::string other = (wd / t.written).string();
        EXPECT_TRUE(dxfcheck::readable(other));
        const std::vector<std::string> title = texts_on(other, "LAY6");
        EXPECT_EQ(title, (std::vector<std::string>{"PROFIL-Nr.", t.written == "RIVER001.DXF" ? "1" : "2", "STATION ",
                                                   "0", "+", t.written == "RIVER001.DXF" ? "100.0" : "200.0", "km"}));
    }
}

// -------------------------------------------------------------- example

TEST(KuroFrame, BundledExampleRuns) {
    WorkDir wd;
    for (const char* name : {"KURO.CTR", "BEISPIEL.STR", "BEISPIEL.QPO"})
        std::filesystem::copy_file(std::filesystem::path(KURO_EXAMPLE) / name, wd / name);
    EXPECT_EQ(wd.run(), 0) << wd.get("KURO.ERR");
    EXPECT_EQ(wd.get("KURO.ERR"), kErrHead);
    ASSERT_EQ(wd.drawings().size(), 2u);
    EXPECT_TRUE(dxfcheck::readable(wd.drawings()));
}

// ---------------------------------------------------------- garbled input

TEST(KuroFrame, GarbledDataEndsCleanly) {
    std::mt19937 rng(4711);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        WorkDir wd;
        Steering st;
        st.jwsp = round % 2 ? "N" : "J";
        std::vector<std::string> d = round % 2 ? std::vector<std::string>{"10P", "11Z", "12V", "13T",
                                                                         "14 1 1   3", "15"}
                                               : qpo(3);
        // Lines of random bytes (printable and not), and random columns
        // of valid lines overwritten.
        for (int n = 0; n < 30; ++n) {
            std::string line;
            const int len = static_cast<int>(rng() % 110);
            for (int i = 0; i < len; ++i) {
                char ch = static_cast<char>(rng() % 256);
                if (ch == '\n' || ch == '\r') ch = ' ';
                line += ch;
            }
            if (round % 2) line = std::string(rng() % 2 ? "20" : "30") + line;
            d.push_back(line);
        }
        for (std::string& l : d)
            if (rng() % 3 == 0 && l.size() > 20) l[rng() % l.size()] = static_cast<char>('0' + rng() % 10);
        setup(wd, st, d);
        const int rc = wd.run();
        EXPECT_TRUE(rc == 0 || rc == 1) << rc;
        EXPECT_TRUE(wd.get("stderr.txt").empty()) << wd.get("stderr.txt");
        const std::vector<std::string> dxf = wd.drawings();
        if (!dxf.empty()) {
            EXPECT_TRUE(dxfcheck::readable(dxf));
        }
        const std::string log = wd.get("KURO.LOG");
        EXPECT_EQ(log.substr(log.size() - kEnd.size()), kEnd);
    }
}

}  // namespace
