#include "checklist/reader_variant.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "checklist/tolbrin.hpp"
#include "common/fmtrec.hpp"

namespace tolbrin {

wsp::ReaderSettings TolbrinReader::settings() {
    wsp::ReaderSettings s;
    s.readerr_word = "SATZ";
    for (bool& k : s.skip) k = false;
    for (int k : {17, 18, 19, 31, 22, 32, 60, 61}) s.skip[k] = true;
    for (bool& k : s.accept) k = false;
    for (int k = 10; k <= 16; ++k) s.accept[k] = true;
    for (int k = 20; k <= 30; ++k) s.accept[k] = true;
    s.accept[40] = s.accept[41] = s.accept[50] = true;
    for (int k = 90; k <= 99; ++k) s.accept[k] = true;
    s.blank_stars = true;
    s.state_label = "ABSCHNITT";
    s.program_line = "PROGRAMM TOLBRIN";
    s.title_fill = wsp::ReaderSettings::TitleFill::Blanks;
    s.output_switches = false;
    s.mode_two_digits = true;
    s.ikonv_station = false;
    s.ikonv_kfactor = false;
    s.fill_height_culvert = false;
    s.check_df23 = false;
    s.check_df04_large = false;
    s.sa22_messages = false;
    s.ikonv_point_station = false;
    s.sa15_whole_numbers = true;
    s.rny_lower_bound = false;
    s.sa20_one_pass = true;
    s.fill_height_prelim_zero = true;
    s.overflow_25 = false;
    s.compute_mfa = false;
    s.wide_point_station = false;
    s.mue_for_ikd = false;
    s.wide_count_note = false;
    s.dg14_k_value = false;
    s.c8a_start = 0;
    return s;
}

TolbrinReader::TolbrinReader(wsp::Comwsp& cc, wspio::Units& units)
    : wsp::Reader(cc, units, settings()) {
    YRED.assign(cc.lim.maxprf, 0.f);
    IYV.assign(cc.lim.maxprf, 0);
}

// The SA21 flag: a blank flag becomes 'P' for a ks bridge (IDP 20-29 and
// 40-49) and 'S' for the other bridges (10-19 and 30-39), whatever the
// method.
void TolbrinReader::derive_flag(int I, char& flag) {
    if (flag != ' ') return;
    const int idp = c.IDP(I);
    if (wsp::is_bridge(idp)) flag = wsp::is_ks_bridge(idp) ? 'P' : 'S';
}

void TolbrinReader::sa28_read(int I, const std::string& type_name, float) {
    static const fmtrec::Format FHEAD("(/,6X,A,A,A,/)");
    static const fmtrec::Format FNAMES6("(9X,'SCO',6X,'HCO',6X,'R1',7X,'R2',7X,'W1',7X,'W2',6X,'FCRED',/)");
    static const fmtrec::Format FNAMES7(
        "(9X,'SCO',6X,'HCO',6X,'R1',7X,'R2',7X,'R3',7X,'W1',7X,'W3',6X,'FCRED',/)");
    static const fmtrec::Format FVAL("(4X,8F9.3)");
    const int ityp = ityp_;
    if (ityp == wsp::kind::super_span) {
        c.BCO(I) = 80.0f;
        c.SWW(I) = 62.0f;
    }
    if (c.IA <= 0) return;
    const char* head = ityp == wsp::kind::super_span      ? "ARMCO-SUPER-SPAN NR. "
                       : ityp == wsp::kind::hamco_ellipse ? "HAMCO-ELLIPSE NR. "
                                                          : "HAMCO-MAULPROFIL NR. ";
    const char* tail = ityp == wsp::kind::super_span ? " NACH ARMCO FIBEL 1984" : " HAMCO MULTI-PLATE MP 200";
    u.put(c.IOUT, FHEAD, {head, type_name, tail});
    if (ityp == wsp::kind::hamco_mouth) {
        u.put(c.IOUT, FNAMES7, std::vector<fmtrec::Item>{});
        u.put(c.IOUT, FVAL,
              {c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.R2CO(I), c.BCO(I), c.SWW(I), c.FCRED(I)});
    } else {
        // The two radii and the two angles W1, W2 (BCO and the seventh value).
        u.put(c.IOUT, FNAMES6, std::vector<fmtrec::Item>{});
        u.put(c.IOUT, FVAL, {c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.BCO(I), c.SWW(I), c.FCRED(I)});
    }
}

// After the checks of each profile: the cross section is re-based on its
// start point.
void TolbrinReader::end_of_list_profile(int I) {
    const int ire = c.IRE(I);
    if (ire <= 0 || wsp::is_overhanging(c.IDP(I))) return;
    const int ipa = c.IPA(I);
    const int n = c.Y.size2();
    if (ipa < 1 || ipa > n || ire > n) return;
    YRED(I) = c.Y(I, ipa);
    IYV(I) = c.Y(I, ire) > YRED(I) ? 1 : -1;
    for (int J = ipa; J <= ire; ++J) c.Y(I, J) = std::fabs(c.Y(I, J) - YRED(I));
}

int TolbrinReader::point_rough_decimals() const { return 1; }

// SA16: seven whole-number fields; the first five as in the reference
// reader, the sixth (BBRMAX) when above 3.0, the seventh (FAKRHYD) when
// above 0. The listing shows the seven values in force.
void TolbrinReader::read_sa16() {
    static const fmtrec::Format FSA16("(A2,7F8.0)");
    static const fmtrec::Format FLIST(
        "(/,7X,'DHWMAX    VFMAX   HZVMAX   FAKLHG   FFMAX    BBRMAX','  FAKRHYD',/,4X,7F9.2)");
    if (c.KARTE != "16") return;
    std::string code;
    float v[7] = {0, 0, 0, 0, 0, 0, 0};
    if (fmtrec::read(FSA16, c.CARD, {code, v[0], v[1], v[2], v[3], v[4], v[5], v[6]}) !=
        fmtrec::Status::Ok) {
        // A record that does not read is passed over; the limits keep
        // their values.
        readn();
        return;
    }
    if (v[0] > 0.01f) c.DHWMAX = v[0];
    if (v[1] > 0.01f) c.VFMAX = v[1];
    if (v[2] > 0.01f) c.HZVMAX = v[2];
    c.FAKLHGR = v[3];
    if (v[4] > 10.0f) c.FFMAX = v[4];
    if (v[5] > 3.0f) BBRMAX = v[5];
    if (v[6] > 0.0f) FAKRHYD = v[6];
    readn();
    if (c.IA > 0)
        u.put(c.IOUT, FLIST, {c.DHWMAX, c.VFMAX, c.HZVMAX, c.FAKLHGR, c.FFMAX, BBRMAX, FAKRHYD});
}

bool read_data_set(Run& r) {
    auto reader = std::make_unique<TolbrinReader>(r.c, r.u);
    reader->readn();
    reader->wspein();
    if (reader->profiles_beyond) {
        r.tool.err_list({"**** Anzahl der Profile zu gross ****"});
        r.tool.err(wsp::limit_record("MAXPRF", r.c.lim.maxprf));
    }
    return r.c.NPR == 1 && !reader->profiles_beyond && !reader->points_beyond;
}

}  // namespace tolbrin
