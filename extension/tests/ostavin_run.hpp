// Runs the OSTAVIN binary in a temporary working directory and compares the
// files it leaves there with expected files.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostavin_test {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// Lines as the tools write them: each followed by CR LF.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// The first two records of the error file.
inline const std::string kErrHead = crlf({" Fehlermeldungen : ", std::string(18, ' ')});

// A fresh, empty working directory for one run, removed afterwards.
class WorkDir {
public:
    WorkDir() {
        std::string tmpl = (fs::temp_directory_path() / "ostavin-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = buf.data();
    }
    ~WorkDir() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    const fs::path& path() const { return dir_; }
    fs::path operator/(const std::string& name) const { return dir_ / name; }

    // Copies every file of `from` here.
    void copy_from(const fs::path& from) const {
        for (const auto& e : fs::directory_iterator(from))
            if (e.is_regular_file()) fs::copy_file(e.path(), dir_ / e.path().filename());
    }

    // Runs OSTAVIN here; returns its exit status.
    int run() const {
        const char* bin = std::getenv("WSP_BIN");
        const std::string exe = (fs::path(bin ? bin : ".") / "OSTAVIN").string();
        const std::string cmd = "cd '" + dir_.string() + "' && '" + exe + "' </dev/null 2>stderr.txt";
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

// The expected files keep LF line ends; the tools write CR LF.
inline std::string to_crlf(const std::string& text) {
    std::string s;
    for (char ch : text) {
        if (ch == '\n') s += '\r';
        s += ch;
    }
    return s;
}

// Compares the files of a run with the expected files of a folder: the
// same names (inputs aside), and every file byte for byte.
inline void expect_files(const WorkDir& wd, const fs::path& expected_dir, const fs::path& input_dir) {
    std::set<std::string> inputs;
    for (const auto& e : fs::directory_iterator(input_dir)) inputs.insert(e.path().filename().string());
    std::map<std::string, std::string> want;
    for (const auto& e : fs::directory_iterator(expected_dir))
        want[e.path().filename().string()] = to_crlf(read_file(e.path()));
    const std::map<std::string, std::string> got = wd.files(inputs);
    std::set<std::string> wn, gn;
    for (const auto& [n, _] : want) wn.insert(n);
    for (const auto& [n, _] : got) gn.insert(n);
    EXPECT_EQ(wn, gn) << "files written";
    for (const auto& [name, bytes] : want) {
        auto it = got.find(name);
        if (it == got.end()) continue;
        EXPECT_EQ(bytes, it->second) << name;
    }
}

}  // namespace ostavin_test
