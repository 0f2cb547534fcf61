// Run frame of MAVE: error and log files, the control file, the steering
// records, the LPO file and the selection of profiles, the drawn range,
// the reference height, the x positions, the sheet size and the order in
// which the sheet is drawn.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/text.hpp"
#include "common/tolerance.hpp"
#include "longsection/mave.hpp"
#include "reader/profile_code.hpp"

namespace mave {

namespace {

using wsp::all_blank;
using wsp::fixlen;
using wsp::trim_left;

constexpr std::size_t kCardLen = 120;

bool is_code(std::string_view kenn, const char* code) { return kenn == code; }

// The records of a file; the steering file and the LPO file are read
// through one line buffer.
class Run {
public:
    Run(wspio::Units& units, wsp::Tool& tool, Comlae& c, hgsu::Plot& plot)
        : units_(units), tool_(tool), c_(c), plot_(plot) {}

    void execute();

private:
    // ---- ends of the run
    // Ends the run as a failure (the messages are written already). The
    // drawing file is left as it was: the drawing is opened whole, and a
    // run that fails drops it.
    [[noreturn]] void end() { tool_.fatal({}); }
    void both(std::string_view msg) {
        tool_.err_list({msg});
        tool_.log_list({msg});
    }

    // ---- line reading
    // Next line of a unit into CARD, comment lines ("C*") skipped; false at
    // the end of the file, after the message naming the file.
    bool readn(int unit);
    // Next record of the steering file; the run ends at the end of the
    // file.
    void next_steering();
    // Parses CARD; a field that does not read ends the run.
    void parse(const fmtrec::Format& f, const std::vector<fmtrec::Target>& items, int unit);
    std::string file_name(int unit) const { return unit == ULPO ? c_.LPONAM : c_.STRNAM; }
    // Record j of the block of variant k does not lie at the station of
    // profile record j: the run ends, naming both stations.
    [[noreturn]] void misplaced_variant(int k, int j, double stat, double st);

    // ---- phases
    void open_files();
    void read_steering();
    void read_lpo();
    void draw_sheet();
    // The LPO-file name of the steering file's first record, looked up
    // before the drawing file is created so that it never replaces the LPO
    // file.
    std::optional<std::filesystem::path> lpo_ahead() const;

    wspio::Units& units_;
    wsp::Tool& tool_;
    Comlae& c_;
    hgsu::Plot& plot_;
};

bool Run::readn(int unit) {
    const std::string kept = c_.CARD;
    std::string line;
    for (;;) {
        if (!units_.getline(unit, line)) {
            tool_.err("");
            tool_.err("");
            tool_.err(" **** UNERWARTETES ENDE DATEI " + fixlen(file_name(unit), 12) + " ****");
            tool_.err(fixlen(kept, kCardLen));
            return false;
        }
        c_.CARD = fixlen(line, kCardLen);
        if (c_.CARD.compare(0, 2, "C*") != 0) return true;
    }
}

void Run::next_steering() {
    if (!readn(USTR)) end();
}

void Run::parse(const fmtrec::Format& f, const std::vector<fmtrec::Target>& items, int unit) {
    if (fmtrec::read(f, c_.CARD, items) == fmtrec::Status::Ok) return;
    tool_.err("");
    tool_.err("");
    tool_.err(" **** LESEFEHLER DATEI " + fixlen(file_name(unit), 12) + " ****");
    tool_.err(c_.CARD);
    end();
}

void Run::misplaced_variant(int k, int j, double stat, double st) {
    static const fmtrec::Format FPROF("(6X,'Satz',I5,' der Profile',8X,' : Station ',F10.3)");
    static const fmtrec::Format FVAR("(6X,'Satz',I5,' der WSP-Variante',I3,' : Station ',F10.3)");
    tool_.err_list({"*** STATIONEN DER LPO-DATEI PASSEN NICHT ZUSAMMEN ***"});
    tool_.err_list({"     Datei : ", wsp::trimmed(c_.LPONAM)});
    units_.put(UERR, FPROF, {j, stat});
    units_.put(UERR, FVAR, {j, k, st});
    end();
}

std::optional<std::filesystem::path> Run::lpo_ahead() const {
    wspio::InFile f;
    if (!f.open(c_.STRNAM)) return std::nullopt;
    std::string line;
    while (f.getline(line)) {
        const std::string card = fixlen(line, kCardLen);
        if (card.compare(0, 2, "C*") == 0) continue;
        const std::string name = wsp::trimmed(trim_left(card.substr(10, 15)));
        if (name.empty()) return std::nullopt;
        return wspio::resolve_existing(name);
    }
    return std::nullopt;
}

void Run::open_files() {
    // Control file: steering-file name and drawing-file name.
    if (!wspio::exists("MAVE.CTR") || !units_.open_in(UCTR, "MAVE.CTR")) {
        tool_.err_list({"**** FEHLER DATEI MAVE.CTR ****"});
        tool_.err_list({"     pruefen, ob verfuegbar "});
        end();
    }
    std::string l1, l2;
    if (!units_.getline(UCTR, l1)) l1.clear();
    if (!units_.getline(UCTR, l2)) l2.clear();
    const std::string str60 = fixlen(l1, 60);
    const std::string dxf60 = fixlen(l2, 60);

    c_.STRNAM = wsp::trimmed(str60);
    if (c_.STRNAM.empty()) {
        both("** Name STR-Datei fehlt **");
        end();
    }
    if (!wspio::exists(c_.STRNAM)) {
        tool_.err_list({"**** FEHLER STEUERDATEI ", c_.STRNAM, " ****"});
        tool_.err_list({"     pruefen, ob verfuegbar "});
        end();
    }
    if (!units_.open_in(USTR, c_.STRNAM)) {
        tool_.err("");
        tool_.err("");
        tool_.err("     ***** DATEI " + fixlen(c_.STRNAM, 15));
        tool_.err("      NICHT LESBAR *****");
        end();
    }

    // Drawing file: named on line 2, else after the first four characters
    // of the steering-file name. It never replaces an input of the run, and
    // it is replaced only by a run that ends normally.
    c_.DXFNAM = all_blank(dxf60) ? wsp::trimmed(str60.substr(0, 4) + ".DXF") : wsp::trimmed(dxf60);
    bool ok = true;
    if (const auto lpo = lpo_ahead()) ok = !wspio::same_file(c_.DXFNAM, lpo->string());
    if (!ok || !plot_.open_whole(c_.DXFNAM)) {
        tool_.err_list({"     **** FEHLER ERGEBNISDATEI ****"});
        end();
    }
    tool_.log_list({"   DATEI ", c_.DXFNAM});
    tool_.log_list({"   wird erstellt"});
}

void Run::read_steering() {
    // Record 1: LPO file, counts, band mode, branch, frame flag.
    {
        static const fmtrec::Format F("(10X,A15,5I5,4X,A1)");
        next_steering();
        std::string name, flag;
        parse(F, {name, c_.NPROF, c_.NWSP, c_.NTXT, c_.KMOD, c_.IVAR, flag}, USTR);
        c_.LPONAM = fixlen(trim_left(name), 15);
        c_.RAHMEN = flag.empty() ? ' ' : flag[0];
        if (all_blank(c_.LPONAM)) {
            both("*** NAME LPO-Datei fehlt ***");
            end();
        }
        if (c_.NPROF > MAXPRF) {
            tool_.err_list({"** Anzahl der Profile zu GROSS! MAXPRF = 1000 **"});
            end();
        }
        if (c_.NTXT > MAXTXT) {
            tool_.err_list({"** Anzahl der Abschnittstexte zu GROSS! MAXTXT = 5 **"});
            end();
        }
    }
    // Record 2: scales, text factor, reference height, free width.
    {
        static const fmtrec::Format F("(10X,4F10.0,10X,F8.0)");
        next_steering();
        parse(F, {c_.FX, c_.FY, c_.FAKT, c_.BEZUGH, c_.WSTAMP}, USTR);
    }
    // Record 3: stations of the first and the last profile to draw.
    {
        static const fmtrec::Format F("(10X,2D10.0)");
        next_steering();
        parse(F, {c_.XANF, c_.XEND}, USTR);
    }
    // Record 4: the seven pens.
    {
        static const fmtrec::Format F("(10X,10I5)");
        next_steering();
        std::vector<fmtrec::Target> t;
        for (int& p : c_.NRPS) t.emplace_back(p);
        parse(F, t, USTR);
    }
    // Records 5 to 11: title lines and title-block rows.
    {
        static const fmtrec::Format F("(10X,A60)");
        for (std::string& t : c_.TITEL) {
            next_steering();
            parse(F, {t}, USTR);
        }
    }
    {
        static const fmtrec::Format F("(10X,A12,A25)");
        for (std::size_t k = 0; k < 3; ++k) {
            next_steering();
            parse(F, {c_.STLAB[k], c_.STTXT[k]}, USTR);
        }
    }

    // A list record: the count and the entries in I5 fields from column 16
    // on (entries beyond the ninth continue in the same fields).
    static const fmtrec::Format FL("(10X,22I5)");
    static const fmtrec::Format FN("(10X,A30)");
    auto read_list = [&](int& count, int* entries, int n) {
        std::vector<fmtrec::Target> t{count};
        for (int i = 0; i < n; ++i) t.emplace_back(entries[i]);
        parse(FL, t, USTR);
    };
    auto read_count = [&](int& count) {
        parse(FL, {count}, USTR);
    };

    // Water-level lines: variants, pens, line types, band labels.
    next_steering();
    read_count(c_.IWSP);
    if (c_.IWSP > MAXWSP || c_.NWSP > MAXWSP) {
        tool_.err_list({"*** Anzahl der WSP-Linien > MAXWSP ***"});
        end();
    }
    if (c_.IWSP <= 0) {
        c_.IWSP = 0;
        for (int i = 0; i < 3; ++i) next_steering();
    } else {
        read_list(c_.IWSP, c_.WSPIDX.data(), c_.IWSP);
        int unused = 0;
        next_steering();
        read_list(unused, c_.WSPPEN.data(), c_.IWSP);
        next_steering();
        read_list(unused, c_.WSPTYP.data(), c_.IWSP);
        for (std::size_t k = 0; k < static_cast<std::size_t>(c_.IWSP); ++k) {
            if (c_.WSPIDX[k] < 1 || c_.WSPIDX[k] > MAXIDX) {
                both("UNZULAESSIGER INDEX WSP-LINIEN (MIN 1, MAX 10)");
                end();
            }
            next_steering();
            parse(FN, {c_.WSPNAM[k]}, USTR);
        }
    }

    // Ground lines.
    next_steering();
    read_count(c_.IGEL);
    if (c_.IGEL > MAXGEL) {
        tool_.err_list({wsp::cp850("*** Anzahl Geländelinien > MAXGEL ***")});
        end();
    }
    if (c_.IGEL <= 0) {
        c_.IGEL = 0;
    } else {
        read_list(c_.IGEL, c_.GELIDX.data(), c_.IGEL);
        int unused = 0;
        next_steering();
        read_list(unused, c_.GELPEN.data(), c_.IGEL);
        next_steering();
        read_list(unused, c_.GELTYP.data(), c_.IGEL);
        for (std::size_t k = 0; k < static_cast<std::size_t>(c_.IGEL); ++k) {
            if (c_.GELIDX[k] < 1 || c_.GELIDX[k] > MAXGW) {
                both("UNZULAESSIGER INDEX GEL-LINIEN (MIN 1, MAX 7)");
                end();
            }
            next_steering();
            parse(FN, {c_.GELNAM[k]}, USTR);
        }
    }

    // Section texts.
    {
        static const fmtrec::Format F("(10X,2F10.0,A30)");
        c_.NTXT = std::max(c_.NTXT, 0);
        for (std::size_t k = 0; k < static_cast<std::size_t>(c_.NTXT); ++k) {
            next_steering();
            parse(F, {c_.TXTANF[k], c_.TXTEND[k], c_.ABSTXT[k]}, USTR);
        }
    }

    // Scales; a scale that gives no finite length per metre cannot be drawn.
    c_.ZX = 100.0f / c_.FX;
    c_.ZY = 100.0f / c_.FY;
    if (!(c_.FX > 0.0f) || !(c_.FY > 0.0f) || !std::isfinite(c_.ZX) || !std::isfinite(c_.ZY) || c_.ZX == 0.0f ||
        c_.ZY == 0.0f) {
        tool_.err_list({"*** MASSSTAB UNZULAESSIG (FX, FY) ***"});
        end();
    }
    if (c_.FAKT <= 0.0f) c_.FAKT = 1.0f;
    c_.IANF = 1;
    for (std::size_t k = 0; k < MAXTXT; ++k) {
        c_.ITXA[k] = 1;
        c_.ITXE[k] = c_.NPROF;
    }
}

void Run::read_lpo() {
    // The first pass: profile records with their structure records.
    if (!units_.open_in(ULPO, wsp::trimmed(c_.LPONAM))) {
        tool_.err("");
        tool_.err("");
        tool_.err("     ***** DATEI " + c_.LPONAM);
        tool_.err("      NICHT LESBAR *****");
        end();
    }
    auto next = [&] {
        if (!readn(ULPO)) end();
    };
    auto accepted = [&](int j) {
        const std::string& kenn = c_.KENN[static_cast<std::size_t>(j - 1)];
        if (is_code(kenn, "LL") || is_code(kenn, "RR")) return false;
        if (is_code(kenn, "FF") && j >= 2 && is_code(c_.KENN[static_cast<std::size_t>(j - 2)], "FF")) return false;
        const int ivp = c_.IVP[static_cast<std::size_t>(j - 1)];
        return !(ivp >= 2 && ivp != c_.IVAR);
    };
    auto structure_code = [](int idp) { return idp == 5 || (idp >= 10 && idp <= 79); };

    const int nprof = std::max(c_.NPROF, 0);
    c_.KENN.assign(static_cast<std::size_t>(nprof), std::string(2, ' '));
    c_.IVP.assign(static_cast<std::size_t>(nprof), 0);
    c_.IDPR.assign(static_cast<std::size_t>(nprof), 0);
    c_.STATR.assign(static_cast<std::size_t>(nprof), 0.0);
    bool anf_found = false, end_found = false;

    for (int j = 1; j <= nprof; ++j) {
        static const fmtrec::Format FP("(D10.0,6F8.0,3I2,I4,A2,6F8.0)");
        static const fmtrec::Format FS("(D10.0,2F8.0,2X,A40,6X,A4)");
        next();
        Profile r;
        float unused_r = 0.0f;
        int unused_i = 0, idp = 0, ivp = 0;
        std::string kenn;
        parse(FP,
              {r.STAT, r.ZGEL[0], r.ZGEL[1], r.ZGEL[2], r.ZWSP[0], unused_r, r.ABST, r.IMARK, idp, unused_i, ivp, kenn,
               unused_r, unused_r, r.ZGEL[3], r.ZGEL[4], r.ZGEL[5], r.ZGEL[6]},
              ULPO);
        r.IDP = idp;
        c_.STATR[static_cast<std::size_t>(j - 1)] = r.STAT;
        c_.KENN[static_cast<std::size_t>(j - 1)] = kenn;
        c_.IVP[static_cast<std::size_t>(j - 1)] = ivp;
        c_.IDPR[static_cast<std::size_t>(j - 1)] = idp;

        if (structure_code(idp)) {
            next();
            double st = 0.0;
            parse(FS, {st, r.HU, r.HO, r.BWNAM, r.BWTYP}, ULPO);
            if (wsp::is_bridge(idp)) r.BWTYP = "BRUE";
            if (wsp::is_weir(idp)) r.BWTYP = "WEHR";
        } else if (idp != 0 && idp < 80) {
            tool_.err_list({wsp::cp850(" *** IDP unzulässig ***")});
            tool_.err_list({"Station ", fmtrec::shortest(r.STAT), " IDP =", idp});
        }

        if (!accepted(j)) continue;
        ++c_.NP;
        const int np = c_.NP;
        if (!anf_found && tol::closer(r.STAT, c_.XANF, 0.001)) {
            c_.IANF = np;
            anf_found = true;
        }
        if (!end_found && tol::closer(r.STAT, c_.XEND, 0.001)) {
            c_.IEND = np;
            end_found = true;
        }
        // Weir: the level upstream is at least the level before it.
        if (wsp::is_weir(idp) && np >= 2) r.ZWSP[0] = std::max(r.ZWSP[0], c_.P(np - 1).ZWSP[0]);
        r.ZMAX = std::max(r.ZGEL[0], r.HO);
        for (int g = 2; g <= std::min(c_.IGEL, MAXGW); ++g) r.ZMAX = std::max(r.ZMAX, r.ZGEL[static_cast<std::size_t>(g - 1)]);
        // The ground values the ground lines draw count too.
        for (int g = 0; g < c_.IGEL; ++g) {
            const int idx = c_.GELIDX[static_cast<std::size_t>(g)];
            if (idx >= 1 && idx <= MAXGW) r.ZMAX = std::max(r.ZMAX, r.ZGEL[static_cast<std::size_t>(idx - 1)]);
        }
        r.ZMAX = std::max(r.ZMAX, r.ZWSP[0]);
        for (std::size_t k = 0; k < static_cast<std::size_t>(c_.NTXT); ++k) {
            if (std::fabs(r.STAT - static_cast<double>(c_.TXTANF[k])) < 0.01) c_.ITXA[k] = np;
            if (std::fabs(r.STAT - static_cast<double>(c_.TXTEND[k])) < 0.01) c_.ITXE[k] = np;
        }
        c_.at(np) = r;
    }

    // One pass per further variant, record j of each block belonging to
    // profile record j: its station must be the profile record's.
    for (int k = 2; k <= c_.NWSP; ++k) {
        static const fmtrec::Format FV("(D10.0,2F8.0,I2)");
        int n = 0;
        for (int j = 1; j <= nprof; ++j) {
            next();
            double st = 0.0;
            float level = 0.0f, unused_r = 0.0f;
            int unused_i = 0;
            parse(FV, {st, level, unused_r, unused_i}, ULPO);
            const double stat = c_.STATR[static_cast<std::size_t>(j - 1)];
            if (!tol::closer(st, stat, 0.001)) misplaced_variant(k, j, stat, st);
            if (!accepted(j)) continue;
            ++n;
            Profile& q = c_.at(n);
            float& z = q.ZWSP[static_cast<std::size_t>(k - 1)];
            z = level;
            const int idp = c_.IDPR[static_cast<std::size_t>(j - 1)];
            if (wsp::is_weir(idp) && n >= 2) z = std::max(z, c_.P(n - 1).ZWSP[static_cast<std::size_t>(k - 1)]);
            q.ZMAX = std::max(q.ZMAX, z);
            if (q.BWTYP == "BRUE" && q.HU > 0.01f && q.ZMAX > q.HU) q.ZMAX = q.HU;
        }
    }
    units_.close(ULPO);

    if (!end_found) c_.IEND = c_.NP;
    if (c_.NP < 1) {
        tool_.err_list({"*** KEINE PROFILE ZU ZEICHNEN ***"});
        end();
    }
    if (c_.IANF > c_.IEND) {
        tool_.err_list({"*** ANFANGSSTATION LIEGT HINTER ENDSTATION ***"});
        end();
    }
}

void Run::draw_sheet() {
    float xp = 0.0f, yp = 0.0f;
    plot_.plotsl(xp, yp);

    // Reference height: left to the program, it lies below the lowest first
    // ground value of the profiles drawn, as the top of the drawing comes
    // from their highest values.
    c_.GMIN = 99999.9f;
    for (int j = c_.IANF; j <= c_.IEND; ++j) c_.GMIN = std::min(c_.GMIN, c_.P(j).ZGEL[0]);
    if (c_.BEZUGH <= 0.0f) c_.BEZUGH = std::trunc(c_.GMIN - 5.0f * c_.ZY);

    // X positions: the last profile of the range at the left end.
    c_.at(c_.IEND).XL = 0.0f;
    for (int j = c_.IEND - 1; j >= c_.IANF; --j) c_.at(j).XL = c_.P(j + 1).XL + c_.ZX * c_.P(j).ABST;
    c_.ZMM = c_.P(c_.IANF).ZMAX;
    for (int j = c_.IANF; j <= c_.IEND; ++j) c_.ZMM = std::max(c_.ZMM, c_.P(j).ZMAX);

    // Sheet size.
    Sheet s;
    s.XLEN = c_.P(c_.IANF).XL;
    const bool frame = c_.frame();
    const float w = 1.5f + s.XLEN + s.XT + s.XS + (frame ? 3.5f : 0.0f) + (frame ? 18.0f : c_.WSTAMP) + 0.0f;
    float h = (c_.ZMM - c_.BEZUGH) * c_.ZY + 10.0f + s.D1 + 1.5f * s.D2 + 2.0f +
              s.D1 * static_cast<float>(c_.IGEL + c_.IWSP);
    // The outer frame must fit the number fields of the drawing file.
    bool finite_x = std::isfinite(w) && static_cast<double>(w) + 3.0 <= 999999999.99;
    for (int j = c_.IANF; j <= c_.IEND; ++j) finite_x = finite_x && std::isfinite(c_.P(j).XL);
    if (!finite_x) {
        tool_.err_list({"*** ZEICHNUNGSBREITE UNZULAESSIG ***"});
        end();
    }
    if (h < 28.7f) h = 28.7f;
    // Heights come from values of two decimals: a sum that exceeds 74.0 by
    // rounding noise alone is 74.0.
    if (!(h <= 74.0f + 0.001f)) {
        tool_.err_list({"*** ZEICHNUNGSHOEHE .GT. 75 CM ***"});
        end();
    }
    s.TOP = h + 0.5f;
    s.YB = band_top(s, c_.IWSP + c_.IGEL);
    const int n = c_.IWSP + c_.IGEL;

    Drawing d(c_, plot_, tool_, s);
    auto pen = [&](int i) {
        int p = c_.NRPS[static_cast<std::size_t>(i - 1)];
        plot_.newpen(p);
    };

    plot_.factor(c_.FAKT);
    if (frame) {
        pen(1);
        plot_.rand(0.0f, 0.0f, w + 3.0f, h + 1.0f);
        d.draw_fold_marks(29.7f, w + 3.0f, h + 1.0f);
    }
    pen(2);
    plot_.rand(2.5f, 0.5f, w + 2.5f, h + 0.5f);
    pen(3);
    d.draw_band_lines(n);
    d.draw_profile_lines(n);
    pen(4);
    d.write_band_labels();
    pen(5);
    d.write_band_values();
    // The ground lines are drawn also without any water-level line.
    if (c_.IWSP > 0 || c_.IGEL > 0) {
        int iflag = 0;
        d.draw_section_lines(iflag);
    }
    pen(6);
    d.draw_structures();
    if (c_.NTXT >= 1) d.draw_section_texts(c_.NTXT);
    pen(7);
    if (frame) d.draw_title_block(w + 2.5f, 18.0f, 0.0f);
    plot_.plot(0.0f, 0.0f, 999);
}

void Run::execute() {
    open_files();
    read_steering();
    read_lpo();
    draw_sheet();
}

}  // namespace

// ------------------------------------------------------------------ Comlae

Comlae::Comlae() {
    CARD = fixlen("ANFANG", kCardLen);
    LPONAM = std::string(15, ' ');
    for (auto& t : TITEL) t = std::string(60, ' ');
    for (auto& t : STLAB) t = std::string(12, ' ');
    for (auto& t : STTXT) t = std::string(25, ' ');
    for (auto& t : WSPNAM) t = std::string(30, ' ');
    for (auto& t : GELNAM) t = std::string(30, ' ');
    for (auto& t : ABSTXT) t = std::string(30, ' ');
}

const Profile& Comlae::P(int j) const {
    static const Profile empty;
    if (j < 1 || static_cast<std::size_t>(j) > prof_.size()) return empty;
    return prof_[static_cast<std::size_t>(j - 1)];
}

Profile& Comlae::at(int j) {
    if (j < 1 || j > MAXPRF) throw std::out_of_range("MAVE profile index out of range: " + std::to_string(j));
    // A profile is made when it is first used.
    if (static_cast<std::size_t>(j) > prof_.size()) prof_.resize(static_cast<std::size_t>(j));
    return prof_[static_cast<std::size_t>(j - 1)];
}

float Comlae::ZGEL(int j, int g) const {
    if (g < 1 || g > MAXGW) return 0.0f;
    return P(j).ZGEL[static_cast<std::size_t>(g - 1)];
}

float Comlae::ZWSP(int j, int m) const {
    if (m < 1 || m > MAXVAR) return 0.0f;
    return P(j).ZWSP[static_cast<std::size_t>(m - 1)];
}

void run() {
    wspio::Units units;
    wsp::Tool tool("MAVE", units, UERR, ULOG);
    if (!tool.open_err(" ")) tool.fatal_list({"**** FEHLER DATEI MAVE.ERR ****"});
    if (!units.open_out(ULOG, "MAVE.log")) tool.fatal_list({"**** FEHLER DATEI MAVE.log ****"});
    units.put(ULOG, std::string(24, ' ') + " ERSTELLEN VON LAENGSSCHNITTEN");

    Comlae c;
    // The drawing lives inside the run: whatever ends the run, the drawing
    // file is finished with its end mark.
    hgsu::Plot plot(hgsu::PenRule::Keep);
    Run r(units, tool, c, plot);
    r.execute();
}

}  // namespace mave
