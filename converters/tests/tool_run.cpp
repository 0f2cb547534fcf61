#include "tool_run.hpp"

#include <cstdlib>
#include <stdexcept>

namespace convtest {

std::string read_file(const fs::path& p) { return testkit::read_existing(p); }

void write_file(const fs::path& p, std::string_view bytes) { testkit::write_file(p, bytes); }

std::string crlf(std::string_view lf_text) { return testkit::to_crlf(lf_text); }

std::string tool_path(std::string_view name) {
    if (!std::getenv("WSP_BIN")) throw std::runtime_error("WSP_BIN is not set");
    return testkit::bin_path(std::string(name));
}

int run_tool_in(const fs::path& dir, const std::string& program, std::string* out,
                const std::vector<std::string>& args) {
    const fs::path capture = dir.parent_path() / (dir.filename().string() + ".stdout");
    std::string cmd = testkit::quoted(program);
    for (const std::string& a : args) cmd += " " + testkit::quoted(a);
    cmd += " > " + testkit::quoted(capture.string()) + " 2>&1";
    const int status = testkit::run_in(dir, cmd);
    if (out) *out = read_file(capture);
    std::error_code ec;
    fs::remove(capture, ec);
    return status;
}

}  // namespace convtest
