// The stations, distances, heights and discharges that a program carries
// from a data set into the files it writes, kept in double precision beside
// the data model.
//
// The data model holds them as single-precision reals, which keep about
// seven digits: a station of 300123.45 m is held as 300123.4375, and
// -150100.0 m turned into kilometres became -150.10001. A program that
// writes such values uses the reader below (instead of wsp::Reader), which
// keeps each one as read, so that the value written is the value read,
// rounded only by its layout. The data model itself is not changed: the
// programs that work with its single-precision values keep their results.
#pragma once

#include "common/files.hpp"
#include "reader/comwsp.hpp"
#include "reader/numconv.hpp"
#include "reader/wspein.hpp"

namespace wsp {

struct Doubles {
    explicit Doubles(const Limits& lim);

    Arr1<double> STAT;           // per profile: station in metres (SA20)
    Arr1<double> RLL, RLF, RLR;  // per profile: distances to the next profile (SA20)
    Arr1<double> Q;              // per profile: discharge (SA21, or taken over)
    Arr1<double> DKUK;           // per profile: lower chord height (SA21)
    Arr2<double> Y, Z;           // per point: position across and height (SA30)
};

// The value as read when the data model holds it (as its nearest
// single-precision real), else the data model's value: a value the reader
// took over, a check set or a program changed afterwards.
inline double held(double read, float model) { return to_real(read) == model ? read : static_cast<double>(model); }

// The shared reader, keeping the values of Doubles as each record gives
// them. A program with hooks of its own derives from it and calls these
// hooks from its own.
class DoublesReader : public Reader {
public:
    DoublesReader(Comwsp& c, wspio::Units& units, ReaderSettings settings = ReaderSettings());

    // The values kept as read, one accessor each: the value as read where
    // the data model holds it (held()), else the data model's value (one
    // the reader took over or derived, a check set, a program changed).
    // Every program reaches these values through them.
    double stat(int I) const { return held(d_.STAT(I), c.STAT(I)); }
    double rll(int I) const { return held(d_.RLL(I), c.RLL(I)); }
    double rlf(int I) const { return held(d_.RLF(I), c.RLF(I)); }
    double rlr(int I) const { return held(d_.RLR(I), c.RLR(I)); }
    double q(int I) const { return held(d_.Q(I), c.Q(I)); }
    double dkuk(int I) const { return held(d_.DKUK(I), c.DKUK(I)); }
    double y(int I, int J) const { return held(d_.Y(I, J), c.Y(I, J)); }
    double z(int I, int J) const { return held(d_.Z(I, J), c.Z(I, J)); }

    // A program's change of such a value: the data model gets its nearest
    // single-precision real, the value itself is kept beside it.
    void set_q(int I, double v);
    // The three distances of profile I to the next profile, all to `v`.
    void set_distances(int I, double v);
    // Point J of profile I at (y, z).
    void set_yz(int I, int J, double y, double z);

    // The store the reader's hooks fill as the records are read (made the
    // values held() gives by settle()); the values are read through the
    // accessors above.
    Doubles& doubles() { return d_; }
    const Doubles& doubles() const { return d_; }

    // Called once the data set is read: every value is made the one held()
    // gives for its member of the data model (of profiles 1..IE and of
    // their points, at least three of each), a discharge taken over with
    // the value of the profile before.
    void settle();

protected:
    // SA20: the station (a double) and the three distances of columns
    // 17-40; the profile starts without discharge and lower chord, which
    // its SA21 gives.
    void sa20_read(int I) override;
    // SA21 (CARD still holds it): the discharge of columns 13-20 and the
    // lower chord height of columns 53-60.
    void kind_derived(int I) override;
    // SA30: position across and height of columns 13-36.
    void point_read(int I, int J, const PointRec& p) override;

private:
    Doubles d_;
};

}  // namespace wsp
