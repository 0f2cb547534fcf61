// Table tests of the rule that no run writes over a file it reads: a tool's
// binary runs in a temporary directory on fixture files while one of its
// outputs names a file that the run reads (by its name, in another letter
// case, or through a link). The run must end with the tool's message for an
// output that cannot be opened, in its error file (whatever else it writes
// the message to), and every fixture file must be as it was.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "testsupport/testkit.hpp"

namespace guardkit {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// One run of a table.
struct Case {
    std::string what;                    // the case, for a failure message
    Files files;                         // the fixture files (name -> bytes)
    Files links = {};                    // symbolic links (name -> target) to add
    std::vector<std::string> args = {};  // the command line
};

// What every refused run must show: its exit status and the message
// records (each followed by CR LF) in the tool's error file NAME.ERR, and
// in its log file NAME.LOG too where the tool also logs them.
struct Refusal {
    int status;
    std::vector<std::string> message;
    bool logged = false;
};

// The name with the letter case of each ASCII letter swapped.
inline std::string swap_case(std::string name) {
    for (char& ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (std::isupper(c))
            ch = static_cast<char>(std::tolower(c));
        else if (std::islower(c))
            ch = static_cast<char>(std::toupper(c));
    }
    return name;
}

// The regular files of a fixture directory with their bytes.
inline Files load(const fs::path& dir) { return testkit::file_contents(dir); }

// The named files of a directory with their bytes: the files a case takes
// from an example folder, never what else lies there. Throws when one of
// them cannot be read.
inline Files load(const fs::path& dir, const std::vector<std::string>& names) {
    Files f;
    for (const std::string& n : names) f[n] = testkit::read_existing(dir / n);
    return f;
}

// Runs `program` (a program of $WSP_BIN) on the case in a fresh directory;
// returns its exit status (-1 when it did not end normally) and leaves the
// directory to `check`.
template <class Check>
int run_case(const std::string& program, const Case& c, Check check) {
    testkit::TempDir dir("wsp_guard");
    for (const auto& [name, bytes] : c.files) testkit::write_file(dir / name, bytes);
    for (const auto& [name, target] : c.links) fs::create_symlink(target, dir / name);
    std::string cmd = testkit::quoted(testkit::bin_path(program));
    for (const std::string& a : c.args) cmd += " " + testkit::quoted(a);
    const int status = testkit::run_in(dir.path(), cmd + " > console.txt 2>&1");
    check(dir.path());
    return status;
}

// The file of the directory named `name` but for the letter case (a tool
// may create its log as "MAVE.log"); dir / name when there is none.
inline fs::path named(const fs::path& dir, const std::string& name) {
    const auto upper = [](std::string n) {
        for (char& ch : n) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return n;
    };
    for (const auto& e : fs::directory_iterator(dir))
        if (upper(e.path().filename().string()) == upper(name)) return e.path();
    return dir / name;
}

// The case's run refuses its output as `r` says and leaves every fixture
// file as it was.
inline void expect_refused(const std::string& program, const Case& c, const Refusal& r) {
    SCOPED_TRACE(program + ": " + c.what);
    const int status = run_case(program, c, [&](const fs::path& dir) {
        for (const auto& [name, bytes] : c.files) {
            EXPECT_TRUE(fs::is_regular_file(dir / name)) << name;
            testkit::expect_same(name, bytes, testkit::read_file(dir / name));
        }
        std::string records;
        for (const std::string& m : r.message) records += m + "\r\n";
        std::vector<std::string> where = {program + ".ERR"};
        if (r.logged) where.push_back(program + ".LOG");
        for (const std::string& w : where) {
            const std::string text = testkit::read_file(named(dir, w));
            EXPECT_NE(text.find(records), std::string::npos) << w << " holds:\n" << text;
        }
    });
    EXPECT_EQ(status, r.status);
}

// Each file of `read` named as the output of the run in turn: as written,
// in the other letter case, and as a link "LINK.OUT" to it. `fixture`
// gives the files of a run whose output is the name given.
template <class Fixture>
void expect_read_files_refused(const std::string& program, Fixture fixture, const std::vector<std::string>& read,
                               const Refusal& r) {
    for (const std::string& name : read) {
        for (const std::string& as : {name, swap_case(name)}) expect_refused(program, {as, fixture(as)}, r);
        expect_refused(program, {"LINK.OUT -> " + name, fixture("LINK.OUT"), {{"LINK.OUT", name}}}, r);
    }
}

// The case's run ends normally and writes `output`: the fixture is a
// working run, so that what refuses an output in the other cases is the
// name alone.
inline void expect_writes(const std::string& program, const Case& c, const std::string& output) {
    SCOPED_TRACE(program + ": " + c.what);
    const int status = run_case(program, c, [&](const fs::path& dir) {
        EXPECT_FALSE(testkit::read_file(dir / output).empty()) << output;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace guardkit
