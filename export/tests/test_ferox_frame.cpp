// The run frame: where the job comes from, the fatal errors with their
// messages and exit status, output names that stay in the working
// directory, and outputs that would replace an input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "export/tests/ferox_run.hpp"
#include "testsupport/lwasets.hpp"

namespace {

using namespace ferox_test;

const fs::path kData = FEROX_TEST_DATA;

// The first two records of the error file.
const std::string kErrHead = crlf({" Fehlermeldungen : ", std::string(18, ' ')});

std::string pad60(const std::string& s) { return s + std::string(60 - s.size(), ' '); }

// The log of a run up to the name derivation, for an argument text.
std::vector<std::string> log_head(const std::string& arg) {
    return {" Konvertierungsprogramm LWA --> BERGAN", "", " " + pad60(arg), ""};
}

TEST(FeroxFrame, NoArgumentAndNoControlFile) {
    WorkDir wd;
    EXPECT_EQ(wd.run(""), 1);
    EXPECT_EQ(read_file(wd / "FEROX.ERR"),
              kErrHead + crlf({" ****  Datei FEROX.CTR nicht gefunden ****",
                               " ****  Name fuer LWA-Datei nicht definiert ****"}));
    EXPECT_EQ(read_file(wd / "FEROX.LOG"), crlf(log_head("")));
    EXPECT_EQ(read_file(wd / "FEROX.ERG"), "");
}

TEST(FeroxFrame, EmptyControlFile) {
    WorkDir wd;
    write_file(wd / "FEROX.CTR", "");
    EXPECT_EQ(wd.run(""), 1);
    EXPECT_EQ(read_file(wd / "FEROX.ERR"), kErrHead + crlf({" ****  Name fuer LWA-Datei nicht definiert ****"}));
}

TEST(FeroxFrame, BlankControlLine) {
    WorkDir wd;
    write_file(wd / "FEROX.CTR", "     \r\nLEER SPREE-NULL\r\n");
    EXPECT_EQ(wd.run(""), 1);
    EXPECT_EQ(read_file(wd / "FEROX.ERR"), kErrHead + crlf({" ****  Name fuer LWA-Datei nicht definiert ****"}));
}

// Without an argument the job is the first line of FEROX.CTR: the run is
// the one of the empty data set, with a blank argument in the log.
TEST(FeroxFrame, JobFromControlFile) {
    WorkDir wd;
    fs::copy_file(kData / "empty/input/LEER.WSP", wd / "LEER.WSP");
    write_file(wd / "FEROX.CTR", "LEER SPREE-NULL\r\nANDERE ZEILE\r\n");
    EXPECT_EQ(wd.run(""), 0) << wd.stderr_text();
    const fs::path exp = kData / "empty/expected";
    for (const char* n : {"LEER_.ZST", "LEER_.STR", "VERLUSTE.TMP", "FEROX.ERR", "FEROX.ERG"})
        EXPECT_EQ(read_file(wd / n), read_file(exp / n)) << n;
    // The log: a blank argument first, then the same as with the argument.
    std::string want = read_file(exp / "FEROX.LOG");
    const std::string given = " " + pad60("LEER SPREE-NULL") + "\r\n";
    want.replace(want.find(given), given.size(), " " + pad60("") + "\r\n");
    EXPECT_EQ(read_file(wd / "FEROX.LOG"), want);
}

// With an argument the control file is not read.
TEST(FeroxFrame, ArgumentBeforeControlFile) {
    WorkDir wd;
    fs::copy_file(kData / "empty/input/LEER.WSP", wd / "LEER.WSP");
    write_file(wd / "FEROX.CTR", "NICHTDA X-Y\r\n");
    EXPECT_EQ(wd.run("LEER SPREE-NULL"), 0) << wd.stderr_text();
    const fs::path exp = kData / "empty/expected";
    for (const char* n : {"LEER_.ZST", "LEER_.STR", "VERLUSTE.TMP", "FEROX.ERR", "FEROX.LOG"})
        EXPECT_EQ(read_file(wd / n), read_file(exp / n)) << n;
}

TEST(FeroxFrame, MissingDataFile) {
    WorkDir wd;
    EXPECT_EQ(wd.run("NOPE X-Y"), 1);
    EXPECT_EQ(read_file(wd / "FEROX.ERR"), kErrHead + crlf({" *****  WSP-LWA-DATEI nicht lesbar *****"}));
    std::vector<std::string> log = log_head("NOPE X-Y");
    for (const std::string& l :
         {" Argument: " + pad60("NOPE X-Y"), " NAWSP: " + pad60("NOPE"), std::string(" PRONAM NOPE_"),
          " NAWSP " + pad60("NOPE.WSP"), std::string(" Ablaufprotokoll"), std::string("  "),
          " Name der LWA-Datei : " + pad60("NOPE.WSP"), std::string(" Gewaessername      : X         "),
          " Zustand            : " + pad60("Y")})
        log.push_back(l);
    EXPECT_EQ(read_file(wd / "FEROX.LOG"), crlf(log));
}

// An argument that begins with a blank has an empty stem: ".WSP".
TEST(FeroxFrame, LeadingBlank) {
    WorkDir wd;
    fs::copy_file(kData / "empty/input/LEER.WSP", wd / "LEER.WSP");
    EXPECT_EQ(wd.run("' LEER SPREE-NULL'"), 1);
    EXPECT_EQ(read_file(wd / "FEROX.ERR"), kErrHead + crlf({" *****  WSP-LWA-DATEI nicht lesbar *****"}));
    const std::string log = read_file(wd / "FEROX.LOG");
    EXPECT_NE(log.find(" PRONAM _____\r\n"), std::string::npos);
    EXPECT_NE(log.find(" NAWSP " + pad60(".WSP") + "\r\n"), std::string::npos);
}

// A "-" in the stem: A-B.WSP is read, the river is blank, the outputs
// carry the prefix A_B__.
TEST(FeroxFrame, DashInsideStem) {
    WorkDir wd;
    fs::copy_file(kData / "empty/input/LEER.WSP", wd / "A-B.WSP");
    EXPECT_EQ(wd.run("A-B X"), 0) << wd.stderr_text();
    EXPECT_EQ(read_file(wd / "A_B__.ZST"), crlf({"    0   -1           B X       ", "  ", "  "}));
    EXPECT_TRUE(fs::exists(wd / "A_B__.STR"));
    const std::string log = read_file(wd / "FEROX.LOG");
    EXPECT_NE(log.find(" Gewaessername      :           \r\n"), std::string::npos);
    EXPECT_NE(log.find(" Zustand            : " + pad60("B X") + "\r\n"), std::string::npos);
}

// Listing file that cannot be opened: the message goes to the standard
// error output, no error file is written.
TEST(FeroxFrame, ListingFileNotWritable) {
    WorkDir wd;
    fs::create_directory(wd / "FEROX.ERG");
    EXPECT_EQ(wd.run("LEER SPREE-NULL"), 1);
    EXPECT_EQ(wd.stderr_text(), " **** Error FEHLER-Datei ****\n");
    EXPECT_FALSE(fs::exists(wd / "FEROX.ERR"));
}

TEST(FeroxFrame, ErrorFileNotWritable) {
    WorkDir wd;
    fs::create_directory(wd / "FEROX.ERR");
    EXPECT_EQ(wd.run("LEER SPREE-NULL"), 1);
    EXPECT_EQ(wd.stderr_text(), " **** Error FEHLER-Datei ****\n");
}

TEST(FeroxFrame, LogFileNotWritable) {
    WorkDir wd;
    fs::create_directory(wd / "FEROX.LOG");
    EXPECT_EQ(wd.run("LEER SPREE-NULL"), 1);
    EXPECT_EQ(read_file(wd / "FEROX.ERR"),
              kErrHead + crlf({" ****  Fehler beim Anlegen der Protokoll-DATEI ****"}));
}

// An output that cannot be created ends the run with its message; what was
// written before stays.
struct OutputCase {
    const char* input;    // data folder
    const char* args;
    const char* blocked;  // made a directory before the run
    const char* message;
    const char* written;  // a file that must exist all the same ("" none)
};

class FeroxOutputFails : public ::testing::TestWithParam<OutputCase> {};

TEST_P(FeroxOutputFails, EndsWithTheMessage) {
    const OutputCase& k = GetParam();
    WorkDir wd;
    for (const auto& e : fs::directory_iterator(kData / k.input / "input"))
        fs::copy_file(e.path(), wd / e.path().filename().string());
    fs::create_directory(wd / k.blocked);
    EXPECT_EQ(wd.run(k.args), 1);
    EXPECT_EQ(read_file(wd / "FEROX.ERR"), kErrHead + crlf({k.message}));
    if (*k.written) {
        EXPECT_TRUE(fs::is_regular_file(wd / k.written)) << k.written;
    }
}

const OutputCase kOutputs[] = {
    {"plain", "PLAIN ALLER-IST", "PLAIN004.PRF",
     " *** Naudascher-Medlarz, Umsetzung noch nicht moeglich ***\r\n"
     " *****  Fehler beim Anlegen der PROFIL-DATEI *****",
     "PLAIN002.PRF"},
    {"culvert", "CULV WESER-PLAN", "CULV_002.PRF", " *****  Fehler beim Anlegen der PROFIL-DATEI *****",
     "CULV_001.PRF"},
    {"branched", "NETZ ODER-IST", "NETZ_.ZVK", " *****  Fehler beim Anlegen der VZK-DATEI *****", "NETZ_008.PRF"},
    {"empty", "LEER SPREE-NULL", "LEER_.ZST", " *****  Fehler beim Anlegen der ZST-DATEI *****", ""},
    {"empty", "LEER SPREE-NULL", "LEER_.STR", " *****  Fehler beim Anlegen der STR-DATEI *****", "LEER_.ZST"},
    {"empty", "LEER SPREE-NULL", "VERLUSTE.TMP", " *****  Fehler beim Anlegen der VERLUST-DATEI *****",
     "LEER_.STR"},
};

INSTANTIATE_TEST_SUITE_P(Ferox, FeroxOutputFails, ::testing::ValuesIn(kOutputs), [](const auto& info) {
    std::string n = info.param.blocked;
    for (char& ch : n)
        if (ch == '.') ch = '_';
    return n;
});

// Output names never leave the working directory: the prefix has no path
// characters, the first included, while the data file is found by its path.
TEST(FeroxFrame, OutputsStayInTheWorkingDirectory) {
    WorkDir wd;
    fs::create_directory(wd / "sub");
    fs::copy_file(kData / "empty/input/LEER.WSP", wd / "x.WSP");
    const std::string exe = (fs::path(std::getenv("WSP_BIN")) / "FEROX").string();
    const std::vector<std::string> args = {"'../x R-S'", "'..\\x R-S'", "'" + (wd / "x").string() + " R-S'"};
    for (const std::string& arg : args) {
        const std::string cmd = "cd '" + (wd / "sub").string() + "' && '" + exe + "' " + arg;
        EXPECT_EQ(std::system(cmd.c_str()), 0) << arg;
    }
    std::set<std::string> here, above;
    for (const auto& e : fs::directory_iterator(wd / "sub")) here.insert(e.path().filename().string());
    for (const auto& e : fs::directory_iterator(wd.path())) above.insert(e.path().filename().string());
    const std::string p = wd.path().string().substr(0, 5);  // "/tmp/" of the absolute path
    std::string abs = p;
    for (char& ch : abs)
        if (ch == '/') ch = '_';
    const std::set<std::string> want_here = {"FEROX.ERG",  "FEROX.ERR",  "FEROX.LOG", "VERLUSTE.TMP", "___x_.STR",
                                             "___x_.ZST", abs + ".STR", abs + ".ZST"};
    EXPECT_EQ(here, want_here);
    EXPECT_EQ(above, (std::set<std::string>{"sub", "x.WSP"}));
}

// An output that is the data file itself (a link to it) is refused with
// the output's message and leaves the data file as it was.
TEST(FeroxFrame, ProfileFileOnTheDataFile) {
    WorkDir wd;
    fs::copy_file(kData / "culvert/input/CULV.WSP", wd / "CULV.WSP");
    fs::create_symlink("CULV.WSP", wd / "CULV_001.PRF");
    EXPECT_EQ(wd.run("CULV WESER-PLAN"), 1);
    EXPECT_EQ(read_file(wd / "FEROX.ERR"), kErrHead + crlf({" *****  Fehler beim Anlegen der PROFIL-DATEI *****"}));
    EXPECT_EQ(read_file(wd / "CULV.WSP"), read_file(kData / "culvert/input/CULV.WSP"));
}

// The loss file is written last; the data file is still an input then.
TEST(FeroxFrame, LossFileOnTheDataFile) {
    WorkDir wd;
    fs::copy_file(kData / "empty/input/LEER.WSP", wd / "LEER.WSP");
    fs::create_symlink("LEER.WSP", wd / "VERLUSTE.TMP");
    EXPECT_EQ(wd.run("LEER SPREE-NULL"), 1);
    EXPECT_EQ(read_file(wd / "FEROX.ERR"), kErrHead + crlf({" *****  Fehler beim Anlegen der VERLUST-DATEI *****"}));
    EXPECT_EQ(read_file(wd / "LEER.WSP"), read_file(kData / "empty/input/LEER.WSP"));
}

// The control file is an input of the run too.
TEST(FeroxFrame, StateFileOnTheControlFile) {
    WorkDir wd;
    fs::copy_file(kData / "empty/input/LEER.WSP", wd / "LEER.WSP");
    write_file(wd / "FEROX.CTR", "LEER SPREE-NULL\r\n");
    fs::create_symlink("FEROX.CTR", wd / "LEER_.ZST");
    EXPECT_EQ(wd.run(""), 1);
    EXPECT_EQ(read_file(wd / "FEROX.ERR"), kErrHead + crlf({" *****  Fehler beim Anlegen der ZST-DATEI *****"}));
    EXPECT_EQ(read_file(wd / "FEROX.CTR"), "LEER SPREE-NULL\r\n");
}

// A network table that the reader rejects for one reason alone: the second
// inflow of reach 2 (reach 2 itself) is no outflow of it. The error file
// names it, every file is written, and the run ends with status 1.
TEST(FeroxFrame, NetworkTableRejectedBySecondInflow) {
    WorkDir wd;
    std::string lwa = read_file(kData / "branched/input/NETZ.WSP");
    const std::string line2 = "50  2    1    0    0    0   -100.00    0";
    const std::size_t at = lwa.find(line2);
    ASSERT_NE(at, std::string::npos);
    lwa.replace(at, line2.size(), "50  2    1    2    0    0   -100.00    0");
    write_file(wd / "NETZ.WSP", lwa);
    EXPECT_EQ(wd.run("NETZ ODER-IST"), 1) << wd.stderr_text();
    // The rejection leaves the share of line 2 as read (-100): too wide for
    // the branch file's F4.0, it is written as asterisks and named.
    EXPECT_EQ(read_file(wd / "FEROX.ERR"),
              kErrHead + crlf({" SA50             : DS11 : Zufluss Strecke K =  2 ungleich Abfluss Strecke K1 =  2",
                               " *****  Zahl zu breit fuer ihr Feld *****",
                               "      Datei : NETZ_.ZVK", "      erster Wert : -100. (F4.0)",
                               "      Anzahl der Werte :           1"}));
    std::set<std::string> written;
    for (const auto& [name, _] : wd.files({"NETZ.WSP", "FEROX.ERG", "FEROX.ERR", "FEROX.LOG"})) written.insert(name);
    EXPECT_EQ(written, (std::set<std::string>{"NETZ_001.PRF", "NETZ_002.PRF", "NETZ_003.PRF", "NETZ_004.PRF",
                                              "NETZ_005.PRF", "NETZ_006.PRF", "NETZ_007.PRF", "NETZ_008.PRF",
                                              "NETZ_.ZVK", "NETZ_.ZST", "NETZ_.STR", "VERLUSTE.TMP"}));
}

}  // namespace

namespace {

// A branched data set that is sound in every respect: 61 profiles, the
// main reach (IVZ 0) left for branch reach k = 1, 2, ..., 30 at profile 2k
// and entered again at profile 2k + 1, so that the profile list asks for 30
// network lines; the network table is a chain, reach J fed by reach J - 1
// and flowing into reach J + 1 with its whole discharge. With `lines` 31 the
// last stored line flows into the reach of the line beyond the table, which
// follows it (fed by reach 30, no outflow).
std::string chain_network(int lines) {
    std::string r = lwasets::head(61);
    for (int I = 1; I <= 61; ++I) {
        const std::string st = lwasets::num(62 - I, 10, 3);
        r += "20" + st + "   3   10.00   10.00   10.00" + std::string(26, ' ') + lwasets::num(I % 2 ? 0 : I / 2, 4, 0) +
             "\r\n";
        if (I == 1) r += "21              5.00   30.00   30.00   30.00\r\n";
        for (int j = 0; j < 3; ++j) r += "30" + st + lwasets::num(j, 12, 3) + lwasets::num(j % 2 ? 1.5 : 1.0, 12, 3) + "\r\n";
    }
    for (int J = 1; J <= lines; ++J)
        r += "50" + lwasets::num(J, 3, 0) + lwasets::num(J - 1, 5, 0) + "    0" + lwasets::num(J < lines ? J + 1 : 0, 5, 0) +
             "    0    100.00    0\r\n";
    return r + lwasets::kTail;
}

// The branch file of the chain: "(5(I2,1X),F4.0,1X,I1)" per reach, the last
// reach flowing into `last_outflow`.
std::string chain_branch_file(int last_outflow) {
    std::vector<std::string> lines;
    for (int J = 1; J <= 30; ++J) {
        const int out = J < 30 ? J + 1 : last_outflow;
        lines.push_back(lwasets::num(J, 2, 0) + " " + lwasets::num(J - 1, 2, 0) + "  0 " + lwasets::num(out, 2, 0) +
                        "  0 100. 0");
    }
    return crlf(lines);
}

// The network table holds 30 lines. A sound chain of 30 reaches is
// converted without a message; one line more is the limit alone: DG17 in
// the error file, the 30 lines held written to the branch file, every file
// written, status 1.
TEST(FeroxFrame, NetworkLinesUpToTheLimit) {
    const struct {
        int lines, status;
        std::string err, branch;
    } cases[] = {
        {30, 0, kErrHead, chain_branch_file(0)},
        {31, 1, kErrHead + crlf({" SA50             : DG17 : Anzahl der SA50 zu gross"}), chain_branch_file(31)},
    };
    for (const auto& k : cases) {
        WorkDir wd;
        write_file(wd / "KETTE.WSP", chain_network(k.lines));
        EXPECT_EQ(wd.run("KETTE ODER-IST"), k.status) << k.lines << wd.stderr_text();
        EXPECT_EQ(read_file(wd / "FEROX.ERR"), k.err) << k.lines;
        EXPECT_EQ(read_file(wd / "KETTE.ZVK"), k.branch) << k.lines;
        std::size_t profiles = 0;
        for (const auto& [name, _] : wd.files({})) profiles += name.ends_with(".PRF");
        EXPECT_EQ(profiles, 61u) << k.lines;
        EXPECT_TRUE(fs::exists(wd / "VERLUSTE.TMP")) << k.lines;
    }
}

// Records the reader passes over because its tables are full: the profile
// files lack them, so the run ends with status 1 and the error file says
// what was passed over; every file is written all the same.
TEST(FeroxFrame, RecordsBeyondTheTables) {
    // A network that only its 31st line makes faulty.
    const std::string network = chain_network(31);
    const struct {
        std::string what, job, name, input, message;
        std::size_t files;
    } cases[] = {
        {"1001 profiles", "GROSS ODER-IST", "GROSS.WSP", lwasets::data_set(1001, 3, 1000),
         crlf({" **** Anzahl der Profile zu gross ****", " MAXPRF = 1000"}), 1000},
        {"1001 points", "GROSS ODER-IST", "GROSS.WSP", lwasets::data_set(2, 1001, 1000),
         crlf({" Stat.      2.00 : DG03 : Anzahl SA30 zu gross"}), 2},
        {"31 network lines", "KETTE ODER-IST", "KETTE.WSP", network,
         crlf({" SA50             : DG17 : Anzahl der SA50 zu gross"}), 61},
    };
    for (const auto& k : cases) {
        WorkDir wd;
        write_file(wd / k.name, k.input);
        EXPECT_EQ(wd.run(k.job), 1) << k.what << wd.stderr_text();
        const std::string err = read_file(wd / "FEROX.ERR");
        EXPECT_EQ(err.substr(0, kErrHead.size()), kErrHead) << k.what;
        EXPECT_NE(err.find(k.message), std::string::npos) << k.what << ":\n" << err;
        std::size_t profiles = 0;
        for (const auto& [name, _] : wd.files({})) profiles += name.ends_with(".PRF");
        EXPECT_EQ(profiles, k.files) << k.what;
        EXPECT_TRUE(fs::exists(wd / "VERLUSTE.TMP")) << k.what;
    }
}

}  // namespace
