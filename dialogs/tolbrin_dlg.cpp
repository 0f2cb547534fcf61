// TOLBRIN_dlg: the window that prepares, starts and inspects the check
// lists (TOLBRIN).
#include <QPushButton>

#include "common/upcase.hpp"
#include "dialogs/cmdline.hpp"
#include "dialogs/dialogs.hpp"
#include "dialogs/paramcopy.hpp"

namespace dlg {

namespace {

const FontChoice kSansSerif13{"MS Sans Serif", 13.5};
const FontChoice kSansSerif18{"MS Sans Serif", 18};
const FontChoice kNarrow14{"Arial Narrow", 14.25};

// The name, title, 13035 by 6900 twips and MS Sans Serif 8.25 are what the window test expects of
// this dialog.
const DialogLayout kLayout{
    "Form1",   "Form1",       {0, 0, 13035, 6900}, {"MS Sans Serif", 8.25},
    "PRF.LOG", "TOLBRIN.CTR", 4, false, "TOLBRIN", false,
};

}  // namespace

// Controls are placed in twips, and labels given a lambda act on a click; start_up runs last, once
// every control and connection exists.
TolbrinDialog::TolbrinDialog(Platform& platform, QWidget* parent) : FrontEnd(kLayout, platform, parent) {
    add_label("Label1", "TOLBRIN - Prüflisten erstellen", {2040, 0, 5535, 615}, kSansSerif18);
    add_label("INFO", "INFO", {8760, 0, 975, 495}, kSansSerif13, [this] { show_file("TOLBRIN.txt", false); });
    add_label("CTR", "TOLBRIN.   Anzeigen", {480, 1320, 2055, 855}, kNarrow14,
              [this] { show_file("tolbrin.ctr", false); });
    add_label("Label3", "Parameter Auswahl", {3120, 1440, 1575, 975}, kNarrow14);
    QLineEdit* box = add_text_box<QLineEdit>("GerinneDatei", {5280, 1560, 2055, 375}, {});
    QPushButton* choose = add_picture_button("ComGerinne", {7680, 1560, 495, 435}, {});
    add_label("Label7", "Parameter Anzeigen", {9360, 1440, 2055, 855}, kNarrow14,
              [this] { show_file("PRF.CTR", false); });
    add_label("Eingabedaten", "Eingabedaten", {120, 2760, 2655, 615}, kSansSerif13);
    add_label("WSP1", "WSP-Datei    Anzeigen", {3120, 2640, 1455, 855}, kNarrow14,
              [this] { show_file(names_[0], false); });
    add_label("Label4", "ERG-Datei       Anzeigen", {5160, 2640, 1815, 735}, kNarrow14,
              [this] { show_file(names_[1], false); });
    add_label("Label6", "BEW-Datei   Anzeigen", {7200, 2640, 1815, 855}, kNarrow14,
              [this] { show_file(names_[2], false); });
    add_label("Auswerte", "Auswerteprogramm starten", {2640, 3720, 4455, 615}, kSansSerif13,
              [this] { start_tool(); });
    add_label("Ergebnisse", "Ergebnisse", {240, 4800, 1935, 615}, kSansSerif13);
    // The check list, which TOLBRIN writes under its name in capitals.
    add_label("AUS", "ERG-Datei  Anzeigen", {2760, 4680, 1455, 855}, kNarrow14, [this] {
        // upcase_all changes only the copy, so the second argument still carries the name as it
        // was chosen.
        std::string written = names_[3];
        wsp::upcase_all(written);
        show_list(written, names_[3], false);
    });
    // The dialog's own log, closed first so that every line is in it.
    add_label("Prokoll", "Protokoll          Anzeigen", {4680, 4680, 1455, 855}, kNarrow14, [this] {
        log_.close();
        show_file("PRF.LOG", false);
    });
    add_label("Fehler", "Fehler          Anzeigen", {6360, 4680, 1455, 855}, kNarrow14,
              [this] { show_file("TOLBRIN.ERR", false); });
    QPushButton* end = add_button("Command1", "Ende", {8040, 6000, 1215, 375}, {});

    QObject::connect(choose, &QPushButton::clicked, this, [this] {
        // The box opens in base_dir_, which copy_parameters resets to the program directory after
        // a missing file.
        const FileChoice choice = platform_.choose_file(this, "Parameter-Datei", base_dir_,
                                                        "TOLBRIN (*.CTA)|*.CTA|Alle Dateien (*.*)|*.*");
        // A name that is not clear: the window says so, nothing is copied.
        if (!choice.unclear_in.empty()) {
            chosen_file(choice);
            return;
        }
        // An empty name after a cancel leaves parameter_ as it was, so the earlier choice stays in
        // force.
        if (!choice.name.empty()) parameter_ = choice.name;
        // After a cancel the file chosen before is copied once more.
        copy_parameters();
    });
    QObject::connect(end, &QPushButton::clicked, this, [this] { close(); });
    // Focus runs from the picture button to the text box and on to Ende.
    focus_order({choose, box, end});

    // start_up is called only after every control has been created and connected.
    start_up();
}

// Copies the first item of the chosen parameter file into PRF.CTR in the program directory,
// writing to log_, and turns each failure into a message in the window.
void TolbrinDialog::copy_parameters() {
    // Nothing chosen yet: a cancelled first choice copies nothing.
    if (parameter_.empty()) return;
    switch (copy_first_item(parameter_, in_dir(program_dir_, "PRF.CTR"), log_)) {
    case CopyResult::Copied:
        break;
    case CopyResult::NoSuchFile:
    case CopyResult::SourceNotOpened:
        message("*** Parameter-Datei nicht gefunden ***");
        // After a missing or unopened file, the next file box opens in the program directory.
        base_dir_ = program_dir_;
        break;
    case CopyResult::TargetFailed:
        message("*** Datei PRF.CTR kann nicht geschrieben werden ***");
        break;
    }
}

}  // namespace dlg
