// Helpers of the dialog tests: directories of their own per test and files
// written and read as bytes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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

}  // namespace dlgtest
