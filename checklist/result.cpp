// Reading the result file: the result header (variant title, state
// number), then the station table of the first discharge run, block by
// block, each block matched to the next profile of the data set.
#include <array>
#include <cmath>

#include "checklist/tolbrin.hpp"
#include "common/fmtrec.hpp"
#include "reader/numconv.hpp"
#include "resultfile/ergfile.hpp"

namespace tolbrin {

namespace {

// The values of a station block, in the arrays of the run.
std::array<wsp::Arr1<float>*, 27> block_values(Run& r) {
    wsp::Comwsp& c = r.c;
    return {&c.Q,  &r.QL, &r.QF, &r.QR, &c.RKL, &c.RKF,  &c.RKR,   &c.BL,    &c.BF,
            &c.BR, &c.UL, &c.UF, &c.UR, &c.FL,  &c.FF,   &c.FR,    &c.VL,    &c.VF,
            &c.VR, &c.H,  &c.EH, &c.HZV, &c.FROU, &c.ALPHA, &c.ALPHAS, &c.EJ, &r.WTIE};
}

void store(Run& r, int i, erg::Layout layout, const erg::Block& b) {
    wsp::Comwsp& c = r.c;
    c.Q(i) = b.Q;
    c.H(i) = b.H;
    c.FROU(i) = b.FROU;
    r.WTIE(i) = b.WTIE;
    if (layout == erg::Layout::Old) return;  // an older block holds no more
    r.QL(i) = b.QL;
    r.QF(i) = b.QF;
    r.QR(i) = b.QR;
    c.RKL(i) = b.RKL;
    c.RKF(i) = b.RKF;
    c.RKR(i) = b.RKR;
    c.BL(i) = b.BL;
    c.BF(i) = b.BF;
    c.BR(i) = b.BR;
    c.UL(i) = b.UL;
    c.UF(i) = b.UF;
    c.UR(i) = b.UR;
    c.FL(i) = b.FL;
    c.FF(i) = b.FF;
    c.FR(i) = b.FR;
    c.VL(i) = b.VL;
    c.VF(i) = b.VF;
    c.VR(i) = b.VR;
    c.EH(i) = b.EH;
    c.HZV(i) = b.HZV;
    c.ALPHA(i) = b.ALPHA;
    c.ALPHAS(i) = b.ALPHAS;
    c.EJ(i) = b.EJ;
}

void label(Run& r, int i, int km, float m) {
    r.pb.set_label(i, erg::station_label(km, m));
}

// The run ends early because the result file ends where a line must follow.
[[noreturn]] void truncated(Run& r) {
    r.tool.err_list({"**** FEHLER EINGABEDATEI ****"});
    r.tool.fatal_list({"     Datei : ", trim_right(r.names[1])});
}

}  // namespace

void read_results(Run& r) {
    wsp::Comwsp& c = r.c;
    wspio::InFile* f = r.u.in(kUnitErg);
    std::string line, l1, l2, l3;

    auto end = [&] { r.tool.log_list({"Profilanzahl ", c.IE}); };

    // Result header.
    c.IVA = 1;
    for (;;) {
        if (!erg::next_line(f, line)) return end();
        erg::variant_title(line, c.A92);
        if (erg::contains(line, erg::kDischargeHead)) {
            if (!erg::next_line(f, line) || !erg::next_line(f, line)) return end();
            if (!erg::state_number(line, c.IVA)) internal_read_error(r, line);
        }
        if (erg::contains(line, erg::kResults)) break;
    }
    {
        static const fmtrec::Format F("(A,A60)");
        r.u.put(kUnitLog, F, {" Ergebnisdaten, Datei: ", wsp::fixlen(r.names[1], 60)});
        r.tool.log_list({" Zustand  : IVA =", c.IVA});
    }

    // Station table. I: the last profile that received a block.
    const int ie = r.rows();
    const auto values = block_values(r);
    int I = 0;
    enum class Mode { Search, Skip, Pair } mode = Mode::Search;
    for (;;) {
        if (mode == Mode::Search) {
            for (;;) {
                if (!erg::next_line(f, line)) return end();
                if (erg::contains(line, erg::kShear)) return end();
                if (erg::contains(line, erg::kStation)) break;
            }
            if (!erg::next_line(f, line)) return end();
            mode = Mode::Skip;
        }
        if (mode == Mode::Skip) {
            for (;;) {
                if (!erg::next_line(f, line)) return end();
                if (erg::contains(line, erg::kProject)) break;
                if (!erg::contains(line, erg::kUnits)) break;
            }
            if (erg::contains(line, erg::kProject)) {
                mode = Mode::Search;
                continue;
            }
            mode = Mode::Pair;
        }

        // Pair.
        if (!erg::next_line(f, l1)) return end();
        if (erg::contains(l1, erg::kProject)) {
            mode = Mode::Search;
            continue;
        }
        if (!erg::next_line(f, l2)) return end();
        if (erg::contains(l2, erg::kProject)) {
            mode = Mode::Search;
            continue;
        }
        upcasez(l1);
        if (erg::contains(l1, erg::kDate)) {
            mode = Mode::Search;
            continue;
        }
        if (erg::contains(l1, erg::kWarning)) {
            if (erg::contains(l2, erg::kWarningMore) && !erg::next_line(f, line)) truncated(r);
            continue;
        }
        if (erg::contains(l1, erg::kAbort)) {
            static const fmtrec::Format F("(F15.2,A)");
            const float q = I >= 1 ? c.Q(I) : 0.f;
            r.tool.log_list({"     In *.ERG ist die Rechnung abgebrochen"});
            r.u.put(kUnitLog, F, {q, " war der letzte Abfluss"});
            r.tool.log_list({"    pruefen, ob Auswertung sinnvoll moeglich"});
            r.u.list(kUnitList, {"ABBRUCH RECHNUNG"});
            return end();
        }
        const erg::Layout layout = erg::layout_of(l2);
        if (layout == erg::Layout::None) continue;
        if (erg::contains(l2, erg::kWarning) || erg::contains(l1, erg::kWarningMore) ||
            erg::contains(l2, erg::kWarningMore))
            continue;

        // Advance to the next profile; the profiles inside a group of
        // multi-span profiles get no block.
        auto marked = [&](int i) { return i < 1 || c.MFB(i) != " 0"; };
        do {
            ++I;
            if (I > ie) return end();
        } while (marked(I - 1) && marked(I));

        if (!erg::next_line(f, l3)) return end();
        if (erg::contains(l3, erg::kWarning) || erg::contains(l3, erg::kWarningMore)) continue;

        erg::Block b;
        switch (erg::read_block(layout, l1, l2, l3, b)) {
            case 0: break;
            case 1: internal_read_error(r, l1);
            case 2: internal_read_error(r, l2);
            default: internal_read_error(r, l3);
        }
        store(r, I, layout, b);

        // Match: profiles whose station lies more than 1 m away get no
        // result; the block moves on to the next profile.
        const float s = static_cast<float>(b.km) * 1000.f + b.m;
        while (std::fabs(c.STAT(I) - s) > 1.0f) {
            r.tool.log_list({"no "});
            c.KM(I) = wsp::cut_int(c.STAT(I) * 0.001f);
            c.STAT(I) = c.STAT(I) - 1000.f * static_cast<float>(c.KM(I));
            label(r, I, c.KM(I), c.STAT(I));
            if (I >= ie) {
                for (auto* v : values) (*v)(I) = 0.f;
                return end();
            }
            for (auto* v : values) {
                (*v)(I + 1) = (*v)(I);
                (*v)(I) = 0.f;
            }
            ++I;
        }
        c.KM(I) = b.km;
        c.STAT(I) = b.m;
        label(r, I, b.km, b.m);
        ++r.found;

        if (I > 1 && c.KM(I) == c.KM(1) && std::fabs(c.STAT(I) - c.STAT(1)) < 0.001f) return end();
        mode = Mode::Skip;
    }
}

bool no_profile_found(Run& r) {
    if (r.rows() == 0) {
        // A data set without a profile (its file empty, or not given, which
        // reads as empty) leaves nothing to check: the message of the
        // input file.
        std::string name = r.names[0];
        upcasez(name);
        r.tool.err_list({"**** FEHLER EINGABEDATEI ****"});
        r.tool.err_list({"     Datei : ", trim_right(name)});
        r.tool.err_list({"     pruefen, ob verfuegbar "});
        return true;
    }
    // A result file that is not given reads as an empty one.
    if (r.found > 0) return false;
    std::string name = r.names[1];
    upcasez(name);
    r.tool.err_list({"*** Kein Profil in der Ergebnisdatei gefunden ***"});
    r.tool.err_list({"     Datei : ", trim_right(name)});
    return true;
}

}  // namespace tolbrin
