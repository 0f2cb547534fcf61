#include "dialogs/frontend.hpp"

#include <QCloseEvent>
#include <QColor>
#include <QFocusEvent>
#include <QFont>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

#include "common/files.hpp"
#include "common/text.hpp"
#include "dialogs/cmdline.hpp"
#include "dialogs/items.hpp"

namespace dlg {

namespace {

// Focus moves inside the window; not the window being activated or left,
// nor a popup menu opening.
bool inside_window(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// The picture of the parameter-file button: a closed folder, 16 x 16, in
// colours of the 16-colour palette.
QPixmap folder_picture() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(128, 128, 0));
    p.drawRect(1, 3, 6, 2);
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(1, 5, 13, 8);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(2, 6, 13, 6);
    return pm;
}

}  // namespace

// ------------------------------------------------------------ controls

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) e->accept();
    else QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        e->accept();
        if (on_click) on_click();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

void FocusBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (inside_window(e) && on_focus_in) on_focus_in();
}

void FocusBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (inside_window(e) && on_focus_out) on_focus_out();
}

QFont make_font(FontChoice f) {
    QFont font(QString::fromUtf8(f.family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(f.points);
    // A narrow face: where it is not installed, the condensed cut of the
    // font that stands in for it.
    if (QString::fromUtf8(f.family).contains("Narrow")) font.setStretch(QFont::Condensed);
    return font;
}

// ------------------------------------------------------------- window

FrontEnd::FrontEnd(const DialogLayout& layout, Platform& platform, QWidget* parent)
    : QWidget(parent), platform_(platform), layout_(layout) {
    setObjectName(QString::fromUtf8(layout.window_name));
    setWindowTitle(QString::fromUtf8(layout.title));
    setFont(make_font(layout.font));
    resize(px(layout.size.width), px(layout.size.height));
    names_.assign(static_cast<std::size_t>(layout.file_names), std::string());
}

FrontEnd::~FrontEnd() { log_.close(); }

int FrontEnd::px(int twips) const {
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    return static_cast<int>(std::lround(twips * static_cast<double>(dpi) / 1440.0));
}

void FrontEnd::place(QWidget* w, const char* name, Twips at, std::optional<FontChoice> font) {
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(px(at.left), px(at.top), px(at.width), px(at.height));
    if (font) w->setFont(make_font(*font));
}

ClickLabel* FrontEnd::add_label(const char* name, const char* caption, Twips at, std::optional<FontChoice> font,
                                std::function<void()> on_click) {
    ClickLabel* l = new ClickLabel(this);
    place(l, name, at, font);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setText(QString::fromUtf8(caption));
    l->setFocusPolicy(Qt::NoFocus);
    // The hand over a label that acts on a click shows that it can be clicked.
    if (on_click) l->setCursor(Qt::PointingHandCursor);
    l->on_click = std::move(on_click);
    return l;
}

QPushButton* FrontEnd::add_button(const char* name, const char* caption, Twips at, std::optional<FontChoice> font) {
    QPushButton* b = new QPushButton(QString::fromUtf8(caption), this);
    place(b, name, at, font);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QPushButton* FrontEnd::add_picture_button(const char* name, Twips at, std::optional<FontChoice> font) {
    QPushButton* b = add_button(name, "", at, font);
    b->setIcon(QIcon(folder_picture()));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(QString::fromUtf8("Fächendatei"));
    return b;
}

void FrontEnd::focus_order(std::initializer_list<QWidget*> controls) {
    QWidget* prev = nullptr;
    for (QWidget* w : controls) {
        if (prev) setTabOrder(prev, w);
        prev = w;
    }
    if (controls.size() > 0) (*controls.begin())->setFocus(Qt::OtherFocusReason);
}

void FrontEnd::message(const QString& text) { platform_.message(this, text); }

std::string FrontEnd::chosen_file(const FileChoice& choice) {
    if (!choice.unclear_in.empty()) {
        message("*** Dateiname nicht eindeutig: mehrere Dateien im Ordner " + to_qt(choice.unclear_in) +
                " werden gleich angezeigt ***");
        return {};
    }
    return choice.name;
}

void FrontEnd::start_up() {
    program_dir_ = platform_.program_dir();
    if (!log_.create(in_dir(program_dir_, layout_.log_name)))
        message(QString("*** Datei %1 kann nicht geschrieben werden ***").arg(layout_.log_name));

    ItemReader kopf;
    if (!kopf.open(in_dir(program_dir_, "KOPF.TXT"))) {
        message("*** Datei KOPF.TXT nicht gefunden ***");
        base_dir_ = program_dir_;
        return;
    }
    // Items 1 to 4 are the page-header texts of the printed lists. An item
    // the file does not hold reads as empty.
    std::string item;
    for (int k = 0; k < 4; ++k) kopf.next(item);
    if (layout_.viewer_whole_line)
        kopf.rest_of_line(item);
    else
        kopf.next(item);
    // Lines are often padded with blanks to a fixed length; the names they
    // hold end at their last non-blank, as the tools read them.
    viewer_ = wsp::trimmed(item);

    ItemReader control;
    if (!control.open(in_dir(program_dir_, layout_.control_name))) {
        message(QString("*** Datei %1 nicht gefunden ***").arg(layout_.control_name));
        base_dir_ = program_dir_;
        return;
    }
    // Label in the first nine characters of an item, the file name after it
    // up to its last non-blank.
    names_.assign(static_cast<std::size_t>(layout_.file_names), std::string());
    for (std::string& name : names_) {
        control.next(item);
        if (item.size() > 9) name = wsp::trimmed(std::string_view(item).substr(9));
        log_.line(name);
    }
}

void FrontEnd::show_file(const std::string& name, bool logs) { show_path(file_path(program_dir_, name), logs); }

void FrontEnd::show_list(const std::string& written, const std::string& name, bool logs) {
    const std::string path = in_dir(program_dir_, written);
    if (!written.empty() && wspio::is_file(path))
        show_path(file_path(path), logs);
    else
        show_file(name, logs);
}

void FrontEnd::show_path(const std::string& path, bool logs) {
    // No path: the viewer alone, without a file argument.
    const std::string command = path.empty() ? viewer_ : viewer_ + " " + path;
    if (logs) log_.line("Anzeigen, Ergebnisliste " + command);
    if (!platform_.start(viewer_argv(viewer_, path))) cannot_start(command);
}

void FrontEnd::start_tool() {
    const std::string program = in_dir(program_dir_, layout_.tool);
    if (!platform_.start({program})) {
        cannot_start(program);
        return;
    }
    if (layout_.message_after_start) message(QString::fromUtf8("*** Auswerteprogramm läuft ***"));
}

void FrontEnd::cannot_start(const std::string& command) {
    message("*** Programm kann nicht gestartet werden: " + to_qt(command) + " ***");
}

void FrontEnd::closeEvent(QCloseEvent* e) {
    log_.close();
    e->accept();
}

}  // namespace dlg
