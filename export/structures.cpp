// Structure blocks of a profile file: the lower chord before a drop, the
// structure section of bridges, culverts, gates and bridge decks, the
// low-water channel and the weirs. One writer per kind of block; each
// computes the values it writes from the data model without changing it.
#include <cmath>
#include <string>

#include "export/profile_writer.hpp"
#include "reader/numconv.hpp"

namespace ferox {

using fmtrec::Format;

namespace {

// Parameter lines of eight values and of a culvert shape; method lines of
// gates and bridge decks.
struct Formats {
    Format p8f83{"(8F8.3)"};
    Format shape{"(F8.2,1X,2F8.4,5F8.2)"};
    Format standard{"(2F6.2,' STANDARD ',F6.2)"};
    Format schmidt{"(2F6.2,' SCHMIDT ',F6.2)"};
    Format knapp{"(2F6.2,' KNAPP ',F6.2)"};
};

const Formats& formats() {
    static const Formats f;
    return f;
}

// The first height of profile I as its profile file has it (the three-point
// line of a culvert-shaped profile lies 1 m above its lower chord).
double first_height(const Export& x, int I) {
    if (x.has_file(I) && culvert_ground(x, I)) return x.rd.dkuk(I) + 1.0;
    return x.rd.z(I, 1);
}

}  // namespace

void Writer::structures() {
    const int idp = idp_;
    if (general_ && I_ < x_.ie()) {
        const int next = c_.IDP(I_ + 1);
        if (next == 81 || (next == 80 && !wsp::is_special_profile(idp) && c_.DKUK(I_) <= 0.0f)) drop_lower_chord();
    }

    // The structure section: special profiles below the weirs, but for the
    // profiles with overhangs.
    if (wsp::is_special_profile(idp) && !wsp::is_overhanging(idp) && idp < 70) {
        const int kind = wsp::structure_kind(idp);
        const bool gated = wsp::is_gate(idp);
        if (kind > wsp::kind::arch && idp < 50) structure_roughness();
        if (kind == wsp::kind::bridge || gated) lower_chord();
        culvert_shape(kind);
        bool upper = true;
        if (gated) {
            gate();
            upper = false;
        } else if (idp > 29 || c_.IKD(I_) >= 5) {
            if (c_.IKD(I_) == 77) {
                pair_deck();
                upper = false;
            } else {
                bridge_deck();
            }
        }
        if (upper && (c_.DKOK(I_) > 0.1f || c_.HKRU(I_) > c_.DKOK(I_))) upper_ground();
    }

    if (c_.FP(I_) > 0.01f) low_water_channel();
    if (wsp::is_weir(idp)) weir();
}

// Lower chord before a drop in the next profile ("UK-BRUECKE", first form).
void Writer::drop_lower_chord() {
    const int I = I_;
    const bool drop = c_.IDP(I + 1) == 80;
    const double zprev = I > 1 ? first_height(x_, I - 1) : 0.0;
    const double dz = at(z_, 1) - pv(z_, ipe_);
    text("UK-BRUECKE");
    if (drop) {
        u_.put(UOUT, formats().p8f83, {zprev, dz, c_.RKF(I), 0.0f, c_.DEL(I)});
    } else {
        u_.put(UOUT, formats().p8f83, {zprev, dz, c_.RKF(I), c_.DEL(I)});
    }
    flag(FLAG_ZERO);
    text(" 0         0");
    text(" 0         0");
}

// Roughness of the structure ("RAUHEIT", second form): one value at one
// lateral position, a sand roughness in metres.
void Writer::structure_roughness() {
    static const Format SAND("(8(I2,F10.4))");
    const int I = I_;
    const int idp = idp_;
    const std::string& mfb = c_.MFB(I);
    const float R = mfb == "LL" ? c_.RKL(I) : mfb == "RR" ? c_.RKR(I) : c_.RKF(I);
    const double lat = wsp::is_overflowable_bridge(idp) ? 0.5 * c_.BWU(I) : at(y_, 1);
    const bool sand = wsp::is_ks_bridge(idp);  // the codes here lie below 50
    text("RAUHEIT");
    text(sand ? "KS    m" : "KST  m**.33/s");
    flag(FLAG_ZERO);
    pairs({lat});
    if (sand) {
        u_.put(UOUT, SAND, {0, R * 0.001f});
    } else {
        pairs({static_cast<double>(R)});
    }
}

// Lower chord of a bridge or a gate ("UK-BRUECKE", second form).
void Writer::lower_chord() {
    const int I = I_;
    const int idp = idp_;
    float R = c_.RKF(I);
    if (wsp::is_ks_bridge(idp)) R *= 0.001f;
    const double ypa = pv(y_, ipa_);
    const double yre = pv(y_, c_.IRE(I));
    text("UK-BRUECKE");
    if (idp > 10 && idp < 70) u_.put(UOUT, formats().p8f83, {c_.ZS(I), yre - ypa, R, 0.0f, 0.0f});
    flag(FLAG_ZERO);
    pairs({ypa, yre});
    pairs({x_.rd.dkuk(I), x_.rd.dkuk(I)});
}

// Culvert shapes by structure kind; the slope is written in per mille.
void Writer::culvert_shape(int kind) {
    switch (kind) {
    case wsp::kind::circle:
        circle();
        break;
    case wsp::kind::arch:
        arch();
        break;
    case wsp::kind::mouth:
        mouth();
        break;
    case wsp::kind::armco71:
        armco71();
        break;
    case wsp::kind::egg:
        egg();
        break;
    case wsp::kind::hamco_mouth:
    case wsp::kind::hamco_ellipse:
    case wsp::kind::super_span:
        armco84(kind);
        break;
    default:
        break;
    }
}

// A culvert shape given by its parameter line alone.
void Writer::shape_block(std::string_view keyword, std::string_view flag27, std::initializer_list<fmtrec::Item> values) {
    text(keyword);
    blank_record();
    flag(flag27);
    u_.put(UOUT, formats().shape, values);
}

float Writer::slope_per_mille() const { return c_.SJOD(I_) * 1000.0f; }

void Writer::circle() {
    const int I = I_;
    const float rhk = c_.RHK(I);
    shape_block("KREIS", FLAG_CIRCLE,
                {2.0f * rhk, slope_per_mille(), wsp::is_overflowable_bridge(idp_) ? 0.5f * c_.BWU(I) : 0.0f, c_.ZS(I)});
}

// Arch ("KREISSEGMENT"): springings and crown; the right springing from the
// chord of the arch, or the profile end when the lower chord does not lie
// between 0.01 m above the left springing and the radius.
void Writer::arch() {
    const int I = I_;
    const float sj = slope_per_mille();
    const float rhk = c_.RHK(I);
    text("KREISSEGMENT");
    u_.put(UOUT, formats().shape, {sj});
    flag(FLAG_ZERO);
    const double ypa = pv(y_, ipa_);
    const double zpa = pv(z_, ipa_);
    // The chord of the arch is computed in single precision, as the data
    // model holds the heights and the radius (the bounds are strict).
    const float zpa4 = wsp::to_real(zpa);
    const float dkuk = c_.DKUK(I);
    const float dz = dkuk - zpa4 - 0.01f;
    double ye;
    if (dz > 0.01f && dz < rhk) {
        const float s = std::sqrt(8.0f * dz * (rhk - dz / 2.0f));
        ye = ypa + s;
    } else {
        static const Format F("(A10,1X,F9.3,A60)");
        ye = pv(y_, c_.IRE(I));
        u_.put(ULOG, F, {" STATION ", x_.rd.stat(I) * 0.001, "*****  Fehler Radius/Kaempfer Bogenbruecke *****"});
        u_.list(ULOG, {"DKUK,Z1,dz,RHK", dkuk, zpa4, dz, rhk});
    }
    pairs({ypa, (ypa + ye) / 2.0, ye});
    pairs({zpa, x_.rd.dkuk(I), zpa});
}

void Writer::mouth() {
    const float rhk = c_.RHK(I_);
    shape_block("MAUL-DIN 4263", FLAG_MOUTH, {2.0f * rhk, 1.5f * rhk, slope_per_mille(), 0.0f, c_.ZS(I_)});
}

void Writer::armco71() {
    const int I = I_;
    const float sj = slope_per_mille();
    text("ARMCO71");
    blank_record();
    flag(FLAG_ZERO);
    u_.put(UOUT, formats().p8f83, {c_.SCO(I), c_.HCO(I), sj, 0.0f, c_.ZS(I)});
    u_.put(UOUT, formats().p8f83, {c_.RCO(I), c_.R1CO(I), c_.R2CO(I), c_.BCO(I), c_.FCRED(I)});
}

void Writer::egg() {
    const float rhk = c_.RHK(I_);
    shape_block("EI", FLAG_EGG, {2.0f * rhk, 3.0f * rhk, slope_per_mille(), 0.0f, c_.ZS(I_)});
}

// ARMCO84 shapes of kinds 7, 8 and 9 ("MA", "EA", "SB"); the "SB" shape
// stands on its lower chord less its height.
void Writer::armco84(int kind) {
    const int I = I_;
    const float sj = slope_per_mille();
    const float zs = kind == wsp::kind::super_span ? c_.DKUK(I) - c_.HCO(I) : c_.ZS(I);
    text("ARMCO84");
    text(kind == wsp::kind::hamco_mouth ? "MA" : kind == wsp::kind::hamco_ellipse ? "EA" : "SB");
    flag(FLAG_ZERO);
    u_.put(UOUT, formats().p8f83, {c_.SCO(I), c_.HCO(I), sj, 0.0f, zs});
    u_.put(UOUT, formats().p8f83, {c_.RCO(I), c_.R1CO(I), c_.R2CO(I), c_.BCO(I), c_.SWW(I), c_.FCRED(I)});
}

// Gate ("SCHUETZ"): KNAPP for 68, SCHMIDT for 67; an angle of 0 or less is
// written as 90 degrees.
void Writer::gate() {
    const int I = I_;
    const float del = c_.DEL(I) <= 0.0f ? 90.0f : c_.DEL(I);
    text("SCHUETZ");
    u_.put(UOUT, idp_ == 68 ? formats().knapp : formats().schmidt, {0.0f, c_.WU(I), del});
    flag(FLAG_ZERO);
    pairs({0.0});
    pairs({0.0});
}

// Bridge deck of a structure pair: the deck is the next profile, its
// points and its SVA values.
void Writer::pair_deck() {
    const int I = I_;
    const int n2 = x_.npts(I + 1);
    text("OK-BRUECKE");
    u_.put(UOUT, formats().standard, {c_.RMU(I), c_.WU(I), c_.DEL(I)});
    flag(FLAG_ZERO);
    block(kept_y(I + 1), n2);
    block(kept_z(I + 1), n2);
    text("LWA-FELDER");
    blank_record();
    flag(FLAG_ZERO);
    block(kept_y(I + 1), n2);
    block(model_row(c_.SVA, I + 1), n2);
}

// Bridge deck of two points over the structure's width, at the crest height
// (or 5 m above the lower chord without one).
void Writer::bridge_deck() {
    const int I = I_;
    const int ikd = c_.IKD(I);
    const Format& F = ikd == 6 ? formats().schmidt : ikd == 7 ? formats().knapp : formats().standard;
    double y1 = 0.0;
    double y2 = c_.BWU(I);
    if (npoint_ > 1) {
        y1 = pv(y_, ipa_);
        y2 = y1 + c_.BWU(I);
    }
    const double h = c_.HKRU(I) > 0.0f ? c_.HKRU(I) : x_.rd.dkuk(I) + 5.0;
    text("OK-BRUECKE");
    u_.put(UOUT, F, {c_.RMU(I), c_.WU(I), c_.DEL(I)});
    flag(FLAG_ZERO);
    pairs({y1, y2});
    pairs({h, h});
}

// Upper ground ("OK-GELAENDE") from the first to the N-th point at the
// upper chord height (or the crest height without one).
void Writer::upper_ground() {
    const int I = I_;
    const double h = c_.DKOK(I) > 0.0f ? c_.DKOK(I) : c_.HKRU(I);
    text("OK-GELAENDE");
    blank_record();
    flag(FLAG_ZERO);
    pairs({at(y_, 1), pv(y_, npoint_)});
    pairs({h, h});
}

void Writer::low_water_channel() {
    static const Format F("(8(F10.2))");
    const int I = I_;
    text("NW-RINNE");
    text("[-]");
    flag(FLAG_ZERO);
    u_.put(UOUT, F, {c_.FP(I), c_.UP(I), c_.B(I)});
}

// Weirs ("OK-WEHR"): the side weir (70) and the weirs 71 to 74 with their
// parameter line, 75 to 79 without one; the weir 77 with its SVA values.
void Writer::weir() {
    static const Format F("(A10,10F7.2)");
    const int I = I_;
    const int idp = idp_;
    text("OK-WEHR");
    if (wsp::is_weir_with_fields(idp)) {
        blank_record();
        flag(FLAG_ZERO);
        block(y_, ipe_);
        block(z_, ipe_);
        text("LWA-FELDER");
        blank_record();
        flag(FLAG_ZERO);
        block(y_, ipe_);
        block(model_row(c_.SVA, I), ipe_);
        return;
    }
    if (wsp::is_side_weir(idp)) {
        u_.put(UOUT, F, {"STREICHWEH", c_.HKRO(I), c_.SWL(I), c_.SRMUE(I), c_.SWW(I)});
    } else if (idp <= 74) {
        static const char* const names[] = {"LWA-BREIT ", "LWA-DACH  ", "LWA-RUND  ", "LWA-SCHARF"};
        u_.put(UOUT, F, {names[idp - 71], c_.HKRU(I), c_.BWU(I), c_.RMU(I), c_.WU(I), c_.SWW(I)});
    }
    flag(FLAG_ZERO);
    block(y_, ipe_);
    block(z_, ipe_);
}

}  // namespace ferox
