#include "crosssection/kuro_reader.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/fmtrec.hpp"

namespace kuro {

wsp::Limits limits() {
    wsp::Limits l;
    l.maxprf = MAXPRF;
    l.maxpts = MAXPTS;
    l.maxnet = 25;
    l.maxikd = 20;
    l.ikdrows = 20;
    return l;
}

wsp::ReaderSettings KuroReader::settings() {
    wsp::ReaderSettings s;
    // Line reader: a read error is reported with the record number, blank
    // record codes are invalid codes, comments are framed by four '+'.
    s.readerr_word = "SATZ";
    s.readerr_indent = 6;
    s.readn_result = true;
    for (bool& a : s.accept) a = false;
    for (int n = 10; n <= 16; ++n) s.accept[n] = true;
    for (int n = 20; n <= 32; ++n) s.accept[n] = true;
    s.accept[40] = s.accept[41] = s.accept[50] = true;
    for (int n = 90; n <= 99; ++n) s.accept[n] = true;
    s.skip_blank_code = false;
    s.comment_plus = 4;
    // Listing and header records.
    s.program_line = "PROGRAMM KURO";
    s.title_fill = wsp::ReaderSettings::TitleFill::Keep;
    s.output_switches = false;
    s.seven_switches = true;
    s.sa15_whole_numbers = true;
    s.list_rny_default = true;
    s.whole_numbers = true;
    // Profile, structure and point records.
    s.check_df23 = false;
    s.check_df04_large = false;
    s.veg_factor_min = 0.0f;
    s.plotex_len = 30;
    s.wide_fill_count_note = false;
    s.ikonv_point_station = false;
    s.ikonv_point_zeros = false;
    s.veg_coords_required = true;
    s.first_point_zone_k = true;
    s.sva_check_idp77 = true;
    s.pass_all_kinds = true;
    s.dg14_k_value = false;
    s.wide_count_note = false;
    return s;
}

KuroReader::KuroReader(Kuro& k)
    : wsp::Reader(k.c, k.u, settings()), k_(k), has_points_(static_cast<std::size_t>(k.c.lim.maxprf) + 1, 0) {}

void KuroReader::read() {
    sa28_v7_ = 0.0f;
    k_.YUK.fill(0.0f);
    k_.ZUK.fill(0.0f);
    k_.YOK.fill(0.0f);
    k_.ZOK.fill(0.0f);
    readn();
    wspein();

    const int ie = std::clamp(c.IE, 0, c.lim.maxprf);
    for (int I = 1; I <= ie; ++I) {
        // Lower chord of a bridge: one point at position 0 at the height DKUK.
        if (wsp::has_profile_kind(c.IDP(I)) && c.DKUK(I) > 0.0f) {
            k_.ZUK(I, 1) = c.DKUK(I);
            k_.IKU(I) = 1;
        }
        // The point count of SA20 is no count of points that were read.
        if (!has_points_[static_cast<std::size_t>(I)]) c.IPE(I) = 0;
        k_.STATD(I) = 1000.0 * c.KM(I) + static_cast<double>(c.X(I));
    }
}

// Every profile that gets to its structure records starts without points.
wsp::Reader::Route KuroReader::structure_route(int I) {
    if (I >= 1 && I <= c.lim.maxprf) has_points_[static_cast<std::size_t>(I)] = 0;
    return wsp::Reader::structure_route(I);
}

// The tenth invalid record code within one call: the file is taken for a
// wrong one.
bool KuroReader::readn_invalid(int n) {
    static const fmtrec::Format F("(/,6X,'***** vermutlich falsche Datei *****')");
    if (n < 10) return false;
    u.put(c.LERR, F, {});
    u.put(c.LOGF, F, {});
    u.list(c.LOGF, {c.CARD});
    c.KARTE = "EE";
    ++c.IERROR;
    return true;
}

// A blank flag becomes 'P' for a ks bridge (IDP 20-29 and 40-49) and 'S'
// for the other bridges (10-19 and 30-39), whatever the method and the
// multi-span mark.
void KuroReader::derive_flag(int I, char& flag) {
    if (flag != ' ') return;
    const int idp = c.IDP(I);
    if (wsp::is_bridge(idp)) flag = wsp::is_ks_bridge(idp) ? 'P' : 'S';
}

// After a culvert shape the weir record follows when the profile asks for
// one; otherwise the next profile follows at once (the shape profiles have
// no point records here). A circle profile is drawn from its one point.
wsp::Reader::AfterStructures KuroReader::shape_exit(int I, Route shape, bool weir_follows, bool record) {
    if (shape == Route::Circle) {
        const float r = c.RHK(I);
        c.Y(I, 1) = 2.0f * r;
        c.Z(I, 1) = c.DKUK(I) - 2.0f * r;
        c.IPE(I) = 1;
        has_points_[static_cast<std::size_t>(I)] = 1;
    }
    if (shape != Route::Shape28) return weir_follows ? weir(I) : AfterStructures::NextProfile;

    if (!record) return AfterStructures::NextProfile;
    // A weir follows a structure that can be overflowed (IDP 37 to 39 and
    // 47 to 49 here) or one whose IKD asks for it.
    const bool overflowed = wsp::is_overflowable_bridge(c.IDP(I));
    switch (ityp_) {
        case wsp::kind::super_span:
            if (overflowed || c.IKD(I) >= 5) return weir(I);
            return AfterStructures::Points;
        case wsp::kind::hamco_ellipse:
            if (overflowed || prelim_ikd_ >= 5) return weir(I);
            return AfterStructures::NextProfile;
        default:
            if (overflowed || prelim_ikd_ >= 5 || c.IKD(I) >= 5) return weir(I);
            return AfterStructures::NextProfile;
    }
}

// SA28: the radius value is the first value; the seventh is kept for the
// weir record; the super-span has fixed angles. The listing shows the shape.
void KuroReader::sa28_read(int I, const std::string& type_name, float v7) {
    static const fmtrec::Format F9(
        "(/,6X,'ARMCO-SUPER-SPAN NR. ',A4,' NACH ARMCO FIBEL 1984',/,/,9X,3HSCO,6X,3HHCO,6X,'R1',6X,'R2',6X,'W1',"
        "6X,'W2',7X,'FCRED',/,/,4X,8F9.3)");
    static const fmtrec::Format F8(
        "(/,6X,'HAMCO-ELLIPSE NR. ',A4,' HAMCO MULTI-PLATE MP 200',/,/,9X,3HSCO,6X,3HHCO,6X,'R1',7X,'R2',6X,'W1',"
        "6X,'W2',7X,'FCRED',/,/,4X,8F9.3)");
    static const fmtrec::Format F7(
        "(/,6X,'HAMCO-MAULPROFIL NR. ',A4,' HAMCO MULTI-PLATE MP 200',/,/,9X,3HSCO,6X,3HHCO,6X,'R1',6X,'R2',7X,"
        "'R3',6X,'W1',7X,'W3',7X,'FCRED',/,/,4X,8F9.3)");
    sa28_v7_ = v7;
    c.RHK(I) = c.SCO(I);
    if (ityp_ == wsp::kind::super_span) {
        c.BCO(I) = 80.0f;
        c.SWW(I) = 62.0f;
    }
    if (c.IA <= 0) return;
    if (ityp_ == wsp::kind::super_span)
        u.put(c.IOUT, F9, {type_name, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), 80.0f, 62.0f, c.FCRED(I)});
    else if (ityp_ == wsp::kind::hamco_ellipse)
        u.put(c.IOUT, F8,
              {type_name, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.BCO(I), 180.0f - c.BCO(I), c.FCRED(I)});
    else
        u.put(c.IOUT, F7,
              {type_name, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.R2CO(I), c.BCO(I), c.SWW(I), c.FCRED(I)});
}

// SA29 of a culvert or bridge (IDP below 70): the weir value is the seventh
// value of the last SA28 record instead of its own.
void KuroReader::sa29_read(int I) {
    if (c.IDP(I) < 70) c.SWW(I) = sa28_v7_;
}

bool KuroReader::point_side_codes() const { return false; }

// A point record of profile I was read. A point code that is not known
// ("LF" and "RF" included) rejects the data set here; the message (DS04)
// follows when the code is taken.
void KuroReader::point_read(int I, int, const PointRec& p) {
    if (I >= 1 && I <= c.lim.maxprf) has_points_[static_cast<std::size_t>(I)] = 1;
    std::string code = p.code;
    wsp::upcas2(code);
    if (code != "  " && code != "PA" && code != "LU" && code != "LB" && code != "RU" && code != "RB" && code != "PE")
        c.NPR = 0;
}

// The count of point records differs from SA20: the note goes to the log
// only; the indices are corrected as in the reference.
void KuroReader::point_count_note(int I, int given, int count) {
    static const fmtrec::Format F(
        "(1X,F10.4,' : + + in SA',A2,' wurden',I4,' SA',A2,' angefordert, es liegen aber',I4,' vor')");
    u.put(c.LOGF, F, {c.STAT(I), "20", given, "30", count});
    c.IPE(I) = count;
    if (c.IRE(I) == given) c.IRE(I) = count;
    if (c.IFE(I) == given) c.IFE(I) = count;
    if (c.IRE(I) > count) c.IRE(I) = count;
    if (c.IFE(I) > c.IRE(I)) c.IFE(I) = c.IRE(I);
}

// End of the profile list: the positions of each profile become distances
// from its first point; the spans of a multi-span bridge all take the first
// span's reference. A span group whose start was not recorded (a first
// profile that is already a span) takes its own first point.
void KuroReader::end_of_list_profile(int I) {
    const int ipe = c.IPE(I);
    if (ipe <= 0 || wsp::is_overhanging(c.IDP(I))) return;
    const int n = std::min(ipe, c.lim.maxpts);
    float yred = c.Y(I, 1);
    const int mfa = c.MFA;
    if (c.MFB(I) != " 0" && c.MFB(c.IM1) != " 0" && mfa >= 1 && mfa <= I) yred = k_.YRED(mfa);
    k_.YRED(I) = yred;
    k_.IYV(I) = c.Y(I, n) > c.Y(I, 1) ? 1 : -1;
    for (int J = 1; J <= n; ++J) c.Y(I, J) = std::fabs(c.Y(I, J) - yred);
}

void wspda1p(Kuro& k) {
    KuroReader r(k);
    r.read();
}

}  // namespace kuro
