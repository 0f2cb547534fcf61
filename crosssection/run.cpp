// Run frame of KURO: the control file, the steering file, the data file
// through one of the two readers, the range of profiles, and the sheets:
// a fixed number of profiles side by side per sheet, one DXF file per
// sheet, each with frame, fold marks, label bands, cross sections,
// water-level lines and title.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/fmtrec.hpp"
#include "common/tolerance.hpp"
#include "crosssection/kuro.hpp"

namespace kuro {

Kuro::Kuro(wspio::Units& units)
    : u(units), cp(wsp::make_comwsp(limits())), c(*cp), plt(units, ULOG, hgsu::PenRule::Clamp) {
    const int P = c.lim.maxprf, N = c.lim.maxpts;
    NRLI.assign(30, 0);
    NRPS.assign(30, 0);
    NAMGEL.assign(MAXGEL, wsp::blanks(30));
    NAMWSP.assign(MAXWSP, wsp::blanks(30));
    TEXTF.assign(5, wsp::blanks(60));
    LINVAR.assign(MAXWSP, 0);
    GELLIN.assign(MAXGEL, 0);
    XPROF.assign(P, 0.0f);
    ZWSP.assign(P, MAXWSP, 0.0f);
    IVAR.assign(MAXWSP, 0);
    IGS.assign(MAXGEL, 0);
    IGL.assign(MAXGEL, 0);
    IPAM.assign(P, N, 0);
    IREM.assign(P, N, 0);
    IDPM.assign(P, N, 0);
    RHKM.assign(P, N, 0.0f);
    IKU.assign(P, 0);
    IKO.assign(P, 0);
    YUK.assign(P, N, 0.0f);
    ZUK.assign(P, N, 0.0f);
    YOK.assign(P, N, 0.0f);
    ZOK.assign(P, N, 0.0f);
    YRED.assign(P, 0.0f);
    IYV.assign(P, 0);
    STATD.assign(P, 0.0);
}

namespace {

bool is_no(char ch) { return ch == 'N' || ch == 'n'; }
bool is_yes(char ch) { return ch == 'J' || ch == 'j'; }

std::string trim(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return std::string();
    const std::size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

class Frame {
public:
    Frame(Kuro& k, wsp::Tool& tool) : k(k), c(k.c), u(k.u), tool(tool) {}
    void run();

private:
    // The end of the run after a failure: the messages are in place, the
    // log gets its last line.
    [[noreturn]] void fail() {
        tool.log_list({"  ENDE KURO "});
        tool.fatal({});
    }
    // Messages without a layout of their own: one list-directed record each.
    [[noreturn]] void fail_records(std::initializer_list<std::string_view> records) {
        for (std::string_view r : records) tool.err_list({r});
        fail();
    }
    // A file that cannot be opened or read at its start.
    [[noreturn]] void unreadable(std::string_view name) {
        static const fmtrec::Format F("(/,/,5X,'***** DATEI ',A60,/,10X,'NICHT LESBAR *****')");
        u.put(UERR, F, {wsp::fixlen(name, 60)});
        fail();
    }
    // A steering record that does not read (n: its number as text).
    [[noreturn]] void bad_record(std::string_view n) {
        fail_records({"*** Datenzeile " + std::string(n) + " in *.STR fehlt oder falsch ***"});
    }

    // Next line of the steering file that is no comment ("C*"); false at its
    // end (the message is written).
    bool readq(std::string& card);
    // The next record of the steering file into `card`; the run ends at
    // the end of the file.
    void record(std::string& card) {
        if (!readq(card)) fail();
    }
    // Reads the first `count` integers of a line in the layout (nX,10I5)
    // starting at column `first` (1-based); the run ends when one of them
    // is not a number (record n).
    void ints(std::string_view n, const std::string& card, int first, int count, std::vector<int>& out);

    void steering();
    void read_data();
    void sheets();

    Kuro& k;
    wsp::Comwsp& c;
    wspio::Units& u;
    wsp::Tool& tool;

    std::string NAMPLO;  // steering-file name (control file, line 1)
    std::string NAMERG;  // data-file name (steering record 1, columns 11-25; 60 characters)
    char YRAND = ' ';    // frame switch
    char JWSP = ' ';     // water-level switch
    int idat_digit = 0;  // record 1, column 70
    float TFAK = 0.0f;
    float BEZABS = 0.0f;
    float STBREIT = 0.0f;
    double STAANF = 0.0, STAEND = 0.0;
    int NBLATT = 0;
    float MARGIN = 2.5f;
    float STW = 18.0f;
};

bool Frame::readq(std::string& card) {
    static const fmtrec::Format FEND("(/,6X,'**** UNERWARTETES ENDE DATEI ',A12,' ****')");
    std::string line;
    for (;;) {
        if (!u.getline(USTR, line)) {
            u.put(UERR, FEND, {wsp::fixlen(NAMPLO, 12)});
            u.list(UERR, {"*** ENDE IN UP READQ ****"});
            return false;
        }
        if (line.size() >= 2 && line[0] == 'C' && line[1] == '*') continue;
        card = wsp::fixlen(line, 120);
        return true;
    }
}

void Frame::ints(std::string_view n, const std::string& card, int first, int count, std::vector<int>& out) {
    out.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    for (int i = 0; i < count; ++i) {
        const std::size_t col = static_cast<std::size_t>(first - 1 + 5 * i);
        if (col + 5 > card.size()) bad_record(n);
        if (!fmtrec::read_int(std::string_view(card).substr(col, 5), out[static_cast<std::size_t>(i)]))
            bad_record(n);
    }
}

void Frame::run() {
    static const fmtrec::Format FDATE("(I2,A1,I2,A1,I4)");
    static const fmtrec::Format FTITLE("(2X,'ERSTELLEN VON QUERPROFILEN  ')");

    k.IWSP = 0;
    if (!tool.open_err(" ")) tool.fatal_list({"**** FEHLER-Datei KURO.ERR nicht anlegbar ****"});
    if (!u.open_out(UERG, "KURO.ERG")) unreadable("KURO.ERG");
    const wsp::DateTime t = wsp::now();
    {
        k.DATUM = wsp::fixlen(fmtrec::write(FDATE, {t.day, ".", t.month, ".", t.year}).front().str(), 10);
    }
    if (!tool.open_log()) unreadable("KURO.LOG");
    u.put(ULOG, FTITLE, {});
    tool.log_list({k.DATUM});
    if (!u.open_in(UCTR, "KURO.CTR")) unreadable("KURO.CTR");

    // The steering file named in the control file.
    std::string line;
    if (!u.getline(UCTR, line)) unreadable("KURO.CTR");
    NAMPLO = wsp::fixlen(line, 60);
    const std::string steering_name = trim(NAMPLO);
    if (steering_name.empty() || !u.open_in(USTR, steering_name)) unreadable(NAMPLO);

    steering();
    read_data();
    sheets();
}

void Frame::steering() {
    static const fmtrec::Format F1("(10X,A15,I5,9X,A1,9X,A1,9X,A1,9X,I1)");
    static const fmtrec::Format F2("(10X,5F10.0,F8.0,1X,I1)");
    static const fmtrec::Format F3("(10X,2D10.0)");
    static const fmtrec::Format F5("(10X,A50)");
    static const fmtrec::Format F9("(10X,3A10,5X,I5)");
    static const fmtrec::Format F13("(10X,A30)");
    std::string card;
    std::vector<int> v;

    // Record 1: data file, profiles per sheet, switches.
    if (!readq(card)) unreadable(NAMPLO);
    std::string ystemp, yrand, jwsp;
    if (fmtrec::read(F1, card,
                     {fmtrec::text(NAMERG, 15), k.JPROF, fmtrec::text(ystemp, 1), fmtrec::text(yrand, 1),
                      fmtrec::text(jwsp, 1), idat_digit}) != fmtrec::Status::Ok)
        unreadable(NAMPLO);
    NAMERG = wsp::fixlen(NAMERG, 60);
    k.YSTEMP = ystemp[0];
    YRAND = yrand[0];
    JWSP = jwsp[0];
    if (trim(NAMERG).empty()) {
        tool.log_list({"**** NAME ERGEBNISDATEI FEHLT ****"});
        tool.err_list({"**** NAME ERGEBNISDATEI FEHLT ****"});
        fail();
    }
    if (k.JPROF < 1) fail_records({"*** Anzahl der Profile je Blatt < 1 ***"});

    // Prefix of the drawing files: the first five characters of the data
    // file's name, made safe for a file name in the working directory.
    tool.log_list({" PRONAM : ", NAMERG.substr(0, 5)});
    const std::string pronam = wsp::safe_prefix(NAMERG, 5);
    k.plt.PRONAM = pronam;
    tool.log_list({"  Namen : ", pronam + "???.DXF"});

    // Record 2: scales, text factor, reference height, depth, title width.
    record(card);
    int digit70 = 0;
    if (fmtrec::read(F2, card, {k.FX, k.FY, TFAK, k.BEZUGH, BEZABS, STBREIT, digit70}) != fmtrec::Status::Ok)
        bad_record("2");
    // Record 3: station range.
    record(card);
    if (fmtrec::read(F3, card, {STAANF, STAEND}) != fmtrec::Status::Ok) bad_record("3");
    // Record 4: pens of the sheet parts; columns 11-13 must be blank.
    record(card);
    if (card.compare(10, 3, "   ") != 0)
        fail_records({"*** Datenzeile 4 in *.STR fehlt oder falsch ***", "    Zuordnung der Plot-Stiftnummern pruefen"});
    ints("4", card, 11, 7, v);
    for (int i = 1; i <= 7; ++i) k.NRPS(i) = v[static_cast<std::size_t>(i - 1)];
    // Records 5 to 8: title texts.
    for (int i = 1; i <= 4; ++i) {
        record(card);
        std::string text;
        static const char* const numbers[4] = {"5", "6", "7", "8"};
        if (fmtrec::read(F5, card, {fmtrec::text(text, 50)}) != fmtrec::Status::Ok) bad_record(numbers[i - 1]);
        k.TEXTF(i) = wsp::fixlen(text, 60);
    }
    // Record 9: entry, plan number, date, sheet number.
    record(card);
    std::string nrabs, plannr, datstr;
    if (fmtrec::read(F9, card, {fmtrec::text(nrabs, 10), fmtrec::text(plannr, 10), fmtrec::text(datstr, 10), NBLATT}) !=
        fmtrec::Status::Ok)
        bad_record("9");
    k.NRABS = wsp::fixlen(nrabs, 12);
    k.PLANNR = wsp::fixlen(plannr, 12);
    if (datstr[0] != ' ' || datstr[1] != ' ') k.DATUM = datstr;

    // Records 10 to 13: the water-level lines.
    record(card);
    ints("10", card, 11, 1, v);
    k.IWSP = v[0];
    const int nw = std::clamp(k.IWSP, 0, 9);
    ints("10", card, 16, nw, v);
    for (int i = 1; i <= nw; ++i) k.LINVAR(i) = v[static_cast<std::size_t>(i - 1)];
    record(card);
    ints("11", card, 16, nw, v);
    for (int i = 1; i <= nw; ++i) k.NRPS(10 + i) = v[static_cast<std::size_t>(i - 1)];
    record(card);
    ints("12", card, 16, nw, v);
    for (int i = 1; i <= nw; ++i) k.NRLI(i) = v[static_cast<std::size_t>(i - 1)];
    if (k.IWSP > MAXWSP) fail_records({"ANZAHL DER WSP-LINIEN GROESSER MAXWSP"});
    if (k.IWSP < 0 || k.IWSP > 9)
        fail_records({"*** Datenzeile 10 in *.STR fehlt oder falsch ***", "    Anzahl der WSP-Linien pruefen"});
    // The variant number of a line that is drawn names its layer (number + 4,
    // at most LAY16) and, failing a slot of that number, its slot.
    if (is_yes(JWSP))
        for (int i = 1; i <= k.IWSP; ++i)
            if (k.LINVAR(i) < 1 || k.LINVAR(i) > MAXVAR)
                fail_records({"*** Datenzeile 10 in *.STR fehlt oder falsch ***",
                              "    Variantennummern der WSP-Linien pruefen (1 bis 12)"});
    for (int i = 1; i <= k.IWSP; ++i) {
        record(card);
        std::string name;
        if (fmtrec::read(F13, card, {fmtrec::text(name, 30)}) != fmtrec::Status::Ok) bad_record("13");
        k.NAMWSP(i) = name;
    }

    // Records 14 to 17: the ground lines.
    record(card);
    ints("14", card, 11, 1, v);
    k.IGEL = v[0];
    if (k.IGEL < 1) fail_records({wsp::cp850("*** Anzahl der Geländelinien < 1 ***")});
    if (k.IGEL > MAXGEL) fail_records({wsp::cp850("*** Anzahl der Geländelinien > MAXGEL ***")});
    const int ng = k.IGEL;
    ints("14", card, 16, ng, v);
    for (int i = 1; i <= ng; ++i) k.GELLIN(i) = v[static_cast<std::size_t>(i - 1)];
    record(card);
    ints("15", card, 16, ng, v);
    for (int i = 1; i <= ng; ++i) k.IGS(i) = v[static_cast<std::size_t>(i - 1)];
    record(card);
    ints("16", card, 16, ng, v);
    for (int i = 1; i <= ng; ++i) k.IGL(i) = v[static_cast<std::size_t>(i - 1)];
    for (int i = 1; i <= k.IGEL; ++i) {
        record(card);
        std::string name;
        if (fmtrec::read(F13, card, {fmtrec::text(name, 30)}) != fmtrec::Status::Ok) bad_record("17");
        k.NAMGEL(i) = name;
    }

    // Scales and switches: a scale must be a positive number.
    k.ZX = 100.0f / k.FX;
    k.ZY = 100.0f / k.FY;
    if (!(k.FX > 0.0f) || !(k.FY > 0.0f) || !std::isfinite(k.ZX) || !std::isfinite(k.ZY))
        fail_records({"*** Datenzeile 2 in *.STR fehlt oder falsch ***", "    Massstaebe pruefen"});
    MARGIN = is_no(YRAND) ? 0.0f : 2.5f;
    STW = is_no(k.YSTEMP) ? STBREIT : 18.0f;
    if (TFAK <= 0.0f) TFAK = 1.0f;
    k.IANF = 1;
    c.IERROR = 0;
}

void Frame::read_data() {
    static const fmtrec::Format FWSP("(6X,'***** LESEFEHLER Datei *.WSP *****')");
    static const fmtrec::Format FQPO("(6X,'***** LESEFEHLER Datei *.QPO *****')");
    static const fmtrec::Format FSTATION("(A10,F10.2)");

    // The data file stays open to the end of the run, so that no drawing
    // file can take its place.
    const std::string name = trim(NAMERG);
    if (name.empty() || !u.open_in(UDAT, name)) unreadable(NAMERG);
    tool.log_list({"  DATEN WERDEN GELESEN "});
    tool.log_list({"  DATEI : ", NAMERG});

    c.IIN = UDAT;
    c.IOUT = UERG;
    c.LERR = UERR;
    c.LOGF = ULOG;
    c.NAMDAT = wsp::fixlen(NAMERG, 60);
    k.NRD = UERR;
    if (is_no(JWSP)) {
        tool.log_list({"  WSPDA1P"});
        wspda1p(k);
        k.IWSP = 0;
        if (c.IERROR == 999) c.IERROR = 0;
        // A data set the reader rejected is not drawn, nor a file that gave
        // no profile at all.
        if (c.IERROR > 0 || c.KARTE == "EE" || c.NPR != 1 || c.IE < 1) {
            u.put(ULOG, FWSP, {});
            u.put(UERR, FWSP, {});
            fail();
        }
    } else {
        wspb29(k);
        if (c.IERROR == 999) c.IERROR = 0;
        if (c.IERROR > 0) {
            u.put(ULOG, FQPO, {});
            u.put(UERR, FQPO, {});
            fail();
        }
    }

    k.IEND = c.IE;
    if (c.IE > c.lim.maxprf) fail_records({"** Anzahl der Profile zu GROSS! MAXPRF = 1000 **"});

    // Range of profiles by station; the last match wins.
    const int ie = std::max(c.IE, 0);
    for (int I = 1; I <= ie; ++I) {
        if (tol::closer(k.STATD(I), STAANF, 0.01)) k.IANF = I;
        if (tol::closer(k.STATD(I), STAEND, 0.01)) k.IEND = I;
    }
    if (k.IANF > k.IEND) fail_records({"*** ANFANGSSTATION LIEGT HINTER ENDSTATION ***"});
    c.IDAT = idat_digit;
    u.put(ULOG, FSTATION, {"  Station ", k.STATD(k.IANF)});
}

void Frame::sheets() {
    static const fmtrec::Format FSTATION("(A10,F10.2)");
    hgsu::Plot& p = k.plt;
    const bool frame = !is_no(YRAND);
    const bool lines = is_yes(JWSP);
    int ncount = 0;
    float x0 = 0.0f, y0 = 0.0f;
    if (!p.plots(UERR, x0, y0, ncount)) k.sheet_not_written = true;
    p.factor(TFAK);

    int k1 = k.IANF;
    for (;;) {
        const int last = std::min(k1 + k.JPROF - 1, k.IEND);

        // Widths of the profiles, and the highest and the lowest point of
        // the sheet: no profile stands above the frame or below the
        // reference line.
        float wsum = 0.0f;
        float zmax = 0.0f;
        float zmin = 0.0f;
        for (int I = k1; I <= last; ++I) {
            const int ipe = std::clamp(c.IPE(I), 0, c.lim.maxpts);
            float zm;
            if (ipe >= 1) {
                float zs = c.Z(I, 1);
                zm = c.Z(I, 1);
                for (int J = 2; J <= ipe; ++J) {
                    zs = std::min(zs, c.Z(I, J));
                    zm = std::max(zm, c.Z(I, J));
                }
                c.ZS(I) = zs;
            } else {
                // A profile without points keeps the lowest height its
                // structure records gave it; it is its only height.
                zm = c.ZS(I);
            }
            zmax = I == k1 ? zm : std::max(zmax, zm);
            zmin = I == k1 ? c.ZS(I) : std::min(zmin, c.ZS(I));
            k.XPROF(I) = ipe >= 2 ? (c.Y(I, ipe) - c.Y(I, 1)) * k.ZX : 0.0f;
            wsum += k.XPROF(I) + 3.5f + 8.0f;
            if (circular(c.IDP(I)) && c.IPE(I) <= 1) {
                c.IPE(I) = 2;
                c.Y(I, 1) = 0.0f;
                c.Y(I, 2) = 6.0f * c.RHK(I);
                c.Z(I, 1) = c.ZS(I);
                c.Z(I, 2) = c.ZS(I);
                k.XPROF(I) = 6.0f * c.RHK(I) * k.ZX;
                wsum += k.XPROF(I);
            }
            if (special_shape(c.IDP(I))) {
                k.XPROF(I) = (4.0f * c.RHK(I) + c.Y(I, 1)) * k.ZX;
                wsum += k.XPROF(I);
            }
        }
        float w = 1.5f + wsum + STW + 0.0f;

        // Reference height from the lowest point of the sheet.
        if (zmin - k.BEZUGH < 1.0f || zmin - k.BEZUGH > 7.0f) k.BEZUGH = std::trunc(zmin - 1.0f);
        if (std::fabs(k.BEZUGH) <= 0.001f) k.BEZUGH = std::trunc(zmin - 1.0f);
        float h = (zmax - k.BEZUGH) * k.ZY + 3.2f + 5.0f;
        if (BEZABS > 0.0f && h > 15.0f) {
            k.BEZUGH = std::trunc(zmin - BEZABS);
            // Below zero a depth under 1 m can give a whole-number part
            // above the lowest point: the whole metre below it then.
            if (k.BEZUGH > zmin) k.BEZUGH = std::floor(zmin - BEZABS);
            h = (zmax - k.BEZUGH) * k.ZY + 3.2f + 5.0f;
        }
        const float ht = h + 1.8f + 2.0f + 1.8f * static_cast<float>(k.IGEL) + 1.8f * static_cast<float>(k.IWSP);
        float hsheet;
        if (ht <= 29.2f)
            hsheet = 28.7f;
        else if (ht <= 41.5f)
            hsheet = 41.0f;
        else if (ht <= 58.9f)
            hsheet = 58.4f;
        else if (ht <= 83.6f)
            hsheet = 83.1f;
        else
            hsheet = ht;
        if (!(ht <= 120.0f)) fail_records({"ZEICHNUNGSHOEHE zu hoch (> 120 CM)"});

        // Outer frame with fold marks, inner frame.
        const float xr = MARGIN + w + 0.5f;
        const float yt = hsheet + 0.5f + 0.5f;
        if (frame) {
            p.newpen(k.NRPS(1));
            p.rand(0.0f, 0.0f, xr, yt);
            draw_fold_marks(k, 29.7f, xr, yt);
        }
        Column col;
        col.IGES = k.IGEL;
        col.XL1 = 1.5f + MARGIN;
        col.YU3 = 2.0f + 0.5f;
        w += MARGIN;
        col.YGS = hsheet + 0.5f;
        if (frame) {
            p.newpen(k.NRPS(2));
            p.rand(MARGIN, 0.5f, w, col.YGS);
        }

        // The profiles of the sheet side by side.
        int jp = k1;
        for (jp = k1; jp <= last; ++jp) {
            col.JP = jp;
            col.XLS = k.XPROF(jp);
            col.XGS = col.XL1 + col.XLS + 8.0f + 0.0f + 3.5f + STW + 0.0f;
            p.newpen(k.NRPS(3));
            draw_band_lines(k, col);
            col.YLA = 2.0f * static_cast<float>(k.IGEL) * 1.8f + col.YU3;
            draw_point_verticals(k, col);
            p.newpen(k.NRPS(4));
            write_label_column(k, col);
            p.newpen(k.NRPS(5));
            write_point_numbers(k, col);
            draw_cross_section(k, col);
            if (lines) draw_water_levels(k, col);
            if (jp < k.IEND && k.JPROF > 1) {
                col.XL1 = col.XL1 + 8.0f + col.XLS + 3.5f;
                p.plot(col.XL1, 0.5f, 3);
                col.YU3 = 2.0f;
            }
        }
        const int jlast = std::max(k1, last);

        // Title.
        if (k.YSTEMP == 'T' || k.YSTEMP == 't') {
            p.symbol(1.5f, col.YGS - 3.0f, 0.5f, wsp::fixlen(k.TEXTF(2), 50), 0.0f, 0.0f, 50);
            p.symbol(1.5f, col.YGS - 4.0f, 0.5f, wsp::fixlen(k.TEXTF(3), 50), 0.0f, 0.0f, 50);
            if (STBREIT <= 0.0f) {
                p.symbol(1.5f, col.YGS - 5.0f, 0.4f, "MDL 1 : ", 0.0f, 0.0f, 8);
                p.number(4.7f, col.YGS - 5.0f, 0.4f, k.FX, 0.0f, 1);
                p.symbol(1.5f, col.YGS - 6.0f, 0.4f, "MDH 1 : ", 0.0f, 0.0f, 8);
                p.number(4.7f, col.YGS - 6.0f, 0.4f, k.FY, 0.0f, 1);
            }
        } else if (is_yes(k.YSTEMP)) {
            p.newpen(k.NRPS(7));
            ++NBLATT;
            draw_title_block(k, jlast, NBLATT, col.XGS, STW, 0.0f, col.YGS, col.YU3);
        }
        p.plot(0.0f, 0.0f, 3);

        k1 += k.JPROF;
        if (k1 > k.IEND) {
            p.plot(0.0f, 0.0f, 999);
            tool.log_list({"  ENDE KURO "});
            return;
        }
        int pen = 1;
        p.newpen(pen);
        p.plot(0.0f, 0.0f, -3);
        p.plot(0.0f, 0.0f, 999);
        u.put(ULOG, FSTATION, {"  Station ", k.STATD(k1)});
        if (!p.plots(UERR, x0, y0, ncount)) k.sheet_not_written = true;
    }
}

}  // namespace

void run() {
    wspio::Units units;
    wsp::Tool tool("KURO", units, UERR, ULOG);
    auto k = std::make_unique<Kuro>(units);
    Frame f(*k, tool);
    f.run();
    // Not every sheet, or not all the data, is drawn: the run says so.
    if (k->points_passed_over || k->sheet_not_written) wsp::stop(1);
}

}  // namespace kuro
