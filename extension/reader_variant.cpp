// OSTAVIN's build of the input-data reader: the settings and hooks by which
// it differs from the reference reader.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "common/fmtrec.hpp"
#include "common/text.hpp"
#include "extension/ostavin.hpp"

namespace ostavin {

wsp::Limits limits() { return wsp::Limits{kMaxPrf, kMaxPts, kMaxNet, 30, 20}; }

wsp::ReaderSettings OstavinReader::settings() {
    wsp::ReaderSettings s;
    // Line reader: 19 is no record code of this program.
    s.readerr_word = "SATZ";
    for (bool& k : s.skip) k = false;
    for (int k : {17, 18, 31, 32}) s.skip[k] = true;
    for (bool& k : s.accept) k = false;
    for (int k = 10; k <= 16; ++k) s.accept[k] = true;
    for (int k = 20; k <= 30; ++k) s.accept[k] = true;
    s.accept[40] = s.accept[41] = s.accept[50] = true;
    for (int k = 90; k <= 99; ++k) s.accept[k] = true;

    // Data-set frame and header records.
    s.state_label = "ABSCHNITT";
    s.program_line = "PROGRAMM OSTAVIN";
    s.title_fill = wsp::ReaderSettings::TitleFill::Keep;
    s.output_switches = false;
    s.mode_two_digits = true;
    s.list_rny_default = true;
    s.rny_lower_bound = true;
    s.overflow_25 = false;
    s.compute_mfa = false;
    s.c8a_start = 0;

    // Profile and structure records. The stations, the records a profile
    // has (its kind, IKD and the structure steps that follow from them)
    // and the point K values read as in the reference reader.
    s.sa20_one_pass = true;
    s.c8b_from_ipe = false;
    s.dl01_records = "20-SA29";
    s.gap_once_per_profile = true;
    s.gap_station_current = true;
    s.ikonv_kfactor = false;
    s.check_df22 = false;
    s.check_df23 = false;
    s.veg_factor_min = 0.0f;
    s.wide_fill_count_note = false;
    s.weir_skip_ikd_min = 77;
    // A data set the checks reject is written all the same, with its
    // network table and boundary records: no skip to the next data set.
    s.skip_rejected = false;

    // Point records and profile checks.
    s.sva_check_idp77 = true;
    s.wide_point_station = false;
    s.mue_for_ikd = false;
    s.wide_count_note = false;
    s.dg14_k_value = false;
    s.check_df04_large = false;
    s.df06_e_format = true;
    s.pass_all_kinds = true;
    return s;
}

OstavinReader::OstavinReader(wsp::Comwsp& cw, wspio::Units& units) : wsp::DoublesReader(cw, units, settings()) {
    sa21_.assign(cw.lim.maxprf, Sa21Read());
    str_.assign(cw.lim.maxprf, StructRead());
    pt_read_.assign(cw.lim.maxprf, cw.lim.maxpts, PointRead::none());
    ivz_.assign(cw.lim.maxprf, 0);
    ipe_read_.assign(cw.lim.maxprf, 0);
    added_.assign(cw.lim.maxprf, 0);
    pts_.assign(cw.lim.maxprf, 0);
}

void OstavinReader::wspda1() {
    sa14_ = Sa14Read();
    sa21_.fill(Sa21Read());
    str_.fill(StructRead());
    pt_read_.fill(PointRead::none());
    ipe_read_.fill(0);
    added_.fill(0);
    profiles_beyond_ = false;
    points_beyond_ = 0;
    pts_.fill(0);
    net_.clear();
    wspein();
    // The branch indices as read, before the network reader renumbers.
    for (int I = 1; I <= c.lim.maxprf; ++I) ivz_(I) = c.IVZ(I);
}

int OstavinReader::profiles_read() const { return std::min(sa20_count_, c.lim.maxprf); }

const OstavinReader::Sa21Read& OstavinReader::sa21(int I) const {
    static const Sa21Read none;
    return sa21_.valid(I) ? sa21_(I) : none;
}

const OstavinReader::StructRead& OstavinReader::structs(int I) const {
    static const StructRead none;
    return str_.valid(I) ? str_(I) : none;
}

OstavinReader::PointRead OstavinReader::PointRead::none() {
    PointRead p;
    std::fill(std::begin(p.code), std::end(p.code), ' ');
    p.mark = ' ';
    std::fill(std::begin(p.remark), std::end(p.remark), ' ');
    p.dp = p.ax = p.ay = p.k = 0.0f;
    return p;
}

const OstavinReader::PointRead& OstavinReader::point(int I, int J) const {
    static const PointRead none = PointRead::none();
    return pt_read_.valid(I, J) ? pt_read_(I, J) : none;
}

void OstavinReader::set_point(int I, int J, const PointRead& p) {
    if (pt_read_.valid(I, J)) pt_read_(I, J) = p;
}

std::string OstavinReader::kzp(int I, int J) const {
    const PointRead& p = point(I, J);
    return std::string(p.code, 2);
}

void OstavinReader::set_kzp(int I, int J, std::string_view code) {
    if (!pt_read_.valid(I, J)) return;
    PointRead& p = pt_read_(I, J);
    p.code[0] = code.size() > 0 ? code[0] : ' ';
    p.code[1] = code.size() > 1 ? code[1] : ' ';
}

void OstavinReader::set_kfile(int I, int J, float v) {
    if (pt_read_.valid(I, J)) pt_read_(I, J).k = v;
}

float OstavinReader::rny_input() const {
    // RNY is positive once SA15 has been read (the value or its default).
    if (!had_sa15()) return 0.0f;
    return rny_read_ > 0.0f ? rny_read_ : 1.31f;
}

// ------------------------------------------------------------ SA14

void OstavinReader::sa14_read() {
    sa14_.ia = c.IA;
    sa14_.nhyd = c.NHYD;
    sa14_.ie = c.IE;
    sa14_.kzeil = c.KZEIL;
    sa14_.sm = c.SM;
    sa14_.switches = wsp::fixlen(c.CARD, 120).substr(52, 16);
}

// ------------------------------------------------------------ SA20

// The point count as SA20 gave it (a fill-height profile's count names its
// table, and the reader puts the number of the next table in place of 0),
// and the values the shared reader keeps in double precision.
void OstavinReader::sa20_read(int I) {
    wsp::DoublesReader::sa20_read(I);
    if (ipe_read_.valid(I)) ipe_read_(I) = c.IPE(I);
}

// The profile list ended at a further SA20: the data set holds more
// profiles than the data model.
void OstavinReader::profiles_beyond_limit() { profiles_beyond_ = true; }

// ------------------------------------------------------------ SA21

// A blank flag becomes 'P' for the bridges with a sand roughness (IDP
// 20-29 and 40-49) and 'S' for the other bridges (10-19 and 30-39),
// whatever the method and the multi-span mark are.
void OstavinReader::derive_flag(int I, char& flag) {
    if (flag != ' ') return;
    const int idp = c.IDP(I);
    if (wsp::is_bridge(idp)) flag = wsp::is_ks_bridge(idp) ? 'P' : 'S';
}

// The SA21 just read (CARD still holds it), as it was written: the values
// before any is taken over from the profile before, the K values with
// their sign, IDP and IKD as read, column 46 as it stands (the discharge
// and the lower chord also in double precision, by the shared reader).
void OstavinReader::kind_derived(int I) {
    wsp::DoublesReader::kind_derived(I);
    if (!sa21_.valid(I)) return;
    Sa21Read& r = sa21_(I);
    r.had = true;
    r.q = c.Q(I);
    for (int k = 0; k < 3; ++k) r.k[k] = sa21_k_[k];
    r.zeta = c.ZETA(I);
    r.dkuk = c.DKUK(I);
    r.rhk = c.RHK(I);
    r.sjod = c.SJOD(I);
    r.idp = idp_read_;
    r.ikd = ikd_read_;
    r.flag = c.CARD.size() > 45 ? c.CARD[45] : ' ';
}

// ------------------------------------------------------------ structures

void OstavinReader::sa22_read(int I, const std::string& code, const float (&p)[6]) {
    if (!str_.valid(I)) return;
    StructRead& r = str_(I);
    r.code22 = code;
    for (int k = 0; k < 6; ++k) r.p22[k] = p[k];
}

void OstavinReader::sa24_read(int I, const std::string& type_name) {
    if (!str_.valid(I)) return;
    str_(I).had24 = true;
    str_(I).name24 = type_name;
}

void OstavinReader::sa27_read(int I) {
    if (str_.valid(I)) str_(I).had27 = true;
}

// SA28 shapes: the ARMCO super span lists the fixed angles 80 and 62, the
// HAMCO ellipse the second angle 180 - W1 (a seventh value given in the
// record is kept). The values of the record stay as read.
void OstavinReader::sa28_read(int I, const std::string& type_name, float v7) {
    static const fmtrec::Format F9(
        "(/,6X,'ARMCO-SUPER-SPAN NR. ',A4,' NACH ARMCO FIBEL 1984',/,/,9X,'SCO',6X,'HCO',6X,'R1',6X,'R2',6X,"
        "'W1',6X,'W2',7X,'FCRED',/,/,4X,8F9.3)");
    static const fmtrec::Format F8(
        "(/,6X,'HAMCO-ELLIPSE NR. ',A4,' HAMCO MULTI-PLATE MP 200',/,/,9X,'SCO',6X,'HCO',6X,'R1',7X,'R2',6X,"
        "'W1',6X,'W2',7X,'FCRED',/,/,4X,8F9.3)");
    static const fmtrec::Format F7(
        "(/,6X,'HAMCO-MAULPROFIL NR. ',A4,' HAMCO MULTI-PLATE MP 200',/,/,9X,'SCO',6X,'HCO',6X,'R1',6X,'R2',7X,"
        "'R3',6X,'W1',7X,'W3',7X,'FCRED',/,/,4X,8F9.3)");
    last_v7_ = v7;
    if (str_.valid(I)) {
        str_(I).had28 = true;
        str_(I).name28 = type_name;
        str_(I).v7 = v7;
    }
    if (c.IA <= 0) return;
    if (ityp_ == wsp::kind::super_span) {
        u.put(c.IOUT, F9, {type_name, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), 80.0f, 62.0f, c.FCRED(I)});
    } else if (ityp_ == wsp::kind::hamco_ellipse) {
        u.put(c.IOUT, F8,
              {type_name, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.BCO(I), 180.0f - c.BCO(I), c.FCRED(I)});
    } else {
        u.put(c.IOUT, F7,
              {type_name, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.R2CO(I), c.BCO(I), c.SWW(I), c.FCRED(I)});
    }
}

// The rows of a fill-height table as read, whether a weir record follows
// or not, and whether the data model holds the table or not.
void OstavinReader::sa25_read(int I, int, const float (&row)[4]) {
    if (str_.valid(I)) str_(I).rows25.push_back({row[0], row[1], row[2], row[3]});
}

// Lines beyond the rows of a table: as they stood.
void OstavinReader::sa25_passed_over(int I) {
    if (str_.valid(I)) str_(I).lines25.emplace_back(wsp::trim_right(c.CARD));
}

// SA23: its DKOK as read (a weir record read later sets DKOK anew).
void OstavinReader::sa23_read(int I) {
    if (!str_.valid(I)) return;
    str_(I).had23 = true;
    str_(I).dkok23 = c.DKOK(I);
}

// Below IDP 70 the weir's fifth value gives way to the seventh value of the
// SA28 record last read; the writer keeps the value as read.
void OstavinReader::sa29_read(int I) {
    if (str_.valid(I)) {
        str_(I).had29 = true;
        str_(I).sww29 = c.SWW(I);
    }
    if (c.IDP(I) < 70) c.SWW(I) = last_v7_;
}

// ------------------------------------------------------------ points

// Each layout read keeps what it gave; a profile of IDP 77 is read in the
// layout of NHYD 3 first, then in the one of its method, whose remark is
// the one the writer gives back. Position across and height are kept in
// double precision by the shared reader.
void OstavinReader::point_read(int I, int J, const PointRec& p) {
    wsp::DoublesReader::point_read(I, J, p);
    set_points_read(I, true);
    if (!pt_read_.valid(I, J)) return;
    PointRead& r = pt_read_(I, J);
    r.code[0] = p.code.size() > 0 ? p.code[0] : ' ';
    r.code[1] = p.code.size() > 1 ? p.code[1] : ' ';
    r.mark = p.marker.empty() ? ' ' : p.marker[0];
    for (std::size_t k = 0; k < sizeof r.remark; ++k) r.remark[k] = k < p.remark.size() ? p.remark[k] : ' ';
    if (c.NHYD >= 4) {
        r.dp = c.dp(I, J);
        r.ax = c.AX(I, J);
        r.ay = c.AY(I, J);
    } else if (c.NHYD == 3 || wsp::is_weir_with_fields(c.IDP(I))) {
        r.ay = p.sva;
    }
    if (c.NHYD >= 3 || wsp::is_weir_with_fields(c.IDP(I))) r.k = p.rough;
}

bool OstavinReader::point_side_codes() const { return false; }

// More point records than a profile holds: the first such profile.
void OstavinReader::points_beyond_limit(int I) {
    if (points_beyond_ == 0) points_beyond_ = I;
}

// Roughness of point J: a K value given is taken (times 0.001 for ks values:
// SA21 flag 'P', NHYD 4 and above, the bridges with a sand roughness, IDP
// 50-55); without one the first point takes the zone K value of its
// profile, a later point the value of the point before. The ks values have
// the wide range of the check, as in the reference reader. (The K value as
// read is kept apart for the writer.)
void OstavinReader::point_roughness(int I, int J) {
    static const fmtrec::Format F("(/,6X,'***** unzul. K-WERT in SA30',' ***** DG15 *****')");
    static const fmtrec::Format F2("(6X,'Punkt Nr. ',I3)");
    static const fmtrec::Format E("(' Stat.',F10.2,' : ','DG14 : unzul. K-WERT bei y =',F8.2)");
    const float k = pt_.rough;
    const int idp = c.IDP(I);
    const bool ks_range =
        sa21_flag_ == 'P' || c.NHYD >= 4 || wsp::is_ks_bridge(idp) || (idp >= 50 && idp <= 55);
    float& rk = c.RKST(I, J);
    if (k > 0.0f) {
        rk = ks_range ? k * 0.001f : k;
    } else if (J == 1) {
        const std::string& mfb = c.MFB(I);
        rk = mfb == "LL" ? c.RKL(I) : mfb == "RR" ? c.RKR(I) : c.RKF(I);
    } else {
        rk = c.RKST(I, J - 1);
    }
    c.RKMIN = ks_range ? 0.0001f : 1.0f;
    c.RKMAX = ks_range ? 9999.9f : 200.0f;
    if (rk < c.RKMIN || rk > c.RKMAX) {
        station_line(I);
        u.put(c.IOUT, F, {});
        u.put(c.IOUT, F2, {J});
        u.put(c.LERR, E, {c.STAT(I), c.Y(I, J)});
        c.NPR = 0;
    }
}

// The count note goes to the log only. The point count becomes the number
// of records read; the profile end and the right bank are only lowered to
// it (with more records than requested they keep the requested count).
void OstavinReader::point_count_note(int I, int given, int count) {
    static const fmtrec::Format F(
        "(1X,F10.4,' : + + in SA',A2,' wurden',I4,' SA',A2,' angefordert, es liegen aber',I4,' vor')");
    const int requested = (given < 0 || given > c.lim.maxpts) ? c.lim.maxpts : given;
    if (count != requested) u.put(c.LOGF, F, {c.STAT(I), "20", requested, "30", count});
    c.IPE(I) = count;
    if (c.IRE(I) > c.IPE(I)) c.IRE(I) = c.IPE(I);
    if (c.IFE(I) > c.IRE(I)) c.IFE(I) = c.IRE(I);
}

// The pass over the points from the profile start to the profile end:
// lowest point, vegetation notes (DG11, DG13; no DG12), height steps and
// the monotony of the distances across.
void OstavinReader::profile_pass(int I) {
    const int ire = c.IRE(I);
    const int ipa = c.IPA(I);
    const int le = c.LE(I);
    const int ife = c.IFE(I);
    gap_reported_ = false;
    if (!pt_valid(I, ire) || !pt_valid(I, ipa)) return;

    const bool rising = c.Y(I, 1) < c.Y(I, ire);
    c.ZS(I) = c.Z(I, ipa);
    if (ipa >= ire) return;

    const bool have_yl = pt_valid(I, le + 1);
    const float yl = have_yl ? c.Y(I, le + 1) : 0.0f;
    const bool have_yr = pt_valid(I, ife);
    const float yr = have_yr ? c.Y(I, ife) : 0.0f;
    static const fmtrec::Format L11("(1X,F10.4,' : dp-Wert > ax : ',' Pkt-Nr. ',I3,3X,/,14X,'WARNUNG  DG11 ')");
    static const fmtrec::Format L13(
        "(1X,F10.4,' : ay-Wert > Vorlandbreite : ',' Pkt-Nr. ',I3,3X,/,14X,'WARNUNG  DG13 ')");
    static const fmtrec::Format L08("(1X,F10.4,': + + Hinweis : z(i+1)-z(i) > 20.0 m',' ***** DG08 *****')");
    static const fmtrec::Format F07(
        "(/,6X,'***** Y-Werte nicht monoton steigend oder fa','llend ',/,11X,'***** DF07 *****')");
    for (int J = ipa + 1; J <= ire; ++J) {
        const float y = c.Y(I, J), z = c.Z(I, J);
        const float dpv = c.dp(I, J), ax = c.AX(I, J), ay = c.AY(I, J);
        if (z < c.ZS(I)) c.ZS(I) = z;
        if (dpv > 0.0f && ax < dpv) u.put(c.LOGF, L11, {c.STAT(I), J});
        if (have_yl && y <= yl && dpv > 0.0f && yl - c.Y(I, 1) < ay) u.put(c.LOGF, L13, {c.STAT(I), J});
        if (have_yr && yr <= y && dpv > 0.0f && c.Y(I, ire) - yr < ay) u.put(c.LOGF, L13, {c.STAT(I), J});
        if (std::fabs(z - c.Z(I, J - 1)) >= 20.0f) {
            u.put(c.LOGF, L08, {c.STAT(I)});
            ++missing_;
        }
        const float yprev = c.Y(I, J - 1);
        if (((rising && y < yprev) || (!rising && y > yprev)) && !wsp::is_overhanging(c.IDP(I))) {
            station_line(I);
            u.put(c.IOUT, F07, {});
            err_station(I, "DF07 : y-Werte nicht monoton steigend oder fallend");
            ++missing_;
            break;
        }
    }
}

// Every SA50 line, as it stands, for the writer.
void OstavinReader::network_line_read() { net_.emplace_back(wsp::trim_right(c.CARD)); }

}  // namespace ostavin
