// The catalogue of check names: which column a name of PRF.CTR selects,
// its header and unit texts, its writer and where its values come from;
// and the hydraulic quantities derived here (hydraulic radius, friction
// coefficient, bank and edge heights, freeboards, mean energy slope,
// differences to the previous profile).
#include <algorithm>
#include <iterator>

#include "checklist/tolbrin.hpp"

namespace tolbrin {

namespace {

// The source of a column's values. `zone` subtracts enumerator values, so each left, channel,
// right group (HYDRL to HYDRR, LAMBL to LAMBR, TAUL to TAUR and so on) must stay consecutive and
// in that order; for example, zone(TAUR, TAUL) is 2.
enum class Src {
    End, Empty,
    H, Q, EH, WTIE, QL, QF, QR, BL, BF, BR, UL, UF, UR, KSTL, KSTF, KSTR, HZV,
    HYDRL, HYDRF, HYDRR, LAMBL, LAMBF, LAMBR, TAUL, TAUF, TAUR, VL, VF, VR,
    THETAL, THETAF, THETAR, PHIEHL, PHIEHF, PHIEHR, PHIMPL, PHIMPF, PHIMPR,
    MGEHL, MGEHF, MGEHR, MGEHG, MGMPL, MGMPF, MGMPR, MGMPG,
    FROU, ALPHA, ALPHAS, IE, FL, FF, FR, LL, LF, LR, ZS, BP, UP, FP, DKUK, DKOK, ZETA,
    IDP, IVZ, MFB,
    UFERL, UFERR, WTUL, WTUR, RANDL, FREIBL, RANDR, FREIBR,
    HTRL, HTRR, LAMTRL, LAMTRR, VTRL, VTRR, IEM, WSPDIFF, EHDIFF,
};

// Writer of a column: a real with `dec` decimals, an integer, a code.
enum class W { Real, Int, Code, None };

// One catalogue row. `match` is the prefix compared with the check name, and `header` and `unit`
// are the 10-character texts for the header and unit rows. `w` and `dec` choose the writer and its
// decimals, and `src` says where the values come from. An empty `unit` (the KST columns) means
// dispatch picks the unit from NHYD.
struct Entry {
    std::string_view match;
    std::string_view header;
    std::string_view unit;
    W w;
    int dec;
    Src src;
    std::string_view header_v = {};  // second header text (V forms)
};

// The catalogue in test order.
constexpr Entry kCatalogue[] = {
    {"ENDE", "", "", W::None, 0, Src::End},
    {"LEER", "          ", "          ", W::None, 0, Src::Empty},
    {"WSP-L", " WSP-Lage", "  m+NN   ", W::Real, 2, Src::H},
    {"QGES", "   Qges   ", "   m3/s   ", W::Real, 2, Src::Q},
    {"EH  ", "    EH    ", "   NN+m   ", W::Real, 2, Src::EH},
    {"WTIE", "  WTiefe  ", "    m     ", W::Real, 2, Src::WTIE},
    {"QL", "   QL     ", "  m3/s    ", W::Real, 2, Src::QL},
    {"QF", "    QF    ", "   m3/s   ", W::Real, 2, Src::QF},
    {"QR", "    QR    ", "   m3/s   ", W::Real, 2, Src::QR},
    {"BL", "    BL    ", "     m    ", W::Real, 2, Src::BL},
    {"BF", "    BF    ", "     m    ", W::Real, 2, Src::BF},
    {"BR", "    BR    ", "     m    ", W::Real, 2, Src::BR},
    {"UL  ", "    UL    ", "     m    ", W::Real, 2, Src::UL},
    {"UF  ", "    UF    ", "     m    ", W::Real, 2, Src::UF},
    {"UR  ", "    UR    ", "     m    ", W::Real, 2, Src::UR},
    {"KSTL", "   KSTL   ", "", W::Real, 1, Src::KSTL},
    {"KSTF", "   KSTF   ", "", W::Real, 1, Src::KSTF},
    {"KSTR", "   KSTR   ", "", W::Real, 1, Src::KSTR},
    {"HZV", "   HZV    ", "    m     ", W::Real, 2, Src::HZV},
    {"HYDRL", "  hydrL   ", "    m     ", W::Real, 2, Src::HYDRL},
    {"HYDRF", "  hydrF   ", "    m     ", W::Real, 2, Src::HYDRF},
    {"HYDRR", "  hydrR   ", "    m     ", W::Real, 2, Src::HYDRR},
    {"LAMBL", "  LAMBL   ", "    -     ", W::Real, 3, Src::LAMBL},
    {"LAMBF", "  LAMBF   ", "    -     ", W::Real, 3, Src::LAMBF},
    {"LAMBR", "  LAMBR   ", "    -     ", W::Real, 3, Src::LAMBR},
    {"TAUL", "  TauL    ", "  N/m2    ", W::Real, 2, Src::TAUL},
    {"TAUF", "  TauF    ", "  N/m2    ", W::Real, 2, Src::TAUF},
    {"TAUR", "  TauR    ", "  N/m2    ", W::Real, 2, Src::TAUR},
    {"VL", "   VL     ", "   m/s    ", W::Real, 2, Src::VL},
    {"VF", "   VF     ", "   m/s    ", W::Real, 2, Src::VF},
    {"VR", "   VR     ", "   m/s    ", W::Real, 2, Src::VR},
    {"THETAL", "  ThetaL  ", "    -     ", W::Real, 2, Src::THETAL},
    {"THETAF", "  ThetaF  ", "    -     ", W::Real, 2, Src::THETAF},
    {"THETAR", "  ThetaR  ", "    -     ", W::Real, 2, Src::THETAR},
    {"PHIEHL", "  PHIehL  ", "    -     ", W::Real, 3, Src::PHIEHL},
    {"PHIEHF", "  PHIehF  ", "    -     ", W::Real, 3, Src::PHIEHF},
    {"PHIEHR", "  PHIehR  ", "    -     ", W::Real, 3, Src::PHIEHR},
    {"PHIMPL", "  PHImpL  ", "    -     ", W::Real, 3, Src::PHIMPL, "  PHImpLV "},
    {"PHIMPF", "  PHImpF  ", "    -     ", W::Real, 3, Src::PHIMPF, "  PHImpFV "},
    {"PHIMPR", "  PHImpR  ", "    -     ", W::Real, 3, Src::PHIMPR, "  PHImpRV "},
    {"MGEHL", "  mGehL   ", "   t/md   ", W::Real, 1, Src::MGEHL},
    {"MGEHF", "  mGehF   ", "   t/md   ", W::Real, 1, Src::MGEHF},
    {"MGEHR", "  mGehR   ", "   t/md   ", W::Real, 1, Src::MGEHR},
    {"MGEHG", "  mGehG   ", "   t/md   ", W::Real, 1, Src::MGEHG},
    {"MGMPL", "  mGmpL   ", "   t/md   ", W::Real, 1, Src::MGMPL, "  mGmpLV  "},
    {"MGMPF", "  mGmpF   ", "   t/md   ", W::Real, 1, Src::MGMPF, "  mGmpFV  "},
    {"MGMPR", "  mGmpR   ", "   t/md   ", W::Real, 1, Src::MGMPR, "  mGmpRV  "},
    {"MGMPG", "  mGmpG   ", "   t/md   ", W::Real, 1, Src::MGMPG},
    {"FROU", " Froude   ", "   -      ", W::Real, 2, Src::FROU},
    {"ALPHA ", " Alpha    ", "   -      ", W::Real, 3, Src::ALPHA},
    {"ALPHAS", " AlphaS   ", "   -      ", W::Real, 3, Src::ALPHAS},
    {"IE  ", "   IE     ", "   o/oo   ", W::Real, 3, Src::IE},
    {"FL  ", "   FL     ", "   m2     ", W::Real, 2, Src::FL},
    {"FF  ", "   FF     ", "   m2     ", W::Real, 2, Src::FF},
    {"FR  ", "   FR     ", "   m2     ", W::Real, 2, Src::FR},
    {"LL", "   LL     ", "    m     ", W::Real, 2, Src::LL},
    {"LF", "   LF     ", "    m     ", W::Real, 2, Src::LF},
    {"LR", "   LR     ", "    m     ", W::Real, 2, Src::LR},
    {"ZS", "   ZS     ", "  m+NN    ", W::Real, 2, Src::ZS},
    {"BP", "   BP     ", "   m      ", W::Real, 2, Src::BP},
    {"UP", "   UP     ", "   m      ", W::Real, 2, Src::UP},
    {"FP", "   FP     ", "   m      ", W::Real, 2, Src::FP},
    {"DKUK", "  DKUK    ", "  m+NN    ", W::Real, 2, Src::DKUK},
    {"DKOK", "  DKOK    ", "  m+NN    ", W::Real, 2, Src::DKOK},
    {"ZETA", "  Zeta    ", "    -     ", W::Real, 2, Src::ZETA},
    {"IDP", "  IDP     ", "   -      ", W::Int, 0, Src::IDP},
    {"IVZ", "  IVZ     ", "   -      ", W::Int, 0, Src::IVZ},
    {"MFB", "  MFB     ", "   -      ", W::Code, 0, Src::MFB},
    {"UFERL", "  Uferl   ", "   m+NN   ", W::Real, 2, Src::UFERL},
    {"UFERR", "  UferR   ", "   m+NN   ", W::Real, 2, Src::UFERR},
    {"WTUL", "   wtuL   ", "     m    ", W::Real, 2, Src::WTUL},
    {"WTUR", "   wtuR   ", "     m    ", W::Real, 2, Src::WTUR},
    {"RANDL", "  RandL   ", "   m+NN   ", W::Real, 2, Src::RANDL},
    {"FREIBL", " FreibL   ", "    m     ", W::Real, 2, Src::FREIBL},
    {"RANDR", "  RandR   ", "   m+NN   ", W::Real, 2, Src::RANDR},
    {"FREIBR", " FreibR   ", "    m     ", W::Real, 2, Src::FREIBR},
    {"HTRL", "   htrL   ", "     m    ", W::Real, 2, Src::HTRL},
    {"HTRR", "   htrR   ", "     m    ", W::Real, 2, Src::HTRR},
    {"LAMTRL", " LamtrL   ", "   -      ", W::Real, 3, Src::LAMTRL},
    {"LAMTRR", " LamtrR   ", "   -      ", W::Real, 3, Src::LAMTRR},
    {"VTRL", "  vtrL    ", "   -      ", W::Real, 3, Src::VTRL},
    {"VTRR", "  vtrR    ", "   -      ", W::Real, 3, Src::VTRR},
    {"IE-M", "   IE-M   ", "   o/oo   ", W::Real, 2, Src::IEM},
    {"WSP-DIFF", " WSP-Diff ", "    m     ", W::Real, 2, Src::WSPDIFF},
    {"EH-DIFF", "  EH-Diff ", "    m     ", W::Real, 2, Src::EHDIFF},
};
// Compilation fails if an entry is added to or removed from the catalogue without this count being
// changed too.
static_assert(std::size(kCatalogue) == 85);

// Scans the catalogue in order and returns the first entry whose `match` is a prefix of `name`, so
// order and trailing blanks decide which entry wins. "FREIBL    " is tested against "FL  " first,
// but "FREI" differs from it, so the blanks keep a short name from catching a longer one.
const Entry* lookup(std::string_view name) {
    for (const Entry& e : kCatalogue)
        if (name.substr(0, e.match.size()) == e.match) return &e;
    // No entry matches, which includes an all-blank name; dispatch decides whether to report it.
    return nullptr;
}

// The zone of `s` (its index within the run of consecutive sources left,
// channel, right starting at `first`).
int zone(Src s, Src first) { return static_cast<int>(s) - static_cast<int>(first); }

// Fills HYDR with area divided by wetted perimeter for each zone of each profile row; for example,
// FF = 12 and UF = 8 give 1.5. A perimeter of 0.001 or less gives 0 instead of a division by a
// near-zero value. Dispatch calls this before every column, so HYDR always matches the current
// model.
void hydraulic_radii(Run& r) {
    wsp::Comwsp& c = r.c;
    for (int i = 1; i <= r.rows(); ++i) {
        r.HYDR[kLeft](i) = c.UL(i) > 0.001f ? c.FL(i) / c.UL(i) : 0.f;
        r.HYDR[kChannel](i) = c.UF(i) > 0.001f ? c.FF(i) / c.UF(i) : 0.f;
        r.HYDR[kRight](i) = c.UR(i) > 0.001f ? c.FR(i) / c.UR(i) : 0.f;
    }
}

// Whether j is a point of profile i (the indices kept for a profile may
// point behind a short point list, or be unset).
bool is_point(const Run& r, int i, int j) {
    // Valid indices run from 1 to the profile's point count IPE(i), and must also lie within the
    // second extent of Z, so Z(i, j) is never indexed past its storage.
    const wsp::Comwsp& c = r.c;
    return j >= 1 && j <= c.IPE(i) && j <= c.Z.size2();
}

// A profile whose bank and edge columns show its lower chord: the check
// list's own range of codes, IDP 10 to 68 (bridges and culverts, and the
// profiles with overhangs and gates after them).
bool bridge(const Run& r, int i) { return r.c.IDP(i) >= 10 && r.c.IDP(i) <= 68; }

// Left and right edge points of profile i.
int left_edge(const Run& r, int i) { return std::max(r.c.IPA(i), r.c.C8A(i)); }
// Takes C8B when it lies beyond IFE, otherwise IRE; for example, C8B = 40 and IFE = 35 give 40,
// while C8B = 30 gives IRE(i).
int right_edge(const Run& r, int i) {
    return r.c.C8B(i) > r.c.IFE(i) ? r.c.C8B(i) : r.c.IRE(i);
}

// Bank and edge heights (above == false) or their height above the water
// level (above == true), for the point chosen by `pick`.
template <class Pick>
void heights(Run& r, bool above, Pick pick) {
    // Writes into the shared scratch column COLVAL, which the next derived column overwrites; the
    // caller must print it before deriving another column.
    wsp::Comwsp& c = r.c;
    for (int i = 1; i <= r.rows(); ++i) {
        float v;
        // Bridge-type profiles show the lower chord DKUK whatever point `pick` chooses.
        if (bridge(r, i)) {
            // Height form: DKUK itself. Above-water form: DKUK minus H, or 0 when FROU is 0 or
            // below.
            if (!above)
                v = c.DKUK(i);
            else
                v = c.FROU(i) <= 0.f ? 0.f : c.DKUK(i) - c.H(i);
        } else {
            // A point index outside the profile's points shows 0.00.
            const int j = pick(i);
            // An unset or out-of-range index gives 0 in both forms: the water level is subtracted
            // only from a real point, so no -H values appear.
            v = is_point(r, i, j) ? c.Z(i, j) : 0.f;
            if (above && is_point(r, i, j)) v = v - c.H(i);
        }
        r.COLVAL(i) = v;
    }
}

// Maps each derived source onto `heights` with its point picker: LE or IFE for the bank columns
// (UFER, WTU), and left_edge or right_edge for the edge columns (RAND, FREIB). Any other source
// falls to the default and returns COLVAL unchanged, still holding the previous derived column.
const wsp::Arr1<float>& derived(Run& r, Src src) {
    wsp::Comwsp& c = r.c;
    const int n = r.rows();
    auto le = [&](int i) { return c.LE(i); };
    auto fe = [&](int i) { return c.IFE(i); };
    auto jl = [&](int i) { return left_edge(r, i); };
    auto jr = [&](int i) { return right_edge(r, i); };
    switch (src) {
        case Src::UFERL: heights(r, false, le); break;
        case Src::UFERR: heights(r, false, fe); break;
        case Src::WTUL: heights(r, true, le); break;
        case Src::WTUR: heights(r, true, fe); break;
        case Src::RANDL: heights(r, false, jl); break;
        case Src::RANDR: heights(r, false, jr); break;
        case Src::FREIBL: heights(r, true, jl); break;
        case Src::FREIBR: heights(r, true, jr); break;
        // Mean energy slope of each profile and the previous one, while the first profile shows
        // its own; for example, EJ(1) = 0.8 and EJ(2) = 1.2 give 1.0 in row 2.
        case Src::IEM:
            for (int i = 1; i <= n; ++i)
                r.COLVAL(i) = i == 1 ? c.EJ(1) : (c.EJ(i - 1) + c.EJ(i)) * 0.5f;
            break;
        // Change in water level from the previous profile, with 0 in the first row; for example,
        // H(1) = 101.0 and H(2) = 101.3 give 0.30.
        case Src::WSPDIFF:
            for (int i = 1; i <= n; ++i) r.COLVAL(i) = i == 1 ? 0.f : c.H(i) - c.H(i - 1);
            break;
        case Src::EHDIFF:
            for (int i = 1; i <= n; ++i) r.COLVAL(i) = i == 1 ? 0.f : c.EH(i) - c.EH(i - 1);
            break;
        default: break;
    }
    return r.COLVAL;
}

// The values of a real column; computes what the column derives.
const wsp::Arr1<float>& real_values(Run& r, Src src, std::string_view name,
                                    std::string_view line) {
    // Most sources return a model or run array by reference. Per-zone quantities use the zone
    // index p to select one of three arrays, and the sediment quantities are recomputed on each
    // request.
    wsp::Comwsp& c = r.c;
    switch (src) {
        case Src::H: return c.H;
        case Src::Q: return c.Q;
        case Src::EH: return c.EH;
        case Src::WTIE: return r.WTIE;
        case Src::QL: return r.QL;
        case Src::QF: return r.QF;
        case Src::QR: return r.QR;
        case Src::BL: return c.BL;
        case Src::BF: return c.BF;
        case Src::BR: return c.BR;
        case Src::UL: return c.UL;
        case Src::UF: return c.UF;
        case Src::UR: return c.UR;
        case Src::KSTL: return c.RKL;
        case Src::KSTF: return c.RKF;
        case Src::KSTR: return c.RKR;
        case Src::HZV: return c.HZV;
        case Src::HYDRL:
        case Src::HYDRF:
        case Src::HYDRR: return r.HYDR[zone(src, Src::HYDRL)];
        case Src::LAMBL:
        case Src::LAMBF:
        case Src::LAMBR: {
            const int p = zone(src, Src::LAMBL);
            // LAMB is only recomputed when NHYD is 4 or below; otherwise the stored LAMB(p) is
            // returned as it is.
            if (c.NHYD <= 4) compute_lamb(r, p);
            return r.LAMB(p);
        }
        case Src::TAUL:
        case Src::TAUF:
        case Src::TAUR: {
            const int p = zone(src, Src::TAUL);
            compute_tau(r, p);
            return r.TAU[p];
        }
        case Src::VL: return c.VL;
        case Src::VF: return c.VF;
        case Src::VR: return c.VR;
        case Src::THETAL:
        case Src::THETAF:
        case Src::THETAR: {
            const int p = zone(src, Src::THETAL);
            // The grain diameter is taken from the PRF.CTR line into D[p] before the computation,
            // so each such column uses the diameter given on its own line.
            r.D[p] = grain_diameter(r, line);
            compute_theta(r, p);
            return r.THETA[p];
        }
        case Src::PHIEHL:
        case Src::PHIEHF:
        case Src::PHIEHR: {
            const int p = zone(src, Src::PHIEHL);
            r.D[p] = grain_diameter(r, line);
            compute_phieh(r, p);
            return r.PHIEH[p];
        }
        case Src::PHIMPL:
        case Src::PHIMPF:
        case Src::PHIMPR: {
            const int p = zone(src, Src::PHIMPL);
            r.D[p] = grain_diameter(r, line);
            // A PHIMPxV name has its V in character 7 (index 6), which selects the V variant of
            // the computation.
            compute_phimp(r, p, name.size() >= 7 && name[6] == 'V');
            return r.PHIMP[p];
        }
        case Src::MGEHL:
        case Src::MGEHF:
        case Src::MGEHR: {
            const int p = zone(src, Src::MGEHL);
            r.D[p] = grain_diameter(r, line);
            compute_mgeh(r, p);
            return r.MGEH[p];
        }
        case Src::MGEHG: compute_mgehg(r); return r.MGEHG;
        case Src::MGMPL:
        case Src::MGMPF:
        case Src::MGMPR: {
            const int p = zone(src, Src::MGMPL);
            r.D[p] = grain_diameter(r, line);
            // A MGMPxV name has its V in character 6 (index 5), one place earlier than PHIMPxV
            // because its match is one character shorter.
            compute_mgmp(r, p, name.size() >= 6 && name[5] == 'V');
            return r.MGMP[p];
        }
        case Src::MGMPG: compute_mgmpg(r); return r.MGMPG;
        case Src::FROU: return c.FROU;
        case Src::ALPHA: return c.ALPHA;
        case Src::ALPHAS: return c.ALPHAS;
        case Src::IE: return c.EJ;
        case Src::FL: return c.FL;
        case Src::FF: return c.FF;
        case Src::FR: return c.FR;
        case Src::LL: return c.RLL;
        case Src::LF: return c.RLF;
        case Src::LR: return c.RLR;
        case Src::ZS: return c.ZS;
        // The BP column shows the third profile value of SA20, the width B
        // (listed as "BP" in the input listing next to FP and UP).
        case Src::BP: return c.B;
        case Src::UP: return c.UP;
        case Src::FP: return c.FP;
        case Src::DKUK: return c.DKUK;
        case Src::DKOK: return c.DKOK;
        case Src::ZETA: return c.ZETA;
        case Src::HTRL: return r.HTRL;
        case Src::HTRR: return r.HTRR;
        case Src::LAMTRL: return r.LAMTRL;
        case Src::LAMTRR: return r.LAMTRR;
        case Src::VTRL: return r.VTRL;
        case Src::VTRR: return r.VTRR;
        // Bank, edge, freeboard, slope-mean and difference columns are computed into COLVAL.
        default: return derived(r, src);
    }
}

}  // namespace

// Adds one column for a check name: radii first, then lookup, then the header and unit texts, and
// finally the writer, which fills every profile row.
void dispatch(Run& r, std::string_view name, std::string_view line) {
    hydraulic_radii(r);
    const Entry* e = lookup(name);
    if (e == nullptr) {
        // Only a name with at least two non-blank characters is reported as unknown, in the log
        // and the error file. A blank or one-character line is skipped silently and adds no
        // column.
        if (trim_right(name).size() >= 2) {
            r.tool.log_list({"**** unzul. Pruef-Name  ****"});
            r.tool.err_list({"**** unzul. Pruef-Name ", name, " ****"});
            r.tool.err_list({"s. Liste der zulaessigen Namen "});
        }
        return;
    }
    switch (e->src) {
        // table_loop stops at ENDE before calling dispatch, so this return only adds nothing.
        case Src::End: return;  // handled by the table loop
        case Src::Empty:
            // LEER adds a column of blank texts and blank cells, giving a spacer column.
            add_texts(r, e->header, e->unit);
            prf_empty(r);
            return;
        default: break;
    }

    std::string_view header = e->header;
    // The V header applies when the character right after the match is V; for example, "PHIMPLV"
    // has a 6-character match and name[6] is 'V'. This is the same test real_values uses to choose
    // the computation.
    if (!e->header_v.empty()) {
        // PHIMPxV: V in character 7; MGMPxV: V in character 6.
        const std::size_t at = e->match.size();
        if (name.size() > at && name[at] == 'V') header = e->header_v;
    }
    std::string_view unit = e->unit;
    // The KST columns have no fixed unit: NHYD 1 or 3 gives m^.33/s, and any other value gives mm.
    if (unit.empty()) unit = (r.c.NHYD == 1 || r.c.NHYD == 3) ? "  m^.33/s " : "    mm    ";
    add_texts(r, header, unit);

    switch (e->w) {
        // One integer writer serves both IDP and IVZ; `src` chooses the array.
        case W::Int: prfzi(r, e->src == Src::IDP ? r.c.IDP : r.c.IVZ); return;
        case W::Code: prfza(r, r.c.MFB); return;
        // `dec` is passed as the writer's kind, so it sets the decimals of the F9 field.
        case W::Real: prfz(r, real_values(r, e->src, name, line), e->dec); return;
        case W::None: return;
    }
}

}  // namespace tolbrin
