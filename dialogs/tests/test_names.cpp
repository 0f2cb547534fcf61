// Names as the tools read them, reaching the started programs byte for
// byte: control files and KOPF.TXT padded with blanks to column 80, names
// and folders holding bytes of the 8-bit code page (0xFC), every label's
// program really started and its arguments recorded.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QLineEdit>
#include <cstdlib>

#include "dialogs/dialogs.hpp"
#include "dialogs/tests/dlgtest.hpp"

extern char** environ;

using namespace dlgtest;

namespace {

using Argv = std::vector<std::string>;

const char* const kFolder = "Pr\xFC" "fung";

// A label and the file it shows (a path in the program directory; empty:
// the viewer alone), or the tool it starts.
struct LabelCase {
    const char* label;
    std::string path;
    bool logs = false;
    bool tool = false;
};

// The program directory (a folder named with a byte 0xFC) holding the
// recording viewer and tool, KOPF.TXT padded to column 80, and a current
// directory of its own.
class Names : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        fs::create_directory(prog);
        fs::create_directory(work);
        write_recorder(prog / "view");
        for (const char* tool : {"PARVEX", "TOLBRIN", "GOLMIRA"}) write_recorder(prog / tool);
        write_file(prog / "KOPF.TXT", crlf({col80("Hochwasserstudie M\xFC" "hlbach"), col80("Variante 1"),
                                            col80("K3"), col80("K4"), col80(viewer)}));
    }

    // Clicks every label of the table in turn; each starts the viewer (or
    // the tool) with exactly the arguments of its row. The log then holds
    // `names` and the lines of the logging labels; the messages shown are
    // `messages`.
    void click_labels(QWidget& w, RealStart& platform, const std::vector<LabelCase>& cases, const char* log_name,
                      const std::vector<std::string>& names, const std::vector<QString>& messages) {
        std::vector<std::string> log = names;
        for (const LabelCase& c : cases) {
            SCOPED_TRACE(c.label);
            click(w, c.label);
            if (c.tool) {
                EXPECT_EQ(take_record(prog), Argv{c.path});
                continue;
            }
            Argv expected = {dir + "/view", "-x"};
            if (!c.path.empty()) expected.push_back(c.path);
            EXPECT_EQ(take_record(prog), expected);
            if (c.logs) log.push_back("Anzeigen, Ergebnisliste " + viewer + " " + c.path);
        }
        EXPECT_EQ(read_file(prog / log_name), crlf(log));
        EXPECT_EQ(platform.messages, messages);
    }

    TempDir root;
    fs::path prog = root / kFolder, work = root / "Arbeit";
    std::string dir = prog.string();
    std::string viewer = dir + "/view -x";
    QString runs = QString::fromUtf8("*** Auswerteprogramm läuft ***");
    InDir here{root.path()};
};

TEST_F(Names, ParvexLabels) {
    InDir in_work(work);
    write_file(prog / "PARVEX.CTR", crlf({col80("Variante1M\xFC" "ller.ERG"), col80("Variante2Var B.ERG"),
                                          col80("Variante3#"), col80("Liste    Vergleich.vgl")}));
    // The result file of variant 1 exists, in another letter case.
    write_file(prog / "M\xFC" "LLER.erg", "x");
    RealStart platform(dir);
    auto w = open_window<dlg::ParvexDialog>(platform);
    const std::vector<std::string> names = {"M\xFC" "ller.ERG", "Var B.ERG", "#", "Vergleich.vgl"};
    EXPECT_EQ(w->file_names(), names);
    EXPECT_EQ(w->viewer(), viewer);
    click_labels(*w, platform,
                 {
                     {"INFO", dir + "/PARVEX.txt"},
                     {"CTR", dir + "/PARVEX.CTR"},
                     {"VGL", ""},  // no parameter file chosen
                     {"WSP1", dir + "/M\xFC" "LLER.erg", true},
                     {"Label4", dir + "/Var B.ERG", true},
                     {"Label6", dir + "/#", true},
                     {"AUS", dir + "/Vergleich.vgl"},
                     {"Prokoll", dir + "/PARVEX.LOG"},
                     {"Fehler", dir + "/PARVEX.ERR"},
                     {"Auswerte", dir + "/PARVEX", false, true},
                 },
                 "PRF.LOG", names, {runs});
}

TEST_F(Names, TolbrinLabels) {
    InDir in_work(work);
    write_file(prog / "TOLBRIN.CTR", crlf({col80("LWA-DateiBASIC.LWA"), col80("ERG-DateiM\xFC" "ller.ERG"),
                                           col80("Bewuchs  #"), col80("Liste    Pr\xFC" "fung.PRL")}));
    write_file(prog / "BASIC.LWA", "x");
    RealStart platform(dir);
    auto w = open_window<dlg::TolbrinDialog>(platform);
    const std::vector<std::string> names = {"BASIC.LWA", "M\xFC" "ller.ERG", "#", "Pr\xFC" "fung.PRL"};
    EXPECT_EQ(w->file_names(), names);
    click_labels(*w, platform,
                 {
                     {"INFO", dir + "/TOLBRIN.txt"},
                     {"CTR", dir + "/TOLBRIN.CTR"},
                     {"Label7", dir + "/PRF.CTR"},
                     {"WSP1", dir + "/BASIC.LWA"},
                     {"Label4", dir + "/M\xFC" "ller.ERG"},
                     {"Label6", dir + "/#"},
                     {"AUS", dir + "/Pr\xFC" "fung.PRL"},
                     {"Fehler", dir + "/TOLBRIN.ERR"},
                     {"Prokoll", dir + "/PRF.LOG"},
                     {"Auswerte", dir + "/TOLBRIN", false, true},
                 },
                 "PRF.LOG", names, {});
}

TEST_F(Names, GolmiraLabels) {
    InDir in_work(work);
    write_file(prog / "GOLMIRA.CTR", crlf({col80("WSP-DateiBASIC.LWA"), col80("ERG-DateiM\xFC" "ller.ERG"),
                                           col80("Ausgabe  M\xFC" "ller"), col80("Typ      0")}));
    write_file(prog / "M\xFC" "ller.ERG", "x");
    write_file(prog / "M\xFC" "LLER.MAX", "x");
    RealStart platform(dir);
    auto w = open_window<dlg::GolmiraDialog>(platform);
    const std::vector<std::string> names = {"BASIC.LWA", "M\xFC" "ller.ERG", "M\xFC" "ller"};
    EXPECT_EQ(w->file_names(), names);
    // The whole line after item 4, without its trailing blanks.
    EXPECT_EQ(w->viewer(), viewer);
    click_labels(*w, platform,
                 {
                     {"INFO", dir + "/GOLMIRA.txt"},
                     {"CTR", dir + "/GOLMIRA.CTR"},
                     {"WSP", dir + "/BASIC.LWA", true},
                     {"ERG", dir + "/M\xFC" "ller.ERG", true},
                     {"Prokoll", dir + "/GOLMIRA.LOG"},
                     {"Fehler", dir + "/GOLMIRA.ERR"},
                     // GOLMIRA's names: the letters a to z in capitals
                     {"WKM", dir + "/M\xFC" "LLER.WKM", true},
                     {"Ueb", dir + "/M\xFC" "LLER.ueb", true},
                     {"MAX", dir + "/M\xFC" "LLER.MAX", true},
                     {"Auswerte", dir + "/GOLMIRA", false, true},
                 },
                 "GOLMIRA_DLG.LOG", names, {runs});
}

// A parameter file in a folder and with a name of 0xFC bytes, chosen in
// the file box: it keeps its bytes through the text box (which shows them
// as U+FFFD), is copied, and is the viewer's argument.
TEST_F(Names, ParvexParameterFileKeepsItsBytes) {
    InDir in_work(work);
    write_file(prog / "PARVEX.CTR", "");
    const fs::path folder = root / "Vari\xFC" "nten";
    fs::create_directory(folder);
    const std::string chosen = (folder / "Abfl\xFC" "sse.VTA").string();
    write_file(chosen, "Wert     ABFLUSS\r\nEnde\r\n");
    RealStart platform(dir);
    platform.answers = {chosen};
    auto w = open_window<dlg::ParvexDialog>(platform);
    auto* box = w->findChild<QLineEdit*>("GerinneDatei");
    click(*w, "ComGerinne");
    EXPECT_EQ(w->parameter_file(), chosen);
    // Into the text box and out again: shown as text, copied as the file.
    click(*w, "GerinneDatei");
    EXPECT_TRUE(box->text().contains(QChar::ReplacementCharacter));
    EXPECT_EQ(w->parameter_file(), chosen);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(read_file(work / "VGL.CTR"), "Wert     ABFLUSS\r\nEnde\r\n");
    EXPECT_EQ(w->parameter_file(), chosen);
    click(*w, "VGL");
    EXPECT_EQ(take_record(prog), (Argv{dir + "/view", "-x", chosen}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Names, TolbrinParameterFileKeepsItsBytes) {
    write_file(prog / "TOLBRIN.CTR", "");
    const std::string chosen = (root / "Kontr\xFC" "lle.CTA").string();
    write_file(chosen, "Spalte   WSP-L\r\nEnde     ENDE\r\n");
    RealStart platform(dir);
    platform.answers = {chosen};
    auto w = open_window<dlg::TolbrinDialog>(platform);
    click(*w, "ComGerinne");
    EXPECT_EQ(w->parameter_file(), chosen);
    EXPECT_EQ(read_file(prog / "PRF.CTR"), "Spalte   WSP-L\r\nEnde     ENDE\r\n");
    EXPECT_TRUE(platform.messages.empty());
}

// ---------------------------------------------------------- text to name

TEST(NameFromText, GivesTheBytesOfTheDiskBack) {
    app();
    TempDir d;
    const std::string D = d.str();
    const fs::path folder = d / kFolder;
    fs::create_directory(folder);
    for (const char* n : {"M\xFC" "ller.VTA", "M\xFD" "ller.VTA", "Abfluss.vta", "Gr\xC3\xBC\xC3\x9F.vta",
                          "x\xEF\xBF\xBD", "x\xFC", "y\xEF\xBF\xBD", "Gr\xC3\xBC\xFC.vta", "K\xFC" "rz.VTA"})
        write_file(folder / n, "x");
    const QString R(QChar::ReplacementCharacter);
    const QString P = QString::fromStdString(D) + "/Pr" + R + "fung/";
    const std::string B = D + "/Pr\xFC" "fung/";
    const std::string F = D + "/Pr\xFC" "fung";  // the folder, as an unclear name names it
    struct Case {
        const char* what;
        QString text;
        std::string name;
        std::string unclear_in;  // the folder in which the text shows more than one entry
    } const cases[] = {
        {"shown as text and back", dlg::to_qt(B + "K\xFC" "rz.VTA"), B + "K\xFC" "rz.VTA", ""},
        {"two entries shown alike: not clear, no entry's bytes", P + "M" + R + "ller.VTA",
         B + "M\xEF\xBF\xBD" "ller.VTA", F},
        {"two entries alike but for the letter case: not clear", P + "m" + R + "LLER.vta",
         B + "m\xEF\xBF\xBD" "LLER.vta", F},
        {"another letter case", P + "k" + R + "RZ.vta", B + "K\xFC" "rz.VTA", ""},
        {"another letter case of A-Z, letters beyond it as they stand", P + "GR" + QString::fromUtf8("ü") + R + ".VTA",
         B + "Gr\xC3\xBC\xFC.vta", ""},
        {"letters beyond A-Z keep their case", P + "GR" + QString::fromUtf8("Ü") + R + ".vta",
         B + "GR\xC3\x9C\xEF\xBF\xBD.vta", ""},
        {"UTF-8 stays UTF-8", P + QString::fromUtf8("Grüß.vta"), B + "Gr\xC3\xBC\xC3\x9F.vta", ""},
        {"a typed letter case is kept without U+FFFD", P + "abfluss.VTA", B + "abfluss.VTA", ""},
        {"U+FFFD itself on the disk, alone", P + "y" + R, B + "y\xEF\xBF\xBD", ""},
        {"U+FFFD itself and a byte 0xFC, shown alike: not clear", P + "x" + R, B + "x\xEF\xBF\xBD", F},
        {"no such entry", P + "fehlt" + R + ".vta", B + "fehlt\xEF\xBF\xBD.vta", ""},
        {"below a folder that does not exist", QString::fromStdString(D) + "/fehlt/Pr" + R + "fung",
         D + "/fehlt/Pr\xEF\xBF\xBD" "fung", ""},
        {"empty", QString(), "", ""},
    };
    for (const Case& c : cases) {
        std::string unclear;
        EXPECT_EQ(dlg::name_from_qt(c.text, &unclear), c.name) << c.what;
        EXPECT_EQ(unclear, c.unclear_in) << c.what;
        // The file box's answer: the name, or no name and the folder.
        const dlg::FileChoice choice = dlg::file_choice(c.text);
        EXPECT_EQ(choice.name, c.unclear_in.empty() ? c.name : "") << c.what;
        EXPECT_EQ(choice.unclear_in, c.unclear_in) << c.what;
    }
    // Relative to the current directory, with '\\' kept as the separator.
    InDir here(d.path());
    EXPECT_EQ(dlg::name_from_qt("Pr" + R + "fung\\K" + R + "rz.VTA"), "Pr\xFC" "fung\\K\xFC" "rz.VTA");
    EXPECT_EQ(dlg::name_from_qt("./Pr" + R + "fung/../Pr" + R + "fung/y" + R + R),
              "./Pr\xFC" "fung/../Pr\xFC" "fung/y\xEF\xBF\xBD\xEF\xBF\xBD");
    // A folder shown alike as another: the first unclear part names its
    // folder; below it nothing is looked up.
    fs::create_directory(d / "Pr\xE4" "fung");
    std::string unclear;
    EXPECT_EQ(dlg::name_from_qt("Pr" + R + "fung/K" + R + "rz.VTA", &unclear),
              "Pr\xEF\xBF\xBD" "fung/K\xEF\xBF\xBD" "rz.VTA");
    EXPECT_EQ(unclear, ".");
}

// Two files whose names differ only in a byte above 127 show alike in the
// file box (as "M", U+FFFD, "ller.VTA"): the name the box returns cannot
// tell them apart. The window says so, naming the folder, and
// copies nothing; a name that shows one entry alone is copied with that
// entry's own bytes.
TEST_F(Names, UnclearNameInTheFileBox) {
    InDir in_work(work);
    write_file(prog / "PARVEX.CTR", "");
    write_file(prog / "TOLBRIN.CTR", "");
    const fs::path folder = root / "Parameter";
    fs::create_directory(folder);
    const std::string a = (folder / "M\xE4" "ller.VTA").string(), u = (folder / "M\xFC" "ller.VTA").string();
    write_file(a, "Wert     ABFLUSS\r\nEnde\r\n");
    write_file(u, "Wert     WSP-L\r\nEnde\r\n");
    const std::string single = (folder / "Kl\xE4" "rung.CTA").string();
    write_file(single, "Spalte   WSP-L\r\nEnde     ENDE\r\n");
    write_file(folder / "M\xE4" "ller.CTA", "Spalte   QGES\r\n");
    write_file(folder / "M\xFC" "ller.CTA", "Spalte   EH\r\n");
    const QString unclear = QString::fromUtf8("*** Dateiname nicht eindeutig: mehrere Dateien im Ordner ") +
                            dlg::to_qt(folder.string()) + QString::fromUtf8(" werden gleich angezeigt ***");
    {
        SCOPED_TRACE("PARVEX_dlg");
        RealStart platform(dir);
        // The box returns the text it shows, the same for both files.
        platform.texts = {dlg::to_qt(u)};
        auto w = open_window<dlg::ParvexDialog>(platform);
        click(*w, "ComGerinne");
        EXPECT_EQ(platform.messages, std::vector<QString>{unclear});
        EXPECT_EQ(w->parameter_file(), "");
        // Into the text box and out again: nothing to copy.
        auto* box = w->findChild<QLineEdit*>("GerinneDatei");
        click(*w, "GerinneDatei");
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(fs::exists(work / "VGL.CTR"));
        EXPECT_EQ(platform.messages.size(), 1u);
        // The log holds the four (empty) names of the control file and no
        // copied line.
        EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf({"", "", "", ""}));
    }
    {
        SCOPED_TRACE("TOLBRIN_dlg");
        RealStart platform(dir);
        // A name that shows one entry alone, then one that shows two.
        platform.texts = {dlg::to_qt(single), dlg::to_qt((folder / "M\xFC" "ller.CTA").string())};
        auto w = open_window<dlg::TolbrinDialog>(platform);
        click(*w, "ComGerinne");
        EXPECT_EQ(w->parameter_file(), single);
        EXPECT_EQ(read_file(prog / "PRF.CTR"), "Spalte   WSP-L\r\nEnde     ENDE\r\n");
        EXPECT_TRUE(platform.messages.empty());
        fs::remove(prog / "PRF.CTR");
        // Not clear: the window says so; the file chosen before is not
        // copied again (as after a cancel), nor anything else.
        click(*w, "ComGerinne");
        EXPECT_EQ(platform.messages, std::vector<QString>{unclear});
        EXPECT_EQ(w->parameter_file(), single);
        EXPECT_FALSE(fs::exists(prog / "PRF.CTR"));
    }
    // Nothing was started.
    EXPECT_FALSE(fs::exists(prog / "argv"));
}

// ------------------------------------------------- the program's folder

// GOLMIRA_dlg started from a folder named with a byte 0xFC: it finds
// KOPF.TXT and its control file there, and its start label starts the
// tool of that folder. The test program runs this test once more as a
// program of that folder (a link to itself), with the platform's own
// program directory and process start.
const char* const kChild = "DLG_FOLDER_CHILD";

void run_as_program_of_the_folder() {
    struct OwnFolder final : dlg::Platform {
        std::string program_dir() override { return real.program_dir(); }
        bool start(const std::vector<std::string>& argv) override { return real.start(argv); }
        void message(QWidget*, const QString& text) override { messages.push_back(text); }
        dlg::FileChoice choose_file(QWidget*, const QString&, const std::string&, const QString&) override {
            return {};
        }
        dlg::QtPlatform real;
        std::vector<QString> messages;
    } platform;
    const std::string folder = std::getenv(kChild);
    auto w = open_window<dlg::GolmiraDialog>(platform);
    EXPECT_EQ(w->program_dir(), folder);
    EXPECT_EQ(w->file_names(), (Argv{"BASIC.LWA", "BASIC.ERG", "BASIC"}));
    EXPECT_TRUE(platform.messages.empty());
    click(*w, "Auswerte");
    EXPECT_EQ(platform.messages, std::vector<QString>{QString::fromUtf8("*** Auswerteprogramm läuft ***")});
}

TEST(ProgramFolder, GolmiraDialogInAFolderWithAByte0xFC) {
    app();
    if (std::getenv(kChild) != nullptr) {
        run_as_program_of_the_folder();
        return;
    }
    TempDir root;
    const fs::path folder = root / kFolder;
    fs::create_directory(folder);
    write_file(folder / "KOPF.TXT", crlf({col80("K1"), col80("K2"), col80("K3"), col80("K4"), col80("view")}));
    write_file(folder / "GOLMIRA.CTR",
               crlf({col80("WSP-DateiBASIC.LWA"), col80("ERG-DateiBASIC.ERG"), col80("Ausgabe  BASIC")}));
    write_recorder(folder / "GOLMIRA");
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const fs::path program = folder / "GOLMIRA_dlg";
    std::error_code ec;
    fs::create_hard_link(self, program, ec);
    if (ec) fs::copy_file(self, program);

    const std::string filter = "--gtest_filter=ProgramFolder.GolmiraDialogInAFolderWithAByte0xFC";
    std::vector<std::string> words = {program.string(), filter};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_words = {std::string(kChild) + "=" + folder.string()};
    for (char** e = environ; *e != nullptr; ++e) env_words.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& e : env_words) env.push_back(e.data());
    env.push_back(nullptr);
    InDir here(root.path());
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), env.data()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the test as a program of the folder failed";
    EXPECT_EQ(take_record(folder), Argv{folder.string() + "/GOLMIRA"});
    EXPECT_EQ(read_file(folder / "GOLMIRA_DLG.LOG"), crlf({"BASIC.LWA", "BASIC.ERG", "BASIC"}));
}

}  // namespace
