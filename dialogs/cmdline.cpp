/*
 * Turns command text into argument lists without a shell, and builds file paths for other
 * programs. split_command cuts a command into words, program_path and names_program look a name up
 * as given or along PATH, and viewer_argv uses that lookup to find where the program name ends
 * inside a viewer command that may hold blanks. file_path resolves an existing file through the
 * file layer and otherwise rewrites backslashes, and in_dir joins a directory and a name for it.
 */
#include "dialogs/cmdline.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/files.hpp"
#include "common/text.hpp"

namespace dlg {

std::vector<std::string> split_command(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false, quoted = false;
    for (const char c : command) {
        if (c == '"') {
            quoted = !quoted;
            in_word = true;  // "" is an empty word of its own
        } else if (!quoted && wsp::is_blank(c)) {
            // A word is pushed only when one was begun, so runs of blanks give no empty words,
            // while a quoted "" still does.
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) words.push_back(word);
    return words;
}

namespace {

bool executable_file(const std::string& path) {
    struct stat st;
    // Requiring a regular file keeps a directory, whose execute bit means searchable, from passing
    // as a program.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string without_quotes(std::string_view text) {
    std::string s;
    for (const char c : text)
        if (c != '"') s += c;
    return s;
}

}  // namespace

std::optional<std::string> program_path(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string::npos) {
        if (executable_file(name)) return name;
        return std::nullopt;
    }
    const char* const search = std::getenv("PATH");
    if (search == nullptr) return std::nullopt;
    std::string_view dirs(search);
    for (;;) {
        // The last entry has no colon, so substr up to npos takes the rest. For PATH "a::b" the
        // directories tried are "a", "." and "b".
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        // An empty entry is the current directory.
        std::string path = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + name;
        if (executable_file(path)) return path;
        if (colon == std::string_view::npos) return std::nullopt;
        dirs.remove_prefix(colon + 1);
    }
}

bool names_program(const std::string& name) { return program_path(name).has_value(); }

std::vector<std::string> viewer_argv(std::string_view viewer, const std::string& path, ProgramTest is_program) {
    while (!viewer.empty() && wsp::is_blank(viewer.front())) viewer.remove_prefix(1);
    // The places where the program name may end: the end of the command,
    // then, from the right, each blank outside quotes behind a non-blank.
    std::vector<std::size_t> ends;
    bool quoted = false;
    for (std::size_t i = 0; i < viewer.size(); ++i) {
        if (viewer[i] == '"')
            quoted = !quoted;
        else if (!quoted && wsp::is_blank(viewer[i]) && i > 0 && !wsp::is_blank(viewer[i - 1]))
            ends.push_back(i);
    }
    ends.push_back(viewer.size());
    std::vector<std::string> argv;
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
        std::string program = without_quotes(viewer.substr(0, *end));
        // A cut before any non-quote character gives an empty name, which is passed over.
        if (program.empty() || !is_program(program)) continue;
        argv.push_back(std::move(program));
        for (std::string& word : split_command(viewer.substr(*end))) argv.push_back(std::move(word));
        break;
    }
    // No part names a program: its first word stands for it, and starting
    // it fails as the user will be told.
    if (argv.empty()) argv = split_command(viewer);
    if (argv.empty() || path.empty()) return argv;
    argv.push_back(path);
    return argv;
}

std::string file_path(const std::string& name) {
    if (!name.empty()) {
        const std::optional<std::filesystem::path> p = wspio::resolve_existing(name);
        std::error_code ec;
        // The error_code overload keeps a failing status query from throwing; such a file, or one
        // that is not regular, falls through to the built path.
        if (p && std::filesystem::is_regular_file(*p, ec)) return p->string();
    }
    std::string built = name;
    for (char& c : built)
        if (c == '\\') c = '/';
    return built;
}

std::string in_dir(const std::string& dir, std::string_view name) {
    std::string joined = dir;
    if (joined.empty() || joined.back() != '/') joined += '/';
    joined += name;
    return joined;
}

std::string file_path(const std::string& dir, const std::string& name) { return file_path(in_dir(dir, name)); }

}  // namespace dlg
