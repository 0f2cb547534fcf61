// Data-set frame of the reader: initialisation, the header records SA10 to
// SA16, the output files of SA14, the listing page header, the coded-message
// frame, the end-of-list checks, the rejection and the skip to the next
// data set.
#include <cmath>
#include <string>
#include <string_view>

#include "common/fmtrec.hpp"
#include "common/tool.hpp"
#include "reader/wspein.hpp"

namespace wsp {

// ---------------------------------------------------------------- messages

int Reader::mode_digit() const { return set.mode_two_digits ? 10 * c.KDIG2 + c.KDIG3 : c.KDIG3; }

// Starts a new listing page: a form feed, then the header block with the titles, the program line,
// the date, the project texts and page number IS, and, when `title` is set, the heading for the
// input data. The page counter goes up after it is printed, so the first page after initialise()
// shows 1 and the next shows 2.
void Reader::page_header(bool title) {
    static const fmtrec::Format FHEAD(
        "(6X,A72,/,6X,A72,/,/,6X,'STATIONAERE    WASSERSPIEGELLAGEN ',/,/,/,6X,A32,12X,'DATUM :',2X,A11,/,/,"
        "6X,'PROJEKT  ',4X,A60,/,6X,A9,4X,A60,/,6X,'VARIANTE ',4X,A60,/,"
        "6X,'DATEI    ',4X,A30,11X,'SEITE',I6,/)");
    static const fmtrec::Format FTITLE("(40X,'EINGABEDATEN',/,40X,'############')");
    u.put(c.IOUT, std::string_view("\f"));
    u.put(c.IOUT, FHEAD,
          {fixlen(c.KOPF1, 72), fixlen(c.KOPF2, 72), fixlen(set.program_line, 32), fixlen(c.KDATUM, 10),
           fixlen(c.A90, 60), fixlen(set.state_label, 9), fixlen(c.A91, 60), fixlen(c.A92, 60),
           fixlen(c.A93, 60), c.IS});
    if (title) u.put(c.IOUT, FTITLE, {});
    ++c.IS;
}

void Reader::station_line(int I) {
    static const fmtrec::Format F("(13X,'Station ',F10.2,' m')");
    // Writes the station line only when IA is 0; with IA above 0 the input is listed in full
    // instead.
    if (c.IA == 0) u.put(c.IOUT, F, {c.STAT(I)});
}

void Reader::err_station(int I, std::string_view text) {
    static const fmtrec::Format F("(' Stat.',F10.2,' : ',A)");
    // Every station message in the error file has this form: the station of profile I, then the
    // message text.
    u.put(c.LERR, F, {c.STAT(I), text});
}

void Reader::block(std::string_view text, std::string_view code, bool to_err) {
    static const fmtrec::Format F("(/,6X,A,A)");
    u.put(c.IOUT, F, {text, code});
    // The same two lines go to the listing and, when `to_err` is set, to the error file as well.
    if (to_err) u.put(c.LERR, F, {text, code});
}

void Reader::missing_block(std::string_view code, bool to_err) {
    static const fmtrec::Format F("(/,6X,'***** SA',A2,' fehlt',' ******  DR01  *****')");
    u.put(c.IOUT, F, {code});
    if (to_err) u.put(c.LERR, F, {code});
}

void Reader::dl01(int I) {
    static const fmtrec::Format F("(3X,'Station:',F10.3,'  *** Lesefehler SA',A,' ***')");
    // The record named in the message is the one the settings give, or the code of the current
    // record when the settings leave it empty.
    const std::string code = set.dl01_records.empty() ? c.KARTE : set.dl01_records;
    u.put(c.IOUT, F, {c.STAT(I), code});
    err_station(I, "DL01 : Lesefehler SA" + code);
    // A read error clears NPR, so the data set is no longer accepted, and reading goes on with the
    // next record instead of stopping at the bad one.
    c.NPR = 0;
    readn();
}

// ---------------------------------------------------------- initialisation

void Reader::initialise() {
    // NPR starts at 1: the data set counts as accepted until a check clears it.
    c.IS = c.IZ = c.NPR = 1;
    c.IVA = c.I6 = c.IZ1 = c.IVZZ = c.NKA22 = c.NVARNT = c.JEI = c.MFA = c.MFM = 0;
    c.DHWMAX = 2.0f;
    c.VFMAX = 8.0f;
    c.HZVMAX = 1.0f;
    c.FAKLHGR = 5.0f;
    c.FFMAX = 5000.0f;
    c.IXY[0] = 100;
    c.IXY[2] = 500;
    for (auto* a : {&c.IDP, &c.KZW, &c.IVZ, &c.C8B, &c.NGK}) a->fill(0);
    for (auto* a : {&c.H, &c.EH, &c.ZETA, &c.UL, &c.UF, &c.UR, &c.DKUK, &c.DKOK, &c.B, &c.FP, &c.UP, &c.HKRU,
                    &c.BWU, &c.RMU, &c.WU, &c.SWW, &c.ULST, &c.UFST})
        a->fill(0.0f);
    c.HWP.fill(0.0);
    c.RWP.fill(0.0);
    c.FROU.fill(0.5f);
    c.C8A.fill(set.c8a_start);
    c.RKST.fill(0.0f);
    c.SVA.fill(0.0f);
    c.KFLAG.fill(1);
    for (auto* a : {&c.DMX1, &c.DMX2, &c.DMX3}) a->fill(0.0f);
    // Index 1 is written only when the arrays have elements, so an empty array is left untouched.
    if (c.DMX1.size() > 0) {
        c.DMX1(1) = 0.001f;
        c.DMX2(1) = 0.005f;
        c.DMX3(1) = 0.001f;
    }
    for (auto* a : {&c.BEM1, &c.BEM2, &c.BEM3}) a->fill(blanks(25));
    // Resets the count of missing SA11 to SA13 records for each new data set.
    missing_ = 0;
}

// ------------------------------------------------------------------ wspein

void Reader::wspein() {
    // Each pass of the loop below reads one data set. It returns once a data set is accepted, on
    // the end record 99, or after a rejection when the settings do not ask for rejected data sets
    // to be skipped.
    initialise();
    ended_before_header_ = false;
    if (c.KARTE == "99") {
        // No record at all: the caller names the file.
        ended_before_header_ = file_ended_;
        return;
    }
    for (bool first = true;; first = false) {
        header_missing_ = false;
        if (!header_records()) {
            // The reader stops before the first profile of a data set whose
            // header record it reported missing or unreadable (DR01): the
            // run has no data set to work on, and ends with status 1
            // whatever it writes. A file that ends right after its first
            // SA10 leaves no message here: the caller names the file.
            if (header_missing_)
                fail_at_end();
            else if (first && file_ended_)
                ended_before_header_ = true;
            return;
        }
        // The profile list says how it ended: with its end record, with the data ending, by giving
        // up, or by overflow.
        const ListEnd end = profile_list();
        if (end == ListEnd::EndOfData) {
            // The list ended without its end record: only the profiles read
            // are there, so IE says how many.
            c.IE = sa20_count_;
            list_ended_by_end();
            return;
        }
        if (end == ListEnd::GiveUp) {
            // Too many missing records: the data set is given up, and with
            // it the acceptance.
            c.IE = sa20_count_;
            c.NPR = 0;
            if (!set.skip_rejected) return;
        } else {
            // After an overflow, end_of_list gets 2 and keeps IE as it stands; otherwise it gets
            // 1, compares IE from SA14 with the count of SA20 records and takes that count.
            end_of_list(end == ListEnd::Overflow25 ? 2 : 1);
            if (c.NPR == 1) return;
            static const fmtrec::Format FABORT("(/,/,6X,'***** RECHNUNG ABGEBROCHEN WSPDA1 *****')");
            u.put(c.IOUT, FABORT, {});
            u.put(c.LERR, FABORT, {});
            if (c.KARTE == "99" || !set.skip_rejected) return;
        }
        do {
            // Skips to the next SA10 or to 99, so the next pass starts at a data set's header with
            // `first` false.
            readn();
        } while (c.KARTE != "10" && c.KARTE != "99");
        if (c.KARTE == "99") return;
    }
}

// ---------------------------------------------------------- header records

bool Reader::header_records() {
    // A two-character record code, then 60 columns of text.
    static const fmtrec::Format FTEXT("(A2,A60)");
    std::string code;

    // SA10: lines up to the first SA10 are read in its place.
    if (c.KARTE != "10") {
        // A first record other than SA10 is reported as a missing SA10 (DR01), and the header is
        // flagged missing.
        missing_block("10", true);
        header_missing_ = true;
        readn();
    }
    // Every record up to the first SA10 is read into A90, so A90 ends up with the SA10 text; a 99
    // met first ends the data set.
    for (;;) {
        if (c.KARTE == "99") return false;
        const bool ten = c.KARTE == "10";
        fmtrec::read(FTEXT, c.CARD, {code, fmtrec::text(c.A90, 60)});
        readn();
        if (ten) break;
    }
    if (c.KARTE == "99") return false;

    // SA11, SA12, SA13
    const char* codes[3] = {"11", "12", "13"};
    std::string* texts[3] = {&c.A91, &c.A92, &c.A93};
    // SA11 to SA13 are each optional, in this order. A missing one is reported and counted, and
    // the current record is then checked against the next code.
    for (int k = 0; k < 3; ++k) {
        if (c.KARTE == codes[k]) {
            fmtrec::read(FTEXT, c.CARD, {code, fmtrec::text(*texts[k], 60)});
            readn();
            if (k == 0) missing_ = 0;
            // A third title whose first character is a blank or a control character counts as
            // empty and is filled as the settings ask; otherwise it is left as read.
            if (k == 2 && static_cast<unsigned char>(c.A93[0]) <= ' ') {
                if (set.title_fill == ReaderSettings::TitleFill::FileName)
                    c.A93 = fixlen(c.NAMDAT, 60);
                else if (set.title_fill == ReaderSettings::TitleFill::Blanks)
                    c.A93 = blanks(60);
            }
        } else {
            missing_block(codes[k], true);
            header_missing_ = true;
            ++missing_;
        }
    }

    if (!read_sa14()) return false;
    read_sa15();
    read_sa16();
    return true;
}

bool Reader::read_sa14() {
    // Three layouts of SA14. The seven-switch layout is checked first, so it wins over the
    // eight-switch one; the plain layout reads no switches.
    static const fmtrec::Format FSA14("(A2,3I2,3I4,1X,3I1,7I4,8I2,3X,F6.2,I1)");
    static const fmtrec::Format FSA14V("(A2,3I2,3I4,1X,3I1,7I4,19X,F6.2,I1)");
    static const fmtrec::Format FSA14S("(A2,3I2,3I4,1X,3I1,7I4,7I2,5X,F6.0,I1)");
    static const fmtrec::Format FLIST(
        "(/,/,6X,' IA  NHYD  NCAR   IE   IPR  IPAU','  IDAT  IAUTO IFORM  NN    SM    NFROU',/,"
        "4X,I4,I5,8I6,F8.2,I5)");

    std::string code;
    int ia = 0, nhyd = 0, ncar = 0, ie = 0, ipr = 0, ipau = 0, d1 = 0, d2 = 0, d3 = 0;
    int iauto = 0, ikonv = 0, kzeil = 0, nposey = 0, nbeta = 0, iform = 0, nn = 0;
    int sw[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    float sm = 0;
    int nfrou = 0;
    // The fields go into locals first, so the data model is changed only when the whole record
    // reads. Setting KARTE to 99 makes the reader treat the input as ended.
    bool ok = c.KARTE == "14";
    if (ok) {
        fmtrec::Status st;
        if (set.seven_switches)
            st = fmtrec::read(FSA14S, c.CARD,
                              {code, ia, nhyd, ncar, ie, ipr, ipau, d1, d2, d3, iauto, ikonv, kzeil, nposey, nbeta,
                               iform, nn, sw[0], sw[1], sw[2], sw[3], sw[4], sw[5], sw[6], sm, nfrou});
        else if (set.output_switches)
            st = fmtrec::read(FSA14, c.CARD,
                              {code, ia, nhyd, ncar, ie, ipr, ipau, d1, d2, d3, iauto, ikonv, kzeil, nposey, nbeta,
                               iform, nn, sw[0], sw[1], sw[2], sw[3], sw[4], sw[5], sw[6], sw[7], sm, nfrou});
        else
            st = fmtrec::read(FSA14V, c.CARD,
                              {code, ia, nhyd, ncar, ie, ipr, ipau, d1, d2, d3, iauto, ikonv, kzeil, nposey, nbeta,
                               iform, nn, sm, nfrou});
        ok = st == fmtrec::Status::Ok;
    }
    if (!ok) {
        missing_block("14", true);
        header_missing_ = true;
        c.KARTE = "99";
        c.NPR = 0;
        return false;
    }

    // The record read as a whole: take it over.
    c.IA = ia;
    c.NHYD = nhyd;
    c.NCAR = ncar;
    c.IE = ie;
    c.IPR = ipr;
    c.IPAU = ipau;
    c.KDIG1 = d1;
    c.KDIG2 = d2;
    c.KDIG3 = d3;
    c.IAUTO = iauto;
    IKONV = ikonv;
    c.KZEIL = kzeil;
    c.NPOSEY = nposey;
    c.NBETA = nbeta;
    c.IFORM = iform;
    c.NN = nn;
    // With the plain layout IDAUS keeps its values. With the seven-switch layout the eighth switch
    // is still taken over, and it is 0.
    if (set.output_switches || set.seven_switches)
        for (int k = 0; k < 8; ++k) c.IDAUS[k] = sw[k];
    c.SM = sm;
    c.NFROU = nfrou;
    // The hook sees the values exactly as read, before the switch and default adjustments below.
    sa14_read();

    if (set.output_switches) {
        // A switch of 0 or more becomes 1 and a negative one stays as it is, so these outputs are
        // on unless they are switched off with a negative value.
        for (int k = 0; k < 2; ++k)
            if (c.IDAUS[k] >= 0) c.IDAUS[k] = 1;
    }
    if (set.seven_switches) {
        for (int k : {0, 1, 6})
            if (c.IDAUS[k] >= 0) c.IDAUS[k] = 1;
    }
    if (!open_output_files()) {
        c.NPR = 0;
        c.IE = 0;  // nothing was read that a caller could walk
        return false;
    }
    if (c.KDIG1 == 0) c.KDIG1 = 3;
    c.NN = c.NN <= 0 ? 0 : 1;
    if (c.SM > 2.0f) c.SM = 2.0f;
    // Example: digits 0, 1, 2 become KDIG1 3, and IDAT is 100*3 + 10*1 + 2 = 312.
    c.IDAT = 100 * c.KDIG1 + 10 * c.KDIG2 + c.KDIG3;
    if (c.KZEIL <= 0) c.KZEIL = 67;
    readn();

    // These range checks report and clear NPR but let reading go on. An IE outside 2..maxprf is
    // replaced by maxprf, so later loops stay within the arrays.
    if (c.NHYD < 1 || c.NHYD > 8) {
        block("*****  NHYD in SA14 nicht zulaessig", " *****  DS01  *****", true);
        c.NPR = 0;
    }
    if (c.NCAR < 0 || c.NCAR > 5) {
        block("*****  NCAR in SA14 nicht zulaessig", " *****  DS01  *****", true);
        c.NPR = 0;
    }
    if (c.IE < 2 || c.IE > c.lim.maxprf) {
        block("***** IE nicht zulaessig", " *****  DG01  *****", true);
        c.IE = c.lim.maxprf;
        c.NPR = 0;
    }

    // With IA above 0 the input is listed, starting on a new page with its title.
    if (c.IA > 0) {
        page_header(true);
        u.put(c.IOUT, FLIST,
              {c.IA, c.NHYD, c.NCAR, c.IE, c.IPR, c.IPAU, c.IDAT, c.IAUTO, c.IFORM, c.NN, c.SM, c.NFROU});
    }
    return true;
}

bool Reader::open_output_files() {
    // Opens nothing unless the eight-switch layout is in use, even when the seven-switch layout
    // has read switches. Each table row maps a switch index to a unit and an extension; for
    // example, IDAUS[2] > 0 opens unit 35 as NAMDAT without its trailing blanks plus ".UFG".
    if (!set.output_switches) return true;
    struct Out {
        int sw, unit;
        const char* ext;
    };
    static const Out outs[5] = {{2, 35, ".UFG"}, {5, 34, ".E94"}, {3, 39, ".SMG"}, {6, 37, ".E97"}, {4, 38, ".HTM"}};
    std::string base = c.NAMDAT;
    while (!base.empty() && base.back() == ' ') base.pop_back();
    for (const Out& o : outs) {
        if (c.IDAUS[o.sw] <= 0) continue;
        // A unit opened for an earlier data set of this run stays as it is.
        if (u.is_open(o.unit)) continue;
        std::string name = base + o.ext;
        // File names are cut to 60 characters.
        if (name.size() > 60) name.resize(60);
        if (!u.open_out(o.unit, name)) {
            // Also refused: the input file itself or any file the run has open.
            u.list(c.LERR, {std::string("**** FEHLER ERG") + o.ext + "-DATEI ****"});
            u.list(c.LERR, {cp850("      unzulässiger Name ")});
            c.NPR = 0;
            return false;
        }
        // The HTML unit gets its page opening once, when it is opened; a unit left open from an
        // earlier data set was skipped above.
        if (o.unit == 38) {
            u.put(38, std::string_view("<html>"));
            u.put(38, std::string_view("<head>"));
            u.put(38, std::string_view("<title>  WSP-Ergebnisse</title></head>"));
            u.put(38, std::string_view("<body>"));
            u.put(38, std::string_view("<FONT SIZE=3><FONT FACE=\"Monospaced,Courier, Courier New\">"));
            u.put(38, std::string_view("<pre>"));
            u.put(38, std::string_view("<B>"));
        }
    }
    return true;
}

void Reader::read_sa15() {
    static const fmtrec::Format FSA15("(A2,7F8.2,F12.2,F10.2)");
    static const fmtrec::Format FSA15W("(A2,7F8.0,F12.0,F10.0)");
    static const fmtrec::Format FLIST(
        "(/,7X,'SL',6X,'HKRONE',3X,'WEBE',4X,'RMUE',4X,'EPSH',3X,'EPSV',4X,'DELCAR','   RNY*E06  CWR',/,"
        "2X,F8.2,2X,3F8.2,2F8.3,F8.2,F10.3,F7.2)");
    if (c.KARTE != "15") {
        missing_block("15", true);
        return;
    }
    // SM is raised to at least 1 as soon as an SA15 is present, even when the record then fails to
    // read; rny_read_ is reset for the same reason.
    if (c.SM < 1.0f) c.SM = 1.0f;
    rny_read_ = 0;
    std::string code;
    float v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (fmtrec::read(set.sa15_whole_numbers ? FSA15W : FSA15, c.CARD,
                     {code, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]}) !=
        fmtrec::Status::Ok) {
        missing_block("15", true);
        return;
    }
    c.SL = v[0];
    c.HKRONE = v[1];
    c.BW = v[2];
    c.RMUE = v[3];
    c.EPSH = v[4];
    c.EPSV = v[5];
    c.DELCAR = v[6];
    rny_read_ = v[7];
    c.CWR = cwr_read_ = v[8];
    // A value of zero or below is replaced by its default.
    if (c.EPSH <= 0) c.EPSH = 0.005f;
    if (c.EPSV <= 0) c.EPSV = 0.01f;
    if (c.DELCAR <= 0 && c.NCAR == 2) c.DELCAR = 0.6667f;
    // RNY is given in units of 1e-6: 1.31 read gives 1.31E-06, and none read gives the same
    // default.
    c.RNY = rny_read_ > 0 ? rny_read_ * 1.0E-06f : 1.31E-06f;
    if (c.CWR <= 0) c.CWR = 1.5f;
    readn();
    if (c.EPSH > 0.5f || c.EPSV > 1.0f) block("*****  EPSH oder EPSV unzulaessig", " *****  DG16  *****", true);
    const float rny_min = set.rny_lower_bound ? 2.0E-08f : 0.0f;
    // The viscosity is not checked for NHYD 1 and 3; otherwise it must lie strictly between the
    // lower bound (2E-08 or 0, as the settings say) and 2E-05.
    if (c.NHYD != 1 && c.NHYD != 3 && !(c.RNY > rny_min && c.RNY < 2.0E-05f)) {
        block("***** RNY unzulaessig", " *****  DG02  *****", true);
        c.NPR = 0;
    }
    // The listing shows RNY as read, or 1.31 when none was read and the settings ask for the
    // default to be listed.
    const float rny_listed = set.list_rny_default && !(rny_read_ > 0) ? 1.31f : rny_read_;
    if (c.IA > 0)
        u.put(c.IOUT, FLIST, {c.SL, c.HKRONE, c.BW, c.RMUE, c.EPSH, c.EPSV, c.DELCAR, rny_listed, c.CWR});
}

void Reader::read_sa16() {
    static const fmtrec::Format FSA16("(A2,5F8.2)");
    static const fmtrec::Format FSA16W("(A2,5F8.0)");
    static const fmtrec::Format FLIST("(/,7X,'DHWMAX    VFMAX   HZVMAX   FAKLHG   FFMAX',/,4X,5F9.2)");
    // Without SA16 the limits keep the values initialise() gave them: 2, 8, 1, 5 and 5000.
    if (c.KARTE != "16") return;
    std::string code;
    float v[5] = {0, 0, 0, 0, 0};
    if (fmtrec::read(set.whole_numbers ? FSA16W : FSA16, c.CARD, {code, v[0], v[1], v[2], v[3], v[4]}) != fmtrec::Status::Ok) {
        // A record that does not read is passed over; the limits keep
        // their values.
        readn();
        return;
    }
    // The raw values are kept, even those the limits below refuse.
    for (int k = 0; k < 5; ++k) sa16_read_[k] = v[k];
    // Each limit is taken only above its threshold, except FAKLHGR, which is always taken, even 0.
    // FFMAX must exceed 10.
    if (v[0] > 0.01f) c.DHWMAX = v[0];
    if (v[1] > 0.01f) c.VFMAX = v[1];
    if (v[2] > 0.01f) c.HZVMAX = v[2];
    c.FAKLHGR = v[3];
    if (v[4] > 10.0f) c.FFMAX = v[4];
    readn();
    // The list shows the first four values as read but the FFMAX actually in force.
    if (c.IA > 0) u.put(c.IOUT, FLIST, {v[0], v[1], v[2], v[3], c.FFMAX});
}

// --------------------------------------------------------- end of the list

void Reader::end_of_list(int from) {
    static const fmtrec::Format FCOUNT(
        "(1X,' : + + in SA',A2,' wurden',I3,' SA',A2,' angefordert, es liegen aber',I3,' vor + +')");
    static const fmtrec::Format FBRIDGE("(/,3X,A,A,/,12X,A,/,12X,'Station I-1 :',F10.4,' Station I :',F10.4,/)");

    if (from <= 1) {
        // Reports the mismatch when SA14 asked for a different number of SA20 records than were
        // read, then takes the number read.
        if (sa20_count_ != c.IE) u.put(c.IOUT, FCOUNT, {"14", c.IE, "20", sa20_count_});
        c.IE = sa20_count_;
    }

    // Station order: the direction comes from the first pair of neighbours
    // on one kilometre with different metres.
    if (mode_digit() != 1) {
        // Example: X(1)=200 and X(2)=150 on the same KM gives 1, falling. Pairs in which either X
        // is 0 (within 0.001) are passed over, and no suitable pair leaves the order unchecked.
        int dir = 0;  // 1 falling, 2 rising
        for (int I = 1; I < c.IE && dir == 0; ++I) {
            if (std::fabs(c.X(I)) > 0.001f && std::fabs(c.X(I + 1)) > 0.001f && c.KM(I) == c.KM(I + 1) &&
                c.X(I) != c.X(I + 1))
                dir = c.X(I) > c.X(I + 1) ? 1 : 2;
        }
        if (dir != 0) {
            // Profiles with IVZ set are exempt. Each profile out of order is reported, but NPR is
            // not cleared, so the data set stays accepted.
            for (int I = 2; I <= c.IE; ++I) {
                if (c.IVZ(I) != 0) continue;
                bool bad;
                if (dir == 1)
                    bad = c.KM(I) > c.KM(I - 1) || (c.KM(I) == c.KM(I - 1) && c.X(I) > c.X(I - 1));
                else
                    bad = c.KM(I) < c.KM(I - 1) || (c.KM(I) == c.KM(I - 1) && c.X(I) < c.X(I - 1));
                if (!bad) continue;
                if (dir == 1) {
                    block("***** Stationierung nicht monoton fallend", " *****  DF08  *****", false);
                    err_station(I, "DF08 : Stationierung nicht monoton fallend");
                } else {
                    block("***** Stationierung nicht monoton steigend", " *****  DF08  *****", false);
                    err_station(I, "DF08 : Stationierung nicht monoton steigend");
                }
            }
        }
    }

    for (int I = 1; I <= c.IE; ++I) {
        // IM1 is the previous profile, or 1 for the first profile.
        c.IM1 = I > 1 ? I - 1 : 1;
        // Only profiles whose MFB is " 0" are checked against the profile before them.
        if (I > 1 && c.MFB(I) == " 0") {
            if (is_overflowable_bridge(c.IDP(I)) && is_overflowable_bridge(c.IDP(I - 1))) {
                u.put(c.IOUT, FBRIDGE,
                      {cp850("***** überströmbare Brücken ohne Zwischenprofil"), cp850(" unzulässig *****"),
                       cp850("längere Durchlässe erfordern Verzweigungsberechnung"), c.STAT(I - 1), c.STAT(I)});
                err_station(I, "DF08 : ueberstroembare Bruecke ohne Zwischenprofil unzul.");
                c.NPR = 0;
            }
            // The ks bridges 21 to 29 need the viscosity.
            if (c.IDP(I) > 20 && c.IDP(I) <= 29 && c.RNY < 3.0E-07f) {
                block("***** Angabe von RNY in SA14 fehlt", " ***** DG02 *****", false);
                err_station(I, "DG02 : Angabe von RNY in SA14 fehlt");
            }
        }
        // MFA ends as the last profile whose MFB is not " 0" while the one before it is " 0". The
        // first profile never qualifies, since IM1 is then 1 itself.
        if (set.compute_mfa && c.MFB(I) != " 0" && c.MFB(c.IM1) == " 0") c.MFA = I;
        // The per-profile hook runs after this profile's checks.
        end_of_list_profile(I);
    }

    // Resets the page and line counters for the output that follows. NHYD 8 becomes 5 only after
    // the checks on SA14 have passed it.
    c.IS = 1;
    c.IZ = 0;
    if (c.NHYD == 8) c.NHYD = 5;
}

// These hooks do nothing by default; a derived reader overrides them.
void Reader::sa14_read() {}
void Reader::end_of_list_profile(int) {}
void Reader::list_ended_by_end() {}

}  // namespace wsp
