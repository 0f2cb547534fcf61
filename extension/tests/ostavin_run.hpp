// Runs the OSTAVIN binary in a temporary working directory and compares the
// files it leaves there with expected files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/testkit.hpp"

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

// ------------------------------------------------------- read back by FEROX

// A FEROX run on one LWA data set, in a directory of its own: the files it
// wrote (the input and FEROX.ERG aside: the listing echoes comments and
// remarks that an LWA writer does not keep), and its error file.
struct FeroxRun {
    int status = -1;
    std::map<std::string, std::string> files;
    std::string err;

    // FEROX's reader rejected the data set.
    bool rejected() const { return err.find("RECHNUNG ABGEBROCHEN") != std::string::npos; }
    // The lines of the error file that carry a coded message (DF01, DG15,
    // DS04 ...).
    std::set<std::string> coded_lines() const {
        static const std::regex code("D[FGLRS][0-9O][0-9]");
        std::set<std::string> r;
        std::istringstream in(err);
        std::string line;
        while (std::getline(in, line))
            if (std::regex_search(line, code)) r.insert(line);
        return r;
    }
};

// Runs FEROX on the bytes of an LWA file named JOB.WSP.
inline FeroxRun ferox(const std::string& lwa, const std::string& job = "RB") {
    testkit::TempDir d("ostavin-ferox");
    write_file(d / (job + ".WSP"), lwa);
    FeroxRun r;
    r.status = testkit::run_in(d.path(), testkit::quoted(testkit::bin_path("FEROX")) + " " + job +
                                             " FLUSS-IST </dev/null >/dev/null 2>&1");
    r.files = testkit::file_contents(d.path(), {job + ".WSP", "FEROX.ERG"});
    r.err = read_file(d / "FEROX.ERR");
    return r;
}

// OSTAVIN's output reads back through FEROX: it is read whole (FEROX
// writes the same files for it as for the input, one profile file per
// profile), rejected only where the input is (FEROX ends with status 1 on
// a rejected data set: on the output exactly where on the input), and
// FEROX's error file holds no line, coded message or read error, that it
// does not hold for the input.
inline void expect_reads_back(const FeroxRun& in, const FeroxRun& out, const std::string& what) {
    EXPECT_TRUE(in.status == 0 || in.status == 1) << what << ": FEROX ends with " << in.status;
    EXPECT_EQ(out.status, in.status) << what;
    std::set<std::string> names_in, names_out;
    for (const auto& [n, _] : in.files) names_in.insert(n);
    for (const auto& [n, _] : out.files) names_out.insert(n);
    EXPECT_EQ(names_in, names_out) << what << ": the files FEROX writes";
    if (!in.rejected()) {
        EXPECT_FALSE(out.rejected()) << what << ":\n" << out.err;
    }
    std::set<std::string> lines_in;
    std::istringstream a(in.err), b(out.err);
    std::string line;
    while (std::getline(a, line)) lines_in.insert(line);
    while (std::getline(b, line))
        EXPECT_TRUE(lines_in.count(line)) << what << ": FEROX reports on the output only: " << line;
    for (const std::string& l : out.coded_lines())
        EXPECT_TRUE(in.coded_lines().count(l)) << what << ": a coded message on the output only: " << l;
}

// The same for the two LWA files: FEROX runs on each.
inline void expect_reads_back(const std::string& input, const std::string& output, const std::string& what) {
    expect_reads_back(ferox(input), ferox(output), what);
}

}  // namespace ostavin_test
