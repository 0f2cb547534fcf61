// The run of GOLMIRA: error and log file, the header file, the control
// file, the three parts and the closing lines of the log.

#include "fmtrec.hpp"
#include "golmira.hpp"
#include "upcase.hpp"

namespace fs = std::filesystem;

namespace golmira {

// ---------------------------------------------------------------- texts

char col(std::string_view s, std::size_t c) { return (c >= 1 && c <= s.size()) ? s[c - 1] : ' '; }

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

std::optional<std::string> find_header(std::string_view prefix, std::string_view root) {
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
    for (const std::string& n : names)
        if (wspio::is_file(n)) return n;
    return std::nullopt;
}

std::string base_name(std::string_view outname) {
    std::string b(trim_right(outname));
    const std::size_t dot = b.find('.');
    if (dot != std::string::npos && dot > 0) b.resize(dot);
    return b;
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

[[noreturn]] void control_file_error(Run& r) {
    r.tool.err_list({"**** FEHLER STEUERDATEI ****"});
    r.tool.err_list({"     pruefen, ob GOLMIRA.CTR verfuegbar"});
    r.tool.log_list({"        ENDE GOLMIRA"});
    wsp::stop(1);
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
    const std::optional<std::string> name = find_header(r.prefix);
    bool ok = name && r.u.open_in(kUnitKopf, *name);
    if (ok) {
        r.keep_input(kUnitKopf);
        // Two page-header lines; nothing in the run prints them.
        static const fmtrec::Format F("(A80)");
        std::string head1, head2;
        ok = r.u.read(kUnitKopf, F, {fmtrec::text(head1, 80)}) == fmtrec::Status::Ok &&
             r.u.read(kUnitKopf, F, {fmtrec::text(head2, 80)}) == fmtrec::Status::Ok;
    }
    r.u.close(kUnitKopf);
    if (!ok) {
        r.tool.err_list({"**** FEHLER DATEI KOPF.TXT ****"});
        r.tool.err_list({"     pruefen, ob verfuegbar"});
        end_of_run(r);
    }
}

void read_control(Run& r) {
    const char* name = wspio::exists("GOLMIRA.CTR") ? "GOLMIRA.CTR"
                       : wspio::exists("~~temp.CTR") ? "~~temp.CTR"
                                                      : nullptr;
    if (name == nullptr || !r.u.open_in(kUnitCtr, name)) control_file_error(r);
    r.keep_input(kUnitCtr);

    static const fmtrec::Format F("(9X,A60)");
    static const fmtrec::Format F4("(9X,A2)");
    std::string* names[3] = {&r.inname, &r.resname, &r.outname};
    for (int k = 0; k < 3; ++k) {
        const fmtrec::Status s = r.u.read(kUnitCtr, F, {fmtrec::text(*names[k], kNameLen)});
        if (s == fmtrec::Status::End) {
            // The control file ends before it names all three files.
            r.u.close(kUnitCtr);
            r.tool.err_list({"**** FEHLER STEUERDATEI ****"});
            r.tool.err_list({"     pruefen, ob GOLMIRA.CTR verfuegbar"});
            end_of_run(r);
        }
        if (s != fmtrec::Status::Ok) {
            r.u.close(kUnitCtr);
            if (k < 2) control_file_error(r);
            r.tool.err_list({"**** FEHLER ERGEBNISDATEI ****"});
            end_of_run(r);
        }
    }
    std::string typ;
    if (r.u.read(kUnitCtr, F4, {fmtrec::text(typ, 2)}) == fmtrec::Status::Ok) r.typ = typ;
    r.u.close(kUnitCtr);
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

    r.base = base_name(r.outname);
    wsp::upcase(r.base);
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

    if (!r.open_output(kUnitWkm, r.base + ".WKM")) {
        // The list cannot be created (or its name is that of an input).
        tool.err_list({"**** FEHLER ERGEBNISDATEI ****"});
        tool.err_list({"     pruefen, ob verfuegbar"});
        end_of_run(r);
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
    if (r.failed) wsp::stop(1);
}

}  // namespace golmira
