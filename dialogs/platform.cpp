#include "dialogs/platform.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>

namespace dlg {

QString to_qt(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string from_qt(const QString& text) { return QFile::encodeName(text).toStdString(); }

std::string QtPlatform::program_dir() { return from_qt(QCoreApplication::applicationDirPath()); }

bool QtPlatform::start(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return false;
    QStringList args;
    for (std::size_t k = 1; k < argv.size(); ++k) args << to_qt(argv[k]);
    return QProcess::startDetached(to_qt(argv.front()), args);
}

void QtPlatform::message(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

std::string QtPlatform::choose_file(QWidget* parent, const QString& title, const std::string& start_dir,
                                    const QString& filter) {
    const QStringList filters = name_filters(filter);
    QString selected = filters.isEmpty() ? QString() : filters.front();
    const QString name = QFileDialog::getOpenFileName(parent, title, to_qt(start_dir), filters.join(";;"), &selected);
    return from_qt(name);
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
