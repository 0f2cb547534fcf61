// Profile files: one file per cross section with its header, block list,
// general data blocks, structure blocks and coordinate blocks.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ferox.hpp"

namespace ferox {

namespace {

using fmtrec::Format;
using fmtrec::Item;
using Arr2f = wsp::Arr2<float>;
using Arr2d = wsp::Arr2<double>;

// Flag line of the ground block (28 characters) and of every other block
// (27 characters written into 28 columns).
constexpr std::string_view FLAG_GROUND = "  0  0  0  0  0  0  0  0  0 ";
constexpr std::string_view FLAG_ZERO = "  0  0  0  0  0  0  0  0  0";
constexpr std::string_view FLAG_CIRCLE = "  0  0  0  0  0  0  0  0  7";
constexpr std::string_view FLAG_MOUTH = "  0  0  0  0  0  0  0  0  9";
constexpr std::string_view FLAG_EGG = "  0  0  0  0  0  0  0  0  8";

// What the writer of one profile file knows about the profile.
struct Profile {
    int I = 0;
    int ipe = 0;       // point count, bounded
    int nground = 0;   // points of the ground block (block 1)
    int npoint = 0;    // point count N of the bridge deck and the upper ground
    int nlim = 0;      // point indices taken from the data lie in 1..nlim
    int idp = 0;
    int ityp = 0;      // profile kind
    bool bankfull = false;
    bool raised = false;   // ground block from three fixed points
    bool general = false;  // separation surfaces, roughness, ... written
};

class Writer {
public:
    Writer(Export& x, int I) : x_(x), c_(x.c), u_(x.u) { p_.I = I; }

    void write(const std::string& nnn, int span);

private:
    // ---- output helpers
    void text(std::string_view rec) { u_.put(UOUT, rec); }
    void blank_record() { u_.list(UOUT, {" "}); }
    void flag(std::string_view flag27) {
        static const Format F("(A28)");
        u_.put(UOUT, F, {flag27});
    }
    void pairs(std::initializer_list<float> values) {
        static const Format F("(8(I2,F10.2))");
        std::vector<Item> items;
        for (float v : values) {
            items.emplace_back(0);
            items.emplace_back(v);
        }
        u_.put(UOUT, F, items);
    }
    // Values of one profile as records of up to 8 pairs (0, value).
    void block(Arr2f& A, int I, int N) {
        static const Format F("(8(I2,F14.3))");
        if (N <= 0) {
            text("");
            return;
        }
        std::vector<Item> items;
        items.reserve(static_cast<std::size_t>(N) * 2);
        const float* row = A.row(I);
        for (int j = 0; j < N; ++j) {
            items.emplace_back(0);
            items.emplace_back(row[j]);
        }
        u_.put(UOUT, F, items);
    }
    void blockd(Arr2d& A, int I, int N) {
        static const Format F("(8(I2,F14.4))");
        if (N <= 0) {
            text("");
            return;
        }
        std::vector<Item> items;
        items.reserve(static_cast<std::size_t>(N) * 2);
        const double* row = A.row(I);
        for (int j = 0; j < N; ++j) {
            items.emplace_back(0);
            items.emplace_back(row[j]);
        }
        u_.put(UOUT, F, items);
    }

    // Point J of the current profile, for an index taken from the data:
    // 0.0 outside 1..nlim.
    float pv(const Arr2f& A, long J) const {
        if (J < 1 || J > p_.nlim) return 0.0f;
        return A(p_.I, J);
    }
    // Point J (1..3 or 1..N) of the current profile as stored.
    float at(const Arr2f& A, long J) const { return A(p_.I, J); }

    // ---- parts of the file
    void header(const std::string& nnn, int span);
    std::vector<int> block_list();
    void ground();
    void separation_surfaces();
    void bank_full();
    void roughness();
    void flowed_area();
    void vegetation();
    void structures();
    void coordinates();

    // Extreme points of the ground line for profiles with IDP 55 and 65.
    void extremes(int n, int& JL, int& JR, float YL, float YR) const {
        for (int J = 1; J <= n; ++J) {
            const float y = at(c_.Y, J);
            if (y < YL) {
                JL = J;
                YL = y;
            }
            if (y > YR) {
                JR = J;
                YR = y;
            }
        }
    }

    Export& x_;
    wsp::Comwsp& c_;
    wspio::Units& u_;
    Profile p_;
};

void Writer::header(const std::string& nnn, int span) {
    static const Format A60("(A60)");
    static const Format IVZ("(40X,I3)");
    static const Format RIVER("(40X,A10)");
    static const Format MFB("(40X,A2,I1)");
    static const Format QP("(A11,A3)");
    static const Format ST4("(A10,1X,F9.4)");
    static const Format ST3("(A10,1X,F9.3)");
    static const Format A5("(A5)");
    static const Format A25("(A25)");
    const int I = p_.I;

    u_.put(UOUT, A60, {x_.job.nawsp});
    blank_record();
    blank_record();
    u_.put(UOUT, A60, {c_.A91});
    u_.put(UOUT, IVZ, {c_.IVZ(I)});
    u_.put(UOUT, RIVER, {x_.job.river});
    u_.put(UOUT, MFB, {c_.MFB(I), span});
    u_.put(UOUT, QP, {"QUERPROFIL ", nnn});
    const float st = c_.STAT(I);
    u_.put(UOUT, st >= 1.0E6f ? ST3 : ST4, {"STATION km", st * 0.001f});
    u_.put(UOUT, A5, {"Nr   "});
    u_.put(UOUT, A5, {"Datum"});
    u_.put(UOUT, A25, {"B-           0   0 0 0 0 "});
    u_.put(UOUT, QP, {"QUERPROFIL ", nnn});
}

std::vector<int> Writer::block_list() {
    const int I = p_.I;
    const int ipe = p_.ipe;
    const int idp = p_.idp;
    std::vector<int> bl = {ipe, 2, ipe, 2};
    if (p_.bankfull) bl = {ipe, 2, 2, ipe, 2};
    if (c_.NHYD == 4) {
        bl.push_back(ipe);
    } else if (c_.NHYD >= 5) {
        bl.insert(bl.end(), {ipe, ipe, ipe});
    }
    const int next = x_.idp(I + 1);  // 0 beyond the last profile
    if (I < x_.ie() && (next == 80 || next == 81) && idp == 0 && c_.DKUK(I) <= 0.0f) bl.push_back(1);
    if (idp == 67 || idp == 68) bl.insert(bl.end(), {2, 1});
    if (idp >= 10 && idp < 50) {
        if (bl[0] <= 1) {
            bl[0] = 3;
            p_.raised = true;
        }
        if (p_.ityp >= 3) bl = {3, 1, 0};
        if (p_.ityp == 1) bl.push_back(2);
        if (p_.ityp == 2) bl.push_back(3);
        if (c_.IKD(I) >= 5 || (idp >= 30 && idp < 70)) bl.push_back(2);
        if (c_.DKOK(I) > 0.01f) bl.push_back(2);
        if (idp >= 30 && c_.IKD(I) == 77) {
            const int n2 = x_.npts(I + 1);
            bl.insert(bl.end(), {n2, n2});
            return bl;
        }
    }
    if (c_.FP(I) > 0.01f) bl.push_back(3);
    if (idp >= 70 && idp < 80) {
        bl.push_back(ipe);
        if (idp == 77) {
            bl.push_back(ipe);
            return bl;
        }
    }
    if (c_.NGK(I) > 1) bl.insert(bl.end(), {ipe, ipe});
    return bl;
}

void Writer::ground() {
    const int idp = p_.idp;
    text("GELAENDE- MNN.");
    text("HOEHE");
    text(FLAG_GROUND);
    if (p_.raised && idp >= 10 && idp < 70 && idp != 55 && idp != 65) {
        static const Format F("(3(I2,F10.2))");
        if (idp >= 30 && idp < 50) {
            const float bwu = c_.BWU(p_.I);
            u_.put(UOUT, F, {0, 0.0f, 0, 0.5f * bwu, 0, bwu});
        } else {
            text(" 0     -1.00 0      0.00 0      1.00");
        }
        u_.put(UOUT, F, {0, at(c_.Z, 1), 0, at(c_.Z, 2), 0, at(c_.Z, 3)});
    } else {
        block(c_.Y, p_.I, p_.nground);
        block(c_.Z, p_.I, p_.nground);
    }
}

void Writer::separation_surfaces() {
    const int I = p_.I;
    int JL = std::max(c_.LE(I), c_.IPA(I));
    int JR = std::min(c_.IFE(I), p_.ipe);
    if (p_.idp == 55 || p_.idp == 65) extremes(p_.nground, JL, JR, at(c_.Y, 1), pv(c_.Y, p_.ipe));
    if (c_.NHYD <= 2) {
        const int n = p_.ipe;
        for (int J = 1; J <= n; ++J) c_.RKST(I, J) = c_.RKF(I);
        for (int J = 1; J <= std::min(JL - 1, n); ++J) c_.RKST(I, J) = c_.RKL(I);
        for (int J = std::max(JR, 1); J <= n; ++J) c_.RKST(I, J) = c_.RKR(I);
    }
    text("TRENNFLAECHEN");
    text("[-]");
    flag(FLAG_ZERO);
    pairs({pv(c_.Y, JL), pv(c_.Y, JR)});
    pairs({c_.TRTYP(I, 2) == 'B' ? 3.0f : 1.0f, c_.TRTYP(I, 3) == 'B' ? 4.0f : 2.0f});
}

void Writer::bank_full() {
    const int I = p_.I;
    text("BORDVOLL");
    text("[-]");
    flag(FLAG_ZERO);
    pairs({pv(c_.Y, c_.C8A(I)), pv(c_.Y, c_.C8B(I))});
    pairs({pv(c_.Z, c_.C8A(I)), pv(c_.Z, c_.C8B(I))});
}

void Writer::roughness() {
    const int I = p_.I;
    const int idp = p_.idp;
    const int nhyd = c_.NHYD;
    const bool ks_method = nhyd == 2 || nhyd >= 4;
    const bool sand = (idp < 20 && (ks_method || c_.ZETABS(I) == "P")) || (idp >= 20 && idp < 30) ||
                      (idp >= 40 && idp < 56) || (idp >= 66 && ks_method);
    text("RAUHEIT");
    text(sand ? "KS    m" : "KST  m**.33/s");
    flag(FLAG_ZERO);
    block(c_.Y, I, p_.ipe);
    block(c_.RKST, I, p_.ipe);
}

void Writer::flowed_area() {
    const int I = p_.I;
    int JL = c_.IPA(I);
    int JR = c_.IRE(I);
    if (p_.idp == 55 || p_.idp == 65) extremes(p_.ipe, JL, JR, at(c_.Y, 1), pv(c_.Y, c_.IRE(I)));
    text("DURCHSTROEMTE");
    text("BEREICHE");
    flag(FLAG_ZERO);
    pairs({pv(c_.Y, JL), pv(c_.Y, JR)});
    pairs({pv(c_.Z, JL), pv(c_.Z, JR)});
}

void Writer::vegetation() {
    const int I = p_.I;
    if (c_.NHYD == 4) {
        static const Format U("(A6)");
        text("SVA-WERT");
        u_.put(UOUT, U, {" 1/m"});
        flag(FLAG_ZERO);
        block(c_.Y, I, p_.ipe);
        block(c_.SVA, I, p_.ipe);
    } else if (c_.NHYD >= 5) {
        const std::pair<const char*, Arr2f*> blocks[] = {
            {"AX M", &c_.AX}, {"AY M", &c_.AY}, {"DP M", &c_.dp}};
        for (const auto& [key, arr] : blocks) {
            text(key);
            text("   M");
            flag(FLAG_ZERO);
            block(c_.Y, I, p_.ipe);
            block(*arr, I, p_.ipe);
        }
    }
}

void Writer::structures() {
    static const Format P8F83("(8F8.3)");
    static const Format SHAPE("(F8.2,1X,2F8.4,5F8.2)");
    static const Format SAND("(8(I2,F10.4))");
    const int I = p_.I;
    const int idp = p_.idp;

    // Lower chord before a drop in the next profile.
    if (p_.general && I < x_.ie()) {
        const int next = c_.IDP(I + 1);
        if (next == 81 || (next == 80 && idp == 0 && c_.DKUK(I) <= 0.0f)) {
            const float zprev = I > 1 ? c_.Z(I - 1, 1) : 0.0f;
            const float dz = at(c_.Z, 1) - pv(c_.Z, p_.ipe);
            text("UK-BRUECKE");
            if (next == 80) {
                u_.put(UOUT, P8F83, {zprev, dz, c_.RKF(I), 0.0f, c_.DEL(I)});
            } else {
                u_.put(UOUT, P8F83, {zprev, dz, c_.RKF(I), c_.DEL(I)});
            }
            flag(FLAG_ZERO);
            text(" 0         0");
            text(" 0         0");
        }
    }

    // Structure section.
    if (idp != 0 && idp != 55 && idp != 65 && idp < 70) {
        int ityp = idp;
        for (int n = 0; n < 4 && ityp > 10; ++n) ityp -= 10;

        // Roughness of the structure.
        if (ityp > 2 && idp < 50) {
            const std::string& mfb = c_.MFB(I);
            const float R = mfb == "LL" ? c_.RKL(I) : mfb == "RR" ? c_.RKR(I) : c_.RKF(I);
            const float lat = idp >= 30 && idp < 50 ? 0.5f * c_.BWU(I) : at(c_.Y, 1);
            const bool sand = (idp >= 20 && idp < 30) || idp >= 40;
            text("RAUHEIT");
            text(sand ? "KS    m" : "KST  m**.33/s");
            flag(FLAG_ZERO);
            pairs({lat});
            if (sand) {
                u_.put(UOUT, SAND, {0, R * 0.001f});
            } else {
                pairs({R});
            }
        }

        // Lower chord of a bridge or a gate.
        if (ityp == 1 || idp == 67 || idp == 68) {
            float R = c_.RKF(I);
            if ((idp >= 20 && idp < 30) || (idp >= 40 && idp < 50)) R *= 0.001f;
            const float ypa = pv(c_.Y, c_.IPA(I));
            const float yre = pv(c_.Y, c_.IRE(I));
            text("UK-BRUECKE");
            if (idp > 10 && idp < 70) u_.put(UOUT, P8F83, {c_.ZS(I), yre - ypa, R, 0.0f, 0.0f});
            flag(FLAG_ZERO);
            pairs({ypa, yre});
            pairs({c_.DKUK(I), c_.DKUK(I)});
        }

        // Culvert shapes; the slope is written in per mille.
        auto per_mille = [&] {
            c_.SJOD(I) = c_.SJOD(I) * 1000.0f;
            return c_.SJOD(I);
        };
        const float rhk = c_.RHK(I);
        switch (ityp) {
        case 10: {
            const float sj = per_mille();
            text("KREIS");
            blank_record();
            flag(FLAG_CIRCLE);
            u_.put(UOUT, SHAPE, {2.0f * rhk, sj, idp >= 30 && idp < 50 ? 0.5f * c_.BWU(I) : 0.0f, c_.ZS(I)});
            break;
        }
        case 2: {
            const float sj = per_mille();
            text("KREISSEGMENT");
            u_.put(UOUT, SHAPE, {sj});
            flag(FLAG_ZERO);
            const float ypa = pv(c_.Y, c_.IPA(I));
            const float zpa = pv(c_.Z, c_.IPA(I));
            const float dkuk = c_.DKUK(I);
            const float dz = dkuk - zpa - 0.01f;
            float ye;
            if (dz > 0.01f && dz < rhk) {
                const float s = std::sqrt(8.0f * dz * (rhk - dz / 2.0f));
                ye = ypa + s;
            } else {
                static const Format F("(A10,1X,F9.3,A60)");
                ye = pv(c_.Y, c_.IRE(I));
                u_.put(ULOG, F,
                       {" STATION ", c_.STAT(I) * 0.001f, "*****  Fehler Radius/Kaempfer Bogenbruecke *****"});
                u_.list(ULOG, {"DKUK,Z1,dz,RHK", dkuk, zpa, dz, rhk});
            }
            pairs({ypa, (ypa + ye) / 2.0f, ye});
            pairs({zpa, dkuk, zpa});
            break;
        }
        case 3: {
            const float sj = per_mille();
            text("MAUL-DIN 4263");
            blank_record();
            flag(FLAG_MOUTH);
            u_.put(UOUT, SHAPE, {2.0f * rhk, 1.5f * rhk, sj, 0.0f, c_.ZS(I)});
            break;
        }
        case 4: {
            const float sj = per_mille();
            text("ARMCO71");
            blank_record();
            flag(FLAG_ZERO);
            u_.put(UOUT, P8F83, {c_.SCO(I), c_.HCO(I), sj, 0.0f, c_.ZS(I)});
            u_.put(UOUT, P8F83, {c_.RCO(I), c_.R1CO(I), c_.R2CO(I), c_.BCO(I), c_.FCRED(I)});
            break;
        }
        case 6: {
            const float sj = per_mille();
            text("EI");
            blank_record();
            flag(FLAG_EGG);
            u_.put(UOUT, SHAPE, {2.0f * rhk, 3.0f * rhk, sj, 0.0f, c_.ZS(I)});
            break;
        }
        case 7:
        case 8:
        case 9: {
            const float sj = per_mille();
            text("ARMCO84");
            text(ityp == 7 ? "MA" : ityp == 8 ? "EA" : "SB");
            flag(FLAG_ZERO);
            if (ityp == 9) c_.ZS(I) = c_.DKUK(I) - c_.HCO(I);
            u_.put(UOUT, P8F83, {c_.SCO(I), c_.HCO(I), sj, 0.0f, c_.ZS(I)});
            u_.put(UOUT, P8F83, {c_.RCO(I), c_.R1CO(I), c_.R2CO(I), c_.BCO(I), c_.SWW(I), c_.FCRED(I)});
            break;
        }
        default:
            break;
        }

        bool upper_ground = true;
        if (idp == 67 || idp == 68) {
            // Gate.
            static const Format KNAPP("(2F6.2,' KNAPP ',F6.2)");
            static const Format SCHMIDT("(2F6.2,' SCHMIDT ',F6.2)");
            if (c_.DEL(I) <= 0.0f) c_.DEL(I) = 90.0f;
            text("SCHUETZ");
            u_.put(UOUT, idp == 68 ? KNAPP : SCHMIDT, {0.0f, c_.WU(I), c_.DEL(I)});
            flag(FLAG_ZERO);
            pairs({0.0f});
            pairs({0.0f});
            upper_ground = false;
        } else if (idp > 29 || c_.IKD(I) >= 5) {
            static const Format STANDARD("(2F6.2,' STANDARD ',F6.2)");
            static const Format SCHMIDT("(2F6.2,' SCHMIDT ',F6.2)");
            static const Format KNAPP("(2F6.2,' KNAPP ',F6.2)");
            if (c_.IKD(I) == 77) {
                // Structure pair: the deck is the next profile.
                const int n2 = x_.npts(I + 1);
                text("OK-BRUECKE");
                u_.put(UOUT, STANDARD, {c_.RMU(I), c_.WU(I), c_.DEL(I)});
                flag(FLAG_ZERO);
                block(c_.Y, I + 1, n2);
                block(c_.Z, I + 1, n2);
                text("LWA-FELDER");
                blank_record();
                flag(FLAG_ZERO);
                block(c_.Y, I + 1, n2);
                block(c_.SVA, I + 1, n2);
                upper_ground = false;
            } else {
                const int ikd = c_.IKD(I);
                const Format& F = ikd == 6 ? SCHMIDT : ikd == 7 ? KNAPP : STANDARD;
                float y1 = 0.0f;
                float y2 = c_.BWU(I);
                if (p_.npoint > 1) {
                    y1 = pv(c_.Y, c_.IPA(I));
                    y2 = y1 + c_.BWU(I);
                }
                const float h = c_.HKRU(I) > 0.0f ? c_.HKRU(I) : c_.DKUK(I) + 5.0f;
                text("OK-BRUECKE");
                u_.put(UOUT, F, {c_.RMU(I), c_.WU(I), c_.DEL(I)});
                flag(FLAG_ZERO);
                pairs({y1, y2});
                pairs({h, h});
            }
        }
        if (upper_ground && (c_.DKOK(I) > 0.1f || c_.HKRU(I) > c_.DKOK(I))) {
            const float h = c_.DKOK(I) > 0.0f ? c_.DKOK(I) : c_.HKRU(I);
            text("OK-GELAENDE");
            blank_record();
            flag(FLAG_ZERO);
            pairs({at(c_.Y, 1), pv(c_.Y, p_.npoint)});
            pairs({h, h});
        }
    }

    // Low-water channel.
    if (c_.FP(I) > 0.01f) {
        static const Format F("(8(F10.2))");
        text("NW-RINNE");
        text("[-]");
        flag(FLAG_ZERO);
        u_.put(UOUT, F, {c_.FP(I), c_.UP(I), c_.B(I)});
    }

    // Weirs.
    if (idp >= 70 && idp < 80) {
        static const Format F("(A10,10F7.2)");
        text("OK-WEHR");
        if (idp == 77) {
            blank_record();
            flag(FLAG_ZERO);
            block(c_.Y, I, p_.ipe);
            block(c_.Z, I, p_.ipe);
            text("LWA-FELDER");
            blank_record();
            flag(FLAG_ZERO);
            block(c_.Y, I, p_.ipe);
            block(c_.SVA, I, p_.ipe);
            return;
        }
        if (idp == 70) {
            u_.put(UOUT, F, {"STREICHWEH", c_.HKRO(I), c_.SWL(I), c_.SRMUE(I), c_.SWW(I)});
        } else if (idp <= 74) {
            static const char* const names[] = {"LWA-BREIT ", "LWA-DACH  ", "LWA-RUND  ", "LWA-SCHARF"};
            u_.put(UOUT, F, {names[idp - 71], c_.HKRU(I), c_.BWU(I), c_.RMU(I), c_.WU(I), c_.SWW(I)});
        }
        flag(FLAG_ZERO);
        block(c_.Y, I, p_.ipe);
        block(c_.Z, I, p_.ipe);
    }
}

// Completes missing point coordinates by interpolation along y and writes
// the easting and northing blocks.
void Writer::coordinates() {
    const int I = p_.I;
    if (c_.NGK(I) <= 1) return;
    const int N = p_.ipe;
    if (c_.NGK(I) < N) {
        struct Ref {
            double y = 0, hw = 0, rw = 0;
        };
        auto point = [&](int J) { return Ref{c_.Y(I, J), c_.HW(I, J), c_.RW(I, J)}; };
        auto accepted = [&](int J) { return c_.RW(I, J) > 400000.0 && c_.HW(I, J) > 500000.0; };
        auto known = [&](int J) { return c_.RW(I, J) > 4.0E6 && c_.HW(I, J) > 4.0E6; };

        int J1 = 0;
        for (int J = 1; J <= N && J1 == 0; ++J)
            if (accepted(J)) J1 = J;
        int JN = 0;
        if (J1 > 0)
            for (int J = N; J > J1 && JN == 0; --J)
                if (accepted(J)) JN = J;
        std::vector<int> V;  // V[k-1] is V(k)
        for (int J = J1 + 1; JN > 0 && J <= JN; ++J)
            if (accepted(J)) V.push_back(J);
        const int nv = static_cast<int>(V.size());
        auto has = [&](int k) { return k >= 1 && k <= nv; };
        auto v = [&](int k) { return V[static_cast<std::size_t>(k - 1)]; };

        u_.list(ULOG, {c_.STAT(I), wsp::cp850(" : GK-Koordinaten werden ergänzt ")});
        if (JN == 0) {
            u_.list(ULOG, {c_.STAT(I), " : ** GK-Koordinaten fehlen **"});
        } else {
            Ref L = point(J1);
            Ref R = point(v(1));
            int k = 1;
            for (int J = 1; J <= N; ++J) {
                const double rw0 = c_.RW(I, J);
                const double hw0 = c_.HW(I, J);
                const double y = c_.Y(I, J);
                if (J > 1) {
                    if (has(k) && J == v(k)) {
                        L = R;
                        ++k;
                        if (has(k)) R = point(v(k));
                    }
                    if (known(J - 1)) L = point(J - 1);
                }
                if (J < N && known(J + 1)) R = point(J + 1);
                if (R.y <= L.y) {
                    if (has(k) && y < L.y) {
                        R = point(v(k));
                        ++k;
                    }
                    if (R.y < y && J > 1) {
                        if (k > 1) --k;
                        const int m = has(k) ? v(k) : J - 1;
                        const int p = m == J - 1 ? J - 2 : J - 1;
                        if (p >= 1) L = point(p);
                        R = point(m);
                    }
                }
                if (rw0 < 4.0E6 || hw0 < 4.0E6) {
                    c_.HW(I, J) = frw(y, L.y, L.hw, R.y, R.hw);
                    c_.RW(I, J) = frw(y, L.y, L.rw, R.y, R.rw);
                }
            }
        }
    }
    text("RECHTSWERT");
    text("[-]");
    flag(FLAG_ZERO);
    block(c_.Y, I, N);
    blockd(c_.RW, I, N);
    text("HOCHWERT");
    text("[-]");
    flag(FLAG_ZERO);
    block(c_.Y, I, N);
    blockd(c_.HW, I, N);
}

void Writer::write(const std::string& nnn, int span) {
    const int I = p_.I;
    p_.ipe = x_.npts(I);
    p_.idp = c_.IDP(I);
    p_.ityp = x_.kind(I);
    p_.bankfull = c_.C8A(I) > 1 || c_.C8B(I) < c_.IPE(I);

    header(nnn, span);
    const std::vector<int> bl = block_list();
    p_.nground = bl[0];
    p_.nlim = std::max(p_.ipe, p_.nground);

    static const Format LIST("(10(I4,I5))");
    std::vector<Item> items;
    items.emplace_back(static_cast<int>(bl.size()));
    for (int n : bl) items.emplace_back(n);
    u_.put(UOUT, LIST, items);

    // A culvert-shaped profile is drawn on a ground line of three points
    // just above its lower chord.
    if (p_.idp > 0 && p_.idp < 50 && p_.ityp != 1 && p_.ityp != 2 && c_.DKUK(I) > 0.0f) {
        const float z = c_.DKUK(I) + 1.0f;
        const float ys[3] = {-1.0f, 0.0f, 1.0f};
        for (int J = 1; J <= 3; ++J) {
            c_.Y(I, J) = ys[J - 1];
            c_.Z(I, J) = z;
        }
    }
    static const Format A17("(A17)");
    u_.put(UOUT, A17, {"0 0 0 0 0 0 0 0 0"});

    ground();
    p_.general = p_.idp <= 0 || p_.idp >= 50 || p_.ityp == 1 || p_.ityp == 2;
    // The bridge deck and the upper ground span the profile's points; a
    // culvert-shaped profile has the points of its ground block. A profile
    // whose ground line was drawn from three fixed points keeps its own
    // count (at most one point): the deck then starts at 0, and the upper
    // ground's second position is point N itself (0.0 when there is none).
    p_.npoint = p_.general ? p_.ipe : p_.nground;
    if (p_.general) {
        separation_surfaces();
        if (p_.bankfull) bank_full();
        roughness();
        flowed_area();
        vegetation();
    }
    structures();
    if (p_.idp != 77) coordinates();
}

}  // namespace

void write_profile(Export& x, int I, const std::string& nnn, int span_position) {
    Writer(x, I).write(nnn, span_position);
}

void write_profile_files(Export& x) {
    static const Format NNN("(I3.3)");
    wsp::Comwsp& c = x.c;
    SpanCounter span;
    const int ie = x.ie();
    for (int I = 1; I <= ie; ++I) {
        if (c.IPA(I) <= 0) c.IPA(I) = 1;
        const int pos = span.next(x, I);
        if (x.pair_second(I)) continue;
        if (I < ie && c.DEL(I) > 0.0f) c.IDP(I + 1) = 80;
        x.profile_number = (x.profile_number + 1) % 1000;
        const std::string nnn = fmtrec::write(NNN, {x.profile_number}).at(0);
        const std::string name = x.job.pronam + nnn + ".PRF";
        x.prfnam(I) = wsp::fixlen(name, 60);

        if (c.IDP(I) >= 82) {
            ++x.skip_count;
            x.tool.log_list({"*** Berechnung nach Naudascher-Medlarz - ", " Umsetzung wird noch nichtunterstuetzt ***"});
            x.tool.err_list({"*** Naudascher-Medlarz, Umsetzung noch nicht moeglich ***"});
        } else if (x.fill_height(I)) {
            x.tool.log_list({" *** Fuellhoehen-Profil, Umsetzung wird noch", "nicht unterstuetzt ***"});
            x.tool.log_list({" Datensatz ggf. nacheditieren"});
            ++x.skip_count;
            x.tool.err_list({" *** Fuellhoehen-Profil, Umsetzung noch", "nicht moeglich ***"});
        } else {
            if (!x.u.open_out(UOUT, name)) x.tool.fatal_list({"*****  Fehler beim Anlegen der PROFIL-DATEI *****"});
            x.tool.log_list({"Profil-DATEI : ", name});
            write_profile(x, I, nnn, pos);
        }
    }
    x.u.close(UOUT);
}

}  // namespace ferox
