/*
 * Test helpers for the reader. make_temp_dir registers each new directory in a function-local
 * static, whose destructor removes it when the program exits. run_driver writes an LWA file into
 * such a directory and runs the driver binary there through the shell, then collects the three
 * output files and the captured standard output. check_fixture compares these outputs with
 * expected data files, and read_data_set runs readn and wspein in this process instead. rec, rj
 * and header build LWA lines for tests that write their input inline.
 */
#include "reader/tests/reader_testkit.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "common/files.hpp"

namespace wsptest {

namespace fs = std::filesystem;

namespace {

// The directories made by this test program; removed when it ends.
struct TempDirs {
    std::vector<std::string> dirs;
    // The error_code overload of remove_all is used so that a failed removal at exit is ignored
    // and does not throw from the destructor.
    ~TempDirs() {
        std::error_code ec;
        for (const std::string& d : dirs) fs::remove_all(d, ec);
    }
};
TempDirs& temp_dirs() {
    static TempDirs t;
    return t;
}

}  // namespace

std::string make_temp_dir() {
    std::string tmpl = (fs::temp_directory_path() / "wsp_reader_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so tmpl holds the real name afterwards.
    char* p = mkdtemp(tmpl.data());
    // On failure the test is marked failed, but the unchanged template is still registered and
    // returned.
    if (p == nullptr) ADD_FAILURE() << "cannot create a temporary directory";
    temp_dirs().dirs.push_back(tmpl);
    return tmpl;
}

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file leaves the stream failed, and the result is an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string data_file(const std::string& file) {
    const std::string path = std::string(WSP_READER_DATA) + "/" + file;
    if (!fs::exists(path)) ADD_FAILURE() << "missing test data " << path;
    return read_bytes(path);
}

std::string crlf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char ch : text) {
        // A CR goes before every LF, so text that already has CR LF would become CR CR LF.
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

std::string expected_file(const std::string& file) { return crlf(data_file(file)); }

DriverRun run_driver(const std::string& name, const std::string& lwa, bool readn_only) {
    DriverRun r;
    r.dir = make_temp_dir();
    write_bytes(r.dir + "/" + name, lwa);
    const char* bin = std::getenv("WSP_BIN");
    // The driver is looked up in WSP_BIN, or in the current directory when that variable is unset.
    const std::string driver = std::string(bin ? bin : ".") + "/wsp_reader_driver";
    // The cd makes the output names relative to the fresh directory. Standard output goes to
    // STATE.TXT and standard error to STDERR.TXT.
    const std::string cmd = "cd '" + r.dir + "' && '" + driver + "'" + (readn_only ? " --readn" : "") + " '" + name +
                            "' OUT.LST OUT.ERR OUT.LOG > STATE.TXT 2> STDERR.TXT";
    const int rc = std::system(cmd.c_str());
    // A driver that did not exit normally, for example one killed by a signal, is given status -1.
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.listing = read_bytes(r.dir + "/OUT.LST");
    r.errors = read_bytes(r.dir + "/OUT.ERR");
    r.log = read_bytes(r.dir + "/OUT.LOG");
    r.state = read_bytes(r.dir + "/STATE.TXT");
    return r;
}

void expect_same(const std::string& what, const std::string& expected, const std::string& actual) {
    if (expected == actual) return;
    std::istringstream e(expected), a(actual);
    std::string le, la;
    int line = 0;
    // Lines are compared up to each LF, so a CR difference shows in the line text. For inputs
    // "a\n" and "a", every line matches; the loop ends and the message after it reports the
    // difference.
    for (;;) {
        ++line;
        const bool he = static_cast<bool>(std::getline(e, le));
        const bool ha = static_cast<bool>(std::getline(a, la));
        if (!he && !ha) break;
        if (he != ha || le != la) {
            ADD_FAILURE() << what << ": first difference in line " << line << "\n  expected: "
                          << (he ? "[" + le + "]" : "(end)") << "\n  actual:   " << (ha ? "[" + la + "]" : "(end)");
            return;
        }
    }
    ADD_FAILURE() << what << ": the outputs differ (line ends or last line)";
}

void check_fixture(const std::string& name, bool readn_only, int status) {
    const DriverRun r = run_driver(name + ".lwa", data_file(name + ".lwa"), readn_only);
    EXPECT_EQ(r.status, status) << name;
    expect_same(name + ".lst", expected_file(name + ".lst"), r.listing);
    expect_same(name + ".err", expected_file(name + ".err"), r.errors);
    expect_same(name + ".log", expected_file(name + ".log"), r.log);
    // The state file is compared without CR LF conversion, because the driver prints it with plain
    // "\n".
    expect_same(name + ".state", data_file(name + ".state"), r.state);
}

ReadResult read_data_set(const std::string& lwa, const wsp::ReaderSettings& settings, bool network) {
    ReadResult r;
    const std::string dir = make_temp_dir();
    write_bytes(dir + "/DATA.LWA", lwa);
    r.c = wsp::make_comwsp();
    wsp::Comwsp& c = *r.c;
    {
        wspio::Units units;
        EXPECT_TRUE(units.open_in(11, dir + "/DATA.LWA"));
        EXPECT_TRUE(units.open_out(16, dir + "/OUT.LST"));
        EXPECT_TRUE(units.open_out(12, dir + "/OUT.ERR"));
        EXPECT_TRUE(units.open_out(13, dir + "/OUT.LOG"));
        c.IIN = 11;
        c.IOUT = 16;
        c.LERR = 12;
        c.LOGF = 13;
        c.NAMDAT = wsp::fixlen(dir + "/DATA.LWA", 60);
        wsp::Reader reader(c, units, settings);
        reader.readn();
        reader.wspein();
        if (network && c.IVZZ > 0) reader.wspda3();
        // The output files are closed before they are read back, so their contents are complete.
        units.close_all();
    }
    r.listing = read_bytes(dir + "/OUT.LST");
    r.errors = read_bytes(dir + "/OUT.ERR");
    r.log = read_bytes(dir + "/OUT.LOG");
    return r;
}

std::string rj(const std::string& text, std::size_t w) {
    // A text at least w long is returned unchanged, not cut.
    return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
}

std::string rec(const std::string& code, std::initializer_list<std::pair<int, std::string>> fields) {
    std::string line = code;
    for (const auto& [col, text] : fields) {
        // Columns are 1-based, and gaps are padded with blanks. A later field overwrites an
        // earlier one where they overlap; for example, rec("14", {{5, "ab"}}) gives "14  ab".
        const std::size_t at = static_cast<std::size_t>(col - 1);
        if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
        line.replace(at, text.size(), text);
    }
    return line;
}

std::string header(int ia, int nhyd, int ie, const std::string& digits, int ikonv) {
    // SA14 gets IA right-aligned in columns 3-4, NHYD in 5-6 and IE in 9-12. The digits start at
    // column 22 and IKONV is right-aligned in columns 29-32.
    return "10Projekt\n11Zustand\n12Variante\n13Titel\n" +
           rec("14", {{3, rj(std::to_string(ia), 2)},
                      {5, rj(std::to_string(nhyd), 2)},
                      {9, rj(std::to_string(ie), 4)},
                      {22, digits},
                      {29, rj(std::to_string(ikonv), 4)}}) +
           "\n15\n";
}

}  // namespace wsptest
