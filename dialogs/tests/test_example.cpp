// The bundled example started as a user starts it: the real dialog program,
// found in its own folder with its data, on the offscreen platform. Each
// dialog reads KOPF.TXT and its control file from its program directory
// and logs the file names; then the test ends the program.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "dlgtest.hpp"

using namespace dlgtest;

namespace {

struct ExampleCase {
    const char* tool;
    const char* log;
    std::vector<std::string> names;
};

TEST(Example, EachDialogStartsOnItsData) {
    app();
    const char* bin = std::getenv("WSP_BIN");
    ASSERT_NE(bin, nullptr);
    const ExampleCase cases[] = {
        {"PARVEX", "PRF.LOG", {"NULL.ERG", "VARA.ERG", "VARB.ERG", "Vergleich.vgl"}},
        {"TOLBRIN", "PRF.LOG", {"BASIC.LWA", "BASIC.ERG", "#", "BASIC.PRL"}},
        {"GOLMIRA", "GOLMIRA_DLG.LOG", {"BASIC.LWA", "BASIC.ERG", "BASIC"}},
    };
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(c.tool);
        TempDir d;
        const fs::path folder = d / "beispiel";
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("WSP_BIN", bin);
        env.insert("DLG_WORKDIR", QString::fromStdString(folder.string()));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start("/bin/bash", {QString(WSP_DIALOG_EXAMPLE) + "/run.sh", c.tool});
        ASSERT_TRUE(p.waitForStarted(10000));
        // The log holds one line per file name once the start-up is done.
        const std::string expected = crlf(c.names);
        std::string log;
        for (int k = 0; k < 400 && log != expected; ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            log = read_file(folder / c.log);
        }
        EXPECT_EQ(log, expected);
        // Still open, waiting for the user.
        EXPECT_EQ(p.state(), QProcess::Running);
        p.kill();
        EXPECT_TRUE(p.waitForFinished(10000));
        // The dialog and its tool sit beside the data.
        EXPECT_TRUE(fs::exists(folder / (std::string(c.tool) + "_dlg")));
        EXPECT_TRUE(fs::exists(folder / "KOPF.TXT"));
    }
}

}  // namespace
