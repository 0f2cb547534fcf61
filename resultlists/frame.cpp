// The run of GOLMIRA: error and log file, the header file, the control
// file, the three steps and the closing lines of the log.
#include <system_error>

#include "common/ctrfile.hpp"
#include "common/fmtrec.hpp"
#include "common/upcase.hpp"
#include "resultlists/golmira.hpp"

namespace fs = std::filesystem;

namespace golmira {

// ---------------------------------------------------------------- texts

// --------------------------------------------------------------- the run

Run::Run(std::string pre)
    : tool("GOLMIRA", u, kUnitErr, kUnitLog),
      title(fixlen("    GOLMIRA Auswertung von WSP-Ergebnislisten", kNameLen)),
      prefix(std::move(pre)) {}

void Run::keep_input(int unit) {
    if (const wspio::InFile* f = u.in(unit)) inputs.push_back(f->path());
}

bool Run::open_output(int unit, std::string_view name) {
    for (const fs::path& in : inputs)
        if (wspio::same_file(name, in.string())) return false;
    return u.open_out(unit, name);
}

std::string command_prefix(int argc, char** argv) {
    std::string args;
    for (int k = 1; k < argc && args.size() < 8; ++k) {
        if (k > 1) args += ' ';
        args += argv[k];
    }
    return fixlen(args, 8);
}

std::vector<std::string> header_places(std::string_view prefix, std::string_view root) {
    std::vector<std::string> names;
    names.emplace_back("KOPF.TXT");
    names.push_back(std::string(root) + "\\BERGAN\\KOPF.TXT");
    bool blank = true;
    for (char ch : prefix)
        if (static_cast<unsigned char>(ch) > ' ') blank = false;
    if (blank)
        names.push_back(std::string(root) + "\\MORVA\\WSP\\KOPF.TXT");
    else
        names.push_back(std::string(prefix) + "\\WSP\\KOPF.TXT");
    return names;
}

std::optional<std::string> find_header(std::string_view prefix, std::string_view root) {
    for (const std::string& n : header_places(prefix, root))
        if (wspio::is_file(n)) return n;
    return std::nullopt;
}

void end_of_run(Run& r) {
    r.tool.log_list({});
    r.tool.log_list({"        ENDE GOLMIRA"});
    wsp::stop(1);
}

namespace {

[[noreturn]] void input_file_error(Run& r) {
    r.tool.err_list({"**** FEHLER EINGABEDATEI ****"});
    r.tool.err_list({"     pruefen, ob verfuegbar"});
    end_of_run(r);
}

void open_error_and_log(Run& r) {
    if (!r.tool.open_err("")) {
        // Nowhere else to say it: the standard output.
        const std::string rec = fmtrec::list({"**** Error FEHLER-Datei ****"}) + "\n";
        std::fwrite(rec.data(), 1, rec.size(), stdout);
        std::fflush(stdout);
        wsp::stop(1);
    }
    if (!r.tool.open_log()) {
        r.tool.err_list({"**** LOG-File nicht zu oeffnen ****"});
        wsp::stop(1);
    }
}

void read_header(Run& r) {
    // Two page-header lines; nothing in the run prints them. A header file
    // that is not found, or that cannot be read, is reported with one
    // record per place looked at: every place when none holds the file,
    // else the places up to the one that does (the last record).
    const std::vector<std::string> places = header_places(r.prefix);
    std::size_t looked = 0;
    while (looked < places.size() && !wspio::is_file(places[looked])) ++looked;
    const bool found = looked < places.size();
    if (found) ++looked;
    wsp::ReadFailure failure{{"**** FEHLER DATEI KOPF.TXT ****", "     pruefen, ob verfuegbar"},
                             [&r] { end_of_run(r); }};
    for (std::size_t k = 0; k < looked; ++k)
        failure.err.push_back("     Datei : " + places[k]);
    if (!found) wsp::read_failed(r.tool, failure);
    const wsp::FileLines head =
        wsp::read_lines(r.tool, kUnitKopf, places[looked - 1], wsp::header_line(80), 2, failure, failure);
    r.inputs.push_back(head.path);
}

void read_control(Run& r) {
    const std::vector<std::string> messages = {"**** FEHLER STEUERDATEI ****",
                                               "     pruefen, ob GOLMIRA.CTR verfuegbar"};
    // No control file: the closing line of the log alone.
    const wsp::ReadFailure missing{messages, [&r] { r.tool.log_list({"        ENDE GOLMIRA"}); }};
    // The control file ends before it names all three files.
    const wsp::ReadFailure short_file{messages, [&r] { end_of_run(r); }};
    const char* name = wspio::exists("GOLMIRA.CTR") ? "GOLMIRA.CTR" : "~~temp.CTR";
    // Three file names and the bank-point mode (columns 10-11, optional).
    const wsp::FileLines ctr = wsp::read_lines(r.tool, kUnitCtr, name, wsp::kControlLine, 3, missing, short_file, 1);
    r.inputs.push_back(ctr.path);
    r.inname = ctr.texts[0];
    r.resname = ctr.texts[1];
    r.outname = ctr.texts[2];
    if (ctr.texts.size() > 3) r.typ = ctr.texts[3].substr(0, 2);
}

}  // namespace

void run(int argc, char** argv) {
    Run r(command_prefix(argc, argv));
    wsp::Tool& tool = r.tool;

    open_error_and_log(r);
    read_header(r);

    tool.log_list({" AUSWERTUNG von WSP-ERGEBNISSEN "});
    tool.log_list({});
    tool.log_list({" Ausgabedateien : *.WKM, *.UEB , *.MAX , *.XLX"});
    tool.log_list({});

    read_control(r);

    r.base = list_base(r.outname);
    wsp::upcase(r.inname);
    wsp::upcase(r.resname);

    tool.log_list({" Datei-Namen aus GOLMIRA.CTR :"});
    if (wspio::OutFile* log = r.u.out(kUnitLog)) {
        log->flush();
        if (log->failed()) {
            tool.err_list({"**** FEHLER LOG-DATEI ****"});
            tool.log_list({"        ENDE GOLMIRA"});
            wsp::stop(1);
        }
    }
    tool.log_list({" ", r.inname});
    tool.log_list({" ", r.resname});
    tool.log_list({});

    if (!r.u.open_in(kUnitResult, trim_right(r.resname))) input_file_error(r);
    r.keep_input(kUnitResult);
    if (!r.u.open_in(kUnitLwa, trim_right(r.inname))) input_file_error(r);
    r.keep_input(kUnitLwa);
    static const fmtrec::Format FA("(A)");
    r.u.put(kUnitLog, FA, {" Eingabedaten gefunden, Datei: " + r.inname});

    if (!r.open_output(kUnitWkm, r.base + std::string(kWkmEnding))) {
        // The list cannot be created (or its name is that of an input):
        // reported like an input file that is not there.
        input_file_error(r);
    }
    r.u.put(kUnitWkm, "~");
    r.u.put(kUnitWkm, "~");
    r.u.put(kUnitWkm, "   Station   Q     WSP    U-li     U-re  W-Tiefe   li  Breite re  Froude  IVZ");

    list_per_discharge(r);

    r.u.close(kUnitResult);
    r.u.close(kUnitLwa);
    r.u.close(kUnitWkm);
    tool.log_list({" Ende erster Teil"});

    wueber(r);
    tool.log_list({});
    tool.log_list({" Ende zweiter Teil"});

    aus(r);
    tool.log_list({" Ende dritter Teil"});
    tool.log_list({});
    tool.log_list({" Ergebnisdateien :"});

    tool.log_list({" ", r.base + "*.WKM", "(Profile fuer jeden Abfluss, mit Wassertiefe!"});
    tool.log_list({" ", r.base + "*.UEB", " (Abfluesse fuer jedes Profil mit Ueberlast)"});
    tool.log_list({" ", r.base + "*.MAX (bordvoller Abfluss pro Profil)"});
    tool.log_list({" ", r.base + "*.XLX (Laengsschnittdaten fuer Excel)"});

    if (r.old_layout) {
        tool.log_list({});
        tool.log_list({"Rechnung mit aelterer Version als TALVO"});
        tool.log_list({"Achtung : Ergebnisformat hat sich geaendert"});
        tool.log_list({});
    }

    tool.log_list({});
    tool.log_list({"        ENDE GOLMIRA"});
    r.u.close(kUnitLog);
    // A run that could not make its station list has no lists per profile;
    // a run that left a station block of the result file out of the lists
    // has lost its values.
    if (r.no_station_list || r.blocks_lost) wsp::stop(1);
}

}  // namespace golmira
