// The extension passes: every cross section of the data set takes, from the
// extension profiles at its station (within 0.01), the points beyond its
// last point (right pass) and then the points before its first point (left
// pass), in the order of the extension file. A point of an extension
// profile goes to one cross section only. An extension profile that a
// pass did not offer to a cross section at its station, or whose station
// is that of none, is named afterwards. Stations and points are compared
// as read (in double precision), and the points taken keep their values
// as read.
#include <cmath>
#include <string>

#include "common/tolerance.hpp"
#include "extension/ostavin.hpp"

namespace ostavin {

namespace {

// The reader read point records for profile I and it has at least one
// point, so that it has a first and a last point to extend.
bool extendable(const wsp::Comwsp& c, const OstavinReader& rd, int I) {
    if (!rd.points_read(I)) return false;
    return c.IPE(I) >= 1 && c.IPE(I) <= c.lim.maxpts;
}

enum class Side { Right, Left };

// Moves every per-point value of profile I from point `from` to point
// `to`, and clears point `from`.
void move_point(wsp::Comwsp& c, OstavinReader& rd, int I, int from, int to) {
    rd.set_yz(I, to, rd.y(I, from), rd.z(I, from));
    c.RKST(I, to) = c.RKST(I, from);
    c.SVA(I, to) = c.SVA(I, from);
    c.dp(I, to) = c.dp(I, from);
    c.AX(I, to) = c.AX(I, from);
    c.AY(I, to) = c.AY(I, from);
    c.RW(I, to) = c.RW(I, from);
    c.HW(I, to) = c.HW(I, from);
    c.KFLAG(I, to) = c.KFLAG(I, from);
    rd.set_point(I, to, rd.point(I, from));
}

// Clears the per-point values of point J of profile I (a new point).
void clear_point(wsp::Comwsp& c, OstavinReader& rd, int I, int J) {
    rd.set_yz(I, J, 0.0, 0.0);
    c.RKST(I, J) = c.SVA(I, J) = c.dp(I, J) = c.AX(I, J) = c.AY(I, J) = 0.0f;
    c.RW(I, J) = c.HW(I, J) = 0.0;
    c.KFLAG(I, J) = 1;
    rd.set_point(I, J, OstavinReader::PointRead::none());
}

// Adds point (y, z) to profile I on the given side; false when the profile
// holds as many points as it can.
bool add_point(wsp::Comwsp& c, OstavinReader& rd, int I, Side side, double y, double z) {
    const int n = c.IPE(I);
    if (n >= c.lim.maxpts) return false;
    if (side == Side::Right) {
        clear_point(c, rd, I, n + 1);
    } else {
        for (int J = n; J >= 1; --J) move_point(c, rd, I, J, J + 1);
        clear_point(c, rd, I, 1);
        // The new first point takes the K value of the point it is put in
        // front of: without one the reader would give it the channel K value
        // of SA21, which the record may leave blank. (A new last point
        // takes the K value of the point before it from the reader.)
        OstavinReader::PointRead p = OstavinReader::PointRead::none();
        p.k = rd.kfile(I, 2);
        rd.set_point(I, 1, p);
        c.RKST(I, 1) = c.RKST(I, 2);
        // The marks (the point records as read move with their points) and
        // the bank indices follow their points.
        if (c.C8A(I) >= 1) ++c.C8A(I);
        if (c.C8B(I) >= 1) ++c.C8B(I);
        if (c.LE(I) >= 2) ++c.LE(I);
        if (c.IFE(I) >= 2) ++c.IFE(I);
    }
    const int J = side == Side::Right ? n + 1 : 1;
    c.IPE(I) = n + 1;
    rd.point_added(I);
    rd.set_yz(I, J, y, z);
    return true;
}

int pass(wsp::Comwsp& c, OstavinReader& rd, Extension& ext, const ScanOrder& so, wsp::Tool& tool, Side side) {
    const int ie = std::min(c.IE, c.lim.maxprf);
    if (ext.NERW <= 0 || ie <= 0) return 0;
    int refused = 0;
    // The scan of a profile ends at the first extension profile whose
    // station lies beyond the profile's station and its tolerance in the
    // direction of the data set (below STAT - 0.01 for falling stations,
    // above STAT + 0.01 for rising ones), so that stations less than 0.01
    // apart match whichever of the two is the larger. A profile that takes
    // no points is scanned all the same: an extension profile at its
    // station is matched, not lost.
    const bool rising = rd.stat(1) < rd.stat(ie);
    auto in_scan = [&](int k) { return so.step > 0 ? k <= so.last : k >= so.last; };
    for (int I = 1; I <= ie; ++I) {
        const bool takes = extendable(c, rd, I);
        const double stat = rd.stat(I);
        bool full_reported = false;
        for (int k = so.first; in_scan(k); k += so.step) {
            if (ext.open(k) <= 0) continue;
            const double est = ext.station(k);
            if (tol::micro_diff(rising ? est : stat, rising ? stat : est) > tol::micro(0.01)) {
                // The scan ends here: an extension profile after this one
                // at the profile's station, with points still open, is
                // not reached.
                for (int m = k + so.step; in_scan(m); m += so.step)
                    if (ext.open(m) > 0 && tol::closer(stat, ext.station(m), 0.01)) ext.missed(m) = 1;
                break;
            }
            if (!tol::closer(stat, est, 0.01)) continue;
            ext.matched(k) = 1;
            if (!takes) continue;
            for (int j = 1; j <= ext.NPE(k); ++j) {
                if (ext.taken(k, j)) continue;
                const double y = ext.y(k, j);
                const int n = c.IPE(I);
                const bool beyond = side == Side::Right ? y > rd.y(I, n) : y < rd.y(I, 1);
                if (!beyond) continue;
                if (!add_point(c, rd, I, side, y, ext.z(k, j))) {
                    if (!full_reported) {
                        tool.err_list({"**** Profil", c.STAT(I), " : Punktanzahl zu gross ****"});
                        tool.err(wsp::limit_record("MAXPKT", c.lim.maxpts));
                        full_reported = true;
                    }
                    ++refused;
                    continue;
                }
                ext.taken(k, j) = 1;
                --ext.open(k);
            }
        }
    }
    return refused;
}

}  // namespace

ScanOrder scan_order(const wsp::Comwsp& c, const Extension& ext, const wsp::DoublesReader* rd) {
    ScanOrder so{1, ext.NERW, 1};
    const int ie = std::min(c.IE, c.lim.maxprf);
    if (ext.NERW < 1 || ie < 1) return so;
    auto stat = [&](int I) { return rd ? rd->stat(I) : static_cast<double>(c.STAT(I)); };
    const double s1 = stat(1), se = stat(ie);
    const double e1 = ext.station(1), en = ext.station(ext.NERW);
    if ((se < s1 && en > e1) || (s1 < se && en < e1)) so = ScanOrder{ext.NERW, 1, -1};
    return so;
}

int extend_right(wsp::Comwsp& c, OstavinReader& rd, Extension& ext, const ScanOrder& so, wsp::Tool& tool) {
    return pass(c, rd, ext, so, tool, Side::Right);
}

int extend_left(wsp::Comwsp& c, OstavinReader& rd, Extension& ext, const ScanOrder& so, wsp::Tool& tool) {
    return pass(c, rd, ext, so, tool, Side::Left);
}

int report_unused(const Extension& ext, wsp::Tool& tool) {
    int unreached = 0;
    for (int k = 1; k <= ext.NERW; ++k) {
        if (ext.missed(k)) {
            tool.err_list({"**** Erweiterungsprofil", station_field(ext.station(k), ext.ESTAT(k)),
                           " : nicht erreicht, Stationen nicht in der Reihenfolge der WSP-Datei ****"});
            ++unreached;
        } else if (!ext.matched(k)) {
            tool.err_list({"**** Erweiterungsprofil", station_field(ext.station(k), ext.ESTAT(k)),
                           " : keine Station der WSP-Datei, nicht verwendet ****"});
        }
    }
    return unreached;
}

}  // namespace ostavin
