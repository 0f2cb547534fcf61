// The program of a dialog: the application with the dialogs' fonts and
// Qt's German texts, the window on the real platform, the event loop.
#pragma once

#include <QApplication>

#include "dialogs/fonts.hpp"
#include "dialogs/platform.hpp"
#include "dialogs/translation.hpp"

namespace dlg {

template <class Dialog>
int run_dialog(int argc, char** argv, const char* name) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(name);
    add_font_substitutes();
    load_german_texts(app);
    QtPlatform platform;
    Dialog window(platform);
    window.show();
    return app.exec();
}

}  // namespace dlg
