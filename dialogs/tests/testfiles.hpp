// Helpers of the dialog tests: directories of their own per test and files
// written and read as bytes.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "testsupport/testkit.hpp"

namespace dlgtest {

namespace fs = std::filesystem;

using testkit::read_file;
using testkit::write_file;

// Lines as the dialogs write them: each followed by CR LF.
inline std::string crlf(const std::vector<std::string>& lines) { return testkit::crlf_lines(lines); }

class TempDir : public testkit::TempDir {
public:
    TempDir() : testkit::TempDir("dlg") {}
};

// Runs the test with the given directory as the current directory.
using testkit::InDir;

// A line padded with blanks to column 80, as control files often are.
inline std::string col80(std::string_view text) { return testkit::Line(80).at(1, text).s; }

// Waits until the file exists (a started program runs on its own).
inline bool appears(const fs::path& p) {
    for (int k = 0; k < 200; ++k) {
        if (fs::exists(p)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// A program that records how it was started: its own path and each of its
// arguments, byte for byte, each ended by a NUL byte, in the file "argv"
// beside it (written under another name first and then renamed, so that
// the file is whole once it is there).
inline void write_recorder(const fs::path& program) {
    write_file(program, "#!/bin/sh\n"
                        "rec=\"${0%/*}/argv\"\n"
                        "for a in \"$0\" \"$@\"; do printf '%s\\000' \"$a\"; done > \"$rec.tmp\"\n"
                        "mv \"$rec.tmp\" \"$rec\"\n");
    fs::permissions(program, fs::perms::owner_all);
}

// What the recorders of `dir` recorded since the last call: the program's
// path and its arguments; empty when none was started.
inline std::vector<std::string> take_record(const fs::path& dir) {
    const fs::path rec = dir / "argv";
    if (!appears(rec)) return {};
    const std::string bytes = read_file(rec);
    fs::remove(rec);
    std::vector<std::string> words;
    std::size_t from = 0;
    for (std::size_t nul = bytes.find('\0'); nul != std::string::npos; nul = bytes.find('\0', from)) {
        words.push_back(bytes.substr(from, nul - from));
        from = nul + 1;
    }
    return words;
}

}  // namespace dlgtest
