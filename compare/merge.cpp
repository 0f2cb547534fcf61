// Station merge: one row per station in the direction of variant 1, the
// quantities of every variant that has the station and, where the
// variants meet, the differences from variant 1.
#include <algorithm>
#include <cmath>

#include "common/fmtrec.hpp"
#include "compare/parvex.hpp"

namespace parvex {

Row::Row() {
    for (auto& q : cells) q.fill(std::string(kNoValue));
}

std::string cell(float v) {
    static const fmtrec::Format F("(F10.2)");
    return fmtrec::write(F, {v}).at(0);
}

std::string station_label(int km, float m) {
    static const fmtrec::Format F("(12X,I4,' +',F6.1)");
    return fixlen(fmtrec::write(F, {km, m}).at(0), 24);
}

std::vector<Row> merge(const std::array<Variant, 3>& var, int nvar,
                       const std::function<void(const std::string&)>& log) {
    const auto& s1 = var[0].stations;
    const int n1 = static_cast<int>(s1.size());
    const bool ascending = n1 >= 1 && s1.front().key < s1.back().key;
    const int bound = std::min(n1 + n1 / 2, kMaxRows);

    std::array<std::size_t, 3> cur = {0, 0, 0};
    auto used_up = [&](int v) { return cur[v] >= var[v].stations.size(); };
    auto key = [&](int v) { return var[v].stations[cur[v]].key; };
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.005f; };

    std::vector<Row> rows;
    for (;;) {
        bool any = false;
        for (int v = 0; v < nvar; ++v) any = any || !used_up(v);
        if (!any || static_cast<int>(rows.size()) >= bound) break;

        if (nvar == 2 && ascending) {
            // A used-up variant shows its last key.
            auto shown = [&](int v) {
                const auto& st = var[v].stations;
                if (!used_up(v)) return key(v);
                return st.empty() ? 0.f : st.back().key;
            };
            log(fmtrec::list({"station1,2,statauf ", shown(0), shown(1)}) + " T");
        }

        // The earliest current station of the variants not used up.
        float e = 0.f;
        bool first = true;
        for (int v = 0; v < nvar; ++v) {
            if (used_up(v)) continue;
            const float k = key(v);
            if (first || (ascending ? k < e : k > e)) e = k;
            first = false;
        }
        std::array<bool, 3> in = {false, false, false};
        for (int v = 0; v < nvar; ++v) in[v] = !used_up(v) && same(key(v), e);

        Row row;
        const int from = in[0] ? 0 : in[2] ? 2 : 1;
        const Station& ls = var[from].stations[cur[from]];
        row.label = station_label(ls.km, ls.m);
        for (int v = 0; v < nvar; ++v) {
            if (!in[v]) continue;
            const Station& s = var[v].stations[cur[v]];
            for (int q = 0; q < 3; ++q)
                if (s.q[q]) row.cells[q][v] = cell(*s.q[q]);
        }
        // Differences where all compared variants meet (and both values
        // exist).
        const bool meet = nvar == 2 ? in[0] && in[1] : in[0] && in[1] && in[2];
        if (meet) {
            const Station& a = var[0].stations[cur[0]];
            for (int v = 1; v < nvar; ++v) {
                const Station& b = var[v].stations[cur[v]];
                for (int q = 0; q < 3; ++q)
                    if (a.q[q] && b.q[q]) {
                        const float d = *b.q[q] - *a.q[q];
                        row.cells[q][v == 1 ? kDiff2 : kDiff3] = cell(d);
                    }
            }
        }
        for (int v = 0; v < nvar; ++v)
            if (in[v]) ++cur[v];
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace parvex
