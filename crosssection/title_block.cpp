// Fold marks of the outer frame and the title block of a sheet.
#include <algorithm>
#include <cmath>
#include <string>

#include "crosssection/kuro.hpp"

namespace kuro {

namespace {

// The series of fold marks ends 1 km from the left edge: a sheet made that
// wide by faulty data would otherwise get a mark every 18.5 cm over its
// whole width (millions of them).
constexpr double MAX_MARK_X = 100000.0;

// Width of a digit as CAD programs draw the texts of a drawing (the file
// names no style that says otherwise), in text heights.
constexpr float DIGIT_WIDTH = 0.8f;

}  // namespace

// falt. Fold marks: panels of 18.5 cm from the left edge, a last panel of
// 21 cm at the right edge, and the height of the folded sheet at both side
// edges.
void draw_fold_marks(Kuro& k, float dina4h, float xsr, float ysr) {
    hgsu::Plot& p = k.plt;
    p.laynr = 0;
    auto mark = [&](float x1, float y1, float x2, float y2) {
        p.plot(x1, y1, 3);
        p.plot(x2, y2, 2);
    };
    mark(0.0f, dina4h, 0.2f, dina4h);
    mark(0.0f, dina4h / 2.0f, 1.0f, dina4h / 2.0f);

    const float xf = xsr - 21.0f - 18.5f;
    const float q = std::trunc(xf / 18.5f);
    const float xdif = xf - q * 18.5f;
    // Number of the marks of the series (none for a sheet narrower than the
    // two last panels, or one whose width is not a number).
    long long ifg = 0;
    if (std::isfinite(q)) {
        const double n = static_cast<double>(q) + 1.0;
        const double cap = MAX_MARK_X / 18.5;
        ifg = n < 0.0 ? 0 : static_cast<long long>(n < cap ? n : cap);
    }
    for (long long n = 1; n <= ifg; ++n) {
        const float x = 18.5f * static_cast<float>(n);
        mark(x, 0.0f, x, 0.2f);
    }
    for (long long n = 1; n <= ifg; ++n) {
        const float x = 18.5f * static_cast<float>(n);
        mark(x, ysr, x, ysr - 0.2f);
    }
    if (xdif > 0.0f) {
        const float x = 18.5f * (q + 1.0f) + xdif / 2.0f;
        mark(x, 0.0f, x, 0.2f);
        mark(x, ysr, x, ysr - 0.2f);
    }
    const float xl = xsr - 18.5f;
    mark(xl, 0.0f, xl, 0.2f);
    mark(xl, ysr, xl, ysr - 0.2f);
    mark(xsr, dina4h, xsr - 0.2f, dina4h);
}

// stempel. Title block in the lower right corner of the sheet: frame and
// lines, title texts, scales, entry, sheet and date.
void draw_title_block(Kuro& k, int jp, int jps, float xgs, float xr3, float xr4, float /*ygs*/, float yu5) {
    hgsu::Plot& p = k.plt;
    wsp::Comwsp& c = k.c;
    const float xla = xgs - xr3 - xr4;

    p.laynr = 6;
    if (c.IDAT == 2) {
        // The whole station of the profile: a plot-data file leaves it in X
        // (KM 0), an LWA data set splits it into the kilometres KM and the
        // metres X within the kilometre.
        const float x = c.X(jp);
        const float kx = std::trunc(x / 1000.0f);
        float km = static_cast<float>(c.KM(jp)) + kx;
        p.symbol(xla + 4.0f, yu5 + 18.0f, 0.5f, "PROFIL-Nr.", 0.0f, 0.0f, 10);
        p.number(xla + 9.5f, yu5 + 18.0f, 0.5f, static_cast<float>(jps), 0.0f, -1);
        float m = x - 1000.0f * kx;
        // Metres that round to a whole kilometre at one decimal carry it:
        // 21999.96 m is "22 + 0.0", not "21 + 1000.0".
        if (hgsu::number_text(std::fabs(m), 1) == "1000.0") {
            km += m < 0.0f ? -1.0f : 1.0f;
            m = 0.0f;
        }
        // The kilometres end before the "+" and the metres begin after it
        // whatever their digits: the kilometres are right-aligned (one
        // digit stands at 9.5), and the "km" moves right as far as metres
        // longer than 999.9 need. Should the kilometres reach back into
        // "STATION ", the whole station moves right instead.
        const float dw = DIGIT_WIDTH * 0.5f;
        const int nkm = static_cast<int>(hgsu::number_text(km, -1).size());
        const int nm = static_cast<int>(hgsu::number_text(m, 1).size());
        float xkm = 9.5f - dw * static_cast<float>(nkm - 1);
        const float label_end = 4.0f + dw * 8.0f;
        const float shift = xkm < label_end ? label_end - xkm : 0.0f;
        xkm += shift;
        const float xkmt = 13.0f + shift + dw * static_cast<float>(std::max(nm - 5, 0));
        p.symbol(xla + 4.0f, yu5 + 16.0f, 0.5f, "STATION ", 0.0f, 0.0f, 8);
        p.number(xla + xkm, yu5 + 16.0f, 0.5f, km, 0.0f, -1);
        p.symbol(xla + (10.0f + shift), yu5 + 16.0f, 0.35f, "+", 0.0f, 0.0f, 1);
        p.number(xla + (10.5f + shift), yu5 + 16.0f, 0.5f, m, 0.0f, 1);
        p.symbol(xla + xkmt, yu5 + 16.0f, 0.5f, "km", 0.0f, 0.0f, 2);
    }

    p.laynr = 7;
    p.plot(xla, yu5, 3);
    p.plot(xla, yu5 + 9.0f, 2);
    p.plot(xgs, yu5 + 9.0f, 2);
    p.plot(xgs, yu5 + 8.0f, 3);
    p.plot(xla, yu5 + 8.0f, 2);
    p.plot(xla, yu5 + 7.0f, 3);
    p.plot(xgs, yu5 + 7.0f, 2);
    p.plot(xgs, yu5 + 6.0f, 3);
    p.plot(xla, yu5 + 6.0f, 2);
    p.plot(xla, yu5 + 5.0f, 3);
    p.plot(xgs, yu5 + 5.0f, 2);
    p.plot(xgs, yu5, 3);
    p.plot(xla, yu5, 2);
    p.plot(xla + 8.0f, yu5, 3);
    p.plot(xla + 8.0f, yu5 + 4.5f, 2);

    const float h = 0.35f;
    const std::string title = wsp::fixlen(k.TEXTF(1), 50);
    const int nc = hgsu::delbla(title);
    const float xt = xla + (xr3 - static_cast<float>(nc) * h) / 2.0f;
    const float yt = yu5 + 8.3f;
    p.symbol(xt, yt, h, title, 0.0f, 0.0f, nc);
    p.symbol(xt + 0.08f * h, yt + 0.08f * h, h, title, 0.0f, 0.0f, nc);

    p.symbol(xla + 1.0f, yu5 + 7.3f, h, wsp::fixlen(k.TEXTF(2), 50), 0.0f, 0.0f, 50);
    p.symbol(xla + 1.0f, yu5 + 6.3f, h, wsp::fixlen(k.TEXTF(3), 50), 0.0f, 0.0f, 50);
    p.symbol(xla + 1.0f, yu5 + 5.3f, h, wsp::fixlen(k.TEXTF(4), 50), 0.0f, 0.0f, 50);

    float y = yu5 + 3.8f;
    p.symbol(xla + 1.0f, y, h, "MASSSTAEBE", 0.0f, 0.0f, 10);
    p.symbol(xla + 9.0f, y, h, "ANLAGE  : ", 0.0f, 0.0f, 10);
    p.symbol(xla + 12.5f, y, h, wsp::fixlen(k.NRABS, 10), 0.0f, 0.0f, 10);

    y = yu5 + 2.3f;
    p.symbol(xla + 1.0f, y, h, "LAENGE 1 : ", 0.0f, 0.0f, 11);
    p.number(xla + 4.85f, y, h, k.FX, 0.0f, 1);
    p.symbol(xla + 9.0f, y, h, "BLATT   : ", 0.0f, 0.0f, 10);
    p.number(xla + 13.2f, y, h, static_cast<float>(jp), 0.0f, -1);

    y = yu5 + 1.1f;
    p.symbol(xla + 1.0f, y, h, "HOEHE  1 : ", 0.0f, 0.0f, 11);
    p.number(xla + 4.85f, y, h, k.FY, 0.0f, 1);
    p.symbol(xla + 9.0f, y, h, "DATUM   : ", 0.0f, 0.0f, 10);
    p.symbol(xla + 12.5f, y, h, k.DATUM, 0.0f, 0.0f, 10);
}

}  // namespace kuro
