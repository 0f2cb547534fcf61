// The converter frame: text helpers, the two keyword-file line readers, the
// limit record and the guard that keeps the output off the run's files.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>

#include "frame.hpp"
#include "tool.hpp"
#include "tool_run.hpp"

namespace {

using convtest::crlf;
using convtest::read_file;
using convtest::ScopedCwd;
using convtest::TempDir;
using convtest::write_file;
using fmtrec::Status;

std::string pad90(std::string s) {
    s.resize(90, ' ');
    return s;
}

// Lines handed out one by one; a line "<error>" stands for a line that
// cannot be read.
class ListSource : public conv::LineSource {
public:
    explicit ListSource(std::deque<std::string> lines) : lines_(std::move(lines)) {}
    Status fetch(std::string& line) override {
        if (lines_.empty()) return Status::End;
        line = lines_.front();
        lines_.pop_front();
        return line == "<error>" ? Status::Error : Status::Ok;
    }

private:
    std::deque<std::string> lines_;
};

// The head of every converter error file.
const std::string kErrHead = " Fehlermeldungen : \n" + std::string(18, ' ') + "\n";

TEST(TextHelpers, Ucase) {
    std::string t = wsp::cp850("Profil 3ä");
    conv::ucase(t, 8);
    EXPECT_EQ(t, wsp::cp850("PROFIL 3ä"));

    std::string u = "abc def";
    conv::ucase(u, 2);
    EXPECT_EQ(u, "ABc def");
    conv::ucase(u, 0);
    EXPECT_EQ(u, "ABc def");
    conv::ucase(u, 100);
    EXPECT_EQ(u, "ABC DEF");
}

TEST(TextHelpers, ColumnsAndLengths) {
    EXPECT_EQ(conv::cols("Type RM Length", 1, 4), "Type");
    EXPECT_EQ(conv::cols("Type RM Length", 6, 7), "RM");
    EXPECT_EQ(conv::cols("Type", 3, 10), "pe");
    EXPECT_EQ(conv::cols("Type", 5, 10), "");
    EXPECT_EQ(conv::cols("Type", 3, 2), "");
    EXPECT_EQ(conv::fixlen("abc", 5), "abc  ");
    EXPECT_EQ(conv::fixlen("abcdef", 4), "abcd");
    EXPECT_EQ(conv::trim_right("ab c  "), "ab c");
    EXPECT_EQ(conv::to_buffer("x"), pad90("x"));
    EXPECT_EQ(conv::to_buffer(std::string(85, 'y')), pad90(std::string(80, 'y')));
}

TEST(TextHelpers, LimitRecord) {
    EXPECT_EQ(conv::limit_record("MAXPRF", 1998), " MAXPRF = 1998");
    EXPECT_EQ(conv::limit_record("MAXPKT", 599), " MAXPKT = 599");
    EXPECT_EQ(conv::limit_record("MAXMAN", 20), " MAXMAN = 20");
    EXPECT_EQ(conv::limit_record("MAXN", 7), " MAXN = 7");
}

// A frame started in a fresh directory holding the control file.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        write_file(dir_ / "DUNAVEL.CTR", "x\n");
        cwd_ = std::make_unique<ScopedCwd>(dir_.path());
    }
    void TearDown() override { cwd_.reset(); }

    TempDir dir_;
    std::unique_ptr<ScopedCwd> cwd_;
};

TEST_F(FrameTest, DunavelReadbufPassesOverAndEndsAtEn) {
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        ListSource src({"Geom Title=x", "Storage Area=y", "", "  indented", "A*b*c", "EN upper", " en", "en lower",
                        "after"});
        int iend = 0, nerr = 0;
        std::string buff(90, ' ');
        conv::readbuf_dunavel(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(buff, pad90("Geom Title=x"));
        EXPECT_EQ(iend, 0);
        conv::readbuf_dunavel(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(buff, pad90("A b*c"));
        conv::readbuf_dunavel(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(buff, pad90("EN upper"));
        EXPECT_EQ(iend, 0);
        conv::readbuf_dunavel(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(iend, 1);
        EXPECT_EQ(buff, pad90("en lower"));  // the line that ended the file
        iend = 0;
        conv::readbuf_dunavel(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(buff, pad90("after"));
        conv::readbuf_dunavel(fr, src, iend, nerr, buff, "GEOM.G01");
        EXPECT_EQ(iend, 1);
        EXPECT_EQ(buff, pad90("after"));  // at the real end the previous line stays
        EXPECT_EQ(nerr, 0);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.LOG"),
              crlf(" TITEL\n       DATEI-ENDE ERREICHT\n       DATEI-ENDE ERREICHT\n"));
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.ERR"), crlf(kErrHead));
}

TEST_F(FrameTest, DunavelReadbufEndsTheRunAtThe26thReadError) {
    int calls = 0;
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        std::deque<std::string> lines{"Dn Type= 3"};
        for (int k = 0; k < 30; ++k) lines.push_back("<error>");
        ListSource src(lines);
        int iend = 0, nerr = 0;
        std::string buff(90, ' ');
        conv::readbuf_dunavel(fr, src, iend, nerr, buff, "averylongflowfilename.f01");
        for (calls = 1; calls <= 30; ++calls) {
            conv::readbuf_dunavel(fr, src, iend, nerr, buff, "averylongflowfilename.f01");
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

TEST_F(FrameTest, SorimakReadbufShiftsSkipsAndTurnsCommas) {
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        ListSource src({"  12,5 100,25 5,0", "   ", "#comment", "   # indented", "1,2,3,4,5,6", "  EN", "  en x",
                        "12", "<error>"});
        int iend = 0;
        std::string buff(90, ' ');
        conv::readbuf_sorimak(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(buff, pad90("12.5 100.25 5.0"));
        conv::readbuf_sorimak(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(buff, pad90("1.2.3.4.5,6"));
        conv::readbuf_sorimak(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(buff, pad90("EN"));
        EXPECT_EQ(iend, 0);
        conv::readbuf_sorimak(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(iend, 1);
        iend = 0;
        conv::readbuf_sorimak(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(buff, pad90("12"));
        conv::readbuf_sorimak(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(iend, 1);
        EXPECT_EQ(buff, pad90("12"));
        iend = 0;
        conv::readbuf_sorimak(fr, src, iend, buff, "ASCII.TXT  ");
        EXPECT_EQ(iend, 1);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.ERR"),
              crlf(kErrHead + "       DATEI-ENDE ERREICHT\n **** Lesefehler Datei ASCII.TXT ****\n " + pad90("12") +
                   "\n       DATEI-ENDE ERREICHT\n"));
}

// A source counts the lines it hands out, skipped and unreadable ones
// too; the log record of an early end of the data names a line by that
// number and its text.
TEST_F(FrameTest, DataEndNamesTheLine) {
    int status = wsp::run_tool([&] {
        conv::Frame fr("DUNAVEL", "TITEL");
        fr.start();
        ListSource src({"# Kommentar", "PROFIL 100", "<error>", "7   "});
        int iend = 0;
        std::string buff(90, ' ');
        EXPECT_EQ(src.line_number(), 0);
        conv::readbuf_sorimak(fr, src, iend, buff, "in.txt");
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
        fr.units.close(12);  // closed inputs stay protected
        EXPECT_FALSE(fr.open_output(conv::kOutUnit, "GEOM.G01"));
        EXPECT_TRUE(fr.open_output(conv::kOutUnit, "NEW.LWA   "));
        fr.units.put(conv::kOutUnit, "99");
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(dir_ / "GEOM.G01"), "geometry\n");
    EXPECT_EQ(read_file(dir_ / "DUNAVEL.CTR"), "x\n");
    EXPECT_EQ(read_file(dir_ / "NEW.LWA"), "99\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "proj.brk"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "PROJ.BRK"));
}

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
