// Helpers shared by the tests of the tools: a temporary directory per test,
// files written and read as bytes, a program of $WSP_BIN run in a directory
// with its exit status, the files of a directory, and a readable message
// where two byte strings first differ.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

namespace fs = std::filesystem;

// The bytes of a file; empty when it cannot be read.
inline std::string read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The bytes of a file that must be there (throws when it cannot be read).
inline std::string read_existing(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + p.string());
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Writes the bytes as the whole file (throws when it cannot be written).
inline void write_file(const fs::path& p, std::string_view bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + p.string());
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lines as the tools write them: each followed by CR LF.
inline std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// The text with every LF turned into CR LF (expected files keep LF ends).
inline std::string to_crlf(std::string_view lf_text) {
    std::string s;
    s.reserve(lf_text.size() + lf_text.size() / 40);
    for (char ch : lf_text) {
        if (ch == '\n') s += '\r';
        s += ch;
    }
    return s;
}

// A word for the shell, in single quotes.
inline std::string quoted(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'')
            r += "'\\''";
        else
            r.push_back(c);
    }
    return r + "'";
}

// The path of a program in the directory $WSP_BIN (the current directory
// when it is not set).
inline std::string bin_path(const std::string& name) {
    const char* bin = std::getenv("WSP_BIN");
    return (fs::path(bin ? bin : ".") / name).string();
}

// Runs a shell command line in `dir`; returns the exit status, or -1 when
// the command did not end normally.
inline int run_in(const fs::path& dir, const std::string& command) {
    const std::string cmd = "cd " + quoted(dir.string()) + " && " + command;
    const int rc = std::system(cmd.c_str());
    if (rc == -1 || !WIFEXITED(rc)) return -1;
    return WEXITSTATUS(rc);
}

// Names of the regular files of a directory, but the ones given.
inline std::set<std::string> regular_files(const fs::path& dir, const std::set<std::string>& except = {}) {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (e.is_regular_file() && !except.count(n)) r.insert(n);
    }
    return r;
}

// Names of all entries of a directory, sorted.
inline std::vector<std::string> list_dir(const fs::path& dir) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// The regular files of a directory, but the ones given, with their bytes.
inline std::map<std::string, std::string> file_contents(const fs::path& dir, const std::set<std::string>& except = {}) {
    std::map<std::string, std::string> r;
    for (const std::string& n : regular_files(dir, except)) r[n] = read_file(dir / n);
    return r;
}

// Where two texts first differ, line by line (1-based), for a readable failure.
inline std::string first_difference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool ea = !std::getline(a, la), eb = !std::getline(b, lb);
        if (ea && eb) return "(same lines, different bytes)";
        if (ea || eb || la != lb)
            return "line " + std::to_string(n) + "\n  want: [" + (ea ? "<end>" : la) + "]\n  got:  [" +
                   (eb ? "<end>" : lb) + "]";
    }
}

// The two byte strings are equal; else the failure names `what` and the
// first differing line.
inline void expect_same(const std::string& what, const std::string& want, const std::string& got) {
    EXPECT_TRUE(want == got) << what << ": " << first_difference(want, got);
}

// An empty directory of the given name (with the process id) under the
// system's temporary directory; the caller removes it (kept when a test
// fails, to look at).
inline fs::path fresh_dir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Compares every file of `expected_dir` with the file of that name in `dir`,
// byte for byte (none when there is no such folder); returns how many were
// compared.
inline int expect_files_as_in(const fs::path& expected_dir, const fs::path& dir) {
    int compared = 0;
    if (!fs::is_directory(expected_dir)) return compared;
    for (const auto& e : fs::directory_iterator(expected_dir)) {
        const std::string name = e.path().filename().string();
        if (!fs::is_regular_file(dir / name)) {
            ADD_FAILURE() << "missing output " << name;
            continue;
        }
        expect_same(name, read_file(e.path()), read_file(dir / name));
        ++compared;
    }
    return compared;
}

// A line of `width` blanks with texts put at given columns (1-based): a
// fixed-column record written by hand.
struct Line {
    explicit Line(std::size_t width) : s(width, ' ') {}
    Line& at(std::size_t col, std::string_view text) {
        s.replace(col - 1, text.size(), text);
        return *this;
    }
    std::string s;
};

// A test name of a case name: every character but letters and digits
// becomes '_'.
inline std::string case_name(std::string name) {
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// A fresh, empty directory under the system's temporary directory, removed
// with everything in it when the object goes away.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "wsp") {
        std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return dir_; }
    std::string str() const { return dir_.string(); }
    fs::path operator/(const fs::path& name) const { return dir_ / name; }

    // Copies every regular file of `from` here (a fixture folder of the
    // tests, whose every file belongs to the case).
    void copy_from(const fs::path& from, fs::copy_options how = fs::copy_options::none) const {
        for (const auto& e : fs::directory_iterator(from))
            if (e.is_regular_file()) fs::copy_file(e.path(), dir_ / e.path().filename(), how);
    }
    // Copies the named files of `from` here: the files a test takes from an
    // example folder, never what else lies there (a run of the example
    // leaves its outputs in it). Throws when one of them is missing.
    void copy_from(const fs::path& from, const std::vector<std::string>& names) const {
        for (const std::string& n : names) fs::copy_file(from / n, dir_ / n);
    }

private:
    fs::path dir_;
};

// Makes a directory the current directory until the object goes away.
class InDir {
public:
    explicit InDir(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
    ~InDir() {
        std::error_code ec;
        fs::current_path(old_, ec);
    }
    InDir(const InDir&) = delete;
    InDir& operator=(const InDir&) = delete;

private:
    fs::path old_;
};

}  // namespace testkit
