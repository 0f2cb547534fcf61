// The search for the wet segments of a profile at a water level.
#include "crosssection/wet_segments.hpp"

#include <algorithm>
#include <cmath>

namespace kuro {

WetSearch wet_segments(const Ground& g, float level, int right_end) {
    const int size = static_cast<int>(std::min(g.y.size(), g.z.size()));
    WetSearch out;
    out.right_end = right_end;
    if (size < 1) return out;
    auto Y = [&](int n) { return g.y[static_cast<std::size_t>(n - 1)]; };
    auto Z = [&](int n) { return g.z[static_cast<std::size_t>(n - 1)]; };

    const float zss = level;
    const int ip = std::clamp(g.last, 1, size);
    const int ir = g.right_bank;
    // Point IP + 1 is not part of the profile.
    auto in_profile = [&](int n) { return n >= 1 && n <= ip; };
    int irs = std::clamp(right_end, 1, size);
    int l1 = std::clamp(g.first, 1, size);

    for (;;) {
        // The segment runs from the start point to the last point unless
        // its ends are found between them.
        WetSegment seg{Y(l1), Y(ip)};
        bool left_found = false;
        for (int n = l1 + 1; n <= ip; ++n) {
            if (!left_found) {
                // Left end: the first point at or below the level that starts
                // a segment; the crossing before it when the point before it
                // does not lie below the level.
                if (Z(n) > zss) continue;
                const bool next = in_profile(n + 1);
                // A single wet point does not start a segment.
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
                            // Both points lie exactly on the level: the
                            // segment starts at the second.
                            seg.left = Y(n);
                        } else {
                            const float b1 = Z(n) - Y(n) * rm1;
                            seg.left = (zss - b1) / rm1;
                        }
                    } else {
                        seg.left = Y(n);
                    }
                }
                left_found = true;
            } else {
                // Right end: the crossing before the first point above the
                // level that ends the segment.
                if (Z(n) < zss) continue;
                // A level stretch at the water level, and a flat stretch,
                // do not end the segment.
                if (std::fabs(Z(n) - zss) < 0.0001f && std::fabs(Z(n - 1) - zss) < 0.001f && Y(n - 1) < Y(n))
                    continue;
                if (std::fabs(Z(n) - Z(n - 1)) < 0.001f) continue;
                seg.right = Y(n);
                const float diy = Y(n) - Y(n - 1);
                if (std::fabs(diy) > 0.0005f) {
                    const float rm2 = (Z(n) - Z(n - 1)) / diy;
                    if (std::fabs(rm2) < 0.0005f) {
                        // A stretch too flat to cut: the segment ends at
                        // point N, and the search for a further segment goes
                        // on from there.
                        irs = n;
                        break;
                    }
                    const float b2 = Z(n) - Y(n) * rm2;
                    seg.right = (zss - b2) / rm2;
                }
                irs = n;
                if (seg.right > Y(ip)) seg.right = Y(ip);
                break;
            }
        }
        out.segments.push_back(seg);

        // A further wet segment right of this one, up to the right bank,
        // however many there are. It starts from the point of the last right
        // end; a search that found no right end of its own and would start
        // again from its own start point would find the same segment again.
        bool again = false;
        if (irs < ir && ir <= size && seg.right < Y(ir) && irs != l1) {
            for (int n = irs; n <= ip; ++n) {
                if (Z(n) < zss) {
                    again = true;
                    break;
                }
            }
        }
        if (!again) break;
        l1 = irs;
    }
    out.right_end = irs;
    return out;
}

}  // namespace kuro
