// Structure records after SA21: bridge deck or vegetation (SA22, SA26),
// plot text (SA23), culvert shapes (mouth, egg and circle profiles, SA24,
// SA28), fill-height tables (SA25), side weir (SA27) and weir (SA29). They
// also decide whether the profile has point records at all.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/fmtrec.hpp"
#include "common/tool.hpp"
#include "reader/wspein.hpp"

namespace wsp {

namespace {

// A value cut towards zero for an integer field; a value the field cannot
// hold stays large enough to print as asterisks. The shape sizes are worked
// out in single precision like the radius itself, so that a radius of 0.35
// gives 700 and 525 (in double precision its float value would give 699 and
// 524).
long long cut_ll(double v) {
    // A NaN becomes 0, and a value at or beyond ±9e18 is clamped before the cast, because
    // converting a double outside the range of long long is undefined. The clamp still lies far
    // beyond any printed field, so such a value prints as asterisks.
    if (std::isnan(v)) return 0;
    if (v >= 9.0e18) return 9000000000000000000LL;
    if (v <= -9.0e18) return -9000000000000000000LL;
    return static_cast<long long>(v);
}

}  // namespace

// Hands the code to missing_block, then writes "DR01 : SA<code> fehlt" as a station error. For
// example, structure_missing(I, "27") reports SA27 missing.
void Reader::structure_missing(int I, std::string_view code) {
    missing_block(code, false);
    err_station(I, "DR01 : SA" + std::string(code) + " fehlt");
}

// The tests run in order and the first match wins. An overhanging profile therefore goes to the
// points even when it is also a weir, and a code that is both side weir and weir takes the side
// weir route.
Reader::Route Reader::structure_route(int I) {
    const int idp = c.IDP(I);
    // Straight to the points: profiles with overhangs, the codes below the
    // bridges, gates, drops and the codes from 82 on, the weir with fields.
    if (is_overhanging(idp)) return Route::Points;
    if (idp < 10) return Route::Points;
    if (is_gate(idp)) return Route::Points;
    if (is_drop(idp) || is_naudascher_medlarz(idp)) return Route::Points;
    if (is_weir_with_fields(idp)) return Route::Points;
    if (is_side_weir(idp)) return Route::SideWeir;
    if (is_weir(idp)) return Route::Weir;
    // A bridge or an arch that can be overflowed (31, 32, 41, 42).
    if (is_overflowable_bridge(idp) && profile_kind(idp) <= kind::arch) return Route::Weir;
    // ityp_ and prelim_ikd_ are members set before this call. A kind up to arch with a preliminary
    // IKD of 5 or more reads a weir; any other kind up to arch goes straight to the points.
    if (ityp_ <= kind::arch && prelim_ikd_ >= 5) return Route::Weir;
    if (ityp_ <= kind::arch) return Route::Points;
    switch (ityp_) {
        case kind::mouth: return Route::Mouth;
        case kind::armco71: return Route::Culvert;
        case kind::fill_height: return Route::FillHeight;
        case kind::egg: return Route::Egg;
        case kind::hamco_mouth:
        case kind::hamco_ellipse:
        case kind::super_span: return Route::Shape28;
        case kind::circle: return Route::Circle;
        default: break;
    }
    // Kinds without a shape route still read a weir when the preliminary IKD asks for one.
    if (prelim_ikd_ >= 5) return Route::Weir;
    return Route::Points;
}

void Reader::sa23_read(int) {}
void Reader::sa22_read(int, const std::string&, const float (&)[6]) {}
void Reader::sa24_read(int, const std::string&) {}
void Reader::sa27_read(int) {}
void Reader::sa28_read(int, const std::string&, float) {}
void Reader::sa25_read(int, int, const float (&)[4]) {}
void Reader::sa25_passed_over(int) {}

// SA23 must come before SA22 or SA26, because each accepted record calls readn and so makes the
// next card current. Both records are optional; each is taken only when c.KARTE matches. The
// result tells the caller whether point records follow or the next profile starts.
Reader::AfterStructures Reader::structures(int I) {
    std::string code;

    // SA23: plot text and the lower and upper deck heights.
    if (c.KARTE == "23") {
        static const fmtrec::Format F("(A2,10X,2F8.2,2X,A40,6X,A4)");
        static const fmtrec::Format FW("(A2,10X,2F8.0,2X,A40,6X,A4)");
        static const fmtrec::Format FLIST(
            "(/,7X,' DKUK ',8X,' DKOK ',2X,' PLOTT - TEXT',33X,'ART',/,4X,F8.2,6X,F8.2,4X,A40,4X,A4)");
        // A negative plot text length counts as zero width.
        const std::size_t plen = static_cast<std::size_t>(set.plotex_len > 0 ? set.plotex_len : 0);
        if (fmtrec::read(set.whole_numbers ? FW : F, c.CARD,
                         {code, c.DKUK23(I), c.DKOK(I), fmtrec::text(c.PLOTEX(I), plen), fmtrec::text(c.KZNAM(I), 4)}) !=
            fmtrec::Status::Ok) {
            // A card that cannot be read is reported by dl01 and left current, since readn is not
            // called; the profile then goes on to the points.
            dl01(I);
            return AfterStructures::Points;
        }
        // The listing below prints the stored values after readn, so the card itself is no longer
        // needed.
        readn();
        sa23_read(I);
        if (c.IA > 0) u.put(c.IOUT, FLIST, {c.DKUK23(I), c.DKOK(I), c.PLOTEX(I), c.KZNAM(I)});
    }

    // SA22 or SA26: bridge deck, or vegetation correction values.
    if (c.KARTE == "22" || c.KARTE == "26") {
        static const fmtrec::Format F("(A2,18X,6F8.2)");
        static const fmtrec::Format FW("(A2,18X,6F8.0)");
        static const fmtrec::Format FDECK(
            "(/,5X,A,4X,'E-TIEFE ',4X,'Tr-Abstand',4X,'WINKEL',/,14X,4F14.2)");
        static const fmtrec::Format FBAD(
            "(/,6X,5(1H*),3X,'SA22: KORREKTURWERT FUER BEPFLANZUNG ','UNZULAESSIG',3X,5(1H*),F10.2,/)");
        static const fmtrec::Format FVEG(
            "(/,16X,3HPLL,6X,3HPLF,6X,3HPLR,6X,3HALL,5X,3HALF,5X,3HALR,/,11X,3F9.2,3F8.2,/)");
        const bool is22 = c.KARTE == "22";
        float p[6] = {0, 0, 0, 0, 0, 0};
        if (fmtrec::read(set.whole_numbers ? FW : F, c.CARD, {code, p[0], p[1], p[2], p[3], p[4], p[5]}) !=
            fmtrec::Status::Ok) {
            dl01(I);
            return AfterStructures::Points;
        }
        sa22_read(I, c.KARTE, p);
        readn();
        // For SA22, ALL + ALF + ALR ≤ 0 sets NKA22 to 1. On a bridge plate it is reset to 0 just
        // below, so the flag survives only on other profiles.
        if (is22 && p[3] + p[4] + p[5] <= 0) c.NKA22 = 1;
        // A bridge plate stores the first five values unchanged. p[5] is not stored, so ALR keeps
        // its value, and the listing shows only p[0] to p[3].
        if (is_bridge_plate(c.IDP(I))) {
            c.UL0L(I) = p[0];
            c.UL0F(I) = p[1];
            c.UL0R(I) = p[2];
            c.ALL(I) = p[3];
            c.ALF(I) = p[4];
            c.NKA22 = 0;
            if (c.IA > 0) u.put(c.IOUT, FDECK, {cp850("BRÜCKENPLATTE : Träger-Anzahl"), p[0], p[1], p[2], p[3]});
        } else {
            // Vegetation profiles start all six factors at 1. A factor is taken only when it lies
            // strictly between veg_factor_min and 1. With a minimum of 0.1, the values 0.5, 1.0
            // and 0.05 give UL0L 0.5, UL0F 1 and UL0R 1. ALL, ALF and ALR stay 1 here whatever
            // p[3] to p[5] hold.
            c.UL0L(I) = c.UL0F(I) = c.UL0R(I) = c.ALL(I) = c.ALF(I) = c.ALR(I) = 1.0f;
            const float vmin = set.veg_factor_min;
            if (p[0] > vmin && p[0] < 1.0f) c.UL0L(I) = p[0];
            if (p[1] > vmin && p[1] < 1.0f) c.UL0F(I) = p[1];
            if (p[2] > vmin && p[2] < 1.0f) c.UL0R(I) = p[2];
            // Only values below 0 or above 1 are reported. A value in (0, veg_factor_min] falls
            // back to 1 without a message. When sa22_messages is off, the loop does not run at
            // all.
            for (int k = 0; k < 3 && set.sa22_messages; ++k)
                if (p[k] < 0.0f || p[k] > 1.0f) u.put(c.IOUT, FBAD, {p[k]});
            if (c.IA > 0) u.put(c.IOUT, FVEG, {c.UL0L(I), c.UL0F(I), c.UL0R(I), c.ALL(I), c.ALF(I), c.ALR(I)});
        }
    }

    // After a culvert shape a weir follows when the structure can be
    // overflowed, or when its IKD asks for one.
    const float r = c.RHK(I);
    switch (structure_route(I)) {
        case Route::Points: return AfterStructures::Points;
        case Route::Weir: return weir(I);
        case Route::SideWeir: {
            static const fmtrec::Format F("(A2,14X,6F8.2)");
            static const fmtrec::Format FW("(A2,14X,6F8.0)");
            static const fmtrec::Format FLIST(
                "(/,/,/,6X,'STREICHWEHR',/,/,6X,'WEHRLAENGE  L  = ',F8.2,2H M,8X,'UEBERFALLBEIWERT MUE = ',F6.3,/,"
                "6X,'WEHRHOEHE   W  = ',F8.2,2H M,8X,'ABZWEIGVERLUST  ZETA = ',F6.3)");
            static const fmtrec::Format FHN("(6X,'WEHRKRONE HKRO = ',F8.2,A,4X,'SOHLNEIGUNG     SJOD = ',F6.3,/)");
            static const fmtrec::Format FNN("(6X,'WEHRKRONE HKRO = ',F8.2,5H NN+M,5X,'SOHLNEIGUNG     SJOD = ',F6.3,/)");
            // A missing SA27 ends the profile with NextProfile. A missing SA24 for a culvert
            // instead returns Points.
            if (c.KARTE != "27") {
                structure_missing(I, "27");
                return AfterStructures::NextProfile;
            }
            // The card fills only HKRO, SWL, SRMUE and SWW. ZETA and SJOD are listed with whatever
            // values they already hold.
            if (fmtrec::read(set.whole_numbers ? FW : F, c.CARD, {code, c.HKRO(I), c.SWL(I), c.SRMUE(I), c.SWW(I)}) !=
                fmtrec::Status::Ok) {
                dl01(I);
                return AfterStructures::Points;
            }
            readn();
            sa27_read(I);
            if (c.IA > 0) {
                u.put(c.IOUT, FLIST, {c.SWL(I), c.SRMUE(I), c.SWW(I), c.ZETA(I)});
                // NN equal to 1 prints the crest with the "m ü HN" unit text; any other value
                // prints NN+M.
                if (c.NN == 1)
                    u.put(c.IOUT, FHN, {c.HKRO(I), cp850("m ü HN"), c.SJOD(I)});
                else
                    u.put(c.IOUT, FNN, {c.HKRO(I), c.SJOD(I)});
            }
            return AfterStructures::Points;
        }
        case Route::Mouth: {
            static const fmtrec::Format F("(/,6X,'MAULPROFIL  DIN 4263  b/h = ',I5,'/',I5,'    r = ',F8.2,' m ',/)");
            // A mouth profile has height 1.5 r, so the sole lies 1.5 r below DKUK. The listed b/h
            // is 2 r by 1.5 r in millimetres; r = 0.5 prints 1000/750.
            c.ZS(I) = c.DKUK(I) - 1.5f * r;
            if (c.IA > 0) u.put(c.IOUT, F, {cut_ll(2000.0f * r), cut_ll(1500.0f * r), r});
            return shape_exit(I, Route::Mouth, is_overflowable_bridge(c.IDP(I)) || c.IKD(I) >= 5, true);
        }
        case Route::Egg: {
            static const fmtrec::Format F("(/,6X,'EI-PROFIL DIN 4263 b/h =',I4,'/',I4,'  r = ',I5,' mm',/,/)");
            // An egg profile has height 3 r. The listed sizes are rounded by adding 0.5 before the
            // cut, so r = 0.4 prints 800/1200 and a radius of 400 mm.
            c.ZS(I) = c.DKUK(I) - 3.0f * r;
            if (c.IA > 0)
                u.put(c.IOUT, F,
                      {cut_ll(2000.0f * r + 0.5f), cut_ll(3000.0f * r + 0.5f), cut_ll(1000.0f * r + 0.5f)});
            return shape_exit(I, Route::Egg, is_overflowable_bridge(c.IDP(I)) || c.IKD(I) >= 5, true);
        }
        case Route::Circle: {
            static const fmtrec::Format F("(/,6X,15HKREISPROFIL r =,F8.2,' m',/)");
            static const fmtrec::Format FDF23("(/,6X,'***** Angabe von RHK(I) fehlt',' ***** DF23 *****')");
            static const fmtrec::Format FERR("(' Stat.',F10.2,' : ','DF23 : Wert von RHK nicht zulaessig > RHK =',F8.2)");
            c.ZS(I) = c.DKUK(I) - 2.0f * r;
            if (c.IA > 0) u.put(c.IOUT, F, {r});
            // With the check on, any radius up to 0.05, including zero or a negative one, writes
            // DF23 to the listing and the error file and clears NPR. Reading still goes on to
            // shape_exit.
            if (set.check_df23 && r <= 0.05f) {
                u.put(c.IOUT, FDF23, {});
                u.put(c.LERR, FERR, {c.STAT(I), r});
                c.NPR = 0;
            }
            return shape_exit(I, Route::Circle, is_overflowable_bridge(c.IDP(I)) || c.IKD(I) >= 5, true);
        }
        case Route::Culvert: {
            static const fmtrec::Format F("(A2,10X,A4,4X,7F8.2)");
            static const fmtrec::Format FW("(A2,10X,A4,4X,7F8.0)");
            static const fmtrec::Format FLIST(
                "(/,6X,'ARMCO-MAULPROFIL NR.',A4,' NACH ARMCO FIBEL 71',/,9X,3HSCO,6X,3HHCO,6X,3HRCO,5X,4HR1CO,5X,"
                "4HR2CO,6X,3HBCO,4X,'FCRED',/,/,4X,8F9.3)");
            // A missing SA24 leaves the card current and returns before ZS is set.
            if (c.KARTE != "24") {
                structure_missing(I, "24");
                return AfterStructures::Points;
            }
            std::string name;
            if (fmtrec::read(set.whole_numbers ? FW : F, c.CARD,
                             {code, fmtrec::text(name, 4), c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.R2CO(I), c.BCO(I),
                              c.FCRED(I)}) != fmtrec::Status::Ok) {
                dl01(I);
                return AfterStructures::Points;
            }
            readn();
            sa24_read(I, name);
            // The sole is the deck underside minus the culvert height HCO taken from the card.
            c.ZS(I) = c.DKUK(I) - c.HCO(I);
            if (c.IA > 0)
                u.put(c.IOUT, FLIST,
                      {name, c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.R2CO(I), c.BCO(I), c.FCRED(I)});
            // Here the weir test uses the profile's own IKD, not prelim_ikd_.
            return shape_exit(I, Route::Culvert, is_overflowable_bridge(c.IDP(I)) || c.IKD(I) >= 5, true);
        }
        case Route::Shape28: {
            static const fmtrec::Format F("(A2,10X,A4,8F8.2)");
            static const fmtrec::Format FW("(A2,10X,A4,8F8.0)");
            // Without SA28 the error is reported but the shape still finishes. ZS then comes from
            // whatever HCO already holds, and shape_exit gets false as its last argument.
            const bool read28 = c.KARTE == "28";
            if (read28) {
                std::string name;
                float v7 = 0;
                if (fmtrec::read(set.whole_numbers ? FW : F, c.CARD,
                                 {code, fmtrec::text(name, 4), c.SCO(I), c.HCO(I), c.RCO(I), c.R1CO(I), c.R2CO(I),
                                  c.BCO(I), v7, c.FCRED(I)}) != fmtrec::Status::Ok) {
                    dl01(I);
                    return AfterStructures::Points;
                }
                readn();
                // The seventh value replaces SWW only when it is positive.
                if (v7 > 0) c.SWW(I) = v7;
                sa28_read(I, name, v7);
            } else {
                structure_missing(I, "28");
            }
            c.ZS(I) = c.DKUK(I) - c.HCO(I);
            // Shapes of this route never go on to a weir through shape_exit.
            return shape_exit(I, Route::Shape28, false, read28);
        }
        case Route::FillHeight: return fill_height(I);
    }
    return AfterStructures::Points;
}

void Reader::sa29_read(int) {}

// When no weir follows, a profile with IPE ≤ 0 has no point records and ends with NextProfile;
// otherwise points follow.
Reader::AfterStructures Reader::shape_exit(int I, Route, bool weir_follows, bool) {
    if (weir_follows) return weir(I);
    return c.IPE(I) <= 0 ? AfterStructures::NextProfile : AfterStructures::Points;
}

Reader::AfterStructures Reader::weir(int I) {
    static const fmtrec::Format F("(A2,14X,6F8.2)");
    static const fmtrec::Format FW("(A2,14X,6F8.0)");
    static const fmtrec::Format FHEAD70("(/,6X,6HHKRONE,5X,4HWEBE,5X,3HMUE,4X,'WHOEHE','   HUFER')");
    static const fmtrec::Format FHEAD("(/,6X,'HKRONE',5X,'WEBE',5X,'MUEW',5X,'MUEB')");
    static const fmtrec::Format FVAL("(3X,5F9.2)");
    // An IKD from weir_skip_ikd_min up to 77 skips the weir without looking at the card. The range
    // is empty when the minimum is above 77.
    if (c.IKD(I) >= set.weir_skip_ikd_min && c.IKD(I) <= 77) return AfterStructures::Points;
    // A missing SA29 is reported, and the card stays current for the points.
    if (c.KARTE != "29") {
        structure_missing(I, "29");
        return AfterStructures::Points;
    }
    std::string code;
    if (fmtrec::read(set.whole_numbers ? FW : F, c.CARD, {code, c.HKRU(I), c.BWU(I), c.RMU(I), c.WU(I), c.SWW(I)}) !=
        fmtrec::Status::Ok) {
        dl01(I);
        return AfterStructures::Points;
    }
    // The weir crest replaces the DKOK read from SA23.
    c.DKOK(I) = c.HKRU(I);
    readn();
    sa29_read(I);
    if (c.IA > 0) {
        // From IDP 70 on, the listing has a fifth column for SWW; below 70 it has four.
        if (c.IDP(I) >= 70) {
            u.put(c.IOUT, FHEAD70, {});
            u.put(c.IOUT, FVAL, {c.HKRU(I), c.BWU(I), c.RMU(I), c.WU(I), c.SWW(I)});
        } else {
            u.put(c.IOUT, FHEAD, {});
            u.put(c.IOUT, FVAL, {c.HKRU(I), c.BWU(I), c.RMU(I), c.WU(I)});
        }
    }
    // After the weir the kinds from 3 on (culvert shapes, fill-height
    // tables) have no point records, the super span excepted.
    if (ityp_ == kind::super_span) return AfterStructures::Points;
    if (ityp_ >= kind::mouth) return AfterStructures::NextProfile;
    return AfterStructures::Points;
}

Reader::AfterStructures Reader::fill_height(int I) {
    static const fmtrec::Format FDG06("(/,6X,'***** Wert von IKD nicht zulaessig',' ***** DG06 *****')");
    static const fmtrec::Format FDG06E("(' Stat.',F10.2,' : ','DG06 : Wert von IKD nicht zulaessig > IKD =',I3)");
    static const fmtrec::Format FDG07(
        "(/,'***** Anzahl der Sonderprofile mit IDP=15 bzw. IDP=','25 ist zu gross ***** DG07 *****')");
    static const fmtrec::Format FROW("(A2,14X,6F8.2)");
    static const fmtrec::Format FROWW("(A2,14X,6F8.0)");
    static const fmtrec::Format FMORE("(/,6X,'***** Es sollen mehr als',I6,' SA',A2,' eingelesen werden *****')");
    static const fmtrec::Format FECHO("(2X,A120)");
    static const fmtrec::Format FCOUNT(
        "(1X,F12.4,' : + + in SA',A2,' wurden',I4,' SA',A2,' angefordert, es liegen aber',I4,' vor')");
    static const fmtrec::Format FCOUNT10(
        "(1X,F10.4,' : + + in SA',A2,' wurden',I4,' SA',A2,' angefordert, es liegen aber',I4,' vor')");
    static const fmtrec::Format FHEAD(
        "(/,/,6X,'FESTWERTE ZUR LINEAREN INTERPOLATION DER PROFIL-','WERTE  IKD =  ',I6,/,/,9X,2HNR,7X,3HHKD,9X,"
        "3HBKD,9X,3HUKD,9X,3HFKD,/,/)");
    static const fmtrec::Format FLINE("(1H ,I10,4F12.4)");

    const int rows_max = c.lim.ikdrows;
    // Only an IKD from 5 up to the row limit becomes the requested row count. Any other IKD
    // reports DG06 and clears NPR, and requested_rows_ keeps the value it had before.
    if (c.IKD(I) >= 5 && c.IKD(I) <= rows_max) {
        requested_rows_ = c.IKD(I);
    } else {
        station_line(I);
        u.put(c.IOUT, FDG06, {});
        u.put(c.LERR, FDG06E, {c.STAT(I), c.IKD(I)});
        c.NPR = 0;
    }

    // The point count of a fill-height profile is the number of its table.
    if (c.IPE(I) <= 0) c.IPE(I) = c.I6 < std::numeric_limits<int>::max() ? c.I6 + 1 : c.I6;
    c.I6 = c.IPE(I);
    // Only table numbers from 1 to maxikd are stored. A larger number reports DG07, and its rows
    // are read into the local buffer only.
    const bool stored = c.I6 >= 1 && c.I6 <= c.lim.maxikd;
    if (c.I6 > c.lim.maxikd) {
        u.put(c.IOUT, FDG07, {});
        err_station(I, "DG07 : Anzahl der Fuellhoehenprofile zu gross");
    }
    c.ZS(I) = c.DKUK(I) - 2.0f * c.RHK(I);

    // Rows of a table the data model cannot hold are read past.
    struct Row {
        float h = 0, b = 0, u = 0, f = 0;
    };
    // A negative row limit gives an empty buffer, and then the loop reads no cards.
    std::vector<Row> rows(static_cast<std::size_t>(rows_max > 0 ? rows_max : 0));
    int count = 0;
    std::string code;
    // At most rows_max consecutive SA25 cards are read; the first other code ends the table.
    for (int K = 1; K <= rows_max && c.KARTE == "25"; ++K) {
        count = K;
        Row& row = rows[static_cast<std::size_t>(K - 1)];
        // The row is loaded from the stored table before the read and written back after it, even
        // when the read fails. The table therefore keeps whatever the read left in the row.
        if (stored) {
            row.h = c.HKD(c.I6, K);
            row.b = c.BKD(c.I6, K);
            row.u = c.UKD(c.I6, K);
            row.f = c.FKD(c.I6, K);
        }
        const fmtrec::Status st =
            fmtrec::read(set.whole_numbers ? FROWW : FROW, c.CARD, {code, row.h, row.b, row.u, row.f});
        if (stored) {
            c.HKD(c.I6, K) = row.h;
            c.BKD(c.I6, K) = row.b;
            c.UKD(c.I6, K) = row.u;
            c.FKD(c.I6, K) = row.f;
        }
        // On a failed row, the rows already stored stay in the table and the bad card stays
        // current.
        if (st != fmtrec::Status::Ok) {
            dl01(I);
            return AfterStructures::Points;
        }
        sa25_read(I, K, {row.h, row.b, row.u, row.f});
        readn();
    }

    // Cards beyond the row limit are noted once, then each one is echoed and skipped. In this case
    // count equals rows_max, so IKD is not adjusted.
    if (c.KARTE == "25") {
        u.put(c.IOUT, FMORE, {rows_max, "25"});
        while (c.KARTE == "25") {
            u.put(c.IOUT, FECHO, {c.CARD});
            sa25_passed_over(I);
            readn();
        }
    } else if (count != requested_rows_) {
        // wide_fill_count_note selects a 12-character station field instead of 10.
        u.put(c.IOUT, set.wide_fill_count_note ? FCOUNT : FCOUNT10, {c.STAT(I), "21", requested_rows_, "25", count});
        c.IKD(I) = requested_rows_ = count;
    }

    if (c.IA > 0) {
        u.put(c.IOUT, FHEAD, {c.IKD(I)});
        // The listing is bounded by both the requested rows and the buffer size. IZ grows by one
        // for each listed row.
        for (int K = 1; K <= requested_rows_ && K <= rows_max; ++K) {
            const Row& row = rows[static_cast<std::size_t>(K - 1)];
            u.put(c.IOUT, FLINE, {K, row.h, row.b, row.u, row.f});
            ++c.IZ;
        }
    }

    // Unlike the culvert shapes, this weir test uses prelim_ikd_ rather than the profile's IKD.
    if (is_overflowable_bridge(c.IDP(I)) || prelim_ikd_ >= 5) return weir(I);
    return AfterStructures::NextProfile;
}

}  // namespace wsp
