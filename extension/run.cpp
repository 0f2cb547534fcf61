// Run frame of OSTAVIN: error and log files, the three names of
// OSTAVIN.CTR, the data set through the reader (its listing into the log
// file) and the network table, the extension file, the two passes, the
// writer (which reads the boundary records on as it writes them) and the
// end of the run: status 1, though the new file is written, when the
// input holds no data set, the extension file does not read or one of its
// values is not used for a reason the error file names.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/fmtrec.hpp"
#include "common/text.hpp"
#include "extension/ostavin.hpp"

namespace ostavin {

namespace {

// The record that names the file a message is about.
std::string file_record(const std::string& name) { return fmtrec::list({"     Datei : ", name}); }

}  // namespace

void run() {
    wspio::Units units;
    wsp::Tool tool("OSTAVIN", units, UERR, ULOG);

    // Error file and log file.
    if (!tool.open_err(wsp::blanks(18))) tool.fatal_list({"**** Error FEHLER-Datei ****"});
    if (!tool.open_log()) tool.fatal_list({"****  Fehler beim Anlegen der Protokoll-DATEI ****"});
    tool.log_list({"Datenerweiterung WSP-Daten im LWA-Format"});
    tool.log_list({});

    // The control file: the names of the input, extension and output file.
    // It stays open (as an input of the run) until the run ends.
    std::string names[3];
    bool ctr_ok = wspio::exists("OSTAVIN.CTR") && units.open_in(UCTR, "OSTAVIN.CTR");
    for (int k = 0; k < 3 && ctr_ok; ++k) {
        std::string line;
        if (!units.getline(UCTR, line)) ctr_ok = false;
        names[k] = wsp::trimmed(wsp::fixlen(line, 120));
    }
    if (!ctr_ok) {
        tool.err_list({"****  Datei OSTAVIN.CTR nicht gefunden ****"});
        tool.fatal_list({"****  Name fuer WSP-Datei nicht definiert ****"});
    }
    const std::string& nwsp = names[0];
    const std::string& nerw = names[1];
    const std::string& nerg = names[2];
    tool.log_list({"Name der WSP-Datei : ", nwsp});
    tool.log_list({"Name der ERW-Datei : ", nerw});
    tool.log_list({"Name der ERG-Datei : ", nerg});

    if (!units.open_in(UWSP, nwsp)) tool.fatal_list({"*****  alte WSP-DATEI nicht lesbar *****"});
    // The output is never opened on a file of the run: the open files are
    // refused by the file layer, the extension file (opened later) here.
    const bool erg_existed = wspio::exists(nerg);
    if (wspio::same_file(nerg, nerw) || !units.open_out(UOUT, nerg)) {
        const std::string records[] = {fmtrec::list({"**** Error FEHLER-Datei ****"}), file_record(nerg)};
        for (const std::string& r : records) tool.log(r);
        tool.fatal({records[0], records[1]});
    }

    // The data set. The reader's listing, its message blocks and the
    // comment lines it echoes go into the log file: the output file holds
    // LWA records only.
    std::unique_ptr<wsp::Comwsp> cp = wsp::make_comwsp(limits());
    wsp::Comwsp& c = *cp;
    c.IIN = UWSP;
    c.IOUT = ULOG;
    c.LERR = UERR;
    c.LOGF = ULOG;
    c.IVZZ = 0;
    auto reader = std::make_unique<OstavinReader>(c, units);
    reader->readn();
    reader->wspda1();

    // A data set or an extension file beyond the tables is never cut: the
    // run ends with the records given and without a new LWA file (a file
    // of that name that was there stays as it was).
    auto no_new_file = [&](std::initializer_list<std::string> records) {
        for (const std::string& r : records) tool.err(r);
        if (!erg_existed) {
            units.close(UOUT);
            wspio::remove_file(nerg);
        }
        tool.fatal({});
    };
    if (reader->profiles_beyond())
        no_new_file(
            {fmtrec::list({"**** Anzahl der Profile zu gross ****"}), wsp::limit_record("MAXPRF", c.lim.maxprf)});
    if (const int I = reader->points_beyond(); I > 0)
        no_new_file({fmtrec::list({"**** Profil", c.STAT(I), " : Punktanzahl zu gross ****"}),
                     wsp::limit_record("MAXPKT", c.lim.maxpts)});

    // A file without records, or one that ends right after its SA10, holds
    // no data set: the new file is written without profiles, and the run
    // ends with status 1, the file named.
    bool failed = false;
    if (reader->ended_before_header()) {
        tool.err_list({"*****  alte WSP-DATEI nicht lesbar *****"});
        tool.err(file_record(nwsp));
        failed = true;
    }

    if (c.IVZZ > 0) reader->wspda3();

    tool.log_list({"Anzahl der Profile in WSP-Datei :", c.IE});

    // An extension file that does not exist is created empty, and the data
    // set is written back unextended; the error file says so.
    const bool erw_existed = wspio::exists(nerw);
    if (!erw_existed) {
        wspio::OutFile f;
        if (f.open(nerw)) f.close();
    }
    if (!units.open_in(UERW, nerw)) {
        tool.err_list({"*****  Fehler beim Anlegen der STR-DATEI *****"});
        tool.fatal({file_record(nerw)});
    }
    // The run also ends with status 1 once the new data set is written when
    // the extension file does not read, the extension would push a profile
    // beyond its points, or the scan never reached an extension profile.
    auto ext = std::make_unique<Extension>();
    if (erw_existed) {
        int iend = 0, ierr = 0;
        const int msgno = 0;
        readerw(units, tool, UERW, nerw, iend, ierr, *ext, msgno);
        if (ierr > 0) failed = true;
        // An extension file without data lines (empty, or a heading alone:
        // also one that an earlier run created empty) extends nothing; the
        // data set is written back unextended, and the error file says so.
        if (ext->no_data) {
            tool.err_list({"**** Erweiterungsdatei leer, keine Punkte ****"});
            tool.err(file_record(nerw));
        }
        switch (ext->beyond) {
            case Extension::Beyond::None:
                break;
            case Extension::Beyond::Profiles:
                no_new_file({fmtrec::list({"**** Anzahl der Profile zu gross ****"}), file_record(nerw),
                             wsp::limit_record("MAXPRF", kMaxErw)});
                break;
            case Extension::Beyond::Points:
                no_new_file({fmtrec::list({"**** Profil", ext->beyond_at, " : Punktanzahl zu gross ****"}),
                             file_record(nerw), wsp::limit_record("MAXPKT", kMaxErwPts)});
                break;
        }
    } else {
        tool.err_list({"**** Erweiterungsdatei nicht gefunden, leer angelegt ****"});
        tool.err(file_record(nerw));
    }
    tool.log_list({"Anzahl der Profile in ERW-Datei :", ext->NERW});
    units.close(UERW);

    const ScanOrder so = scan_order(c, *ext, reader.get());
    if (extend_right(c, *reader, *ext, so, tool) > 0) failed = true;
    tool.log_list({" rechte Seite erweitert"});
    if (extend_left(c, *reader, *ext, so, tool) > 0) failed = true;
    tool.log_list({" linke Seite erweitert"});
    if (report_unused(*ext, tool) > 0) failed = true;

    tool.log_list({"Neue Datei OSTAVIN.WSP wird erstellt"});
    // The input stays open up to here: the writer reads the lines after
    // the profile list (network lines left, SA40 and the lines after it)
    // from it as it writes them.
    write_lwa(units, UOUT, c, *reader);
    units.close(UWSP);
    tool.log_list({"Ende Programm OSTAVIN "});
    units.close(ULOG);
    units.close(UERR);
    units.close_all();
    if (failed) wsp::stop(1);
}

}  // namespace ostavin
