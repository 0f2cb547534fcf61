/*
 * Runs the common frame of the LWA converters: start opens the error file, the log file and the
 * control file in that order, noting each name, and every later input goes through open_input,
 * which notes it too. open_output refuses any noted name before creating a file, so the output
 * cannot replace a file of the run. Errors go to the error file and end the run through
 * tool.fatal.
 */
#include "converters/frame.hpp"

#include <cstdio>
#include <optional>
#include <system_error>

namespace conv {

namespace fs = std::filesystem;

// ------------------------------------------------------------ line reader

std::string hold_line(std::string_view line, LineForm form) {
    // Cut first, then pad: cut_at(10) turns a 15-column line into its first 10 columns; kWholeLine
    // keeps a 150-column line whole and pads a 12-column one to 90.
    if (form.cut != 0 && line.size() > form.cut) line = line.substr(0, form.cut);
    std::string held(line);
    if (held.size() < form.width) held.resize(form.width, ' ');
    return held;
}

fmtrec::Status LineSource::next(std::string& line) {
    const fmtrec::Status st = fetch(raw_);
    // End counts no line; an Error counts one but leaves line as it was, since only Ok assigns it.
    if (st == fmtrec::Status::End) return st;
    ++lines_;
    if (st == fmtrec::Status::Ok) line = hold_line(raw_, form_);
    return st;
}

fmtrec::Status UnitSource::fetch(std::string& line) {
    return units_.getline(unit_, line) ? fmtrec::Status::Ok : fmtrec::Status::End;
}

// ------------------------------------------------------------ run frame

Frame::Frame(std::string name, std::string title)
    : tool(name, units, kErrUnit, kLogUnit), name_(std::move(name)), title_(std::move(title)) {}

void Frame::start() {
    // The head of the error file: "Fehlermeldungen : " and a record of 18
    // blanks.
    if (!tool.open_err(std::string(18, ' '))) {
        // Without an error file the message can only go to standard output, after which the units
        // are closed and the run stops.
        const std::string r = fmtrec::list({"**** Error FEHLER-Datei ****"});
        std::fwrite(r.data(), 1, r.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        units.close_all();
        wsp::stop(1);
    }
    note_file(name_ + ".ERR");
    if (!tool.open_log()) fatal({fmtrec::list({"*****  Fehler Protokoll-Datei *****"})});
    note_file(name_ + ".LOG");
    log({title_});
    if (!open_input(kCtrUnit, ctr_name())) control_fatal();
}

bool Frame::control_line(std::string& line) { return units.getline(kCtrUnit, line); }

void Frame::control_fatal() {
    fatal({fmtrec::list({"**** FEHLER Steuerdatei " + ctr_name() + " ****"}),
           fmtrec::list({"     pruefen, ob verfuegbar "})});
}

void Frame::fatal(std::initializer_list<std::string> records) {
    for (const std::string& r : records) tool.err(r);
    tool.fatal({});
}

void Frame::output_fatal() {
    static const char* const kRecord = "*****  FEHLER AUSGABE-DATEI *****";
    log({kRecord});
    fatal({fmtrec::list({kRecord})});
}

void Frame::check_written() {
    wspio::OutFile* out = units.out(kOutUnit);
    if (out) out->flush();
    // output_fatal does not return, so out is not null below.
    if (!out) output_fatal();
    // The run's end names the file with the write-error message.
    if (out->failed()) tool.fatal({});
}

void Frame::log_data_end(int line_number, std::string_view text) {
    log({"  DATEN-ENDE BEI ZEILE", line_number, ": ", trim_right(text)});
}

bool Frame::open_input(int unit, std::string_view name) {
    const std::string_view n = trim_right(name);
    note_file(n);
    return units.open_in(unit, n);
}

void Frame::note_file(std::string_view name) { run_files_.emplace_back(trim_right(name)); }

bool Frame::is_run_file(std::string_view name) const {
    // Empty entries are skipped; names are compared by wspio::same_file, not as text.
    for (const std::string& f : run_files_)
        if (!f.empty() && wspio::same_file(name, f)) return true;
    return false;
}

bool Frame::open_output(int unit, std::string_view name, bool append) {
    const std::string_view n = trim_right(name);
    // The check comes before open_out, so a refused name is never truncated.
    if (n.empty() || is_run_file(n)) return false;
    return units.open_out(unit, n, append);
}

}  // namespace conv
