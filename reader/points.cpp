// Point records SA30 of one profile and the point listing.
//
// Each SA30 record is one point of the cross section: station, distance
// across (y), height (z), point code, marker and remark, then by the
// flow-resistance method NHYD a point roughness or the vegetation values
// dp, ax, ay, and the coordinates. The point codes set the profile start,
// the banks and the profile end; every point gets its roughness; the
// listing shows one line per point with page breaks of its own; at the end
// the number of records read is compared with the count of SA20.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/fmtrec.hpp"
#include "reader/numconv.hpp"
#include "reader/wspein.hpp"

namespace wsp {

namespace {

std::string_view coord_field(const std::string& card) {
    std::string_view s(card);
    return s.size() > 80 ? s.substr(80) : std::string_view();
}

bool blank_code(const std::string& code) { return code == "  "; }

}  // namespace

void Reader::point_read(int, int, const PointRec&) {}
int Reader::point_rough_decimals() const { return 0; }
bool Reader::point_side_codes() const { return true; }
void Reader::points_beyond_limit(int) {}

// Reads the SA30 record of point J from CARD in the layouts its profile
// needs (steps up to the roughness). False when a field does not read: the
// caller reports DL02. `counted` tells whether the point is in NGK(I).
bool Reader::read_point(int I, int J, bool& counted) {
    static const fmtrec::Format FSTAT0("(A2,D10.0)");
    static const fmtrec::Format FSTAT4("(A2,D10.4)");
    static const fmtrec::Format FL3R0("(12X,2F12.3,1X,A2,A1,A25,F8.3,F7.0,2F15.3)");
    static const fmtrec::Format FL3R1("(12X,2F12.3,1X,A2,A1,A25,F8.3,F7.1,2F15.3)");
    static const fmtrec::Format FL4R0("(12X,2F12.3,1X,A2,A1,A9,3F8.3,F7.0,2F15.3)");
    static const fmtrec::Format FL4R1("(12X,2F12.3,1X,A2,A1,A9,3F8.3,F7.1,2F15.3)");
    static const fmtrec::Format FL1("(12X,2F12.3,1X,A2,A1,A25,15X,2F15.3)");
    // The same layouts without implied decimals.
    static const fmtrec::Format FL3W0("(12X,2F12.0,1X,A2,A1,A25,F8.0,F7.0)");
    static const fmtrec::Format FL3W1("(12X,2F12.0,1X,A2,A1,A25,F8.0,F7.1)");
    static const fmtrec::Format FL4W0("(12X,2F12.0,1X,A2,A1,A9,3F8.0,F7.0)");
    static const fmtrec::Format FL4W1("(12X,2F12.0,1X,A2,A1,A9,3F8.0,F7.1)");
    static const fmtrec::Format FL1W("(12X,2F12.0,1X,A2,A1,A25)");
    const bool whole = set.whole_numbers;
    static const fmtrec::Format FCOORD("(2F15.3)");

    PointRec& p = pt_;
    const fmtrec::Format& fstat =
        ((IKONV == 2 && set.ikonv_point_station) || set.stations_four_decimals) ? FSTAT4 : FSTAT0;
    const bool r1 = point_rough_decimals() == 1;
    std::string rc;
    auto read_station = [&] {
        return fmtrec::read(fstat, c.CARD, {fmtrec::text(rc, 2), station_}) == fmtrec::Status::Ok;
    };
    auto read_coords = [&] {
        return fmtrec::read(FCOORD, coord_field(c.CARD), {c.RW(I, J), c.HW(I, J)}) ==
               fmtrec::Status::Ok;
    };
    auto count_coords = [&] {
        if (!counted && c.HW(I, J) > 1.0) {
            ++c.NGK(I);
            counted = true;
        }
    };
    auto take_sign = [&] {
        if (p.rough < 0.0f) {
            c.KFLAG(I, J) = 0;
            p.rough = -p.rough;
        }
    };

    // Layout of NHYD 3, also for a profile with IDP 77: remark, SVA value
    // and roughness.
    if (c.NHYD == 3 || is_weir_with_fields(c.IDP(I))) {
        if (!read_station()) return false;
        if (fmtrec::read(whole ? (r1 ? FL3W1 : FL3W0) : (r1 ? FL3R1 : FL3R0), c.CARD,
                         {c.Y(I, J), c.Z(I, J), fmtrec::text(p.code, 2), fmtrec::text(p.marker, 1),
                          fmtrec::text(p.remark, 25), p.sva, p.rough}) != fmtrec::Status::Ok)
            return false;
        if (!read_coords()) return false;
        point_read(I, J, p);
        count_coords();
        take_sign();
        if (c.RKF(I) <= 0.0f) c.RKF(I) = p.rough;
        if (!blank_code(p.code)) upcas2(p.code);
        if (is_weir_with_fields(c.IDP(I))) c.SVA(I, J) = p.sva;
    }

    // NHYD 1 and 2: every point after the first takes the channel K value.
    if (c.NHYD == 1 && J > 1) c.RKST(I, J) = c.RKF(I);
    if (c.NHYD == 2 && J > 1) c.RKST(I, J) = c.RKF(I) * 0.001f;

    // Layout of NHYD 4 to 8: short remark, dp, ax, ay and roughness.
    if (c.NHYD >= 4) {
        if (!read_station()) return false;
        if (fmtrec::read(whole ? (r1 ? FL4W1 : FL4W0) : (r1 ? FL4R1 : FL4R0), c.CARD,
                         {c.Y(I, J), c.Z(I, J), fmtrec::text(p.code, 2), fmtrec::text(p.marker, 1),
                          fmtrec::text(p.remark, 25), c.dp(I, J), c.AX(I, J), c.AY(I, J), p.rough}) !=
            fmtrec::Status::Ok)
            return false;
        const bool coords = read_coords();
        if (!coords && set.veg_coords_required) return false;
        point_read(I, J, p);
        if (coords) count_coords();

        if (c.NHYD == 8) {
            c.dp(I, J) = 0.0f;
            c.AX(I, J) = 0.0f;
            c.AY(I, J) = 0.0f;
        }
        if (c.NHYD == 4 && (!is_weir_with_fields(c.IDP(I)) || set.sva_check_idp77)) {
            // Vegetation density: ay alone without dp, else dp / ax / ay.
            // Where ax or ay is 0 the density cannot be formed and counts
            // as outside the range (it is kept as 0).
            const float dpv = c.dp(I, J), ax = c.AX(I, J), ay = c.AY(I, J);
            bool ok = true;
            if (dpv <= 0.0f) {
                c.SVA(I, J) = ay;
            } else if (ax == 0.0f || ay == 0.0f) {
                c.SVA(I, J) = 0.0f;
                ok = false;
            } else {
                const float d = dpv / ax / ay;
                c.SVA(I, J) = std::isfinite(d) ? d : to_real(static_cast<double>(dpv) / ax / ay);
            }
            if (!ok || c.SVA(I, J) < 0.0f || c.SVA(I, J) > 20.0f) {
                static const fmtrec::Format F(
                    "(/,6X,'***** unzul. SVA-WERT in SA30',' PUNKT-NR. = ',I5,' ***** DF01 *****')");
                static const fmtrec::Format E("(' Stat.',F10.2,' : ','DG14 : unzul. dp-WERT bei y =',F8.2)");
                station_line(I);
                u.put(c.IOUT, F, {J});
                u.put(c.LERR, E, {c.STAT(I), c.Y(I, J)});
                c.NPR = 0;
            }
            if (cwr_read_ < 0.0f) c.SVA(I, J) = 0.0f;
        }
        take_sign();
        if (!blank_code(p.code)) upcas2(p.code);

        // Checks of the vegetation values.
        static const fmtrec::Format FDP("(/,6X,'***** unzul. dp-Wert in SA30 ***** DG14 *****',/,13X,' y-Wert ',F8.2)");
        static const fmtrec::Format EDP("(' Stat.',F10.2,' : ','DG14 : unzul. dp-WERT bei y =',F8.2)");
        const float dpv = c.dp(I, J), ax = c.AX(I, J), ay = c.AY(I, J);
        if (dpv < 0.0f || dpv > 100.0f) {
            station_line(I);
            u.put(c.IOUT, FDP, {c.Y(I, J)});
            u.put(c.LERR, EDP, {c.STAT(I), c.Y(I, J)});
            c.NPR = 0;
        }
        if (c.NHYD == 7 && dpv <= 0.0f && (ax > 0.0f || ay > 0.0f)) {
            u.put(c.IOUT, FDP, {c.Y(I, J)});
            u.put(c.LERR, EDP, {c.STAT(I), c.Y(I, J)});
            c.NPR = 0;
        }
        if (dpv > 0.001f && (ax - dpv < 0.01f || ay - dpv < 0.01f)) {
            static const fmtrec::Format F(
                "(/,6X,'***** Abstand ax oder ay < dp  ***** DG14 *****',/,13X,' y-Wert ',F8.2)");
            static const fmtrec::Format E("(' Stat.',F10.2,' : ','DG14 : Abstand ax oder ay < dp bei y =',F8.2)");
            station_line(I);
            u.put(c.IOUT, F, {c.Y(I, J)});
            u.put(c.LERR, E, {c.STAT(I), c.Y(I, J)});
            c.NPR = 0;
        }
    }

    if (c.NHYD >= 3) point_roughness(I, J);

    // Layout of NHYD 1 and 2: remark only; coordinates that do not read are
    // left out.
    if (c.NHYD <= 2) {
        if (!read_station()) return false;
        if (fmtrec::read(whole ? FL1W : FL1, c.CARD,
                         {c.Y(I, J), c.Z(I, J), fmtrec::text(p.code, 2), fmtrec::text(p.marker, 1),
                          fmtrec::text(p.remark, 25)}) != fmtrec::Status::Ok)
            return false;
        const bool coords = read_coords();
        point_read(I, J, p);
        if (coords) count_coords();
        if (!blank_code(p.code)) upcas2(p.code);
    }
    return true;
}

// Roughness of point J for NHYD 3 and above, and its range check.
void Reader::point_roughness(int I, int J) {
    const float r = pt_.rough;
    const int idp = c.IDP(I);
    const bool ks = sa21_flag_ == 'P';
    float& rk = c.RKST(I, J);

    if (r > 0.0f) {
        rk = r;
    } else if (J > 1) {
        rk = c.RKST(I, J - 1);
    }
    // Point roughness given as ks in mm becomes m, unless the data set
    // uses the input convention IKONV 3 (a program that does not know that
    // convention always converts).
    if (IKONV != 3 || !set.ikonv_kfactor) {
        if (ks || c.NHYD > 3) rk = r * 0.001f;
        if (idp >= 20 && idp <= 29) {
            rk = r * 0.001f;
        } else if (idp >= 40 && idp <= 55 && rk < 10.0f) {
            rk = r * 0.001f;
        }
    }
    if (J == 1 && r <= 0.0f && set.first_point_zone_k) {
        // The zone K value of SA21 as the profile keeps it.
        const std::string& mfb = c.MFB(I);
        rk = mfb == "LL" ? c.RKL(I) : mfb == "RR" ? c.RKR(I) : c.RKF(I);
    } else if (J == 1 && r <= 0.0f) {
        const std::string& mfb = c.MFB(I);
        if (mfb == "LL") {
            rk = c.RKL(I);
        } else if (mfb == "FF") {
            rk = c.RKF(I);
        } else if (mfb == "RR") {
            rk = c.RKR(I);
        } else {
            rk = sa21_k_[1];
        }
        if (ks || c.NHYD > 3) rk = rk * 0.001f;
    }
    if (J > 1 && r <= 0.0f) rk = c.RKST(I, J - 1);

    if (c.NHYD == 2 || c.NHYD > 3 || (idp >= 20 && idp <= 29) || (idp >= 40 && idp <= 55) || ks) {
        c.RKMIN = 0.0001f;
        c.RKMAX = 9999.9f;
    } else {
        c.RKMIN = 1.0f;
        c.RKMAX = 200.0f;
    }
    if (rk < c.RKMIN || rk > c.RKMAX) {
        static const fmtrec::Format F("(/,6X,'***** unzul. K-WERT in SA30',' ***** DG15 *****')");
        static const fmtrec::Format F2("(6X,'Punkt Nr. ',I3)");
        static const fmtrec::Format E("(' Stat.',F10.2,' : ','DG14 : unzul. K-WERT bei y =',F8.2,' K =',F8.2)");
        static const fmtrec::Format EY("(' Stat.',F10.2,' : ','DG14 : unzul. K-WERT bei y =',F8.2)");
        station_line(I);
        u.put(c.IOUT, F, {});
        u.put(c.IOUT, F2, {J});
        if (set.dg14_k_value)
            u.put(c.LERR, E, {c.STAT(I), c.Y(I, J), rk});
        else
            u.put(c.LERR, EY, {c.STAT(I), c.Y(I, J)});
        c.NPR = 0;
    }
}

// Point code of point J: profile start, banks, separation surfaces and
// profile end, with the wall tests of the banks.
void Reader::point_code(int I, int J) {
    static const fmtrec::Format FCODE("(/,6X,'***** Fehler Punktmarkierung',' ***** DSO4 *****')");
    static const fmtrec::Format ECODE("(' Stat.',F10.2,' : ','DS04 : Fehler Punktmarkierung bei y =',F8.2)");
    const std::string& code = pt_.code;
    const char marker = pt_.marker.empty() ? ' ' : pt_.marker[0];
    auto code_error = [&] {
        station_line(I);
        u.put(c.IOUT, FCODE, {});
        u.put(c.LERR, ECODE, {c.STAT(I), c.Y(I, J)});
    };
    const bool sides = point_side_codes();

    if (code == "  ") return;
    if (code == "PA") {
        c.IPA(I) = J;
        c.TRTYP(I, 1) = marker;
        c.C8A(I) = J;
    } else if (sides && code == "LF") {
        c.C8A(I) = J;
    } else if (code == "LU" || code == "LB") {
        if (c.LE(I) != 1) {
            station_line(I);
            block("***** linkes Ufer doppelt markiert", " *****  DSO4  *****", false);
            err_station(I, "DS04 : linkes Ufer doppelt markiert");
            c.NPR = 0;
            code_error();
            return;
        }
        c.LE(I) = J;
        // A left bank on a vertical wall must be its foot: the point before
        // it at the same y must not be lower, and the bank must not lie at
        // the profile start.
        const int pa = c.IPA(I);
        if (J > 1 && c.Y(I, J) - c.Y(I, J - 1) < 0.001f &&
            (c.Z(I, J) < c.Z(I, J - 1) || (pt_valid(I, pa) && c.Y(I, J) - c.Y(I, pa) < 0.001f))) {
            static const fmtrec::Format L("(1X,F10.4,' : + + falsches LU an vertikaler Wand',' *****  DS13  *****')");
            u.put(c.LOGF, L, {c.STAT(I)});
            err_station(I, "DS13 : falsches LU an vertikaler Wand");
        }
        c.TRTYP(I, 2) = marker;
    } else if (sides && code == "RF") {
        c.C8B(I) = J;
    } else if (code == "RU" || code == "RB") {
        if (c.IFE(I) != c.IPE(I)) {
            block("***** rechtes Ufer doppelt markiert", " ***** DSO4 *****", false);
            station_line(I);
            err_station(I, "DS04 : rechtes Ufer doppelt markiert");
            c.NPR = 0;
            code_error();
            return;
        }
        c.IFE(I) = J;
        c.TRTYP(I, 3) = marker;
    } else if (code == "PE") {
        c.IRE(I) = J;
        if (c.IFE(I) > J) c.IFE(I) = J;
        c.TRTYP(I, 4) = marker;
        // The right bank on a vertical wall must be its foot as well.
        const int f = c.IFE(I);
        if (f >= 1 && f < J &&
            c.Y(I, f + 1) - c.Y(I, f) < 0.001f &&
            (c.Z(I, f) < c.Z(I, f + 1) || c.Y(I, J) - c.Y(I, f) < 0.001f)) {
            static const fmtrec::Format L("(1X,F10.4,': + + falsches RU an vertikaler Wand',' ***** DS14 *****')");
            u.put(c.LOGF, L, {c.STAT(I)});
            err_station(I, "DS14 : falsches RU an vertikaler Wand");
        }
    } else {
        code_error();
    }
}

void Reader::point_heads(int I, bool continuation) {
    static const fmtrec::Format H12("(/,5X,'NR    STATION     ABSTAND     HOEHE     KZ  ','  BEMERKUNG ',/)");
    static const fmtrec::Format H3("(/,3X,'NR   STATION    ABSTAND   HOEHE  KZ  ','  BEMERKUNG                    K-WERT',/)");
    static const fmtrec::Format H4("(/,3X,'NR   STATION    ABSTAND   HOEHE  KZ  ','  BEMERKUNG              SVA   K-WERT',/)");
    static const fmtrec::Format HMUE("(/,3X,'NR   STATION    ABSTAND   HOEHE  KZ  ','  BEMERKUNG              MUE-WERT    ',/)");
    static const fmtrec::Format H5("(/,3X,'NR   STATION    ABSTAND   HOEHE  KZ ',' TEXT       dp     ax     ay    K-WERT',/)");
    const int n = c.NHYD;
    if (continuation) {
        if (n <= 2) {
            u.put(c.IOUT, H12, {});
        } else if (n <= 4) {
            u.put(c.IOUT, H3, {});
        } else {
            u.put(c.IOUT, H5, {});
        }
        return;
    }
    // Each head has a condition of its own, so two of them may follow each
    // other.
    if (n <= 2) u.put(c.IOUT, H12, {});
    if (n == 3) u.put(c.IOUT, H3, {});
    if (n == 4) u.put(c.IOUT, H4, {});
    if (is_weir_with_fields(c.IDP(I)) || (set.mue_for_ikd && c.IKD(I) >= 75)) u.put(c.IOUT, HMUE, {});
    if (n >= 5) u.put(c.IOUT, H5, {});
}

void Reader::point_line(int I, int J, const PointRec& p) {
    // Stations as profile numbers.
    static const fmtrec::Format NSVA("(1H ,I4,F10.2,2F8.2,2X,A2,A1,A25,F7.2)");
    static const fmtrec::Format N12("(1H ,I6,1X,F10.2,2F10.2,5X,A2,A1,2X,A25)");
    static const fmtrec::Format N3("(1H ,I4,F10.2,2F8.2,2X,A2,A1,A25,6X,F7.1)");
    static const fmtrec::Format N4("(1H ,I4,F10.2,2F8.2,2X,A2,A1,A25,F6.3,F7.1)");
    static const fmtrec::Format N5("(1H ,I4,F10.2,2F8.2,2X,A2,A1,A10,3F7.3,F7.1)");
    // The same with the station as 2X,F8.2.
    static const fmtrec::Format NSVA8("(1H ,I4,2X,F8.2,2F8.2,2X,A2,A1,A25,F7.2)");
    static const fmtrec::Format N128("(1H ,I6,1X,2X,F8.2,2F10.2,5X,A2,A1,2X,A25)");
    static const fmtrec::Format N38("(1H ,I4,2X,F8.2,2F8.2,2X,A2,A1,A25,6X,F7.1)");
    static const fmtrec::Format N48("(1H ,I4,2X,F8.2,2F8.2,2X,A2,A1,A25,F6.3,F7.1)");
    static const fmtrec::Format N58("(1H ,I4,2X,F8.2,2F8.2,2X,A2,A1,A10,3F7.3,F7.1)");
    const bool wide = set.wide_point_station;
    // Stations as kilometre and metres.
    static const fmtrec::Format KSVA("(1H ,I3,I5,2H +,F7.2,2F8.2,2X,A2,A1,A25,F7.2)");
    static const fmtrec::Format K12("(1H ,I5,I5,2H +,F7.2,2F10.2,5X,A2,A1,2X,A25)");
    static const fmtrec::Format K3("(1H ,I3,I5,2H +,F7.2,2F8.2,2X,A2,A1,A25,6X,F7.1)");
    static const fmtrec::Format K4("(1H ,I3,I5,2H +,F7.2,2F8.2,2X,A2,A1,A25,F6.3,F7.1)");
    static const fmtrec::Format K5("(1H ,I3,I5,2H +,F7.2,2F8.2,2X,A2,A1,A10,3F7.3,F7.1)");

    const bool numbers = mode_digit() == 1;
    const float y = c.Y(I, J), z = c.Z(I, J);
    const float rk = c.RKST(I, J);
    const float rk1000 = rk * 1000.0f;
    const bool fields = is_weir_with_fields(c.IDP(I));
    const bool sva_col = numbers ? (fields || (set.mue_for_ikd && c.IKD(I) >= 75)) : fields;
    const int n = c.NHYD;
    std::vector<fmtrec::Item> items;
    items.reserve(12);
    items.emplace_back(J);
    if (!numbers) items.emplace_back(c.KM(I));
    items.emplace_back(c.X(I));
    items.emplace_back(y);
    items.emplace_back(z);
    items.emplace_back(p.code);
    items.emplace_back(p.marker);
    items.emplace_back(p.remark);
    const fmtrec::Format* f;
    if (sva_col) {
        items.emplace_back(c.SVA(I, J));
        f = numbers ? (wide ? &NSVA : &NSVA8) : &KSVA;
    } else if (n <= 2) {
        f = numbers ? (wide ? &N12 : &N128) : &K12;
    } else if (n == 3) {
        items.emplace_back(rk);
        f = numbers ? (wide ? &N3 : &N38) : &K3;
    } else if (n == 4) {
        items.emplace_back(c.SVA(I, J));
        items.emplace_back(rk1000);
        f = numbers ? (wide ? &N4 : &N48) : &K4;
    } else {
        items.emplace_back(c.dp(I, J));
        items.emplace_back(c.AX(I, J));
        items.emplace_back(c.AY(I, J));
        items.emplace_back(rk1000);
        f = numbers ? (wide ? &N5 : &N58) : &K5;
    }
    u.put(c.IOUT, *f, items);
}

// A new page within the point listing: header without the title, the
// profile heading and the column head again.
void Reader::continuation_page(int I) {
    static const fmtrec::Format FNR("(/,6X,'PROFIL-NR. ',F10.2,5X,A2,/,/)");
    static const fmtrec::Format FNR8("(/,6X,'PROFIL-NR. ',F8.2,5X,A2,/,/)");
    static const fmtrec::Format FKM("(/,/,6X,7HSTATION,3X,I5,2H +,F7.2,2X,2HKM,5X,A2,/)");
    page_header(false);
    const int mode = mode_digit();
    if (mode == 1) {
        u.put(c.IOUT, set.wide_point_station ? FNR : FNR8, {c.X(I), c.KZTAU(I)});
    } else if (mode == 0) {
        u.put(c.IOUT, FKM, {c.KM(I), c.X(I), c.KZTAU(I)});
    }
    c.IZ1 = 27;
    c.IZ = 0;
    point_heads(I, true);
}

void Reader::point_count_note(int I, int given, int count) {
    static const fmtrec::Format F12(
        "(1X,F12.4,' : + + in SA',A2,' wurden',I4,' SA',A2,' angefordert, es liegen aber',I4,' vor')");
    static const fmtrec::Format F10(
        "(1X,F10.4,' : + + in SA',A2,' wurden',I4,' SA',A2,' angefordert, es liegen aber',I4,' vor')");
    const fmtrec::Format& F = set.wide_count_note ? F12 : F10;
    u.put(c.LOGF, F, {c.STAT(I), "20", given, "30", count});
    u.put(c.IOUT, F, {c.STAT(I), "20", given, "30", count});
    c.IPE(I) = count;
    if (c.IRE(I) == given) c.IRE(I) = count;
    if (c.IFE(I) == given) c.IFE(I) = count;
    if (c.IRE(I) > count) c.IRE(I) = count;
    if (c.IFE(I) > c.IRE(I)) c.IFE(I) = c.IRE(I);
}

Reader::AfterPoints Reader::points(int I) {
    const int maxp = c.lim.maxpts;
    const int given = c.IPE(I);
    int count = 0;
    PointRec& p = pt_;

    for (int J = 1; J <= maxp && c.KARTE == "30"; ++J) {
        // GCC 12 warns of an overlapping copy in the std::string assignment
        // it inlines here (a false positive of its -Wrestrict): the literal
        // and the string never overlap.
#pragma GCC diagnostic push
#ifndef __clang__  // clang knows no -Wrestrict
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
        p.marker = " ";
#pragma GCC diagnostic pop
        p.remark = blanks(25);
        if (IKONV == 1 && set.ikonv_point_zeros) nullen(3, 36, c.CARD);

        bool counted = false;
        if (!read_point(I, J, counted)) {
            // DL02: the point counts as read; nothing more is taken from it.
            static const fmtrec::Format F("(3X,'Station:',F10.3,'  y =',F8.2,' *** Lesefehler SA30',' ***')");
            static const fmtrec::Format E("(' Stat.',F10.2,' : ','DL02 : Lesefehler SA30 bei y =',F8.2)");
            u.put(c.IOUT, F, {station_, c.Y(I, J)});
            u.put(c.LERR, E, {c.STAT(I), c.Y(I, J)});
            c.NPR = 0;
            readn();
            ++count;
            continue;
        }

        if (p.marker != " ") upcas1(p.marker[0]);
        if (p.marker == "L") c.C8A(I) = J;
        if (p.marker == "R") c.C8B(I) = J;

        if (J == 1) c.BEM1(I) = p.remark;
        if (J == 2) c.BEM2(I) = p.remark;
        if (J == 3) {
            c.BEM3(I) = p.remark;
            c.NASIM(I) = p.remark.substr(0, 5);
        }

        readn();

        // A point without a station lies at the station of SA20.
        if (station_ == 0.0 && J > 1) station_ = sa20_station_;
        const int whole = cut_int(station_);
        if (mode_digit() == 1) {
            c.X(I) = to_real(station_);
        } else {
            c.KM(I) = cut_int(station_ * 0.001);
            c.X(I) = to_real(station_ - 1000.0 * c.KM(I));
        }

        if (c.IA > 0) {
            if (J == 1) point_heads(I, false);
            point_line(I, J, p);
            ++c.IZ1;
            if (c.IZ1 >= 67) continuation_page(I);
        }

        point_code(I, J);

        // A station that differs from SA20's by 0.005 as written or more.
        const bool numbers_same = mode_digit() == 1 && whole == c.KM(I);
        if (!numbers_same && std::fabs(sa20_station_ - station_) >= static_cast<double>(0.005f) &&
            !(station_ == 0.0 && J > 1)) {
            station_mismatch_ = true;
            stat_mismatch_at_ = station_;
        }
        ++count;
    }

    if (c.KARTE == "30") {
        // More point records than a profile holds: the rest are echoed and
        // the profile ends without its checks.
        static const fmtrec::Format F("(/,6X,'***** Es sollen mehr als',I6,' SA',A2,' eingelesen werden *****')");
        static const fmtrec::Format ECHO("(2X,A120)");
        points_beyond_limit(I);
        station_line(I);
        u.put(c.IOUT, F, {maxp, "30"});
        err_station(I, "DG03 : Anzahl SA30 zu gross");
        while (c.KARTE == "30") {
            u.put(c.IOUT, ECHO, {c.CARD});
            readn();
        }
        return AfterPoints::NextProfile;
    }

    if (count != given) point_count_note(I, given, count);
    return AfterPoints::Checks;
}

}  // namespace wsp
