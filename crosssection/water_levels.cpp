// Water-level lines of one cross section: for every line the steering file
// asks for, a horizontal line at the level of its calculation variant,
// drawn over the wet parts of the profile (where the ground lies at or
// below the level), and a level mark with the level written beside it.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "kuro.hpp"

namespace kuro {

namespace {

constexpr int MAXSEG = 10;  // wet parts drawn per line

}  // namespace

void draw_water_levels(Kuro& k, const Column& col) {
    hgsu::Plot& p = k.plt;
    wsp::Comwsp& c = k.c;
    wspio::Units& u = k.u;
    const int jp = col.JP;
    const int nrd = k.NRD;
    u.list(ULOG, {"WLIN-Start"});

    const float xla = col.XL1 + col.XSFL + col.XL2;
    const float yla = col.YU3 + 2.0f * static_cast<float>(col.IGES) * col.YU1;
    auto sx = [&](float y) { return xla + y * k.ZX; };
    auto sy = [&](float z) { return yla + (z - k.BEZUGH) * k.ZY; };

    const int nlines = std::min(k.IWSP, MAXWSP);
    if (nlines < 1) return;
    const int ip = std::clamp(c.IPE(jp), 1, c.lim.maxpts);
    // Ground of the profile; point IP + 1 is not part of it.
    auto Y = [&](int n) { return c.Y(jp, n); };
    auto Z = [&](int n) { return c.Z(jp, n); };
    auto in_profile = [&](int n) { return n >= 1 && n <= ip; };

    // The first line's variant number taken as its slot.
    const int slot1 = k.LINVAR(1);
    if (slot1 >= 1 && slot1 <= MAXWSP && k.ZWSP(jp, slot1) < k.BEZUGH) {
        u.list(nrd, {"Wasserspiegel kleiner Bezughoehe"});
        u.list(nrd, {"pruefen, ob IVA und MAVEIN zusammenpassen"});
        u.list(nrd, {"IVA, Bezughoehe", 1, k.BEZUGH});
        u.list(nrd, {"JP,IW1,ZSMAX", jp, slot1, k.ZWSP(jp, slot1)});
    }

    const int idp = c.IDP(jp);
    int irs = 1;
    float zsalt = 0.0f;
    float ys1[MAXSEG + 1] = {}, ys2[MAXSEG + 1] = {};

    for (int kk = 1; kk <= nlines; ++kk) {
        p.laynr = k.LINVAR(kk) + 4;
        int slot = k.LINVAR(kk);
        for (int j = 1; j <= MAXWSP; ++j) {
            if (k.IVAR(j) == k.LINVAR(kk)) {
                slot = j;
                break;
            }
        }
        // A variant without a slot of its own has no level to draw.
        if (slot < 1 || slot > MAXWSP) continue;
        const float zss = k.ZWSP(jp, slot);
        if (zss < k.BEZUGH) {
            u.list(nrd, {"Wasserspiegel kleiner Bezughoehe"});
            u.list(nrd, {"pruefen, ob IVA und MAVEIN zusammenpassen"});
            u.list(nrd, {"Varianten Nummer", slot});
            if (kk != nlines) continue;
        }

        int lt = k.NRLI(kk);
        if (lt < 1 || lt > 9) lt = 1;
        int pen = k.NRPS(10 + kk);
        if (pen < 1 || pen > 7) pen = 7;

        // Draws segment j; false when the level lies below the reference
        // height (the routine ends).
        auto draw = [&](int j) {
            if (zss < k.BEZUGH) {
                u.list(nrd, {"Wasserspiegel kleiner Bezugshoehe"});
                u.list(nrd, {"pruefen, ob IVA und MAVEIN zusammenpassen"});
                u.list(nrd, {"IVA, Bezughoehe", slot, k.BEZUGH});
                u.list(nrd, {"JP,IW,ZSS", jp, slot, zss});
                return false;
            }
            p.plot(sx(ys1[j]), sy(zss), 3);
            p.linetyp(lt);
            p.newpen(pen);
            p.plot(sx(ys2[j]), sy(zss), 2);
            return true;
        };

        int ja = 0;
        if (idp == 10 || (idp >= 13 && idp <= 19)) {
            // Circular and special profiles: one part over the structure's
            // width; the ground is not consulted.
            ja = 1;
            ys1[1] = Y(1);
            ys2[1] = Y(1) + (idp == 10 ? 6.0f : 4.0f) * c.RHK(jp);
            if (!draw(1)) return;
        } else {
            const int ir = c.IFE(jp);
            int l1 = std::clamp(c.IPA(jp), 1, c.lim.maxpts);
            for (;;) {
                ++ja;
                int s = 0;
                ys1[ja] = Y(l1);
                ys2[ja] = Y(ip);
                if (Z(l1) <= zss) s = 1;
                for (int n = l1 + 1; n <= ip; ++n) {
                    if (s <= 1) {
                        // Left end sought.
                        if (Z(n) > zss) continue;
                        const bool next = in_profile(n + 1);
                        // A single wet point does not start a part.
                        if (next && Z(n) < zss && zss < Z(n + 1)) continue;
                        // Two points on the level, rising.
                        if (next && std::fabs(Z(n) - zss) < 0.00001f && std::fabs(Z(n + 1) - zss) < 0.00001f &&
                            Y(n + 1) > Y(n))
                            continue;
                        if (Z(n - 1) >= zss) {
                            const float diy = Y(n) - Y(n - 1);
                            if (std::fabs(diy) > 0.0005f) {
                                const float rm1 = (Z(n) - Z(n - 1)) / diy;
                                if (rm1 == 0.0f) {
                                    // Both points lie exactly on the level:
                                    // the part starts at the second.
                                    ys1[ja] = Y(n);
                                } else {
                                    const float b1 = Z(n) - Y(n) * rm1;
                                    ys1[ja] = (zss - b1) / rm1;
                                }
                            } else {
                                ys1[ja] = Y(n);
                            }
                        }
                        s = 2;
                    } else {
                        // Right end sought.
                        if (Z(n) < zss) continue;
                        if (std::fabs(Z(n) - zss) < 0.0001f && std::fabs(Z(n - 1) - zss) < 0.001f &&
                            Y(n - 1) < Y(n))
                            continue;
                        if (std::fabs(Z(n) - Z(n - 1)) < 0.001f) continue;
                        ys2[ja] = Y(n);
                        const float diy = Y(n) - Y(n - 1);
                        if (std::fabs(diy) > 0.0005f) {
                            const float rm2 = (Z(n) - Z(n - 1)) / diy;
                            if (std::fabs(rm2) < 0.0005f) {
                                // A stretch too flat to cut: the part ends at
                                // point N, and the search for a further part
                                // goes on from there.
                                irs = n;
                                break;
                            }
                            const float b2 = Z(n) - Y(n) * rm2;
                            ys2[ja] = (zss - b2) / rm2;
                        }
                        irs = n;
                        if (ys2[ja] > Y(ip)) ys2[ja] = Y(ip);
                        break;
                    }
                }
                if (!draw(ja)) return;

                // A further wet part right of this one, up to the right bank.
                bool again = false;
                if (irs < ir && ir <= c.lim.maxpts && ys2[ja] < Y(ir)) {
                    for (int n = irs; n <= ip; ++n) {
                        if (Z(n) < zss) {
                            again = ja < MAXSEG;
                            break;
                        }
                    }
                }
                if (!again) break;
                l1 = irs;
            }
        }

        // Level mark in the middle part of the line.
        p.linetyp(1);
        const int jm = ja > 2 ? ja / 2 + 1 : ja;
        if (zsalt > zss && zsalt - zss < 0.3f) continue;
        float xm;
        if (idp > 11) {
            xm = (ys1[1] + ys2[1]) / 2.0f;
        } else {
            const int le = c.LE(jp), ife = c.IFE(jp);
            if (le <= 0 || ife <= 0 || le > c.lim.maxpts || ife > c.lim.maxpts) return;
            const float yli = std::max(Y(le), ys1[jm]);
            const float ylr = std::min(Y(ife), ys2[jm]);
            xm = (yli + ylr) / 2.0f;
        }
        const float X = sx(xm), Yl = sy(zss);
        p.plot(X, Yl, 3);
        p.plot(X - 0.3f, Yl + 0.2f, 2);
        p.plot(X + 0.3f, Yl + 0.2f, 2);
        p.plot(X, Yl, 2);
        p.number(X + 0.6f, Yl + 0.2f, 0.2f, zss, 0.0f, 2);
        zsalt = zss;
    }
}

}  // namespace kuro
