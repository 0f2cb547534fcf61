// Starting another program from a dialog: the viewer or the tool, as a
// program of its own that the dialog neither waits for nor hears of again.
//
// The program's name and its arguments are handed over as the bytes given:
// names of files and folders reach the program exactly as the control
// file or the disk holds them, whatever bytes of the 8-bit code page they
// hold (no shell, no conversion to text and back).
#pragma once

#include <string>
#include <vector>

namespace dlg {

// Starts argv[0] with the arguments argv[1...]. argv[0] is found as
// program_path finds it and is handed to the program as its own name. The
// program runs in the current directory with the dialog's environment, in
// a session of its own, so that it runs on when the dialog ends. Returns
// once the program has been started; false when it cannot be (no such
// program, not executable, no process to be had).
bool start_detached(const std::vector<std::string>& argv);

}  // namespace dlg
