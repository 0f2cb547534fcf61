// Start-up, showing files, starting the tool and the end of the three
// dialog windows.
#include <gtest/gtest.h>

#include <QLabel>

#include "dialogs/dialogs.hpp"
#include "dialogs/tests/dlgtest.hpp"

using namespace dlgtest;

namespace {

using Argv = std::vector<std::string>;

// The message a dialog shows after it has started its tool; it holds a non-ASCII letter, so every
// comparison builds the expected text with QString::fromUtf8.
const char* const kRuns = "*** Auswerteprogramm läuft ***";

// Five CRLF lines, so item 5 and the whole fifth line are both "ed -s"; every test that writes
// this file expects the viewer to be started as {"ed", "-s", path}.
const std::string kKopf = "Hochwasserstudie Musterbach\r\nVariantenvergleich\r\nZeile 3\r\nZeile 4\r\ned -s\r\n";

// Each test gets a fresh program directory and a separate current directory, so a test can tell a
// file written beside the program from one written in the working folder. Members are initialised
// in declaration order, so prog and work exist before here and fake use them.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override { app(); }
    TempDir prog, work;
    InDir here{work.path()};
    FakePlatform fake{prog.str()};
    // The program directory as text, the prefix of every expected path, as in dir + "/NULL.ERG".
    std::string dir = prog.str();
};

// ------------------------------------------------------------ start-up

TEST_F(Dialogs, StartUpReadsViewerAndFileNames) {
    write_file(prog / "KOPF.TXT", kKopf);
    // Each name begins at the tenth character of its item: "Variante1" and "Liste    " are nine
    // characters each, leaving "NULL.ERG" and "Vergleich.vgl".
    write_file(prog / "PARVEX.CTR", "Variante1NULL.ERG\r\nVariante2VARA.ERG\r\nVariante3#\r\nListe    Vergleich.vgl\r\n");
    auto w = open_window<dlg::ParvexDialog>(fake);
    EXPECT_EQ(w->program_dir(), dir);
    EXPECT_EQ(w->viewer(), "ed -s");
    EXPECT_EQ(w->file_names(), (Argv{"NULL.ERG", "VARA.ERG", "#", "Vergleich.vgl"}));
    // The base directory stays empty when both files are found; compare the missing-file cases,
    // where it becomes the program directory.
    EXPECT_EQ(w->base_dir(), "");
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(fake.started.empty());
    // Start-up writes one CRLF-terminated line per name to PRF.LOG in the program directory; the
    // next check proves that nothing is written to the current directory.
    EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf({"NULL.ERG", "VARA.ERG", "#", "Vergleich.vgl"}));
    EXPECT_FALSE(fs::exists(work / "PRF.LOG"));
}

// One KOPF.TXT, two rules: items are counted across lines, and a comma also ends one. PARVEX and
// TOLBRIN take item 5; GOLMIRA takes whatever follows item 4, up to the end of that line.
struct KopfCase {
    const char* what;
    std::string kopf;
    std::string item5;       // PARVEX_dlg, TOLBRIN_dlg
    std::string whole_line;  // GOLMIRA_dlg
};

TEST_F(Dialogs, ViewerCommandFromKopf) {
    const KopfCase cases[] = {
        {"five plain lines", "K1\nK2\nK3\nK4\nnotepad.exe\n", "notepad.exe", "notepad.exe"},
        {"quotes, comma and blanks in line 5", "K1\nK2\nK3\nK4\n  \"/opt/Mein Ed/ed\" -r, x\n", "/opt/Mein Ed/ed",
         "  \"/opt/Mein Ed/ed\" -r, x"},
        {"a comma in a header line", "K1, K1b\nK2\nK3\nK4\nview\n", "K4", "K4"},
        {"a comma in line 4", "K1\nK2\nK3\nK4a,K4b ed\nview\n", "K4b ed", "K4b ed"},
        {"an empty line among the first four", "K1\n\nK3\nK4\nview -x\n", "view -x", "view -x"},
        {"too few lines", "K1\nK2\n", "", ""},
    };
    // Empty control files keep everything but KOPF.TXT constant, and the loop writes kopf.txt in
    // lower case, so the dialogs must find it whatever its letter case.
    write_file(prog / "PARVEX.CTR", "");
    write_file(prog / "TOLBRIN.CTR", "");
    write_file(prog / "GOLMIRA.CTR", "");
    for (const KopfCase& c : cases) {
        write_file(prog / "kopf.txt", c.kopf);
        // Cleared per case so the check at the end of the loop covers only this case's three
        // dialogs; too few lines must give an empty viewer without a message.
        fake.messages.clear();
        {
            // Each dialog sits in its own block, so it is destroyed before the next one is built
            // on the same directory.
            dlg::ParvexDialog p(fake);
            EXPECT_EQ(p.viewer(), c.item5) << c.what;
        }
        {
            dlg::TolbrinDialog t(fake);
            EXPECT_EQ(t.viewer(), c.item5) << c.what;
        }
        {
            dlg::GolmiraDialog g(fake);
            EXPECT_EQ(g.viewer(), c.whole_line) << c.what;
        }
        EXPECT_TRUE(fake.messages.empty()) << c.what;
    }
}

TEST_F(Dialogs, FileNamesFromTheTenthCharacterOfEachItem) {
    write_file(prog / "KOPF.TXT", kKopf);
    // Blanks in front are skipped before counting, a comma ends an item,
    // a short item gives an empty name.
    write_file(prog / "TOLBRIN.CTR", "   LWA-DateiBASIC.LWA\r\nERG-DateiA,Bewuchs  #\r\nkurz\r\nListe    X.PRL\r\n");
    {
        dlg::TolbrinDialog t(fake);
        EXPECT_EQ(t.file_names(), (Argv{"BASIC.LWA", "A", "#", ""}));
        EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf({"BASIC.LWA", "A", "#", ""}));
    }
    // Blanks behind are not part of the name.
    write_file(prog / "TOLBRIN.CTR", "LWA-DateiA\r\nERG-DateiB\r\nBewuchs  C\r\nListe    X.PRL  \r\n");
    {
        dlg::TolbrinDialog t(fake);
        EXPECT_EQ(t.file_names(), (Argv{"A", "B", "C", "X.PRL"}));
    }
    EXPECT_TRUE(fake.messages.empty());

    // Fewer items than names: the missing ones are empty, each still logged.
    write_file(prog / "GOLMIRA.CTR", "WSP-DateiBACH.WSP\r\n");
    {
        dlg::GolmiraDialog g(fake);
        // GOLMIRA reads three names; the one item fills the first, and the log still gets three
        // lines.
        EXPECT_EQ(g.file_names(), (Argv{"BACH.WSP", "", ""}));
        EXPECT_EQ(read_file(prog / "GOLMIRA_DLG.LOG"), crlf({"BACH.WSP", "", ""}));
    }

    // GOLMIRA's fourth line is not read; the name is found in any case.
    fs::remove(prog / "GOLMIRA.CTR");
    // The upper-case file is removed first, so the lower-case golmira.ctr can only be found by a
    // lookup that ignores case.
    write_file(prog / "golmira.ctr", "WSP-DateiB.WSP\r\nERG-DateiB.ERG\r\nAusgabe  B\r\nKopf     KOPF.TXT\r\n");
    dlg::GolmiraDialog g(fake);
    EXPECT_EQ(g.file_names(), (Argv{"B.WSP", "B.ERG", "B"}));
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Dialogs, MissingKopfOrControlFile) {
    struct Case {
        const char* what;
        bool kopf, control;
        std::vector<QString> messages;
        std::string viewer;
    };
    // Without KOPF.TXT only that file is reported, even when the control file is missing too; the
    // size check below demands exactly one message.
    const Case cases[] = {
        {"no KOPF.TXT", false, true, {"*** Datei KOPF.TXT nicht gefunden ***"}, ""},
        {"no control file", true, false, {"*** Datei TOOL.CTR nicht gefunden ***"}, "ed -s"},
        {"neither", false, false, {"*** Datei KOPF.TXT nicht gefunden ***"}, ""},
    };
    for (const char* tool : {"PARVEX", "TOLBRIN", "GOLMIRA"}) {
        for (const Case& c : cases) {
            TempDir p;
            FakePlatform f(p.str());
            if (c.kopf) write_file(p / "KOPF.TXT", kKopf);
            if (c.control) write_file(p / (std::string(tool) + ".CTR"), "Datei    A\r\nDatei    B\r\nDatei    C\r\nDatei    D\r\n");
            std::unique_ptr<dlg::FrontEnd> w;
            std::string log;
            // The comma operator sets both the window and the name of that tool's log file in one
            // statement.
            if (std::string(tool) == "PARVEX") w = std::make_unique<dlg::ParvexDialog>(f), log = "PRF.LOG";
            if (std::string(tool) == "TOLBRIN") w = std::make_unique<dlg::TolbrinDialog>(f), log = "PRF.LOG";
            if (std::string(tool) == "GOLMIRA") w = std::make_unique<dlg::GolmiraDialog>(f), log = "GOLMIRA_DLG.LOG";
            ASSERT_EQ(f.messages.size(), 1u) << tool << ": " << c.what;
            // "TOOL" is replaced with the tool's name, for example "*** Datei GOLMIRA.CTR nicht
            // gefunden ***".
            EXPECT_EQ(f.messages[0], QString(c.messages[0]).replace("TOOL", tool)) << tool << ": " << c.what;
            EXPECT_EQ(w->base_dir(), p.str()) << tool << ": " << c.what;
            // The viewer from KOPF.TXT is kept when only the control file is missing.
            EXPECT_EQ(w->viewer(), c.viewer) << tool << ": " << c.what;
            for (const std::string& n : w->file_names()) EXPECT_EQ(n, "") << tool << ": " << c.what;
            // GOLMIRA has three file names; PARVEX and TOLBRIN have four.
            EXPECT_EQ(w->file_names().size(), std::string(tool) == "GOLMIRA" ? 3u : 4u);
            // The log is created, and stays empty.
            EXPECT_TRUE(fs::exists(p / log)) << tool << ": " << c.what;
            EXPECT_EQ(read_file(p / log), "") << tool << ": " << c.what;
            EXPECT_FALSE(w->isVisible());
        }
    }
}

TEST_F(Dialogs, LogFileThatCannotBeCreated) {
    write_file(prog / "KOPF.TXT", kKopf);
    write_file(prog / "PARVEX.CTR", "Variante1NULL.ERG\r\n");
    // A directory named prf.log stands where the log would go; the message still names PRF.LOG.
    fs::create_directory(prog / "prf.log");
    auto w = open_window<dlg::ParvexDialog>(fake);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0], "*** Datei PRF.LOG kann nicht geschrieben werden ***");
    EXPECT_FALSE(w->log_open());
    // The window works all the same.
    EXPECT_EQ(w->file_names()[0], "NULL.ERG");
    click(*w, "WSP1");
    // With no log, showing a file still starts the viewer, using the absolute path in the program
    // directory.
    EXPECT_EQ(fake.started, (std::vector<Argv>{{"ed", "-s", dir + "/NULL.ERG"}}));
}

TEST_F(Dialogs, LogFileEmptiedAtStart) {
    write_file(prog / "KOPF.TXT", kKopf);
    write_file(prog / "GOLMIRA.CTR", "WSP-DateiB.WSP\r\nERG-DateiB.ERG\r\nAusgabe  B\r\n");
    // The old lower-case log is reused and emptied, and no upper-case twin is created beside it.
    write_file(prog / "golmira_dlg.log", "vom letzten Lauf\r\nund mehr\r\n");
    dlg::GolmiraDialog g(fake);
    EXPECT_EQ(read_file(prog / "golmira_dlg.log"), crlf({"B.WSP", "B.ERG", "B"}));
    EXPECT_FALSE(fs::exists(prog / "GOLMIRA_DLG.LOG"));
}

// ------------------------------------------------------- showing files

struct ShowCase {
    const char* label;
    std::string file;  // the path handed to the viewer, in the program directory
    // Whether the click appends "Anzeigen, Ergebnisliste <viewer> <path>" to the dialog's log.
    bool logs;
};

TEST_F(Dialogs, ParvexShowsItsFiles) {
    write_file(prog / "KOPF.TXT", kKopf);
    write_file(prog / "PARVEX.CTR", "Variante1NULL.ERG\r\nVariante2VARA.ERG\r\nVariante3#\r\nListe    Vergleich.vgl\r\n");
    // The result file exists as Null.erg, so WSP1 hands over that spelling. VARA.ERG and "#" do
    // not exist and are passed as the control file writes them.
    write_file(prog / "Null.erg", "x");
    auto w = open_window<dlg::ParvexDialog>(fake);
    const ShowCase cases[] = {
        {"INFO", "PARVEX.txt", false},       {"CTR", "PARVEX.CTR", false},      {"WSP1", "Null.erg", true},
        {"Label4", "VARA.ERG", true},        {"Label6", "#", true},             {"AUS", "Vergleich.vgl", false},
        {"Prokoll", "PARVEX.LOG", false},    {"Fehler", "PARVEX.ERR", false},
    };
    // The log starts with the four names written at start-up; only the three variant labels add
    // lines.
    std::vector<std::string> log = {"NULL.ERG", "VARA.ERG", "#", "Vergleich.vgl"};
    for (const ShowCase& c : cases) {
        fake.started.clear();
        click(*w, c.label);
        const std::string path = dir + "/" + c.file;
        EXPECT_EQ(fake.started, (std::vector<Argv>{{"ed", "-s", path}})) << c.label;
        if (c.logs) log.push_back("Anzeigen, Ergebnisliste ed -s " + path);
        EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf(log)) << c.label;
    }
    // Plain labels do nothing.
    fake.started.clear();
    for (const char* plain : {"Label1", "Label3", "Eingabedaten", "Ergebnisse"}) click(*w, plain);
    EXPECT_TRUE(fake.started.empty());
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Dialogs, TolbrinShowsItsFiles) {
    write_file(prog / "KOPF.TXT", kKopf);
    write_file(prog / "TOLBRIN.CTR", "LWA-DateiBASIC.LWA\r\nERG-DateiBASIC.ERG\r\nBewuchs  #\r\nListe    BASIC.PRL\r\n");
    auto w = open_window<dlg::TolbrinDialog>(fake);
    const ShowCase cases[] = {
        {"INFO", "TOLBRIN.txt", false}, {"CTR", "TOLBRIN.CTR", false}, {"Label7", "PRF.CTR", false},
        {"WSP1", "BASIC.LWA", false},   {"Label4", "BASIC.ERG", false}, {"Label6", "#", false},
        {"AUS", "BASIC.PRL", false},    {"Fehler", "TOLBRIN.ERR", false}, {"Prokoll", "PRF.LOG", false},
    };
    for (const ShowCase& c : cases) {
        fake.started.clear();
        click(*w, c.label);
        EXPECT_EQ(fake.started, (std::vector<Argv>{{"ed", "-s", dir + "/" + c.file}})) << c.label;
    }
    // Nothing logs; the log was closed before it was shown.
    EXPECT_FALSE(w->log_open());
    EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf({"BASIC.LWA", "BASIC.ERG", "#", "BASIC.PRL"}));
    fake.started.clear();
    for (const char* plain : {"Label1", "Label3", "Eingabedaten", "Ergebnisse"}) click(*w, plain);
    EXPECT_TRUE(fake.started.empty());
}

TEST_F(Dialogs, GolmiraShowsItsFilesAndLists) {
    // The whole line after item 4 is the viewer command.
    write_file(prog / "KOPF.TXT", "K1\r\nK2\r\nK3\r\nK4\r\n\"/opt/Mein Ed/ed\" -r\r\n");
    write_file(prog / "GOLMIRA.CTR", "WSP-DateiBACH.WSP\r\nERG-DateiBACH.ERG\r\nAusgabe  Bach.A\r\n");
    // Output "Bach.A" gives "BACH" (the part before the first point, in capitals), so MAX shows
    // BACH.MAX, not this file.
    write_file(prog / "BACH.A.MAX", "x");  // not a list GOLMIRA writes
    auto w = open_window<dlg::GolmiraDialog>(fake);
    const ShowCase cases[] = {
        {"INFO", "GOLMIRA.txt", false}, {"CTR", "GOLMIRA.CTR", false},  {"WSP", "BACH.WSP", true},
        {"ERG", "BACH.ERG", true},      {"Prokoll", "GOLMIRA.LOG", false}, {"Fehler", "GOLMIRA.ERR", false},
        // The lists as GOLMIRA names them: the part of the output name
        // before its first point, in capitals.
        {"WKM", "BACH.WKM", true},      {"Ueb", "BACH.ueb", true},      {"MAX", "BACH.MAX", true},
    };
    std::vector<std::string> log = {"BACH.WSP", "BACH.ERG", "Bach.A"};
    for (const ShowCase& c : cases) {
        fake.started.clear();
        click(*w, c.label);
        const std::string path = dir + "/" + c.file;
        // The quoted program path becomes a single argument without its quotes, while the logged
        // line keeps the quotes as KOPF.TXT writes them.
        EXPECT_EQ(fake.started, (std::vector<Argv>{{"/opt/Mein Ed/ed", "-r", path}})) << c.label;
        if (c.logs) log.push_back("Anzeigen, Ergebnisliste \"/opt/Mein Ed/ed\" -r " + path);
        EXPECT_EQ(read_file(prog / "GOLMIRA_DLG.LOG"), crlf(log)) << c.label;
    }
    fake.started.clear();
    for (const char* plain : {"Label1", "Eingabedaten", "Ergebnisse"}) click(*w, plain);
    EXPECT_TRUE(fake.started.empty());
}

// A viewer inside a folder whose name holds a blank: the program is the
// longest leading part of the command that names an existing program.
TEST_F(Dialogs, ViewerInAFolderWithABlank) {
    TempDir tools;
    // A real executable under a folder with a blank, so the search for the longest leading part of
    // the command can find it; owner_all makes it executable.
    fs::create_directory(tools / "Mein Viewer");
    const std::string viewer = tools.str() + "/Mein Viewer/view";
    write_file(viewer, "#!/bin/sh\n");
    fs::permissions(viewer, fs::perms::owner_all);
    write_file(prog / "PARVEX.CTR", "");
    write_file(prog / "TOLBRIN.CTR", "");
    write_file(prog / "GOLMIRA.CTR", "");
    struct Case {
        std::string line5;
        Argv item5;       // PARVEX_dlg and TOLBRIN_dlg: item 5
        Argv whole_line;  // GOLMIRA_dlg: the whole line
    } const cases[] = {
        {viewer, {viewer}, {viewer}},
        {viewer + " -x", {viewer, "-x"}, {viewer, "-x"}},
        {viewer + "   --zeile 3 -x", {viewer, "--zeile", "3", "-x"}, {viewer, "--zeile", "3", "-x"}},
        // The item rule drops what follows the closing quote.
        {"\"" + viewer + "\" -x", {viewer}, {viewer, "-x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line5);
        write_file(prog / "KOPF.TXT", "K1\r\nK2\r\nK3\r\nK4\r\n" + c.line5 + "\r\n");
        const struct {
            const char* tool;
            const Argv& argv;
        } dialogs[] = {{"PARVEX", c.item5}, {"TOLBRIN", c.item5}, {"GOLMIRA", c.whole_line}};
        for (const auto& d : dialogs) {
            // A fresh platform for each dialog, so the started list holds only that dialog's
            // single start.
            FakePlatform f(dir);
            auto w = open_dialog(d.tool, f);
            ASSERT_NE(w, nullptr);
            click(*w, "Fehler");
            Argv expected = d.argv;
            // Fehler always shows <TOOL>.ERR in the program directory, appended after the viewer's
            // arguments.
            expected.push_back(dir + "/" + d.tool + ".ERR");
            EXPECT_EQ(f.started, std::vector<Argv>{expected}) << d.tool;
            EXPECT_TRUE(f.messages.empty()) << d.tool;
        }
    }
}

TEST_F(Dialogs, ShowWithoutViewerOrFileName) {
    // KOPF.TXT missing: the viewer command is empty, the names too; the
    // command line begins with the blank and cannot be started.
    write_file(prog / "GOLMIRA.CTR", "WSP-DateiBACH.WSP\r\n");
    auto w = open_window<dlg::GolmiraDialog>(fake);
    // Start-up already reported the missing KOPF.TXT; only the click's message is checked.
    fake.messages.clear();
    click(*w, "WSP");
    // The command line " <dir>/" begins with a blank, so it splits into no words, and an empty
    // argv is recorded.
    EXPECT_EQ(fake.started, (std::vector<Argv>{{}}));
    ASSERT_EQ(fake.messages.size(), 1u);
    // The two blanks come from the empty viewer followed by the separating blank before the path.
    EXPECT_EQ(fake.messages[0], QString::fromStdString("*** Programm kann nicht gestartet werden:  " + dir + "/ ***"));
    // No name lines are written, since KOPF.TXT was missing at start-up, yet the show line is
    // still appended.
    EXPECT_EQ(read_file(prog / "GOLMIRA_DLG.LOG"), crlf({"Anzeigen, Ergebnisliste  " + dir + "/"}));

    // A viewer that cannot be started is told too.
    TempDir p2;
    FakePlatform f2(p2.str());
    write_file(p2 / "KOPF.TXT", kKopf);
    // One item of fewer than ten characters leaves every name empty, so AUS shows the bare
    // "<dir>/".
    write_file(p2 / "PARVEX.CTR", "kurz\r\n");
    // The fake refuses to start; the attempt is still recorded in started.
    f2.start_works = false;
    auto w2 = open_window<dlg::ParvexDialog>(f2);
    click(*w2, "AUS");
    EXPECT_EQ(f2.started, (std::vector<Argv>{{"ed", "-s", p2.str() + "/"}}));
    ASSERT_EQ(f2.messages.size(), 1u);
    EXPECT_EQ(f2.messages[0], QString::fromStdString("*** Programm kann nicht gestartet werden: ed -s " + p2.str() + "/ ***"));
}

// ---------------------------------------------------- starting the tool

TEST_F(Dialogs, StartTheTool) {
    write_file(prog / "KOPF.TXT", kKopf);
    struct Case {
        const char* tool;
        bool message;
    } const cases[] = {{"PARVEX", true}, {"TOLBRIN", false}, {"GOLMIRA", true}};
    for (const Case& c : cases) {
        write_file(prog / (std::string(c.tool) + ".CTR"), "");
        FakePlatform f(dir);
        auto w = open_dialog(c.tool, f);
        ASSERT_NE(w, nullptr);
        // Twice: started twice.
        click(*w, "Auswerte");
        click(*w, "Auswerte");
        // The tool is started by its absolute path in the program directory, with no arguments.
        const Argv tool = {dir + "/" + c.tool};
        EXPECT_EQ(f.started, (std::vector<Argv>{tool, tool})) << c.tool;
        const std::vector<QString> runs = {QString::fromUtf8(kRuns), QString::fromUtf8(kRuns)};
        EXPECT_EQ(f.messages, c.message ? runs : std::vector<QString>{}) << c.tool;

        // A tool that cannot be started is not reported as running.
        w.reset();
        FakePlatform bad(dir);
        bad.start_works = false;
        auto b = open_dialog(c.tool, bad);
        ASSERT_NE(b, nullptr);
        click(*b, "Auswerte");
        // A failed start shows only the failure message, never kRuns.
        EXPECT_EQ(bad.messages,
                  std::vector<QString>{QString::fromStdString("*** Programm kann nicht gestartet werden: " + dir + "/" +
                                                              c.tool + " ***")})
            << c.tool;
    }
}

// ---------------------------------------------------------------- end

TEST_F(Dialogs, EndClosesWindowAndLog) {
    write_file(prog / "KOPF.TXT", kKopf);
    write_file(prog / "PARVEX.CTR", "Variante1NULL.ERG\r\n");
    write_file(prog / "GOLMIRA.CTR", "WSP-DateiBACH.WSP\r\n");
    {
        auto w = open_window<dlg::ParvexDialog>(fake);
        ASSERT_TRUE(w->log_open());
        // The Command1 button ends the window and closes its log.
        click(*w, "Command1");
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->log_open());
        // The log can be taken over by the next run at once.
        EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf({"NULL.ERG", "", "", ""}));
    }
    {
        // Closing by the title bar ends in the same way.
        auto w = open_window<dlg::GolmiraDialog>(fake);
        ASSERT_TRUE(w->log_open());
        // Closing must be accepted; it closes the log as the end button does.
        EXPECT_TRUE(w->close());
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->log_open());
    }
}

}  // namespace
