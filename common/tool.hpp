// Tool frame: error and log files, the fatal-error path, the exit status,
// the clock, and the code-page-850 form of the system's German texts.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/files.hpp"
#include "common/fmtrec.hpp"

namespace wsp {

// ------------------------------------------------------------ code page 850

// The code page 850 bytes of a UTF-8 text (the system's German texts are
// written in the source as UTF-8 and converted with this one function:
// "ä" -> 0x84, "ö" -> 0x94, "ü" -> 0x81, "Ü" -> 0x9A, ...). A character with
// no code page 850 byte becomes '?'; bytes that are not valid UTF-8 pass
// through unchanged.
std::string cp850(std::string_view utf8);

// ------------------------------------------------------------------ clock

struct DateTime {
    int year, month, day, hour, minute, second, hundredth;
};
// The current local date and time; when SOURCE_DATE_EPOCH is set to a
// number of seconds (plain decimal digits) it gives that moment in UTC
// instead, with hundredth 0. Any other value of it is ignored.
DateTime now();
// "dd.mm.yyyy"
std::string date_text(const DateTime& t);

// ------------------------------------------------------------ fatal errors

// Thrown by Tool::fatal() (and by stop()) to end the run; caught by
// run_tool(), which returns its status as the exit status.
struct ToolExit {
    int status;
};

// The frame of one batch tool run. A tool's main is
//     int main(int argc, char** argv) {
//         return wsp::run_tool([&] { ferox::run(argc, argv); });
//     }
// run_tool returns 0 when the body returns or calls stop(0), 1 when it ends
// through fatal() or an unexpected exception; every file of the run is
// flushed and closed in either case (objects owning them are unwound, and
// the units of a Tool that outlives the body are closed). An unexpected
// exception leaves a plain message in the tool's error file when it has
// one (else on the standard error). The body runs as a run of the file
// layer (wspio::begin_run): no output replaces a file that the run has
// read, and an output not yet written to keeps its content when the run
// fails. Fitted fields are on for the run (fmtrec.hpp): an F field too
// narrow for its decimals gets fewer. However the run ends, it ends with 1
// when an output of it could not be written (wspio::failed_outputs(), e.g.
// a full disk) or holds numbers written as asterisks
// (wspio::overflowed_outputs()), and the list-directed records naming each
// such file are appended to the tool's error file (on the standard error
// when the error file is one that could not be written, or cannot be
// written to): "*****  Schreibfehler Ausgabe-Datei *****" and
// "     Datei : NAME" for a file that could not be written;
// "*****  Zahl zu breit fuer ihr Feld *****",
// "     Datei : NAME", "     erster Wert : VALUE (FIELD)" and
// "     Anzahl der Werte :" with the count for one with asterisks.
int run_tool(const std::function<void()>& body);

// Ends the run with the given status (0: an orderly stop).
[[noreturn]] void stop(int status = 0);

// The run does not do all it was asked to, for a reason found where the
// tool's own code does not look (the input-data reader stopped before the
// first profile of its data set), and the error file already says why: the
// run goes on as it would, and ends with status 1 however it ends. No
// effect outside run_tool.
void fail_at_end();

// The record that names a table limit, " MAXPRF = 1000": a blank, the
// limit's name, " = " and its value.
std::string limit_record(std::string_view name, int value);

// The error and log files of a tool, on its unit numbers.
class Tool {
public:
    // name: "FEROX"; files are NAME.ERR and NAME.LOG in the working dir.
    // The Tool is the run's tool while it exists: run_tool reports an
    // unexpected failure into its error file and closes its units.
    Tool(std::string name, wspio::Units& units, int err_unit, int log_unit);
    ~Tool();
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    const std::string& name() const { return name_; }
    wspio::Units& units() { return units_; }
    int err_unit() const { return err_; }
    int log_unit() const { return log_; }

    // Opens NAME.ERR and writes the list-directed record "Fehlermeldungen : "
    // followed by `second` (the tool's own second record, written as given).
    bool open_err(std::string_view second);
    bool open_log();

    // A message to the error file / log file (one record, as given; a
    // formatted text charges its overflows to that file).
    void err(std::string_view record);
    void log(std::string_view record);
    void err(const fmtrec::Text& record);
    void log(const fmtrec::Text& record);
    // List-directed records.
    void err_list(std::initializer_list<fmtrec::Item> items);
    void log_list(std::initializer_list<fmtrec::Item> items);

    // Writes the records to the error file (to the standard error when no
    // error file is open), closes every unit and ends the run with status 1.
    // Must be called inside run_tool.
    [[noreturn]] void fatal(std::initializer_list<std::string_view> records);
    [[noreturn]] void fatal_list(std::initializer_list<fmtrec::Item> items);

private:
    std::string name_;
    wspio::Units& units_;
    int err_, log_;
};

}  // namespace wsp
