// The converter frame: text helpers, the limit record, the control file
// and the guard that keeps the output off the run's files.
#include <gtest/gtest.h>

#include <string>

#include "common/tool.hpp"
#include "converters/frame.hpp"
#include "converters/tests/frame_test.hpp"
#include "converters/tests/tool_run.hpp"

namespace {

using convtest::crlf;
using convtest::FrameTest;
using convtest::pad90;
using convtest::read_file;
using convtest::write_file;

using convtest::kErrHead;

// ucase upper-cases only the first n characters. The cp850 'ä' is the ninth byte of "Profil 3ä",
// so with n of 8 it lies outside the changed part and stays as it is.
TEST(TextHelpers, Ucase) {
    std::string t = wsp::cp850("Profil 3ä");
    conv::ucase(t, 8);
    EXPECT_EQ(t, wsp::cp850("PROFIL 3ä"));

    std::string u = "abc def";
    // An n of 2 changes only "ab", an n of 0 changes nothing, and an n past the end (100)
    // upper-cases the whole string without running beyond it.
    conv::ucase(u, 2);
    EXPECT_EQ(u, "ABc def");
    conv::ucase(u, 0);
    EXPECT_EQ(u, "ABc def");
    conv::ucase(u, 100);
    EXPECT_EQ(u, "ABC DEF");
}

TEST(TextHelpers, ColumnsAndLengths) {
    // cols takes 1-based, inclusive columns: 1..4 of "Type RM Length" gives "Type" and 6..7 gives
    // "RM". A range running past the end is cut (3..10 of "Type" gives "pe"), and a start past the
    // end or an end before the start gives an empty string.
    EXPECT_EQ(conv::cols("Type RM Length", 1, 4), "Type");
    EXPECT_EQ(conv::cols("Type RM Length", 6, 7), "RM");
    EXPECT_EQ(conv::cols("Type", 3, 10), "pe");
    EXPECT_EQ(conv::cols("Type", 5, 10), "");
    EXPECT_EQ(conv::cols("Type", 3, 2), "");
    // fixlen blank-pads or cuts to exactly n characters, while trim_right drops only trailing
    // blanks and keeps the inner one.
    EXPECT_EQ(conv::fixlen("abc", 5), "abc  ");
    EXPECT_EQ(conv::fixlen("abcdef", 4), "abcd");
    EXPECT_EQ(conv::trim_right("ab c  "), "ab c");
}

// The line reader holds a line whole (however long) or cut at the columns
// a format reads, blank-padded when shorter.
TEST(LineReader, HoldsTheLineInItsForm) {
    // Each case pairs a form with an input line and the exact string that hold_line must return
    // for it.
    struct Case {
        conv::LineForm form;
        std::string line, held;
    };
    // At 103 columns with a trailing "z", this line shows that the whole-line form neither cuts
    // nor trims a line longer than 90 columns.
    const std::string long_line = std::string(100, 'a') + "  z";
    const Case cases[] = {
        {conv::kWholeLine, "", pad90("")},
        {conv::kWholeLine, "Type RM", pad90("Type RM")},
        {conv::kWholeLine, std::string(90, 'x'), std::string(90, 'x')},
        {conv::kWholeLine, long_line, long_line},  // the whole line, beyond 90 columns
        {conv::kWholeLine, "ab   ", pad90("ab")},
        {conv::cut_at(79), "", std::string(79, ' ')},
        {conv::cut_at(79), "x", "x" + std::string(78, ' ')},
        {conv::cut_at(79), std::string(79, 'y'), std::string(79, 'y')},
        {conv::cut_at(79), std::string(79, 'y') + "Z", std::string(79, 'y')},
        {conv::cut_at(80), "66" + std::string(85, '1'), "66" + std::string(78, '1')},
    };
    // SCOPED_TRACE labels each failure with its input line, because one test checks every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(conv::hold_line(c.line, c.form), c.held);
    }
}

// A source hands out its lines in its form and counts them; a line that
// cannot be read leaves the line as it was and counts too.
TEST(LineReader, SourceHandsOutLinesInItsForm) {
    // The test expects the "<error>" entry to come back as Status::Error. The 95-column entry is
    // longer than the padded width of the whole-line form.
    convtest::ListSource whole({"abc", "<error>", std::string(95, 'q')});
    std::string line = "before";
    // Traced: "abc" comes back padded, the failed read leaves the padded "abc" in place, and the
    // 95-column line comes back whole. line_number reaches 3 counting the failed line, and at End
    // neither the line nor the count changes.
    EXPECT_EQ(whole.next(line), fmtrec::Status::Ok);
    EXPECT_EQ(line, pad90("abc"));
    EXPECT_EQ(whole.next(line), fmtrec::Status::Error);
    EXPECT_EQ(line, pad90("abc"));
    EXPECT_EQ(whole.next(line), fmtrec::Status::Ok);
    EXPECT_EQ(line, std::string(95, 'q'));
    EXPECT_EQ(whole.line_number(), 3);
    EXPECT_EQ(whole.next(line), fmtrec::Status::End);
    EXPECT_EQ(line, std::string(95, 'q'));
    EXPECT_EQ(whole.line_number(), 3);

    // A source built with cut_at(79) hands out its 85-column line cut to 79 columns.
    convtest::ListSource cut({std::string(85, 'c')}, conv::cut_at(79));
    EXPECT_EQ(cut.next(line), fmtrec::Status::Ok);
    EXPECT_EQ(line, std::string(79, 'c'));
}

TEST(TextHelpers, LimitRecord) {
    // limit_record writes a blank, the name, " = " and the number with no padding, so the width
    // follows the digits (four for 1998, one for 7).
    EXPECT_EQ(conv::limit_record("MAXPRF", 1998), " MAXPRF = 1998");
    EXPECT_EQ(conv::limit_record("MAXPKT", 599), " MAXPKT = 599");
    EXPECT_EQ(conv::limit_record("MAXMAN", 20), " MAXMAN = 20");
    EXPECT_EQ(conv::limit_record("MAXN", 7), " MAXN = 7");
}

// GEOM.G01 is opened as input unit 12 under a name with trailing blanks. Every listed output name
// must then be refused: the input in another letter case or reached through sub/.., the control,
// log or error file of DUNAVEL in any case, the noted PROJ.BRK, or a blank name.
TEST_F(FrameTest, OutputNeverReplacesAFileOfTheRun) {
    write_file(dir_ / "GEOM.G01", "geometry\n");
    std::filesystem::create_directory(dir_ / "sub");
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        EXPECT_TRUE(fr.open_input(12, "GEOM.G01   "));
        fr.note_file("PROJ.BRK");  // an optional input that does not exist yet
        for (const char* name : {"GEOM.G01", "geom.g01", "sub/../GEOM.G01", "sub\\..\\geom.G01", "DUNAVEL.CTR",
                                 "dunavel.ctr", "DUNAVEL.LOG", "Dunavel.Err", "proj.brk", "  "})
            EXPECT_FALSE(fr.open_output(conv::kOutUnit, name)) << name;
        // Closing unit 12 does not lift the protection. A new name with trailing blanks is still
        // accepted, and its file holds "99" with a CR LF end.
        fr.units.close(12);  // closed inputs stay protected
        EXPECT_FALSE(fr.open_output(conv::kOutUnit, "GEOM.G01"));
        EXPECT_TRUE(fr.open_output(conv::kOutUnit, "NEW.LWA   "));
        fr.units.put(conv::kOutUnit, "99");
    });
    // After the run, the input and the control file keep the bytes the fixture gave them, and the
    // noted PROJ.BRK was never created under either case.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(dir_ / "GEOM.G01"), "geometry\n");
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.CTR"), "x\n");
    EXPECT_EQ(read_file(dir_ / "NEW.LWA"), "99\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "proj.brk"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "PROJ.BRK"));
}

// Without a control file, start() ends the run with status 1, so ADD_FAILURE is reached only if
// start returns. The error file holds the head and the message, and the log holds only the title
// line, both with CR LF ends.
TEST_F(FrameTest, MissingControlFile) {
    std::filesystem::remove(dir_ / "DUNAVEL.CTR");
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "DATENUMSETZPROGRAMM  HEC-RAS - LWA");
        fr.start();
        ADD_FAILURE() << "the run goes on without its control file";
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.ERR"),
              crlf(kErrHead + " **** FEHLER Steuerdatei DUNAVEL.CTR ****\n      pruefen, ob verfuegbar \n"));
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.LOG"), crlf(" DATENUMSETZPROGRAMM  HEC-RAS - LWA\n"));
}

// The control file is found under its lower-case name; control_line yields its one line "x" and
// then false at the end.
TEST_F(FrameTest, ControlFileFoundWhateverTheCaseOfItsName) {
    std::filesystem::rename(dir_ / "DUNAVEL.CTR", dir_ / "dunavel.ctr");
    std::string line;
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "T");
        fr.start();
        EXPECT_TRUE(fr.control_line(line));
        std::string more;
        EXPECT_FALSE(fr.control_line(more));
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(line, "x");
}

}  // namespace
