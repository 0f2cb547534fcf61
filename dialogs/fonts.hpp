// The window fonts of the dialogs are those of their home platform (MS Sans
// Serif, Arial Narrow); where they are not installed, the nearest fonts of
// this system stand in for them.
#pragma once

namespace dlg {

void add_font_substitutes();

}  // namespace dlg
