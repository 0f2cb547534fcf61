// The frame shared by the converters into the LWA format (DUNAVEL, SORIMAK,
// KELBRANO, VIRENTA, HOLTEMU): error and log file, control file, the guard
// that keeps the output off the run's other files, the free-format reader,
// the line reader (each keyword-file reader passes over the lines its
// format calls for) and the text helpers.
//
// Units: 19 error file, 17 log file, 15 control file, 11/12/14 inputs,
// 13 the LWA output.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.hpp"
#include "common/fmtrec.hpp"
#include "common/text.hpp"
#include "common/tool.hpp"
#include "common/upcase.hpp"

namespace conv {

inline constexpr int kErrUnit = 19;
inline constexpr int kLogUnit = 17;
inline constexpr int kCtrUnit = 15;
inline constexpr int kOutUnit = 13;

// ------------------------------------------------------------ text helpers

// Columns a..b (1-based, inclusive) of s; the part that lies beyond the end
// of s is left out, so the result may be shorter or empty.
using wsp::cols;

// s cut or blank-padded to n characters.
using wsp::fixlen;

// s without trailing blanks.
using wsp::trim_right;

// Upper-cases the letters a-z among the first n characters of text; every
// other byte (umlauts included) stays as it is.
inline void ucase(std::string& text, int n) { wsp::upcase_first(text, n < 1 ? 0 : static_cast<std::size_t>(n)); }

using wsp::limit_record;

// ------------------------------------------------------------ free format

// One target of a free-format read: an int, a float, a double, a text or
// a file name.
using Free = fmtrec::Target;
// A text of `len` characters: an unquoted value ends at a blank, a comma
// or a slash; the value is cut or blank-padded to `len`.
inline Free text(std::string& s, std::size_t len) { return fmtrec::text(s, len); }
// A file name: like a text, but a slash is part of the value.
inline Free name(std::string& s, std::size_t len) { return fmtrec::file_name(s, len); }

// The record library's list-directed reading as the converters use it: a
// tab separates values like a blank, and a closing quote is followed by a
// separator.
inline constexpr fmtrec::ListOptions kFreeFormat{true, true};

// Reads values in free format (list-directed input) from `record`:
// - values are separated by blanks or by a comma; blanks around a comma
//   belong to the one separator;
// - a comma at the start or two commas with only blanks between them stand
//   for an empty value, which leaves its target unchanged;
// - a slash ends the values; the remaining targets stay unchanged;
// - a text may be quoted ('..' or ".."; a doubled quote stands for one);
// - there are no repeat counts ("3*1.5" is no number).
// Status: Ok; End when the record ends before every target has a value
// (the remaining targets stay unchanged); Error when a value does not read
// as its target's kind (the targets from that one on stay unchanged).
// (fmtrec::read_list with kFreeFormat.)
inline fmtrec::Status read_free(std::string_view record, std::initializer_list<Free> targets) {
    return fmtrec::read_list(record, targets, kFreeFormat);
}
inline fmtrec::Status read_free(std::string_view record, const std::vector<Free>& targets) {
    return fmtrec::read_list(record, targets, kFreeFormat);
}

// ------------------------------------------------------------ line reader

// The width of the line buffer of the keyword-file readers: a shorter
// line is blank-padded to it.
inline constexpr std::size_t kBuffLen = 90;

// The form in which a converter holds the lines of an input, as its
// records need them: the whole line, however long, or the line cut after
// the columns its format reads; either blank-padded to `width` columns
// when shorter.
struct LineForm {
    std::size_t cut = 0;  // the columns kept; 0: the whole line
    std::size_t width = kBuffLen;
};
// The whole line, blank-padded to the 90 columns of the line buffer.
inline constexpr LineForm kWholeLine{};
// Columns 1 to n, blank-padded to n: the line as an (An) format reads it.
constexpr LineForm cut_at(std::size_t n) { return {n, n}; }

// A line in the given form.
std::string hold_line(std::string_view line, LineForm form);

// The lines of an input, each in the form its reader holds them. A source
// reports Ok with the next line, End at the end of the file, Error when a
// line cannot be read (the line is left as it was), and counts the lines
// it has handed out (a line that cannot be read counts too).
class LineSource {
public:
    explicit LineSource(LineForm form = kWholeLine) : form_(form) {}
    virtual ~LineSource() = default;
    fmtrec::Status next(std::string& line);
    // The number in the file of the last line handed out; 0 before the
    // first.
    int line_number() const { return lines_; }

private:
    // The next line as it stands in the file.
    virtual fmtrec::Status fetch(std::string& line) = 0;
    LineForm form_;
    std::string raw_;
    int lines_ = 0;
};

// The lines of an input unit.
class UnitSource : public LineSource {
public:
    UnitSource(wspio::Units& units, int unit, LineForm form = kWholeLine)
        : LineSource(form), units_(units), unit_(unit) {}

private:
    fmtrec::Status fetch(std::string& line) override;

    wspio::Units& units_;
    int unit_;
};

// The next line of an input unit in the given form; false at the end of
// the file.
inline bool read_line(wspio::Units& units, int unit, LineForm form, std::string& line) {
    return UnitSource(units, unit, form).next(line) == fmtrec::Status::Ok;
}

// ------------------------------------------------------------ run frame

class Frame {
public:
    // name: "DUNAVEL"; title: the first log line.
    Frame(std::string name, std::string title);

    wspio::Units units;
    wsp::Tool tool;

    const std::string& name() const { return name_; }
    std::string ctr_name() const { return name_ + ".CTR"; }

    // Opens the error file (its two head records), the log file (its title
    // line) and the control file on unit 15; ends the run with the frame's
    // message when one of them cannot be opened.
    void start();

    // The next line of the control file; false at its end.
    bool control_line(std::string& line);

    // Ends the run with the control-file message
    // "**** FEHLER Steuerdatei NAME.CTR ****" / "     pruefen, ob verfuegbar ".
    [[noreturn]] void control_fatal();

    // Records, each list-directed, to the error or log file.
    void err(std::initializer_list<fmtrec::Item> items) { tool.err_list(items); }
    void log(std::initializer_list<fmtrec::Item> items) { tool.log_list(items); }
    // Writes the records (built with fmtrec::list) into the error file and
    // ends the run with status 1.
    [[noreturn]] void fatal(std::initializer_list<std::string> records);

    // Ends the run with status 1 on an output that cannot be opened: the
    // record "*****  FEHLER AUSGABE-DATEI *****" to the log file and to the
    // error file.
    [[noreturn]] void output_fatal();

    // The output is complete: flushed, and when a record of it could not
    // be written (a full disk) the run ends here with status 1, so that the
    // file does not pass for a converted one (the tool frame names it in
    // the error file with "*****  Schreibfehler Ausgabe-Datei *****").
    void check_written();

    // The data of an input ended early (at a line with too few values, or
    // with a block that the end of the file cuts off): one log record names
    // the line by its number in the file and its text, as
    // "   DATEN-ENDE BEI ZEILE           8 : 7" (the text without trailing
    // blanks).
    void log_data_end(int line_number, std::string_view text);

    // An input of the run: opens `name` (trailing blanks removed) on the
    // unit; false when it cannot be opened. The name is remembered for the
    // output guard either way.
    bool open_input(int unit, std::string_view name);
    // Remembers a file of the run that the output must not replace (an
    // optional input that is opened later, for instance).
    void note_file(std::string_view name);

    // Creates the output on the unit unless it names a file of the run
    // (input, control, log or error file) or cannot be created; false then,
    // and nothing has been truncated. With `append` an existing file keeps
    // its content (a missing one is created empty).
    bool open_output(int unit, std::string_view name, bool append = false);

private:
    bool is_run_file(std::string_view name) const;

    std::string name_, title_;
    std::vector<std::string> run_files_;
};

}  // namespace conv
