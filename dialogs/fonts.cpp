#include "dialogs/fonts.hpp"

#include <QFont>
#include <QStringList>

namespace dlg {

void add_font_substitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial Narrow", {"Liberation Sans Narrow", "DejaVu Sans Condensed", "DejaVu Sans"});
}

}  // namespace dlg
