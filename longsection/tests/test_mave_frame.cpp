// The run frame: control file, steering-file and LPO-file records, the
// selection of profiles and the drawn range, the sheet size, and every way
// a run ends early with its messages, its exit status and its drawing file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/tool.hpp"
#include "longsection/tests/mave_run.hpp"

namespace {

using namespace mave_test;

const fs::path kData = MAVE_TEST_DATA;

const std::string kErrHead = crlf({" Fehlermeldungen : ", " "});
const std::string kLogHead = crlf({std::string(24, ' ') + " ERSTELLEN VON LAENGSSCHNITTEN"});
const std::string kLogFile = kLogHead + crlf({"    DATEI TEST.DXF", "    wird erstellt"});

// The lines of a fixture file without their line ends.
std::vector<std::string> lines_of(const fs::path& p) {
    std::vector<std::string> out;
    for (const std::string& l : compact_lines(read_file(p))) out.push_back(l);
    return out;
}

// `text` written into columns col .. col + len - 1 (1-based) of a line.
std::string splice(std::string line, std::size_t col, const std::string& text) {
    if (line.size() < col - 1 + text.size()) line.resize(col - 1 + text.size(), ' ');
    line.replace(col - 1, text.size(), text);
    return line;
}

// A value right-aligned in a field of w columns.
std::string right(const std::string& v, std::size_t w) { return std::string(w > v.size() ? w - v.size() : 0, ' ') + v; }

// A run on the files of the basic case, changed by the test.
struct Job {
    WorkDir wd;
    std::vector<std::string> ctr{"TEST.STR", ""};
    std::vector<std::string> str = lines_of(kData / "basic/input/TEST.STR");
    std::vector<std::string> lpo = lines_of(kData / "basic/input/TEST.LPO");

    int go() {
        wd.put("MAVE.CTR", crlf(ctr));
        wd.put("TEST.STR", crlf(str));
        wd.put("TEST.LPO", crlf(lpo));
        const int status = wd.run();
        // Nothing on the standard error (a sanitizer would report there).
        EXPECT_EQ(wd.stderr_text(), "");
        return status;
    }
    std::string err() const { return wd.file("MAVE.ERR"); }
    std::string log() const { return wd.file("MAVE.log"); }
    std::vector<std::string> entities(const std::string& name = "TEST.DXF") const {
        return compact_of((wd / name).string());
    }
};

// Steering lines of the basic case by their position in the file.
enum Line : std::size_t { R1 = 1, R2 = 2, R3 = 3, R4 = 4, RWSP = 13, RWPEN = 14, RWTYP = 15, RWNAM1 = 16, RGEL = 18, RTEXT = 22 };

// A run that ends through a fatal error leaves no drawing file where there
// was none.
bool no_drawing(const Job& r) { return !fs::exists(r.wd / "TEST.DXF"); }

// Texts of the station row (angle 90 at the station's height for stations
// of 1000 m and more): the stations drawn, from the left end.
std::vector<std::string> stations(const std::vector<std::string>& ents) {
    std::vector<std::string> out;
    for (const std::string& e : ents)
        if (e.rfind("T 0 5 ", 0) == 0 && e.find(" 4.10 0.25 90.00 |") != std::string::npos)
            out.push_back(e.substr(e.find('|')));
    return out;
}

}  // namespace

// ------------------------------------------------------------ control file

TEST(MaveFrame, ControlFileMissing) {
    WorkDir wd;
    EXPECT_EQ(wd.run(), 1);
    EXPECT_EQ(wd.file("MAVE.ERR"), kErrHead + crlf({" **** FEHLER DATEI MAVE.CTR ****", "      pruefen, ob verfuegbar "}));
    EXPECT_EQ(wd.file("MAVE.log"), kLogHead);
}

TEST(MaveFrame, SteeringFileNameBlankOrMissing) {
    for (const std::string& ctr : {std::string(), std::string("   \r\nX.DXF\r\n")}) {
        WorkDir wd;
        wd.put("MAVE.CTR", ctr);
        EXPECT_EQ(wd.run(), 1);
        EXPECT_EQ(wd.file("MAVE.ERR"), kErrHead + crlf({" ** Name STR-Datei fehlt **"}));
        EXPECT_EQ(wd.file("MAVE.log"), kLogHead + crlf({" ** Name STR-Datei fehlt **"}));
        EXPECT_FALSE(fs::exists(wd / "X.DXF"));
    }
}

TEST(MaveFrame, SteeringFileNotThere) {
    Job r;
    r.ctr = {"NODA.STR   ", ""};
    EXPECT_EQ(r.go(), 1);
    EXPECT_EQ(r.err(), kErrHead + crlf({" **** FEHLER STEUERDATEI NODA.STR ****", "      pruefen, ob verfuegbar "}));
    EXPECT_FALSE(fs::exists(r.wd / "NODA.DXF"));
}

TEST(MaveFrame, SteeringFileNotReadable) {
    Job r;
    fs::create_directory(r.wd / "STEUER.STR");
    r.ctr = {"STEUER.STR", ""};
    EXPECT_EQ(r.go(), 1);
    EXPECT_EQ(r.err(), kErrHead + crlf({"", "", "     ***** DATEI STEUER.STR     ", "      NICHT LESBAR *****"}));
}

// The drawing file is named after the first four characters of the
// steering file unless line 2 names it; a control file of one line counts
// as one with a blank second line.
TEST(MaveFrame, DrawingFileName) {
    struct Case {
        std::vector<std::string> ctr;
        std::string steering, drawing;
    };
    const Case cases[] = {
        {{"ABCD1234.STR", ""}, "ABCD1234.STR", "ABCD.DXF"},
        {{"ABCD1234.STR"}, "ABCD1234.STR", "ABCD.DXF"},
        {{"ABCD1234.STR", "ZEICHNUNG.DXF   "}, "ABCD1234.STR", "ZEICHNUNG.DXF"},
        {{"abcd1234.str", ""}, "ABCD1234.STR", "abcd.DXF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawing);
        Job r;
        r.ctr = c.ctr;
        r.wd.put(c.steering, crlf(r.str));
        r.str.clear();
        EXPECT_EQ(r.go(), 0) << r.err();
        EXPECT_EQ(r.log(), kLogHead + crlf({"    DATEI " + c.drawing, "    wird erstellt"}));
        EXPECT_TRUE(dxfcheck::readable((r.wd / c.drawing).string()));
        EXPECT_EQ(r.entities(c.drawing).size(), 112u);
    }
}

// No input of the run is ever replaced by the drawing: not the control
// file, the steering file, the error file or the log, nor the LPO file
// (looked up before the drawing file is created).
TEST(MaveFrame, DrawingFileNeverReplacesAnInput) {
    for (const char* name : {"TEST.STR", "mave.ctr", "MAVE.ERR", "MAVE.LOG", "test.lpo"}) {
        SCOPED_TRACE(name);
        Job r;
        r.ctr = {"TEST.STR", name};
        EXPECT_EQ(r.go(), 1);
        EXPECT_EQ(r.err(), kErrHead + crlf({"      **** FEHLER ERGEBNISDATEI ****"}));
        EXPECT_EQ(r.wd.file("TEST.STR"), crlf(r.str));
        EXPECT_EQ(r.wd.file("TEST.LPO"), crlf(r.lpo));
        EXPECT_EQ(r.wd.file("MAVE.CTR"), crlf(r.ctr));
        EXPECT_EQ(r.log(), kLogHead);
    }
}

// ------------------------------------------------------------ steering file

TEST(MaveFrame, EmptySteeringFile) {
    Job r;
    r.str.clear();
    EXPECT_EQ(r.go(), 1);
    EXPECT_EQ(r.err(), kErrHead + crlf({"", "", " **** UNERWARTETES ENDE DATEI TEST.STR     ****", pad("ANFANG", 120)}));
    EXPECT_EQ(r.log(), kLogFile);
    // The drawing file was opened, but the run failed: there is none.
    EXPECT_TRUE(no_drawing(r));
}

// The file ends after each record in turn: the message shows the last line
// read (comment lines are skipped), and no drawing is left.
TEST(MaveFrame, SteeringFileEndsEarly) {
    const std::vector<std::string> full = lines_of(kData / "basic/input/TEST.STR");
    for (std::size_t keep = 2; keep < full.size(); ++keep) {
        SCOPED_TRACE(keep);
        Job r;
        r.str.assign(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(keep));
        std::string last = r.str.back();
        if (last.rfind("C*", 0) == 0) last = r.str[keep - 2];
        r.str.push_back("C* Kommentar am Ende");
        EXPECT_EQ(r.go(), 1);
        EXPECT_EQ(r.err(), kErrHead + crlf({"", "", " **** UNERWARTETES ENDE DATEI TEST.STR     ****", pad(last, 120)}));
        EXPECT_TRUE(no_drawing(r));
    }
}

TEST(MaveFrame, LpoFileNameBlank) {
    Job r;
    r.str[R1] = splice(r.str[R1], 11, std::string(15, ' '));
    EXPECT_EQ(r.go(), 1);
    EXPECT_EQ(r.err(), kErrHead + crlf({" *** NAME LPO-Datei fehlt ***"}));
    EXPECT_EQ(r.log(), kLogFile + crlf({" *** NAME LPO-Datei fehlt ***"}));
    EXPECT_TRUE(no_drawing(r));
}

// Counts and indices of the line lists, and the limits of the data model.
TEST(MaveFrame, CountAndIndexChecks) {
    struct Case {
        std::size_t line, col;
        std::string value, err, log;
    };
    const std::string wsp_idx = "UNZULAESSIGER INDEX WSP-LINIEN (MIN 1, MAX 10)";
    const std::string gel_idx = "UNZULAESSIGER INDEX GEL-LINIEN (MIN 1, MAX 7)";
    const Case cases[] = {
        {RWSP, 11, "   16", " *** Anzahl der WSP-Linien > MAXWSP ***", ""},
        {R1, 31, "   16", " *** Anzahl der WSP-Linien > MAXWSP ***", ""},
        {RWSP, 21, "   11", " " + wsp_idx, " " + wsp_idx},
        {RWSP, 16, "    0", " " + wsp_idx, " " + wsp_idx},
        {RGEL, 11, "   11", " " + wsp::cp850("*** Anzahl Geländelinien > MAXGEL ***"), ""},
        {RGEL, 16, "    8", " " + gel_idx, " " + gel_idx},
        {RGEL, 16, "   -1", " " + gel_idx, " " + gel_idx},
        {R1, 26, " 1001", " ** Anzahl der Profile zu GROSS! MAXPRF = 1000 **", ""},
        {R1, 36, "    6", " ** Anzahl der Abschnittstexte zu GROSS! MAXTXT = 5 **", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        Job r;
        r.str[c.line] = splice(r.str[c.line], c.col, c.value);
        EXPECT_EQ(r.go(), 1);
        EXPECT_EQ(r.err(), kErrHead + crlf({c.err}));
        EXPECT_EQ(r.log(), kLogFile + (c.log.empty() ? std::string() : crlf({c.log})));
        EXPECT_TRUE(no_drawing(r));
    }
}

// A field that does not read as a number ends the run with the line.
TEST(MaveFrame, UnreadableFields) {
    {
        Job r;
        r.str[R2] = splice(r.str[R2], 11, "    1x00.0");
        EXPECT_EQ(r.go(), 1);
        EXPECT_EQ(r.err(), kErrHead + crlf({"", "", " **** LESEFEHLER DATEI TEST.STR     ****", pad(r.str[R2], 120)}));
        EXPECT_TRUE(no_drawing(r));
    }
    {
        Job r;
        r.lpo[1] = splice(r.lpo[1], 51, "  5O.00");
        EXPECT_EQ(r.go(), 1);
        EXPECT_EQ(r.err(), kErrHead + crlf({"", "", " **** LESEFEHLER DATEI TEST.LPO     ****", pad(r.lpo[1], 120)}));
        EXPECT_TRUE(no_drawing(r));
    }
}

// A scale of 0 (or below) gives no length per metre.
TEST(MaveFrame, ScaleNotUsable) {
    for (const std::size_t col : {std::size_t{11}, std::size_t{21}}) {
        for (const char* v : {"       0.0", "    -100.0"}) {
            Job r;
            r.str[R2] = splice(r.str[R2], col, v);
            EXPECT_EQ(r.go(), 1);
            EXPECT_EQ(r.err(), kErrHead + crlf({" *** MASSSTAB UNZULAESSIG (FX, FY) ***"}));
            EXPECT_TRUE(no_drawing(r));
        }
    }
}

// With IWSP 0 the pens, types and one name record are passed over, and the
// band block loses the rows of the water-level lines; the ground line is
// drawn all the same, with its legend stroke in its band row.
TEST(MaveFrame, NoWaterLevelLines) {
    Job r;
    r.str[RWSP] = splice(r.str[RWSP], 11, "    0");
    r.str.erase(r.str.begin() + RWNAM1 + 1);  // one name record stays
    EXPECT_EQ(r.go(), 0) << r.err();
    const std::vector<std::string> e = r.entities();
    // YB = 1.8 + 2.5 + 1.8 * 2 = 7.9: the reference-height label there.
    EXPECT_TRUE(contains_run(e, {"T 0 4 5.50 8.20 0.50 0.00 |95.00|", "T 0 4 11.50 8.20 0.35 0.00 |m + NN|",
                                 "T 0 4 4.50 6.85 0.35 0.00 |SOHLE|", "T 0 4 12.00 6.85 0.35 0.00 |m+NN|",
                                 "T 0 4 4.50 5.20 0.35 0.00 |STATION IN M|"}))
        << joined(e);
    // Ground value 1 (pen 8) on LAY11 from the right end (x 44) to the left
    // end (x 14) at y = 7.9 + (z - 95), then its stroke at 7.9 - 1.8 + 0.3.
    EXPECT_TRUE(contains_run(e, {"L LAY11 CONTINUOUS 8 44.00 12.90 34.00 13.40", "L LAY11 CONTINUOUS 8 34.00 13.40 29.00 13.70",
                                 "L LAY11 CONTINUOUS 8 29.00 13.70 14.00 13.90", "L LAY11 CONTINUOUS 8 4.50 6.40 10.50 6.40"}))
        << joined(e);
    EXPECT_TRUE(dxfcheck::readable((r.wd / "TEST.DXF").string()));
}

// With IGEL 0 the section texts follow the ground-line count at once.
TEST(MaveFrame, NoGroundLines) {
    Job r;
    r.str[RGEL] = splice(r.str[RGEL], 11, "    0");
    r.str.erase(r.str.begin() + RGEL + 1, r.str.begin() + RGEL + 4);
    EXPECT_EQ(r.go(), 0) << r.err();
    const std::vector<std::string> e = r.entities();
    EXPECT_TRUE(contains_run(e, {"T LAY9 6 26.80 11.50 0.40 0.00 |STRECKE A|"})) << joined(e);
}

// More than nine water-level lines: their further entries continue in the
// same five-column fields.
TEST(MaveFrame, TwelveWaterLevelLines) {
    Job r;
    std::string idx = "WSP       " + right("12", 5), pen = "STIFTE    " + right("0", 5), typ = "TYPEN     " + right("0", 5);
    for (int k = 1; k <= 12; ++k) {
        idx += right(k <= 10 ? std::to_string(k) : "1", 5);
        pen += right(std::to_string(k), 5);
        typ += right("1", 5);
    }
    r.str[RWSP] = idx;
    r.str[RWPEN] = pen;
    r.str[RWTYP] = typ;
    std::vector<std::string> names;
    for (int k = 1; k <= 12; ++k) names.push_back("NAME      LINIE " + std::to_string(k));
    r.str.erase(r.str.begin() + RWNAM1, r.str.begin() + RWNAM1 + 2);
    r.str.insert(r.str.begin() + RWNAM1, names.begin(), names.end());
    EXPECT_EQ(r.go(), 0) << r.err();
    const std::vector<std::string> e = r.entities();
    // Line 12 names variant 1 and has pen 12; its band label is on LAY12.
    EXPECT_TRUE(contains_run(e, {"L LAY1 CONTINUOUS 12 4.50 8.20 10.50 8.20"})) << joined(e);
    bool label = false;
    for (const std::string& l : e) label = label || (l.find("|LINIE 12|") != std::string::npos && l.rfind("T LAY12 ", 0) == 0);
    EXPECT_TRUE(label);
}

// ------------------------------------------------------------ LPO file

TEST(MaveFrame, LpoFileNotReadable) {
    Job r;
    r.str[R1] = splice(r.str[R1], 11, "   FEHLT.LPO   ");
    EXPECT_EQ(r.go(), 1);
    EXPECT_EQ(r.err(), kErrHead + crlf({"", "", "     ***** DATEI FEHLT.LPO      ", "      NICHT LESBAR *****"}));
    EXPECT_TRUE(no_drawing(r));
}

// The LPO file ends before all profile, structure and variant records are
// read: the message names it and shows the last line read.
TEST(MaveFrame, LpoFileEndsEarly) {
    const std::vector<std::string> full = lines_of(kData / "basic/input/TEST.LPO");
    for (std::size_t keep = 0; keep < full.size(); ++keep) {
        SCOPED_TRACE(keep);
        Job r;
        r.lpo.assign(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(keep));
        // Before the first LPO line the buffer holds the last steering line.
        const std::string last = keep == 0 ? r.str.back() : r.lpo.back();
        EXPECT_EQ(r.go(), 1);
        EXPECT_EQ(r.err(), kErrHead + crlf({"", "", " **** UNERWARTETES ENDE DATEI TEST.LPO     ****", pad(last, 120)}));
        EXPECT_TRUE(no_drawing(r));
    }
}

// Selection of the records: "LL" and "RR" never, of a run of "FF" records
// only the first, branch numbers up to 1 and the chosen one.
TEST(MaveFrame, RecordSelection) {
    struct Rec {
        const char* stat;
        const char* kenn;
        const char* ivp;
    };
    const Rec recs[] = {{"1000", "FF", "0"}, {"1010", "FF", "0"}, {"1020", "LL", "0"}, {"1030", "  ", "-1"},
                        {"1040", "FF", "0"}, {"1050", "FF", "0"}, {"1060", "FF", "0"}, {"1070", "RR", "0"},
                        {"1080", "  ", "1"},  {"1090", "  ", "2"},  {"1100", "  ", "3"},  {"1110", "  ", "4"}};
    Job r;
    r.lpo.clear();
    for (const Rec& rec : recs) {
        std::string l = right(std::string(rec.stat) + ".00", 10) + "  100.00" + std::string(16, ' ') + "  101.00" +
                        std::string(8, ' ') + "   10.00";
        l = splice(l, 59, " 0 0 0" + right(rec.ivp, 4) + rec.kenn);
        r.lpo.push_back(l);
    }
    for (const Rec& rec : recs) r.lpo.push_back(right(std::string(rec.stat) + ".00", 10) + "  101.50");
    r.str[R1] = splice(r.str[R1], 26, right("12", 5) + right("2", 5) + right("0", 5) + right("0", 5) + right("3", 5));
    r.str[R3] = splice(r.str[R3], 11, "       0.0       0.0");
    r.str.pop_back();  // no section text
    EXPECT_EQ(r.go(), 0) << r.err();
    // Drawn from the left end (1040 is the first of its run of "FF" records).
    EXPECT_EQ(stations(r.entities()), (std::vector<std::string>{"|1100.00|", "|1080.00|", "|1040.00|", "|1030.00|", "|1000.00|"}));
}

// The drawn range: the first profile at XANF and the first at XEND; a
// station not found gives the first or the last profile; a range whose
// start lies after its end cannot be drawn.
TEST(MaveFrame, DrawnRange) {
    struct Case {
        std::string range;
        std::vector<std::string> stations;
    };
    const Case cases[] = {
        {"    1100.0    1150.0", {"|1150.00|", "|1100.00|"}},
        {"    1100.0    9999.0", {"|1300.00|", "|1150.00|", "|1100.00|"}},
        {"       0.0    1150.0", {"|1150.00|", "|1100.00|", "|1000.00|"}},
        {"    1000.0    1000.0", {"|1000.00|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        Job r;
        r.str[R3] = splice(r.str[R3], 11, c.range);
        EXPECT_EQ(r.go(), 0) << r.err();
        EXPECT_EQ(stations(r.entities()), c.stations);
        EXPECT_TRUE(dxfcheck::readable((r.wd / "TEST.DXF").string()));
    }
    Job r;
    r.str[R3] = splice(r.str[R3], 11, "    1300.0    1000.0");
    EXPECT_EQ(r.go(), 1);
    EXPECT_EQ(r.err(), kErrHead + crlf({" *** ANFANGSSTATION LIEGT HINTER ENDSTATION ***"}));
    EXPECT_TRUE(no_drawing(r));
}

TEST(MaveFrame, NoProfileAccepted) {
    Job r;
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{4}}) r.lpo[i] = splice(r.lpo[i], 69, "LL");
    EXPECT_EQ(r.go(), 1);
    EXPECT_EQ(r.err(), kErrHead + crlf({" *** KEINE PROFILE ZU ZEICHNEN ***"}));
    EXPECT_TRUE(no_drawing(r));
}

// Computed reference height: the lowest first ground value less 5 * ZY,
// cut toward zero (101.7 with FY 50 gives 91.0, with FY 100 96.0).
TEST(MaveFrame, ComputedReferenceHeight) {
    for (const auto& [fy, want] : {std::pair<std::string, std::string>{"      50.0", "91.00"}, {"     100.0", "96.00"}}) {
        Job r;
        for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{4}})
            r.lpo[i] = splice(r.lpo[i], 11, i == 1 ? "  101.70" : "  102.00");
        r.str[R2] = splice(r.str[R2], 21, fy);
        EXPECT_EQ(r.go(), 0) << r.err();
        bool found = false;
        for (const std::string& l : r.entities()) found = found || (l.rfind("T 0 4 5.50 ", 0) == 0 && l.find("|" + want + "|") != std::string::npos);
        EXPECT_TRUE(found) << want;
    }
}

// The computed reference height lies below the lowest first ground value of
// the drawn range, not of the whole file: a mountain river with beds 1390,
// 1420 and 1450 m at stations 0, 1000 and 2000 and levels 2 m above them,
// drawn from 1000 to 2000 at 1:5000. The sheet height H is
// (1452 - reference) x ZY + 10 + 1.8 + 1.5 x 1.2 + 2 + 1.8 x 2, the outer
// frame H + 1 high. The whole file takes the lowest bed of all.
TEST(MaveFrame, ComputedReferenceHeightFromTheDrawnRange) {
    struct Case {
        std::string range;
        std::string fy;
        std::string reference;  // 5 x ZY below the lowest bed, cut toward zero
        std::string frame_top;
    };
    const Case cases[] = {
        {"    1000.0    2000.0", "     100.0", "1415.00", "57.20"},  // 1420 - 5; H = 37 + 19.2
        {"    1000.0    2000.0", "     200.0", "1417.00", "37.70"},  // 1420 - 2.5; H = 35 x 0.5 + 19.2
        {"       0.0    2000.0", "     200.0", "1387.00", "52.70"},  // 1390 - 2.5; H = 65 x 0.5 + 19.2
    };
    const std::string rest = "      0.00    0.00    0.00    0.00    0.00    0.00";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range + c.fy);
        Job r;
        r.str = {"LPO       TEST.LPO           3    1    0    0    0    J",
                 "MASSSTAB      5000.0" + c.fy + "       1.0       0.0               0.0",
                 "BEREICH   " + c.range,
                 "STIFTE        1    2    3    4    5    6    7",
                 "TITEL 1   BERGBACH",
                 "TITEL 2   LAENGSSCHNITT",
                 "TITEL 3   ",
                 "TITEL 4   ",
                 "STEMPEL 1 AB          BLATT 1",
                 "STEMPEL 2 ",
                 "STEMPEL 3 ",
                 "WSP           1    1",
                 "STIFTE        0    1",
                 "TYPEN         0    1",
                 "NAME 1    WSP HQ100",
                 "GELAENDE      1    1",
                 "STIFTE        0    8",
                 "TYPEN         0    1",
                 "NAME      SOHLE"};
        r.lpo = {"      0.00 1390.00    0.00    0.00 1392.00    0.00 1000.00 0 0 0   0" + rest,
                 "   1000.00 1420.00    0.00    0.00 1422.00    0.00 1000.00 0 0 0   0" + rest,
                 "   2000.00 1450.00    0.00    0.00 1452.00    0.00    0.00 0 0 0   0" + rest};
        EXPECT_EQ(r.go(), 0) << r.err();
        EXPECT_EQ(r.err(), kErrHead);
        EXPECT_EQ(r.log(), kLogFile);
        const std::vector<std::string> e = r.entities();
        ASSERT_FALSE(e.empty());
        EXPECT_EQ(e[0], "L 0 CONTINUOUS 1 0.00 0.00 0.00 " + c.frame_top);
        int labels = 0;
        for (const std::string& l : e)
            if (l.rfind("T 0 4 5.50 ", 0) == 0 && l.find("|" + c.reference + "|") != std::string::npos) ++labels;
        EXPECT_EQ(labels, 1) << joined(e);
        EXPECT_TRUE(dxfcheck::readable((r.wd / "TEST.DXF").string()));
    }
}

// Sheet height: below 28.7 it becomes 28.7; 74.0 is drawn; above it the run
// ends with its message and no drawing.
TEST(MaveFrame, SheetHeight) {
    // H = (ZMM - BEZUGH) * ZY + 15.6 + 5.4 with ZMM 103.5 and FY 100: the
    // reference height sets it. 95.0 gives 29.5.
    struct Case {
        std::string bezugh;
        int status;
        std::string frame_top;  // outer frame height, H + 1
    };
    const Case cases[] = {
        {"     102.0", 0, "29.70"},   // H = 22.5 -> 28.7
        {"      50.5", 0, "75.00"},   // H = 53 + 21 = 74.0
        {"     50.49", 1, ""},        // H = 74.01
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bezugh);
        Job r;
        r.str[R2] = splice(r.str[R2], 41, c.bezugh);
        EXPECT_EQ(r.go(), c.status);
        if (c.status == 0) {
            EXPECT_EQ(r.err(), kErrHead);
            const std::vector<std::string> e = r.entities();
            ASSERT_FALSE(e.empty());
            EXPECT_EQ(e[0], "L 0 CONTINUOUS 1 0.00 0.00 0.00 " + c.frame_top);
        } else {
            EXPECT_EQ(r.err(), kErrHead + crlf({" *** ZEICHNUNGSHOEHE .GT. 75 CM ***"}));
            EXPECT_TRUE(no_drawing(r));
        }
    }
}

// Record j of a variant block belongs to profile record j: a station 1 mm
// or more apart from that record's station ends the run, naming both; every
// record is checked, also one whose profile is not drawn.
TEST(MaveFrame, VariantRecordsCheckedAgainstTheirProfileRecords) {
    struct Case {
        const char* what;
        std::function<void(Job&)> change;
        int status;
        std::vector<std::string> err;
    };
    auto mismatch = [](const char* rec, const char* profile, const char* var) {
        return std::vector<std::string>{" *** STATIONEN DER LPO-DATEI PASSEN NICHT ZUSAMMEN ***", "      Datei : TEST.LPO",
                                        std::string("      Satz") + rec + " der Profile         : Station " + profile,
                                        std::string("      Satz") + rec + " der WSP-Variante  2 : Station " + var};
    };
    const Case cases[] = {
        // The steering file gives one profile record fewer than the file
        // holds: the last profile record is read as the first variant record.
        {"one profile record more in the file", [](Job& r) { r.str[R1] = splice(r.str[R1], 26, "    3"); }, 1,
         mismatch("    1", "  1000.000", "  1300.000")},
        {"1 mm apart", [](Job& r) { r.lpo[6] = splice(r.lpo[6], 1, "  1100.001"); }, 1,
         mismatch("    2", "  1100.000", "  1100.001")},
        {"1 mm below", [](Job& r) { r.lpo[8] = splice(r.lpo[8], 1, "  1299.999"); }, 1,
         mismatch("    4", "  1300.000", "  1299.999")},
        {"0.9 mm apart", [](Job& r) { r.lpo[6] = splice(r.lpo[6], 1, " 1100.0009"); }, 0, {}},
        {"a profile that is not drawn",
         [](Job& r) {
             r.lpo[3] = splice(r.lpo[3], 69, "LL");
             r.lpo[7] = splice(r.lpo[7], 1, "   1160.00");
         },
         1, mismatch("    3", "  1150.000", "  1160.000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Job r;
        c.change(r);
        EXPECT_EQ(r.go(), c.status);
        EXPECT_EQ(r.err(), kErrHead + (c.err.empty() ? std::string() : crlf(c.err)));
        EXPECT_EQ(r.log(), kLogFile);
        if (c.status == 0)
            EXPECT_EQ(stations(r.entities()).size(), 4u);
        else
            EXPECT_TRUE(no_drawing(r));
    }
}

// An invalid structure code is reported; the profile is drawn all the
// same, and no structure record is read for it.
TEST(MaveFrame, InvalidStructureCode) {
    Job r;
    r.lpo[0] = splice(r.lpo[0], 61, " 3");
    EXPECT_EQ(r.go(), 0) << r.err();
    EXPECT_EQ(r.err(), kErrHead + crlf({" " + wsp::cp850(" *** IDP unzulässig ***"),
                                        " Station                1000.0       IDP =           3"}));
    EXPECT_EQ(stations(r.entities()).size(), 4u);
}

// Values that make the sheet too wide or too high to be drawn end the run
// with a message and no drawing.
TEST(MaveFrame, HugeValues) {
    struct Case {
        std::size_t rec, col;
        std::string value, msg;
    };
    const Case cases[] = {
        {0, 51, " 1.0E+38", " *** ZEICHNUNGSBREITE UNZULAESSIG ***"},  // distance
        {0, 51, "  1.0E30", " *** ZEICHNUNGSBREITE UNZULAESSIG ***"},
        {0, 35, " 1.0E+38", " *** ZEICHNUNGSHOEHE .GT. 75 CM ***"},   // water level
        {0, 11, "-1.0E+38", " *** ZEICHNUNGSHOEHE .GT. 75 CM ***"},   // ground: reference height far below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Job r;
        r.lpo[c.rec] = splice(r.lpo[c.rec], c.col, c.value);
        EXPECT_EQ(r.go(), 1);
        EXPECT_EQ(r.err(), kErrHead + crlf({c.msg}));
        EXPECT_TRUE(no_drawing(r));
    }
}

// Files of garbage end the run cleanly with a message and no drawing.
TEST(MaveFrame, GarbageFiles) {
    std::string junk;
    for (int i = 0; i < 4000; ++i) junk += static_cast<char>((i * 7919 + 13) % 256);
    for (const char* which : {"STR", "LPO"}) {
        SCOPED_TRACE(which);
        Job r;
        if (std::string(which) == "STR") {
            r.str = {junk.substr(0, 1000), junk.substr(1000, 1000), junk.substr(2000)};
        } else {
            r.lpo = {junk.substr(0, 1000), junk.substr(1000, 1000), junk.substr(2000)};
        }
        EXPECT_EQ(r.go(), 1);
        EXPECT_GT(r.err().size(), kErrHead.size());
        EXPECT_TRUE(no_drawing(r));
    }
}

// ------------------------------------------------------------ drawing file

// A drawing file is replaced only by a run that ends normally: every way a
// run ends through a fatal error leaves an older drawing of that name as it
// was (the tests of each failure above show that it creates none where
// there was none). The checks before the drawing file is opened, those
// after it, and the limit of the sheet height (found after the drawing has
// begun) alike.
TEST(MaveFrame, EveryFatalEndLeavesTheDrawingFileAsItWas) {
    struct Case {
        const char* what;
        std::function<void(Job&)> change;
    };
    const Case cases[] = {
        {"steering-file name blank", [](Job& r) { r.ctr = {"", "TEST.DXF"}; }},
        {"steering file missing", [](Job& r) { r.ctr = {"FEHLT.STR", "TEST.DXF"}; }},
        {"steering file ends", [](Job& r) { r.str.resize(4); }},
        {"steering file empty", [](Job& r) { r.str.clear(); }},
        {"LPO-file name blank", [](Job& r) { r.str[R1] = splice(r.str[R1], 11, std::string(15, ' ')); }},
        {"too many water-level lines", [](Job& r) { r.str[RWSP] = splice(r.str[RWSP], 11, "   16"); }},
        {"water-level index", [](Job& r) { r.str[RWSP] = splice(r.str[RWSP], 16, "    0"); }},
        {"too many ground lines", [](Job& r) { r.str[RGEL] = splice(r.str[RGEL], 11, "   11"); }},
        {"ground index", [](Job& r) { r.str[RGEL] = splice(r.str[RGEL], 16, "    8"); }},
        {"too many profiles", [](Job& r) { r.str[R1] = splice(r.str[R1], 26, " 1001"); }},
        {"too many section texts", [](Job& r) { r.str[R1] = splice(r.str[R1], 36, "    6"); }},
        {"steering field", [](Job& r) { r.str[R2] = splice(r.str[R2], 11, "    1x00.0"); }},
        {"scale", [](Job& r) { r.str[R2] = splice(r.str[R2], 11, "       0.0"); }},
        {"LPO file missing", [](Job& r) { r.str[R1] = splice(r.str[R1], 11, "   FEHLT.LPO   "); }},
        {"LPO file ends", [](Job& r) { r.lpo.resize(2); }},
        {"LPO field", [](Job& r) { r.lpo[1] = splice(r.lpo[1], 51, "  5O.00"); }},
        {"variant record off its profile", [](Job& r) { r.lpo[6] = splice(r.lpo[6], 1, "   1150.00"); }},
        {"no profile",
         [](Job& r) {
             for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{4}})
                 r.lpo[i] = splice(r.lpo[i], 69, "LL");
         }},
        {"range", [](Job& r) { r.str[R3] = splice(r.str[R3], 11, "    1300.0    1000.0"); }},
        {"sheet height", [](Job& r) { r.str[R2] = splice(r.str[R2], 41, "     50.49"); }},
        {"sheet width", [](Job& r) { r.lpo[0] = splice(r.lpo[0], 51, " 1.0E+38"); }},
    };
    // An older drawing of the name: a complete drawing of one line.
    const std::string older = drawing({"L 0 CONTINUOUS 1 0.00 0.00 1.00 1.00"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Job r;
        c.change(r);
        r.wd.put("TEST.DXF", older);
        EXPECT_EQ(r.go(), 1);
        EXPECT_GT(r.err().size(), kErrHead.size());
        EXPECT_EQ(r.wd.file("TEST.DXF"), older);
    }
    // A run that ends normally replaces the older drawing.
    Job r;
    r.wd.put("TEST.DXF", older);
    EXPECT_EQ(r.go(), 0) << r.err();
    EXPECT_EQ(r.wd.file("TEST.DXF"), drawing(compact_lines(read_file(kData / "basic/expected/TEST.DXF.ent"))));
}
