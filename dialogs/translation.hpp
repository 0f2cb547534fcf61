// Qt's own texts (the file-open box, the buttons of the message boxes) in
// German like every text of the windows.
#pragma once

class QCoreApplication;

namespace dlg {

// Installs Qt's German translation of its base texts (qtbase_de.qm from
// Qt's translations folder; Debian: qt6-translations-l10n) in `app`. False,
// and the texts stay English, when it is not installed.
bool load_german_texts(QCoreApplication& app);

}  // namespace dlg
