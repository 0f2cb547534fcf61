// The common design of the three dialog windows (TOLBRIN_dlg, PARVEX_dlg,
// GOLMIRA_dlg): labels that act as buttons, placed in twips; the start-up
// that reads the viewer command from KOPF.TXT and the file names from the
// tool's control file in the program directory; showing a file in the
// viewer; starting the tool; the end.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dlglog.hpp"
#include "dialogs/platform.hpp"

class QPushButton;

namespace dlg {

// Left, top, width, height in twips (1/1440 inch).
struct Twips {
    int left, top, width, height;
};

struct FontChoice {
    const char* family;
    double points;
};

// A label that reacts to a click (press and release of the left button on
// it) and never takes the keyboard focus.
class ClickLabel : public QLabel {
public:
    explicit ClickLabel(QWidget* parent) : QLabel(parent) {}
    std::function<void()> on_click;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A text box that reports when it gets and loses the keyboard focus inside
// its window (not when the whole window is activated or deactivated).
class FocusBox : public QLineEdit {
public:
    explicit FocusBox(QWidget* parent) : QLineEdit(parent) {}
    std::function<void()> on_focus_in, on_focus_out;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// What one dialog is.
struct DialogLayout {
    const char* window_name;  // object name of the window
    const char* title;        // window title
    Twips size;               // inner size (left and top unused)
    FontChoice font;            // window font
    const char* log_name;     // the dialog's log in the program directory
    const char* control_name; // the tool's control file there
    int file_names;           // file names read from it
    bool viewer_whole_line;   // viewer command: the line after item 4, whole
    const char* tool;         // the tool's program in the program directory
    bool message_after_start; // "*** Auswerteprogramm läuft ***"
};

class FrontEnd : public QWidget {
public:
    ~FrontEnd() override;

    const std::string& program_dir() const { return program_dir_; }
    const std::string& viewer() const { return viewer_; }
    const std::vector<std::string>& file_names() const { return names_; }
    const std::string& base_dir() const { return base_dir_; }
    bool log_open() const { return log_.is_open(); }
    // Pixels of a length in twips on this window's screen.
    int px(int twips) const;

protected:
    FrontEnd(const DialogLayout& layout, Platform& platform, QWidget* parent);

    // A label at its place; font: none for the window font. With a click
    // action and the pointing hand as its cursor when `on_click` is given.
    ClickLabel* add_label(const char* name, const char* caption, Twips at, std::optional<FontChoice> font,
                          std::function<void()> on_click = {});
    QPushButton* add_button(const char* name, const char* caption, Twips at, std::optional<FontChoice> font);
    // The button with the 16 x 16 picture and the tooltip "Fächendatei".
    QPushButton* add_picture_button(const char* name, Twips at, std::optional<FontChoice> font);
    template <class Box>
    Box* add_text_box(const char* name, Twips at, std::optional<FontChoice> font) {
        Box* b = new Box(this);
        place(b, name, at, font);
        b->setText(" ");
        return b;
    }
    // The keyboard focus order; the first control gets the focus at start.
    void focus_order(std::initializer_list<QWidget*> controls);

    // Start-up: creates the log, reads KOPF.TXT and the control file.
    void start_up();
    // Shows a file of the program directory / a file by its own name (an
    // empty name: the viewer alone).
    void show_file(const std::string& name, bool logs);
    void show_path(const std::string& path, bool logs);
    // Shows a list that the tool writes: the file of the name the tool
    // gives it (`written`, in capitals) when there is one, found as the
    // tool finds it (so the list the tool wrote, also when a file of the
    // name as the control file spells it lies beside it); else `name` as
    // show_file shows it.
    void show_list(const std::string& written, const std::string& name, bool logs);
    // Starts the tool from the program directory.
    void start_tool();
    void message(const QString& text);
    // The chosen file of the file-open box; when the name it returned is
    // not clear, the window says so, naming the folder, and no name.
    std::string chosen_file(const FileChoice& choice);

    void closeEvent(QCloseEvent* e) override;

    Platform& platform_;
    DialogLog log_;
    std::string program_dir_, viewer_, base_dir_;
    std::vector<std::string> names_;

private:
    void place(QWidget* w, const char* name, Twips at, std::optional<FontChoice> font);
    void cannot_start(const std::string& command);

    DialogLayout layout_;
};

QFont make_font(FontChoice f);

}  // namespace dlg
