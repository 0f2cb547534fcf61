// The pen-plot calls: starting drawings (names, counter, log, failures),
// pens, pen codes, texts and their factor rule, circles, arcs, the frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/files.hpp"
#include "plot/hgsu.hpp"
#include "plot/tests/dxfcheck.hpp"
#include "plot/tests/tempdir.hpp"

using hgsu::Plot;
using plottest::TempDir;

namespace {

// Unit number handed to plots as its error unit; only FileThatCannotBeOpened opens it, to
// PLOT.ERR, and checks what plots writes there.
constexpr int ERR = 12;
// Unit number of the log. Each test opens it with units.open_out and passes it to the Plot
// constructor, and plots writes one "FILE = <name> wird erstellt" line there per drawing it
// starts.
constexpr int LOG = 13;

// Starts a drawing named <prefix>001.DXF with a fresh counter.
void start(Plot& p, const std::string& prefix) {
    // plots builds the file name from the first five characters of PRONAM and the counter it
    // advances, so n = 0 gives <prefix>001.DXF.
    p.PRONAM = prefix;
    float x, y;
    int n = 0;
    p.plots(ERR, x, y, n);
    // ASSERT_TRUE in a void helper leaves only start, not the calling test, so a failed start
    // still lets the test's own checks run and fail.
    ASSERT_TRUE(p.drawing());
}

}  // namespace

TEST(Plots, NamesTheFilesByPrefixAndCounter) {
    struct Case {
        const char* prefix;
        int count_in;
        const char* name;
        int count_out;
    };
    // Each case is prefix, counter in, expected file name, counter out. The counter has three
    // digits: 999 advances to 1000, which wraps to 000 and returns 0. The prefix is cut or
    // blank-padded to exactly five characters.
    const Case cases[] = {
        {"ABCDE", 0, "ABCDE001.DXF", 1},
        {"ABCDE", 6, "ABCDE007.DXF", 7},
        {"ABCDE", 998, "ABCDE999.DXF", 999},
        {"ABCDE", 999, "ABCDE000.DXF", 0},  // the 1000th drawing of a run
        {"ab___", 41, "ab___042.DXF", 42},
        {"XY", 0, "XY   001.DXF", 1},        // a short prefix is padded with blanks
        {"LONGNAME", 0, "LONGN001.DXF", 1},  // only five characters count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        {
            // Units and Plot live in this block so both are destroyed before the checks below read
            // the log and the drawing.
            wspio::Units units;
            ASSERT_TRUE(units.open_out(LOG, "PLOT.LOG"));
            Plot p(units, LOG);
            p.PRONAM = c.prefix;
            // x and y start at 9 so that the checks below show a successful plots sets both to 0.
            float x = 9.0f, y = 9.0f;
            int n = c.count_in;
            EXPECT_TRUE(p.plots(ERR, x, y, n));
            EXPECT_EQ(n, c.count_out);
            EXPECT_EQ(x, 0.0f);
            EXPECT_EQ(y, 0.0f);
            // Code 999 is the end mark that finishes the drawing.
            p.plot(0.0f, 0.0f, 999);
        }
        EXPECT_TRUE(std::filesystem::exists(c.name));
        // The log line ends in CR LF and is the only line for one drawing.
        EXPECT_EQ(dxfcheck::slurp("PLOT.LOG"), std::string("   FILE = ") + c.name + " wird erstellt\r\n");
        EXPECT_TRUE(dxfcheck::readable(tmp.file(c.name)));
    }
}

TEST(Plots, SuccessiveDrawingsOfARun) {
    TempDir tmp;
    {
        wspio::Units units;
        ASSERT_TRUE(units.open_out(LOG, "RUN.LOG"));
        Plot p(units, LOG);
        p.PRONAM = "RUN__";
        float x, y;
        int n = 0;
        p.plots(ERR, x, y, n);
        // Each drawing gets one line from the reset pen position (0,0) to a point whose x is 1, 2
        // or 3.
        p.plot(1.0f, 1.0f, 2);
        p.plot(0.0f, 0.0f, 999);
        p.plots(ERR, x, y, n);
        p.plot(2.0f, 2.0f, 2);
        // no end mark: the next drawing (or the end of the run) finishes it
        p.plots(ERR, x, y, n);
        // Three successful plots calls from 0 leave the counter at 3.
        EXPECT_EQ(n, 3);
        p.plot(3.0f, 3.0f, 2);
        p.plot(0.0f, 0.0f, 999);
    }
    // One log line per drawing, in the order plots opened them.
    EXPECT_EQ(dxfcheck::slurp("RUN.LOG"),
              "   FILE = RUN__001.DXF wird erstellt\r\n"
              "   FILE = RUN__002.DXF wird erstellt\r\n"
              "   FILE = RUN__003.DXF wird erstellt\r\n");
    const char* files[] = {"RUN__001.DXF", "RUN__002.DXF", "RUN__003.DXF"};
    const float ends[] = {1.0f, 2.0f, 3.0f};
    for (int i = 0; i < 3; ++i) {
        // The second vertex's x is that drawing's own end point, so each file holds its own line
        // and none of the others.
        const auto ents = dxfcheck::read_entities(files[i]);
        ASSERT_EQ(ents.size(), 1u) << files[i];
        ASSERT_EQ(ents[0].vertices.size(), 2u);
        EXPECT_EQ(ents[0].vertices[1].num(10), ends[i]);
    }
    // All three files go to a single run of the check script.
    EXPECT_TRUE(dxfcheck::readable({tmp.file(files[0]), tmp.file(files[1]), tmp.file(files[2])}));
}

// A new drawing resets colour, line type and pen position, not the layer.
TEST(Plots, NewDrawingResetsColourLineTypeAndPenButNotTheLayer) {
    TempDir tmp;
    {
        Plot p;
        start(p, "RESET");
        // Pen 5, line type 4 and layer 5 are set before the new drawing, so the checks on RESET002
        // show which of them plots resets.
        int pen = 5;
        p.newpen(pen);
        p.linetyp(4);
        p.laynr = 5;
        // A move to (7,8); the checks after the next plots show that plots puts the pen back at
        // (0,0).
        p.plot(7.0f, 8.0f, 3);
        p.plot(0.0f, 0.0f, 999);
        float x, y;
        int n = 1;
        p.plots(ERR, x, y, n);
        EXPECT_EQ(p.XOLD, 0.0f);
        EXPECT_EQ(p.YOLD, 0.0f);
        // The line starts at the reset pen position, so its first vertex is (0,0).
        p.plot(1.0f, 2.0f, 2);
        p.plot(0.0f, 0.0f, 999);
    }
    const auto ents = dxfcheck::read_entities("RESET002.DXF");
    ASSERT_EQ(ents.size(), 1u);
    // Layer number 5 is still written as LAY5 in the second drawing.
    EXPECT_EQ(ents[0].at(8), "LAY5");
    EXPECT_EQ(ents[0].at(6), "CONTINUOUS");
    // After the reset the colour is 1 and the line type CONTINUOUS. The colour value is
    // right-aligned in six characters.
    EXPECT_EQ(ents[0].at(62), "     1");
    EXPECT_EQ(ents[0].vertices[0].num(10), 0.0);
    EXPECT_EQ(ents[0].vertices[0].num(20), 0.0);
    EXPECT_TRUE(dxfcheck::readable({tmp.file("RESET001.DXF"), tmp.file("RESET002.DXF")}));
}

// A drawing file that cannot be opened is reported on the log and on the
// error unit, where its name follows; plots tells the caller, nothing else
// changes, and the calls that follow write nothing.
TEST(Plots, FileThatCannotBeOpened) {
    struct Case {
        const char* why;
        std::string prefix;
        std::string name;
    };
    // Each prefix makes a name that plots cannot open. The NUL case builds both strings with
    // explicit lengths so that the byte stays inside them.
    const Case cases[] = {
        {"a directory of that name", "DIREC", "DIREC001.DXF"},
        {"an input of the run", "INPUT", "INPUT001.DXF"},
        {"a prefix naming another directory", "/ABCD", "/ABCD001.DXF"},
        {"a prefix with a drive", "C:ABC", "C:ABC001.DXF"},
        {"a prefix with a NUL byte", std::string("A\0CDE", 5), std::string("A\0CDE001.DXF", 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir tmp;
        // The directory is made in every case, so the is_directory check below holds whichever
        // prefix is tried.
        std::filesystem::create_directory("DIREC001.DXF");
        const std::string input = "keep me\r\n";
        {
            std::FILE* f = std::fopen("INPUT001.DXF", "wb");
            ASSERT_NE(f, nullptr);
            std::fputs(input.c_str(), f);
            std::fclose(f);
        }
        {
            wspio::Units units;
            ASSERT_TRUE(units.open_out(LOG, "PLOT.LOG"));
            ASSERT_TRUE(units.open_out(ERR, "PLOT.ERR"));
            // Unit 20 holds INPUT001.DXF open for reading, and the INPUT case expects plots to
            // fail on that name.
            ASSERT_TRUE(units.open_in(20, "INPUT001.DXF"));
            Plot p(units, LOG);
            p.PRONAM = c.prefix;
            // Position, pen position and pen are set to values other than the reset ones, so the
            // checks show that a failed plots changes none of them.
            float x = 7.0f, y = 8.0f;
            p.XOLD = 1.5f;
            p.YOLD = 2.5f;
            int pen = 4;
            p.newpen(pen);
            int n = 0;
            EXPECT_FALSE(p.plots(ERR, x, y, n));
            // The counter still advances when the open fails.
            EXPECT_EQ(n, 1);
            EXPECT_EQ(x, 7.0f);
            EXPECT_EQ(y, 8.0f);
            EXPECT_EQ(p.XOLD, 1.5f);
            EXPECT_EQ(p.YOLD, 2.5f);
            EXPECT_EQ(p.col, 4);
            EXPECT_FALSE(p.is_open());
            EXPECT_FALSE(p.drawing());
            // These calls come after the failure; the checks below expect no file to appear for
            // any of them.
            p.plot(3.0f, 3.0f, 2);
            p.symbol(0.0f, 0.0f, 1.0f, "X", 0.0f, 0.0f, 1);
            p.plot(0.0f, 0.0f, 999);
        }
        // The name is written byte for byte, so in the NUL case the log carries the NUL byte too.
        EXPECT_EQ(dxfcheck::slurp("PLOT.LOG"), std::string("   FILE = ") + c.name +
                                                   " wird erstellt\r\n"
                                                   "   **** FEHLER ERGEBNISDATEI ****\r\n");
        // The message names the file that could not be opened.
        EXPECT_EQ(dxfcheck::slurp("PLOT.ERR"), "   **** FEHLER ERGEBNISDATEI ****\r\n      Datei : " + c.name + "\r\n");
        // The input file must be unchanged, not truncated or overwritten.
        EXPECT_EQ(dxfcheck::slurp("INPUT001.DXF"), input);
        EXPECT_TRUE(std::filesystem::is_directory("DIREC001.DXF"));
        EXPECT_FALSE(std::filesystem::exists("/ABCD001.DXF"));
        // Opening the name only up to its NUL byte would have made a file called A; none may
        // exist.
        EXPECT_FALSE(std::filesystem::exists("A"));
    }
}

TEST(Plots, FailureAfterADrawingFinishesThePreviousFile) {
    TempDir tmp;
    // A directory with the second drawing's name makes the next plots fail.
    std::filesystem::create_directory("NEXT_002.DXF");
    {
        Plot p;
        start(p, "NEXT_");
        p.plot(1.0f, 0.0f, 2);
        float x, y;
        int n = 1;
        p.plots(ERR, x, y, n);  // cannot open NEXT_002.DXF
        EXPECT_FALSE(p.is_open());
    }
    // The failed plots must still finish NEXT_001.DXF: read_entities throws unless the ENTITIES
    // section is closed with ENDSEC.
    EXPECT_EQ(dxfcheck::read_entities("NEXT_001.DXF").size(), 1u);
    EXPECT_TRUE(dxfcheck::readable(tmp.file("NEXT_001.DXF")));
}

TEST(Newpen, ClampsAndWritesBack) {
    TempDir tmp;
    // Pairs of given pen and expected pen. Below 0 gives 0, 0 gives 256, above 256 gives 1, and
    // 1..256 stay as given.
    const int cases[][2] = {{0, 256}, {-5, 0}, {300, 1}, {1, 1}, {256, 256}, {257, 1}, {-1, 0}, {42, 42}};
    {
        Plot p;
        start(p, "PENS_");
        float x = 0.0f;
        for (const auto& c : cases) {
            int pen = c[0];
            p.newpen(pen);
            EXPECT_EQ(pen, c[1]) << c[0];
            EXPECT_EQ(p.col, c[1]) << c[0];
            x += 1.0f;
            // Each step draws a line from the previous x, so each pen's colour lands on its own
            // polyline, in case order.
            p.plot(x, 0.0f, 2);
        }
        p.plot(0.0f, 0.0f, 999);
    }
    const auto ents = dxfcheck::read_entities("PENS_001.DXF");
    ASSERT_EQ(ents.size(), std::size(cases));
    // stoi reads the right-aligned colour value, such as "     6", to a plain number.
    for (std::size_t i = 0; i < ents.size(); ++i) EXPECT_EQ(std::stoi(ents[i].at(62)), cases[i][1]);
    EXPECT_TRUE(dxfcheck::readable(tmp.file("PENS_001.DXF")));
}

// The longitudinal section passes its pens unchanged: nothing is written
// back, and the colour of a pen outside 0..256 is still a valid colour.
TEST(Newpen, KeepRuleLeavesThePenAlone) {
    const int cases[][2] = {{0, 0}, {-5, 0}, {300, 1}, {1, 1}, {256, 256}, {12, 12}};
    // A Plot made with PenRule::Keep; no drawing is started, and newpen is still expected to set
    // col.
    Plot p(hgsu::PenRule::Keep);
    for (const auto& c : cases) {
        int pen = c[0];
        p.newpen(pen);
        EXPECT_EQ(pen, c[0]);
        // col follows the clamped rule except that 0 stays 0; the caller's pen keeps its given
        // value.
        EXPECT_EQ(p.col, c[1]) << c[0];
    }
}

TEST(Plot, PenCodes) {
    TempDir tmp;
    {
        Plot p;
        start(p, "CODES");
        p.plot(4.0f, 5.0f, 3);  // move only
        EXPECT_EQ(p.XOLD, 4.0f);
        EXPECT_EQ(p.YOLD, 5.0f);
        p.plot(6.0f, 7.0f, 2);   // 1: (4,5)-(6,7)
        p.plot(8.0f, 9.0f, -2);  // 2: (6,7)-(8,9)
        p.plot(0.0f, 0.0f, 3);
        // A negative code after a move to (0,0) still gives a polyline, here from (0,0) to (0,0).
        p.plot(0.0f, 0.0f, -3);  // 3: a polyline of length 0
        p.plot(1.0f, 1.0f, 0);   // 4: any other code draws
        p.plot(2.0f, 3.0f, 3);
        // The end mark does not move the pen: XOLD and YOLD keep the last move's point (2,3).
        p.plot(0.0f, 0.0f, 999);  // a move before the end writes nothing
        EXPECT_EQ(p.XOLD, 2.0f);
        EXPECT_EQ(p.YOLD, 3.0f);
    }
    const auto ents = dxfcheck::read_entities("CODES001.DXF");
    const float want[][4] = {{4, 5, 6, 7}, {6, 7, 8, 9}, {0, 0, 0, 0}, {0, 0, 1, 1}};
    ASSERT_EQ(ents.size(), std::size(want));
    for (std::size_t i = 0; i < ents.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ents[i].type, "POLYLINE");
        // Group 66 with value 1 marks that VERTEX entities follow the POLYLINE.
        EXPECT_EQ(ents[i].at(66), "     1");
        ASSERT_EQ(ents[i].vertices.size(), 2u);
        // The vertices sit on layer "0".
        EXPECT_EQ(ents[i].vertices[0].at(8), "0");
        EXPECT_EQ(ents[i].vertices[0].num(10), want[i][0]);
        EXPECT_EQ(ents[i].vertices[0].num(20), want[i][1]);
        EXPECT_EQ(ents[i].vertices[1].num(10), want[i][2]);
        EXPECT_EQ(ents[i].vertices[1].num(20), want[i][3]);
    }
    EXPECT_TRUE(dxfcheck::readable(tmp.file("CODES001.DXF")));
}

TEST(Symbol, FactorDecidesWhetherATextIsWritten) {
    TempDir tmp;
    {
        Plot p;
        start(p, "FACT_");
        p.factor(1.0f);
        // A text is written only when height times factor is greater than 0.001. Here 0.001 times
        // 1 is not.
        p.symbol(1.0f, 1.0f, 0.001f, "NO1", 0.0f, 0.0f, 3);    // 0.001 <= 0.001
        p.symbol(1.0f, 1.0f, 0.0011f, "YES1", 0.0f, 0.0f, 4);  // height prints 0.00
        p.symbol(1.0f, 1.0f, 0.0f, "NO2", 0.0f, 0.0f, 3);
        p.symbol(1.0f, 1.0f, -1.0f, "NO3", 0.0f, 0.0f, 3);
        p.factor(0.0f);
        // With factor 0 every product is 0, so neither symbol nor number writes anything.
        p.symbol(1.0f, 1.0f, 10.0f, "NO4", 0.0f, 0.0f, 3);  // factor 0: no texts at all
        p.number(1.0f, 1.0f, 10.0f, 5.0f, 0.0f, 1);
        p.factor(2.0f);
        p.symbol(1.0f, 1.0f, 0.0006f, "YES2", 0.0f, 0.0f, 4);  // 0.0012 > 0.001
        p.symbol(1.0f, 1.0f, 0.0005f, "NO5", 0.0f, 0.0f, 3);   // 0.001 <= 0.001
        p.factor(0.5f);
        // Height 3 times factor 0.5 is 1.5, above the limit, and the unscaled 3 is written.
        p.symbol(1.0f, 1.0f, 3.0f, "YES3", 0.0f, 0.0f, 4);  // the height is not scaled
        p.plot(0.0f, 0.0f, 999);
    }
    const auto ents = dxfcheck::read_entities("FACT_001.DXF");
    ASSERT_EQ(ents.size(), 3u);
    EXPECT_EQ(ents[0].at(1), "YES1");
    // The height is written with two decimals, so 0.0011 appears as 0.00 although the text was
    // kept.
    EXPECT_EQ(ents[0].at(40), "0.00");
    EXPECT_EQ(ents[1].at(1), "YES2");
    EXPECT_EQ(ents[1].at(40), "0.00");
    EXPECT_EQ(ents[2].at(1), "YES3");
    EXPECT_EQ(ents[2].at(40), "3.00");
    EXPECT_TRUE(dxfcheck::readable(tmp.file("FACT_001.DXF")));
}

TEST(Symbol, CountAndText) {
    TempDir tmp;
    // The bytes are expected back unchanged in group 1.
    const std::string umlaut = "M\x84h \x81\x94";  // code page 850 "Mäh üö"
    {
        Plot p;
        start(p, "TEXT_");
        int pen = 6;
        p.newpen(pen);
        p.linetyp(2);
        p.laynr = 7;
        p.plot(3.0f, 4.0f, 3);
        // A count of 9 covers all of "STATION  ", so the two trailing blanks stay.
        p.symbol(1.25f, -2.5f, 0.35f, "STATION  ", 0.0f, 90.0f, 9);  // trailing blanks kept
        p.symbol(1.0f, 1.0f, 0.5f, "ABC", 0.0f, 0.0f, 0);            // empty text
        p.symbol(1.0f, 1.0f, 0.5f, "ABC", 0.0f, 0.0f, -4);           // empty text
        // A count of 10 on a three-character text yields just "ABC".
        p.symbol(1.0f, 1.0f, 0.5f, "ABC", 0.0f, 0.0f, 10);           // never past the text
        p.symbol(1.0f, 1.0f, 0.5f, umlaut, 0.0f, 0.0f, 6);
        // The count of 7 covers all seven characters; each CR and each LF becomes one blank,
        // giving "A B C  ".
        p.symbol(1.0f, 1.0f, 0.5f, "A\rB\nC\r\n", 0.0f, 0.0f, 7);  // line ends become blanks
        EXPECT_EQ(p.XOLD, 3.0f);  // texts do not move the pen
        EXPECT_EQ(p.YOLD, 4.0f);
        p.plot(0.0f, 0.0f, 999);
    }
    const auto ents = dxfcheck::read_entities("TEXT_001.DXF");
    ASSERT_EQ(ents.size(), 6u);
    // A text's groups in file order: layer, colour, x, y, height, text, width factor 1.00 and
    // angle 90.00, all with two decimals.
    const std::vector<dxfcheck::Group> first = {{8, "LAY7"}, {62, "     6"}, {10, "1.25"}, {20, "-2.50"}, {40, "0.35"},
                                                {1, "STATION  "}, {41, "1.00"}, {50, "90.00"}};
    ASSERT_EQ(ents[0].groups.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(ents[0].groups[i].code, first[i].code);
        EXPECT_EQ(ents[0].groups[i].value, first[i].value);
    }
    // linetyp(2) was set, yet the TEXT has no group 6.
    EXPECT_FALSE(ents[0].has(6));  // a text carries no line type
    EXPECT_EQ(ents[1].at(1), "");
    EXPECT_EQ(ents[2].at(1), "");
    EXPECT_EQ(ents[3].at(1), "ABC");
    EXPECT_EQ(ents[4].at(1), umlaut);
    EXPECT_EQ(ents[5].at(1), "A B C  ");
    EXPECT_TRUE(dxfcheck::readable(tmp.file("TEXT_001.DXF")));
}

TEST(Number, WritesItsTextThroughSymbol) {
    TempDir tmp;
    {
        Plot p;
        start(p, "NUMB_");
        // One decimal turns -12.345 into "-12.3"; height and angle pass through to the text.
        p.number(2.0f, 3.0f, 0.2f, -12.345f, 90.0f, 1);
        p.number(2.0f, 3.0f, 0.2f, 1234.5f, 0.0f, -2);
        p.number(2.0f, 3.0f, 0.001f, 1.0f, 0.0f, 2);  // suppressed like any text
        p.plot(0.0f, 0.0f, 999);
    }
    const auto ents = dxfcheck::read_entities("NUMB_001.DXF");
    ASSERT_EQ(ents.size(), 2u);
    EXPECT_EQ(ents[0].at(1), "-12.3");
    EXPECT_EQ(ents[0].at(40), "0.20");
    EXPECT_EQ(ents[0].at(50), "90.00");
    // A count of -2 on 1234.5 is expected to give "123".
    EXPECT_EQ(ents[1].at(1), "123");
    EXPECT_TRUE(dxfcheck::readable(tmp.file("NUMB_001.DXF")));
}

TEST(KreisBogen, CircleAndArc) {
    TempDir tmp;
    {
        Plot p;
        start(p, "ARCS_");
        p.laynr = 11;
        // Line type 4 is written as CENTER and 6 as PHANTOM; the other tests show 2 as DASHED and
        // the reset type as CONTINUOUS.
        p.linetyp(4);
        int pen = 7;
        p.newpen(pen);
        p.plot(9.0f, 9.0f, 3);
        p.kreis(10.0f, -20.5f, 1.125f);
        p.laynr = 3;
        p.linetyp(6);
        p.bogen(100.0f, 0.0f, 2.5f, 270.0f, 45.0f);
        EXPECT_EQ(p.XOLD, 9.0f);  // neither moves the pen
        EXPECT_EQ(p.YOLD, 9.0f);
        p.plot(0.0f, 0.0f, 999);
    }
    const auto ents = dxfcheck::read_entities("ARCS_001.DXF");
    ASSERT_EQ(ents.size(), 2u);
    // Circle values are right-aligned in ten characters with two decimals; 1.125 appears as 1.12.
    // A circle has no group 30.
    const std::vector<dxfcheck::Group> circle = {{8, "LAY11"},     {6, "CENTER"},       {62, "     7"},
                                                 {10, "     10.00"}, {20, "    -20.50"}, {40, "      1.12"}};
    // An arc adds z as group 30, with value " 0.0", and its two angles, 50 and 51, after the
    // radius.
    const std::vector<dxfcheck::Group> arc = {{8, "LAY3"},         {6, "PHANTOM"},      {62, "     7"},
                                              {10, "    100.00"},  {20, "      0.00"},  {30, " 0.0"},
                                              {40, "      2.50"},  {50, "    270.00"},  {51, "     45.00"}};
    EXPECT_EQ(ents[0].type, "CIRCLE");
    ASSERT_EQ(ents[0].groups.size(), circle.size());
    for (std::size_t i = 0; i < circle.size(); ++i) {
        EXPECT_EQ(ents[0].groups[i].code, circle[i].code);
        EXPECT_EQ(ents[0].groups[i].value, circle[i].value);
    }
    EXPECT_EQ(ents[1].type, "ARC");
    ASSERT_EQ(ents[1].groups.size(), arc.size());
    for (std::size_t i = 0; i < arc.size(); ++i) {
        EXPECT_EQ(ents[1].groups[i].code, arc[i].code);
        EXPECT_EQ(ents[1].groups[i].value, arc[i].value);
    }
    // the z line of an arc has a two-character code line
    const auto ls = dxfcheck::lines("ARCS_001.DXF");
    bool found = false;
    for (std::size_t i = 0; i + 1 < ls.size(); ++i)
        if (ls[i] == "30" && ls[i + 1] == " 0.0") found = true;
    EXPECT_TRUE(found);
    EXPECT_TRUE(dxfcheck::readable(tmp.file("ARCS_001.DXF")));
}

TEST(Rand, FourLinesOnLayerZero) {
    TempDir tmp;
    {
        Plot p;
        start(p, "RAND_");
        p.laynr = 9;
        int pen = 3;
        p.newpen(pen);
        p.linetyp(2);
        // rand draws the four sides from corner (2.5,0.5) up, right, down and back, and leaves the
        // pen at that corner.
        p.rand(2.5f, 0.5f, 30.0f, 20.0f);
        // rand sets the layer to 0 and keeps it there; colour 3 and line type DASHED still apply
        // to all five lines.
        EXPECT_EQ(p.laynr, 0);
        EXPECT_EQ(p.XOLD, 2.5f);
        EXPECT_EQ(p.YOLD, 0.5f);
        p.plot(5.0f, 5.0f, 2);  // the layer stays 0 afterwards
        p.plot(0.0f, 0.0f, 999);
    }
    const auto ents = dxfcheck::read_entities("RAND_001.DXF");
    // Four frame sides, then the line from the pen's end corner (2.5,0.5) to (5,5).
    const float want[][4] = {{2.5f, 0.5f, 2.5f, 20.0f},
                             {2.5f, 20.0f, 30.0f, 20.0f},
                             {30.0f, 20.0f, 30.0f, 0.5f},
                             {30.0f, 0.5f, 2.5f, 0.5f},
                             {2.5f, 0.5f, 5.0f, 5.0f}};
    ASSERT_EQ(ents.size(), std::size(want));
    for (std::size_t i = 0; i < ents.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ents[i].at(8), "0");
        EXPECT_EQ(ents[i].at(6), "DASHED");
        EXPECT_EQ(ents[i].at(62), "     3");
        EXPECT_EQ(ents[i].vertices[0].num(10), want[i][0]);
        EXPECT_EQ(ents[i].vertices[0].num(20), want[i][1]);
        EXPECT_EQ(ents[i].vertices[1].num(10), want[i][2]);
        EXPECT_EQ(ents[i].vertices[1].num(20), want[i][3]);
    }
    EXPECT_TRUE(dxfcheck::readable(tmp.file("RAND_001.DXF")));
}

TEST(Delbla, LastNonBlankWithinFortyCharacters) {
    struct Case {
        std::string text;
        int l;
    };
    // delbla gives the 1-based position of the last non-blank among the first 40 characters, and 1
    // when there is none. Characters from the 41st on are ignored, and a shorter text counts as
    // padded with blanks.
    const Case cases[] = {
        {std::string(40, ' '), 1},
        {"AB" + std::string(38, ' '), 2},
        {std::string(39, ' ') + "X", 40},
        {std::string(40, 'X'), 40},
        {std::string(40, ' ') + "BEYOND", 1},  // only the first 40 count
        {"ABC", 3},                            // a shorter text counts as blank-padded
        {"", 1},
        {" A" + std::string(50, ' '), 2},
    };
    for (const Case& c : cases) EXPECT_EQ(hgsu::delbla(c.text), c.l) << '"' << c.text << '"';
}
