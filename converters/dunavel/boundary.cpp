// DUNAVEL: the downstream boundary of each flow variant, chosen among the
// boundary entries of the steady-flow file.
#include <string>
#include <utility>

#include "converters/dunavel/converter.hpp"

namespace dunavel {

// A boundary entry begins: an entry without its "Boundary for" line (an
// older file) is the entry of the profile after the one of the entry
// before.
BoundaryEntry& Dunavel::begin_boundary(BoundaryEntry&& b) {
    if (!b.named) b.profile = bound_.empty() ? 1 : bound_.back().profile + 1;
    return bound_.emplace_back(std::move(b));
}

// The downstream boundary of each variant. The data set begins at the
// geometry file's last cross section, so variant V takes the entry for
// profile V of that cross section's reach (an entry without a reach, or a
// geometry file without reaches, counts as that reach's). When that entry
// has no downstream boundary (Dn Type 0: the reach ends at a junction; or
// no "Dn Type=" line) or there is none, the first entry for profile V that has
// one gives it, and the log names its reach. A variant without any such
// entry keeps the code, level and slope of the variant before (code 1,
// level 100.0, slope 0 before the first), and the log says so. The code
// from the type: 1 known water level gives 1, 2 critical depth 4, 3 normal
// depth 5, another type keeps the code of the variant before; level and
// slope are the entry's own (100.0 and 0 where it gives none).
void Dunavel::choose_boundaries() {
    const Profile& last = prof_.back();
    const std::string* own = last.reach >= 0 ? &reaches_[static_cast<std::size_t>(last.reach)].name : nullptr;
    auto of_own_reach = [&](const BoundaryEntry& b) { return !b.named || !own || b.reach == *own; };
    auto downstream = [](const BoundaryEntry& b) { return b.has_type && b.type != 0; };

    VariantBoundary vb;
    for (int v = 1; v <= nvar_; ++v) {
        const BoundaryEntry* use = nullptr;
        for (const BoundaryEntry& b : bound_) {
            if (b.profile == v && of_own_reach(b)) {
                use = &b;
                break;
            }
        }
        if (!use || !downstream(*use)) {
            use = nullptr;
            for (const BoundaryEntry& b : bound_) {
                if (b.profile == v && downstream(b)) {
                    use = &b;
                    break;
                }
            }
            if (use) fr_.log({"  Randbedingung Variante", v, "aus Strecke " + use->reach});
        }
        if (use) {
            if (use->type == 1) vb.code = 1;
            if (use->type == 2) vb.code = 4;
            if (use->type == 3) vb.code = 5;
            vb.wsp = use->has_known ? use->known * factor_ : 100.0;
            vb.sjo = use->has_slope ? use->slope : 0.0;
        } else {
            fr_.log({"  keine Randbedingung fuer Variante", v, ": Kennung, Wasserstand und Gefaelle wie zuvor"});
        }
        variants_.push_back(vb);
    }
}

}  // namespace dunavel
