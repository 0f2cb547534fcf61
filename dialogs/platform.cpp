#include "dialogs/platform.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <algorithm>
#include <filesystem>
#include <optional>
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

// The entry of `dir` that shows as `part`: the same text, else the same
// text but for the letter case; of several, the first by its bytes.
std::optional<std::string> entry_shown_as(const fs::path& dir, const QString& part) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& n : names)
        if (to_qt(n) == part) return n;
    for (const std::string& n : names)
        if (same_but_case(to_qt(n), part)) return n;
    return std::nullopt;
}

}  // namespace

std::string name_from_qt(const QString& text) {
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
            if (part.contains(QChar::ReplacementCharacter) && !fs::exists(dir / bytes, ec)) {
                if (std::optional<std::string> entry = entry_shown_as(dir, part)) bytes = *entry;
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

std::string QtPlatform::choose_file(QWidget* parent, const QString& title, const std::string& start_dir,
                                    const QString& filter) {
    const QStringList filters = name_filters(filter);
    QString selected = filters.isEmpty() ? QString() : filters.front();
    const QString name = QFileDialog::getOpenFileName(parent, title, to_qt(start_dir), filters.join(";;"), &selected);
    return name_from_qt(name);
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
