// TOLBRIN_dlg: one window to prepare, start and inspect TOLBRIN.
#include <QApplication>

#include "dialogs.hpp"
#include "fonts.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("TOLBRIN_dlg");
    dlg::add_font_substitutes();
    dlg::QtPlatform platform;
    dlg::TolbrinDialog window(platform);
    window.show();
    return app.exec();
}
