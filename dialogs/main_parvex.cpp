// PARVEX_dlg: one window to prepare, start and inspect PARVEX.
#include "dialogs/dialogs.hpp"
#include "dialogs/run.hpp"

int main(int argc, char** argv) { return dlg::run_dialog<dlg::ParvexDialog>(argc, argv, "PARVEX_dlg"); }
