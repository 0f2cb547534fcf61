// The platform as Qt offers it: programs really started, without a shell,
// without waiting, in the current directory.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QTimer>
#include <chrono>
#include <thread>

#include "dialogs/dialogs.hpp"
#include "dialogs/tests/dlgtest.hpp"

using namespace dlgtest;

namespace {

// program_dir is compared with the directory of /proc/self/exe after canonical resolves its links,
// so the test holds even when the test binary is reached through a symlink.
TEST(QtPlatform, ProgramDirIsThatOfTheRunningProgram) {
    app();
    dlg::QtPlatform p;
    EXPECT_EQ(fs::path(p.program_dir()), fs::canonical("/proc/self/exe").parent_path());
}

TEST(QtPlatform, ArgumentsReachTheProgramUntouched) {
    app();
    TempDir d;
    // The name mixes blanks, a semicolon, command substitutions, backticks, quotes and a glob;
    // passed through a shell, touch would make x, y or z, or split the name into several files.
    const std::string odd = d.str() + "/a b; touch x $(touch y) `touch z` \"q\" * .txt";
    dlg::QtPlatform p;
    ASSERT_TRUE(p.start({"touch", odd}));
    EXPECT_TRUE(appears(odd));
    // appears only waits for the one expected file, so the pause gives any further files time to
    // show up before the directory is listed.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<std::string> made;
    for (const auto& e : fs::directory_iterator(d.path())) made.push_back(e.path().string());
    // Exactly one entry, with the whole string as its path, shows that touch received it as a
    // single argument.
    EXPECT_EQ(made, std::vector<std::string>{odd});
}

TEST(QtPlatform, ProgramsThatCannotStart) {
    app();
    dlg::QtPlatform p;
    // An empty argument list and an empty program name both make start return false, and so does a
    // program path the test expects to be absent.
    EXPECT_FALSE(p.start({}));
    EXPECT_FALSE(p.start({""}));
    EXPECT_FALSE(p.start({"/nicht/vorhanden/PARVEX"}));
}

TEST(QtPlatform, DialogShowsAFileWithBlanksInItsName) {
    app();
    TempDir prog, work;
    InDir here(work.path());
    write_file(prog / "KOPF.TXT", "K1\r\nK2\r\nK3\r\nK4\r\ntouch\r\n");
    write_file(prog / "GOLMIRA.CTR", "WSP-DateiMein Bach; rm -rf x.WSP\r\nERG-DateiB.ERG\r\nAusgabe  B\r\n");
    RealStart platform(prog.str());
    dlg::GolmiraDialog w(platform);
    w.show();
    // The WSP label starts the program on the fifth line of KOPF.TXT (here touch) with the WSP
    // file's full path, so the file appears in prog only if that path arrived as one word.
    click(w, "WSP");
    EXPECT_TRUE(appears(prog / "Mein Bach; rm -rf x.WSP"));
    EXPECT_TRUE(platform.messages.empty());
    // The log holds the three names read from GOLMIRA.CTR, then the command line of the viewer
    // start.
    EXPECT_EQ(read_file(prog / "GOLMIRA_DLG.LOG"),
              crlf({"Mein Bach; rm -rf x.WSP", "B.ERG", "B", "Anzeigen, Ergebnisliste touch " + prog.str() + "/Mein Bach; rm -rf x.WSP"}));
}

TEST(QtPlatform, ViewerInAFolderWithABlankIsStarted) {
    app();
    TempDir prog, work, tools;
    InDir here(work.path());
    // A viewer that writes its arguments, one a line, beside itself.
    fs::create_directory(tools / "Mein Viewer");
    const std::string viewer = tools.str() + "/Mein Viewer/view";
    // The script writes args.tmp and then renames it, so appears never finds a half-written file.
    write_file(viewer, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                       "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
    fs::permissions(viewer, fs::perms::owner_all);
    write_file(prog / "TOLBRIN.CTR", "");
    const struct {
        const char* args;      // behind the viewer's path in KOPF.TXT
        const char* received;  // the arguments before the file's path
    } cases[] = {{"", ""}, {" -x", "-x\n"}, {"  --zeile 3", "--zeile\n3\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // Removing the record of the previous case makes appears wait for this case's start.
        fs::remove(tools / "Mein Viewer" / "args");
        write_file(prog / "KOPF.TXT", "K1\r\nK2\r\nK3\r\nK4\r\n" + viewer + c.args + "\r\n");
        RealStart platform(prog.str());
        dlg::TolbrinDialog w(platform);
        w.show();
        click(w, "Fehler");
        ASSERT_TRUE(appears(tools / "Mein Viewer" / "args"));
        EXPECT_EQ(read_file(tools / "Mein Viewer" / "args"), c.received + prog.str() + "/TOLBRIN.ERR\n");
        EXPECT_TRUE(platform.messages.empty());
    }
}

// Qt's own texts in German: the buttons and the folder line of the
// file-open box.
TEST(QtPlatform, FileBoxInGerman) {
    app();
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(translations + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's German translation (qtbase_de.qm, Debian qt6-translations-l10n) is not installed in "
                     << translations.toStdString() << ": the German texts of the file-open box are not checked";
    TempDir d;
    QStringList buttons;
    QString look_in;
    bool seen = false;
    // Looks at the box once it is open, then cancels it.
    QTimer poll;
    // choose_file does not return until the box is closed, so this timer callback is what inspects
    // and rejects the box.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QFileDialog*>(top);
            if (box == nullptr || !box->isVisible()) continue;
            // Stopping first keeps a later tick from handling the same box again.
            poll.stop();
            seen = true;
            for (QDialogButtonBox* row : box->findChildren<QDialogButtonBox*>())
                for (QAbstractButton* b : row->buttons()) buttons << b->text().remove('&');
            if (auto* l = box->findChild<QLabel*>("lookInLabel")) look_in = l->text();
            box->reject();
        }
    });
    poll.start(10);
    dlg::QtPlatform p;
    const dlg::FileChoice cancelled =
        p.choose_file(nullptr, "Parameter-Datei", d.str(), "PARVEX (*.VTA)|*.VTA|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(cancelled.name, "");
    EXPECT_EQ(cancelled.unclear_in, "");
    ASSERT_TRUE(seen);
    // Sorting makes the comparison independent of the order the style puts the buttons in.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Abbrechen", QString::fromUtf8("Öffnen")}));
    EXPECT_EQ(look_in, "Suchen in:");
}

TEST(QtPlatform, ToolRunsInTheCurrentDirectory) {
    app();
    TempDir prog, work;
    // work becomes the current directory, so the tool's log must land there and not in prog, where
    // the program itself lies.
    InDir here(work.path());
    write_file(prog / "KOPF.TXT", "K1\r\nK2\r\nK3\r\nK4\r\ntouch\r\n");
    write_file(prog / "PARVEX.CTR", "");
    // A stand-in for the tool that leaves a file where it runs.
    write_file(prog / "PARVEX", "#!/bin/sh\necho lief > PARVEX.LOG\n");
    fs::permissions(prog / "PARVEX", fs::perms::owner_all);
    RealStart platform(prog.str());
    dlg::ParvexDialog w(platform);
    w.show();
    click(w, "Auswerte");
    EXPECT_TRUE(appears(work / "PARVEX.LOG"));
    EXPECT_FALSE(fs::exists(prog / "PARVEX.LOG"));
    // The only message is the notice that the tool runs; there is no error message.
    EXPECT_EQ(platform.messages, std::vector<QString>{QString::fromUtf8("*** Auswerteprogramm läuft ***")});
}

}  // namespace
