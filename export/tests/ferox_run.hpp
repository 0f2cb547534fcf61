// Runs the FEROX binary in a temporary working directory and compares the
// files it leaves there with expected files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/testkit.hpp"

namespace ferox_test {

namespace fs = std::filesystem;

using testkit::read_file;
using testkit::write_file;

// Lines written as the tools write them: each followed by CR LF.
inline std::string crlf(const std::vector<std::string>& lines) { return testkit::crlf_lines(lines); }

// A fresh, empty working directory for one run.
class WorkDir : public testkit::TempDir {
public:
    WorkDir() : TempDir("ferox") {}

    // Runs FEROX here with the argument text (as a shell word list);
    // returns its exit status.
    int run(const std::string& args) const {
        return testkit::run_in(path(), testkit::quoted(testkit::bin_path("FEROX")) + " " + args + " 2>stderr.txt");
    }
    std::string stderr_text() const { return read_file(path() / "stderr.txt"); }

    // Every regular file here but the ones named, with its bytes.
    std::map<std::string, std::string> files(std::set<std::string> except) const {
        except.insert("stderr.txt");
        return testkit::file_contents(path(), except);
    }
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
