// Checks of a profile as a whole once its points have been read: arch
// radius, bank markings, distances to the next profile, point stations
// against the SA20 station, and the pass over the points from the left bank
// to the profile end (lowest point, vegetation values, height steps,
// monotony of the distances across). The pass also fills the coordinate
// columns of the profile.
#include <cmath>

#include "common/fmtrec.hpp"
#include "reader/wspein.hpp"

namespace wsp {

void Reader::profile_checks(int I) {
    const int ire = c.IRE(I);
    const int ipa = c.IPA(I);
    const bool last = I >= c.IE;

    // Arch: its radius must span the profile from start to end.
    if (ityp_ == kind::arch && pt_valid(I, ire) && pt_valid(I, ipa)) {
        const float rmin = 0.5f * (c.Y(I, ire) - c.Y(I, ipa)) - 0.02f;
        if (c.RHK(I) < rmin) {
            static const fmtrec::Format F(
                "(/,6X,'***** Radius RHK=',F12.3,' zu klein,',/,'Mindestgroesse',' laut SA30 =',F12.3,' ***** DG10 *****')");
            static const fmtrec::Format E("(' Stat.',F10.2,' : ','DG10 : Radius zu klein > RHK =',F8.2)");
            station_line(I);
            u.put(c.IOUT, F, {c.RHK(I), rmin});
            u.put(c.LERR, E, {c.STAT(I), c.RHK(I)});
            c.NPR = 0;
        }
    }

    // Order of the markings (ordinary profiles, bridges and arches).
    if (ityp_ <= kind::arch) {
        if (c.LE(I) > c.IFE(I) || c.LE(I) < 0) {
            station_line(I);
            block("***** Fehler Markierung linkes Ufer", " ***** DS05 *****", false);
            err_station(I, "DS05 : Fehler Markierung linkes Ufer");
        }
        if (c.IFE(I) > c.IRE(I) || c.IFE(I) < 2) {
            station_line(I);
            block("***** Fehler Markierung Trennflaechen", " ***** DS06 *****", false);
            err_station(I, "DS06 : Fehler Markierung Trennflaechen");
        }
    }

    // Distances to the next profile (not for the last one).
    if (!last) {
        if (c.LE(I) > 1 && c.RLL(I) <= 0.0f) {
            station_line(I);
            block("***** Abstand zum naechsten Querprofil im linken Vorland fehlt", " ***** DF03 *****", false);
            err_station(I, "DF03 : Abstand zum OW-Profil im linken Vorland fehlt");
            c.NPR = 0;
        }
        if (c.RLF(I) <= 0.0f) {
            station_line(I);
            block("***** Abstand zum naechsten Querprofil im Flussbett fehlt", " ***** DF04  *****", false);
            err_station(I, "DF04 : Abstand zum OW-Profil im Hauptgerinne fehlt");
            c.NPR = 0;
        } else if (set.check_df04_large && c.RLF(I) > 999.0f) {
            station_line(I);
            block("***** Abstand zum naechsten Querprofil im Flussbett zu gross", " ***** DF04  *****", false);
        }
        if (c.IRE(I) != c.IFE(I) && c.RLR(I) <= 0.0f) {
            station_line(I);
            block("***** Abstand zum naechsten Querprofil im rechten Vorland fehlt", " *****  DF05  *****",
                  false);
            err_station(I, "DF05 : Abstand zum OW-Profil im rechten Vorland fehlt");
            c.NPR = 0;
        }
    }

    // Point stations that differ from the SA20 station.
    if (station_mismatch_) {
        static const fmtrec::Format F(
            "(/,6X,'***** Stationsangaben stimmen nicht ueberein',' *****  DF06  *****',/,' SA20 = ',D10.3,3X,'SA30 = ',D10.3)");
        static const fmtrec::Format FE(
            "(/,6X,'***** Stationsangaben stimmen nicht ueberein',' *****  DF06  *****',/,' SA20 = ',E10.3,3X,'SA30 = ',E10.3)");
        u.put(c.IOUT, set.df06_e_format ? FE : F, {sa20_station_, stat_mismatch_at_});
        err_station(I, "DF04 : Stationsangaben in SA20 und SA30 stimmen nicht ueberein");
    }

    // Culvert shapes and the other special kinds end here.
    if (ire <= 0 || (!set.pass_all_kinds && ityp_ >= 3 && ityp_ <= 54)) return;
    profile_pass(I);
}

void Reader::profile_pass(int I) {
    const int ire = c.IRE(I);
    const int ipa = c.IPA(I);
    const int le = c.LE(I);
    const int ife = c.IFE(I);
    const bool last = I >= c.IE;
    if (!pt_valid(I, ire)) return;

    const bool rising = c.Y(I, 1) < c.Y(I, ire);

    // Coordinate columns: profile start (1), profile end (2), lowest point (3).
    auto coords = [&](int col, int j) {
        if (!pt_valid(I, j)) return;
        c.HWP(I, col) = c.HW(I, j);
        c.RWP(I, col) = c.RW(I, j);
    };
    coords(1, ipa);
    coords(3, ipa);
    coords(2, ire);

    if (pt_valid(I, le)) c.ZS(I) = c.Z(I, le);

    if (le >= 1 && le < ire) {
        const float yl = c.Y(I, le + 1);
        const bool have_yr = pt_valid(I, ife);
        const float yr = have_yr ? c.Y(I, ife) : 0.0f;
        for (int J = le + 1; J <= ire; ++J) {
            const float y = c.Y(I, J), z = c.Z(I, J);
            const float dpv = c.dp(I, J), ax = c.AX(I, J), ay = c.AY(I, J);
            if (z < c.ZS(I)) {
                c.ZS(I) = z;
                coords(3, J);
            }
            if (dpv > 0.0f && ax < dpv) {
                static const fmtrec::Format L(
                    "(1X,F10.4,' : dp-Wert > ax : ',' Pkt-Nr. ',I3,3X,/,14X,'WARNUNG  DG11 ')");
                u.put(c.LOGF, L, {c.STAT(I), J});
            }
            static const fmtrec::Format L13(
                "(1X,F10.4,' : ay-Wert > Vorlandbreite : ',' Pkt-Nr. ',I3,3X,/,14X,'WARNUNG  DG13 ')");
            if (y <= yl && dpv > 0.0f && yl - c.Y(I, 1) < ay) u.put(c.LOGF, L13, {c.STAT(I), J});
            if (have_yr && yr <= y && dpv > 0.0f && c.Y(I, ire) - yr < ay) u.put(c.LOGF, L13, {c.STAT(I), J});
            if (!last && dpv > 0.0f && c.RLF(I) < ax) {
                static const fmtrec::Format L(
                    "(1X,F10.4,'+ +',3X,'ax-Wert > Profilabstand : STATION ',' Pkt-Nr. ',I3,/,12X,'WARNUNG  DG12 ')");
                u.put(c.LOGF, L, {c.STAT(I), J});
            }
            if (std::fabs(z - c.Z(I, J - 1)) >= 20.0f) {
                static const fmtrec::Format L(
                    "(1X,F10.4,': + + Hinweis : z(i+1)-z(i) > 20.0 m',' ***** DG08 *****')");
                u.put(c.LOGF, L, {c.STAT(I)});
                ++missing_;
            }
            const float yprev = c.Y(I, J - 1);
            if (((rising && y < yprev) || (!rising && y > yprev)) && !is_overhanging(c.IDP(I))) {
                static const fmtrec::Format F(
                    "(/,6X,'***** Y-Werte nicht monoton steigend oder fa','llend ',/,11X,'***** DF07 *****')");
                station_line(I);
                u.put(c.IOUT, F, {});
                err_station(I, "DF07 : y-Werte nicht monoton steigend oder fallend");
                ++missing_;
                break;
            }
        }
    }
    gap_reported_ = false;
}

}  // namespace wsp
