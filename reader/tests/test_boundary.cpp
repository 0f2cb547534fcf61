// Boundary records: SA40 and its value lines written in each layout and read
// back, with the columns pinned.
#include <gtest/gtest.h>

#include <string>

#include "reader/boundary.hpp"

namespace {

using fmtrec::Status;
using wsp::Sa40;
using wsp::Sa40Layout;

// Builds a run of n blanks for the expected padding between fixed columns.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Pads or cuts a text to the 40 columns of the SA40 text field; "Hochwasser 2026" has 15
// characters and gets 25 blanks.
std::string text40(const std::string& s) {
    std::string r = s;
    r.resize(40, ' ');
    return r;
}

// The full layout writes every field: IRB in columns 3-4, IQTYP in 5-6, WSP and HE in eight
// columns each from 7 and 15, SJO with five decimals in 23-32, then the flag and number, and the
// text in 40-79, so the line is 39 plus 40 characters long.
TEST(BoundaryRecords, FullLayoutRoundTrip) {
    Sa40 r;
    r.irb = 44;
    r.iqtyp = 3;
    r.wsp = 101.75f;
    r.he = 102.5f;
    r.sjo = 0.00125f;
    r.flag35 = 1;
    r.number = 12;
    r.text = text40("Hochwasser 2026");
    const std::string line = wsp::write_sa40(r, Sa40Layout::Full).str();
    //                         3 5 7       15      23        33 35 38 40
    EXPECT_EQ(line, "4044 3  101.75  102.50   0.00125  1  12" + text40("Hochwasser 2026"));

    Sa40 b;
    ASSERT_EQ(wsp::read_sa40(line, b), Status::Ok);
    EXPECT_EQ(b.code, "40");
    EXPECT_EQ(b.irb, 44);
    EXPECT_EQ(b.iqtyp, 3);
    EXPECT_EQ(b.wsp, 101.75f);
    EXPECT_EQ(b.he, 102.5f);
    EXPECT_EQ(b.sjo, 0.00125f);
    EXPECT_EQ(b.flag35, 1);
    EXPECT_EQ(b.number, 12);
    EXPECT_EQ(b.text, text40("Hochwasser 2026"));
}

// An unset HE is written as 0.00, a negative IRB takes both of its columns, and a 4-character text
// is right-justified in its field: 39 + 36 blanks + 4 gives 79 characters.
TEST(BoundaryRecords, ShortTextLandsInTheLastColumns) {
    Sa40 r;
    r.irb = -4;
    r.iqtyp = 1;
    r.wsp = -1.5f;
    r.sjo = 0.001f;
    r.text = "EREI";
    const std::string line = wsp::write_sa40(r, Sa40Layout::Full).str();
    EXPECT_EQ(line, "40-4 1   -1.50    0.00   0.00100  0   0" + sp(36) + "EREI");
    EXPECT_EQ(line.substr(75, 4), "EREI");  // columns 76-79

    Sa40 b;
    ASSERT_EQ(wsp::read_sa40(line, b), Status::Ok);
    EXPECT_EQ(b.irb, -4);
    EXPECT_EQ(b.wsp, -1.5f);
    // The reader keeps the text columns as they stand, leading blanks included.
    EXPECT_EQ(b.text, sp(36) + "EREI");
}

// The slope layout stops at column 32, after SJO; flag, number and text are left out whatever they
// hold.
TEST(BoundaryRecords, LineEndingAfterTheSlope) {
    Sa40 r;
    r.irb = 1;
    r.iqtyp = 0;
    r.wsp = 100.0f;
    r.sjo = 0.001f;
    r.flag35 = 7;  // not written in this layout
    r.number = 3;
    r.text = "not written";
    const std::string line = wsp::write_sa40(r, Sa40Layout::ToSlope).str();
    EXPECT_EQ(line, "40 1 0  100.00    0.00   0.00100");

    // Fields preset to 9 and "x" show that read_sa40 sets every field, also those beyond the end
    // of the short line.
    Sa40 b;
    b.flag35 = 9;
    b.number = 9;
    b.text = "x";
    ASSERT_EQ(wsp::read_sa40(line, b), Status::Ok);
    EXPECT_EQ(b.irb, 1);
    EXPECT_EQ(b.iqtyp, 0);
    EXPECT_EQ(b.wsp, 100.0f);
    EXPECT_EQ(b.he, 0.0f);
    EXPECT_EQ(b.sjo, 0.001f);
    EXPECT_EQ(b.flag35, 0);  // blank columns read as zero
    EXPECT_EQ(b.number, 0);
    EXPECT_EQ(b.text, sp(40));
}

// The variant layout leaves columns 33-37 blank, writes the number in 38-39 and only 20 text
// columns, 40-59; the reader pads the text back to 40.
TEST(BoundaryRecords, FlowVariantLayout) {
    Sa40 r;
    r.irb = 5;
    r.iqtyp = 5;
    r.wsp = 100.0f;
    r.sjo = 0.0012f;
    r.flag35 = 4;  // column 35 stays blank in this layout
    r.number = 2;
    r.text = "HQ 100" + sp(24);
    const std::string line = wsp::write_sa40(r, Sa40Layout::Variant).str();
    EXPECT_EQ(line, "40 5 5  100.00    0.00   0.00120" + sp(5) + " 2HQ 100" + sp(14));
    EXPECT_EQ(line.size(), 59u);

    Sa40 b;
    ASSERT_EQ(wsp::read_sa40(line, b), Status::Ok);
    EXPECT_EQ(b.irb, 5);
    EXPECT_EQ(b.iqtyp, 5);
    EXPECT_EQ(b.sjo, 0.0012f);
    EXPECT_EQ(b.flag35, 0);
    EXPECT_EQ(b.number, 2);
    EXPECT_EQ(b.text, text40("HQ 100"));

    r.text = "Hochwasser mit Vorland 2026";  // only its first 20 characters
    EXPECT_EQ(wsp::write_sa40(r, Sa40Layout::Variant),
              "40 5 5  100.00    0.00   0.00120" + sp(5) + " 2Hochwasser mit Vorla");
}

// A stray character inside a numeric field fails the read: in WSP (columns 7-14), in IRB (3-4) and
// at column 35.
TEST(BoundaryRecords, Sa40ReadErrors) {
    Sa40 b;
    EXPECT_EQ(wsp::read_sa40("40 5 5  1x0.00", b), Status::Error);
    EXPECT_EQ(wsp::read_sa40("40 x", b), Status::Error);
    EXPECT_EQ(wsp::read_sa40("40 1 0  100.00    0.00   0.00100  x", b), Status::Error);
}

// A value line is the code, ten blank columns and up to four eight-column values in 13-44; the
// count argument sets how many are written and so where the line ends, 0 leaving only the code.
TEST(BoundaryRecords, ValueLines) {
    wsp::ValueLine v;
    v.code = "91";
    v.v[0] = 12.5f;
    v.v[1] = 25.0f;
    v.v[2] = 35.0f;
    v.v[3] = 25.0f;
    EXPECT_EQ(wsp::write_value_line(v, 4), "91" + sp(10) + "   12.50   25.00   35.00   25.00");
    EXPECT_EQ(wsp::write_value_line(v, 1), "91" + sp(10) + "   12.50");
    EXPECT_EQ(wsp::write_value_line(v, 0), "91");

    wsp::ValueLine b;
    ASSERT_EQ(wsp::read_value_line(wsp::write_value_line(v, 4).str(), b), Status::Ok);
    EXPECT_EQ(b.code, "91");
    EXPECT_EQ(b.v[0], 12.5f);
    EXPECT_EQ(b.v[1], 25.0f);
    EXPECT_EQ(b.v[2], 35.0f);
    EXPECT_EQ(b.v[3], 25.0f);

    // A flow-change line of DUNAVEL: the station in columns 3-12 is not a
    // value, the discharge in 13-20 is V1.
    wsp::ValueLine d;
    // Columns past the end of a short line read as zero.
    ASSERT_EQ(wsp::read_value_line("21   1150.00  15.000", d), Status::Ok);
    EXPECT_EQ(d.code, "21");
    EXPECT_EQ(d.v[0], 15.0f);
    EXPECT_EQ(d.v[1], 0.0f);

    // Implied decimals; columns after 44 are not read.
    wsp::ValueLine e;
    // A field without a decimal point has two implied decimals, so 100 gives 1.0, 250 gives 2.5
    // and 1 gives 0.01; 2.50 is taken as written.
    ASSERT_EQ(wsp::read_value_line("93" + sp(10) + "     100     250    2.50       1 not read", e), Status::Ok);
    EXPECT_EQ(e.v[0], 1.0f);
    EXPECT_EQ(e.v[1], 2.5f);
    EXPECT_EQ(e.v[2], 2.5f);
    EXPECT_EQ(e.v[3], 0.01);

    wsp::ValueLine f;
    EXPECT_EQ(wsp::read_value_line("90" + sp(10) + "   1.0x0", f), Status::Error);

    // The values in double precision, as written: a discharge of seven
    // digits and values a single-precision real does not hold.
    wsp::ValueLine g;
    // The four fields abut with no blank between them, so they are split by column alone.
    ASSERT_EQ(wsp::read_value_line("94" + sp(10) + "15000.00 1234.5699999.9912345.67", g), Status::Ok);
    EXPECT_EQ(g.v[0], 15000.0);
    EXPECT_EQ(g.v[1], 1234.56);
    EXPECT_EQ(g.v[2], 99999.99);
    EXPECT_EQ(g.v[3], 12345.67);
}

TEST(BoundaryRecords, EndLineAndLayoutCodes) {
    // Any line whose first two columns are 41 ends the value lines, whatever follows; a lone "4"
    // is too short to match.
    EXPECT_TRUE(wsp::is_end_line("41"));
    EXPECT_TRUE(wsp::is_end_line("41   1150.00"));
    EXPECT_FALSE(wsp::is_end_line("40"));
    EXPECT_FALSE(wsp::is_end_line("4"));
    EXPECT_EQ(wsp::end_line(), "41");

    struct Rule {
        int iqtyp, ie, max_lines;
        bool until_end;
    };
    // IQTYP 1, 3, 4 and 6 allow one value line, 2 and 5 allow IE of them, 0, 7 and -1 none, and IE
    // 0 leaves 2 none; only IQTYP 5 reads until the end line, also when IE -3 gives it no counted
    // line.
    const Rule rules[] = {{1, 7, 1, false}, {2, 7, 7, false}, {3, 7, 1, false}, {4, 7, 1, false},
                          {5, 7, 7, true},  {6, 7, 1, false}, {0, 7, 0, false}, {7, 7, 0, false},
                          {-1, 7, 0, false}, {2, 0, 0, false}, {5, -3, 0, true}};
    for (const Rule& r : rules) {
        const wsp::ValueLineRule got = wsp::value_line_rule(r.iqtyp, r.ie);
        EXPECT_EQ(got.max_lines, r.max_lines) << "IQTYP " << r.iqtyp << " IE " << r.ie;
        EXPECT_EQ(got.until_end_line, r.until_end) << "IQTYP " << r.iqtyp << " IE " << r.ie;
    }
}

}  // namespace
