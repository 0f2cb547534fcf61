// Helpers of the converter tests: a temporary working directory, whole-file
// reading and writing, and running a tool's binary in a directory.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testsupport/testkit.hpp"

namespace convtest {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes away.
class TempDir : public testkit::TempDir {
public:
    TempDir() : testkit::TempDir("wspconv") {}
};

// Makes `dir` the working directory until the object goes away.
using ScopedCwd = testkit::InDir;

// The bytes of a file that must be there (throws when it cannot be read).
std::string read_file(const fs::path& p);
void write_file(const fs::path& p, std::string_view bytes);

// The text with every LF turned into CR LF (the line ends the tools write).
std::string crlf(std::string_view lf_text);

// The head of every converter error file (LF line ends).
inline const std::string kErrHead = " Fehlermeldungen : \n" + std::string(18, ' ') + "\n";

// The path of a program in the directory $WSP_BIN.
std::string tool_path(std::string_view name);

// Runs the program with the arguments in `dir`; returns its exit status
// (-1 when it did not end normally). Its standard output and standard
// error go to `out` when given.
int run_tool_in(const fs::path& dir, const std::string& program, std::string* out = nullptr,
                const std::vector<std::string>& args = {});

// One run of a program of $WSP_BIN in a fresh directory.
class ToolRun {
public:
    explicit ToolRun(std::string program) : program_(std::move(program)) {}
    void put(const std::string& name, const std::string& content) const { write_file(dir_ / name, content); }
    void mkdir(const std::string& name) const { fs::create_directory(dir_ / name); }
    // Runs the program in the directory; its exit status (-1 when it did
    // not end normally).
    int run() { return run_tool_in(dir_.path(), tool_path(program_), &console_); }
    std::string file(const std::string& name) const { return read_file(dir_ / name); }
    bool exists(const std::string& name) const { return fs::exists(dir_ / name); }
    const fs::path& path() const { return dir_.path(); }
    // What the program wrote to its standard output and standard error.
    const std::string& console() const { return console_; }

private:
    std::string program_;
    TempDir dir_;
    std::string console_;
};

// A converter run that fails. Texts are written with LF line ends.
struct Failure {
    std::string what;                          // what the case shows
    std::map<std::string, std::string> files;  // the files of the run, the control file among them
    std::vector<std::string> dirs;             // directories in place of files
    std::string err;                           // the error file after its head
    std::string log;                           // the last lines of the log (all of it: log_whole)
    std::optional<std::string> output;         // the output after the run; nullopt: not created
    std::string console;                       // what the program writes to the console
    bool log_whole = false;                    // `log` is the whole log
};

// Runs the program on each case in a fresh directory: it ends with status
// 1, its error file holds the head and `err`, its log is or ends with
// `log`, the output `output_name` exists when `output` is given and then
// holds it, every file of the case is as it was, and the console shows
// `console`.
void expect_failures(const std::string& program, const std::string& output_name, const std::vector<Failure>& cases);

// Reads an LWA file back through the suite's reader: FEROX converts it (as
// MODEL.WSP) and writes one profile file per profile; the reader's test
// driver accepts the data set (NPR 1) and stops at the first SA40 after
// `profiles` profiles, without a message. FEROX's error file must hold
// `ferox_err` when it is given; `after_ferox` looks at the directory after
// FEROX's run.
void read_back_lwa(const std::string& lwa, int profiles, const std::optional<std::string>& ferox_err,
                   const std::function<void(const fs::path&)>& after_ferox = {});

// The profiles of an LWA file that the reader reads: its lines coded "20"
// (deactivated "DD" lines are passed over).
int active_profiles(std::string_view lwa);

// Reads an LWA file that a converter wrote back through the suite's reader
// without a rejection: FEROX converts it with nothing in its error file
// but the head and writes one profile file for every line coded "20"; the
// reader's test driver accepts the data set (NPR 1) and stops at the
// first SA40 without a message. `after_ferox` looks at the directory after
// FEROX's run.
void expect_reads_back(const std::string& lwa, const std::function<void(const fs::path&)>& after_ferox = {});

}  // namespace convtest
