// GOLMIRA_dlg: one window to prepare, start and inspect GOLMIRA.
#include "dialogs/dialogs.hpp"
#include "dialogs/run.hpp"

int main(int argc, char** argv) { return dlg::run_dialog<dlg::GolmiraDialog>(argc, argv, "GOLMIRA_dlg"); }
