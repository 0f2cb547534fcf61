// Water-level lines of one cross section: for every line the steering file
// asks for, a horizontal line at the level of its calculation variant,
// drawn over the wet segments of the profile (wet_segments.cpp), and a
// level mark with the level written beside it.
#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "crosssection/kuro.hpp"
#include "crosssection/wet_segments.hpp"

namespace kuro {

// wlin. The lines of profile JP, one after the other: slot and level of the
// line's variant, its wet segments, the segments drawn, the level mark.
void draw_water_levels(Kuro& k, const Column& col) {
    hgsu::Plot& p = k.plt;
    const wsp::Comwsp& c = k.c;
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
    const std::size_t npts = static_cast<std::size_t>(c.Y.size2());
    Ground ground;
    ground.y = std::span<const float>(c.Y.row(jp), npts);
    ground.z = std::span<const float>(c.Z.row(jp), npts);
    ground.last = c.IPE(jp);
    ground.first = c.IPA(jp);
    ground.right_bank = c.IFE(jp);
    auto Y = [&](int n) { return c.Y(jp, n); };

    // The first line's variant number taken as its slot.
    const int slot1 = k.LINVAR(1);
    if (slot1 >= 1 && slot1 <= MAXWSP && k.ZWSP(jp, slot1) < k.BEZUGH) {
        u.list(nrd, {"Wasserspiegel kleiner Bezughoehe"});
        u.list(nrd, {"pruefen, ob IVA und MAVEIN zusammenpassen"});
        u.list(nrd, {"IVA, Bezughoehe", 1, k.BEZUGH});
        u.list(nrd, {"JP,IW1,ZSMAX", jp, slot1, k.ZWSP(jp, slot1)});
    }

    const int idp = c.IDP(jp);
    int right_end = 1;  // carried from line to line
    float zsalt = 0.0f;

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

        std::vector<WetSegment> segments;
        if (drawn_by_width(idp)) {
            // Circular and special profiles: one segment over the
            // structure's width; the ground is not consulted.
            segments.push_back({Y(1), Y(1) + (circular(idp) ? 6.0f : 4.0f) * c.RHK(jp)});
        } else {
            WetSearch found = wet_segments(ground, zss, right_end);
            right_end = found.right_end;
            segments = std::move(found.segments);
        }

        // A level below the reference height (only the last line gets this
        // far with one) ends the routine.
        if (zss < k.BEZUGH) {
            u.list(nrd, {"Wasserspiegel kleiner Bezugshoehe"});
            u.list(nrd, {"pruefen, ob IVA und MAVEIN zusammenpassen"});
            u.list(nrd, {"IVA, Bezughoehe", slot, k.BEZUGH});
            u.list(nrd, {"JP,IW,ZSS", jp, slot, zss});
            return;
        }
        for (const WetSegment& seg : segments) {
            p.plot(sx(seg.left), sy(zss), 3);
            p.linetyp(lt);
            p.newpen(pen);
            p.plot(sx(seg.right), sy(zss), 2);
        }

        // Level mark in the middle segment of the line.
        p.linetyp(1);
        const int ja = static_cast<int>(segments.size());
        const WetSegment& mid = segments[static_cast<std::size_t>((ja > 2 ? ja / 2 + 1 : ja) - 1)];
        if (zsalt > zss && zsalt - zss < 0.3f) continue;
        float xm;
        if (idp > 11) {
            xm = (segments[0].left + segments[0].right) / 2.0f;
        } else {
            const int le = c.LE(jp), ife = c.IFE(jp);
            if (le <= 0 || ife <= 0 || le > c.lim.maxpts || ife > c.lim.maxpts) return;
            const float yli = std::max(Y(le), mid.left);
            const float ylr = std::min(Y(ife), mid.right);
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
