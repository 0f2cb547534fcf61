// The shared context of the export phases and the predicates every phase
// uses to decide which profiles have a profile file.
#include <algorithm>
#include <cmath>
#include <utility>

#include "export/ferox.hpp"

namespace ferox {

Export::Export(wsp::Comwsp& cc, wspio::Units& uu, wsp::Tool& t, FeroxReader& r, Job j)
    : c(cc), u(uu), tool(t), rd(r), job(std::move(j)) {
    prfnam.assign(c.lim.maxprf, wsp::blanks(60));
}

// IE is clamped to 0 through maxprf, so every loop bounded by ie() stays within the tables.
int Export::ie() const { return std::clamp(c.IE, 0, c.lim.maxprf); }

int Export::npts(int I) const {
    if (I < 1 || I > ie()) return 0;
    return std::clamp(c.IPE(I), 0, c.lim.maxpts);
}

int Export::idp(int I) const { return I >= 1 && I <= ie() ? c.IDP(I) : 0; }

int Export::ikd(int I) const { return I >= 1 && I <= ie() ? c.IKD(I) : 0; }

bool Export::structure_pair(int I) const {
    if (I < 2 || I > ie()) return false;
    return wsp::is_bridge_deck_pair(c.IDP(I), c.IKD(I));
}

bool Export::has_file(int I) const {
    if (I < 1 || I > ie()) return false;
    return !wsp::is_naudascher_medlarz(c.IDP(I)) && !fill_height(I) && !pair_second(I);
}

std::string Export::prf(int I) const {
    if (I < 1 || I > ie()) return wsp::blanks(12);
    return wsp::fixlen(prfnam(I), 12);
}

// Numbers profiles within runs of equal MFB state, restarting at each change; profiles whose MFB
// is " 0" stay at 0, and a pair's second profile repeats its predecessor's number. Example: " 0",
// " 1", " 1", " 0" give 0, 1, 2, 0.
int SpanCounter::next(const Export& x, int I) {
    if (x.pair_second(I)) return pos_;
    if (I >= 2) {
        const bool before = x.c.MFB(I - 1) == " 0";
        const bool here = x.c.MFB(I) == " 0";
        if (before != here) pos_ = 0;
        if (!here) ++pos_;
    } else {
        pos_ = 0;
    }
    return pos_;
}

// Linear interpolation; when X1 and X2 lie within 0.001 of each other, Y1 is returned instead of
// dividing by nearly zero. Example: X = 5 between (0, 0) and (10, 20) gives 10.
double frw(double X, double X1, double Y1, double X2, double Y2) {
    if (std::fabs(X2 - X1) <= 0.001) return Y1;
    return Y1 + (X - X1) / (X2 - X1) * (Y2 - Y1);
}

}  // namespace ferox
