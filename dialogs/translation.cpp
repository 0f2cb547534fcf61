/*
 * Installs Qt's German base translation in the application; a failed load deletes the translator
 * and returns false.
 */
#include "dialogs/translation.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace dlg {

bool load_german_texts(QCoreApplication& app) {
    auto* german = new QTranslator(&app);
    if (!german->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete german;
        return false;
    }
    return QCoreApplication::installTranslator(german);
}

}  // namespace dlg
