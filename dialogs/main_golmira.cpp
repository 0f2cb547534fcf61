// GOLMIRA_dlg: one window to prepare, start and inspect GOLMIRA.
#include <QApplication>

#include "dialogs.hpp"
#include "fonts.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("GOLMIRA_dlg");
    dlg::add_font_substitutes();
    dlg::QtPlatform platform;
    dlg::GolmiraDialog window(platform);
    window.show();
    return app.exec();
}
