#include "tool_run.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace convtest {

TempDir::TempDir() {
    std::string templ = (fs::temp_directory_path() / "wspconvXXXXXX").string();
    if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

ScopedCwd::ScopedCwd(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }

ScopedCwd::~ScopedCwd() {
    std::error_code ec;
    fs::current_path(old_, ec);
}

std::string read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + p.string());
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& p, std::string_view bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + p.string());
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string crlf(std::string_view lf_text) {
    std::string r;
    r.reserve(lf_text.size() + lf_text.size() / 40);
    for (char c : lf_text) {
        if (c == '\n') r.push_back('\r');
        r.push_back(c);
    }
    return r;
}

std::string tool_path(std::string_view name) {
    const char* bin = std::getenv("WSP_BIN");
    if (!bin) throw std::runtime_error("WSP_BIN is not set");
    return (fs::path(bin) / std::string(name)).string();
}

namespace {

std::string quoted(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'')
            r += "'\\''";
        else
            r.push_back(c);
    }
    return r + "'";
}

}  // namespace

int run_tool_in(const fs::path& dir, const std::string& program, std::string* out,
                const std::vector<std::string>& args) {
    const fs::path capture = dir.parent_path() / (dir.filename().string() + ".stdout");
    std::string cmd = "cd " + quoted(dir.string()) + " && " + quoted(program);
    for (const std::string& a : args) cmd += " " + quoted(a);
    cmd += " > " + quoted(capture.string()) + " 2>&1";
    const int rc = std::system(cmd.c_str());
    if (out) *out = read_file(capture);
    std::error_code ec;
    fs::remove(capture, ec);
    if (rc == -1 || !WIFEXITED(rc)) return -1;
    return WEXITSTATUS(rc);
}

}  // namespace convtest
