#include "dialogs/platform.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <filesystem>
#include <system_error>
#include <vector>

#include "dialogs/spawn.hpp"

namespace dlg {

namespace fs = std::filesystem;

QString to_qt(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

namespace {

std::string utf8(const QString& text) { return QFile::encodeName(text).toStdString(); }

// Two texts alike but for the letter case of A-Z, as the file layer
// compares names.
bool same_but_case(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](QChar c) { return c >= QChar('A') && c <= QChar('Z') ? QChar(c.unicode() + 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The entries of `dir` that show as `part`: those that show as the same
// text, else those that do but for the letter case.
std::vector<std::string> entries_shown_as(const fs::path& dir, const QString& part) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::vector<std::string> same, alike;
    for (const std::string& n : names) {
        const QString shown = to_qt(n);
        if (shown == part)
            same.push_back(n);
        else if (same_but_case(shown, part))
            alike.push_back(n);
    }
    return same.empty() ? alike : same;
}

}  // namespace

std::string name_from_qt(const QString& text, std::string* unclear_in) {
    std::string name;
    fs::path dir = text.startsWith('/') ? fs::path("/") : fs::path(".");
    bool on_disk = true;  // the path up to here exists
    qsizetype from = 0;
    for (;;) {
        qsizetype sep = from;
        while (sep < text.size() && text[sep] != '/' && text[sep] != '\\') ++sep;
        const QString part = text.mid(from, sep - from);
        std::string bytes = utf8(part);
        if (on_disk && !part.isEmpty()) {
            std::error_code ec;
            if (part.contains(QChar::ReplacementCharacter)) {
                const std::vector<std::string> entries = entries_shown_as(dir, part);
                if (entries.size() == 1) {
                    bytes = entries.front();
                } else if (entries.size() > 1 && unclear_in != nullptr && unclear_in->empty()) {
                    // The folder: the name up to this part, without its
                    // last separator.
                    std::string folder = name;
                    if (folder.size() > 1) folder.pop_back();
                    *unclear_in = folder.empty() ? "." : folder;
                }
            }
            dir /= bytes;
            on_disk = fs::exists(dir, ec);
        }
        name += bytes;
        if (sep >= text.size()) break;
        name += static_cast<char>(text[sep].unicode());
        from = sep + 1;
    }
    return name;
}

std::string QtPlatform::program_dir() {
    // The path of the running program as the file system holds it (Qt's
    // application directory is text, and empty when the path holds bytes
    // that are no UTF-8).
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path().string();
    return name_from_qt(QCoreApplication::applicationDirPath());
}

bool QtPlatform::start(const std::vector<std::string>& argv) { return start_detached(argv); }

void QtPlatform::message(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

FileChoice file_choice(const QString& returned) {
    FileChoice c;
    const std::string name = name_from_qt(returned, &c.unclear_in);
    if (c.unclear_in.empty()) c.name = name;
    return c;
}

FileChoice QtPlatform::choose_file(QWidget* parent, const QString& title, const std::string& start_dir,
                                   const QString& filter) {
    const QStringList filters = name_filters(filter);
    QString selected = filters.isEmpty() ? QString() : filters.front();
    return file_choice(QFileDialog::getOpenFileName(parent, title, to_qt(start_dir), filters.join(";;"), &selected));
}

QStringList name_filters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
        const QString& text = parts[k];
        const QString& pattern = parts[k + 1];
        if (text.contains("(" + pattern + ")"))
            filters << text;
        else
            filters << text + " (" + pattern + ")";
    }
    return filters;
}

}  // namespace dlg
