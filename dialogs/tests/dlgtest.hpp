// Helpers of the window tests: the Qt application on the offscreen
// platform, and a platform that records what the windows ask of it.
#pragma once

#include <QApplication>
#include <QString>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/fonts.hpp"
#include "dialogs/platform.hpp"
#include "dialogs/tests/testfiles.hpp"
#include "dialogs/translation.hpp"

// Readable QStrings in the messages of failed tests.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dlgtest {

// The one Qt application of a test program, on the offscreen platform.
inline QApplication& app() {
    static QApplication* a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "dialog_tests";
        static char* argv[] = {name, nullptr};
        QApplication* created = new QApplication(argc, argv);
        QApplication::setApplicationName("dialog_tests");
        dlg::add_font_substitutes();
        dlg::load_german_texts(*created);
        return created;
    }();
    return *a;
}

struct Choice {
    QString title;
    std::string start_dir;
    QString filter;
};

// The answer of a test's file-open box: the next text queued in `texts`
// as the platform's own box turns the name it returns into its answer,
// else the next name queued in `answers` (an empty name is a cancel).
inline dlg::FileChoice box_answer(std::deque<QString>& texts, std::deque<std::string>& answers) {
    if (!texts.empty()) {
        const QString t = texts.front();
        texts.pop_front();
        return dlg::file_choice(t);
    }
    if (answers.empty()) return {};
    std::string a = answers.front();
    answers.pop_front();
    return {a, {}};
}

// Records the programs started, the messages shown and the file-open boxes
// asked for; answers the boxes as box_answer() does. `on_start`, when set,
// sees each program as it is started.
class FakePlatform final : public dlg::Platform {
public:
    explicit FakePlatform(std::string dir) : dir(std::move(dir)) {}

    std::string program_dir() override { return dir; }
    bool start(const std::vector<std::string>& argv) override {
        started.push_back(argv);
        if (on_start) on_start(argv);
        return start_works && !argv.empty() && !argv.front().empty();
    }
    void message(QWidget*, const QString& text) override { messages.push_back(text); }
    dlg::FileChoice choose_file(QWidget*, const QString& title, const std::string& start_dir,
                                const QString& filter) override {
        choices.push_back({title, start_dir, filter});
        return box_answer(texts, answers);
    }

    std::string dir;
    bool start_works = true;
    std::vector<std::vector<std::string>> started;
    std::vector<QString> messages;
    std::vector<Choice> choices;
    std::deque<QString> texts;
    std::deque<std::string> answers;
    std::function<void(const std::vector<std::string>&)> on_start;
};

// The platform's own process start with a program directory of the test's
// choosing; messages and file-open boxes as in FakePlatform.
class RealStart final : public dlg::Platform {
public:
    explicit RealStart(std::string dir) : dir_(std::move(dir)) {}
    std::string program_dir() override { return dir_; }
    bool start(const std::vector<std::string>& argv) override { return real_.start(argv); }
    void message(QWidget*, const QString& text) override { messages.push_back(text); }
    dlg::FileChoice choose_file(QWidget*, const QString&, const std::string&, const QString&) override {
        return box_answer(texts, answers);
    }
    std::vector<QString> messages;
    std::deque<QString> texts;
    std::deque<std::string> answers;

private:
    std::string dir_;
    dlg::QtPlatform real_;
};

}  // namespace dlgtest

#include <QTest>
#include <QWidget>
#include <memory>

#include "dialogs/dialogs.hpp"

namespace dlgtest {

// A dialog window shown and active, as the user sees it after start-up.
template <class Dialog>
std::unique_ptr<Dialog> open_window(dlg::Platform& platform) {
    app();
    auto w = std::make_unique<Dialog>(platform);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
}

// The dialog of a tool ("PARVEX", "TOLBRIN", "GOLMIRA"), opened as above.
inline std::unique_ptr<dlg::FrontEnd> open_dialog(const std::string& tool, FakePlatform& platform) {
    if (tool == "PARVEX") return open_window<dlg::ParvexDialog>(platform);
    if (tool == "TOLBRIN") return open_window<dlg::TolbrinDialog>(platform);
    if (tool == "GOLMIRA") return open_window<dlg::GolmiraDialog>(platform);
    ADD_FAILURE() << "no dialog for " << tool;
    return nullptr;
}

// A click with the left mouse button on the control of that name.
inline void click(QWidget& window, const char* name) {
    QWidget* c = window.findChild<QWidget*>(name);
    ASSERT_NE(c, nullptr) << name;
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, c->rect().center());
}

}  // namespace dlgtest
