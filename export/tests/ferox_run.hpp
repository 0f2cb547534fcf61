// Runs the FEROX binary in a temporary working directory and compares the
// files it leaves there with expected files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ferox_test {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// Lines written as the tools write them: each followed by CR LF.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// A fresh, empty working directory for one run.
class WorkDir {
public:
    WorkDir() {
        std::string tmpl = (fs::temp_directory_path() / "ferox-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = buf.data();
    }
    ~WorkDir() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& path() const { return dir_; }
    fs::path operator/(const std::string& name) const { return dir_ / name; }

    // Runs FEROX here with the argument text (as a shell word list);
    // returns its exit status.
    int run(const std::string& args) const {
        const char* bin = std::getenv("WSP_BIN");
        const std::string exe = (fs::path(bin ? bin : ".") / "FEROX").string();
        const std::string cmd = "cd '" + dir_.string() + "' && '" + exe + "' " + args + " 2>stderr.txt";
        const int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    std::string stderr_text() const { return read_file(dir_ / "stderr.txt"); }

    // Every regular file here but the ones named, with its bytes.
    std::map<std::string, std::string> files(const std::set<std::string>& except) const {
        std::map<std::string, std::string> r;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string n = e.path().filename().string();
            if (!e.is_regular_file() || except.count(n) || n == "stderr.txt") continue;
            r[n] = read_file(e.path());
        }
        return r;
    }

private:
    fs::path dir_;
};

// The listing's page header carries a program line of the reader's own
// wording after "PROGRAMM "; that line is compared up to its date part.
inline std::string mask_program_line(const std::string& text) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.rfind("      PROGRAMM ", 0) == 0 && line.size() >= 38) line = "      PROGRAMM" + line.substr(38 < line.size() ? 38 : line.size());
        out += line + "\n";
    }
    return out;
}

// Compares the files of a run with the expected files of a folder: the
// same names, and every file byte for byte.
inline void expect_files(const WorkDir& wd, const fs::path& expected_dir, const std::set<std::string>& inputs) {
    std::map<std::string, std::string> want;
    for (const auto& e : fs::directory_iterator(expected_dir)) want[e.path().filename().string()] = read_file(e.path());
    const std::map<std::string, std::string> got = wd.files(inputs);
    std::set<std::string> wn, gn;
    for (const auto& [n, _] : want) wn.insert(n);
    for (const auto& [n, _] : got) gn.insert(n);
    EXPECT_EQ(wn, gn) << "files written";
    for (const auto& [name, bytes] : want) {
        auto it = got.find(name);
        if (it == got.end()) continue;
        if (name == "FEROX.ERG") {
            EXPECT_EQ(mask_program_line(bytes), mask_program_line(it->second)) << name;
        } else {
            EXPECT_EQ(bytes, it->second) << name;
        }
    }
}

}  // namespace ferox_test
