// Sheet furniture of the longitudinal section: fold marks on the outer
// frame, the band block under the section (lines, profile lines, labels,
// values, kilometre marks) and the title block.
#include <algorithm>
#include <cmath>

#include "common/text.hpp"
#include "longsection/mave.hpp"

namespace mave {

namespace {

// The series of fold marks ends 1 km from the left edge, as on KURO's
// sheets: a sheet made that wide by faulty data (a length scale of a
// hundredth of a metre to the centimetre, say) would otherwise get a mark
// every 18.5 cm over its whole width, millions of them.
constexpr double kLastFoldMark = 100000.0;

bool is_type(const Profile& q, std::string_view t) { return q.BWTYP == t; }

}  // namespace

void Drawing::draw_fold_marks(float ha, float xr, float yr) {
    p_.laynr = 0;
    move(0.0f, ha);
    draw(0.2f, ha);
    move(0.0f, 0.5f * ha);
    draw(1.0f, 0.5f * ha);

    // Ticks every 18.5 cm from 21.0 on, at the bottom and then at the top.
    // The count is worked out without an integer conversion.
    const double nf = std::trunc(static_cast<double>((xr - 21.0f - 18.5f) / 18.5f));
    const double count = nf + 1.0;
    for (int side = 0; side < 2; ++side) {
        for (double i = 0.0; i < count; i += 1.0) {
            const float xt = 21.0f + 18.5f * static_cast<float>(i);
            if (!(xt <= kLastFoldMark)) break;
            if (side == 0) {
                move(xt, 0.0f);
                draw(xt, 0.2f);
            } else {
                move(xt, yr);
                draw(xt, yr - 0.2f);
            }
        }
    }

    const float xt = xr - 18.5f;
    move(xt, 0.0f);
    draw(xt, 0.2f);
    move(xt, yr);
    draw(xt, yr - 0.2f);
    move(xr, ha);
    draw(xr - 0.2f, ha);
}

void Drawing::draw_band_lines(int n) {
    p_.laynr = 0;
    const float xr = s_.X0 + s_.XT + s_.XS + s_.XLEN;
    // The lowest row; its left side is the first line of draw_profile_lines.
    move(s_.X0, s_.Y0);
    draw(xr, s_.Y0);
    draw(xr, s_.Y0 + s_.D2);
    draw(s_.X0, s_.Y0 + s_.D2);
    // N + 1 lines from the top of the station row up to the top of the block.
    float yl = s_.Y0 + s_.D2 + s_.D1 + 0.5f * s_.D2;
    for (int i = 0; i <= std::max(n, 0); ++i) {
        if (i > 0) yl += s_.D1;
        if (i % 2 == 0) {
            move(s_.X0, yl);
            draw(xr, yl);
        } else {
            move(xr, yl);
            draw(s_.X0, yl);
        }
    }
    move(s_.X0, yl);
}

void Drawing::draw_profile_lines(int /*n*/) {
    p_.laynr = 0;
    const float yb = s_.YB;
    move(s_.X0, s_.Y0);
    draw(s_.X0, yb);

    const bool markers = c_.markers();
    auto open_bridge = [&](int i) {
        const Profile& q = c_.P(i);
        return is_type(q, "BRUE") && (q.HU <= 0.0f || q.HO <= 0.0f);
    };

    // Pairs from the left end: J upwards, K = J - 1 downwards.
    for (int j = c_.IEND; j >= c_.IANF; j -= 2) {
        const int k = std::max(j - 1, 1);
        if (open_bridge(j) || open_bridge(k)) continue;

        const Profile& pj = c_.P(j);
        const float xj = x(j);
        float ys = yb;
        if (markers && pj.IMARK != 0) {
            p_.symbol(xj, yb + 0.3f, 0.4f, "S", 0.0f, 0.0f, 1);
            ys = yb + 1.2f;
        }
        if (j == c_.IEND || j == c_.IANF) ys = s_.Y0;
        move(xj, ys);
        if (is_type(pj, "WEHR")) {
            draw(xj, y(pj.HO));
            move(xj, y(pj.HU));
        }
        draw(xj, y(pj.ZMAX));
        if (j <= c_.IANF) return;

        const Profile& pk = c_.P(k);
        const float xk = x(k);
        float yt = y(pk.ZMAX);
        // The line stops under a bridge that stands within 2 cm.
        if (std::fabs(pj.XL - pk.XL) < 2.0f && is_type(pj, "BRUE") && pk.ZMAX > pj.HU) yt = y(pj.HU);
        move(xk, yt);
        if (is_type(pk, "WEHR")) {
            draw(xk, y(pk.HU));
            move(xk, y(pk.HO));
        }
        float ye = (k == c_.IANF) ? s_.Y0 : yb;
        if (markers && pk.IMARK != 0) {
            ye += 1.2f;
            p_.symbol(xk, yb + 0.3f, 0.4f, "S", 0.0f, 0.0f, 1);
        }
        draw(xk, ye);
        if (k <= c_.IANF) return;
    }
}

void Drawing::write_band_labels() {
    const float h = 0.35f;
    const float x0 = s_.X0, yb = s_.YB;
    // Reference-height marker with its height.
    p_.laynr = 0;
    const float xa = x0 + 0.5f;
    move(xa, yb);
    draw(xa - 0.5f, yb + 0.35f);
    draw(xa + 0.5f, yb + 0.35f);
    draw(xa, yb);
    p_.number(x0 + 1.5f, yb + 0.3f, 0.5f, c_.BEZUGH, 0.0f, 2);
    p_.symbol(x0 + 7.5f, yb + 0.3f, h, c_.P(1).IMARK > 1 ? "m + HN" : "m + NN", 0.0f, 0.0f, 6);

    // Line labels, each water-level label on the layer of its position.
    float yl = yb - s_.D1 + 0.75f;
    for (int k = 1; k <= c_.IWSP; ++k) {
        p_.laynr = k;
        text(x0 + 0.5f, yl, h, c_.WSPNAM[static_cast<std::size_t>(k - 1)], 0.0f);
        yl -= s_.D1;
    }
    for (int k = 1; k <= c_.IGEL; ++k) {
        const std::string& name = c_.GELNAM[static_cast<std::size_t>(k - 1)];
        text(x0 + 0.5f, yl, h, name, 0.0f);
        const std::string_view unit = std::string_view(name).substr(std::min<std::size_t>(26, name.size()), 4);
        if (wsp::all_blank(unit)) p_.symbol(x0 + 8.0f, yl, h, "m+NN", 0.0f, 0.0f, 4);
        yl -= s_.D1;
    }

    // Station row and lowest row.
    yl += 0.15f;
    if (c_.KMOD == 1) {
        p_.symbol(x0 + 0.5f, yl, h, "PROFIL NR.", 0.0f, 0.0f, 10);
        p_.symbol(x0 + 0.5f, s_.Y0 + 0.3f, h, "PROFILABSTAND", 0.0f, 0.0f, 13);
        p_.symbol(x0 + 8.0f, s_.Y0 + 0.3f, h, "m", 0.0f, 0.0f, 1);
    } else {
        p_.symbol(x0 + 0.5f, yl, h, "STATION IN M", 0.0f, 0.0f, 12);
        p_.symbol(x0 + 0.5f, s_.Y0 + 0.3f, h, "STATION IN KM", 0.0f, 0.0f, 13);
    }
}

void Drawing::write_band_values() {
    p_.laynr = 0;
    const float ht = 0.25f;
    const float x0 = s_.X0, y0 = s_.Y0, d1 = s_.D1, d2 = s_.D2;

    // Total length of the drawn section.
    const float x1 = x0 + s_.XT + 0.5f * s_.XLEN - 3.0f;
    const float y1 = 2.3f * ht + 0.5f;
    p_.symbol(x1, y1, 0.4f, "LAENGE", 0.0f, 0.0f, 6);
    const float length = s_.XLEN / c_.ZX;
    p_.number(x1 + 3.0f, y1, 0.4f, length, 0.0f, 2);
    float xm = x1 + 3.0f + 6.0f * 0.4f;
    if (length > 999.99f) xm += 0.4f;
    if (length > 9999.99f) xm += 0.4f;
    p_.symbol(xm, y1, 0.4f, " M", 0.0f, 0.0f, 2);

    // Values at each profile, from the left end to the right end.
    for (int j = c_.IEND; j >= c_.IANF; --j) {
        const Profile& q = c_.P(j);
        float xv = x(j);
        if (j == c_.IEND) xv += 1.6f * ht;
        if (j == c_.IANF) xv -= 0.5f * ht;
        const float yv = y0 + d2 + 0.15f;
        float dx = 0.0f;
        if (j != c_.IANF) {
            dx = c_.P(j - 1).XL - q.XL;
            if (dx < 1.5f * ht) continue;
            if (xv >= s_.XBASE() + s_.XLEN) {
                static const fmtrec::Format F("(6X,'STATION ',F10.3)");
                tool_.err("");
                tool_.err("");
                tool_.err("***** WERT IN X-RICHTUNG ZU GROSS *****");
                tool_.units().put(tool_.err_unit(), F, {q.STAT});
                continue;
            }
        }

        // Station.
        float ys = yv + ht;
        if (q.STAT < 1000.0) ys += ht;
        if (q.STAT < 100.0) ys += ht;
        if (q.STAT < 10.0) ys += ht;
        p_.number(xv, ys, ht, static_cast<float>(q.STAT), 90.0f, (c_.KMOD == 1 || q.STAT > 9999.9) ? 1 : 2);

        // Line values: ground lines, then water-level lines, bottom up.
        ys = yv + 1.5f * d1 - ht;
        for (int k = c_.IGEL; k >= 1; --k) {
            p_.number(xv, ys, ht, c_.ZGEL(j, c_.GELIDX[static_cast<std::size_t>(k - 1)]), 90.0f, 2);
            ys += d1;
        }
        for (int k = c_.IWSP; k >= 1; --k) {
            const int m = c_.WSPIDX[static_cast<std::size_t>(k - 1)];
            if (c_.ZWSP(j, m) < c_.ZGEL(j, 1)) {
                tool_.err_list({"** WSP liegt unter der Sohle, IWSP=", m});
                tool_.log_list({"** WSP liegt unter der Sohle"});
                tool_.log_list({"** IWSP:", m, " INDEX:", j});
            } else {
                p_.number(xv, ys, ht, c_.ZWSP(j, m), 90.0f, 2);
            }
            ys += d1;
        }

        // Distance to the profile on the right, centred in the gap.
        if (c_.KMOD == 1) {
            if (j == c_.IEND) xv -= 1.8f * ht;
            if (j > c_.IANF) {
                const float a = c_.P(j - 1).ABST;
                int nd = 1;
                for (double p = 10.0; static_cast<double>(a) >= p; p *= 10.0) ++nd;
                const float w = ht * static_cast<float>(nd + 4) * 0.9f;
                if (w <= dx) p_.number(xv + 1.3f * ht + 0.5f * (dx - w), y0 + ht, ht, a, 0.0f, a <= 999.99f ? 2 : 1);
            }
        }
    }

    // Kilometre marks every 250 m in the lowest row.
    if (c_.KMOD == 0) {
        auto mark = [&](float xk, float v, int nd) {
            move(xk, y0 + d2);
            draw(xk, y0 + d2 - ht);
            p_.number(xk, y0 + ht, ht, v, 0.0f, nd);
        };
        const double st = c_.P(c_.IEND).STAT;
        // As a rule the stations fall from the left end to the right end;
        // when they rise, the marks count upwards from the left end.
        const bool rising = st < c_.P(c_.IANF).STAT;
        const double k0 = rising ? std::ceil(st * 0.004) : std::trunc(st * 0.004);
        float v = static_cast<float>(0.25 * k0);
        const double offset = rising ? 1000.0 * v - st : st - 1000.0 * v;
        float xk = static_cast<float>(static_cast<double>(x(c_.IEND)) + offset * static_cast<double>(c_.ZX));
        mark(xk, v, 2);
        const float xend = x(c_.IANF);
        for (int i = 0; i < 50; ++i) {
            xk += 250.0f * c_.ZX;
            v += rising ? 0.25f : -0.25f;
            if (xk >= xend) break;
            mark(xk, v, v > 9999.99f ? 1 : 2);
        }
    }
}

void Drawing::draw_title_block(float xr, float wb, float wr) {
    int pen = c_.NRPS[6];
    p_.newpen(pen);
    p_.laynr = 10;
    const float h = 0.35f;
    const float xa = xr - wb - wr;

    move(xa, 0.0f);
    draw(xa, 9.0f);
    draw(xr, 9.0f);
    move(xr, 8.0f);
    draw(xa, 8.0f);
    move(xa, 7.0f);
    draw(xr, 7.0f);
    move(xr, 6.0f);
    draw(xa, 6.0f);
    move(xa, 5.0f);
    draw(xr, 5.0f);
    move(xr, 0.5f);
    draw(xa, 0.5f);
    move(xa + 8.0f, 0.5f);
    draw(xa + 8.0f, 5.0f);

    // The first title line twice, a little apart: bold.
    text(xa + 3.3f, 8.3f, h, c_.TITEL[0], 0.0f);
    text(xa + 3.3f + 0.028f, 8.3f + 0.028f, h, c_.TITEL[0], 0.0f);
    text(xa + 0.35f, 7.3f, h, c_.TITEL[1], 0.0f);
    text(xa + 0.35f, 6.3f, h, c_.TITEL[2], 0.0f);
    text(xa + 0.35f, 5.3f, h, c_.TITEL[3], 0.0f);

    static const char* const kDefault[3] = {"MASSSTAEBE", "LAENGEN 1 :", "HOEHEN  1 :"};
    static const float kRow[3] = {3.8f, 2.3f, 1.1f};
    for (std::size_t k = 0; k < 3; ++k) {
        std::string_view label = c_.STLAB[k];
        int n = hgsu::delbla(label);
        if (n <= 2) {
            label = kDefault[k];
            n = static_cast<int>(label.size());
        }
        p_.symbol(xa + 1.0f, kRow[k], h, label, 0.0f, 0.0f, n);
        if (k > 0) p_.number(xa + 1.0f + 0.35f * static_cast<float>(n + 1), kRow[k], h, k == 1 ? c_.FX : c_.FY, 0.0f, -1);
        text(xa + 9.0f, kRow[k], h, c_.STTXT[k], 0.0f);
    }
}

}  // namespace mave
