// Command lines of the dialogs: the viewer command with the path of the
// file to show, and the paths of the files in the program directory.
//
// Nothing is ever handed to a shell. A command line is split into the
// program and its arguments here, and the path of the file to show is
// always one argument of its own, whatever blanks, quotes or shell
// characters it holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dlg {

// The words of a command: separated by blanks or tabs; a double quote
// starts or ends a quoted run in which blanks belong to the word; the quotes
// themselves are dropped ("\"C:\\Programme\\Editor\\ed.exe\" -r" gives two
// words). An empty or blank command has no word.
std::vector<std::string> split_command(std::string_view command);

// The program that `name` names, as it is started: with a '/' in it, an
// executable file at that path (relative to the current directory when it
// does not begin with '/'); without one, the first executable file of that
// name in a directory of PATH. Nothing when there is none.
std::optional<std::string> program_path(const std::string& name);

// Whether `name` names a program that can be started (program_path).
bool names_program(const std::string& name);

using ProgramTest = bool (*)(const std::string& name);

// The program and the arguments that show `path` with `viewer`. Viewer
// paths often hold blanks, so the program is the longest leading part of
// the command that names a program (`is_program`): the whole command, else
// the longest part cut at a blank outside double quotes; the rest are its
// arguments, split as by split_command. Quotes are dropped from the program
// name. When no part names a program, the words of the command as
// split_command gives them. The path follows as one more argument; an empty
// path adds none (the viewer starts without a file). Empty when the viewer
// command has no word.
std::vector<std::string> viewer_argv(std::string_view viewer, const std::string& path,
                                     ProgramTest is_program = names_program);

// `dir`, a separator and `name`.
std::string in_dir(const std::string& dir, std::string_view name);

// The path under which a dialog hands a file to another program: `dir`, a
// separator and `name`. An existing file is found as the file layer finds
// it (any letter case per component, '\' as separator) and given by its
// real path; otherwise the path as built, with '\' written as '/'. An
// empty name gives the directory followed by the separator.
std::string file_path(const std::string& dir, const std::string& name);

// The same for a name given on its own (relative to the current directory
// or absolute).
std::string file_path(const std::string& name);

}  // namespace dlg
