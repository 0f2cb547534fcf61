// DUNAVEL end to end: the binary runs in a temporary directory on HEC-RAS
// files, its LWA output, log and error file are compared byte for byte with
// expectations written by hand, and the LWA output is read back by the
// suite's own reader (FEROX and the reader's test driver).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/tool.hpp"
#include "converters/tests/tool_run.hpp"

namespace {

namespace fs = std::filesystem;
using convtest::crlf;
using convtest::read_file;

const fs::path kData = fs::path(WSP_DUNAVEL_DATA);

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

using convtest::kErrHead;

// The log of a run up to the geometry file, for the model files in metres.
const std::string kLogStart =
    " DATENUMSETZPROGRAMM  HEC-RAS - LWA\n"
    "  PROFIL  - DATEI : model.g01\n"
    "  Einheiten       : meter \n"
    "  ABFLUSS - DATEI : model.f01\n"
    "  AUSGABE - DATEI : model.lwa\n"
    " feet =                   1.0     \n"
    " DATYP G0\n";

const std::string kControl = "model.g01\nmeter\nmodel.f01\nmodel.lwa\n";

std::string data(const char* name) { return read_file(kData / name); }

// Replaces the first occurrence of `from` in `text`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t p = text.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

// One DUNAVEL run in a fresh directory.
class DunavelRun : public convtest::ToolRun {
public:
    DunavelRun() : ToolRun("DUNAVEL") {}

    // The model files and the control file of a normal run.
    void model(const std::string& geometry, const std::string& flow, const std::string& control = kControl) {
        put("model.g01", geometry);
        put("model.f01", flow);
        put("DUNAVEL.CTR", control);
    }

    // The fixture files `geometry` and `flow` under their own names and a
    // control file that names them, the unit word and the output.
    void fixture(const std::string& geometry, const std::string& unit, const std::string& flow,
                 const std::string& output) {
        put(geometry, data(geometry.c_str()));
        put(flow, data(flow.c_str()));
        put("DUNAVEL.CTR", geometry + "\n" + unit + "\n" + flow + "\n" + output + "\n");
    }
};

// The log of the run holds `lines` (LF line ends) one after the other.
void expect_log_holds(const DunavelRun& r, const std::string& lines) {
    const std::string log = r.file("DUNAVEL.LOG");
    EXPECT_NE(log.find(crlf(lines)), std::string::npos) << log;
}

// Reads an LWA file back through the suite's reader: FEROX converts it
// (MODEL.WSP) without a message in its error file and writes one profile
// file per profile and one boundary section per flow variant; the reader's
// test driver accepts the data set (NPR 1) and stops at the first SA40.
void read_back(const DunavelRun& r, const char* lwa, int profiles, int variants) {
    const std::string text = r.file(lwa);
    EXPECT_EQ(convtest::active_profiles(text), profiles);
    convtest::expect_reads_back(text, [&](const fs::path& dir) {
        const std::string reach = read_file(dir / "MODEL.STR");
        int sections = 0;
        for (std::size_t p = reach.find("\nQ-WERTE"); p != std::string::npos; p = reach.find("\nQ-WERTE", p + 1))
            ++sections;
        EXPECT_EQ(sections, variants);
    });
}

// ---------------------------------------------------------------- results

TEST(Dunavel, CurrentHecRasFilesInMetres) {
    DunavelRun r;
    r.model(data("current.g01"), data("current.f01"));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("model.lwa"), crlf(data("current_m.lwa")));
    EXPECT_EQ(r.file("DUNAVEL.LOG"), crlf(data("current_m.log")));
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    EXPECT_EQ(r.console(), "");
    read_back(r, "model.lwa", 3, 3);
}

TEST(Dunavel, OlderLayoutGivesTheSameResult) {
    DunavelRun r;
    r.model(data("older.g01"), data("current.f01"));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("model.lwa"), crlf(data("current_m.lwa")));
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
}

TEST(Dunavel, WindowsLineEndsInTheInputs) {
    DunavelRun r;
    r.model(crlf(data("current.g01")), crlf(data("current.f01")), crlf(kControl));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("model.lwa"), crlf(data("current_m.lwa")));
}

TEST(Dunavel, FeetAreConvertedToMetres) {
    DunavelRun r;
    r.fixture("feet.g01", "feet", "feet.f01", "feet.lwa");
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("feet.lwa"), crlf(data("feet.lwa")));
    EXPECT_EQ(r.file("DUNAVEL.LOG"), crlf(data("feet.log")));
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    read_back(r, "feet.lwa", 2, 1);
}

// A flow file in the layout of HEC-RAS 3.0 (the title, then the count, no
// version line) for a model in feet: ten profiles whose names, holding
// blanks, run to column 150; the discharges of one entry in HEC-RAS's
// fields of 8 columns, values of 6 to 8 characters touching, those of the
// other entry a line written by hand in free format; a boundary per
// profile, a rating curve among them.
TEST(Dunavel, HecRas30FlowFileOfTenProfiles) {
    DunavelRun r;
    r.fixture("feet.g01", "feet", "creek30.f01", "creek30.lwa");
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("creek30.lwa"), crlf(data("creek30.lwa")));
    expect_log_holds(r, " Abfluss-Datei wird gelesen \n Anzahl Varianten Q :           10\n"
                        "           1               2000.0     \n           2               1000.0     \n"
                        " kj,NPR           1           3\n kj,NPR           2           1\n"
                        " kj,NPR           3           2\n kj,NPR           4           3\n"
                        " kj,NPR           5           1\n kj,NPR           6           1\n"
                        " kj,NPR           7           4\n kj,NPR           8           3\n"
                        " kj,NPR           9           1\n kj,NPR          10           3\n"
                        " ANZAHL DER UMGESETZTEN PROFILE :            2\n");
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    read_back(r, "creek30.lwa", 2, 10);
}

// A discharge too wide for the three decimals of its value-line field
// keeps its value with fewer: 442,000 cfs are 12516.046 m3/s, written
// 12516.05 in F8.3's columns (FEROX reads it back from them). One that
// does not fit even without decimals (4E9 cfs, 113267386.368 m3/s) is
// written as asterisks, and the run says so and fails.
TEST(Dunavel, DischargeWiderThanItsField) {
    struct Case {
        const char* what;
        std::string field;  // the discharge line of both entries
        std::string q;      // the discharge field of the value lines
        int status;
        std::string err;    // the error file after its head
    };
    const Case cases[] = {
        {"442,000 cfs", "  442000", "12516.05", 0, ""},
        {"4E9 cfs", "     4E9", "********", 1,
         " *****  Zahl zu breit fuer ihr Feld *****\n      Datei : big.lwa\n"
         "      erster Wert : 113267386.368 (F8.3)\n      Anzahl der Werte :           2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DunavelRun r;
        r.fixture("feet.g01", "feet", "feet.f01", "big.lwa");
        r.put("big.f01", "Flow Title=Grosser Abfluss\nProgram Version=5.07\nNumber of Profiles= 1 \n"
                         "Profile Names=PF 1\n"
                         "River Rch & RM=Creek           ,Main            ,2000    \n" + c.field + "\n"
                         "River Rch & RM=Creek           ,Main            ,1000    \n" + c.field + "\n"
                         "Boundary for River Rch & Prof#=Creek           ,Main            , 1 \n"
                         "Up Type= 0 \nDn Type= 3 \nDn Slope=0.0001\nDSS Import StartDate=\n");
        r.put("DUNAVEL.CTR", "feet.g01\nfeet\nbig.f01\nbig.lwa\n");
        EXPECT_EQ(r.run(), c.status) << r.console();
        std::string expected = data("feet.lwa");
        expected = expected.substr(0, expected.find("\n40 ") + 1);
        expected = replaced(expected, "12feet.f01 ", "12big.f01  ");
        expected = replaced(expected, "13feet.lwa ", "13big.lwa  ");
        expected += "40 5 5  100.00    0.00   0.00010      1PF 1" + sp(16) + "\n21   1000.00" + c.q +
                    "\n21   2000.00" + c.q + "\n41\n99\n";
        EXPECT_EQ(r.file("big.lwa"), crlf(expected));
        EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead + c.err));
        if (c.status == 0) {
            // FEROX takes the discharge of both value lines as written
            convtest::expect_reads_back(r.file("big.lwa"), [](const fs::path& dir) {
                const std::string reach = read_file(dir / "MODEL.STR");
                EXPECT_NE(reach.find(crlf("Q-WERTE       2\n    1.0000     12516.05   0.000   0.000   0.000\n"
                                          "    2.0000     12516.05   0.000   0.000   0.000\n")),
                          std::string::npos)
                    << reach;
            });
        }
    }
}

TEST(Dunavel, TextReport) {
    DunavelRun r;
    r.fixture("report.txt", "meter", "report.f01", "report.lwa");
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("report.lwa"), crlf(data("report.lwa")));
    expect_log_holds(r, " DATYP R0\nVersion : 5.07           \n   station :                 300.0     \n"
                        "   station :                 200.0     \n");
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    read_back(r, "report.lwa", 2, 1);
}

TEST(Dunavel, TenFlowVariants) {
    // "Number of Profiles= 10" holds its count in columns 20-22.
    const std::string flow =
        "Flow Title=Zehn\n"
        "Program Version=5.07\n"
        "Number of Profiles= 10 \n"
        "Profile Names=Q1,Q2,Q3,Q4,Q5,Q6,Q7,Q8,Q9,Q10\n"
        "River Rch & RM=Testbach,Strecke,300\n"
        "       1       2       3       4       5       6       7       8       9      10\n"
        "DSS Import StartDate=\n";
    DunavelRun r;
    r.model(data("current.g01"), flow);
    ASSERT_EQ(r.run(), 0) << r.console();
    std::string expected = data("current_m.lwa");
    expected = expected.substr(0, expected.find("\n40 ") + 1);
    const char* tail[] = {
        "40 1 5  100.00    0.00   0.00000      1Q1                  ", "21    300.00   1.000", "41",
        "40 1 5  100.00    0.00   0.00000      2Q2                  ", "21    300.00   2.000", "41",
        "40 1 5  100.00    0.00   0.00000      3Q3                  ", "21    300.00   3.000", "41",
        "40 1 5  100.00    0.00   0.00000      4Q4                  ", "21    300.00   4.000", "41",
        "40 1 5  100.00    0.00   0.00000      5Q5                  ", "21    300.00   5.000", "41",
        "40 1 5  100.00    0.00   0.00000      6Q6                  ", "21    300.00   6.000", "41",
        "40 1 5  100.00    0.00   0.00000      7Q7                  ", "21    300.00   7.000", "41",
        "40 1 5  100.00    0.00   0.00000      8Q8                  ", "21    300.00   8.000", "41",
        "40 1 5  100.00    0.00   0.00000      9Q9                  ", "21    300.00   9.000", "41",
        "40 1 5  100.00    0.00   0.00000     10Q10                 ", "21    300.00  10.000", "41",
        "99"};
    for (const char* line : tail) expected += std::string(line) + "\n";
    EXPECT_EQ(r.file("model.lwa"), crlf(expected));
    expect_log_holds(r, " Anzahl Varianten Q :           10\n");
    read_back(r, "model.lwa", 3, 10);
}

// A model as HEC-RAS 4.1 writes it, named like HEC-RAS's later geometry
// files: three reaches joined at a junction, a bridge and a lateral
// structure; cross sections with descriptions (whose text holds keyword-
// like lines), cut lines of 2 and 4 points, ineffective flow areas,
// blocked obstructions and a levee before their bank stations, Manning
// tables of 1, 2, 3 and 8 entries with n from 0.035 to 0.65 and 0; a
// steady-flow file of 4 profiles with a boundary entry per reach and
// profile. Every cross section arrives, in one sequence, and reads back.
// So it does with a UTF-8 byte-order mark at the start of the geometry file
// (not named ".g01": DUNAVEL tells its layout by its lines), of the flow
// file or of DUNAVEL.CTR, which is passed over.
TEST(Dunavel, HecRasModelOfThreeReaches) {
    for (const char* marked : {"", "project.g06", "project.f01", "DUNAVEL.CTR"}) {
        SCOPED_TRACE(*marked ? std::string("byte-order mark on ") + marked : "no byte-order mark");
        DunavelRun r;
        r.fixture("project.g06", "meter", "project.f01", "project.lwa");
        if (*marked) r.put(marked, "\xEF\xBB\xBF" + r.file(marked));
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("project.lwa"), crlf(data("project.lwa")));
        EXPECT_EQ(r.file("DUNAVEL.LOG"), crlf(data("project.log")));
        EXPECT_EQ(r.file("DUNAVEL.ERR"),
                  crlf(kErrHead +
                       " **** 3 Strecken in einer Profilfolge umgesetzt, Verzweigungen nicht umgesetzt:"
                       " Datensatz je Strecke aufteilen ****\n"));
        EXPECT_EQ(r.console(), "");
        read_back(r, "project.lwa", 7, 4);
    }
}

// The boundary entries of a model of three reaches as HEC-RAS 6.x writes
// them, reach by reach: the upper reach ends at the junction (Dn Type 0
// for every profile), the tributary has boundaries of its own, the lower
// reach, the one of the geometry file's last cross section, a normal depth
// or a known level per profile. Every variant takes the lower reach's.
TEST(Dunavel, BoundaryOfTheLastCrossSectionsReach) {
    DunavelRun r;
    r.fixture("project.g06", "meter", "junctions.f01", "junctions.lwa");
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("junctions.lwa"), crlf(data("junctions.lwa")));
    EXPECT_EQ(r.file("DUNAVEL.LOG"), crlf(data("junctions.log")));
    EXPECT_EQ(r.file("DUNAVEL.ERR"),
              crlf(kErrHead +
                   " **** 3 Strecken in einer Profilfolge umgesetzt, Verzweigungen nicht umgesetzt:"
                   " Datensatz je Strecke aufteilen ****\n"));
    read_back(r, "junctions.lwa", 7, 4);
}

// Where the lower reach has no downstream boundary for a profile (a
// junction, an entry without its "Dn" line, no entry), the first entry for
// that profile that has one gives it, and the log names its reach; where
// no reach has one, the variant keeps the boundary of the variant before.
TEST(Dunavel, BoundaryFromAnotherReachOrNone) {
    const std::string flow = data("junctions.f01");
    const std::string lower = "Boundary for River Rch & Prof#=Beaver Creek    ,Lower           , ";
    const std::string trib = "Boundary for River Rch & Prof#=Tributary       ,Trib            , ";
    const std::string up = "Up Type= 0 \n";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> edits;  // of the flow file
        std::map<int, std::string> sa40;                         // the changed SA40 lines by variant
        std::string log;  // the log lines between the entries and the count of profiles
    };
    const Case cases[] = {
        {"the lower reach ends at a junction for profile 3",
         {{lower + "3 \n" + up + "Dn Type= 3 \nDn Slope=0.0015\n", lower + "3 \n" + up + "Dn Type= 0 \n"}},
         {{3, "40 4 5  100.00    0.00   0.00000      3PF 3"}},
         "   Randbedingung Variante           3 aus Strecke Tributary,Trib\n"},
        {"the lower reach has no entry for profile 4",
         {{lower + "4 \n" + up + "Dn Type= 1 \nDn Known WS=98.5\n", ""}},
         {{4, "40 1 5  888.00    0.00   0.00000      4PF 4"}},
         "   Randbedingung Variante           4 aus Strecke Tributary,Trib\n"},
        {"a rating curve on the tributary's last profile, its lines before the lower reach's entries",
         {{trib + "4 \n" + up + "Dn Type= 1 \nDn Known WS=888\n",
           trib + "4 \n" + up + "Dn Type= 4 \nDn Rating Curve= 2 \n     100    99.5     200   100.2\n"}},
         {},
         " kj,NPR           8           4\n kj,NPR           9           3\n kj,NPR          10           1\n"
         " kj,NPR          11           3\n kj,NPR          12           1\n"},
        {"the lower reach's entry for profile 2 has no Dn line",
         {{lower + "2 \n" + up + "Dn Type= 1 \nDn Known WS=97.25\n", lower + "2 \n" + up}},
         {{2, "40 5 5  100.00    0.00   0.50000      2PF 2"}},
         "   Randbedingung Variante           2 aus Strecke Tributary,Trib\n"},
        {"no reach has a boundary for profile 4: that of variant 3",
         {{lower + "4 \n" + up + "Dn Type= 1 \nDn Known WS=98.5\n", lower + "4 \n" + up + "Dn Type= 0 \n"},
          {trib + "4 \n" + up + "Dn Type= 1 \nDn Known WS=888\n", ""}},
         {{4, "40 5 5  100.00    0.00   0.00150      4PF 4"}},
         "   keine Randbedingung fuer Variante           4 : Kennung, Wasserstand und Gefaelle wie zuvor\n"},
        {"no reach has a boundary for profile 1: code 1, level 100, slope 0",
         {{lower + "1 \n" + up + "Dn Type= 3 \nDn Slope=0.002\n", ""},
          {trib + "1 \n" + up + "Dn Type= 1 \nDn Known WS=999\n", trib + "1 \n" + up + "Dn Type= 0 \n"}},
         {{1, "40 1 5  100.00    0.00   0.00000      1PF 1"}},
         "   keine Randbedingung fuer Variante           1 : Kennung, Wasserstand und Gefaelle wie zuvor\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string f = flow;
        for (const auto& [from, to] : c.edits) f = replaced(f, from, to);
        DunavelRun r;
        r.fixture("project.g06", "meter", "junctions.f01", "junctions.lwa");
        r.put("junctions.f01", f);
        ASSERT_EQ(r.run(), 0) << r.console();
        std::string expected = data("junctions.lwa");
        for (const auto& [v, line] : c.sa40) {
            const std::string tag = "      " + std::to_string(v) + "PF " + std::to_string(v);
            const std::size_t at = expected.find(tag);
            ASSERT_NE(at, std::string::npos);
            const std::size_t begin = expected.rfind('\n', at) + 1;
            expected.replace(begin, at + tag.size() - begin, line);
        }
        EXPECT_EQ(r.file("junctions.lwa"), crlf(expected));
        expect_log_holds(r, c.log + " ANZAHL DER UMGESETZTEN PROFILE :            7\n");
        // read back once: the cases differ only in the values of an SA40
        if (&c == &cases[0]) read_back(r, "junctions.lwa", 7, 4);
    }
}

// A boundary entry without its "Boundary for River Rch & Prof#=" line
// (an older file) is the entry of the profile after the one of the entry
// before; a file of such entries gives variant V the V-th entry.
TEST(Dunavel, BoundaryEntriesWithoutTheirLine) {
    const std::string named = "Boundary for River Rch & Prof#=Testbach        ,Strecke         , ";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> edits;
        std::string sa40_1, sa40_2, sa40_3;
        std::string log;
    };
    const Case cases[] = {
        {"no entry with its line",
         {{named + "1 ", "Randbedingung"}, {named + "2 ", "Randbedingung"}, {named + "3 ", "Randbedingung"}},
         "40 5 5  100.00    0.00   0.00150      1PF 1", "40 1 5  101.25    0.00   0.00000      2PF 2",
         "40 4 5  100.00    0.00   0.00000      3PF 3", ""},
        {"the first entry for profile 2, the next two without their line",
         {{named + "2 ", "Randbedingung"}, {named + "3 ", "Randbedingung"}, {named + "1 ", named + "2 "}},
         "40 1 5  100.00    0.00   0.00000      1PF 1", "40 5 5  100.00    0.00   0.00150      2PF 2",
         "40 1 5  101.25    0.00   0.00000      3PF 3",
         "   keine Randbedingung fuer Variante           1 : Kennung, Wasserstand und Gefaelle wie zuvor\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string f = data("current.f01");
        for (const auto& [from, to] : c.edits) f = replaced(f, from, to);
        DunavelRun r;
        r.model(data("current.g01"), f);
        ASSERT_EQ(r.run(), 0) << r.console();
        std::string expected = data("current_m.lwa");
        expected = replaced(expected, "40 5 5  100.00    0.00   0.00150      1PF 1", c.sa40_1);
        expected = replaced(expected, "40 1 5  101.25    0.00   0.00000      2PF 2", c.sa40_2);
        expected = replaced(expected, "40 4 5  100.00    0.00   0.00000      3PF 3", c.sa40_3);
        EXPECT_EQ(r.file("model.lwa"), crlf(expected));
        expect_log_holds(r, " kj,NPR           3           2\n" + c.log + " ANZAHL DER UMGESETZTEN PROFILE :            3\n");
        if (&c == &cases[1]) read_back(r, "model.lwa", 3, 3);  // the other is the fixture's output
    }
}

// Stations, points, discharges, level and slope are held as read, in
// double precision: river station 136060.6 is written 136060.60 and .195
// as 0.20 (as 4-byte reals they gave 136060.59 and 0.19), the known level
// 100.035 as 100.03 and the slope 0.000125 as 0.00013 (100.04 and 0.00012).
TEST(Dunavel, StationsAndValuesKeepTheirDigits) {
    DunavelRun r;
    r.fixture("stations.g01", "meter", "stations.f01", "stations.lwa");
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("stations.lwa"), crlf(data("stations.lwa")));
    expect_log_holds(r, "   station :              136060.6     \n   station :                 0.195     \n");
    expect_log_holds(r, "           1             136060.6     \n           2                0.195     \n");
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    read_back(r, "stations.lwa", 2, 2);
}

// The same model without its tributary: two reaches. The flows of the
// tributary's entry still stand among the value lines.
TEST(Dunavel, TwoReaches) {
    const std::string g = data("project.g06");
    const std::size_t from = g.find("River Reach=Tributary");
    const std::size_t to = g.find("River Reach=Beaver Creek    ,Lower");
    ASSERT_LT(from, to);
    DunavelRun r;
    r.fixture("project.g06", "meter", "project.f01", "project.lwa");
    r.put("project.g06", g.substr(0, from) + g.substr(to));
    ASSERT_EQ(r.run(), 0) << r.console();
    std::string expected = replaced(data("project.lwa"), "14 1 3 1   7", "14 1 3 1   5");
    for (const char* station : {"      5.10", "      5.20"}) {
        // the profile records of the station (the value lines hold it too)
        for (const char* code : {"20", "21", "30"}) {
            for (std::size_t p = expected.find(std::string(code) + station); p != std::string::npos;
                 p = expected.find(std::string(code) + station)) {
                if (code == std::string("21") && expected.compare(p + 12, 8, "   0.000") != 0) break;
                expected.erase(p, expected.find('\n', p) + 1 - p);
            }
        }
    }
    EXPECT_EQ(r.file("project.lwa"), crlf(expected));
    expect_log_holds(r, " Anzahl Profile Strecke Beaver Creek,Upper :            3\n"
                        " Anzahl Profile Strecke Beaver Creek,Lower :            2\n"
                        " ANZAHL DER UEBERGANGENEN BAUWERKE :            1\n");
    EXPECT_EQ(r.file("DUNAVEL.ERR"),
              crlf(kErrHead +
                   " **** 2 Strecken in einer Profilfolge umgesetzt, Verzweigungen nicht umgesetzt:"
                   " Datensatz je Strecke aufteilen ****\n"));
    read_back(r, "project.lwa", 5, 4);
}

// The layout of a geometry file: its first line "Geom Title" makes it a
// geometry file whatever its number; without that line the name decides
// ("G01" in any letter case), and a file read as a text report then gives
// no cross section.
TEST(Dunavel, LayoutByTitleLineOrName) {
    const std::string g = data("project.g06");
    const std::string untitled = g.substr(g.find('\n') + 1);
    struct Case {
        const char* name;
        std::string geometry;
        bool geometry_layout;
    };
    const Case cases[] = {
        {"PROJECT.G01", g, true},
        {"PROJECT.G01", untitled, true},
        {"model.g43", g, true},
        {"project.g06", untitled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.geometry == g ? " with its title line" : " without a title line"));
        DunavelRun r;
        r.put(c.name, c.geometry);
        r.put("project.f01", data("project.f01"));
        r.put("DUNAVEL.CTR", std::string(c.name) + "\nmeter\nproject.f01\nproject.lwa\n");
        const std::string log_head = " DATENUMSETZPROGRAMM  HEC-RAS - LWA\n  PROFIL  - DATEI : " + std::string(c.name) +
                                     "\n  Einheiten       : meter \n  ABFLUSS - DATEI : project.f01\n"
                                     "  AUSGABE - DATEI : project.lwa\n feet =                   1.0     \n DATYP " +
                                     (c.geometry_layout ? "G0\n" : "R0\n");
        if (c.geometry_layout) {
            ASSERT_EQ(r.run(), 0) << r.console();
            const std::string expected =
                replaced(data("project.lwa"), "11project.g06" + sp(49),
                         "11" + std::string(c.name) + sp(60 - static_cast<int>(std::strlen(c.name))));
            EXPECT_EQ(r.file("project.lwa"), crlf(expected));
            const std::string log = r.file("DUNAVEL.LOG");
            EXPECT_EQ(log.substr(0, crlf(log_head).size()), crlf(log_head));
            EXPECT_EQ(log.find("Version : 4.10") != std::string::npos, c.geometry == g) << log;
            read_back(r, "project.lwa", 7, 4);
        } else {
            EXPECT_EQ(r.run(), 1);
            EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead + " *****  KEINE PROFILE IN DER PROFIL-DATEI *****\n"
                                                             "        nastr = project.g06" + sp(69) + "\n"));
            const std::string log = r.file("DUNAVEL.LOG");
            EXPECT_EQ(log.substr(0, crlf(log_head).size()), crlf(log_head));
            const std::string end = crlf("       DATEI-ENDE ERREICHT\n *****  KEINE PROFILE IN DER PROFIL-DATEI *****\n");
            ASSERT_GE(log.size(), end.size());
            EXPECT_EQ(log.substr(log.size() - end.size()), end);
            EXPECT_EQ(r.file("project.lwa"), "");  // no LWA record
        }
    }
}

// A cross section without "Bank Sta=" has no bank marks; one without
// "#Mann=" has no roughness (the log names it, the reader reports it).
TEST(Dunavel, CrossSectionWithoutBankStationsOrManningTable) {
    std::string g = data("current.g01");
    g = replaced(g, "Bank Sta=5,25\n", "");
    g = replaced(g, "#Mann= 3 , 0 , 0 \n       0      20       0       8      30       0      22      20       0\n", "");
    DunavelRun r;
    r.model(g, data("current.f01"));
    ASSERT_EQ(r.run(), 0) << r.console();
    std::string expected = data("current_m.lwa");
    expected = replaced(expected, "21    200.00   0.000   20.00   30.00   20.00", "21    200.00   0.000    0.00    0.00    0.00");
    expected = replaced(expected, "103.90 PA" + sp(34) + "20.00", "103.90 PA" + sp(34) + " 0.00");
    expected = replaced(expected, "101.50 LU" + sp(34) + "30.00", "101.50 LU" + sp(34) + " 0.00");
    expected = replaced(expected, "101.20 RU" + sp(34) + "20.00", "101.20 RU" + sp(34) + " 0.00");
    expected = replaced(expected, "102.10 LU", "102.10   ");
    expected = replaced(expected, "102.30 RU", "102.30   ");
    EXPECT_EQ(r.file("model.lwa"), crlf(expected));
    expect_log_holds(r, "   station :                 200.0     \n"
                        "   ohne Manning-Werte (#Mann=), Rauheit 0 : station :                 200.0     \n"
                        "   station :                 100.0     \n");
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    // The reader reports the roughness 0 of station 200 and nothing else.
    convtest::TempDir dir;
    convtest::write_file(dir / "MODEL.WSP", r.file("model.lwa"));
    std::string console;
    convtest::run_tool_in(dir.path(), convtest::tool_path("FEROX"), &console, {"MODEL BACH-IST"});
    const std::string err = read_file(dir / "FEROX.ERR");
    EXPECT_NE(err.find(" Stat.    200.00 : DG14 : unzul. K-WERT bei y =    0.00 K =    0.00"), std::string::npos)
        << err;
    EXPECT_EQ(err.find("300.00"), std::string::npos) << err;
    EXPECT_EQ(err.find("100.00 :"), std::string::npos) << err;
}

// A "Bank Sta=" line without values (HEC-RAS 4.1 writes "Bank Sta=," for
// a cross section without bank stations) is a cross section without bank
// stations: no LU/RU marks, as without the line.
TEST(Dunavel, BankStationLineWithoutValues) {
    std::string expected = data("current_m.lwa");
    expected = replaced(expected, "102.10 LU", "102.10   ");
    expected = replaced(expected, "102.30 RU", "102.30   ");
    const char* const lines[] = {"Bank Sta=,", "Bank Sta=", "Bank Sta= , ", "Bank Sta=,\t"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        DunavelRun r;
        r.model(replaced(data("current.g01"), "Bank Sta=5,25", line), data("current.f01"));
        ASSERT_EQ(r.run(), 0) << r.console();
        EXPECT_EQ(r.file("model.lwa"), crlf(expected));
        EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
        if (line == lines[0]) read_back(r, "model.lwa", 3, 3);  // the outputs are the same
    }
}

// A line is read whole, however long: a Manning line of five triples (120
// columns) gives all five breaks, the fourth and the fifth beyond column 80
// among them.
TEST(Dunavel, ManningLineOfFiveTriples) {
    const std::string five = "#Mann= 5 , 0 , 0 \n       0      25       0      10      35       0      20      25       0"
                             "      30      30       0      40      20       0\n";
    DunavelRun r;
    r.model(replaced(data("current.g01"),
                     "#Mann= 3 , 0 , 0 \n       0      25       0      10      35       0      20      25       0\n",
                     five),
            data("current.f01"));
    ASSERT_EQ(r.run(), 0) << r.console();
    std::string expected = data("current_m.lwa");
    expected = replaced(expected, "30.00      103.10" + sp(38) + "0.00", "30.00      103.10" + sp(37) + "30.00");
    expected = replaced(expected, "40.00      103.50 PE" + sp(35) + "0.00", "40.00      103.50 PE" + sp(34) + "20.00");
    EXPECT_EQ(r.file("model.lwa"), crlf(expected));
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    read_back(r, "model.lwa", 3, 3);
}

// The LWA output of the model geometry up to its first SA40.
std::string profiles_of_the_model() {
    const std::string all = data("current_m.lwa");
    return all.substr(0, all.find("\n40 ") + 1);
}

TEST(Dunavel, MixedRegimeAndOtherBoundaryKinds) {
    // Upstream boundaries with their own value lines (mixed regime), a
    // critical depth and a rating curve on profiles other than the last.
    const std::string flow =
        "Flow Title=Gemischt\n"
        "Program Version=6.10\n"
        "Number of Profiles= 4 \n"
        "Profile Names=HQ1,HQ2,HQ3,HQ4\n"
        "River Rch & RM=Testbach        ,Strecke         ,300     \n"
        "      10      20      30      40\n"
        "Boundary for River Rch & Prof#=Testbach        ,Strecke         , 1 \n"
        "Up Type= 3 \n"
        "Up Slope=0.002\n"
        "Dn Type= 2 \n"
        "Boundary for River Rch & Prof#=Testbach        ,Strecke         , 2 \n"
        "Up Type= 1 \n"
        "Up Known WS=105.5\n"
        "Dn Type= 4 \n"
        "Dn Rating Curve= 2 \n"
        "     100   100.5     200   101.2\n"
        "Boundary for River Rch & Prof#=Testbach        ,Strecke         , 3 \n"
        "Up Type= 2 \n"
        "Dn Type= 3 \n"
        "Dn Slope=0.001\n"
        "Boundary for River Rch & Prof#=Testbach        ,Strecke         , 4 \n"
        "Up Type= 0 \n"
        "Dn Type= 1 \n"
        "Dn Known WS=101.5\n"
        "DSS Import StartDate=\n";
    DunavelRun r;
    r.model(data("current.g01"), flow);
    ASSERT_EQ(r.run(), 0) << r.console();
    // type 2 gives code 4, the rating curve (4) keeps it, 3 gives 5, 1 gives 1
    const std::string expected = profiles_of_the_model() +
                                 "40 4 5  100.00    0.00   0.00000      1HQ1" + sp(17) + "\n"
                                 "21    300.00  10.000\n"
                                 "41\n"
                                 "40 4 5  100.00    0.00   0.00000      2HQ2" + sp(17) + "\n"
                                 "21    300.00  20.000\n"
                                 "41\n"
                                 "40 5 5  100.00    0.00   0.00100      3HQ3" + sp(17) + "\n"
                                 "21    300.00  30.000\n"
                                 "41\n"
                                 "40 1 5  101.50    0.00   0.00000      4HQ4" + sp(17) + "\n"
                                 "21    300.00  40.000\n"
                                 "41\n"
                                 "99\n";
    EXPECT_EQ(r.file("model.lwa"), crlf(expected));
    expect_log_holds(r, " kj,NPR           1           2\n kj,NPR           2           4\n"
                        " kj,NPR           3           3\n kj,NPR           4           1\n"
                        " ANZAHL DER UMGESETZTEN PROFILE :            3\n");
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    read_back(r, "model.lwa", 3, 4);
}

TEST(Dunavel, VariantNamesAndCount) {
    struct Case {
        const char* what;
        std::string head;  // the flow file up to its first "River" line
        std::string discharges;
        std::vector<std::string> sa40;  // the SA40 lines, in order
        bool read_back = true;          // the output read back through FEROX
    };
    const std::string top = "Flow Title=Namen\nProgram Version=4.10\n";
    const std::string b5 = sp(5);
    const Case cases[] = {
        {"names with blanks, separated by commas", top + "Number of Profiles= 2 \nProfile Names=HQ 10, HQ 100\n",
         "      10      20", {"40 1 5  100.00    0.00   0.00000" + b5 + " 1HQ 10" + sp(15),
                             "40 1 5  100.00    0.00   0.00000" + b5 + " 2HQ 100" + sp(14)}},
        // only a comma ends a name: blanks and quotes belong to it, and a
        // variant without a name of its own gets a blank one
        {"names separated by blanks", top + "Number of Profiles= 2 \nProfile Names=HQ10  HQ100\n", "      10      20",
         {"40 1 5  100.00    0.00   0.00000" + b5 + " 1HQ10  HQ100" + sp(9),
          "40 1 5  100.00    0.00   0.00000" + b5 + " 2" + sp(20)}},
        {"quoted names", top + "Number of Profiles= 2 \nProfile Names='Q a' 'Q b'\n", "      10      20",
         {"40 1 5  100.00    0.00   0.00000" + b5 + " 1'Q a' 'Q b'" + sp(9),
          "40 1 5  100.00    0.00   0.00000" + b5 + " 2" + sp(20)}},
        {"empty names and more names than variants", top + "Number of Profiles= 3 \nProfile Names= , ,Q c,Q d\n",
         "      10      20      30",
         {"40 1 5  100.00    0.00   0.00000" + b5 + " 1" + sp(20),
          "40 1 5  100.00    0.00   0.00000" + b5 + " 2" + sp(20),
          "40 1 5  100.00    0.00   0.00000" + b5 + " 3Q c" + sp(17)},
         false},
        {"names before the count", top + "Profile Names=HQ 1,HQ 2\nNumber of Profiles= 2 \n", "      10      20",
         {"40 1 5  100.00    0.00   0.00000" + b5 + " 1HQ 1" + sp(16),
          "40 1 5  100.00    0.00   0.00000" + b5 + " 2HQ 2" + sp(16)},
         false},
        {"no version line: title, count, names (HEC-RAS 3.0)",
         "Flow Title=Namen\nNumber of Profiles= 2 \nProfile Names=HQ 1,HQ 2\n", "      10      20",
         {"40 1 5  100.00    0.00   0.00000" + b5 + " 1HQ 1" + sp(16),
          "40 1 5  100.00    0.00   0.00000" + b5 + " 2HQ 2" + sp(16)},
         false},
        {"a name longer than 20 characters", top + "Number of Profiles= 1 \nProfile Names=Hochwasser mit Vorland 2026\n",
         "      10", {"40 1 5  100.00    0.00   0.00000" + b5 + " 1Hochwasser mit Vorla"}},
        {"no count line: one variant named by the line read in its place", top + "Profile Names=PF 1\n", "      10",
         {"40 1 5  100.00    0.00   0.00000" + b5 + " 1PF 1" + sp(16)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DunavelRun r;
        r.model(data("current.g01"),
                c.head + "River Rch & RM=Testbach,Strecke,300\n" + c.discharges + "\nDSS Import StartDate=\n");
        ASSERT_EQ(r.run(), 0) << r.console();
        std::string expected = profiles_of_the_model();
        for (std::size_t v = 0; v < c.sa40.size(); ++v) {
            std::string q = std::to_string(10 * (v + 1)) + ".000";
            expected += c.sa40[v] + "\n21    300.00" + sp(static_cast<int>(8 - q.size())) + q + "\n41\n";
        }
        expected += "99\n";
        EXPECT_EQ(r.file("model.lwa"), crlf(expected));
        EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
        if (c.read_back) convtest::expect_reads_back(r.file("model.lwa"));
    }
}

// The discharges of a flow-change entry: a line in HEC-RAS's layout (fields
// of 8 columns, each value right-aligned in its field) is read in its
// fields, so that values that fill their fields and touch read as written;
// any other line is read in free format.
TEST(Dunavel, DischargeLinesInFieldsOfEightOrFreeFormat) {
    struct Case {
        const char* what;
        int variants;
        std::string line;
        std::vector<std::string> q;  // the discharge field of each variant's value line
    };
    const Case cases[] = {
        {"touching values", 3, "1234.5671111.2229999.999", {"1234.567", "1111.222", "9999.999"}},
        {"ten touching values on one line", 10,
         "1111.1112222.2223333.3334444.4445555.5556666.6667777.7778888.8889999.9991000.001",
         {"1111.111", "2222.222", "3333.333", "4444.444", "5555.555", "6666.666", "7777.777", "8888.888", "9999.999",
          "1000.001"}},
        {"right-aligned values with blanks between", 3, "    12.5      30      45", {"  12.500", "  30.000", "  45.000"}},
        {"whole numbers and exponents", 3, "     100   2.5E11.25E+01", {" 100.000", "  25.000", "  12.500"}},
        {"more values than variants", 2, "      10      20      30", {"  10.000", "  20.000"}},
        // not HEC-RAS's layout: free format
        {"a blank inside a field", 3, "  12.5 30  45", {"  12.500", "  30.000", "  45.000"}},
        {"a last field that is not filled", 2, "      10     2", {"  10.000", "   2.000"}},
        {"commas", 3, "12.5,30,45.00000", {"  12.500", "  30.000", "  45.000"}},
        {"a tab", 2, "12.5\t30.00000", {"  12.500", "  30.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string names = "Q1";
        for (int v = 2; v <= c.variants; ++v) names += ",Q" + std::to_string(v);
        DunavelRun r;
        r.model(data("current.g01"), "Flow Title=Felder\nProgram Version=6.40\nNumber of Profiles= " +
                                         std::to_string(c.variants) + " \nProfile Names=" + names +
                                         "\nRiver Rch & RM=Testbach,Strecke,300\n" + c.line + "\nDSS Import StartDate=\n");
        ASSERT_EQ(r.run(), 0) << r.console();
        std::string expected = profiles_of_the_model();
        for (int v = 1; v <= c.variants; ++v) {
            const std::string name = "Q" + std::to_string(v);
            expected += "40 1 5  100.00    0.00   0.00000" + sp(v < 10 ? 6 : 5) + std::to_string(v) + name +
                        sp(20 - static_cast<int>(name.size())) + "\n21    300.00" + c.q[static_cast<std::size_t>(v - 1)] +
                        "\n41\n";
        }
        expected += "99\n";
        EXPECT_EQ(r.file("model.lwa"), crlf(expected));
        EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
        // read back once, the case of the most values
        if (c.variants == 10) convtest::expect_reads_back(r.file("model.lwa"));
    }
}

TEST(Dunavel, ManningValueZeroGivesNoRoughness) {
    // Entries 1 and 2 of the table are 0: the profile takes the first
    // entry with a value for all three, and the breaks with 0 set no point
    // roughness.
    DunavelRun r;
    r.model(replaced(data("current.g01"), "       0    .035       0       5     .03",
                     "       0       0       0       5       0"),
            data("current.f01"));
    ASSERT_EQ(r.run(), 0) << r.console();
    std::string expected = data("current_m.lwa");
    expected = replaced(expected, "21    300.00   0.000   28.57   33.33   28.57",
                        "21    300.00   0.000   28.57   28.57   28.57");
    expected = replaced(expected, "104.50 PA" + sp(34) + "28.57", "104.50 PA" + sp(34) + " 0.00");
    expected = replaced(expected, "102.10 LU" + sp(34) + "33.33", "102.10 LU" + sp(34) + " 0.00");
    EXPECT_EQ(r.file("model.lwa"), crlf(expected));
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    read_back(r, "model.lwa", 3, 3);
}

// A bank station or a Manning break marks the points at its station to
// the millimetre: 10.0009 is still the station of the points at 10, 10.001
// is not (its difference from 10, 0.0009999999999994 in double precision,
// counts as the millimetre it is).
TEST(Dunavel, StationsAMillimetreApartAreNotTheSame) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        bool marked;  // the points at 10 keep their mark
    } const cases[] = {
        {"left bank 0.0009 off", "Bank Sta=10,20", "Bank Sta=10.0009,20", true},
        {"left bank 0.001 off", "Bank Sta=10,20", "Bank Sta=10.001,20", false},
        {"Manning break 0.0009 off", "      10      35       0      20      25", " 10.0009      35       0      20      25",
         true},
        {"Manning break 0.001 off", "      10      35       0      20      25", "  10.001      35       0      20      25",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DunavelRun r;
        r.model(replaced(data("current.g01"), c.from, c.to), data("current.f01"));
        ASSERT_EQ(r.run(), 0) << r.console();
        std::string expected = data("current_m.lwa");
        if (!c.marked && std::strncmp(c.what, "left bank", 9) == 0) {
            // no point of the profile is the left bank
            expected = replaced(expected, "30    100.00       10.00      100.90 LU", "30    100.00       10.00      100.90   ");
        } else if (!c.marked) {
            // the points at 10 take no roughness of their own
            expected = replaced(expected, "100.90 LU" + sp(34) + "35.00", "100.90 LU" + sp(34) + " 0.00");
            expected = replaced(expected, "100.50" + sp(37) + "35.00", "100.50" + sp(37) + " 0.00");
        }
        EXPECT_EQ(r.file("model.lwa"), crlf(expected));
        EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    }
}

TEST(Dunavel, ProfileLimitIsReachedNotPassed) {
    // 1998 cross sections are the most the tables hold.
    auto geometry = [](int n) {
        std::string g = "Geom Title=Viele\nProgram Version=5.07\n";
        for (int i = n; i >= 1; --i) {
            g += "Type RM Length L Ch R = 1 ," + std::to_string(i) + "     ,1,1,1\n";
            g += "#Sta/Elev= 1 \n       0     100\n#Mann= 1 , 0 , 0 \n       0      30       0\nBank Sta=0,0\n";
        }
        return g;
    };
    const std::string flow = "Flow Title=x\nProgram Version=5.07\nNumber of Profiles= 1 \nProfile Names=Q\n";
    {
        DunavelRun r;
        r.model(geometry(1998), flow);
        ASSERT_EQ(r.run(), 0) << r.console();
        const std::string out = r.file("model.lwa");
        EXPECT_EQ(out.substr(out.find("\n14") + 1, 14), "14 1 3 11998  ");
        EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    }
    {
        DunavelRun r;
        r.model(geometry(1999), flow);
        EXPECT_EQ(r.run(), 1);
        EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead +
                                             " *** Profilanzahl zu gross ***\n"
                                             "     letzte Station:                   1.0     \n"
                                             " MAXPRF = 1998\n"));
        const std::string log = r.file("DUNAVEL.LOG");
        const std::string end = crlf("   station :                   1.0     \n *** Profilanzahl zu gross ***\n");
        ASSERT_GE(log.size(), end.size());
        EXPECT_EQ(log.substr(log.size() - end.size()), end);
        EXPECT_EQ(r.file("model.lwa"), "");
    }
}

// ---------------------------------------------------------------- failures

struct Failure {
    const char* what;
    std::string control;
    std::string geometry;  // empty: no geometry file
    std::string flow;      // empty: no flow file
    std::string err;       // the error file after its head
    std::string log_end;   // the last lines of the log
    bool output_created;   // the output file exists (empty) after the run

    // The case as the shared runner takes it.
    operator convtest::Failure() const {
        convtest::Failure f{what, {}, {}, err, log_end, std::nullopt, ""};
        if (!control.empty()) f.files["DUNAVEL.CTR"] = control;
        if (!geometry.empty()) f.files["model.g01"] = geometry;
        if (!flow.empty()) f.files["model.f01"] = flow;
        if (output_created) f.output = "";
        return f;
    }
};

std::vector<Failure> failures() {
    const std::string g = data("current.g01");
    const std::string f = data("current.f01");
    const std::string ctr_msg = " **** FEHLER Steuerdatei DUNAVEL.CTR ****\n      pruefen, ob verfuegbar \n";
    const std::string title = " DATENUMSETZPROGRAMM  HEC-RAS - LWA\n";
    const std::string nastr = "        nastr = model.g01" + sp(71) + "\n";
    const std::string read_geo = " *****  Lesefehler Datei model.g01" + sp(71) + " ****\n";
    const std::string read_flow = " *****  Lesefehler Datei model.f01" + sp(71) + " ****\n";
    const std::string at300 = "Version : 5.07           \n   station :                 300.0     \n";
    const std::string last300 = "     letzte Station:                 300.0     \n";
    const std::string flow_start =
        "       DATEI-ENDE ERREICHT\n Anzahl Profile Strecke Testbach,Strecke :            3\n"
        " ANZAHL DER UEBERGANGENEN BAUWERKE :            1\n Abfluss-Datei wird gelesen \n";

    std::string many_q = "Flow Title=x\nProgram Version=5.07\nNumber of Profiles= 1 \nProfile Names=Q\n";
    for (int k = 0; k < 2001; ++k) many_q += "River Rch & RM=Testbach,Strecke," + std::to_string(5000 - k) + "\n       1\n";

    // An output that would replace a file of the run: the message in the
    // log and in the error file.
    const std::string kOutputRefused = " *****  FEHLER AUSGABE-DATEI *****\n";
    return {
        {"control file missing", "", g, f, ctr_msg, title, false},
        {"control file of one line", "model.g01\n", g, f, ctr_msg, title, false},
        {"unit word missing", "model.g01\n\nmodel.f01\nmodel.lwa\n", g, f, ctr_msg, title, false},
        {"control file of three lines", "model.g01\nmeter\nmodel.f01\n", g, f,
         " *****  PROFIL-DATEI NICHT LESBAR *****\n" + nastr, title, false},
        {"geometry file missing", kControl, "", f, " *****  PROFIL-DATEI NICHT LESBAR *****\n" + nastr,
         kLogStart, false},
        {"flow file missing", kControl, g, "",
         " *****  ABFLUSS-DATEI NICHT LESBAR *****\n        naflow = model.f01" + sp(71) + "\n", kLogStart, false},
        {"output is the geometry file", "model.g01\nmeter\nmodel.f01\nMODEL.G01\n", g, f, kOutputRefused,
         replaced(kLogStart, "model.lwa", "MODEL.G01") + " *****  FEHLER AUSGABE-DATEI *****\n", false},
        {"output is the flow file", "model.g01\nmeter\nmodel.f01\n.\\Model.F01\n", g, f, kOutputRefused,
         replaced(kLogStart, "model.lwa", ".\\Model.F01") + " *****  FEHLER AUSGABE-DATEI *****\n", false},
        {"output is the control file", "model.g01\nmeter\nmodel.f01\ndunavel.ctr\n", g, f, kOutputRefused,
         replaced(kLogStart, "model.lwa", "dunavel.ctr") + " *****  FEHLER AUSGABE-DATEI *****\n", false},
        {"output is the log file", "model.g01\nmeter\nmodel.f01\nDUNAVEL.LOG\n", g, f, kOutputRefused,
         replaced(kLogStart, "model.lwa", "DUNAVEL.LOG") + " *****  FEHLER AUSGABE-DATEI *****\n", false},
        {"600 points", kControl, replaced(g, "#Sta/Elev= 7 ", "#Sta/Elev= 600 "), f,
         " *** Punktanzahl unzulaessig ***\n MAXPKT = 599\n", at300 + " *** Punktanzahl unzulaessig ***\n" + last300,
         true},
        {"no points", kControl, replaced(g, "#Sta/Elev= 7 ", "#Sta/Elev= 0 "), f,
         " *** Punktanzahl unzulaessig ***\n MAXPKT = 599\n", at300 + " *** Punktanzahl unzulaessig ***\n" + last300,
         true},
        {"negative point count", kControl, replaced(g, "#Sta/Elev= 7 ", "#Sta/Elev= -3"), f,
         " *** Punktanzahl unzulaessig ***\n MAXPKT = 599\n", at300 + " *** Punktanzahl unzulaessig ***\n" + last300,
         true},
        {"21 Manning entries", kControl, replaced(g, "#Mann= 3 , 0 , 0 ", "#Mann= 21 , 0 , 0 "), f,
         " *** Anzahl Manning-Werte zu gross ***\n MAXMAN = 20\n",
         at300 + " *** Anzahl Manning-Werte zu gross ***\n" + last300, true},
        {"11 flow variants", kControl, g, replaced(f, "Number of Profiles= 3 ", "Number of Profiles= 11 "),
         " *** Anzahl Abflussvarianten zu gross ***\n MAXVAR = 10\n",
         flow_start + " *** Anzahl Abflussvarianten zu gross ***\n", true},
        {"2001 flow-change entries", kControl, g, many_q, " *** Anzahl Abflusswechsel zu gross ***\n MAXQW = 2000\n",
         "        2000               3001.0     \n *** Anzahl Abflusswechsel zu gross ***\n", true},
        {"unreadable point count", kControl, replaced(g, "#Sta/Elev= 7 ", "#Sta/Elev= x"), f,
         read_geo + " #Sta/Elev= x" + sp(78) + "\n", at300, true},
        {"unreadable station", kControl,
         replaced(g, "Type RM Length L Ch R = 1 ,300     ,110,100,90",
                  "Type RM Length L Ch R = 1 ,3x0     , 110,100,90"),
         f, read_geo + " Type RM Length L Ch R = 1 ,3x0     ,0110,100,90" + sp(43) + "\n",
         "Version : 5.07           \n", true},
        {"geometry file ends inside a points block", kControl,
         g.substr(0, g.find("      25   102.3      30   104.6")), f,
         read_geo + "        0   104.5       5   102.1      10   100.2      15    99.8      20   100.1" + sp(10) +
             "\n",
         at300, true},
        {"flow file ends before its names", kControl, g, "Flow Title=x\nProgram Version=5.07\nNumber of Profiles= 1 \n",
         read_flow + " Number of Profiles= 1" + sp(69) + "\n",
         flow_start + " Anzahl Varianten Q :            1\n       DATEI-ENDE ERREICHT\n", true},
        {"unreadable discharge", kControl, g, replaced(f, "    12.5      30      45", "    12.5      3O      45"),
         read_flow + "     12.5      3O      45" + sp(66) + "\n",
         " Anzahl Varianten Q :            3\n           1                300.0     \n", true},
        // a line of 8-column fields: every variant's field holds a value
        {"discharge field missing", kControl, g, replaced(f, "    12.5      30      45", "    12.5      30"),
         read_flow + "     12.5      30" + sp(74) + "\n",
         " Anzahl Varianten Q :            3\n           1                300.0     \n", true},
        {"touching discharges, one unreadable", kControl, g,
         replaced(f, "    12.5      30      45", "1234.5671111.2x29999.999"),
         read_flow + " 1234.5671111.2x29999.999" + sp(66) + "\n",
         " Anzahl Varianten Q :            3\n           1                300.0     \n", true},
        {"a discharge field only a point", kControl, g, replaced(f, "    12.5      30      45", "    12.5       .      45"),
         read_flow + "     12.5       .      45" + sp(66) + "\n",
         " Anzahl Varianten Q :            3\n           1                300.0     \n", true},
        // a value that is only a sign or a point is no number
        {"discharge only a sign", kControl, g, replaced(f, "    12.5      30      45", "    12.5       -      45"),
         read_flow + "     12.5       -      45" + sp(66) + "\n",
         " Anzahl Varianten Q :            3\n           1                300.0     \n", true},
        {"bank stations only a sign and a point", kControl, replaced(g, "Bank Sta=5,25", "Bank Sta=-,."), f,
         read_geo + " Bank Sta=-,." + sp(78) + "\n", at300, true},
        {"one bank station", kControl, replaced(g, "Bank Sta=5,25", "Bank Sta=5,"), f,
         read_geo + " Bank Sta=5," + sp(79) + "\n", at300, true},
        {"station only a sign", kControl,
         replaced(g, "Type RM Length L Ch R = 1 ,300     ,110,100,90", "Type RM Length L Ch R = 1 ,-       ,110,100,90"),
         f, read_geo + " Type RM Length L Ch R = 1 ,-       ,110,100,90" + sp(44) + "\n", "Version : 5.07           \n",
         true},
    };
}

TEST(Dunavel, Failures) {
    const std::vector<Failure> cases = failures();
    convtest::expect_failures("DUNAVEL", "model.lwa", std::vector<convtest::Failure>(cases.begin(), cases.end()));
}

// A geometry file that yields no cross section ends the run with status 1
// and a message naming the file; an output of the same name that exists
// already keeps its content.
TEST(Dunavel, NoCrossSectionEndsTheRun) {
    const std::string message = " *****  KEINE PROFILE IN DER PROFIL-DATEI *****\n";
    const std::string nastr = "        nastr = model.g01" + sp(71) + "\n";
    const std::string end = "       DATEI-ENDE ERREICHT\n";
    struct Case {
        const char* what;
        std::string geometry;
        std::string log;  // the end of the log
    };
    const Case cases[] = {
        {"empty geometry file", "\n", kLogStart + end + end + end + message},
        {"a flow file in place of the geometry file", data("current.f01"), end + message},
        {"structures only",
         "Geom Title=Nur Bruecke\nProgram Version=4.10\nRiver Reach=Bach            ,Strecke         \n"
         "Type RM Length L Ch R = 3 ,5.4     ,,,\nBridge Culvert-1,0,-1,-1, 0 \n",
         "Version : 4.10           \n   station :                   5.4     \n" + end +
             "   Bauwerk Typ 3 uebergangen, station :                   5.4     \n Anzahl Profile Strecke Bach,Strecke :            0\n ANZAHL DER UEBERGANGENEN BAUWERKE :            1\n" +
             message},
    };
    std::vector<convtest::Failure> failures;
    for (const Case& c : cases) {
        convtest::Failure f{c.what, {}, {}, message + nastr, c.log, "alter Inhalt", ""};
        f.files["DUNAVEL.CTR"] = kControl;
        f.files["model.g01"] = c.geometry;
        f.files["model.f01"] = data("current.f01");
        f.files["model.lwa"] = "alter Inhalt";
        failures.push_back(f);
    }
    convtest::expect_failures("DUNAVEL", "model.lwa", failures);
}

TEST(Dunavel, ErrorFileCannotBeOpened) {
    DunavelRun r;
    r.model(data("current.g01"), data("current.f01"));
    fs::create_directory(r.path() / "DUNAVEL.ERR");
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.console(), " **** Error FEHLER-Datei ****\n");
    EXPECT_FALSE(r.exists("DUNAVEL.LOG"));
    EXPECT_FALSE(r.exists("model.lwa"));
}

TEST(Dunavel, LogFileCannotBeOpened) {
    DunavelRun r;
    r.model(data("current.g01"), data("current.f01"));
    fs::create_directory(r.path() / "DUNAVEL.LOG");
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead + " *****  Fehler Protokoll-Datei *****\n"));
    EXPECT_FALSE(r.exists("model.lwa"));
}

TEST(Dunavel, BundledExample) {
    const fs::path ex = fs::path(WSP_EXAMPLES) / "dunavel";
    DunavelRun r;
    for (const char* name : {"DUNAVEL.CTR", "BSP.g01", "BSP.f01"}) r.put(name, read_file(ex / name));
    ASSERT_EQ(r.run(), 0) << r.console();
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead));
    read_back(r, "BSP.LWA", 3, 2);
}

// A record of the output that cannot be written (a full device) fails the
// run, with its message in the error file.
TEST(Dunavel, OutputThatCannotBeWritten) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const fs::path ex = fs::path(WSP_EXAMPLES) / "dunavel";
    DunavelRun r;
    for (const char* name : {"BSP.g01", "BSP.f01"}) r.put(name, read_file(ex / name));
    r.put("DUNAVEL.CTR", "BSP.g01\nmeter\nBSP.f01\n/dev/full\n");
    EXPECT_EQ(r.run(), 1) << r.console();
    EXPECT_EQ(r.file("DUNAVEL.ERR"), crlf(kErrHead + " *****  Schreibfehler Ausgabe-Datei *****\n      Datei : /dev/full\n"));
}

}  // namespace
