// The geometry of one cross section: the circle of a circular profile, the
// ground line, and the lower and upper bridge chord with their heights.
#include <algorithm>

#include "crosssection/kuro.hpp"

namespace kuro {

// quer. Draws the profile into its column of the sheet: circle (code 10),
// ground line, lower chord strokes with "DKUK", upper chord with "DKOK=".
// The heights of a code-17 profile are smoothed in the data model, so that
// its water-level lines lie on the line drawn.
void draw_cross_section(Kuro& k, const Column& col) {
    hgsu::Plot& p = k.plt;
    wsp::Comwsp& c = k.c;
    const int jp = col.JP;
    const int maxpts = c.lim.maxpts;

    p.laynr = 0;
    const int na = std::clamp(c.IPA(jp), 1, maxpts);
    // The last point; a profile without points ends at its first.
    const int ne = std::clamp(c.IPE(jp), 1, maxpts);
    c.DKUK(jp) = k.ZUK(jp, na);

    const int idp = c.IDP(jp);
    const bool special = special_shape(idp);
    const bool at_end = chord_at_end(idp);
    const float rhk = c.RHK(jp);
    const float xla = col.XL1 + col.XSFL + col.XL2;
    const float yla = col.YU3 + 2.0f * static_cast<float>(k.IGEL) * col.YU1;
    auto sx = [&](float y) { return xla + y * k.ZX; };
    auto sy = [&](float z) { return yla + (z - k.BEZUGH) * k.ZY; };

    // Style of the ground line: its line type, on the layer of that number.
    int lit = k.IGL(1);
    if (lit < 1 || lit > 9) lit = 1;
    auto ground_style = [&] {
        p.laynr = lit;
        p.newpen(k.IGS(1));
        p.linetyp(lit);
    };

    if (circular(idp)) {
        ground_style();
        p.kreis(sx(c.Y(jp, na) + 3.0f * rhk), sy(c.DKUK(jp) - rhk), rhk * k.ZX);
    }

    // Ground line.
    const float x1 = special ? sx(c.Y(jp, na) + 2.0f * rhk) : sx(c.Y(jp, 1));
    float ylast = sy(c.Z(jp, 1));
    float xlast = x1;
    if (idp == 17) {
        c.Z(jp, 28) = (2.0f * c.Z(jp, 28) + c.Z(jp, 29)) / 3.0f;
        c.Z(jp, 33) = (2.0f * c.Z(jp, 33) + c.Z(jp, 32)) / 3.0f;
        c.Z(jp, 29) = (3.0f * c.Z(jp, 30) + c.Z(jp, 29)) / 4.0f;
        c.Z(jp, 32) = (3.0f * c.Z(jp, 31) + c.Z(jp, 32)) / 4.0f;
    }
    p.plot(x1, ylast, 3);
    ground_style();
    const float shift = special ? 2.0f * rhk * k.ZX : 0.0f;
    for (int n = 2; n <= ne; ++n) {
        xlast = sx(c.Y(jp, n)) + shift;
        ylast = sy(c.Z(jp, n));
        p.plot(xlast, ylast, 2);
    }
    p.plot(xlast, ylast, 3);

    // Lower chord: one horizontal stroke per chord point.
    if (k.IKU(jp) > 0 && c.IPA(jp) > 0) {
        int pen = 7;
        p.newpen(pen);
        p.linetyp(1);
        p.laynr = 11;
        p.plot(sx(k.YUK(jp, na)), sy(k.ZUK(jp, na)), 3);
        float y = ylast;
        float xend = xlast;
        const int last = std::min(k.IKU(jp), maxpts);
        for (int n = na; n <= last; ++n) {
            y = sy(k.ZUK(jp, n));
            float x;
            if (circular(idp))
                x = sx(k.YUK(jp, n) + rhk);
            else if (special)
                x = sx(k.YUK(jp, n) + 2.0f * rhk);
            else if (at_end)
                x = sx(c.Y(jp, ne) + 4.0f * rhk);
            else
                x = sx(k.YUK(jp, n));
            p.plot(x + 0.8f, y, 3);
            xend = x + 2.0f * rhk * k.ZX;
            p.plot(xend, y, 2);
        }
        // The sheet length RHK is added as it is (not scaled).
        float x0 = xla - 2.4f + rhk;
        if (at_end) x0 -= 1.2f;
        if (circular(idp)) x0 -= 0.6f;
        p.symbol(x0, y, 0.3f, "DKUK ", 0.0f, 0.0f, 5);
        p.number(x0 + 1.2f + rhk * k.ZX, y, 0.3f, std::max(k.ZUK(jp, 1), k.ZUK(jp, ne)), 0.0f, 2);
        p.plot(xend, y, 3);
    }

    // Upper chord: one line from its first to its last point.
    if (k.IKO(jp) > 0 && c.IPA(jp) > 0) {
        p.laynr = 12;
        int pen = 7;
        p.newpen(pen);
        float xs = xla;
        if (circular(idp)) xs = sx(k.YOK(jp, 1) + rhk);
        if (special) xs = sx(k.YOK(jp, 1) + 2.0f * rhk);
        p.plot(xs, sy(k.ZOK(jp, 1)), 3);
        const float xe = at_end ? sx(c.Y(jp, ne)) : sx(k.YOK(jp, ne));
        const float ye = sy(k.ZOK(jp, ne));
        if (ye > 0.0f) p.plot(xe, ye, 2);
        pen = 7;
        p.newpen(pen);
        float x0 = xla - 2.4f;
        if (at_end || circular(idp)) x0 -= 1.2f;
        p.symbol(x0, ye, 0.3f, "DKOK=", 0.0f, 0.0f, 5);
        p.number(x0 + 1.8f, ye, 0.3f, std::max(k.ZOK(jp, 1), k.ZOK(jp, ne)), 0.0f, 2);
        p.plot(xe, ye, 3);
    }
}

}  // namespace kuro
