// The run of TOLBRIN: error and log files, the date, the header file
// KOPF.TXT, the control file TOLBRIN.CTR, the parameter control file
// PRF.CTR, the input files and the check list; then the data set, the
// result file, the vegetation file and the tables.
#include <cstdio>
#include <memory>

#include "checklist/reader_variant.hpp"
#include "checklist/tolbrin.hpp"
#include "common/ctrfile.hpp"
#include "common/fmtrec.hpp"

namespace tolbrin {

// ------------------------------------------------------------------ run

namespace {

// What TOLBRIN reports when it cannot read its header file or its control
// file (also one that ends early).
const wsp::ReadFailure kHeaderFailure{{"**** FEHLER DATEI KOPF.TXT ****", "     pruefen, ob verfuegbar "}};
const wsp::ReadFailure kControlFailure{{"**** FEHLER STEUERDATEI ****", "     pruefen, ob TOLBRIN.CTR verfuegbar "}};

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
        const wsp::FileLines head = wsp::read_lines(tool, kUnitKopf, "KOPF.TXT", wsp::header_line(72), 2,
                                                    kHeaderFailure, kHeaderFailure);
        r.kopf1 = head.texts[0];
        r.kopf2 = head.texts[1];
    }

    c.IS1 = 0;

    // Control file: four file names.
    {
        const wsp::FileLines ctr = wsp::read_lines(tool, kUnitCtr, "TOLBRIN.CTR", wsp::kControlLine, 4,
                                                   kControlFailure, kControlFailure);
        for (std::size_t k = 0; k < 4; ++k) r.names[k] = ctr.texts[k];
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
        if (wsp::name_not_given(name)) {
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
        tool.err_list({"     Datei : ", trim_right(cna)});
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

    const bool complete = read_data_set(*r);
    tool.log_list({"  Eingabedaten gelesen "});
    tool.log_list({c.A90});
    tool.log_list({c.A91});
    tool.log_list({c.A92});
    tool.log_list({c.A93});

    read_results(*r);
    const bool none_found = no_profile_found(*r);
    if (r->ngiven == 3) read_vegetation(*r);
    table_loop(*r);

    // Normal end: the closing page-control record of the check list. A
    // data set without a profile, or a result file without any profile of
    // the data set, ends the run with status 1 once the check list is
    // written; so does a data set that the reader rejected or could not
    // take whole.
    units.put(kUnitList, "\f");
    units.close_all();
    if (none_found || !complete) wsp::stop(1);
}

}  // namespace tolbrin
