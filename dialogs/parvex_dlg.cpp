// PARVEX_dlg: the window that prepares, starts and inspects the comparison
// of variants (PARVEX).
#include <QPushButton>

#include "dialogs/cmdline.hpp"
#include "dialogs/dialogs.hpp"
#include "dialogs/paramcopy.hpp"

namespace dlg {

namespace {

const FontChoice kSansSerif8{"MS Sans Serif", 8.25};
const FontChoice kSansSerif13{"MS Sans Serif", 13.5};
const FontChoice kSansSerif18{"MS Sans Serif", 18};

const DialogLayout kLayout{
    "Startbild", "Form1", {0, 0, 10845, 6780}, {"Arial Narrow", 14.25},
    "PRF.LOG",   "PARVEX.CTR", 4, false, "PARVEX", true,
};

}  // namespace

ParvexDialog::ParvexDialog(Platform& platform, QWidget* parent) : FrontEnd(kLayout, platform, parent) {
    add_label("Label1", "PARVEX - Variantenvergleich", {2160, 0, 5535, 615}, kSansSerif18);
    add_label("INFO", "INFO", {8880, 0, 975, 495}, kSansSerif13, [this] { show_file("PARVEX.txt", false); });
    add_label("Label3", "Parameter Auswahl", {3240, 720, 3255, 495}, {});
    add_label("CTR", "Datei PARVEX.CTR  Anzeigen", {240, 1200, 2535, 855}, {},
              [this] { show_file("parvex.ctr", false); });
    box_ = add_text_box<FocusBox>("GerinneDatei", {3240, 1320, 2775, 375}, kSansSerif8);
    QPushButton* choose = add_picture_button("ComGerinne", {6360, 1320, 495, 435}, kSansSerif8);
    add_label("VGL", "Parameterliste anzeigen", {7800, 1320, 2175, 855}, {},
              [this] { show_path(file_path(parameter_), false); });
    add_label("Eingabedaten", "Eingabedaten", {240, 2760, 2655, 615}, kSansSerif13);
    add_label("WSP1", "WSP1-Datei    Anzeigen", {3240, 2640, 1455, 855}, {}, [this] { show_file(names_[0], true); });
    add_label("Label4", "WSP2-Datei       Anzeigen", {5280, 2640, 1815, 735}, {},
              [this] { show_file(names_[1], true); });
    add_label("Label6", "WSP3-Datei   Anzeigen", {7320, 2640, 1815, 855}, {}, [this] { show_file(names_[2], true); });
    // The label takes no focus, so a name chosen or typed since the last
    // copy would not have reached VGL.CTR yet: it is copied first.
    ClickLabel* start = add_label("Auswerte", "  Auswerteprogramm starten", {3240, 3720, 3855, 615}, kSansSerif13,
                                  [this] {
                                      if (parameter_ != taken_) take_parameter_file();
                                      start_tool();
                                  });
    start->setFrameStyle(QFrame::Box | QFrame::Plain);
    start->setLineWidth(1);
    add_label("Ergebnisse", "Ergebnisse", {360, 4800, 1935, 615}, kSansSerif13);
    add_label("AUS", "ERG-Datei  Anzeigen", {2880, 4680, 1455, 855}, {}, [this] { show_file(names_[3], false); });
    add_label("Prokoll", "Protokoll          Anzeigen", {4800, 4680, 1455, 855}, {},
              [this] { show_file("PARVEX.LOG", false); });
    add_label("Fehler", "Fehler          Anzeigen", {6480, 4680, 1455, 855}, {},
              [this] { show_file("PARVEX.ERR", false); });
    QPushButton* end = add_button("Command1", "Ende", {8160, 5880, 1215, 375}, kSansSerif8);

    // The text box and the chosen parameter file follow each other: a
    // change of the text is the new name, the focus coming in shows the
    // name, the focus leaving copies the file it names.
    // The box shows the name as text; as long as the text shows the name,
    // the name keeps its own bytes (a text need not give them back: bytes
    // that are no UTF-8 show as U+FFFD).
    QObject::connect(box_, &QLineEdit::textChanged, this, [this](const QString& t) { take_text(t); });
    box_->on_focus_in = [this] { box_->setText(to_qt(parameter_)); };
    box_->on_focus_out = [this] {
        take_text(box_->text());
        take_parameter_file();
    };
    QObject::connect(choose, &QPushButton::clicked, this, [this] {
        // A name that is not clear is no choice: the window says so.
        const std::string name = chosen_file(platform_.choose_file(this, "Parameter-Datei", base_dir_,
                                                                   "PARVEX (*.VTA)|*.VTA|Alle Dateien (*.*)|*.*"));
        if (!name.empty()) parameter_ = name;
    });
    QObject::connect(end, &QPushButton::clicked, this, [this] { close(); });
    focus_order({end, box_, choose});

    start_up();
}

ParvexDialog::~ParvexDialog() {
    // The text box outlives this part of the window while the window goes
    // away; its focus events must not reach it any more.
    box_->on_focus_in = nullptr;
    box_->on_focus_out = nullptr;
}

void ParvexDialog::take_text(const QString& text) {
    if (text != to_qt(parameter_)) parameter_ = name_from_qt(text);
}

void ParvexDialog::take_parameter_file() {
    taken_ = parameter_;
    // Names that begin with a blank (or are empty) are no names.
    if (parameter_ > std::string(".VTA")) copy_parameters(parameter_);
}

void ParvexDialog::copy_parameters(const std::string& name) {
    switch (copy_until_ende(name, "VGL.CTR", log_)) {
    case CopyResult::Copied:
    case CopyResult::NoSuchFile:
        break;
    case CopyResult::SourceNotOpened:
        message("*** Datei Datei_VTA nicht gefunden ***");
        break;
    case CopyResult::TargetFailed:
        message("*** Datei VGL.CTR kann nicht geschrieben werden ***");
        break;
    }
}

}  // namespace dlg
