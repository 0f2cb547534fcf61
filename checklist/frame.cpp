// The run of TOLBRIN: error and log files, the date, the header file
// KOPF.TXT, the control file TOLBRIN.CTR, the parameter control file
// PRF.CTR, the input files and the check list; then the data set, the
// result file, the vegetation file and the tables.
#include <cstdio>
#include <memory>

#include "fmtrec.hpp"
#include "reader_variant.hpp"
#include "tolbrin.hpp"

namespace tolbrin {

// ------------------------------------------------------------------ run

namespace {

// A name of lines 1 to 3 of TOLBRIN.CTR that marks its file as not given.
bool not_given(std::string_view name) {
    return (!name.empty() && name[0] == '#') || wsp::all_blank(name.substr(0, 3));
}

// Reads the next line as a text of `len` characters; false at the end.
bool line_of(wspio::InFile* f, std::string& line, std::size_t len) {
    if (f == nullptr || !f->getline(line)) return false;
    line.resize(len, ' ');
    return true;
}

void start_up(Run& r) {
    wsp::Comwsp& c = r.c;
    wspio::Units& u = r.u;
    wsp::Tool& tool = r.tool;

    c.A93 = wsp::blanks(60);
    r.D = {0.f, 0.f, 0.f};
    c.IOUT = c.LOGF = kUnitLog;
    c.LERR = kUnitErr;
    r.prf_end = 0;
    r.page = 1;
    for (auto& a : r.PHIMP) a.fill(0.f);

    const wsp::DateTime now = wsp::now();
    c.JAHR = now.year;
    c.MON = now.month;
    c.ITAG = now.day;

    if (!tool.open_err(" ")) {
        std::fputs((fmtrec::list({"**** FEHLER-DATEI nicht zu oeffnen ****"}) + "\n").c_str(),
                   stdout);
        wsp::stop(1);
    }
    if (!tool.open_log()) {
        tool.err_list({"**** LOG-File nicht zu oeffnen ****"});
        tool.fatal({});
    }

    // Header file: two lines of page-header text.
    {
        const bool open = u.open_in(kUnitKopf, "KOPF.TXT");
        wspio::InFile* f = u.in(kUnitKopf);
        if (!open || !line_of(f, r.kopf1, 72) || !line_of(f, r.kopf2, 72)) {
            tool.err_list({"**** FEHLER DATEI KOPF.TXT ****"});
            tool.err_list({"     pruefen, ob verfuegbar "});
            tool.fatal({});
        }
        u.close(kUnitKopf);
    }

    c.IS1 = 0;

    // Control file: four file names in columns 10-69.
    {
        const bool open = u.open_in(kUnitCtr, "TOLBRIN.CTR");
        wspio::InFile* f = u.in(kUnitCtr);
        bool ok = open;
        for (int k = 0; ok && k < 4; ++k) {
            std::string line;
            ok = line_of(f, line, 69);
            if (ok) r.names[static_cast<std::size_t>(k)] = line.substr(9, 60);
        }
        if (!ok) {
            tool.err_list({"**** FEHLER STEUERDATEI ****"});
            tool.err_list({"     pruefen, ob TOLBRIN.CTR verfuegbar "});
            tool.fatal({});
        }
        u.close(kUnitCtr);
    }

    if (!u.open_in(kUnitCtr, "PRF.CTR")) {
        tool.err_list({"**** FEHLER Steuerdatei  ****"});
        tool.fatal({});
    }

    std::string cna = r.names[3];
    upcasez(cna);
    tool.log_list({"Datei-Namen aus \"TOLBRIN.CTR\" :"});
    tool.log(r.names[0]);
    tool.log(r.names[1]);
    tool.log(r.names[2]);
    tool.log(cna);

    c.IIN = kUnitLwa;
    const int units[3] = {kUnitLwa, kUnitErg, kUnitVeg};
    for (int k = 0; k < 3; ++k) {
        std::string name = r.names[static_cast<std::size_t>(k)];
        upcasez(name);
        if (not_given(name)) {
            r.given[static_cast<std::size_t>(k)] = false;
            r.ngiven -= 1;
            continue;
        }
        const std::string_view t = trim_right(name);
        tool.log_list({"Versuche Datei ", t, " zu oeffnen"});
        if (!u.open_in(units[k], t)) {
            tool.err_list({"**** FEHLER EINGABEDATEI ****"});
            tool.err_list({"     Datei : ", t});
            tool.err_list({"     pruefen, ob verfuegbar "});
            tool.fatal({});
        }
    }

    // The check list. The file layer refuses a file that the run has open
    // (an input, the log or the error file).
    if (!u.open_out(kUnitList, trim_right(cna))) {
        tool.err_list({"**** FEHLER ERGEBNISDATEI ****"});
        tool.err_list({"pruefen, ob genuegend Platz auf der Festplatte"});
        tool.fatal({});
    }

    static const fmtrec::Format FDAT("(A,A60)");
    u.put(kUnitLog, FDAT, {" Eingabedaten, Datei: ", r.names[0]});
}

}  // namespace

void run() {
    std::unique_ptr<wsp::Comwsp> cp = wsp::make_comwsp(
        wsp::Limits{kMaxPrf, kMaxPts, kMaxNet, 30, 20});
    wspio::Units units;
    wsp::Tool tool("TOLBRIN", units, kUnitErr, kUnitLog);
    auto r = std::make_unique<Run>(*cp, units, tool);
    wsp::Comwsp& c = *cp;

    start_up(*r);

    read_data_set(*r);
    tool.log_list({"  Eingabedaten gelesen "});
    tool.log_list({c.A90});
    tool.log_list({c.A91});
    tool.log_list({c.A92});
    tool.log_list({c.A93});

    read_results(*r);
    if (r->ngiven == 3) read_vegetation(*r);
    table_loop(*r);

    // Normal end: the closing page-control record of the check list.
    units.put(kUnitList, "\f");
    units.close_all();
}

}  // namespace tolbrin
