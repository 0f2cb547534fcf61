// Label bands below each cross section: two rows per ground line with the
// lateral position and the height of every point as small vertical numbers,
// the label column on the left (station, reference-height mark, row names)
// and the marks of the bank and end points above the section.
#include <algorithm>
#include <string>
#include <string_view>

#include "common/fmtrec.hpp"
#include "crosssection/kuro.hpp"

namespace kuro {

namespace {

// Number of points of profile JP that the arrays hold.
int points_of(const Kuro& k, int jp) { return std::clamp(k.c.IPE(jp), 0, k.c.lim.maxpts); }

// Sheet y of a height.
float sheet_y(const Kuro& k, float yla, float z) { return yla + (z - k.BEZUGH) * k.ZY; }

}  // namespace

// waafel. Horizontal band lines: per ground line the base line, the line between
// its two rows and its top line (which the next ground line draws again).
void draw_band_lines(Kuro& k, const Column& col) {
    hgsu::Plot& p = k.plt;
    p.laynr = 0;
    const float xe = col.XL1 + col.XSFL + col.XL2 + col.XLS;
    float y = col.YU3;
    for (int n = 1; n <= col.IGES; ++n) {
        p.plot(col.XL1, y, 3);
        p.plot(xe, y, 2);
        y += col.YU2;
        p.plot(xe, y, 3);
        p.plot(col.XL1, y, 2);
        y += col.YU1;
        p.plot(col.XL1, y, 3);
        p.plot(xe, y, 2);
    }
    p.plot(col.XL1, y, 3);
}

// verfel. Left border of the bands, vertical lines from the bands to the ground
// points, and the marks of the bank and end points.
void draw_point_verticals(Kuro& k, const Column& col) {
    hgsu::Plot& p = k.plt;
    wsp::Comwsp& c = k.c;
    const int jp = col.JP;
    p.laynr = 0;
    const float xla = col.XL1 + col.XSFL + col.XL2;
    const float yla = col.YLA;
    const int ipe = points_of(k, jp);

    p.plot(col.XL1, col.YU3, 3);
    float zmax1 = c.Z(jp, 1);
    for (int J = 2; J <= ipe; ++J) zmax1 = std::max(zmax1, c.Z(jp, J));
    const float ylpa = (zmax1 - k.BEZUGH) * k.ZY + yla + 2.0f;
    const float ylpb = ylpa - 1.5f;

    p.plot(col.XL1, col.YU3, 3);
    p.plot(col.XL1, yla, 2);

    const int idp = c.IDP(jp);
    if (drawn_by_width(idp)) {
        // A structure drawn by its width: its edges and axis, the heights
        // of its invert and of its lower chord.
        const float r = c.RHK(jp) * k.ZX;
        const float x11 = xla + c.Y(jp, 1) * k.ZX;
        const float x13 = x11 + (circular(idp) ? 3.0f : 2.0f) * r;
        const float x12 = x11 + (circular(idp) ? 6.0f : 4.0f) * r;
        const float ytop = (c.ZS(jp) - k.BEZUGH) * k.ZY + yla;
        for (float x : {x11, x13, x12}) {
            p.plot(x, col.YU3, 3);
            p.plot(x, ytop, 2);
        }
        p.number(x13 - 0.4f, col.YU3 + 0.4f, 0.2f, 0.0f, 90.0f, 1);
        p.number(x13 + 0.4f, col.YU3 + 0.4f, 0.2f, 0.0f, 90.0f, 1);
        const float y2 = col.YU3 + 0.4f + col.YU2;
        p.number(x13 - 0.4f, y2, 0.2f, c.ZS(jp), 90.0f, 2);
        p.number(x13 + 0.4f, y2, 0.2f, k.ZUK(jp, 1), 90.0f, 2);
        return;
    }

    const bool ordinary = c.MFB(jp) == " 0";
    auto marks = [&](int i) {
        if (!ordinary || i <= 1 || i >= ipe) return;
        const float x = xla + c.Y(jp, i) * k.ZX;
        if (c.LE(jp) == i) p.symbol(x, ylpa, 0.4f, "LU", 0.0f, 0.0f, 2);
        if (c.IPA(jp) == i) p.symbol(x, ylpb, 0.4f, "PA", 0.0f, 0.0f, 2);
        if (c.IFE(jp) == i) p.symbol(x, ylpa, 0.4f, "RU", 0.0f, 0.0f, 2);
        if (c.IRE(jp) == i && c.IRE(jp) < ipe) p.symbol(x, ylpb, 0.4f, "PE", 0.0f, 0.0f, 2);
    };
    // Pairs from the last point backwards: up at I1, down at I1 - 1.
    for (int i1 = ipe; i1 >= 1; i1 -= 2) {
        const float x1 = xla + c.Y(jp, i1) * k.ZX;
        p.plot(x1, (i1 == 1 || i1 == ipe) ? col.YU3 : yla, 3);
        p.plot(x1, sheet_y(k, yla, c.Z(jp, i1)), 2);
        marks(i1);
        const int i2 = i1 - 1;
        if (i2 < 1) break;
        const float x2 = xla + c.Y(jp, i2) * k.ZX;
        p.plot(x2, sheet_y(k, yla, c.Z(jp, i2)), 3);
        p.plot(x2, i2 == 1 ? col.YU3 : yla, 2);
        marks(i2);
    }
}

// schrift1. Texts of the label column: station or profile number, the mark of the
// reference height with its value, and the names of the band rows.
void write_label_column(Kuro& k, const Column& col) {
    hgsu::Plot& p = k.plt;
    wsp::Comwsp& c = k.c;
    const int jp = col.JP;
    p.laynr = 0;
    const float x = col.XL1;
    const float yla = col.YU3 + 2.0f * static_cast<float>(k.IGEL) * col.YU1;

    p.newpen(k.NRPS(5));
    const float yl = col.YGS - col.YO1 - 8.0f;
    p.plot(x, yl, 3);
    if (c.IDAT == 0) {
        const float station = 1000.0f * static_cast<float>(c.KM(jp)) + c.X(jp);
        p.symbol(x, yl, 0.6f, "STATION ", 0.0f, 0.0f, 8);
        p.number(x + 4.8f, yl, 0.5f, station, 0.0f, 2);
        float xm = x + 4.8f + 2.5f;
        if (station > 999.99f) xm += 0.5f;
        if (station > 9999.99f) xm += 0.5f;
        p.symbol(xm, yl, 0.5f, " m", 0.0f, 0.0f, 2);
    } else if (c.IDAT == 1) {
        p.symbol(x, yl, 0.6f, "PROFIL-Nr.", 0.0f, 0.0f, 10);
        p.number(x + 6.0f, yl, 0.5f, c.X(jp), 0.0f, 2);
    }

    p.newpen(k.NRPS(6));
    p.plot(x + 0.5f, yla, 3);
    p.plot(x - 0.2f, yla + 0.5f, 2);
    p.plot(x + 1.2f, yla + 0.5f, 2);
    p.plot(x + 0.5f, yla, 2);
    p.number(x + 1.7f, yla + 0.6f, 0.5f, k.BEZUGH, 0.0f, 2);
    p.symbol(x + 5.0f, yla + 0.6f, 0.5f, k.IBK <= 1 ? "m+NN" : "m+HN", 0.0f, 0.0f, 4);

    float y = yla + 0.6f;
    for (int iw = 1; iw <= k.IGEL; ++iw) {
        p.laynr = iw - 1;
        y -= col.YU1;
        p.symbol(x + 0.5f, y, 0.5f, k.NAMGEL(iw), 0.0f, 0.0f, 30);
        y -= col.YU1;
        p.symbol(x + 0.5f, y, 0.5f, "ABSTAND", 0.0f, 0.0f, 7);
    }
}

// schrift2. The lateral position and the height of every point as vertical
// numbers in the two rows of the first ground line; points that lie too
// close to the one written before are left out.
void write_point_numbers(Kuro& k, const Column& col) {
    static const fmtrec::Format FERR(
        "(/,/,'***** WERT IN X-RICHTUNG ZU GROSS *****',/,6X,'STATION ',F10.3,'  X-WERT : ',F10.3)");
    hgsu::Plot& p = k.plt;
    wsp::Comwsp& c = k.c;
    const int jp = col.JP;
    p.laynr = 0;
    p.newpen(k.NRPS(5));
    const int idp = c.IDP(jp);
    if (special_shape(idp)) return;

    const float sh = 0.2f;
    const float shy = 0.16f;
    const float xla = col.XL1 + col.XSFL + col.XL2;
    const float yla1 = col.YU3 + 1.2f * sh;
    const int ipe = points_of(k, jp);
    float xxalt = 0.0f;
    for (int J = 1; J <= ipe; ++J) {
        float xx = std::max(xla + c.Y(jp, J) * k.ZX, xxalt);
        const float dxp = xx - xxalt;
        bool write = true;
        if (J == 1) {
            xx = xla - 0.1f;
        } else if (J == ipe - 1 && std::abs(c.Y(jp, ipe - 1) - c.Y(jp, ipe)) < 0.01f) {
            xx -= 0.1f;
        } else if (J == ipe) {
            if (dxp > 0.2f)
                xx -= 0.1f;
            else
                write = false;
        } else if (dxp < 1.5f * sh) {
            write = false;
        } else if (xx > col.XGS) {
            k.u.put(UERR, FERR, {c.X(jp), c.Y(jp, ipe)});
            write = false;
        }
        if (!write) continue;

        const float yn = c.Y(jp, J) * static_cast<float>(k.IYV(jp)) + k.YRED(jp);
        p.number(xx, yla1 + (yn >= 0.0f ? shy : 0.0f), 0.2f, yn, 90.0f, yn < 999.9f ? 2 : 1);
        const float zn = c.Z(jp, J);
        float yz = yla1 + col.YU1;
        if (zn < 100.0f) yz += shy;
        if (zn < 10.0f) yz += shy;
        p.number(xx, yz, 0.2f, zn, 90.0f, 2);
        xxalt = xx;
    }
}

}  // namespace kuro
