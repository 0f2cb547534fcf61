// Test kit of the reader tests: runs the test driver (wsp_reader_driver) in
// a fresh temporary directory on an LWA file and compares its outputs with
// expected files of data/.
//
// Expected files are kept with LF line ends; the driver writes CR LF, so
// expected_file() turns each LF into CR LF before the byte comparison.
// Fixture NAME consists of data/NAME.lwa (the input, copied as NAME.lwa)
// and the expected data/NAME.lst (listing), NAME.err (error file),
// NAME.log (log file) and NAME.state (the driver's standard output).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "reader/comwsp.hpp"
#include "reader/wspein.hpp"

namespace wsptest {

struct DriverRun {
    int status = -1;        // exit status of the driver
    std::string dir;        // the directory it ran in
    std::string listing;    // OUT.LST
    std::string errors;     // OUT.ERR
    std::string log;        // OUT.LOG
    std::string state;      // standard output
};

// A new empty directory under the system's temporary directory; it is
// removed with everything in it when the test program ends.
std::string make_temp_dir();
// The bytes of a file ("" when it is missing).
std::string read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::string& bytes);
// The bytes of data/<file>.
std::string data_file(const std::string& file);
// data/<file> with its LF line ends turned into CR LF.
std::string expected_file(const std::string& file);
// Each LF of the text becomes CR LF.
std::string crlf(const std::string& text);

// Runs the driver on `lwa` written as `name` into a fresh directory
// (--readn when readn_only).
DriverRun run_driver(const std::string& name, const std::string& lwa, bool readn_only = false);

// Compares `actual` with `expected` byte for byte; on a difference the
// failure names the first line that differs.
void expect_same(const std::string& what, const std::string& expected, const std::string& actual);

// Runs fixture data/<name>.lwa and compares all four outputs and the exit
// status (1 where the listing holds a number too wide for its field).
void check_fixture(const std::string& name, bool readn_only = false, int status = 0);

// Reads one data set in this process: the LWA text is written to a file
// of a fresh directory, then readn and wspein run on it (wspda3 as well
// when IVZZ is greater than 0 and `network` is set). The data model and the
// three output streams are returned. NAMDAT is the full name of the file,
// so output files of SA14 land in that directory.
struct ReadResult {
    std::unique_ptr<wsp::Comwsp> c;
    std::string listing, errors, log;
};
ReadResult read_data_set(const std::string& lwa, const wsp::ReaderSettings& settings = wsp::ReaderSettings(),
                         bool network = false);

// One LWA line: the record code in columns 1-2 and each text placed from
// its column (1-based) on; the line ends after the last text.
std::string rec(const std::string& code, std::initializer_list<std::pair<int, std::string>> fields);
// A text right-aligned in w columns.
std::string rj(const std::string& text, std::size_t w);
// Header records SA10 to SA15 of a data set: SA14 with IA, NHYD, IE, the
// digits of columns 22-24 and IKONV (the rest blank), SA15 blank. Each line
// ends with LF.
std::string header(int ia, int nhyd, int ie, const std::string& digits = "000", int ikonv = 0);

}  // namespace wsptest
