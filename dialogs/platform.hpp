// What the dialogs take from the platform: the program directory, the
// start of another program without waiting, a modal message box and the
// file-open box. The windows use it through this interface only, so that
// tests can see which programs would be started and answer the boxes.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QWidget;

namespace dlg {

// What the file-open box gave back.
struct FileChoice {
    // The chosen file: the bytes of its names on the disk; empty when the
    // user cancelled, or when the name is not clear (below).
    std::string name;
    // The folder in which the name that the box returned shows as more
    // than one entry (names whose bytes differ can show as the same text):
    // which of them was meant cannot be told. Empty otherwise.
    std::string unclear_in;
};

class Platform {
public:
    virtual ~Platform() = default;
    // The directory that holds the running program, without a trailing
    // separator (bytes of the file system's names).
    virtual std::string program_dir() = 0;
    // Starts argv[0] with the arguments argv[1...] as a program of its own,
    // in the current directory, and returns at once; no shell is involved,
    // the bytes reach the program as given. False when the program cannot
    // be started.
    virtual bool start(const std::vector<std::string>& argv) = 0;
    // A modal message box with the text and an OK button; returns after OK.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // The file-open box: title, start directory (empty: where the platform's
    // box starts by default), filter list as pairs "text|pattern|text|...".
    // The chosen file as file_choice() gives it for the name the box
    // returned.
    virtual FileChoice choose_file(QWidget* parent, const QString& title, const std::string& start_dir,
                                   const QString& filter) = 0;
};

// The platform as Qt offers it.
class QtPlatform final : public Platform {
public:
    std::string program_dir() override;
    bool start(const std::vector<std::string>& argv) override;
    void message(QWidget* parent, const QString& text) override;
    FileChoice choose_file(QWidget* parent, const QString& title, const std::string& start_dir,
                           const QString& filter) override;
};

// A filter list "PARVEX (*.VTA)|*.VTA|Alle Dateien (*.*)|*.*" as the name
// filters of Qt's file box: one per pair, the pattern in parentheses after
// the text unless the text shows it already.
QStringList name_filters(const QString& filter);

// A name of the file system as text to show. Bytes that are no UTF-8
// show as U+FFFD, so the text cannot always be turned back into the name;
// name_from_qt does that where the name exists.
QString to_qt(const std::string& bytes);

// The name that a text shows, as bytes of the file system: UTF-8, except
// that a part of the path that holds U+FFFD is the entry of its directory
// that shows as that part (the same text, else, when no entry shows so,
// the same text but for the letter case of A-Z), as long as the path up to
// it exists. A text that shows a name with bytes that are no UTF-8 thus
// gives the name on the disk again. When more than one entry shows as the
// part, the text cannot tell which one it is: the part keeps the bytes of
// its text (a name that no entry has) and `unclear_in`, when given, gets
// the directory (the first such one of the path).
std::string name_from_qt(const QString& text, std::string* unclear_in = nullptr);

// The file-open box's answer for the name it returned (empty: cancelled):
// the name as name_from_qt gives it, or no name and the folder in which
// it is not clear.
FileChoice file_choice(const QString& returned);

}  // namespace dlg
