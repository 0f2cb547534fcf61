// OSTAVIN's build of the input-data reader: the settings and hooks by which
// it differs from the reference reader.
#include <cmath>
#include <string>
#include <vector>

#include "fmtrec.hpp"
#include "ostavin.hpp"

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

    // Profile and structure records.
    s.sa20_one_pass = true;
    s.stations_four_decimals = true;
    s.c8b_from_ipe = false;
    s.dl01_records = "20-SA29";
    s.gap_once_per_profile = true;
    s.gap_station_current = true;
    s.ikonv_station = false;
    s.ikonv_kfactor = false;
    s.fill_height_culvert = false;
    s.fill_height_prelim_zero = true;
    s.check_df22 = false;
    s.check_df23 = false;
    s.veg_factor_min = 0.0f;
    s.wide_fill_count_note = false;
    s.weir_skip_ikd_min = 77;
    // A data set the checks reject is written all the same, with its
    // network table and boundary records: no skip to the next data set.
    s.skip_rejected = false;

    // Point records and profile checks.
    s.ikonv_point_station = false;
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

OstavinReader::OstavinReader(wsp::Comwsp& cw, wspio::Units& units) : wsp::Reader(cw, units, settings()) {
    KZP_.assign(cw.lim.maxprf, std::string(2 * static_cast<std::size_t>(cw.lim.maxpts), ' '));
    KF.assign(cw.lim.maxprf, cw.lim.maxpts, 0.0f);
    for (auto* a : {&pts_, &had23_, &had29_}) a->assign(cw.lim.maxprf, 0);
    flag_.assign(cw.lim.maxprf, '\0');
    dkok23_.assign(cw.lim.maxprf, 0.0f);
    sww29_.assign(cw.lim.maxprf, 0.0f);
}

void OstavinReader::wspda1() {
    KZP_.fill(std::string(2 * static_cast<std::size_t>(c.lim.maxpts), ' '));
    KF.fill(0.0f);
    for (auto* a : {&pts_, &had23_, &had29_}) a->fill(0);
    flag_.fill('\0');
    dkok23_.fill(0.0f);
    sww29_.fill(0.0f);
    wspein();
}

std::string OstavinReader::kzp(int I, int J) const {
    if (!KF.valid(I, J)) return "  ";
    return KZP_(I).substr(2 * static_cast<std::size_t>(J - 1), 2);
}

void OstavinReader::set_kzp(int I, int J, std::string_view code) {
    if (!KF.valid(I, J)) return;
    std::string& row = KZP_(I);
    const std::size_t at = 2 * static_cast<std::size_t>(J - 1);
    row[at] = code.size() > 0 ? code[0] : ' ';
    row[at + 1] = code.size() > 1 ? code[1] : ' ';
}

char OstavinReader::flag_read(int I) const {
    for (int k = I; k >= 1; --k)
        if (flag_.valid(k) && flag_(k) != '\0') return flag_(k);
    return ' ';
}

float OstavinReader::rny_input() const {
    // RNY is positive once SA15 has been read (the value or its default).
    if (!(c.RNY > 0.0f)) return 0.0f;
    return rny_read_ > 0.0f ? rny_read_ : 1.31f;
}

// ------------------------------------------------------------ SA21

// A blank flag becomes 'S' for the bridges IDP 10-19 and 30-39 and 'P' for
// IDP 20-29 and 40-49, whatever the method and the multi-span mark are.
// The flag as it stands in column 46 of the record (the current line) is
// kept for the writer.
void OstavinReader::derive_flag(int I, char& flag) {
    if (flag_.valid(I)) flag_(I) = c.CARD.size() > 45 ? c.CARD[45] : ' ';
    if (flag != ' ') return;
    const int idp = c.IDP(I);
    if ((idp >= 10 && idp <= 19) || (idp >= 30 && idp <= 39)) flag = 'S';
    if ((idp >= 20 && idp <= 29) || (idp >= 40 && idp <= 49)) flag = 'P';
}

// Profile kind and table selector: only special profiles 1..54 have a kind;
// their IKD 8..69 is dropped (but for the fill-height kind 5), a missing
// IKD becomes 0 for IDP 10..29 and 5 for IDP 30..49. The structure
// selector is that IKD, or 0 for the kind 5. Other profiles keep the IKD
// as read.
void OstavinReader::kind_derived(int I) {
    const int idp = c.IDP(I);
    int ikd = ikd_read_;
    int ityp = 0;
    int selector = ikd;
    if (idp > 0 && idp < 55) {
        ityp = idp;
        for (int k = 0; k < 4; ++k)
            if (ityp > 10) ityp -= 10;
        if (ityp != 5 && ikd >= 8 && ikd <= 69) ikd = 0;
        if (ikd <= 0) {
            if (idp >= 10 && idp <= 29) ikd = 0;
            if (idp >= 30 && idp <= 49) ikd = 5;
        }
        selector = ityp == 5 ? 0 : ikd;
    }
    c.IKD(I) = ikd;
    ityp_ = ityp;
    prelim_ikd_ = selector;
}

// ------------------------------------------------------------ structures

wsp::Reader::Route OstavinReader::structure_route(int I) {
    const int idp = c.IDP(I);
    if (idp == 55 || idp == 65 || idp == 67 || idp == 68 || idp == 77) return Route::Points;
    if (idp < 10 || idp >= 80) return Route::Points;
    if (idp == 70) return Route::SideWeir;
    if (idp >= 71 && idp <= 79) return Route::Weir;
    if (idp == 31 || idp == 32 || idp == 41 || idp == 42) return Route::Weir;
    if (prelim_ikd_ >= 5) return Route::Weir;
    if (ityp_ <= 2) return Route::Points;
    switch (ityp_) {
        case 3: return Route::Mouth;
        case 4: return Route::Culvert;
        case 5: return Route::FillHeight;
        case 6: return Route::Egg;
        case 7:
        case 8:
        case 9: return Route::Shape28;
        case 10: return Route::Circle;
        default: return Route::Points;
    }
}

// A culvert shape ends the profile (no point records) unless its weir
// follows; a profile of the kind 9 has point records, and a missing SA28
// ends the profile.
wsp::Reader::AfterStructures OstavinReader::shape_exit(int I, Route shape, bool weir_follows, bool record) {
    if (shape != Route::Shape28) return weir_follows ? weir(I) : AfterStructures::NextProfile;
    if (!record) return AfterStructures::NextProfile;
    const int idp = c.IDP(I);
    switch (ityp_) {
        case 7:
            return (idp == 37 || idp == 47 || prelim_ikd_ >= 5) ? weir(I) : AfterStructures::NextProfile;
        case 8:
            return (idp == 38 || idp == 48 || prelim_ikd_ >= 5) ? weir(I) : AfterStructures::NextProfile;
        default:
            return (idp == 39 || idp == 49 || c.IKD(I) >= 5) ? weir(I) : AfterStructures::Points;
    }
}

// SA28 shapes: the ARMCO super span has the fixed angles 80 and 62, the
// HAMCO ellipse the second angle 180 - W1 (listed; a seventh value given
// in the record is kept). With a listing the shape values are printed.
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
    if (ityp_ == 9) {
        c.BCO(I) = 80.0f;
        c.SWW(I) = 62.0f;
        if (c.IA > 0)
            u.put(c.IOUT, F9,
                  {type_name, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.BCO(I), c.SWW(I), c.FCRED(I)});
    } else if (ityp_ == 8) {
        c.SWW(I) = 180.0f - c.BCO(I);
        if (c.IA > 0)
            u.put(c.IOUT, F8,
                  {type_name, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.BCO(I), c.SWW(I), c.FCRED(I)});
        if (v7 > 0.0f) c.SWW(I) = v7;
    } else if (c.IA > 0) {
        u.put(c.IOUT, F7,
              {type_name, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.R2CO(I), c.BCO(I), c.SWW(I), c.FCRED(I)});
    }
}

// SA23: its DKOK as read (a weir record read later sets DKOK anew).
void OstavinReader::sa23_read(int I) {
    if (!had23_.valid(I)) return;
    had23_(I) = 1;
    dkok23_(I) = c.DKOK(I);
}

// Below IDP 70 the weir's fifth value gives way to the seventh value of the
// SA28 record last read; the writer keeps the value as read.
void OstavinReader::sa29_read(int I) {
    if (had29_.valid(I)) {
        had29_(I) = 1;
        sww29_(I) = c.SWW(I);
    }
    if (c.IDP(I) < 70) c.SWW(I) = last_v7_;
}

// SA16: each limit takes the value read when it is above 0.01 (FFMAX above
// 10.0). A record that does not read is passed over.
void OstavinReader::read_sa16() {
    static const fmtrec::Format FSA16("(A2,5F8.2)");
    static const fmtrec::Format FLIST("(/,7X,'DHWMAX    VFMAX   HZVMAX   FAKLHG   FFMAX',/,4X,8F9.2)");
    if (c.KARTE != "16") return;
    std::string code;
    float v[5] = {0, 0, 0, 0, 0};
    if (fmtrec::read(FSA16, c.CARD, {code, v[0], v[1], v[2], v[3], v[4]}) != fmtrec::Status::Ok) {
        readn();
        return;
    }
    if (v[0] > 0.01f) c.DHWMAX = v[0];
    if (v[1] > 0.01f) c.VFMAX = v[1];
    if (v[2] > 0.01f) c.HZVMAX = v[2];
    if (v[3] > 0.01f) c.FAKLHGR = v[3];
    if (v[4] > 10.0f) c.FFMAX = v[4];
    readn();
    if (c.IA > 0) u.put(c.IOUT, FLIST, {v[0], v[1], v[2], v[3], c.FFMAX});
}

// ------------------------------------------------------------ points

void OstavinReader::point_read(int I, int J, const PointRec& p) {
    set_kzp(I, J, p.code);
    set_points_read(I, true);
}

int OstavinReader::point_rough_decimals() const { return 1; }

bool OstavinReader::point_side_codes() const { return false; }

// Roughness of point J: a K value given is taken (times 0.001 for ks values:
// SA21 flag 'P', NHYD 4 and above, IDP 20-29 and 40-55); without one the
// first point takes the zone K value of its profile, a later point the
// value of the point before. The ks values have the wide range of the
// check, as in the reference reader.
void OstavinReader::point_roughness(int I, int J) {
    static const fmtrec::Format F("(/,6X,'***** unzul. K-WERT in SA30',' ***** DG15 *****')");
    static const fmtrec::Format F2("(6X,'Punkt Nr. ',I3)");
    static const fmtrec::Format E("(' Stat.',F10.2,' : ','DG14 : unzul. K-WERT bei y =',F8.2)");
    const float k = pt_.rough;
    const int idp = c.IDP(I);
    const bool ks_range =
        sa21_flag_ == 'P' || c.NHYD >= 4 || (idp >= 20 && idp <= 29) || (idp >= 40 && idp <= 55);
    float& rk = c.RKST(I, J);
    if (k > 0.0f) {
        rk = ks_range ? k * 0.001f : k;
        KF(I, J) = k;
    } else if (J == 1) {
        const std::string& mfb = c.MFB(I);
        rk = mfb == "LL" ? c.RKL(I) : mfb == "RR" ? c.RKR(I) : c.RKF(I);
        KF(I, J) = rk;
    } else {
        rk = c.RKST(I, J - 1);
        KF(I, J) = KF(I, J - 1);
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
        if (((rising && y < yprev) || (!rising && y > yprev)) && c.IDP(I) != 55 && c.IDP(I) != 65) {
            station_line(I);
            u.put(c.IOUT, F07, {});
            err_station(I, "DF07 : y-Werte nicht monoton steigend oder fallend");
            ++missing_;
            break;
        }
    }
}

}  // namespace ostavin
