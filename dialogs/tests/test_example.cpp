// The bundled example started as a user starts it: the real dialog program,
// found in its own folder with its data, on the offscreen platform. Each
// dialog reads KOPF.TXT and its control file from its program directory
// and logs the file names; then the test ends the program. In that folder
// the user's steps follow in a dialog window: the example's parameter file
// is chosen and the tool is started, and it must run without a message in
// its error file.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "dialogs/tests/dlgtest.hpp"

using namespace dlgtest;

namespace {

struct ExampleCase {
    const char* tool;
    const char* log;
    std::vector<std::string> names;
    const char* parameters;  // the example's parameter file; nullptr: none
    const char* control;     // the parameter control file it is copied into
    std::string copied;      // what that holds when the tool starts
    const char* list;        // a list the tool writes
};

// The error file holds its head and no message: every line after the
// first, "Fehlermeldungen :", is blank.
void expect_no_message(const std::string& err) {
    std::istringstream lines(err);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line)) << "no error file";
    EXPECT_EQ(line.substr(0, line.find_last_not_of(" \r") + 1), " Fehlermeldungen :");
    while (std::getline(lines, line))
        EXPECT_EQ(line.find_first_not_of(" \r"), std::string::npos) << "message: " << line << "\n" << err;
}

// The user's steps in the dialog on the example's folder (its program and
// current directory): choose the parameter file, start the tool. The tool
// is run to its end before the dialog goes on.
void run_tool_from_dialog(const ExampleCase& c, const fs::path& folder) {
    InDir here(folder);
    FakePlatform platform(folder.string());
    std::vector<int> status;
    std::string copied;
    platform.on_start = [&](const std::vector<std::string>& argv) {
        if (c.control) copied = read_file(folder / c.control);
        status.push_back(testkit::run_in(folder, testkit::quoted(argv.at(0))));
    };
    auto w = open_dialog(c.tool, platform);
    ASSERT_NE(w, nullptr);
    if (c.parameters) {
        platform.answers = {(folder / c.parameters).string()};
        click(*w, "ComGerinne");
    }
    click(*w, "Auswerte");
    EXPECT_EQ(platform.started, std::vector<std::vector<std::string>>{{(folder / c.tool).string()}});
    EXPECT_EQ(status, std::vector<int>{0});
    EXPECT_EQ(copied, c.copied);
    const std::vector<QString> runs = {QString::fromUtf8("*** Auswerteprogramm läuft ***")};
    EXPECT_EQ(platform.messages, std::string(c.tool) == "TOLBRIN" ? std::vector<QString>{} : runs);
    expect_no_message(read_file(folder / (std::string(c.tool) + ".ERR")));
    EXPECT_TRUE(fs::exists(folder / c.list)) << c.list;
}

TEST(Example, EachDialogStartsOnItsDataAndItsToolRunsClean) {
    app();
    const char* bin = std::getenv("WSP_BIN");
    ASSERT_NE(bin, nullptr);
    const std::string example = WSP_DIALOG_EXAMPLE;
    const ExampleCase cases[] = {
        // VGL.CTR: the lines of VARIANTEN.VTA up to its first line "Ende".
        {"PARVEX", "PRF.LOG", {"NULL.ERG", "VARA.ERG", "VARB.ERG", "Vergleich.vgl"}, "VARIANTEN.VTA", "VGL.CTR",
         crlf({"CC Variantenvergleich: Wasserspiegel und Abfluss", "Wert     WSP-L", "Wert     ABFLUSS",
               "Ende     ENDE", "Ende"}),
         "VERGLEICH.VGL"},
        // PRF.CTR: a line-by-line copy, the first line holds no comma.
        {"TOLBRIN", "PRF.LOG", {"BASIC.LWA", "BASIC.ERG", "#", "BASIC.PRL"}, "KONTROLLE.CTA", "PRF.CTR",
         read_file(example + "/KONTROLLE.CTA"), "BASIC.PRL"},
        {"GOLMIRA", "GOLMIRA_DLG.LOG", {"BASIC.LWA", "BASIC.ERG", "BASIC"}, nullptr, nullptr, "", "BASIC.WKM"},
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
        ASSERT_TRUE(fs::exists(folder / c.tool));

        run_tool_from_dialog(c, folder);
    }
}

}  // namespace
