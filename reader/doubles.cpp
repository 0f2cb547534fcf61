// The reader that keeps the carried values in double precision.
#include "reader/doubles.hpp"

#include <algorithm>
#include <utility>

#include "common/fmtrec.hpp"

namespace wsp {

Doubles::Doubles(const Limits& lim)
    : STAT(lim.maxprf, 0.0),
      RLL(lim.maxprf + 1, 0.0),
      RLF(lim.maxprf + 1, 0.0),
      RLR(lim.maxprf + 1, 0.0),
      Q(lim.maxprf, 0.0),
      DKUK(lim.maxprf, 0.0),
      Y(lim.maxprf, lim.maxpts, 0.0),
      Z(lim.maxprf, lim.maxpts, 0.0) {}

DoublesReader::DoublesReader(Comwsp& cw, wspio::Units& units, ReaderSettings settings)
    : Reader(cw, units, std::move(settings)), d_(cw.lim) {}

void DoublesReader::sa20_read(int I) {
    static const fmtrec::Format F("(16X,3F8.2)");
    d_.STAT(I) = station_;
    fmtrec::read(F, c.CARD, {d_.RLL(I), d_.RLF(I), d_.RLR(I)});
    d_.Q(I) = 0.0;
    d_.DKUK(I) = 0.0;
}

void DoublesReader::kind_derived(int I) {
    static const fmtrec::Format F("(12X,F8.2,32X,F8.2)");
    fmtrec::read(F, c.CARD, {d_.Q(I), d_.DKUK(I)});
}

void DoublesReader::point_read(int I, int J, const PointRec&) {
    static const fmtrec::Format F("(12X,2F12.3)");
    if (d_.Y.valid(I, J)) fmtrec::read(F, c.CARD, {d_.Y(I, J), d_.Z(I, J)});
}

void DoublesReader::set_q(int I, double v) {
    c.Q(I) = to_real(v);
    d_.Q(I) = v;
}

void DoublesReader::set_distances(int I, double v) {
    c.RLL(I) = c.RLF(I) = c.RLR(I) = to_real(v);
    d_.RLL(I) = d_.RLF(I) = d_.RLR(I) = v;
}

void DoublesReader::set_yz(int I, int J, double y, double z) {
    c.Y(I, J) = to_real(y);
    c.Z(I, J) = to_real(z);
    d_.Y(I, J) = y;
    d_.Z(I, J) = z;
}

namespace {

void agree(double& v, float model) { v = held(v, model); }

}  // namespace

void DoublesReader::settle() {
    const int ie = std::clamp(c.IE, 0, c.lim.maxprf);
    for (int I = 1; I <= ie; ++I) {
        agree(d_.STAT(I), c.STAT(I));
        agree(d_.RLL(I), c.RLL(I));
        agree(d_.RLF(I), c.RLF(I));
        agree(d_.RLR(I), c.RLR(I));
        agree(d_.DKUK(I), c.DKUK(I));
        // A discharge left out is the one of the profile before.
        if (to_real(d_.Q(I)) != c.Q(I))
            d_.Q(I) = I > 1 && c.Q(I) == c.Q(I - 1) ? d_.Q(I - 1) : static_cast<double>(c.Q(I));
        // The points read, and at least three: a profile file may show
        // points beyond the count read (the three points of a bridge's
        // ground line).
        const int n = std::min(std::max(c.IPE(I), 3), c.lim.maxpts);
        for (int J = 1; J <= n; ++J) {
            agree(d_.Y(I, J), c.Y(I, J));
            agree(d_.Z(I, J), c.Z(I, J));
        }
    }
}

}  // namespace wsp
