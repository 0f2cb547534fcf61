// GOLMIRA_dlg: the window that starts and inspects the result lists and
// bank-full discharges (GOLMIRA).
#include <QPushButton>

#include "dialogs/dialogs.hpp"
#include "resultlists/listnames.hpp"

namespace dlg {

namespace {

const FontChoice kSansSerif18{"MS Sans Serif", 18};
const FontChoice kNarrow14{"Arial Narrow", 14.25};

// Three file names come from GOLMIRA.CTR, the viewer command is the whole line after item 4 of
// KOPF.TXT, and a message follows the start of GOLMIRA.
const DialogLayout kLayout{
    "Startbild",       "GOLMIRA",     {0, 0, 10755, 6630}, {"Arial Narrow", 18},
    "GOLMIRA_DLG.LOG", "GOLMIRA.CTR", 3, true, "GOLMIRA", true,
};

}  // namespace

GolmiraDialog::GolmiraDialog(Platform& platform, QWidget* parent) : FrontEnd(kLayout, platform, parent) {
    add_label("Label1", "GOLMIRA -  bordvolle Abflüsse", {2520, 360, 5535, 615}, kSansSerif18);
    // INFO shows the description without writing a log line.
    add_label("INFO", "INFO", {9240, 360, 975, 495}, {}, [this] { show_file("GOLMIRA.txt", false); });
    add_label("Eingabedaten", "Eingabedaten", {360, 960, 2655, 615}, {});
    add_label("CTR", "Steuer-Datei     Anzeigen", {480, 1680, 1455, 855}, kNarrow14,
              [this] { show_file("golmira.ctr", false); });
    // names_ always holds three entries, sized from the layout in the base constructor, so indexes
    // 0 to 2 stay in range even when GOLMIRA.CTR was not found; an empty name then opens the
    // viewer alone.
    add_label("WSP", "WSP-Datei       Anzeigen", {2520, 1680, 1455, 855}, kNarrow14,
              [this] { show_file(names_[0], true); });
    add_label("ERG", "ERG-Datei       Anzeigen", {4680, 1680, 1455, 855}, kNarrow14,
              [this] { show_file(names_[1], true); });
    add_label("Auswerte", "Auswerteprogramm starten", {3360, 2880, 4455, 735}, {}, [this] { start_tool(); });
    add_label("Ergebnisse", "Ergebnisse", {480, 3840, 2655, 615}, {});
    add_label("Prokoll", "Protokoll          Anzeigen", {600, 4800, 1455, 855}, kNarrow14,
              [this] { show_file("GOLMIRA.LOG", false); });
    add_label("Fehler", "Fehler          Anzeigen", {2040, 4800, 1455, 855}, kNarrow14,
              [this] { show_file("GOLMIRA.ERR", false); });
    // The lists under the names GOLMIRA gives them: the base name of file
    // name 3 (the part before its first point) in capitals, with GOLMIRA's
    // spelling of the ending.
    auto list = [this](std::string_view ending) {
        const std::string written = golmira::list_base(names_[2]) + std::string(ending);
        // The same name serves as the fallback, so when no such list exists show_file still passes
        // that name to the viewer.
        show_list(written, written, true);
    };
    add_label("WKM", "WKM-Datei  Anzeigen", {3720, 4800, 1455, 855}, kNarrow14,
              [list] { list(golmira::kWkmEnding); });
    add_label("Ueb", "UEB-Datei   Anzeigen", {5400, 4800, 1455, 735}, kNarrow14,
              [list] { list(golmira::kUebEnding); });
    add_label("MAX", "QMAX-Werte  Anzeigen", {6960, 4800, 1695, 735}, kNarrow14,
              [list] { list(golmira::kMaxEnding); });
    QPushButton* end = add_button("Command1", "Ende", {8280, 5760, 1215, 375}, {});
    // close() goes through closeEvent, which closes the log.
    QObject::connect(end, &QPushButton::clicked, this, [this] { close(); });
    focus_order({end});

    // start_up comes last, once every control exists; when KOPF.TXT or GOLMIRA.CTR is missing it
    // returns early and names_ keeps its empty entries.
    start_up();
}

}  // namespace dlg
