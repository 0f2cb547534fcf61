// Branch file, state file and loss file.
#include <algorithm>
#include <cmath>

#include "export/ferox.hpp"
#include "reader/numconv.hpp"

namespace ferox {

using fmtrec::Format;

// Writes one line per branch-network entry to the .ZVK file: the entry number, its two inflow and
// two outflow references, its percentage and its flag.
void write_branch_file(Export& x) {
    static const Format F("(5(I2,1X),F4.0,1X,I1)");
    wsp::Comwsp& c = x.c;
    if (!x.u.open_out(UOUT, trimmed(x.job.pronam) + ".ZVK"))
        x.tool.fatal_list({"*****  Fehler beim Anlegen der VZK-DATEI *****"});
    // The count is capped at c.lim.maxnet, so an IVZZ above the limit writes only maxnet lines,
    // and zero or less writes none.
    const int n = std::min(c.IVZZ, c.lim.maxnet);
    for (int J = 1; J <= n; ++J)
        x.u.put(UOUT, F, {J, c.KZU1(J), c.KZU2(J), c.KAB1(J), c.KAB2(J), c.QPROZ(J), c.KQV(J)});
    x.u.close(UOUT);
}

void write_state_file(Export& x) {
    static const Format HEAD("(I5,1X,I4,1X,A9,1X,A10)");
    static const Format LINE4("(A9,1X,F8.4,6X,A2,I1,2X,I3,1X,A10,1X,A12)");
    static const Format LINE3("(A9,1X,F8.3,6X,A2,I1,2X,I3,1X,A10,1X,A12)");
    static const Format REACH4("(1X,F9.4,1X,F9.4,1X,F9.4,1X,F9.4,1X,F9.4,1X,A12,1X,A12)");
    static const Format REACH3("(1X,F9.3,1X,F9.3,1X,F9.3,1X,F9.3,1X,F9.3,1X,A12,1X,A12)");
    wsp::Comwsp& c = x.c;
    const int ie = x.ie();

    if (!x.u.open_out(UOUT, trimmed(x.job.pronam) + ".ZST"))
        x.tool.fatal_list({"*****  Fehler beim Anlegen der ZST-DATEI *****"});

    // skip_count is only added to here, never reset, so it counts the profiles from 2 on for which
    // pair_second holds, on top of any earlier value.
    for (int I = 2; I <= ie; ++I)
        if (x.pair_second(I)) ++x.skip_count;
    const int n = ie - x.skip_count;
    const std::string river9 = x.job.river.substr(0, 9);
    const std::string state10 = x.job.state.substr(0, 10);
    // The header gives the profile count less the skipped ones, and one fewer reaches.
    x.u.put(UOUT, HEAD, {n, n - 1, river9, state10});

    SpanCounter span;
    for (int I = 1; I <= ie; ++I) {
        // span.next runs for every profile before the has_file check, so profiles without a file
        // still advance it.
        const int pos = span.next(x, I);
        if (!x.has_file(I)) continue;
        const double st = x.rd.stat(I);
        // Stations of 1.0E6 m or more take the layout with one decimal fewer, so the larger km
        // values fit the eight columns.
        x.u.put(UOUT, st >= 1.0E6 ? LINE3 : LINE4,
                {river9, st * 0.001, c.MFB(I), pos, c.IVZ(I), state10, x.prf(I)});
    }
    x.u.list(UOUT, {" "});

    auto usable = [&](int K) { return !wsp::is_naudascher_medlarz(x.idp(K)) && !x.fill_height(K); };
    const FeroxReader& d = x.rd;
    auto reach = [&](int I, int J) {
        const double st = d.stat(I);
        x.u.put(UOUT, st >= 1.0E6 ? REACH3 : REACH4,
                {st * 0.001, d.stat(J) * 0.001, d.rll(I) * 0.001, d.rlf(I) * 0.001, d.rlr(I) * 0.001, x.prf(I),
                 x.prf(J)});
    };
    for (int I = 1; I <= ie - 1; ++I) {
        if (x.pair_second(I)) continue;
        // A structure pair's reach ends two profiles on, past its second profile.
        const int J = x.structure_pair(I) ? I + 2 : I + 1;
        if (J > ie) continue;
        if (usable(I) && usable(I + 1)) {
            reach(I, J);
        } else if (usable(I) && (wsp::is_naudascher_medlarz(x.idp(J)) || x.fill_height(I + 1))) {
            // Bridge the profiles without a file up to the next one with a file.
            for (int M = I + 1; M <= ie; ++M) {
                if (!usable(M)) continue;
                x.rd.set_distances(I, std::fabs(d.stat(M) - d.stat(I)));
                reach(I, M);
                break;
            }
        }
    }
    x.u.list(UOUT, {" "});
    x.u.close(UOUT);
}

void write_loss_file(Export& x) {
    static const Format F("(F10.5,F10.3)");
    wsp::Comwsp& c = x.c;
    if (!x.u.open_out(UOUT, "VERLUSTE.TMP")) x.tool.fatal_list({"*****  Fehler beim Anlegen der VERLUST-DATEI *****"});
    const int ie = x.ie();
    // Only profiles whose ZETA exceeds 0.001 in magnitude are written; with none, the file stays
    // empty.
    for (int I = 1; I <= ie; ++I)
        if (std::fabs(c.ZETA(I)) > 0.001f) x.u.put(UOUT, F, {x.rd.stat(I) * 0.001, c.ZETA(I)});
    x.u.close(UOUT);
}

}  // namespace ferox
