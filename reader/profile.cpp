// Profile loop of the reader and its first two records: SA20 (station,
// point count, distances, branch index, multi-span bridge code) and SA21
// (discharge, roughness, special-profile code and table selector).
#include <cmath>
#include <string>

#include "common/fmtrec.hpp"
#include "common/tool.hpp"
#include "reader/numconv.hpp"
#include "reader/wspein.hpp"

namespace wsp {

namespace {

// The multi-span codes the DS03 check accepts; read_sa20 turns a blank code into " 0" before it is
// tested here, so a blank passes.
bool is_bridge_code(const std::string& m) { return m == " 0" || m == "LL" || m == "FF" || m == "RR"; }

}  // namespace

// Fills the profile slots 1 to maxprf in turn, one profile each. A slot inherits the UL0 and AL
// values of the slot before it and has its discharge and roughness cleared. Records are skipped
// until an SA20 appears. A 40 or 50 record ends the list with Records, a 99 ends it with
// EndOfData, and 100 counted missing records end it with GiveUp. The slot is then filled by
// read_sa20, sa21_step, structures, points and profile_checks, in that order.
Reader::ListEnd Reader::profile_list() {
    static const fmtrec::Format FGAP("(1H ,6X,5H*****)");
    static const fmtrec::Format FGAPERR("(' Stat.',F10.2,' : ','DR01 : SA',A2,' fehlt')");
    static const fmtrec::Format FMORE("(/,6X,'***** Es sollen mehr als',I6,' SA',A2,' eingelesen werden *****')");
    static const fmtrec::Format FECHO("(2X,A120)");

    const int maxprf = c.lim.maxprf;
    c.UL0L(1) = c.UL0F(1) = c.UL0R(1) = c.ALL(1) = c.ALF(1) = c.ALR(1) = 1.0f;
    sa20_count_ = 0;
    gap_reported_ = false;

    for (int I = 1; I <= maxprf; ++I) {
        c.PLOTEX(I) = blanks(static_cast<std::size_t>(set.plotex_len > 0 ? set.plotex_len : 0));
        // GCC 12 with -O3 warns of an overlapping copy in the std::string
        // assignment it inlines here (a false positive of its -Wrestrict):
        // the literal and the string never overlap.
#pragma GCC diagnostic push
#ifndef __clang__  // clang knows no -Wrestrict
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
        c.ZETABS(I) = " ";
#pragma GCC diagnostic pop
        c.IM1 = I > 1 ? I - 1 : 1;
        c.UL0L(I) = c.UL0L(c.IM1);
        c.UL0F(I) = c.UL0F(c.IM1);
        c.UL0R(I) = c.UL0R(c.IM1);
        c.ALL(I) = c.ALL(c.IM1);
        c.ALF(I) = c.ALF(c.IM1);
        c.ALR(I) = c.ALR(c.IM1);
        // missing_ counts the missing SA20 and SA21 reports, and profile_list never resets it;
        // once it reaches 100 the list is abandoned before this slot is filled.
        if (missing_ >= 100) return ListEnd::GiveUp;
        if (set.gap_once_per_profile) gap_reported_ = false;
        // Cleared so that a slot whose reading stops before SA21 holds zeros rather than leftover
        // values.
        c.Q(I) = c.RKL(I) = c.RKF(I) = c.RKR(I) = 0.0f;
        station_mismatch_ = false;

        // Look for the SA20 that starts the profile.
        for (;;) {
            if (c.KARTE == "20") break;
            if (c.KARTE == "40" || c.KARTE == "50") return ListEnd::Records;
            if (c.KARTE == "99") return ListEnd::EndOfData;
            if (!gap_reported_) {
                // Before the first profile there is no station before: 0.
                const float before = set.gap_station_current ? c.STAT(I) : I > 1 ? c.STAT(I - 1) : 0.0f;
                missing_block("20", false);
                u.put(c.LERR, FGAPERR, {before, "20"});
                c.NPR = 0;
                ++missing_;
                gap_reported_ = true;
            }
            // Every record skipped while searching prints a star line, whether or not the gap was
            // reported; readn then loads the next record.
            u.put(c.IOUT, FGAP, {});
            readn();
        }

        // A failed SA20 read skips SA21 and the structure records; next stays Points, so points()
        // still runs for the slot.
        bool read_on = read_sa20(I);
        if (read_on) read_on = sa21_step(I);
        // ITYP is stored whether or not sa21_step ran, so it takes whatever ityp_ holds at this
        // point.
        c.ITYP(I) = ityp_;
        AfterStructures next = AfterStructures::Points;
        if (read_on) next = structures(I);
        if (next == AfterStructures::Points && points(I) == AfterPoints::Checks) profile_checks(I);
    }

    // All profiles the data model holds have been read.
    if (c.KARTE == "20") {
        profiles_beyond_limit();
        u.put(c.IOUT, FMORE, {maxprf, "20"});
        u.put(c.IOUT, FECHO, {c.CARD});
        readn();
        return ListEnd::Records;
    }
    if (c.KARTE == "25" && set.overflow_25) return ListEnd::Overflow25;
    return ListEnd::Records;
}

// Hooks with no action here; read_sa20 calls sa20_read right after the fields are read, on both
// success and failure.
void Reader::sa20_read(int) {}
void Reader::profiles_beyond_limit() {}

bool Reader::read_sa20(int I) {
    static const fmtrec::Format FSTAT0("(A2,D10.0)");
    static const fmtrec::Format FSTAT4("(A2,D10.4)");
    static const fmtrec::Format FCOORD("(2F15.3)");
    static const fmtrec::Format FSA20ONE4("(A2,D10.4,I4,6F8.2,A2,I4,F7.2,1X,A2)");
    static const fmtrec::Format FSA20("(12X,I4,6F8.2,A2,I4,F7.2,1X,A2)");
    static const fmtrec::Format FSA20ONE("(A2,D10.0,I4,6F8.2,A2,I4,F7.2,1X,A2)");
    static const fmtrec::Format FSA20W("(12X,I4,6F8.0,A2,I4,F7.0,1X,A2)");
    static const fmtrec::Format FSA20ONEW("(A2,D10.0,I4,6F8.0,A2,I4,F7.0,1X,A2)");
    static const fmtrec::Format FDG03("(/,6X,'***** Fehler Profilpunktanzahl',' *****  DG03  *****')");

    ++sa20_count_;
    // With IKONV 1, blanks in columns 3 to 64 become '0' before any field is read.
    if (IKONV == 1) nullen(3, 64, c.CARD);

    std::string code;
    double st = 0.0;
    std::string tau;
    const bool four = (IKONV == 2 && set.ikonv_station) || set.stations_four_decimals;
    if (set.sa20_one_pass) {
        // Station and fields in one read: a station that does not read is
        // a read error of the record.
        st = station_;
        const fmtrec::Status s1 =
            fmtrec::read(set.whole_numbers ? FSA20ONEW : four ? FSA20ONE4 : FSA20ONE, c.CARD,
                         {code, st, c.IPE(I), c.RLL(I), c.RLF(I), c.RLR(I), c.FP(I), c.UP(I), c.B(I),
                          fmtrec::text(tau, 2), c.IVZ(I), c.DEL(I), fmtrec::text(c.MFB(I), 2)});
        station_ = st;
        c.STAT(I) = to_real(station_);
        sa20_read(I);
        if (s1 != fmtrec::Status::Ok) {
            // The branch index is brought into 0..maxnet before dl01, as on the two-pass path.
            if (c.IVZ(I) < 0 || c.IVZ(I) > c.lim.maxnet) c.IVZ(I) = 0;
            dl01(I);
            return false;
        }
        double rw = 0.0, hw = 0.0;
        // The coordinates start at column 81, the first column after the 80 of the record fields.
        // If they do not read, RWP and HWP keep their values.
        if (fmtrec::read(FCOORD, std::string_view(c.CARD).substr(80), {rw, hw}) == fmtrec::Status::Ok) {
            c.RWP(I, 3) = rw;
            c.HWP(I, 3) = hw;
        }
    }
    const fmtrec::Format& fst = four ? FSTAT4 : FSTAT0;
    // A station that fails to read is no error on this path: station_ and STAT keep the previous
    // profile's station, and the field read still runs.
    if (!set.sa20_one_pass && fmtrec::read(fst, c.CARD, {code, st}) == fmtrec::Status::Ok) {
        station_ = st;
        c.STAT(I) = to_real(station_);
        double rw = 0.0, hw = 0.0;
        if (fmtrec::read(FCOORD, std::string_view(c.CARD).substr(80), {rw, hw}) == fmtrec::Status::Ok) {
            c.RWP(I, 3) = rw;
            c.HWP(I, 3) = hw;
        }
    }

    if (!set.sa20_one_pass) {
        const fmtrec::Status s2 =
            fmtrec::read(set.whole_numbers ? FSA20W : FSA20, c.CARD,
                         {c.IPE(I), c.RLL(I), c.RLF(I), c.RLR(I), c.FP(I), c.UP(I), c.B(I), fmtrec::text(tau, 2),
                          c.IVZ(I), c.DEL(I), fmtrec::text(c.MFB(I), 2)});
        sa20_read(I);
        if (s2 != fmtrec::Status::Ok) {
            // The branch index read before the faulty field is not checked
            // on this path; one that names no reach is not kept.
            if (c.IVZ(I) < 0 || c.IVZ(I) > c.lim.maxnet) c.IVZ(I) = 0;
            dl01(I);
            return false;
        }
    }

    // Set again so that both paths leave STAT matching station_.
    c.STAT(I) = to_real(station_);
    sa20_station_ = station_;
    if (set.c8b_from_ipe) c.C8B(I) = c.IPE(I);
    upcas2(tau);
    // upcas2 makes "kk" into "KK" and "0K" into " K" (a '0' becomes a blank), so all three give "
    // K". Any other pair gives " 0".
    c.KZTAU(I) = (tau == "KK" || tau == " K") ? " K" : " 0";
    if (set.output_switches && c.IDAUS[7] == 2) c.KZTAU(I) = " K";
    upcas2(c.MFB(I));
    // The next record is loaded here; every check below works on the stored values only.
    readn();
    // A "00" also ends up here, since upcas2 blanks both zeros.
    if (c.MFB(I) == "  ") c.MFB(I) = " 0";
    // The profile starts with point 1, and both IFE and IRE start at the last point, IPE.
    c.IPA(I) = 1;
    c.LE(I) = 1;
    c.IFE(I) = c.IPE(I);
    c.IRE(I) = c.IPE(I);

    if (mode_digit() == 1) {
        c.X(I) = c.STAT(I);
    } else {
        // KM takes the whole kilometres and X the rest in metres: with KM 12 for station 12345.6,
        // X = 12345.6 - 12000 = 345.6.
        c.KM(I) = cut_int(station_ * 0.001);
        c.X(I) = to_real(station_ - 1000.0 * c.KM(I));
    }

    // IRE is clamped to maxpts, while IFE and IPE keep the faulty count.
    if (c.IPE(I) > c.lim.maxpts || c.IPE(I) < 0) {
        station_line(I);
        u.put(c.IOUT, FDG03, {});
        err_station(I, "DG03 : Fehler Profilpunktanzahl ");
        c.NPR = 0;
        c.IRE(I) = c.lim.maxpts;
    }

    if (c.IA > 0) profile_heading(I);

    // Checks of the SA20 values.
    if (!is_bridge_code(c.MFB(I))) {
        static const fmtrec::Format F(
            "(/,6X,'***** Kennung Mehrfeldbruecke unzulaessig',3X,'MFB(I) = ',A2,/,' ***** DS03 *****')");
        station_line(I);
        u.put(c.IOUT, F, {c.MFB(I)});
        err_station(I, "DS03 : Kennung Mehrfeldbruecke unzul. > MFB(I) = " + c.MFB(I));
        c.NPR = -1;
    }
    // Two consecutive profiles that both belong to a multi-span bridge must share their station
    // within 0.1. Mode 1 is exempt.
    if (I > 1 && mode_digit() != 1 && c.MFB(I) != " 0" && c.MFB(I - 1) != " 0" &&
        std::fabs(c.STAT(I) - c.STAT(I - 1)) > 0.1f) {
        static const fmtrec::Format F("(/,6X,'***** Stationsangabe bei Mehrfeldbruecke ungleich',/,' **** DR08 ****')");
        station_line(I);
        u.put(c.IOUT, F, {});
        err_station(I, "DR08 : Stationsangabe bei Mehrfeldbruecke ungleich ");
    }
    if (c.DEL(I) < 0.0f || c.DEL(I) > 8.0f) {
        static const fmtrec::Format F("(/,6X,'**** DELTA unzulaessig',' **** DG04 ****')");
        station_line(I);
        u.put(c.IOUT, F, {});
        err_station(I, "DG04 : DELTA unzulaessig ");
    }
    // IVZ is reset to 0 after the report, so branch_bookkeeping below sees the corrected index.
    if (c.IVZ(I) < 0 || c.IVZ(I) > c.lim.maxnet) {
        static const fmtrec::Format F(
            "(/,6X,'***** ',A,I4,/,' ***** DG05 *****')");
        static const fmtrec::Format FERR("(' Stat.',F10.2,' : ',A,I4)");
        station_line(I);
        u.put(c.IOUT, F, {cp850("unzulässiger INDEX für Verzweigungsstrecke : IVZ = "), c.IVZ(I)});
        u.put(c.LERR, FERR, {c.STAT(I), cp850("DG05 : unzulässiger INDEX für Verzweigungsstrecke > IVZ = "), c.IVZ(I)});
        c.NPR = 0;
        c.IVZ(I) = 0;
    }

    if (I > 1) branch_bookkeeping(I);
    return true;
}

void Reader::profile_heading(int I) {
    static const fmtrec::Format FNR("(/,6X,'PROFIL-NR. ',F10.2,5X,A2,/,/)");
    static const fmtrec::Format FNR8("(/,6X,'PROFIL-NR. ',F8.2,5X,A2,/,/)");
    static const fmtrec::Format FKM("(/,/,6X,7HSTATION,3X,I5,2H +,F7.2,2X,2HKM,5X,A2,/)");
    static const fmtrec::Format FVAL(
        "(6X,3HIPE,5X,2HLL,7X,2HLF,7X,2HLR,7X,2HFP,6X,2HUP,6X,2HBP,3X,'DELTA',3X,3HIVZ,1X,'MFB',/,"
        "4X,I4,3F9.2,1X,4F8.2,I4,2X,A2)");
    // Starts a new page once the headings on a page reach IA, never before the first profile.
    if (I > 1 && c.IZ >= c.IA) {
        page_header(true);
        c.IZ = 0;
        c.IZ1 = 20;
    }
    if (mode_digit() == 1)
        u.put(c.IOUT, set.wide_point_station ? FNR : FNR8, {c.X(I), c.KZTAU(I)});
    else
        u.put(c.IOUT, FKM, {c.KM(I), c.X(I), c.KZTAU(I)});
    u.put(c.IOUT, FVAL,
          {c.IPE(I), c.RLL(I), c.RLF(I), c.RLR(I), c.FP(I), c.UP(I), c.B(I), c.DEL(I), c.IVZ(I), c.MFB(I)});
    c.IZ1 += 8;
    c.IZ += 1;
}

void Reader::branch_bookkeeping(int I) {
    const int k = c.IVZ(I), j = c.IVZ(I - 1);
    if (k == j) return;  // both 0, or the same reach
    if (k == 0 && j == 1) {
        c.IVZE(1) = I - 1;
    } else if (k != 0 && j == 0) {
        c.IVZZ = k;
        c.IVZA(k) = I;
        c.INDVZZ = I;
    } else {
        if (k >= 1 && c.IVZA.valid(k)) c.IVZA(k) = I;
        if (k + 1 <= c.lim.maxnet && c.IVZE.valid(k + 1)) c.IVZE(k + 1) = I - 1;
    }
}

bool Reader::sa21_step(int I) {
    static const fmtrec::Format FSA21("(A2,10X,4F8.2,1X,A1,F6.2,2F8.2,F8.4,2I2)");
    static const fmtrec::Format FSA21W("(A2,10X,4F8.0,1X,A1,F6.0,2F8.0,F8.0,2I2)");
    static const fmtrec::Format FERR21("(' Stat.',F10.2,' : ','DR01 : SA',A2,' fehlt')");

    if (c.KARTE != "21") {
        if (I == 1) {
            ++missing_;
            station_line(I);
            missing_block("21", false);
            u.put(c.LERR, FERR21, {c.STAT(I), "21"});
        }
        if (I > 1) {
            c.Q(I) = c.Q(I - 1);
            c.RKL(I) = c.RKL(I - 1);
            c.RKF(I) = c.RKF(I - 1);
            c.RKR(I) = c.RKR(I - 1);
            c.SJOD(I) = c.SJOD(I - 1);
        } else {
            c.SJOD(I) = 0.0f;
        }
        c.ZETA(I) = c.DKUK(I) = c.RHK(I) = 0.0f;
        c.IDP(I) = c.IKD(I) = 0;
        ityp_ = kind::none;
        prelim_ikd_ = 0;
        if (c.IA > 0) sa21_listing(I);
        return true;
    }

    if (IKONV == 1) {
        // Columns 45 to 47 stay untouched, so the flag in column 46 keeps a blank; IDP and IKD
        // (columns 77 to 80) are not zero-filled either.
        nullen(3, 44, c.CARD);
        nullen(48, 76, c.CARD);
    }
    std::string code, flag;
    if (fmtrec::read(set.whole_numbers ? FSA21W : FSA21, c.CARD,
                     {code, c.Q(I), sa21_k_[0], sa21_k_[1], sa21_k_[2], fmtrec::text(flag, 1), c.ZETA(I), c.DKUK(I),
                      c.RHK(I), c.SJOD(I), c.IDP(I), c.IKD(I)}) != fmtrec::Status::Ok) {
        dl01(I);
        return false;
    }
    ikd_read_ = c.IKD(I);
    idp_read_ = c.IDP(I);
    char fl = flag.empty() ? ' ' : flag[0];

    if (IKONV == 3 && set.ikonv_kfactor)
        for (float& k : sa21_k_) k *= 1000.0f;
    c.RKST(I, 1) = c.NHYD == 2 ? sa21_k_[1] * 0.001f : sa21_k_[1];

    // Profile kind from the special-profile code.
    ityp_ = profile_kind(c.IDP(I));
    if (c.IDP(I) <= 0) c.IKD(I) = 0;
    // A selector from 11 to 29 is kept for a structure code only when it is a fill-height profile.
    if (has_profile_kind(c.IDP(I)) && c.IKD(I) > 10 && c.IKD(I) < 30 && ityp_ != kind::fill_height) c.IKD(I) = 0;
    prelim_ikd_ = c.IKD(I);
    if (set.fill_height_prelim_zero && ityp_ == kind::fill_height) prelim_ikd_ = 0;
    // The code is changed after ityp_ is set; 25 and 35 are still kind 5, so ityp_ stays right.
    if (set.fill_height_culvert && ityp_ == kind::fill_height && prelim_ikd_ >= 5 && prelim_ikd_ <= 7) {
        c.IKD(I) = 20;
        prelim_ikd_ = 0;
        if (fl == 'P') c.IDP(I) = 25;
        if (fl == 'S') c.IDP(I) = 35;
    }

    // Lower-case letters become upper case and a '0' becomes a blank, so derive_flag treats "0" as
    // no flag.
    upcas1(fl);
    derive_flag(I, fl);
    sa21_flag_ = fl;
    c.ZETABS(I) = std::string(1, fl);

    // A negative K in any zone clears KFLAG(I,1); only the magnitudes are kept.
    for (int k = 0; k < 3; ++k)
        if (sa21_k_[k] < 0) c.KFLAG(I, 1) = 0;
    c.RKL(I) = std::fabs(sa21_k_[0]);
    c.RKF(I) = std::fabs(sa21_k_[1]);
    c.RKR(I) = std::fabs(sa21_k_[2]);

    // Outside fill-height profiles, selectors from 8 to 69 are dropped; 1 to 7 and 70 and above
    // stay.
    if (ityp_ != kind::fill_height && c.IKD(I) > 7 && c.IKD(I) < 70) c.IKD(I) = 0;
    // Without a selector a bridge has none; one that can be overflowed
    // expects its weir.
    if (c.IKD(I) <= 0 && is_bridge(c.IDP(I))) c.IKD(I) = is_overflowable_bridge(c.IDP(I)) ? 5 : 0;
    kind_derived(I);
    readn();

    // Checks of the SA21 values.
    const bool zone_bridge = c.MFB(I) == "LL" || c.MFB(I) == "FF" || c.MFB(I) == "RR";
    if (I == 1 && c.Q(I) <= 0) {
        static const fmtrec::Format F("(/,6X,'***** Q-WERT fehlt in SA21',' ***** DF01 *****')");
        station_line(I);
        u.put(c.IOUT, F, {});
        err_station(I, "DF01 : Q-WERT fehlt in SA21");
        c.NPR = 0;
    } else {
        // The channel K is required only on the first profile with NHYD up to 2. A special profile
        // in a zone of a multi-span bridge also needs the K of that zone. This DF01 leaves NPR as
        // it is.
        bool kmissing = c.NHYD <= 2 && I == 1 && c.RKF(I) <= 0;
        if (is_special_profile(c.IDP(I)) && c.NHYD <= 2 && zone_bridge) {
            if ((c.MFB(I) == "LL" && c.RKL(I) <= 0) || (c.MFB(I) == "FF" && c.RKF(I) <= 0) ||
                (c.MFB(I) == "RR" && c.RKR(I) <= 0))
                kmissing = true;
        }
        if (kmissing) {
            static const fmtrec::Format F("(/,6X,'***** K-WERT fehlt in SA21',' ***** DF01 *****')");
            station_line(I);
            u.put(c.IOUT, F, {});
            err_station(I, "DF01 : K-WERT fehlt in SA21");
        }
    }
    if (I == 1 && is_special_profile(c.IDP(I))) {
        static const fmtrec::Format F(
            "(/,6X,'***** bei I = 1 ist IDP .NE. 0 unzulaessig *****',/,12X,'Anfangsprofil darf kein "
            "Sonderprofil sein',/)");
        static const fmtrec::Format FERR("(' Stat.',F10.2,' : ','DS15 : Anfangsprofil ist Sonderprofil > IDP =',I3)");
        u.put(c.IOUT, F, {});
        u.put(c.LERR, FERR, {c.STAT(I), c.IDP(I)});
        c.NPR = 0;
    }
    if (I == 1 && c.IVZ(I) != 0) {
        static const fmtrec::Format F(
            "(/,6X,'***** bei I = 1 ist IVZ .NE. 0 unzulaessig *****',/,12X,'Anfangsprofil darf kein "
            "Sonderprofil sein',/)");
        static const fmtrec::Format FERR(
            "(' Stat.',F10.2,' : ','DS16 : Anfangsprofil ist Teilstreckenprofil > IVZ =',I5)");
        u.put(c.IOUT, F, {});
        u.put(c.LERR, FERR, {c.STAT(I), c.IVZ(I)});
        c.NPR = 0;
    }
    // ityp_ at or below kind::bridge covers kind none and the bridge kind. Such a profile needs at
    // least 2 points, though the message reports IPE = 0.
    if (set.check_df22 && c.IPE(I) < 2 && ityp_ <= kind::bridge) {
        static const fmtrec::Format F("(/,6X,'***** bei IDP =',I3,' ist IPE = 0 unzulaessig ***** DF22 *****')");
        static const fmtrec::Format FERR("(' Stat.',F10.2,' : ','DF22 : Bei IDP = ',I3,' ist IPE = 0 unzulaessig')");
        u.put(c.IOUT, F, {c.IDP(I)});
        u.put(c.LERR, FERR, {c.STAT(I), c.IDP(I)});
        c.NPR = 0;
    }

    // Values left out are taken over from the profile before.
    if (I > 1) {
        // Only exact zeros count as left out here. The K values are already non-negative after
        // fabs, but a negative Q is kept.
        if (c.Q(I) == 0) c.Q(I) = c.Q(I - 1);
        if (c.RKL(I) == 0) c.RKL(I) = c.RKL(I - 1);
        if (c.RKF(I) == 0) c.RKF(I) = c.RKF(I - 1);
        if (c.RKR(I) == 0) c.RKR(I) = c.RKR(I - 1);
    }
    // Runs after the take-over, so a zone K inherited from the profile before satisfies the check.
    if (c.MFB(I) == "LL" && c.RKL(I) <= 0) {
        static const fmtrec::Format F("(/,6X,'***** K-WERT links fehlt in SA21',' ***** DF01 *****')");
        station_line(I);
        u.put(c.IOUT, F, {});
        err_station(I, "DF01 : K-WERT links fehlt in SA21");
        c.NPR = 0;
    }
    if (c.MFB(I) == "RR" && c.RKR(I) <= 0) {
        static const fmtrec::Format F("(/,6X,'***** K-WERT rechts fehlt in SA21',' ***** DF01 *****')");
        station_line(I);
        u.put(c.IOUT, F, {});
        err_station(I, "DF01 : K-WERT rechts fehlt in SA21");
        c.NPR = 0;
    }
    if (I > 1 && c.SJOD(I) <= 0) c.SJOD(I) = c.SJOD(I - 1);
    // The codes 1 to 54 need their lower chord height DKUK.
    if (has_profile_kind(c.IDP(I)) && c.DKUK(I) <= 0) {
        static const fmtrec::Format F("(/,6X,'***** Angabe von DKUK(I) fehlt',' ***** DF02 *****')");
        station_line(I);
        u.put(c.IOUT, F, {});
        err_station(I, "DF02 : Angabe von DKUK(I) fehlt");
        c.NPR = 0;
    }

    if (c.IA > 0) sa21_listing(I);
    return true;
}

void Reader::kind_derived(int) {}

// The overhang codes set the flag (55 'P', 65 'S'). A blank flag becomes
// 'P' for a ks bridge; for the other bridges and for the profiles of a
// multi-span bridge it follows the method: 'S' with NHYD 1 and 3, 'P' with
// NHYD 2 and above 3 (there not for a bridge that can be overflowed).
void Reader::derive_flag(int I, char& flag) {
    if (c.IDP(I) == 55) flag = 'P';
    if (c.IDP(I) == 65) flag = 'S';
    if (flag != ' ') return;
    const int idp = c.IDP(I);
    const bool multi_span = c.MFB(I) != " 0";
    const bool other_bridge = is_bridge(idp) && !is_ks_bridge(idp);  // 10-19, 30-39
    if (c.NHYD == 1 || c.NHYD == 3) {
        if (other_bridge) flag = 'S';
        if (multi_span) flag = 'S';
    }
    if (is_ks_bridge(idp)) flag = 'P';
    if (c.NHYD == 2 || c.NHYD > 3) {
        if (other_bridge && !is_overflowable_bridge(idp)) flag = 'P';  // 10-19
        if (multi_span) flag = 'P';
    }
}

// The K columns print sa21_k_ as read, signed and before the take-over. When no SA21 was read,
// they still hold the values of the last SA21 read.
void Reader::sa21_listing(int I) {
    static const fmtrec::Format FHEAD(
        "(/,5X,7HABFLUSS,2X,7HK-LINKS,2X,7HK-FLUSS,2X,8HK-RECHTS,3X,4HZETA,4X,4HDKUK,3X,3HRHK,3X,4HSJOD,2X,"
        "3HIDP,1X,3HIKD)");
    static const fmtrec::Format FVAL("(1X,F10.2,2F9.2,F10.2,1X,A,F6.2,F8.2,F7.2,F7.4,I4,I4)");
    static const fmtrec::Format FWIDE("(1X,F10.5,3F9.3,2X,A,F6.2,F8.2,F7.2,F7.4,I4,I4)");
    u.put(c.IOUT, FHEAD, {});
    // Mode 3 prints the discharge with five decimals and the K values with three.
    u.put(c.IOUT, mode_digit() == 3 ? FWIDE : FVAL,
          {c.Q(I), sa21_k_[0], sa21_k_[1], sa21_k_[2], c.ZETABS(I), c.ZETA(I), c.DKUK(I), c.RHK(I), c.SJOD(I),
           c.IDP(I), c.IKD(I)});
}

}  // namespace wsp
