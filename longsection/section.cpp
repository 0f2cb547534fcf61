// The section itself above the band block: water-level and ground lines
// with their legend strokes, structures (weirs and bridges) with their
// levels and names, and the section texts between two arrows.
#include <algorithm>
#include <cmath>

#include "longsection/mave.hpp"
#include "reader/profile_code.hpp"

namespace mave {

namespace {

// A line type of the steering file; anything but 1..9 draws solid.
int line_type(int t) { return (t >= 1 && t <= 9) ? t : 1; }

}  // namespace

float band_top(const Sheet& s, int n) { return 1.5f * s.D2 + s.Y0 + s.D1 * static_cast<float>(n + 1); }

float Drawing::x(int j) const { return s_.XBASE() + c_.P(j).XL; }

float Drawing::y(float z) const { return s_.YB + (z - c_.BEZUGH) * c_.ZY; }

void Drawing::text(float x, float y, float h, std::string_view t, float angle) {
    p_.symbol(x, y, h, t, 0.0f, angle, hgsu::delbla(t));
}

// Odd lines run from the first profile of the range (right end) to the
// last (left end) and then get their legend stroke; even lines get the
// stroke first and run back, so that the pen travels little.
void Drawing::section_line(int k, float ys, const std::function<float(int)>& z) {
    const float xl = s_.X0 + 0.5f, xr = s_.X0 + 6.5f;
    if (k % 2 == 1) {
        move(x(c_.IANF), y(z(c_.IANF)));
        for (int j = c_.IANF + 1; j <= c_.IEND; ++j) draw(x(j), y(z(j)));
        move(xl, ys);
        draw(xr, ys);
    } else {
        move(xl, ys);
        draw(xr, ys);
        move(x(c_.IEND), y(z(c_.IEND)));
        for (int j = c_.IEND - 1; j >= c_.IANF; --j) draw(x(j), y(z(j)));
    }
}

void Drawing::draw_section_lines(int& iflag) {
    const float yb = band_top(s_, c_.IWSP + c_.IGEL);
    p_.laynr = 0;
    // Legend strokes: 0.3 above the lower edge of each line's band row.
    float ys = yb - s_.D1 + 0.3f;

    for (int k = 1; k <= c_.IWSP; ++k) {
        const int m = c_.WSPIDX[static_cast<std::size_t>(k - 1)];
        p_.laynr = m;
        if (std::fabs(c_.ZWSP(c_.IANF, m)) < 0.001f && std::fabs(c_.ZWSP(c_.IANF + 1, m)) < 0.001f) {
            tool_.log_list({"*** WSP-Variante ", m, " nicht gefunden ***"});
            iflag = -1;
        }
        p_.linetyp(line_type(c_.WSPTYP[static_cast<std::size_t>(k - 1)]));
        int pen = c_.WSPPEN[static_cast<std::size_t>(k - 1)];
        p_.newpen(pen);
        section_line(k, ys, [&](int j) { return c_.ZWSP(j, m); });
        ys -= s_.D1;
    }

    for (int k = 1; k <= c_.IGEL; ++k) {
        const int g = c_.GELIDX[static_cast<std::size_t>(k - 1)];
        p_.laynr = std::min(10 + g, 16);
        p_.linetyp(line_type(c_.GELTYP[static_cast<std::size_t>(k - 1)]));
        int pen = c_.GELPEN[static_cast<std::size_t>(k - 1)];
        p_.newpen(pen);
        section_line(k, ys, [&](int j) { return c_.ZGEL(j, g); });
        ys -= s_.D1;
    }
    p_.linetyp(1);
}

void Drawing::draw_structures() {
    p_.laynr = 0;
    const float h = 0.25f;
    for (int j = c_.IANF; j <= c_.IEND; ++j) {
        const Profile& q = c_.P(j);
        if (q.HU <= 0.0f || q.HO <= 0.0f) continue;
        const float xj = x(j), yu = y(q.HU);
        float yo = y(q.HO);

        if (q.HO > c_.BEZUGH || q.HU > c_.BEZUGH) {
            if (q.BWTYP == "WEHR") {
                // A triangle with its tip on the upper level and a leader
                // line there that carries the level.
                move(xj - 0.25f, yu);
                draw(xj, yo);
                draw(xj + 1.75f, yo);
                p_.number(xj + 0.35f, yo + 0.2f, h, q.HO, 0.0f, 2);
                move(xj, yo);
                draw(xj + 0.25f, yu);
                draw(xj - 0.25f, yu);
            } else if (q.BWTYP == "BRUE") {
                if (q.HO <= c_.BEZUGH) yo = yu;
                if (j - 1 >= c_.IANF && c_.P(j - 1).BWTYP == "BRUE") {
                    // The bridge goes on: a stretch back to the profile before.
                    const float xp = x(j - 1);
                    move(xj, yu);
                    draw(xp, yu);
                    move(xp, y(q.HO));
                    draw(xj, yo);
                    draw(xj, yu);
                } else {
                    // First profile of a bridge.
                    move(xj - 0.3f, yu);
                    draw(xj + 2.0f, yu);
                    move(xj + 2.0f, yo);
                    draw(xj, yo);
                    float xm = xj;
                    if (c_.P(j + 1).BWTYP != "BRUE") {
                        // A bridge of one profile: closed on its left side.
                        draw(xj - 0.3f, yo);
                        draw(xj - 0.3f, yu);
                        xm = xj + 0.2f;
                    }
                    move(xm, yu);
                    draw(xm, yo);
                    if (q.HO > c_.BEZUGH) p_.number(xm + 0.6f, yo + 0.2f, h, q.HO, 0.0f, 2);
                    p_.number(xm + 0.6f, yu + 0.2f, h, q.HU, 0.0f, 2);
                }
            }
        }

        if (wsp::is_special_profile(q.IDP)) {
            const std::string_view name(q.BWNAM);
            text(xj, s_.TOP - 9.0f, h, name.substr(0, 20), 90.0f);
            text(xj + 0.5f, s_.TOP - 9.0f, h, name.substr(20, 20), 90.0f);
        }
    }
}

void Drawing::draw_section_texts(int ntxt) {
    p_.laynr = 9;
    const float yl = s_.YB + 2.0f;
    const float h = 0.4f;
    ntxt = std::min(ntxt, MAXTXT);
    for (int k = 1; k <= ntxt; ++k) {
        const int a = c_.ITXA[static_cast<std::size_t>(k - 1)];
        const int e = c_.ITXE[static_cast<std::size_t>(k - 1)];
        if (a < 1 || a > c_.NPROF || e < 1 || e > c_.NPROF) {
            tool_.log_list({"**** UNZULAESSIGER INDEX ABSCHNITTS-TEXT *****"});
            return;
        }
        const float xa = std::min(x(a), x(e));
        const float xe = std::max(x(a), x(e));
        // Left arrow and the line up to the text.
        move(xa, yl);
        draw(xa + 0.5f, yl - 0.1f);
        draw(xa + 0.5f, yl + 0.1f);
        draw(xa, yl);
        move(xa + 0.5f, yl);
        const float xm = xa + 0.5f * (xe - xa) - 3.0f;
        draw(xm, yl);
        // The text, then the line on to the right arrow.
        const std::string& t = c_.ABSTXT[static_cast<std::size_t>(k - 1)];
        const int n = hgsu::delbla(t);
        p_.symbol(xm + 0.8f, yl - 0.2f, h, t, 0.0f, 0.0f, n);
        move(xm + 0.8f + 0.4f * static_cast<float>(n + 1), yl);
        draw(xe - 0.5f, yl);
        draw(xe - 0.5f, yl - 0.1f);
        draw(xe, yl);
        draw(xe - 0.5f, yl + 0.1f);
        draw(xe - 0.5f, yl);
    }
}

}  // namespace mave
