// The run of PARVEX: log and error file, the header file KOPF.TXT, the
// control file PARVEX.CTR, the parameter control file VGL.CTR, then one
// comparison per value name.
#include "common/ctrfile.hpp"
#include "common/fmtrec.hpp"
#include "common/upcase.hpp"
#include "compare/parvex.hpp"

namespace parvex {

// ---------------------------------------------------------------- texts

void upca10(std::string& s) { wsp::upcase_first(s, 10); }

Run::Run() : tool("PARVEX", u, kUnitErr, kUnitLog) {}

// ------------------------------------------------------------------ run

namespace {

// What PARVEX reports for a control file (PARVEX.CTR, VGL.CTR) it cannot
// read; `file_record` names the file.
wsp::ReadFailure control_failure(std::string_view file_record) {
    return {{"**** FEHLER STEUERDATEI ****", wsp::cp850("     prüfen, ob verfügbar "), std::string(file_record)}};
}

[[noreturn]] void list_error(Run& r) {
    r.tool.err_list({"**** FEHLER ERGEBNISDATEI ****"});
    r.tool.fatal_list({wsp::cp850("prüfen, ob Name schon vergeben ")});
}

void start_up(Run& r) {
    wspio::Units& u = r.u;
    wsp::Tool& tool = r.tool;

    r.date = wsp::now();

    if (!tool.open_log()) {
        // The error file is opened after the log; the message goes there
        // when it can be opened, else to the standard error.
        tool.open_err(" ");
        tool.fatal_list({"**** LOG-File nicht zu oeffnen ****"});
    }
    if (!tool.open_err(" ")) tool.fatal_list({"**** FEHLER-DATEI nicht zu oeffnen ****"});

    // Header file: two lines, not shown by this program.
    {
        const wsp::ReadFailure failure{{"**** FEHLER DATEI KOPF.TXT ****", wsp::cp850("     prüfen, ob verfügbar ")}};
        wsp::read_lines(tool, kUnitKopf, "KOPF.TXT", wsp::header_line(72), 2, failure, failure);
    }

    // Control file: four names.
    {
        const wsp::ReadFailure failure = control_failure("     Datei PARVEX.CTR     ");
        const wsp::FileLines ctr =
            wsp::read_lines(tool, kUnitCtr, "PARVEX.CTR", wsp::kControlLine, 4, failure, failure);
        for (std::size_t k = 0; k < 4; ++k) r.names[k] = ctr.texts[k];
    }

    // The comparison list: the fourth name up to its first point, ".VGL".
    {
        const std::string& n4 = r.names[3];
        const std::size_t dot = n4.find('.');
        r.cna = (dot == std::string::npos ? std::string() : n4.substr(0, dot)) + ".VGL";
        if (r.cna.size() < kNameLen) r.cna.resize(kNameLen, ' ');
        wsp::upcase(r.cna);
    }
    tool.log_list({"Datei-Namen aus \"PARVEX.CTR\" gelesen"});
    for (std::size_t k = 0; k < 3; ++k) tool.log_list({r.names[k]});
    tool.log_list({r.cna});

    if (!u.open_in(kUnitVgl, "VGL.CTR")) wsp::read_failed(tool, control_failure("     Datei VGL.CTR        "));
    r.nvar = 3;
}

// Opens the result files of the compared variants (those already open
// stay where they are).
void open_results(Run& r) {
    for (int v = 1; v <= 3; ++v) {
        std::string name = r.names[static_cast<std::size_t>(v - 1)];
        if (wsp::name_not_given(name)) {
            // Only the third variant may be left out: the first two are
            // the base of every comparison.
            if (v < 3) {
                r.tool.err_list({"**** FEHLER EINGABEDATEI ****"});
                r.tool.fatal_list({wsp::cp850("     prüfen, ob verfügbar ")});
            }
            r.nvar = 2;
            continue;
        }
        wsp::upcase(name);
        r.tool.log_list({"Oeffne Datei ", name});
        if (!r.u.is_open(v) && !r.u.open_in(v, trim_right(name))) {
            r.tool.err_list({"**** FEHLER EINGABEDATEI ****"});
            r.tool.fatal_list({wsp::cp850("     prüfen, ob verfügbar ")});
        }
    }
}

// Opens the comparison list unless it is open already. It is never
// created over a result file named in the control file, also when that
// file is not open (no value name before the end of VGL.CTR).
void open_list(Run& r) {
    if (r.u.is_open(kUnitList)) return;
    const std::string list(trim_right(r.cna));
    for (std::size_t k = 0; k < 3; ++k) {
        std::string name = r.names[k];
        if (wsp::name_not_given(name)) continue;
        wsp::upcase(name);
        if (wspio::same_file(list, trim_right(name))) list_error(r);
    }
    if (!r.u.open_out(kUnitList, list)) list_error(r);
}

}  // namespace

bool readbuf(Run& r, std::string& line) {
    wspio::InFile* f = r.u.in(kUnitVgl);
    for (;;) {
        if (f == nullptr || !f->getline(line)) {
            r.vgl_end = 1;
            // Also a parameter file without any value name gets the record:
            // the list is opened for it.
            open_list(r);
            r.u.list(kUnitList, {"*** Daten unvollstaendig ***"});
            return false;
        }
        line = fixlen(line, kCtrLen);
        wsp::upcase(line);
        if (line.compare(0, 2, "CC") != 0) return true;
    }
}

void run() {
    Run r;
    wspio::Units& u = r.u;
    wsp::Tool& tool = r.tool;
    start_up(r);

    std::string line;
    for (;;) {
        if (!readbuf(r, line)) break;

        static const fmtrec::Format F("(9X,A10)");
        std::string dtyp;
        if (fmtrec::read(F, line, {fmtrec::text(dtyp, 10)}) != fmtrec::Status::Ok)
            tool.fatal_list({"**** Lesefehler VGL.CTR ****"});
        upca10(dtyp);
        tool.log_list({"DTYP : ", dtyp});
        if (dtyp.compare(0, 4, "ENDE") == 0) break;

        open_results(r);
        open_list(r);
        tool.log_list({"Anzahl der ERG-Dateien : ", r.nvar});

        const std::optional<Comparison> cmp = read_results(r, dtyp);
        for (int v = 1; v <= r.nvar; ++v)
            if (wspio::InFile* f = u.in(v)) f->rewind();
        if (!cmp) continue;

        const Table table = merge(r.var, r.nvar, [&](const std::string& rec) { tool.log(rec); });
        if (table.beyond) {
            // More stations than the table has rows: the run ends, naming
            // the limit.
            tool.err_list({"**** Anzahl der Profile zu gross ****"});
            tool.fatal({wsp::limit_record("MAXPRF", kMaxRows)});
        }
        tool.log_list({"Vergleich : ", cmp->title});
        print_pages(u, kUnitList, *cmp, r.var, r.nvar, table.rows, r.date);
    }
    // A result file whose reading ended at a line that does not read: its
    // stations after that line are missing from the comparison.
    if (r.incomplete) wsp::stop(1);
}

}  // namespace parvex
