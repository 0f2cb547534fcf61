#include "cmdline.hpp"

#include <filesystem>
#include <optional>
#include <system_error>

#include "files.hpp"

namespace dlg {

std::vector<std::string> split_command(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false, quoted = false;
    for (const char c : command) {
        if (c == '"') {
            quoted = !quoted;
            in_word = true;  // "" is an empty word of its own
        } else if (!quoted && (c == ' ' || c == '\t')) {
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

std::vector<std::string> viewer_argv(std::string_view viewer, const std::string& path) {
    std::vector<std::string> argv = split_command(viewer);
    if (argv.empty()) return argv;
    argv.push_back(path);
    return argv;
}

std::string file_path(const std::string& name) {
    if (!name.empty()) {
        const std::optional<std::filesystem::path> p = wspio::resolve_existing(name);
        std::error_code ec;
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
