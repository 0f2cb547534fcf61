// PARVEX_dlg: one window to prepare, start and inspect PARVEX.
#include <QApplication>

#include "dialogs.hpp"
#include "fonts.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("PARVEX_dlg");
    dlg::add_font_substitutes();
    dlg::QtPlatform platform;
    dlg::ParvexDialog window(platform);
    window.show();
    return app.exec();
}
