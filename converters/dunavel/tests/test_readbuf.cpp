// DUNAVEL's keyword-file reader, run on lines handed out one by one: the
// lines it passes over, the end of the file at "en", the first "*" of a
// line, and the read errors that end the run.
#include <gtest/gtest.h>

#include <string>

#include "common/tool.hpp"
#include "converters/dunavel/dunavel.hpp"
#include "converters/tests/frame_test.hpp"

namespace {

using namespace convtest;

class DunavelReadbuf : public FrameTest {};

TEST_F(DunavelReadbuf, PassesOverAndEndsAtEn) {
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        ListSource src({"Geom Title=x", "Storage Area=y", "", "  indented", "A*b*c", "EN upper", " en", "en lower",
                        "after"});
        int iend = 0, nerr = 0;
        std::string buff(90, ' ');
        dunavel::readbuf(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(buff, pad90("Geom Title=x"));
        EXPECT_EQ(iend, 0);
        dunavel::readbuf(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(buff, pad90("A b*c"));
        dunavel::readbuf(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(buff, pad90("EN upper"));
        EXPECT_EQ(iend, 0);
        dunavel::readbuf(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(iend, 1);
        EXPECT_EQ(buff, pad90("en lower"));  // the line that ended the file
        iend = 0;
        dunavel::readbuf(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(buff, pad90("after"));
        dunavel::readbuf(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(iend, 1);
        EXPECT_EQ(buff, pad90("after"));  // at the real end the previous line stays
        EXPECT_EQ(nerr, 0);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.LOG"),
              crlf(" TITEL\n       DATEI-ENDE ERREICHT\n       DATEI-ENDE ERREICHT\n"));
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.ERR"), crlf(kErrHead));
}

TEST_F(DunavelReadbuf, KeepsTheWholeLine) {
    // Lines of 80, 91 and 150 columns: none is cut; a line shorter than the
    // buffer's 90 columns is padded to them.
    const std::string names = "Profile Names=" + std::string(120, 'n') + ",Hochwasser 1234";
    const std::string col91 = std::string(90, 'x') + "y";
    const std::string col80 = std::string(79, 'a') + "*";
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        ListSource src({names, col91, col80});
        int iend = 0, nerr = 0;
        std::string buff(90, ' ');
        dunavel::readbuf(fr, src, iend, nerr, buff, "FLOW.F01");
        EXPECT_EQ(buff, names);
        EXPECT_EQ(buff.size(), 150u);
        dunavel::readbuf(fr, src, iend, nerr, buff, "FLOW.F01");
        EXPECT_EQ(buff, col91);
        dunavel::readbuf(fr, src, iend, nerr, buff, "FLOW.F01");
        EXPECT_EQ(buff, pad90(std::string(79, 'a') + " "));
        EXPECT_EQ(iend, 0);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.ERR"), crlf(kErrHead));
}

// A read error shows the buffer as it stands: the whole previous line.
TEST_F(DunavelReadbuf, ReadErrorShowsTheWholeLine) {
    const std::string longline = "River Rch & RM=" + std::string(100, 'r');
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        ListSource src({longline, "<error>"});
        int iend = 0, nerr = 0;
        std::string buff(90, ' ');
        dunavel::readbuf(fr, src, iend, nerr, buff, "flow.f01");
        dunavel::readbuf(fr, src, iend, nerr, buff, "flow.f01");
        EXPECT_EQ(nerr, 1);
        EXPECT_EQ(buff, longline);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.ERR"),
              crlf(kErrHead + " **** Lesefehler Datei flow.f01     ****\n " + longline + "\n"));
}

TEST_F(DunavelReadbuf, EndsTheRunAtThe26thReadError) {
    int calls = 0;
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        std::deque<std::string> lines{"Dn Type= 3"};
        for (int k = 0; k < 30; ++k) lines.push_back("<error>");
        ListSource src(lines);
        int iend = 0, nerr = 0;
        std::string buff(90, ' ');
        dunavel::readbuf(fr, src, iend, nerr, buff, "averylongflowfilename.f01");
        for (calls = 1; calls <= 30; ++calls) {
            dunavel::readbuf(fr, src, iend, nerr, buff, "averylongflowfilename.f01");
            EXPECT_EQ(nerr, calls);
            EXPECT_EQ(iend, 0);
            EXPECT_EQ(buff, pad90("Dn Type= 3"));  // the caller goes on with the buffer
        }
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(calls, 26);
    std::string expected = kErrHead;
    for (int k = 0; k < 26; ++k)
        expected += " **** Lesefehler Datei averylongflo ****\n " + pad90("Dn Type= 3") + "\n";
    expected += " !!!! Datei darf keinen Schreibschutz haben !!!!\n  \n";
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.ERR"), crlf(expected));
}

}  // namespace
