// SORIMAK's keyword-file reader, run on lines handed out one by one: the
// leading blanks it removes, the lines it passes over, the end of the file
// at "en", the commas it turns into points, a read error; and the line
// count of a source that names the line where the data ended.
#include <gtest/gtest.h>

#include <string>

#include "common/tool.hpp"
#include "converters/sorimak/sorimak.hpp"
#include "converters/tests/frame_test.hpp"

namespace {

using namespace convtest;

class SorimakReadbuf : public FrameTest {};

TEST_F(SorimakReadbuf, ShiftsSkipsAndTurnsCommas) {
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        ListSource src({"  12,5 100,25 5,0", "   ", "#comment", "   # indented", "1,2,3,4,5,6", "  EN", "  en x",
                        "12", "<error>"});
        int iend = 0;
        std::string buff(90, ' ');
        sorimak::readbuf(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(buff, pad90("12.5 100.25 5.0"));
        sorimak::readbuf(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(buff, pad90("1.2.3.4.5,6"));
        sorimak::readbuf(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(buff, pad90("EN"));
        EXPECT_EQ(iend, 0);
        sorimak::readbuf(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(iend, 1);
        iend = 0;
        sorimak::readbuf(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(buff, pad90("12"));
        sorimak::readbuf(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(iend, 1);
        EXPECT_EQ(buff, pad90("12"));
        iend = 0;
        sorimak::readbuf(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(iend, 1);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.ERR"),
              crlf(kErrHead + "       DATEI-ENDE ERREICHT\n **** Lesefehler Datei ASCII.TXT ****\n " + pad90("12") +
                   "\n       DATEI-ENDE ERREICHT\n"));
}

// A line is read whole, whatever its length: its leading blanks go, and
// what stood beyond column 80 stays.
TEST_F(SorimakReadbuf, LongLinesAreReadWhole) {
    const std::string tail = "0,0 100,0 3456789,125" + std::string(53, ' ') + "5678901.250";
    std::string b1, b2;
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        ListSource src({"     " + tail, std::string(85, 'x')});
        int iend = 0;
        std::string buff(90, ' ');
        sorimak::readbuf(fr, src, iend, buff, "in.txt");
        b1 = buff;
        sorimak::readbuf(fr, src, iend, buff, "in.txt");
        b2 = buff;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(b1, "0.0 100.0 3456789.125" + std::string(53, ' ') + "5678901.250" + std::string(5, ' '));
    EXPECT_EQ(b2, pad90(std::string(85, 'x')));
}

// A source counts the lines it hands out, skipped and unreadable ones
// too; the log record of an early end of the data names a line by that
// number and its text.
TEST_F(SorimakReadbuf, DataEndNamesTheLine) {
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        ListSource src({"# Kommentar", "PROFIL 100", "<error>", "7   "});
        int iend = 0;
        std::string buff(90, ' ');
        EXPECT_EQ(src.line_number(), 0);
        sorimak::readbuf(fr, src, iend, buff, "in.txt");
        EXPECT_EQ(src.line_number(), 2);
        std::string line;
        EXPECT_EQ(src.next(line), fmtrec::Status::Error);
        EXPECT_EQ(src.next(line), fmtrec::Status::Ok);
        EXPECT_EQ(src.line_number(), 4);
        EXPECT_EQ(src.next(line), fmtrec::Status::End);
        EXPECT_EQ(src.line_number(), 4);
        fr.log_data_end(src.line_number(), line);
        fr.log_data_end(12345, pad90(""));
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.LOG"),
              crlf(" TITEL\n   DATEN-ENDE BEI ZEILE           4 : 7\n   DATEN-ENDE BEI ZEILE       12345 : \n"));
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.ERR"), crlf(kErrHead));
}

}  // namespace
