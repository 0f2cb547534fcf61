// Station merge: one row per station of any variant, in the direction of
// variant 1, with the quantities of every variant that has the station
// and, where the variants meet, the differences from variant 1.
#include <algorithm>

#include "common/fmtrec.hpp"
#include "common/tolerance.hpp"
#include "compare/parvex.hpp"

namespace parvex {

Row::Row() {
    for (auto& q : cells) q.fill(fmtrec::Text(std::string(kNoValue)));
}

fmtrec::Text cell(float v) {
    static const fmtrec::Format F("(F10.2)");
    return fmtrec::write(F, {v}).front();
}

fmtrec::Text station_label(int km, float m) {
    static const fmtrec::Format F("(12X,I4,' +',F6.1)");
    fmtrec::Text label = fmtrec::write(F, {km, m}).front();
    label.resize(24);
    return label;
}

Table merge(const std::array<Variant, 3>& var, int nvar, const std::function<void(const std::string&)>& log) {
    const auto& s1 = var[0].stations;
    const bool ascending = !s1.empty() && s1.front().key < s1.back().key;

    // The stations of each variant in the comparison's direction.
    std::array<std::vector<Station>, 3> st;
    for (int v = 0; v < nvar; ++v) {
        st[v] = var[v].stations;
        const auto& s = st[v];
        const bool against = s.size() >= 2 && (ascending ? s.front().key > s.back().key : s.front().key < s.back().key);
        if (against) std::reverse(st[v].begin(), st[v].end());
    }

    std::array<std::size_t, 3> cur = {0, 0, 0};
    auto used_up = [&](int v) { return cur[v] >= st[v].size(); };
    auto key = [&](int v) { return st[v][cur[v]].key; };
    auto same = [](double a, double b) { return tol::closer(a, b, 0.005); };

    Table table;
    std::vector<Row>& rows = table.rows;
    for (;;) {
        bool any = false;
        for (int v = 0; v < nvar; ++v) any = any || !used_up(v);
        if (!any) break;
        if (static_cast<int>(rows.size()) >= kMaxRows) {
            table.beyond = true;
            break;
        }

        if (nvar == 2 && ascending) {
            // A used-up variant shows its last key. The trace shows the
            // keys in single precision.
            auto shown = [&](int v) {
                if (!used_up(v)) return static_cast<float>(key(v));
                return st[v].empty() ? 0.f : static_cast<float>(st[v].back().key);
            };
            log(fmtrec::list({"station1,2,statauf ", shown(0), shown(1)}) + " T");
        }

        // The earliest current station of the variants not used up.
        double e = 0.0;
        bool first = true;
        for (int v = 0; v < nvar; ++v) {
            if (used_up(v)) continue;
            const double k = key(v);
            if (first || (ascending ? k < e : k > e)) e = k;
            first = false;
        }
        std::array<bool, 3> in = {false, false, false};
        for (int v = 0; v < nvar; ++v) in[v] = !used_up(v) && same(key(v), e);

        Row row;
        auto put = [&row](int q, int col, float v) { row.cells[q][col] = cell(v); };
        const int from = in[0] ? 0 : in[2] ? 2 : 1;
        const Station& ls = st[from][cur[from]];
        // The label rounds the metres to one decimal from their single
        // precision value, as the comparison list always has.
        const float lm = static_cast<float>(ls.m);
        row.label = station_label(ls.km, lm);
        for (int v = 0; v < nvar; ++v) {
            if (!in[v]) continue;
            const Station& s = st[v][cur[v]];
            for (int q = 0; q < 3; ++q)
                if (s.q[q]) put(q, v, *s.q[q]);
        }
        // Differences where all compared variants meet (and both values
        // exist).
        const bool meet = nvar == 2 ? in[0] && in[1] : in[0] && in[1] && in[2];
        if (meet) {
            const Station& a = st[0][cur[0]];
            for (int v = 1; v < nvar; ++v) {
                const Station& b = st[v][cur[v]];
                for (int q = 0; q < 3; ++q)
                    if (a.q[q] && b.q[q]) put(q, v == 1 ? kDiff2 : kDiff3, *b.q[q] - *a.q[q]);
            }
        }
        for (int v = 0; v < nvar; ++v)
            if (in[v]) ++cur[v];
        rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace parvex
