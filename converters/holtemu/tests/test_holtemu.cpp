// HOLTEMU end to end: the binary runs in a temporary directory on JABRON
// steering and cross-section files; its LWA output, log and error file are
// compared byte for byte with expectations written by hand, and the LWA
// output of the example is read back by the suite's own reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "converters/tests/tool_run.hpp"

namespace {

namespace fs = std::filesystem;
using convtest::crlf;
using convtest::read_file;

const fs::path kData = fs::path(HOLTEMU_DATA);
const fs::path kExample = fs::path(WSP_EXAMPLES) / "holtemu";

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

using convtest::kErrHead;
const std::string kEnd = "       DATEI-ENDE ERREICHT\n";
const std::string kTitle = " DATENUMSETZPROGRAMM  JABRON - LWA\n";

std::string data(const char* name) { return read_file(kData / name); }

// The log records of lines echoed by the line reader: each line in 90
// columns (a longer one whole) after the blank of a list-directed record.
std::string echo(const std::string& text) {
    std::istringstream in(text);
    std::string line, r;
    while (std::getline(in, line)) r += " " + (line.size() < 90 ? pad(line, 90) : line) + "\n";
    return r;
}

// Replaces the first occurrence of `from` in `text`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t p = text.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

std::string without_line(std::string text, const std::string& line) {
    const std::size_t p = text.find(line + "\n");
    EXPECT_NE(p, std::string::npos) << line;
    if (p != std::string::npos) text.erase(p, line.size() + 1);
    return text;
}

std::string log_head(const std::string& steer, const std::string& out) {
    return kTitle + "  EINGABE - DATEI : " + steer + "\n  AUSGABE - DATEI : " + out + "\n";
}

std::string log_tail(int profiles) {
    std::string n = std::to_string(profiles);
    return " ANZAHL DER UMGESETZTEN PROFILE : " + sp(12 - static_cast<int>(n.size())) + n +
           "\n NEUE DATEI WIRD ERSTELLT\n";
}

// One HOLTEMU run in a fresh directory.
class HoltemuRun : public convtest::ToolRun {
public:
    HoltemuRun() : ToolRun("HOLTEMU") {}
};

// Reads an LWA file back through the suite's reader: FEROX converts it
// without a message in its error file into one profile file per profile,
// and the reader's test driver accepts the data set (NPR 1).
void read_back(const std::string& lwa, int profiles) { convtest::read_back_lwa(lwa, profiles, crlf(kErrHead)); }

// ---------------------------------------------------------------- results

// The bundled example: NHYD 3, roughness classes, a weir with a small
// step back, a closed profile, bank points, a loss coefficient carried to
// the next profile.
TEST(Holtemu, BundledExample) {
    HoltemuRun r;
    for (const char* name : {"HOLTEMU.CTR", "BSP.STE", "BSP.QPR"}) r.put(name, read_file(kExample / name));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("BSP.LWA"), crlf(data("bsp.lwa")));
    EXPECT_EQ(r.file("HOLTEMU.ERR"), crlf(kErrHead + kEnd));
    // Every line that the line reader reads is echoed; the continuation
    // line of the X-KOO block is read by the block itself.
    const std::string qpr = without_line(read_file(kExample / "BSP.QPR"), "       2.95 6.0");
    EXPECT_EQ(r.file("HOLTEMU.LOG"),
              crlf(log_head("BSP.STE", "BSP.LWA") + echo(read_file(kExample / "BSP.STE")) + echo(qpr) + log_tail(3)));
    EXPECT_EQ(r.console(), "");
    read_back(r.file("BSP.LWA"), 3);
}

TEST(Holtemu, WindowsLineEndsInTheInputs) {
    HoltemuRun r;
    for (const char* name : {"HOLTEMU.CTR", "BSP.STE", "BSP.QPR"}) r.put(name, crlf(read_file(kExample / name)));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("BSP.LWA"), crlf(data("bsp.lwa")));
}

// NHYD 5: vegetation blocks and classes, roughness times 1000, a profile
// without points (one point record of zeros), a circle with its composite
// roughness, and a cross-section file without ENDE.
TEST(Holtemu, VegetationMethodAndFileWithoutEnde) {
    HoltemuRun r;
    r.put("HOLTEMU.CTR", "veg.ste\nveg.lwa\n");
    r.put("veg.ste", data("veg.ste"));
    r.put("veg.qpr", data("veg.qpr"));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("veg.lwa"), crlf(data("veg.lwa")));
    EXPECT_EQ(r.file("HOLTEMU.ERR"), crlf(kErrHead + kEnd + kEnd));
    EXPECT_EQ(r.file("HOLTEMU.LOG"),
              crlf(log_head("veg.ste", "veg.lwa") + echo(data("veg.ste")) + echo(data("veg.qpr")) + log_tail(3)));}

// The steering file names a cross-section file in a subfolder; a "/" is
// part of the name like a "\\". The EINLAUFVERLUST line before the first
// PROFIL line has no profile and sets nothing: profile 1 has no loss
// coefficient, and profile 2 gets the one of profile 1's line.
TEST(Holtemu, CrossSectionFileInASubfolder) {
    for (const char* name : {"daten/bach.qpr", "daten\\bach.qpr"}) {
        SCOPED_TRACE(name);
        HoltemuRun r;
        r.mkdir("daten");
        r.put("HOLTEMU.CTR", "ordner.ste\nordner.lwa\n");
        r.put("ordner.ste", replaced(data("ordner.ste"), "daten/bach.qpr", name));
        r.put("daten/bach.qpr", data("daten/bach.qpr"));
        ASSERT_EQ(r.run(), 0) << r.console();
        const std::string lwa = r.file("ordner.lwa");
        EXPECT_EQ(lwa, crlf(replaced(data("ordner.lwa"), "13daten/bach.qpr", std::string("13") + name)));
        EXPECT_EQ(r.file("HOLTEMU.ERR"), crlf(kErrHead + kEnd));
        EXPECT_EQ(r.console(), "");
        convtest::expect_reads_back(lwa);
    }
}

// NHYD 1: a weir as the first profile, two profiles at one station, an
// overhang of 0.2 (code 65, point codes cleared), a circle; the output
// name is cut to 12 characters. (Without a discharge the data set is
// converted but is no calculation input.)
TEST(Holtemu, DefaultMethodOverhangAndFirstProfile) {
    HoltemuRun r;
    r.put("HOLTEMU.CTR", "fall3.ste\nfall3_ausgabe.lwa\n");
    r.put("fall3.ste", data("fall3.ste"));
    r.put("fall3.qpr", data("fall3.qpr"));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_FALSE(r.exists("fall3_ausgabe.lwa"));
    EXPECT_EQ(r.file("fall3_ausgab"), crlf(data("fall3.lwa")));
    EXPECT_EQ(r.file("HOLTEMU.ERR"), crlf(kErrHead + kEnd));
    EXPECT_EQ(r.file("HOLTEMU.LOG"), crlf(log_head("fall3.ste", "fall3_ausgab") + echo(data("fall3.ste")) +
                                          echo(data("fall3.qpr")) + log_tail(3)));
}

// Stations of more than 4000 km keep their digits and their distances
// (KILOMETER 4321.1234 is 4321123.4 m, 0.1 km further 100.00 m), and a
// value line of 111 columns is read whole: its values beyond column 80
// (one of them across it) are the points of its own profile, and the
// profiles after it keep their records. Every line is echoed whole.
TEST(Holtemu, LongStationsAndALongValueLine) {
    HoltemuRun r;
    r.put("HOLTEMU.CTR", "lang.ste\nlang.lwa\n");
    r.put("lang.ste", data("lang.ste"));
    r.put("lang.qpr", data("lang.qpr"));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("lang.lwa"), crlf(data("lang.lwa")));
    EXPECT_EQ(r.file("HOLTEMU.ERR"), crlf(kErrHead + kEnd));
    EXPECT_EQ(r.file("HOLTEMU.LOG"),
              crlf(log_head("lang.ste", "lang.lwa") + echo(data("lang.ste")) + echo(data("lang.qpr")) + log_tail(3)));
    EXPECT_EQ(r.console(), "");
    convtest::expect_reads_back(r.file("lang.lwa"));
}

// A distance too wide for its field keeps its value with fewer decimals:
// profiles 934567.4 m apart get 934567.4 in each distance field, and FEROX
// reads it back. One that does not fit even without decimals is written as
// asterisks: the error file names the file, the first such value and their
// count, and the run ends with status 1 (the output is still written).
TEST(Holtemu, DistancesWiderThanTheirFields) {
    const std::string steer = "Kopf\nTitel\nABFLUSS 5\nPROFILE x.qpr\n";
    auto qpr = [](const char* km) {
        const std::string profile = "GERINNE 3\nX-KOO  0 5 10\nY-KOO  102 99 102\nKSL 20\nKSOHLE 30\nKSR 20\n";
        return "PROFIL\nKILOMETER 1.0\n" + profile + "PROFIL\nKILOMETER " + km + "\n" + profile + "ENDE\n";
    };
    auto profile = [](const std::string& st, const std::string& dist) {
        return "20" + st + "   3" + dist + dist + dist + "    0.00    0.00    0.00\n21" + st +
               "    5.00   20.00   30.00   20.00    0.00    0.00    0.00 0.0000  0\n30" + st +
               "        0.00      102.00" + sp(34) + "\n30" + st + "        5.00       99.00   \n30" + st +
               "       10.00      102.00   \n";
    };
    const std::string head = "10Titel" + sp(55) + "\n11" + sp(60) + "\n12" + sp(60) + "\n13x.qpr" + sp(55) +
                             "\n14 1 1 2   2   0   0   0" + sp(53) + "0\n"
                             "15    0.00    0.00    0.00    0.00   0.000   0.000   0.667       1.310\n";
    const std::string tail = "40 1 0  100.00    0.00   0.00100\n99\n";
    struct Case {
        const char* what;
        const char* km;
        std::string lwa;
        int status;
        std::string err;  // after the end of the steering file
    };
    const Case cases[] = {
        {"934567.4 m", "935.5674", head + profile("    1000.0", "934567.4") + profile("  935567.4", "    1.00") + tail,
         0, ""},
        {"99998 km", "99999", head + profile("    1000.0", "********") + profile("99999000.0", "    1.00") + tail, 1,
         " *****  Zahl zu breit fuer ihr Feld *****\n      Datei : out.lwa\n"
         "      erster Wert : 99998000.00 (F8.2)\n      Anzahl der Werte :           3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoltemuRun r;
        r.put("HOLTEMU.CTR", "s.ste\nout.lwa\n");
        r.put("s.ste", steer);
        r.put("x.qpr", qpr(c.km));
        EXPECT_EQ(r.run(), c.status) << r.console();
        EXPECT_EQ(r.file("out.lwa"), crlf(c.lwa));
        EXPECT_EQ(r.file("HOLTEMU.ERR"), crlf(kErrHead + kEnd + c.err));
        EXPECT_EQ(r.file("HOLTEMU.LOG"), crlf(log_head("s.ste", "out.lwa") + echo(steer) + echo(qpr(c.km)) + log_tail(2)));
        EXPECT_EQ(r.console(), "");
        if (c.status == 0) {
            // FEROX takes the distance as written: its reach file holds it.
            convtest::expect_reads_back(r.file("out.lwa"), [](const fs::path& dir) {
                const std::string str = read_file(dir / "MODEL.STR");
                EXPECT_NE(str.find("  MODEL001.PRF  MODEL002.PRF  934567.4934567.4934567.4    5.00"), std::string::npos)
                    << str;
            });
        }
    }
}

// The data set of a cross-section file without profiles, for a steering
// file body: titles 1-3, the method code.
std::string empty_data_set(const std::string& t1, const std::string& t2, const std::string& t3, int nhyd) {
    return "10" + pad(t1, 60) + "\n11" + pad(t2, 60) + "\n12" + pad(t3, 60) + "\n13" + pad("leer.qpr", 60) +
           "\n14 1 " + std::to_string(nhyd) + " 2   0   0   0   0" + sp(53) + "0\n" +
           "15    0.00    0.00    0.00    0.00   0.000   0.000   0.667       1.310\n"
           "40 1 0  100.00    0.00   0.00100\n"
           "99\n";
}

TEST(Holtemu, MethodCodeAndTitlesFromTheSteeringFile) {
    struct Case {
        const char* body;  // lines after the first two
        int nhyd;
    };
    const Case cases[] = {
        {"", 1},
        {"RAUHEIT DARCY-WEISBACH\n", 2},
        {"rauheit nach darcy\n", 2},
        {"BERECHNUNG NACH NUDING UND PASCHE\n", 7},
        {"BERECHNUNG NUDING\n", 5},
        {"Berechnung Mertens\n", 6},
        {"BERECHNUNG EINFACH\n", 3},
        {"BERECHNUNG NUDING\nRAUHEIT STRICKLER\n", 5},      // RAUHEI without DARCY keeps the value
        {"RAUHEIT DARCY\nBERECHNUNG MERTENS\n", 6},         // the later line wins
        {"BERECHNUNG MERTENS\nRAUHEIT DARCY\n", 2},
        {"BERECHNUNG MERTENS\nVERMESSUNG DARCY\n", 6},      // VERMES lines are passed over
        {"BERECHNUNG MERTENS\n$RAUHEIT DARCY\n", 6},        // so are comments
        {"BERECHNUNG MERTENS\n  RAUHEIT DARCY\n", 6},       // and lines beginning with two blanks
    };
    for (const Case& c : cases) {
        HoltemuRun r;
        r.put("HOLTEMU.CTR", "s.ste\nout.lwa\n");
        r.put("s.ste", std::string("Kopf\nTitel\n") + c.body + "PROFILE leer.qpr\n");
        r.put("leer.qpr", "# keine Profile\nENDE\n");
        ASSERT_EQ(r.run(), 0) << c.body << r.console();
        EXPECT_EQ(r.file("out.lwa"), crlf(empty_data_set("Titel", "", "", c.nhyd))) << c.body;
        EXPECT_EQ(r.file("HOLTEMU.ERR"), crlf(kErrHead + kEnd)) << c.body;
    }
}

TEST(Holtemu, TitleLinesBeyondTheThirdAreNotWritten) {
    HoltemuRun r;
    r.put("HOLTEMU.CTR", "s.ste\nout.lwa\n");
    // The third unrecognised line goes to title 4, which becomes the name
    // of the cross-section file; later ones are read and not written.
    r.put("s.ste",
          "Kopf\nErster Titel\nZweiter Titel\nDritter Titel\nVierter Titel\n"
          "ABFLUSS 3.5\nFuenfter Titel\nSechster Titel\nPROFILE leer.qpr\nANFANGSWSP          /\n");
    r.put("leer.qpr", "ENDE\n");
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("out.lwa"), crlf(empty_data_set("Erster Titel", "Zweiter Titel", "Dritter Titel", 1)));
}

// The discharge reaches every profile; a comma before the value is an
// empty value that leaves the discharge as it was. A discharge too wide
// for its field keeps its value with fewer decimals; one that does not fit
// even without decimals is written as asterisks, and the run says so and
// fails.
TEST(Holtemu, DischargeInFreeFormat) {
    const std::string qpr = "PROFIL\nKILOMETER 0.1\nPROFIL\nKILOMETER 0.2\nENDE\n";
    struct Case {
        const char* lines;
        const char* q;
        int status;
    };
    const Case cases[] = {{"ABFLUSS 7.25\n", "    7.25", 0},
                          {"ABFLUSS 7.25\nABFLUSS ,\n", "    7.25", 0},
                          {"ABFLUSS   1234.5 m3/s\n", " 1234.50", 0},
                          {"ABFLUSS   123456.5\n", "123456.5", 0},
                          {"ABFLUSS   1234567.\n", "1234567.", 0},
                          {"ABFLUSS       12.5 m3/s\n", "   12.50", 0},
                          {"ABFLUSS       1234.5\n", " 1234.50", 0},
                          {"ABFLUSS 123456789\n", "********", 1}};
    for (const Case& c : cases) {
        HoltemuRun r;
        r.put("HOLTEMU.CTR", "s.ste\nout.lwa\n");
        r.put("s.ste", std::string("Kopf\nTitel\n") + c.lines + "PROFILE q.qpr\n");
        r.put("q.qpr", qpr);
        ASSERT_EQ(r.run(), c.status) << c.lines << r.console();
        const std::string err = r.file("HOLTEMU.ERR");
        EXPECT_EQ(err.find("Zahl zu breit") != std::string::npos, c.status == 1) << c.lines << err;
        if (c.status == 1) {
            EXPECT_NE(err.find("\r\n *****  Zahl zu breit fuer ihr Feld *****\r\n"
                               "      Datei : out.lwa\r\n"),
                      std::string::npos)
                << err;
            EXPECT_NE(err.find("\r\n      Anzahl der Werte :           2\r\n"), std::string::npos) << err;
        }
        const std::string out = r.file("out.lwa");
        EXPECT_NE(out.find("21     100.0" + std::string(c.q) + "    0.00"), std::string::npos) << c.lines << out;
        EXPECT_NE(out.find("21     200.0" + std::string(c.q) + "    0.00"), std::string::npos) << c.lines << out;
    }
}

// ---------------------------------------------------------------- failures

struct Failure {
    const char* what;
    std::map<std::string, std::string> files;
    std::string err;       // after the head of the error file
    std::string log;       // expected log, empty: not compared
    bool output_exists;    // an output file "out.lwa" is left (empty)
    std::string console;   // expected console output

    // The case as the shared runner takes it.
    operator convtest::Failure() const {
        return {what, files, {}, err, log, output_exists ? std::optional<std::string>("") : std::nullopt, console,
                !log.empty()};
    }
};

const std::string kGoodSteer = "Kopf\nTitel\nABFLUSS 5\nPROFILE x.qpr\n";
const std::string kGoodQpr = "PROFIL\nKILOMETER 1.0\nGERINNE 2\nX-KOO  0 1\nY-KOO  5 4\nENDE\n";
const std::string kCtr = "s.ste\nout.lwa\n";

std::string read_error(const std::string& name) { return " *****  Lesefehler Datei " + pad(name, 60) + " ****\n"; }

std::vector<Failure> failures() {
    std::string many_profiles;
    for (int i = 0; i < 501; ++i) many_profiles += "PROFIL\n";
    std::string many_classes;
    for (int i = 0; i < 51; ++i) many_classes += "KS-DEF K" + std::to_string(10 + i) + " 25.0     0.0\n";
    const std::string ctl = " **** FEHLER Steuerdatei HOLTEMU.CTR ****\n      pruefen, ob verfuegbar \n";
    const std::string xs_missing = " *****  QUERPROFIL-DATEI NICHT LESBAR *****\n        NAQUER = ";
    return {
        {"no control file", {}, ctl, kTitle, false, ""},
        {"empty control file", {{"HOLTEMU.CTR", ""}}, ctl, kTitle, false, ""},
        {"steering file missing",
         {{"HOLTEMU.CTR", kCtr}},
         " *****  STEUERDATEI *.INP NICHT LESBAR *****\n",
         kTitle,
         false,
         ""},
        {"control file without its second line",
         {{"HOLTEMU.CTR", "s.ste\n"}, {"s.ste", kGoodSteer}},
         xs_missing + sp(60) + "\n",
         kTitle,
         false,
         ""},
        {"steering file of one meaningful line",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", "# Kommentar\nKopf\n  \n"}},
         kEnd + " *****  STEUERDATEI *.INP NICHT LESBAR *****\n",
         log_head("s.ste", "out.lwa") + echo("# Kommentar\nKopf\n  \n"),
         true,
         ""},
        {"discharge not a number",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", "Kopf\nTitel\nABFLUSS viel\nPROFILE x.qpr\n"}, {"x.qpr", kGoodQpr}},
         read_error("s.ste"),
         "",
         true,
         ""},
        {"discharge missing",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", "Kopf\nTitel\nABFLUSS\n"}},
         read_error("s.ste"),
         "",
         true,
         ""},
        {"start level not a number",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", "Kopf\nTitel\nANFANGSWASSERSPIEGEL 100.0\n"}},
         read_error("s.ste"),
         "",
         true,
         ""},
        {"cross-section name missing",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", "Kopf\nTitel\nPROFILE\n"}},
         " *****  NAME QUERPROFIL-DATEI NICHT LESBAR *****\n",
         "",
         true,
         ""},
        {"no PROFIL line",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", "Kopf\nTitel\n"}},
         kEnd + xs_missing + sp(60) + "\n",
         "",
         true,
         ""},
        {"cross-section file missing",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", kGoodSteer}},
         kEnd + xs_missing + pad("x.qpr", 60) + "\n",
         "",
         true,
         ""},
        {"value block cut off by the end of the file",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", kGoodSteer}, {"x.qpr", "PROFIL\nGERINNE 4\nX-KOO  0 1\n       2\n"}},
         kEnd + "  DATEI-ENDE UEBERSCHRITTEN \n",
         log_head("s.ste", "out.lwa") + echo(kGoodSteer) + echo("PROFIL\nGERINNE 4\nX-KOO  0 1\n") +
             "   DATEN-ENDE BEI ZEILE           3 : X-KOO  0 1\n",
         true,
         "STOP UP-BLOCK\n"},
        {"point count not a number",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", kGoodSteer}, {"x.qpr", "PROFIL\nGERINNE vier\n"}},
         kEnd + read_error("x.qpr") + "      Zeile :            2\n      Station :                   0.0     \n",
         "",
         true,
         ""},
        {"discharge running past its field",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", "Kopf\nTitel\nABFLUSS           125.5\nPROFILE x.qpr\n"}, {"x.qpr", kGoodQpr}},
         read_error("s.ste") + "      Zeile :            3\n",
         "",
         true,
         ""},
        {"discharge with decimals past its field",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", "Kopf\n# Kommentar\nTitel\nABFLUSS      1234.567\n"}, {"x.qpr", kGoodQpr}},
         read_error("s.ste") + "      Zeile :            4\n",
         "",
         true,
         ""},
        {"start level beginning before its field",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", "Kopf\nTitel\nANFANG           100.0\n"}},
         read_error("s.ste") + "      Zeile :            3\n",
         "",
         true,
         ""},
        {"first coordinate beginning before its field",
         {{"HOLTEMU.CTR", kCtr},
          {"s.ste", kGoodSteer},
          {"x.qpr", "PROFIL\nKILOMETER 1.0\nGERINNE 2\nX-KOO 10.0 12.0\nY-KOO  5 4\nENDE\n"}},
         kEnd + read_error("x.qpr") + "      Zeile :            4\n      Station :                1000.0     \n",
         "",
         true,
         ""},
        {"roughness class without its value",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", kGoodSteer}, {"x.qpr", "KS-DEF RAS\n"}},
         kEnd + read_error("x.qpr") + "      Zeile :            1\n",
         "",
         true,
         ""},
        {"too many points",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", kGoodSteer}, {"x.qpr", "PROFIL\nGERINNE 301\n"}},
         kEnd + " *** Punktanzahl unzulaessig ***\n MAXPKT = 300\n",
         "",
         true,
         ""},
        {"negative point count",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", kGoodSteer}, {"x.qpr", "PROFIL\nGESCHLOSSEN -1\n"}},
         kEnd + " *** Punktanzahl unzulaessig ***\n MAXPKT = 300\n",
         "",
         true,
         ""},
        {"too many profiles",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", kGoodSteer}, {"x.qpr", many_profiles}},
         kEnd + " *** Profilanzahl zu gross ***\n MAXPRF = 500\n",
         "",
         true,
         ""},
        {"too many roughness classes",
         {{"HOLTEMU.CTR", kCtr}, {"s.ste", kGoodSteer}, {"x.qpr", many_classes}},
         kEnd + " *** Anzahl Rauheitsklassen zu gross ***\n MAXKS = 50\n",
         "",
         true,
         ""},
        {"vegetation point number 0",
         {{"HOLTEMU.CTR", kCtr},
          {"s.ste", kGoodSteer},
          {"x.qpr", "PROFIL\n" + pad(pad(pad("DVWK-K", 12) + "   0", 21) + "    0", 33) + "K1\n"}},
         kEnd + " *** Punktnummer unzulaessig ***\n MAXKS = 50\n",
         "",
         true,
         ""},
    };
}

TEST(Holtemu, FailedRunsEndWithTheirMessage) {
    const std::vector<Failure> cases = failures();
    convtest::expect_failures("HOLTEMU", "out.lwa", std::vector<convtest::Failure>(cases.begin(), cases.end()));
}

// A run that fails before it writes its output leaves an older data set of
// that name as it was.
TEST(Holtemu, FailedRunLeavesAnOlderOutputAsItWas) {
    HoltemuRun r;
    r.put("HOLTEMU.CTR", kCtr);
    r.put("s.ste", "Kopf\nTitel\nABFLUSS viel\n");
    r.put("out.lwa", "10alt\r\n99\r\n");
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.file("out.lwa"), "10alt\r\n99\r\n");
}

// An unreadable value inside a value block ends the run: the message names
// the file, the line and the station of the profile being read; status 1,
// and no LWA record is written (an older output stays as it was).
TEST(Holtemu, UnreadableValueInABlock) {
    HoltemuRun r;
    r.put("HOLTEMU.CTR", kCtr);
    r.put("s.ste", kGoodSteer);
    const std::string qpr = "PROFIL\nKILOMETER 1.0\nGERINNE 3\nX-KOO  1.0 zwei 3.0\nY-KOO  7 6 7\nENDE\n";
    r.put("x.qpr", qpr);
    r.put("out.lwa", "10alt\r\n99\r\n");
    EXPECT_EQ(r.run(), 1) << r.console();
    EXPECT_EQ(r.file("HOLTEMU.ERR"), crlf(kErrHead + kEnd +
                                          " *****  Lesefehler Datei UP-BLOCK ****\n      Datei : x.qpr\n"
                                          "      Zeile :            4\n      Station :                1000.0     \n"));
    EXPECT_EQ(r.file("out.lwa"), "10alt\r\n99\r\n");
    EXPECT_EQ(r.file("HOLTEMU.LOG"), crlf(log_head("s.ste", "out.lwa") + echo(kGoodSteer) +
                                          echo("PROFIL\nKILOMETER 1.0\nGERINNE 3\nX-KOO  1.0 zwei 3.0\n")));
    EXPECT_EQ(r.console(), "");
}

// The output is never one of the run's own files; the file named stays as
// it was.
TEST(Holtemu, OutputThatNamesAFileOfTheRunIsRefused) {
    const char* names[] = {"S.STE", "holtemu.ctr", "HOLTEMU.LOG", "Holtemu.Err", "X.QPR"};
    for (const char* name : names) {
        HoltemuRun r;
        r.put("HOLTEMU.CTR", std::string("s.ste\n") + name + "\n");
        r.put("s.ste", kGoodSteer);
        r.put("x.qpr", kGoodQpr);
        EXPECT_EQ(r.run(), 1) << name;
        EXPECT_EQ(r.file("s.ste"), kGoodSteer) << name;
        EXPECT_EQ(r.file("x.qpr"), kGoodQpr) << name;
        const std::string log = r.file("HOLTEMU.LOG");
        EXPECT_NE(log.find(" *****  FEHLER AUSGABE-DATEI *****\r\n"), std::string::npos) << name << log;
        // The output named like the cross-section file is refused only after
        // the steering file is read (its end noted in the error file).
        const std::string err = r.file("HOLTEMU.ERR");
        EXPECT_EQ(err.substr(0, kErrHead.size() + 2), crlf(kErrHead)) << name;
        EXPECT_TRUE(err.ends_with("\r\n *****  FEHLER AUSGABE-DATEI *****\r\n")) << name << err;
    }
}

// A cross-section file that is the output of the run keeps its content,
// also when the steering file fails after naming it.
TEST(Holtemu, CrossSectionFileNamedAsOutputIsKept) {
    HoltemuRun r;
    r.put("HOLTEMU.CTR", "s.ste\nx.qpr\n");
    r.put("s.ste", "Kopf\nTitel\nPROFILE x.qpr\nABFLUSS viel\n");
    r.put("x.qpr", kGoodQpr);
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.file("x.qpr"), kGoodQpr);
    EXPECT_EQ(r.file("HOLTEMU.ERR"), crlf(kErrHead + read_error("s.ste")));
}

// A write that fails (a full device) fails the run.
TEST(Holtemu, OutputThatCannotBeWritten) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    HoltemuRun r;
    r.put("HOLTEMU.CTR", "s.ste\n/dev/full\n");
    r.put("s.ste", kGoodSteer);
    r.put("x.qpr", kGoodQpr);
    EXPECT_EQ(r.run(), 1);
    const std::string log = r.file("HOLTEMU.LOG");
    EXPECT_NE(log.find(" NEUE DATEI WIRD ERSTELLT\r\n *****  FEHLER AUSGABE-DATEI *****\r\n"), std::string::npos)
        << log;
    EXPECT_EQ(r.file("HOLTEMU.ERR"), crlf(kErrHead + kEnd + " *****  FEHLER AUSGABE-DATEI *****\n"
                                                         " *****  Schreibfehler Ausgabe-Datei *****\n"
                                                         "      Datei : /dev/full\n"));
}

}  // namespace
