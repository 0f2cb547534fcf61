// The DXF back end: the fixed head of every drawing file, the exact lines
// of each entity kind, the number fields, and the rule that every opened
// file ends as a complete drawing (a drawing opened whole: only when it is
// finished in order).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/files.hpp"
#include "common/fmtrec.hpp"
#include "plot/dxf.hpp"
#include "plot/hgsu.hpp"
#include "plot/tests/dxfcheck.hpp"
#include "plot/tests/tempdir.hpp"

using hgsu::Plot;
using plottest::TempDir;

namespace {

const std::string END = "ENDSEC\r\n  0\r\nEOF\r\n";

std::string head() { return dxfcheck::slurp(std::string(PLOT_TEST_DATA) + "/head.dxf"); }

std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// The lines of a two-vertex polyline as the back end writes it.
std::vector<std::string> polyline(const std::string& layer, const std::string& ltype, const std::string& colour,
                                  const std::string& x1, const std::string& y1, const std::string& x2,
                                  const std::string& y2) {
    return {"POLYLINE", "  8", layer, "  6", ltype, " 66", "     1", " 62", colour, "  0",
            "VERTEX",   "  8", "0",   " 10", x1,    " 20", y1,       "  0",
            "VERTEX",   "  8", "0",   " 10", x2,    " 20", y2,       "  0",
            "SEQEND",   "  8", "0",   "  0"};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

TEST(DxfHead, EveryDrawingStartsWithTheFixedHead) {
    TempDir tmp;
    const std::string h = head();
    ASSERT_EQ(dxfcheck::lines(std::string(PLOT_TEST_DATA) + "/head.dxf").size(), 413u);
    {
        Plot p;
        p.PRONAM = "HEADT";
        float x = 3.0f, y = 4.0f;
        int n = 0;
        p.plots(0, x, y, n);
        p.plot(0.0f, 0.0f, 999);
    }
    const std::string got = dxfcheck::slurp("HEADT001.DXF");
    EXPECT_EQ(got.substr(0, h.size()), h);
    EXPECT_EQ(got, h + END);
    EXPECT_TRUE(dxfcheck::readable(tmp.file("HEADT001.DXF")));
}

TEST(DxfHead, PlotslStartsTheDrawingInAnOpenedFile) {
    TempDir tmp;
    {
        Plot p(hgsu::PenRule::Keep);
        ASSERT_TRUE(p.open("LS.DXF"));
        float x = 7.0f, y = -2.0f;
        p.XOLD = 5.0f;
        p.YOLD = 6.0f;
        p.plotsl(x, y);
        EXPECT_EQ(x, 0.0f);
        EXPECT_EQ(y, 0.0f);
        EXPECT_EQ(p.XOLD, 0.0f);
        EXPECT_EQ(p.YOLD, 0.0f);
        EXPECT_EQ(p.col, 1);
        EXPECT_EQ(p.poltyp, "CONTINUOUS");
        p.plot(0.0f, 0.0f, 999);
    }
    EXPECT_EQ(dxfcheck::slurp("LS.DXF"), head() + END);
    EXPECT_TRUE(dxfcheck::readable(tmp.file("LS.DXF")));
}

TEST(DxfHead, LayerNamesAreDefinedWhenTheTablesAreWritten) {
    TempDir tmp;
    Plot p;
    p.LAYNAM.fill("?");
    ASSERT_TRUE(p.open("T.DXF"));
    float x, y;
    p.plotsl(x, y);
    EXPECT_EQ(p.LAYNAM[0], "0");
    EXPECT_EQ(p.LAYNAM[1], "LAY1");
    EXPECT_EQ(p.LAYNAM[10], "LAY10");
    EXPECT_EQ(p.LAYNAM[16], "LAY16");
    p.close();
    EXPECT_TRUE(dxfcheck::readable(tmp.file("T.DXF")));
}

TEST(DxfTables, LineTypesAreConsistent) {
    const auto& lt = hgsu::line_types();
    const char* names[9] = {"CONTINUOUS", "DASHED", "DOT", "CENTER", "HIDDEN", "PHANTOM", "DASHDOT", "BORDER", "DIVIDE"};
    for (std::size_t i = 0; i < lt.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_STREQ(lt[i].name, names[i]);
        EXPECT_EQ(std::string(lt[i].descr).size(), 10u);
        int used = 0;
        float sum = 0.0f;
        for (float e : lt[i].elem)
            if (e != 99.0f) {
                ++used;
                sum += std::fabs(e);
            }
        EXPECT_EQ(used, lt[i].count);
        EXPECT_FLOAT_EQ(sum, lt[i].total);
    }
}

// A sheet through every kind of call, compared line by line with the
// lines the back end must write.
TEST(DxfEntities, SheetIsWrittenExactly) {
    TempDir tmp;
    {
        Plot p;
        p.PRONAM = "SHEET";
        float x, y;
        int n = 0;
        p.plots(0, x, y, n);
        int pen = 3;
        p.newpen(pen);
        p.linetyp(2);
        p.laynr = 4;
        p.plot(1.5f, 2.0f, 3);
        p.plot(-0.25f, 120.127f, 2);
        p.symbol(10.0f, 20.5f, 0.5f, "ABC DEF", 0.0f, 90.0f, 5);
        p.number(3.0f, 4.0f, 0.3f, 999.996f, 0.0f, 2);
        p.kreis(5.0f, 6.0f, 0.5f);
        p.linetyp(9);
        pen = 0;
        p.newpen(pen);
        p.bogen(-1.0f, 2.25f, 12.5f, 0.0f, 270.0f);
        p.rand(0.0f, 0.0f, 28.7f, 41.0f);
        p.plot(0.0f, 0.0f, 999);
    }
    std::vector<std::string> e;
    append(e, polyline("LAY4", "DASHED", "     3", "1.50", "2.00", "-0.25", "120.13"));
    append(e, {"TEXT", "  8", "LAY4", " 62", "     3", " 10", "10.00", " 20", "20.50", " 40", "0.50", "  1", "ABC D",
               " 41", "1.00", " 50", "90.00", "  0"});
    append(e, {"TEXT", "  8", "LAY4", " 62", "     3", " 10", "3.00", " 20", "4.00", " 40", "0.30", "  1", "1000.00",
               " 41", "1.00", " 50", "0.00", "  0"});
    append(e, {"CIRCLE", "  8", "LAY4", "  6", "DASHED", " 62", "     3", " 10", "      5.00", " 20", "      6.00",
               " 40", "      0.50", "  0"});
    append(e, {"ARC", "  8", "LAY4", "  6", "DIVIDE", " 62", "   256", " 10", "     -1.00", " 20", "      2.25",
               "30", " 0.0", " 40", "     12.50", " 50", "      0.00", " 51", "    270.00", "  0"});
    append(e, polyline("0", "DIVIDE", "   256", "0.00", "0.00", "0.00", "41.00"));
    append(e, polyline("0", "DIVIDE", "   256", "0.00", "41.00", "28.70", "41.00"));
    append(e, polyline("0", "DIVIDE", "   256", "28.70", "41.00", "28.70", "0.00"));
    append(e, polyline("0", "DIVIDE", "   256", "28.70", "0.00", "0.00", "0.00"));
    EXPECT_EQ(dxfcheck::slurp("SHEET001.DXF"), head() + crlf(e) + END);
    EXPECT_TRUE(dxfcheck::readable(tmp.file("SHEET001.DXF")));
}

TEST(DxfFields, NumberFields) {
    struct Case {
        float v;
        const char *f12, *f10, *pattern;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {12.5f, "12.50", "     12.50", "12.50       "},
        {-3.0f, "-3.00", "     -3.00", "-3.00       "},
        {120.127f, "120.13", "    120.13", "120.13      "},
        {0.5f, "0.50", "      0.50", "0.50        "},
        {-0.25f, "-0.25", "     -0.25", "-0.25       "},
        {0.0f, "0.00", "      0.00", "0.00        "},
        {287.0f, "287.00", "    287.00", "287.00      "},
        {1234567.0f, "1234567.00", "1234567.00", "1234567.00  "},
        // too wide for F10.2, still fits F12.2
        {12345678.0f, "12345678.00", "", ""},
        // too wide for both fields
        {2.0e9f, "", "", ""},
        {-1.0e9f, "", "", ""},
        {nan, "", "", ""},
        {inf, "", "", ""},
        {-inf, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(hgsu::dxf_f12(c.v), c.f12);
        EXPECT_EQ(hgsu::dxf_f10(c.v), c.f10);
        EXPECT_EQ(hgsu::dxf_pattern(c.v, false), c.pattern);
    }
    EXPECT_EQ(hgsu::dxf_pattern(0.75f, true), "0.75        ");
    EXPECT_EQ(hgsu::dxf_i6(64), "    64");
    EXPECT_EQ(hgsu::dxf_i6(256), "   256");
    EXPECT_EQ(hgsu::dxf_i6(0), "     0");
}

TEST(DxfFields, BlankAndEfflen) {
    EXPECT_EQ(hgsu::blank(" A B  C "), "ABC     ");
    EXPECT_EQ(hgsu::blank("    "), "    ");
    EXPECT_EQ(hgsu::blank(""), "");
    EXPECT_EQ(hgsu::blank("XYZ"), "XYZ");
    EXPECT_EQ(hgsu::efflen("AB  "), 2);
    EXPECT_EQ(hgsu::efflen("   "), 0);
    EXPECT_EQ(hgsu::efflen(""), 0);
    EXPECT_EQ(hgsu::efflen(" A B"), 4);
}

// An entity whose numbers cannot be written in their fields (not finite or
// too wide) is left out instead of putting asterisks or NaN into the file.
TEST(DxfEntities, UnwritableNumbersLeaveTheEntityOut) {
    TempDir tmp;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    {
        Plot p;
        p.PRONAM = "WIDE_";
        float x, y;
        int n = 0;
        p.plots(0, x, y, n);
        p.plot(2.0e9f, 0.0f, 2);
        EXPECT_EQ(p.XOLD, 2.0e9f);  // the pen moves all the same
        p.plot(1.0f, 1.0f, 2);      // starts at the unwritable position
        p.plot(nan, 1.0f, 2);
        p.symbol(nan, 0.0f, 0.5f, "X", 0.0f, 0.0f, 1);
        p.symbol(0.0f, 0.0f, 0.5f, "X", 0.0f, 1.0e12f, 1);
        p.kreis(0.0f, 0.0f, 1.0e8f);
        p.kreis(0.0f, nan, 1.0f);
        p.bogen(0.0f, 0.0f, 1.0f, 0.0f, 1.0e8f);
        p.number(0.0f, 0.0f, 0.5f, nan, 0.0f, 2);  // the text "*" is written
        p.plot(0.0f, 0.0f, 999);
    }
    const auto ents = dxfcheck::read_entities("WIDE_001.DXF");
    ASSERT_EQ(ents.size(), 1u);
    EXPECT_EQ(ents[0].type, "TEXT");
    EXPECT_EQ(ents[0].at(1), "*");
    EXPECT_TRUE(dxfcheck::readable(tmp.file("WIDE_001.DXF")));
}

// Inside a tool's run (fitted fields on) a number too wide for F12.2 or
// F10.2 is written with fewer decimals; one too wide even without decimals
// leaves its entity out and is charged to the drawing file itself, not to
// the file written next, also while a drawing opened whole holds its lines.
TEST(DxfEntities, InARunAWideNumberLosesDecimalsOrIsChargedToTheDrawing) {
    TempDir tmp;
    wspio::begin_run();
    {
        fmtrec::FittedFields fitted;
        for (const bool whole : {false, true}) {
            Plot p(hgsu::PenRule::Keep);
            ASSERT_TRUE(whole ? p.open_whole("WHOLE.DXF") : p.open("PLAIN.DXF"));
            float x, y;
            p.plotsl(x, y);
            p.plot(0.0f, 0.0f, 3);
            p.plot(2.0e9f, 1.0f, 2);            // F12.1
            p.plot(1099511627776.0f, 1.0f, 2);  // 2^40: not even F12.0
            {
                wspio::OutFile other;
                ASSERT_TRUE(other.open(whole ? "WHOLE.LOG" : "PLAIN.LOG"));
                other.put("the next record of the program");
            }
            p.kreis(0.0f, 0.0f, 1.0e8f);  // F10.0
            p.plot(0.0f, 0.0f, 999);
        }
    }
    const std::vector<wspio::OverflowedOutput> ov = wspio::overflowed_outputs();
    wspio::end_run();
    const std::string want = head() +
                             crlf(polyline("0", "CONTINUOUS", "     1", "0.00", "0.00", "2000000000.0", "1.00")) +
                             crlf({"CIRCLE", "  8", "0", "  6", "CONTINUOUS", " 62", "     1", " 10", "      0.00", " 20",
                                   "      0.00", " 40", "100000000.", "  0"}) +
                             END;
    EXPECT_EQ(dxfcheck::slurp("PLAIN.DXF"), want);
    EXPECT_EQ(dxfcheck::slurp("WHOLE.DXF"), want);
    ASSERT_EQ(ov.size(), 2u);
    EXPECT_EQ(ov[0].name, "PLAIN.DXF");
    EXPECT_EQ(ov[1].name, "WHOLE.DXF");
    for (const wspio::OverflowedOutput& o : ov) {
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.first.value, "1099511627776.00");
        EXPECT_EQ(o.first.field, "F12.2");
    }
    EXPECT_TRUE(dxfcheck::readable({tmp.file("PLAIN.DXF"), tmp.file("WHOLE.DXF")}));
}

TEST(DxfEntities, LayerAndLineTypeOutsideTheTablesFallBack) {
    TempDir tmp;
    {
        Plot p;
        p.PRONAM = "GUARD";
        float x, y;
        int n = 0;
        p.plots(0, x, y, n);
        p.linetyp(3);
        p.laynr = 17;
        p.plot(1.0f, 0.0f, 2);
        p.laynr = -1;
        p.linetyp(0);
        p.plot(2.0f, 0.0f, 2);
        p.laynr = 16;
        p.linetyp(3);
        p.linetyp(10);
        p.plot(3.0f, 0.0f, 2);
        p.plot(0.0f, 0.0f, 999);
    }
    const auto ents = dxfcheck::read_entities("GUARD001.DXF");
    ASSERT_EQ(ents.size(), 3u);
    EXPECT_EQ(ents[0].at(8), "0");
    EXPECT_EQ(ents[0].at(6), "DOT");
    EXPECT_EQ(ents[1].at(8), "0");
    EXPECT_EQ(ents[1].at(6), "CONTINUOUS");
    EXPECT_EQ(ents[2].at(8), "LAY16");
    EXPECT_EQ(ents[2].at(6), "CONTINUOUS");
    EXPECT_TRUE(dxfcheck::readable(tmp.file("GUARD001.DXF")));
}

TEST(DxfColour, PenNumberIsTheColour) {
    Plot p;
    const int cases[][2] = {{0, 0}, {1, 1}, {7, 7}, {255, 255}, {256, 256}, {-1, 0}, {-300, 0}, {257, 1}, {100000, 1}};
    for (const auto& c : cases) {
        p.hgscol(c[0]);
        EXPECT_EQ(p.col, c[1]) << c[0];
    }
    p.hgstyp(5);
    EXPECT_EQ(p.poltyp, "HIDDEN    ");
    p.hgstyp(1);
    EXPECT_EQ(p.poltyp, "CONTINUOUS");
}

// Every file that was opened ends as a complete drawing: an unfinished one
// gets its end mark when the state goes away (also when a run ends through
// an error), and a file ended before its head becomes an empty drawing.
TEST(DxfLifecycle, UnfinishedDrawingGetsItsEndMark) {
    TempDir tmp;
    {
        Plot p;
        p.PRONAM = "UNFIN";
        float x, y;
        int n = 0;
        p.plots(0, x, y, n);
        p.plot(1.0f, 1.0f, 2);
    }
    const auto ls = dxfcheck::lines("UNFIN001.DXF");
    ASSERT_GE(ls.size(), 3u);
    EXPECT_EQ(ls[ls.size() - 3], "ENDSEC");
    EXPECT_EQ(ls[ls.size() - 1], "EOF");
    EXPECT_EQ(dxfcheck::read_entities("UNFIN001.DXF").size(), 1u);
    EXPECT_TRUE(dxfcheck::readable(tmp.file("UNFIN001.DXF")));
}

TEST(DxfLifecycle, FileEndedBeforeItsHeadIsAnEmptyDrawing) {
    TempDir tmp;
    {
        Plot p(hgsu::PenRule::Keep);
        ASSERT_TRUE(p.open("ENDED.DXF"));
        p.plot(1.0f, 1.0f, 2);  // no drawing yet: nothing written
        p.plot(0.0f, 0.0f, 999);
    }
    {
        Plot p(hgsu::PenRule::Keep);
        ASSERT_TRUE(p.open("LEFT.DXF"));
    }
    EXPECT_EQ(dxfcheck::slurp("ENDED.DXF"), head() + END);
    EXPECT_EQ(dxfcheck::slurp("LEFT.DXF"), head() + END);
    EXPECT_TRUE(dxfcheck::readable({tmp.file("ENDED.DXF"), tmp.file("LEFT.DXF")}));
}

TEST(DxfLifecycle, NothingIsWrittenAfterTheEndMark) {
    TempDir tmp;
    {
        Plot p;
        p.PRONAM = "AFTER";
        float x, y;
        int n = 0;
        p.plots(0, x, y, n);
        p.plot(0.0f, 0.0f, 999);
        p.plot(5.0f, 5.0f, 2);
        p.symbol(1.0f, 1.0f, 0.5f, "TEXT", 0.0f, 0.0f, 4);
        p.kreis(1.0f, 1.0f, 1.0f);
        p.bogen(1.0f, 1.0f, 1.0f, 0.0f, 90.0f);
        p.rand(0.0f, 0.0f, 1.0f, 1.0f);
        p.plot(0.0f, 0.0f, 999);
        float x2 = 1.0f, y2 = 1.0f;
        p.plotsl(x2, y2);  // no second head in the same file
        p.plot(0.0f, 0.0f, 999);
    }
    EXPECT_EQ(dxfcheck::slurp("AFTER001.DXF"), head() + END);
    EXPECT_TRUE(dxfcheck::readable(tmp.file("AFTER001.DXF")));
}

// A drawing opened whole reaches its file only when it is finished in
// order, with the bytes a drawing opened plainly gets. Dropped while an
// exception unwinds the run (a fatal error), it leaves an older file of its
// name as it was and no file where there was none, also after its head and
// entities and after its end mark.
TEST(DxfLifecycle, WholeDrawingIsWrittenOnlyWhenFinishedInOrder) {
    TempDir tmp;
    const std::string line = crlf(polyline("0", "CONTINUOUS", "     1", "0.00", "0.00", "1.00", "2.00"));
    auto draw = [](Plot& p, bool end) {
        float x, y;
        p.plotsl(x, y);
        p.plot(0.0f, 0.0f, 3);
        p.plot(1.0f, 2.0f, 2);
        if (end) p.plot(0.0f, 0.0f, 999);
    };
    {
        Plot p(hgsu::PenRule::Keep);
        ASSERT_TRUE(p.open_whole("WHOLE.DXF"));
        draw(p, true);
    }
    {
        // Closed unfinished without a failure: finished with its end mark.
        Plot p(hgsu::PenRule::Keep);
        ASSERT_TRUE(p.open_whole("OPEN.DXF"));
        draw(p, false);
        p.close();
    }
    EXPECT_EQ(dxfcheck::slurp("WHOLE.DXF"), head() + line + END);
    EXPECT_EQ(dxfcheck::slurp("OPEN.DXF"), head() + line + END);
    EXPECT_TRUE(dxfcheck::readable({tmp.file("WHOLE.DXF"), tmp.file("OPEN.DXF")}));

    wspio::begin_run();
    const std::string older = "an older drawing\r\n";
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "after the end mark" : "before the end mark");
        {
            wspio::OutFile f;
            ASSERT_TRUE(f.open("OLDER.DXF"));
            f.raw(older);
        }
        for (const char* name : {"OLDER.DXF", "NEW.DXF"}) {
            try {
                Plot p(hgsu::PenRule::Keep);
                ASSERT_TRUE(p.open_whole(name));
                draw(p, ended);
                throw std::runtime_error("fatal");
            } catch (const std::runtime_error&) {
            }
        }
        EXPECT_EQ(dxfcheck::slurp("OLDER.DXF"), older);
        EXPECT_FALSE(std::filesystem::exists("NEW.DXF"));
    }
    wspio::end_run();
}

TEST(DxfLifecycle, CallsWithoutAnOpenFileWriteNothing) {
    TempDir tmp;
    Plot p;
    float x = 0.0f, y = 0.0f;
    p.plotsl(x, y);
    p.plot(1.0f, 2.0f, 2);
    p.symbol(1.0f, 1.0f, 0.5f, "X", 0.0f, 0.0f, 1);
    p.kreis(1.0f, 1.0f, 1.0f);
    p.plot(0.0f, 0.0f, 999);
    p.close();
    EXPECT_EQ(p.XOLD, 1.0f);
    EXPECT_EQ(p.YOLD, 2.0f);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

// The reader check itself must reject what a broken back end would write.
TEST(CheckDxf, RejectsBrokenFiles) {
    TempDir tmp;
    auto write = [](const std::string& name, const std::string& bytes) {
        std::FILE* f = std::fopen(name.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    const std::string circle_head = "CIRCLE\r\n  8\r\n0\r\n  6\r\nDASHED\r\n 62\r\n     1\r\n";
    write("ONLYEND.DXF", END);
    write("STARS.DXF", head() + circle_head + " 10\r\n**********\r\n 20\r\n      2.00\r\n 40\r\n      1.00\r\n  0\r\n" + END);
    write("NAN.DXF", head() + circle_head + " 10\r\n       NaN\r\n 20\r\n      2.00\r\n 40\r\n      1.00\r\n  0\r\n" + END);
    write("GOOD.DXF", head() + circle_head + " 10\r\n      1.00\r\n 20\r\n      2.00\r\n 40\r\n      1.00\r\n  0\r\n" + END);
    // A code-page 850 byte such as 0x85 ("a" with grave accent) inside a text
    // is no line end: the groups after it are still checked.
    const std::string text850 = "TEXT\r\n  8\r\n0\r\n 62\r\n     1\r\n 10\r\n1.00\r\n 20\r\n2.00\r\n 40\r\n0.50\r\n"
                                "  1\r\nVoil\x85\x1c\x0c\r\n 41\r\n1.00\r\n 50\r\n0.00\r\n  0\r\n";
    write("TEXT850.DXF", head() + text850 + END);
    write("NAN850.DXF", head() + text850 + circle_head +
                            " 10\r\n       NaN\r\n 20\r\n      2.00\r\n 40\r\n      1.00\r\n  0\r\n" + END);
    EXPECT_FALSE(dxfcheck::readable(tmp.file("ONLYEND.DXF")));
    EXPECT_FALSE(dxfcheck::readable(tmp.file("STARS.DXF")));
    EXPECT_FALSE(dxfcheck::readable(tmp.file("NAN.DXF")));
    EXPECT_FALSE(dxfcheck::readable({tmp.file("GOOD.DXF"), tmp.file("NAN.DXF")}));
    EXPECT_TRUE(dxfcheck::readable(tmp.file("GOOD.DXF")));
    EXPECT_FALSE(dxfcheck::readable(tmp.file("NAN850.DXF")));
    EXPECT_TRUE(dxfcheck::readable(tmp.file("TEXT850.DXF")));
}

// ------------------------------------------------- overflows and their file

// A number too wide for its field even without decimals belongs to the text
// it was formatted into: the file that text is written to is charged with
// it, at once or long after it was formatted, whatever file was written in
// between (that file is not charged), and a text that is never written
// charges no file. Every kind of output: a record, the record of a
// formatted write that takes the text as an item, a list-directed record,
// a record of a unit, raw bytes, and a drawing whose entity is left out for
// the number (written at once, or held until the drawing is finished).
TEST(Overflows, ChargedToTheFileTheirTextIsWrittenTo) {
    TempDir tmp;
    struct Field {
        const char* what;
        std::function<fmtrec::Text()> format;
        const char* value;
        const char* field;
    };
    const Field fields[] = {
        {"F6.2", [] { return fmtrec::write(fmtrec::Format("(F6.2)"), {1234567.0}).front(); }, "1234567.00", "F6.2"},
        {"I3", [] { return fmtrec::write(fmtrec::Format("(I3)"), {1000}).front(); }, "1000", "I3"},
        {"E6.2 after a text",
         [] { return fmtrec::write(fmtrec::Format("('Wert ',E6.2)"), {-1.5f}).front(); },
         "-1.50",
         "E6.2"},
        {"a field read back", [] { return fmtrec::reading_back(99999999.0f, 8, 2); }, "100000000.00", "F8.2"},
    };
    enum class Kind { Record, Item, List, Unit, Raw, Nowhere };
    const std::pair<Kind, const char*> kinds[] = {{Kind::Record, "record"}, {Kind::Item, "item"},
                                                  {Kind::List, "list"},     {Kind::Unit, "unit"},
                                                  {Kind::Raw, "raw"},       {Kind::Nowhere, "nowhere"}};
    for (const Field& f : fields) {
        for (const auto& [kind, kind_name] : kinds) {
            for (const bool late : {false, true}) {
                const std::string what = std::string(f.what) + ", " + kind_name + (late ? ", late" : ", at once");
                std::filesystem::remove("OUT.TXT");
                std::filesystem::remove("OTHER.TXT");
                wspio::begin_run();
                std::string text;
                {
                    const fmtrec::FittedFields fitted;
                    const fmtrec::Text t = f.format();
                    text = t.str();
                    wspio::OutFile other;
                    if (late) {
                        // Another file is written after the text was
                        // formatted and before it is written.
                        ASSERT_TRUE(other.open("OTHER.TXT"));
                        other.put("dazwischen");
                        other.put(fmtrec::Format("(F6.2)"), {1.5});
                    }
                    wspio::OutFile out;
                    wspio::Units units;
                    if (kind == Kind::Unit) {
                        ASSERT_TRUE(units.open_out(20, "OUT.TXT"));
                    } else {
                        ASSERT_TRUE(out.open("OUT.TXT"));
                    }
                    switch (kind) {
                        case Kind::Record: out.put(t); break;
                        case Kind::Item: out.put(fmtrec::Format("('<',A,'>')"), {t}); break;
                        case Kind::List: out.list({"Wert", t}); break;
                        case Kind::Unit: units.put(20, t); break;
                        case Kind::Raw: out.raw(t); break;
                        case Kind::Nowhere: break;
                    }
                    if (late) other.put("danach");
                }
                const std::vector<wspio::OverflowedOutput> ov = wspio::overflowed_outputs();
                wspio::end_run();
                const std::string written = kind == Kind::Record || kind == Kind::Unit ? text + "\r\n"
                                            : kind == Kind::Item                       ? "<" + text + ">\r\n"
                                            : kind == Kind::List                       ? " Wert" + text + "\r\n"
                                            : kind == Kind::Raw                        ? text
                                                                                       : "";
                EXPECT_EQ(dxfcheck::slurp("OUT.TXT"), written) << what;
                EXPECT_NE(text.find('*'), std::string::npos) << what;
                if (kind == Kind::Nowhere) {
                    EXPECT_TRUE(ov.empty()) << what;
                    continue;
                }
                ASSERT_EQ(ov.size(), 1u) << what;
                EXPECT_EQ(ov[0].name, "OUT.TXT") << what;
                EXPECT_EQ(ov[0].first.value, f.value) << what;
                EXPECT_EQ(ov[0].first.field, f.field) << what;
                EXPECT_EQ(ov[0].count, 1) << what;
            }
        }
    }

    // Drawings: the number of an entity left out is charged to its drawing,
    // also to one held whole while another file is written, before its lines
    // reach the file at its end.
    struct Drawn {
        const char* what;
        std::function<void(Plot&)> draw;
        const char* value;
        const char* field;
    };
    const Drawn drawn[] = {
        {"line, F12.2", [](Plot& p) { p.plot(1099511627776.0f, 1.0f, 2); }, "1099511627776.00", "F12.2"},
        {"circle, F10.2", [](Plot& p) { p.kreis(0.0f, 0.0f, 1.0e10f); }, "10000000000.00", "F10.2"},
        {"arc, F10.2", [](Plot& p) { p.bogen(0.0f, 0.0f, 1.0f, -1.0e10f, 90.0f); }, "-10000000000.00", "F10.2"},
    };
    for (const Drawn& d : drawn) {
        for (const bool whole : {false, true}) {
            const std::string what = std::string(d.what) + (whole ? ", held whole" : ", at once");
            std::filesystem::remove("DRAW.DXF");
            std::filesystem::remove("OTHER.TXT");
            wspio::begin_run();
            {
                const fmtrec::FittedFields fitted;
                Plot p(hgsu::PenRule::Keep);
                ASSERT_TRUE(whole ? p.open_whole("DRAW.DXF") : p.open("DRAW.DXF"));
                float x, y;
                p.plotsl(x, y);
                p.plot(0.0f, 0.0f, 3);
                d.draw(p);
                {
                    wspio::OutFile other;
                    ASSERT_TRUE(other.open("OTHER.TXT"));
                    other.put("dazwischen");
                }
                p.plot(0.0f, 0.0f, 999);
            }
            const std::vector<wspio::OverflowedOutput> ov = wspio::overflowed_outputs();
            wspio::end_run();
            EXPECT_EQ(dxfcheck::slurp("DRAW.DXF"), head() + END) << what;
            ASSERT_EQ(ov.size(), 1u) << what;
            EXPECT_EQ(ov[0].name, "DRAW.DXF") << what;
            EXPECT_EQ(ov[0].first.value, d.value) << what;
            EXPECT_EQ(ov[0].first.field, d.field) << what;
            EXPECT_EQ(ov[0].count, 1) << what;
        }
    }
}
