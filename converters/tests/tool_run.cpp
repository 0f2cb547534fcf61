/*
 * Implements the converter test helpers on top of testkit. The file, CR LF and $WSP_BIN helpers
 * wrap testkit calls. run_tool_in runs a quoted shell command in a directory and captures its
 * console in a sibling file. expect_failures checks the files each failing run leaves, and
 * read_back_lwa runs FEROX and then the reader's driver on an LWA text in one fresh directory.
 */
#include "converters/tests/tool_run.hpp"

#include <cstdlib>
#include <stdexcept>

namespace convtest {

std::string read_file(const fs::path& p) { return testkit::read_existing(p); }

void write_file(const fs::path& p, std::string_view bytes) { testkit::write_file(p, bytes); }

std::string crlf(std::string_view lf_text) { return testkit::to_crlf(lf_text); }

std::string tool_path(std::string_view name) {
    // WSP_BIN is checked first, so a missing variable gives one clear exception.
    if (!std::getenv("WSP_BIN")) throw std::runtime_error("WSP_BIN is not set");
    return testkit::bin_path(std::string(name));
}

int run_tool_in(const fs::path& dir, const std::string& program, std::string* out,
                const std::vector<std::string>& args) {
    // The capture sits beside dir, not inside it, so it never appears among the run's files:
    // /tmp/wspconv1 gives /tmp/wspconv1.stdout. It is removed afterwards with the error_code
    // overload, which does not throw.
    const fs::path capture = dir.parent_path() / (dir.filename().string() + ".stdout");
    std::string cmd = testkit::quoted(program);
    for (const std::string& a : args) cmd += " " + testkit::quoted(a);
    // The trailing 2>&1 sends standard error into the same capture file.
    cmd += " > " + testkit::quoted(capture.string()) + " 2>&1";
    const int status = testkit::run_in(dir, cmd);
    if (out) *out = read_file(capture);
    std::error_code ec;
    fs::remove(capture, ec);
    return status;
}

namespace {

void expect_failure(const std::string& program, const std::string& output_name, const Failure& c) {
    SCOPED_TRACE(c.what);
    ToolRun r(program);
    for (const auto& [name, content] : c.files) r.put(name, content);
    for (const std::string& d : c.dirs) r.mkdir(d);
    EXPECT_EQ(r.run(), 1);
    EXPECT_EQ(r.file(program + ".ERR"), crlf(kErrHead + c.err));
    const std::string log = r.file(program + ".LOG");
    if (c.log_whole) {
        EXPECT_EQ(log, crlf(c.log));
    } else {
        const std::string end = crlf(c.log);
        // The assert guards substr, whose start would wrap around and throw if the log were
        // shorter than the expected end.
        ASSERT_GE(log.size(), end.size()) << log;
        EXPECT_EQ(log.substr(log.size() - end.size()), end) << log;
    }
    // The output must exist exactly when the case gives an expected output.
    EXPECT_EQ(r.exists(output_name), c.output.has_value());
    if (c.output) {
        EXPECT_EQ(r.file(output_name), crlf(*c.output));
    }
    // the inputs are never touched
    for (const auto& [name, content] : c.files) EXPECT_EQ(r.file(name), content) << name;
    EXPECT_EQ(r.console(), c.console);
}

}  // namespace

void expect_failures(const std::string& program, const std::string& output_name, const std::vector<Failure>& cases) {
    for (const Failure& c : cases) expect_failure(program, output_name, c);
}

void read_back_lwa(const std::string& lwa, int profiles, const std::optional<std::string>& ferox_err,
                   const std::function<void(const fs::path&)>& after_ferox) {
    TempDir dir;
    write_file(dir / "MODEL.WSP", lwa);
    std::string console;
    ASSERT_EQ(run_tool_in(dir.path(), tool_path("FEROX"), &console, {"MODEL BACH-IST"}), 0) << console;
    if (ferox_err) {
        EXPECT_EQ(read_file(dir / "FEROX.ERR"), *ferox_err);
    }
    for (int i = 1; i <= profiles; ++i) {
        // Profile numbers are zero-padded to three digits: 7 gives MODEL007.PRF, 42 gives
        // MODEL042.PRF, and 100 or more are not padded.
        const std::string name = "MODEL" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i) + ".PRF";
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    if (after_ferox) after_ferox(dir.path());

    std::string state;
    ASSERT_EQ(run_tool_in(dir.path(), tool_path("wsp_reader_driver"), &state,
                          {"MODEL.WSP", "drv.lst", "drv.err", "drv.log"}),
              0);
    // IE is right-aligned in 5 columns, so 4 becomes "    4". Together with the 19 characters of
    // "NPR= 1 KARTE=40 IE=", that makes the 24 compared characters.
    std::string ie = std::to_string(profiles);
    if (ie.size() < 5) ie.insert(0, 5 - ie.size(), ' ');
    EXPECT_EQ(state.substr(0, 24), "NPR= 1 KARTE=40 IE=" + ie) << state;
    EXPECT_EQ(read_file(dir / "drv.err"), "");
}

int active_profiles(std::string_view lwa) {
    int n = 0;
    // A line counts when its first two bytes are "20". A last line without a newline is still
    // checked before the loop stops.
    for (std::size_t p = 0; p < lwa.size();) {
        if (lwa.compare(p, 2, "20") == 0) ++n;
        const std::size_t e = lwa.find('\n', p);
        if (e == std::string_view::npos) break;
        p = e + 1;
    }
    return n;
}

void expect_reads_back(const std::string& lwa, const std::function<void(const fs::path&)>& after_ferox) {
    // Instead of a given error text, FEROX.ERR must hold exactly two newlines, the head alone.
    // Only then is the caller's after_ferox run.
    read_back_lwa(lwa, active_profiles(lwa), std::nullopt, [&](const fs::path& dir) {
        const std::string err = read_file(dir / "FEROX.ERR");
        int lines = 0;
        for (char c : err) lines += c == '\n';
        EXPECT_EQ(lines, 2) << err;
        if (after_ferox) after_ferox(dir);
    });
}

}  // namespace convtest
