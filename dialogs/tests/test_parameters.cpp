// Choosing a parameter file and copying it into the parameter control file:
// PARVEX_dlg through its text box and the keyboard focus, TOLBRIN_dlg right
// after the file-open box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/dialogs.hpp"
#include "dialogs/tests/dlgtest.hpp"

using namespace dlgtest;

namespace {

using Argv = std::vector<std::string>;

const std::string kKopf = "K1\r\nK2\r\nK3\r\nK4\r\ned\r\n";
const char* const kVtaFilter = "PARVEX (*.VTA)|*.VTA|Alle Dateien (*.*)|*.*";
const char* const kCtaFilter = "TOLBRIN (*.CTA)|*.CTA|Alle Dateien (*.*)|*.*";

// A parameter file of PARVEX: value names up to "Ende", then more.
const std::string kVarA = "CC Variante A\r\nWert     WSP-L\r\nWert     TAU\r\nEnde\r\nWert     FROUDE\r\n";
const std::vector<std::string> kVarACopied = {"CC Variante A", "Wert     WSP-L", "Wert     TAU", "Ende"};
const std::string kVarB = "Wert     ABFLUSS\nEnde\n";

QWidget* focused() { return QApplication::focusWidget(); }

void tab() {
    ASSERT_NE(focused(), nullptr);
    QTest::keyClick(focused(), Qt::Key_Tab);
}

class Parameters : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        write_file(prog / "KOPF.TXT", kKopf);
        write_file(prog / "PARVEX.CTR", "Variante1A.ERG\r\nVariante2B.ERG\r\nVariante3#\r\nListe    V.VGL\r\n");
        write_file(prog / "TOLBRIN.CTR", "LWA-DateiA.LWA\r\nERG-DateiA.ERG\r\nBewuchs  #\r\nListe    A.PRL\r\n");
        write_file(files / "VarA.VTA", kVarA);
        write_file(work / "VarB.vta", kVarB);
    }
    TempDir prog, work, files;
    InDir here{work.path()};
    FakePlatform fake{prog.str()};
};

// ----------------------------------------------------------- PARVEX_dlg

TEST_F(Parameters, ParvexAtStart) {
    auto w = open_window<dlg::ParvexDialog>(fake);
    auto* box = w->findChild<QLineEdit*>("GerinneDatei");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), " ");
    EXPECT_EQ(w->parameter_file(), "");
    EXPECT_EQ(focused(), w->findChild<QWidget*>("Command1"));
    // Focus order: Command1, GerinneDatei, ComGerinne, and round again.
    tab();
    EXPECT_EQ(focused(), box);
    // The text box shows the parameter file, empty while none is chosen.
    EXPECT_EQ(box->text(), "");
    tab();
    EXPECT_EQ(focused(), w->findChild<QWidget*>("ComGerinne"));
    tab();
    EXPECT_EQ(focused(), w->findChild<QWidget*>("Command1"));
    EXPECT_FALSE(fs::exists(work / "VGL.CTR"));
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Parameters, ParvexChoiceIsCopiedWhenTheFocusLeavesTheTextBox) {
    auto w = open_window<dlg::ParvexDialog>(fake);
    auto* box = w->findChild<QLineEdit*>("GerinneDatei");
    const std::string chosen = files.str() + "/VarA.VTA";
    fake.answers = {chosen};
    click(*w, "ComGerinne");
    ASSERT_EQ(fake.choices.size(), 1u);
    EXPECT_EQ(fake.choices[0].title, "Parameter-Datei");
    EXPECT_EQ(fake.choices[0].start_dir, "");
    EXPECT_EQ(fake.choices[0].filter, kVtaFilter);
    EXPECT_EQ(w->parameter_file(), chosen);
    // Choosing alone copies nothing, and the text box still shows its blank.
    EXPECT_EQ(box->text(), " ");
    EXPECT_FALSE(fs::exists(work / "VGL.CTR"));

    // Focus into the text box (Tab from the button) and out of it (Tab).
    tab();
    EXPECT_EQ(focused(), w->findChild<QWidget*>("Command1"));
    tab();
    EXPECT_EQ(focused(), box);
    EXPECT_EQ(box->text().toStdString(), chosen);
    EXPECT_FALSE(fs::exists(work / "VGL.CTR"));
    tab();
    // Copied into VGL.CTR in the current directory, echoed in the log.
    EXPECT_EQ(read_file(work / "VGL.CTR"), crlf(kVarACopied));
    EXPECT_FALSE(fs::exists(prog / "VGL.CTR"));
    std::vector<std::string> log = {"A.ERG", "B.ERG", "#", "V.VGL"};
    log.insert(log.end(), kVarACopied.begin(), kVarACopied.end());
    EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf(log));
    EXPECT_TRUE(fake.messages.empty());

    // The label shows the parameter file by its own name.
    click(*w, "VGL");
    EXPECT_EQ(fake.started, (std::vector<Argv>{{"ed", chosen}}));
}

TEST_F(Parameters, ParvexTypedNameCopiedBeforeTheEnd) {
    auto w = open_window<dlg::ParvexDialog>(fake);
    auto* box = w->findChild<QLineEdit*>("GerinneDatei");
    // Into the text box with the mouse, type a name relative to the current
    // directory, any letter case.
    click(*w, "GerinneDatei");
    ASSERT_EQ(focused(), box);
    QTest::keyClicks(box, "varb.VTA");
    EXPECT_EQ(w->parameter_file(), "varb.VTA");
    // Leaving it by clicking "Ende" copies first, then ends.
    click(*w, "Command1");
    EXPECT_EQ(read_file(work / "VGL.CTR"), crlf({"Wert     ABFLUSS", "Ende"}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf({"A.ERG", "B.ERG", "#", "V.VGL", "Wert     ABFLUSS", "Ende"}));
}

TEST_F(Parameters, ParvexClosedByTheTitleBarWhileInTheTextBox) {
    auto w = open_window<dlg::ParvexDialog>(fake);
    auto* box = w->findChild<QLineEdit*>("GerinneDatei");
    click(*w, "GerinneDatei");
    QTest::keyClicks(box, "VarB.vta");
    // The focus does not move to another control: nothing is copied.
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    w.reset();
    EXPECT_FALSE(fs::exists(work / "VGL.CTR"));
    auto w2 = open_window<dlg::ParvexDialog>(fake);
    click(*w2, "GerinneDatei");
    QTest::keyClicks(w2->findChild<QLineEdit*>("GerinneDatei"), "VarB.vta");
    w2.reset();
    EXPECT_FALSE(fs::exists(work / "VGL.CTR"));
}

TEST_F(Parameters, ParvexButtonWhileInTheTextBox) {
    auto w = open_window<dlg::ParvexDialog>(fake);
    auto* box = w->findChild<QLineEdit*>("GerinneDatei");
    click(*w, "GerinneDatei");
    QTest::keyClicks(box, "VarB.vta");
    // The click on the button first copies the name in the text box, then
    // opens the box; the new name shows only when the focus comes back.
    fake.answers = {files.str() + "/VarA.VTA"};
    click(*w, "ComGerinne");
    EXPECT_EQ(read_file(work / "VGL.CTR"), crlf({"Wert     ABFLUSS", "Ende"}));
    EXPECT_EQ(fake.choices.size(), 1u);
    EXPECT_EQ(w->parameter_file(), files.str() + "/VarA.VTA");
    EXPECT_EQ(box->text(), "VarB.vta");
    click(*w, "GerinneDatei");
    EXPECT_EQ(box->text().toStdString(), files.str() + "/VarA.VTA");
    tab();
    EXPECT_EQ(read_file(work / "VGL.CTR"), crlf(kVarACopied));
    // A cancelled box leaves the name.
    click(*w, "ComGerinne");
    EXPECT_EQ(fake.choices.size(), 2u);
    EXPECT_EQ(w->parameter_file(), files.str() + "/VarA.VTA");
}

TEST_F(Parameters, ParvexNamesThatCopyNothing) {
    struct Case {
        const char* what;
        const char* typed;
    } const cases[] = {
        {"empty", ""},
        {"begins with a blank", " VarB.vta"},
        {".VTA itself", ".VTA"},
        {"no such file", "fehlt.vta"},
        {"a directory", "Ordner"},
        {"wildcards", "*.vta"},
    };
    fs::create_directory(work / "Ordner");
    write_file(work / "VGL.CTR", "vorher\r\n");
    write_file(work / ".VTA", "Ende\r\n");
    auto w = open_window<dlg::ParvexDialog>(fake);
    auto* box = w->findChild<QLineEdit*>("GerinneDatei");
    for (const Case& c : cases) {
        click(*w, "GerinneDatei");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(w->parameter_file(), c.typed) << c.what;
        tab();
        EXPECT_EQ(read_file(work / "VGL.CTR"), "vorher\r\n") << c.what;
    }
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf({"A.ERG", "B.ERG", "#", "V.VGL"}));
}

TEST_F(Parameters, ParvexNeverEmptiesVglCtrNorReadsItsLog) {
    write_file(work / "VGL.CTR", "Wert     WSP\r\nEnde\r\n");
    auto w = open_window<dlg::ParvexDialog>(fake);
    auto* box = w->findChild<QLineEdit*>("GerinneDatei");
    const struct {
        std::string name;
        const char* message;
    } cases[] = {
        {"vgl.ctr", "*** Datei VGL.CTR kann nicht geschrieben werden ***"},
        {prog.str() + "/PRF.LOG", "*** Datei Datei_VTA nicht gefunden ***"},
    };
    for (const auto& c : cases) {
        fake.messages.clear();
        click(*w, "GerinneDatei");
        box->setText(QString::fromStdString(c.name));
        tab();
        EXPECT_EQ(fake.messages, std::vector<QString>{c.message}) << c.name;
        EXPECT_EQ(read_file(work / "VGL.CTR"), "Wert     WSP\r\nEnde\r\n") << c.name;
    }
    EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf({"A.ERG", "B.ERG", "#", "V.VGL"}));
}

// The start label takes no focus: a parameter file chosen or typed since the
// last copy is copied first, with the checks and messages of the focus
// change, then the tool starts.
TEST_F(Parameters, ParvexStartCopiesAPendingChoiceFirst) {
    const std::string old_vgl = "Wert     ALT\r\nEnde\r\n";
    const QString runs = QString::fromUtf8("*** Auswerteprogramm läuft ***");
    const std::vector<std::string> names = {"A.ERG", "B.ERG", "#", "V.VGL"};
    struct Case {
        const char* what;
        std::string chosen;  // answer of the file-open box; empty: none asked
        const char* typed;   // typed into the text box, which keeps the focus
        std::string vgl;     // VGL.CTR when the tool starts
        std::vector<QString> messages;
        std::vector<std::string> echo;  // log lines after the start-up
    } const cases[] = {
        {"chosen in the box", files.str() + "/VarA.VTA", "", crlf(kVarACopied), {runs}, kVarACopied},
        {"typed, focus still in the text box", "", "VarB.vta", crlf({"Wert     ABFLUSS", "Ende"}), {runs},
         {"Wert     ABFLUSS", "Ende"}},
        {"nothing chosen", "", "", old_vgl, {runs}, {}},
        {"a file that does not exist", files.str() + "/Fehlt.VTA", "", old_vgl, {runs}, {}},
        {"a name that is none", "", " VarB.vta", old_vgl, {runs}, {}},
        {"the dialog's own log", prog.str() + "/PRF.LOG", "", old_vgl,
         {"*** Datei Datei_VTA nicht gefunden ***", runs}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(work / "VGL.CTR", old_vgl);
        FakePlatform f(prog.str());
        std::vector<std::string> vgl_at_start;
        f.on_start = [&](const Argv&) { vgl_at_start.push_back(read_file(work / "VGL.CTR")); };
        auto w = open_window<dlg::ParvexDialog>(f);
        if (!c.chosen.empty()) {
            f.answers = {c.chosen};
            click(*w, "ComGerinne");
        }
        if (*c.typed) {
            click(*w, "GerinneDatei");
            QTest::keyClicks(w->findChild<QLineEdit*>("GerinneDatei"), c.typed);
        }
        click(*w, "Auswerte");
        EXPECT_EQ(f.started, std::vector<Argv>{{prog.str() + "/PARVEX"}});
        EXPECT_EQ(vgl_at_start, std::vector<std::string>{c.vgl});
        EXPECT_EQ(f.messages, c.messages);
        std::vector<std::string> log = names;
        log.insert(log.end(), c.echo.begin(), c.echo.end());
        EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf(log));

        // Started again without a new choice: nothing is copied again, even
        // when the parameter file changed meanwhile.
        write_file(files / "VarA.VTA", "Wert     NEU\r\nEnde\r\n");
        write_file(work / "VarB.vta", "Wert     NEU\r\nEnde\r\n");
        f.messages.clear();
        click(*w, "Auswerte");
        EXPECT_EQ(vgl_at_start, (std::vector<std::string>{c.vgl, c.vgl}));
        EXPECT_EQ(f.messages, std::vector<QString>{runs});
        EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf(log));
        write_file(files / "VarA.VTA", kVarA);
        write_file(work / "VarB.vta", kVarB);
    }
}

TEST_F(Parameters, ParvexStartAfterTheCopyOfTheFocusChange) {
    write_file(work / "VGL.CTR", "Wert     ALT\r\nEnde\r\n");
    std::vector<std::string> vgl_at_start;
    fake.on_start = [&](const Argv&) { vgl_at_start.push_back(read_file(work / "VGL.CTR")); };
    auto w = open_window<dlg::ParvexDialog>(fake);
    // Chosen and copied as the focus passes through the text box.
    fake.answers = {files.str() + "/VarA.VTA"};
    click(*w, "ComGerinne");
    tab();
    tab();
    tab();
    ASSERT_EQ(read_file(work / "VGL.CTR"), crlf(kVarACopied));
    // The copy is done; the start copies nothing more.
    write_file(work / "VGL.CTR", "Wert     HAND\r\nEnde\r\n");
    click(*w, "Auswerte");
    EXPECT_EQ(vgl_at_start, std::vector<std::string>{"Wert     HAND\r\nEnde\r\n"});
    std::vector<std::string> log = {"A.ERG", "B.ERG", "#", "V.VGL"};
    log.insert(log.end(), kVarACopied.begin(), kVarACopied.end());
    EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf(log));
    // A new choice is pending again.
    fake.answers = {work.str() + "/VarB.vta"};
    click(*w, "ComGerinne");
    click(*w, "Auswerte");
    ASSERT_EQ(vgl_at_start.size(), 2u);
    EXPECT_EQ(vgl_at_start[1], crlf({"Wert     ABFLUSS", "Ende"}));
}

TEST_F(Parameters, ParvexBoxStartsInProgramDirAfterAFailedStart) {
    fs::remove(prog / "KOPF.TXT");
    auto w = open_window<dlg::ParvexDialog>(fake);
    click(*w, "ComGerinne");
    ASSERT_EQ(fake.choices.size(), 1u);
    EXPECT_EQ(fake.choices[0].start_dir, prog.str());
}

// ---------------------------------------------------------- TOLBRIN_dlg

const std::string kBasis = "Spalte   WSP-L\r\nSpalte   QGES\r\nEnde     ENDE\r\n";

TEST_F(Parameters, TolbrinCopiesRightAfterTheChoice) {
    write_file(files / "Basis.CTA", kBasis);
    auto w = open_window<dlg::TolbrinDialog>(fake);
    // Focus order: ComGerinne, GerinneDatei, Command1.
    EXPECT_EQ(focused(), w->findChild<QWidget*>("ComGerinne"));
    tab();
    EXPECT_EQ(focused(), w->findChild<QWidget*>("GerinneDatei"));
    tab();
    EXPECT_EQ(focused(), w->findChild<QWidget*>("Command1"));

    fake.answers = {files.str() + "/Basis.CTA"};
    click(*w, "ComGerinne");
    ASSERT_EQ(fake.choices.size(), 1u);
    EXPECT_EQ(fake.choices[0].title, "Parameter-Datei");
    EXPECT_EQ(fake.choices[0].start_dir, "");
    EXPECT_EQ(fake.choices[0].filter, kCtaFilter);
    EXPECT_EQ(w->parameter_file(), files.str() + "/Basis.CTA");
    // PRF.CTR in the program directory; the text box is not touched.
    EXPECT_EQ(read_file(prog / "PRF.CTR"), kBasis);
    EXPECT_FALSE(fs::exists(work / "PRF.CTR"));
    EXPECT_EQ(w->findChild<QLineEdit*>("GerinneDatei")->text(), " ");
    // Every line after the first item twice in the log.
    EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf({"A.LWA", "A.ERG", "#", "A.PRL", "Spalte   QGES", "Ende     ENDE",
                                                 "Spalte   QGES", "Ende     ENDE"}));
    EXPECT_TRUE(fake.messages.empty());

    // A cancel copies the file chosen before once more.
    write_file(files / "Basis.CTA", "Spalte,   TAUF\r\n");
    click(*w, "ComGerinne");
    EXPECT_EQ(w->parameter_file(), files.str() + "/Basis.CTA");
    EXPECT_EQ(read_file(prog / "PRF.CTR"), crlf({"Spalte", "   TAUF"}));

    // Label7 shows PRF.CTR of the program directory.
    click(*w, "Label7");
    EXPECT_EQ(fake.started, (std::vector<Argv>{{"ed", prog.str() + "/PRF.CTR"}}));
}

TEST_F(Parameters, TolbrinCancelBeforeAnyChoice) {
    write_file(prog / "PRF.CTR", "vorher\r\n");
    auto w = open_window<dlg::TolbrinDialog>(fake);
    click(*w, "ComGerinne");
    EXPECT_EQ(fake.choices.size(), 1u);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(read_file(prog / "PRF.CTR"), "vorher\r\n");
    EXPECT_EQ(w->base_dir(), "");
}

TEST_F(Parameters, TolbrinMissingParameterFile) {
    write_file(prog / "PRF.CTR", "vorher\r\n");
    auto w = open_window<dlg::TolbrinDialog>(fake);
    fake.answers = {files.str() + "/fehlt.CTA"};
    click(*w, "ComGerinne");
    EXPECT_EQ(fake.messages, std::vector<QString>{"*** Parameter-Datei nicht gefunden ***"});
    EXPECT_EQ(read_file(prog / "PRF.CTR"), "vorher\r\n");
    EXPECT_EQ(w->base_dir(), prog.str());
    // The next box starts in the program directory.
    click(*w, "ComGerinne");
    ASSERT_EQ(fake.choices.size(), 2u);
    EXPECT_EQ(fake.choices[1].start_dir, prog.str());
}

TEST_F(Parameters, TolbrinLogAfterItWasShown) {
    write_file(files / "Basis.CTA", kBasis);
    auto w = open_window<dlg::TolbrinDialog>(fake);
    click(*w, "Prokoll");
    EXPECT_FALSE(w->log_open());
    EXPECT_EQ(fake.started, (std::vector<Argv>{{"ed", prog.str() + "/PRF.LOG"}}));
    // The echo of a copy after that is appended, not lost.
    fake.answers = {files.str() + "/Basis.CTA"};
    click(*w, "ComGerinne");
    EXPECT_EQ(read_file(prog / "PRF.CTR"), kBasis);
    EXPECT_EQ(read_file(prog / "PRF.LOG"), crlf({"A.LWA", "A.ERG", "#", "A.PRL", "Spalte   QGES", "Ende     ENDE",
                                                 "Spalte   QGES", "Ende     ENDE"}));
}

TEST_F(Parameters, TolbrinPrfCtrThatCannotBeWritten) {
    write_file(files / "Basis.CTA", kBasis);
    fs::create_directory(prog / "PRF.CTR");
    auto w = open_window<dlg::TolbrinDialog>(fake);
    fake.answers = {files.str() + "/Basis.CTA"};
    click(*w, "ComGerinne");
    EXPECT_EQ(fake.messages, std::vector<QString>{"*** Datei PRF.CTR kann nicht geschrieben werden ***"});
}

}  // namespace
