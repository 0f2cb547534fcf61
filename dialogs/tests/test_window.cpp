// The windows as they are drawn: controls, captions, places, fonts, and a
// picture of each window taken on the offscreen platform (saved under
// screenshots/ in the test's build directory).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cmath>
#include <set>

#include "dialogs/dialogs.hpp"
#include "dialogs/tests/dlgtest.hpp"

using namespace dlgtest;

namespace {

// Label: plain text; Link: a label that acts on a click; BoxedLink: the same
// with a single-line border.
enum class Kind { Label, Link, BoxedLink, TextBox, PictureButton, Button };

// One control as the test expects it, with its place and size in twips; with a nullptr family both
// the family and the points are taken from the window, whatever points says.
struct Control {
    const char* name;
    Kind kind;
    const char* caption;  // UTF-8
    dlg::Twips at;
    const char* family;   // nullptr: the window font
    double points;
};

// The window's object name, title, client size in twips and default font, followed by every direct
// child that the window must have.
struct Window {
    const char* name;
    const char* title;
    int width, height;  // twips
    const char* family;
    double points;
    std::vector<Control> controls;
};

const char* const kMs = "MS Sans Serif";
const char* const kNarrow = "Arial Narrow";

// Controls without a family of their own use this window's Arial Narrow at 14.25 points.
const Window kParvex{
    "Startbild", "Form1", 10845, 6780, kNarrow, 14.25,
    {
        {"Label1", Kind::Label, "PARVEX - Variantenvergleich", {2160, 0, 5535, 615}, kMs, 18},
        {"INFO", Kind::Link, "INFO", {8880, 0, 975, 495}, kMs, 13.5},
        {"Label3", Kind::Label, "Parameter Auswahl", {3240, 720, 3255, 495}, nullptr, 0},
        {"CTR", Kind::Link, "Datei PARVEX.CTR  Anzeigen", {240, 1200, 2535, 855}, nullptr, 0},
        {"GerinneDatei", Kind::TextBox, " ", {3240, 1320, 2775, 375}, kMs, 8.25},
        {"ComGerinne", Kind::PictureButton, "", {6360, 1320, 495, 435}, kMs, 8.25},
        {"VGL", Kind::Link, "Parameterliste anzeigen", {7800, 1320, 2175, 855}, nullptr, 0},
        {"Eingabedaten", Kind::Label, "Eingabedaten", {240, 2760, 2655, 615}, kMs, 13.5},
        {"WSP1", Kind::Link, "WSP1-Datei    Anzeigen", {3240, 2640, 1455, 855}, nullptr, 0},
        {"Label4", Kind::Link, "WSP2-Datei       Anzeigen", {5280, 2640, 1815, 735}, nullptr, 0},
        {"Label6", Kind::Link, "WSP3-Datei   Anzeigen", {7320, 2640, 1815, 855}, nullptr, 0},
        {"Auswerte", Kind::BoxedLink, "  Auswerteprogramm starten", {3240, 3720, 3855, 615}, kMs, 13.5},
        {"Ergebnisse", Kind::Label, "Ergebnisse", {360, 4800, 1935, 615}, kMs, 13.5},
        {"AUS", Kind::Link, "ERG-Datei  Anzeigen", {2880, 4680, 1455, 855}, nullptr, 0},
        {"Prokoll", Kind::Link, "Protokoll          Anzeigen", {4800, 4680, 1455, 855}, nullptr, 0},
        {"Fehler", Kind::Link, "Fehler          Anzeigen", {6480, 4680, 1455, 855}, nullptr, 0},
        {"Command1", Kind::Button, "Ende", {8160, 5880, 1215, 375}, kMs, 8.25},
    }};

// Here the window font is MS Sans Serif at 8.25, so the text box, the picture button and Ende are
// expected in it.
const Window kTolbrin{
    "Form1", "Form1", 13035, 6900, kMs, 8.25,
    {
        {"Label1", Kind::Label, "TOLBRIN - Prüflisten erstellen", {2040, 0, 5535, 615}, kMs, 18},
        {"INFO", Kind::Link, "INFO", {8760, 0, 975, 495}, kMs, 13.5},
        {"CTR", Kind::Link, "TOLBRIN.   Anzeigen", {480, 1320, 2055, 855}, kNarrow, 14.25},
        {"Label3", Kind::Label, "Parameter Auswahl", {3120, 1440, 1575, 975}, kNarrow, 14.25},
        {"GerinneDatei", Kind::TextBox, " ", {5280, 1560, 2055, 375}, nullptr, 0},
        {"ComGerinne", Kind::PictureButton, "", {7680, 1560, 495, 435}, nullptr, 0},
        {"Label7", Kind::Link, "Parameter Anzeigen", {9360, 1440, 2055, 855}, kNarrow, 14.25},
        {"Eingabedaten", Kind::Label, "Eingabedaten", {120, 2760, 2655, 615}, kMs, 13.5},
        {"WSP1", Kind::Link, "WSP-Datei    Anzeigen", {3120, 2640, 1455, 855}, kNarrow, 14.25},
        {"Label4", Kind::Link, "ERG-Datei       Anzeigen", {5160, 2640, 1815, 735}, kNarrow, 14.25},
        {"Label6", Kind::Link, "BEW-Datei   Anzeigen", {7200, 2640, 1815, 855}, kNarrow, 14.25},
        {"Auswerte", Kind::Link, "Auswerteprogramm starten", {2640, 3720, 4455, 615}, kMs, 13.5},
        {"Ergebnisse", Kind::Label, "Ergebnisse", {240, 4800, 1935, 615}, kMs, 13.5},
        {"AUS", Kind::Link, "ERG-Datei  Anzeigen", {2760, 4680, 1455, 855}, kNarrow, 14.25},
        {"Prokoll", Kind::Link, "Protokoll          Anzeigen", {4680, 4680, 1455, 855}, kNarrow, 14.25},
        {"Fehler", Kind::Link, "Fehler          Anzeigen", {6360, 4680, 1455, 855}, kNarrow, 14.25},
        {"Command1", Kind::Button, "Ende", {8040, 6000, 1215, 375}, nullptr, 0},
    }};

// Controls without their own family, such as INFO and Auswerte, are expected in Arial Narrow at 18
// points.
const Window kGolmira{
    "Startbild", "GOLMIRA", 10755, 6630, kNarrow, 18,
    {
        {"Label1", Kind::Label, "GOLMIRA -  bordvolle Abflüsse", {2520, 360, 5535, 615}, kMs, 18},
        {"INFO", Kind::Link, "INFO", {9240, 360, 975, 495}, nullptr, 0},
        {"Eingabedaten", Kind::Label, "Eingabedaten", {360, 960, 2655, 615}, nullptr, 0},
        {"CTR", Kind::Link, "Steuer-Datei     Anzeigen", {480, 1680, 1455, 855}, kNarrow, 14.25},
        {"WSP", Kind::Link, "WSP-Datei       Anzeigen", {2520, 1680, 1455, 855}, kNarrow, 14.25},
        {"ERG", Kind::Link, "ERG-Datei       Anzeigen", {4680, 1680, 1455, 855}, kNarrow, 14.25},
        {"Auswerte", Kind::Link, "Auswerteprogramm starten", {3360, 2880, 4455, 735}, nullptr, 0},
        {"Ergebnisse", Kind::Label, "Ergebnisse", {480, 3840, 2655, 615}, nullptr, 0},
        {"Prokoll", Kind::Link, "Protokoll          Anzeigen", {600, 4800, 1455, 855}, kNarrow, 14.25},
        {"Fehler", Kind::Link, "Fehler          Anzeigen", {2040, 4800, 1455, 855}, kNarrow, 14.25},
        {"WKM", Kind::Link, "WKM-Datei  Anzeigen", {3720, 4800, 1455, 855}, kNarrow, 14.25},
        {"Ueb", Kind::Link, "UEB-Datei   Anzeigen", {5400, 4800, 1455, 735}, kNarrow, 14.25},
        {"MAX", Kind::Link, "QMAX-Werte  Anzeigen", {6960, 4800, 1695, 735}, kNarrow, 14.25},
        {"Command1", Kind::Button, "Ende", {8280, 5760, 1215, 375}, nullptr, 0},
    }};

// Twips to pixels, rounded to the nearest: 1440 twips make an inch, so at 96 dpi 10845 twips give
// 10845 * 96 / 1440 = 723 pixels.
int px(const dlg::FrontEnd& w, int twips) {
    return static_cast<int>(std::lround(twips * w.logicalDpiX() / 1440.0));
}

// Checks the window's name, title, size and font, then each listed control's parent, geometry,
// font and kind-specific properties, and finally that no unlisted direct child exists.
void check_window(dlg::FrontEnd& w, const Window& layout) {
    SCOPED_TRACE(layout.title);
    EXPECT_EQ(w.logicalDpiX(), 96);  // 15 twips to the pixel
    EXPECT_EQ(w.objectName(), layout.name);
    EXPECT_EQ(w.windowTitle(), layout.title);
    EXPECT_EQ(w.size(), QSize(px(w, layout.width), px(w, layout.height)));
    EXPECT_EQ(w.font().family(), layout.family);
    EXPECT_DOUBLE_EQ(w.font().pointSizeF(), layout.points);
    // Every expected name is collected here for the closing check against the window's actual
    // children.
    std::set<QString> names;
    for (const Control& c : layout.controls) {
        SCOPED_TRACE(c.name);
        names.insert(c.name);
        QWidget* widget = w.findChild<QWidget*>(c.name);
        // ASSERT returns from check_window, so a missing control also leaves every later control
        // of the list unchecked.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), &w);
        EXPECT_EQ(widget->geometry(), QRect(px(w, c.at.left), px(w, c.at.top), px(w, c.at.width), px(w, c.at.height)));
        const char* family = c.family ? c.family : layout.family;
        // The points come from the control only when it names a family, keeping a control's family
        // and size together.
        const double points = c.family ? c.points : layout.points;
        EXPECT_EQ(widget->font().family(), family);
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), points);
        switch (c.kind) {
        case Kind::Label:
        case Kind::Link:
        case Kind::BoxedLink: {
            auto* l = qobject_cast<QLabel*>(widget);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->text(), QString::fromUtf8(c.caption));
            // With plain text a caption is shown literally and never parsed as rich text.
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
            EXPECT_TRUE(l->wordWrap());
            EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
            EXPECT_EQ(l->frameShape(), c.kind == Kind::BoxedLink ? QFrame::Box : QFrame::NoFrame);
            // The pointing hand over the labels that act on a click, the
            // window's cursor over the others.
            if (c.kind == Kind::Label) {
                // WA_SetCursor is set only when a cursor was set on the widget itself; an unset
                // label shows the window's arrow.
                EXPECT_FALSE(l->testAttribute(Qt::WA_SetCursor));
                EXPECT_EQ(l->cursor().shape(), Qt::ArrowCursor);
            } else {
                EXPECT_TRUE(l->testAttribute(Qt::WA_SetCursor));
                EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
            }
            break;
        }
        case Kind::TextBox: {
            auto* t = qobject_cast<QLineEdit*>(widget);
            ASSERT_NE(t, nullptr);
            // Each layout's text box starts with a single blank.
            EXPECT_EQ(t->text(), c.caption);
            break;
        }
        case Kind::PictureButton: {
            auto* b = qobject_cast<QPushButton*>(widget);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), "");
            EXPECT_EQ(b->iconSize(), QSize(16, 16));
            EXPECT_FALSE(b->icon().isNull());
            EXPECT_EQ(b->toolTip(), QString::fromUtf8("Fächendatei"));
            break;
        }
        case Kind::Button: {
            auto* b = qobject_cast<QPushButton*>(widget);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), c.caption);
            EXPECT_TRUE(b->icon().isNull());
            break;
        }
        }
    }
    // No control beyond those.
    for (QWidget* child : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(names.count(child->objectName())) << child->objectName().toStdString();
}

// Dark pixels (text) inside a rectangle of the picture.
int dark_pixels(const QImage& img, const QRect& r) {
    // QRect's right() and bottom() are inclusive, which is why the loops run with <=; a pixel
    // counts as dark when its gray value is below 100.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 100) ++n;
    return n;
}

// Shows the window, waits until it is exposed, grabs it as an image, saves it as PNG under
// screenshots/ and then checks where the dark and yellow pixels lie.
void check_picture(dlg::FrontEnd& w, const Window& layout, const char* file) {
    SCOPED_TRACE(file);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage img = w.grab().toImage();
    // The grab is in device pixels; the widget rectangles used below are in logical pixels and
    // address the image directly at a ratio of 1.
    ASSERT_EQ(img.size(), w.size() * w.devicePixelRatio());
    QDir().mkpath("screenshots");
    EXPECT_TRUE(img.save(QString("screenshots/") + file, "PNG"));
    // Each caption is drawn inside its label, and nothing dark lies in the
    // window's empty bottom-left corner.
    for (const Control& c : layout.controls) {
        if (c.kind != Kind::Label && c.kind != Kind::Link && c.kind != Kind::BoxedLink) continue;
        // More than 20 dark pixels within a label's own rectangle means its caption was drawn
        // there.
        EXPECT_GT(dark_pixels(img, w.findChild<QWidget*>(c.name)->geometry()), 20) << c.name;
    }
    // The 20 by 20 square starts 20 rows above the image's bottom edge, at its left border.
    EXPECT_EQ(dark_pixels(img, QRect(0, img.height() - 20, 20, 20)), 0);
    // The button picture is drawn: yellow pixels inside the button.
    const QRect b = w.findChild<QWidget*>("Command1")->geometry();
    // The Ende caption accounts for the dark pixels inside the button's rectangle.
    EXPECT_GT(dark_pixels(img, b), 10);
    // Of the three layouts only PARVEX and TOLBRIN have ComGerinne, so GOLMIRA skips the yellow
    // count.
    if (QWidget* choose = w.findChild<QWidget*>("ComGerinne")) {
        int yellow = 0;
        const QRect r = choose->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixel(x, y) == qRgb(255, 255, 0)) ++yellow;
        EXPECT_GT(yellow, 30);
    }
}

class Windows : public ::testing::Test {
protected:
    // Each test gets a fresh program directory holding KOPF.TXT, with ed on its fifth line, and an
    // empty control file for each of the three dialogs.
    void SetUp() override {
        app();
        write_file(prog / "KOPF.TXT", "K1\r\nK2\r\nK3\r\nK4\r\ned\r\n");
        for (const char* c : {"PARVEX.CTR", "TOLBRIN.CTR", "GOLMIRA.CTR"}) write_file(prog / c, "");
    }
    // prog is declared before fake and is therefore constructed first, so fake receives an
    // existing path; swapping the two members would hand fake an unbuilt TempDir.
    TempDir prog;
    FakePlatform fake{prog.str()};
};

TEST_F(Windows, Parvex) {
    dlg::ParvexDialog w(fake);
    check_window(w, kParvex);
    check_picture(w, kParvex, "PARVEX_dlg.png");
}

TEST_F(Windows, Tolbrin) {
    dlg::TolbrinDialog w(fake);
    check_window(w, kTolbrin);
    check_picture(w, kTolbrin, "TOLBRIN_dlg.png");
}

TEST_F(Windows, Golmira) {
    dlg::GolmiraDialog w(fake);
    check_window(w, kGolmira);
    check_picture(w, kGolmira, "GOLMIRA_dlg.png");
}

// Each description|pattern pair becomes one Qt name filter; a description lacking its pattern in
// parentheses gets " (pattern)" added, a last description without a pattern is dropped, and empty
// input gives no filter.
TEST(FileBox, FilterListAsNameFilters) {
    EXPECT_EQ(dlg::name_filters("PARVEX (*.VTA)|*.VTA|Alle Dateien (*.*)|*.*"),
              (QStringList{"PARVEX (*.VTA)", "Alle Dateien (*.*)"}));
    EXPECT_EQ(dlg::name_filters("TOLBRIN (*.CTA)|*.CTA|Alle Dateien (*.*)|*.*"),
              (QStringList{"TOLBRIN (*.CTA)", "Alle Dateien (*.*)"}));
    EXPECT_EQ(dlg::name_filters("Listen|*.LST|ohne Muster"), (QStringList{"Listen (*.LST)"}));
    EXPECT_TRUE(dlg::name_filters("").isEmpty());
}

}  // namespace
