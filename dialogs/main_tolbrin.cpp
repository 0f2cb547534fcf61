// TOLBRIN_dlg: one window to prepare, start and inspect TOLBRIN.
#include "dialogs/dialogs.hpp"
#include "dialogs/run.hpp"

int main(int argc, char** argv) { return dlg::run_dialog<dlg::TolbrinDialog>(argc, argv, "TOLBRIN_dlg"); }
