// Runs the OSTAVIN binary in a temporary working directory and compares the
// files it leaves there with expected files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testkit.hpp"

namespace ostavin_test {

namespace fs = std::filesystem;

using testkit::read_file;
using testkit::to_crlf;
using testkit::write_file;

// Lines as the tools write them: each followed by CR LF.
inline std::string crlf(const std::vector<std::string>& lines) { return testkit::crlf_lines(lines); }

// The first two records of the error file.
inline const std::string kErrHead = crlf({" Fehlermeldungen : ", std::string(18, ' ')});

// A fresh, empty working directory for one run, removed afterwards.
class WorkDir : public testkit::TempDir {
public:
    WorkDir() : TempDir("ostavin") {}

    // Runs OSTAVIN here; returns its exit status.
    int run() const {
        return testkit::run_in(path(), testkit::quoted(testkit::bin_path("OSTAVIN")) + " </dev/null 2>stderr.txt");
    }
    std::string stderr_text() const { return read_file(path() / "stderr.txt"); }

    // Every regular file here but the ones named, with its bytes.
    std::map<std::string, std::string> files(std::set<std::string> except) const {
        except.insert("stderr.txt");
        return testkit::file_contents(path(), except);
    }
};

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
