// Run frame of FEROX: error, listing and log files, the job from the
// command line or FEROX.CTR, the data set through the input-data reader,
// the conversion phases in their fixed order and the end of the run (status
// 1 when the file holds no data set, the reader rejected the data set or
// passed records over, or a boundary record did not read).
#include <string>

#include "export/ferox.hpp"

namespace ferox {

void run(int argc, const char* const* argv) {
    wspio::Units units;
    wsp::Tool tool("FEROX", units, UERR, ULOG);

    // Listing and error file.
    if (!units.open_out(UERG, "FEROX.ERG") || !tool.open_err(wsp::blanks(18)))
        tool.fatal_list({"**** Error FEHLER-Datei ****"});

    std::string arg = argument_text(argc, argv);

    if (!tool.open_log()) tool.fatal_list({"****  Fehler beim Anlegen der Protokoll-DATEI ****"});
    tool.log_list({"Konvertierungsprogramm LWA --> BERGAN"});
    tool.log_list({});
    tool.log_list({arg});
    tool.log_list({});

    if (trimmed(arg).empty()) {
        // The job comes from the first line of the control file, which
        // stays open (as an input of the run) until the run ends.
        if (!units.open_in(UCTR, "FEROX.CTR")) {
            tool.err_list({"****  Datei FEROX.CTR nicht gefunden ****"});
            tool.fatal_list({"****  Name fuer LWA-Datei nicht definiert ****"});
        }
        std::string line;
        if (!units.getline(UCTR, line)) line.clear();
        arg = wsp::fixlen(line, 60);
    }
    if (trimmed(arg).empty()) tool.fatal_list({"****  Name fuer LWA-Datei nicht definiert ****"});

    const Job job = derive_job(arg);
    tool.log_list({"Argument: ", job.arg});
    tool.log_list({"NAWSP: ", job.stem});
    tool.log_list({"PRONAM ", job.pronam});
    tool.log_list({"NAWSP ", job.nawsp});
    tool.log_list({"Ablaufprotokoll"});
    tool.log_list({" "});
    tool.log_list({"Name der LWA-Datei : ", job.nawsp});
    tool.log_list({"Gewaessername      : ", job.river});
    tool.log_list({"Zustand            : ", job.state});

    // The data set.
    std::unique_ptr<wsp::Comwsp> cp = wsp::make_comwsp();
    wsp::Comwsp& c = *cp;
    c.LERR = UERR;
    c.IIN = UWSP;
    c.IOUT = UERG;
    c.LOGF = ULOG;
    c.IVZZ = 0;
    c.NAMDAT = job.nawsp;
    FeroxReader reader(c, units);
    Export x(c, units, tool, reader, job);

    if (!units.open_in(UWSP, trimmed(job.nawsp))) tool.fatal_list({"*****  WSP-LWA-DATEI nicht lesbar *****"});
    reader.readn();
    reader.wspein();
    if (c.IVZZ > 0) reader.wspda3();
    reader.settle();
    // The reader's acceptance flag, kept before the reach file reuses NPR
    // for the boundary code: a rejected data set is still converted, but
    // the run ends with status 1 (the reader's messages are in the error
    // file). So does a data set whose records the reader passed over
    // because its tables were full: the points and network lines have
    // their coded messages (DG03, DG17), the profiles get one here.
    if (reader.profiles_beyond()) {
        tool.err_list({"**** Anzahl der Profile zu gross ****"});
        tool.err(wsp::limit_record("MAXPRF", c.lim.maxprf));
    }
    // A file without records, or one that ends right after its SA10, holds
    // no data set: the files of one without profiles are written, and the
    // run ends with status 1, the file named.
    if (reader.ended_before_header()) {
        tool.err_list({"*****  WSP-LWA-DATEI nicht lesbar *****"});
        tool.err_list({"     Datei : ", trimmed(job.nawsp)});
    }
    const bool accepted = c.NPR == 1 && !reader.ended_before_header() && !reader.profiles_beyond() &&
                          !reader.points_beyond() && !reader.network_beyond();
    tool.log_list({"Die LWA-Datei enthaelt", c.IE, " Profile "});

    write_profile_files(x);
    units.close(UOUT);
    if (c.IVZZ > 0) write_branch_file(x);
    write_state_file(x);
    write_reach_file(x);

    // The input stays open while the loss file is written, so that no
    // output can ever replace it.
    units.close(UOUT);
    if (x.skip_count == 0) {
        tool.log_list({"Es wurden ", c.IE, " Profil-Dateien angelegt"});
        write_loss_file(x);
        tool.log_list({"Datei VERLUSTE.TMP wurde angelegt"});
    } else {
        tool.log_list({"Es wurden ", c.IE - x.skip_count, " Profil-Dateien angelegt"});
    }
    units.close(UWSP);
    units.close(UCTR);
    tool.log_list({"Ende Umsetzprogramm FEROX "});
    units.close(ULOG);
    units.close(UERR);
    units.close_all();
    if (!accepted || x.read_errors > 0) wsp::stop(1);
}

}  // namespace ferox
