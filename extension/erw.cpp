// The extension file: a heading line, then one surveyed point per line in
// free format (NR, station, kind, RW, HW, z, y; decimal commas allowed),
// each line read whole. Points of kind 11 are grouped into extension
// profiles by their station; a line whose NR is 0 or negative ends the
// data. A file that holds no line after its heading holds no profile.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "common/fmtrec.hpp"
#include "common/tolerance.hpp"
#include "converters/frame.hpp"
#include "extension/ostavin.hpp"
#include "reader/numconv.hpp"

namespace ostavin {

Extension::Extension() {
    ESTAT.assign(kMaxErw, 0.0f);
    EKENN.assign(kMaxErw, 0);
    NPE.assign(kMaxErw, 0);
    EY.assign(kMaxErw, kMaxErwPts, 0.0f);
    EZ.assign(kMaxErw, kMaxErwPts, 0.0f);
    d.ESTAT.assign(kMaxErw, 0.0);
    d.EY.assign(kMaxErw, kMaxErwPts, 0.0);
    d.EZ.assign(kMaxErw, kMaxErwPts, 0.0);
    open.assign(kMaxErw, 0);
    taken.assign(kMaxErw, kMaxErwPts, 0);
    matched.assign(kMaxErw, 0);
    missed.assign(kMaxErw, 0);
}

void readerwline(wspio::Units& units, int unit, int& iend, int& ierr, std::string& line) {
    ierr = 0;
    std::string raw;
    if (!units.getline(unit, raw)) {
        iend = 1;
        return;
    }
    // The line whole, whatever its length; a shorter one filled with
    // blanks to 120 columns.
    line = std::move(raw);
    if (line.size() < 120) line.resize(120, ' ');
    for (char& ch : line)
        if (ch == ',') ch = '.';
}

namespace {

// One point line read whole: NR, station, kind, RW, HW, z, y (in double
// precision, as the values are carried into the new file).
struct PointLine {
    int nr = 0;
    double station = 0.0;
    int kind = 0;
    double rw = 0.0, hw = 0.0;
    double z = 0.0, y = 0.0;
};

// Station of extension profile k, and y and z of its point j, from a point
// line: as read, and as the nearest single-precision reals in the tables.
void take(Extension& ext, int k, int j, const PointLine& p) {
    ext.ESTAT(k) = wsp::to_real(p.station);
    ext.d.ESTAT(k) = p.station;
    ext.EKENN(k) = p.kind;
    ext.EZ(k, j) = wsp::to_real(p.z);
    ext.d.EZ(k, j) = p.z;
    ext.EY(k, j) = wsp::to_real(p.y);
    ext.d.EY(k, j) = p.y;
    ext.NPE(k) = j;
}

// The tables hold the stations, y and z as single-precision reals too: a
// value beyond their range does not read.
bool single_range(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

// A line that does not hold the values asked for is a read error.
bool read_whole(const std::string& line, PointLine& p) {
    return conv::read_free(line, {p.nr, p.station, p.kind, p.rw, p.hw, p.z, p.y}) == fmtrec::Status::Ok &&
           single_range(p.station) && single_range(p.z) && single_range(p.y);
}

}  // namespace

void readerw(wspio::Units& units, wsp::Tool& tool, int unit, std::string_view name, int& iend, int& ierr,
             Extension& ext, int msgno) {
    std::string line(120, ' ');
    int k = 0;
    int j = 0;

    // The read-error path: the data end, no extension profile is used. The
    // file and the number of the line follow the message and the line.
    auto read_error = [&] {
        const wspio::InFile* f = units.in(unit);
        tool.err_list({"**** Lesefehler Datei ", msgno, " ****"});
        tool.err_list({line});
        tool.err_list({"     Datei : ", name});
        tool.err_list({"     Zeile : ", f ? static_cast<int>(f->lines_read()) : 0});
        ++ierr;
        iend = 1;
    };
    // The file holds more than the tables: the data end, no extension
    // profile is used, and the caller ends the run.
    auto beyond = [&](Extension::Beyond what, float at) {
        ext.beyond = what;
        ext.beyond_at = at;
        iend = 1;
    };

    // The heading, then one point per line.
    int e = 0;
    readerwline(units, unit, iend, e, line);
    bool first = true;
    PointLine p;
    for (;;) {
        readerwline(units, unit, iend, e, line);
        if (iend > 0) break;
        // NR, station and kind first; they are held apart from the tables
        // (NR is the number of the point, not of a profile).
        int nr = 0, kind = 0;
        double station = 0.0;
        if (conv::read_free(line, {nr, station, kind}) != fmtrec::Status::Ok || !single_range(station))
            return read_error();
        // The first data line is read as every other line, but for its
        // number: one of kind 11 starts the first profile whatever its NR.
        const bool first_point = first && kind == 11;
        first = false;
        if (nr <= 0 && !first_point) break;
        if (kind != 11) continue;
        if (k > 0 && tol::closer(station, ext.station(k), 0.05)) {
            // The next point of the current profile.
            if (j >= kMaxErwPts) return beyond(Extension::Beyond::Points, ext.ESTAT(k));
            ++j;
            if (!read_whole(line, p)) return read_error();
            take(ext, k, j, p);
        } else {
            // A new profile.
            if (k >= kMaxErw) return beyond(Extension::Beyond::Profiles, wsp::to_real(station));
            ++k;
            j = 1;
            if (!read_whole(line, p)) return read_error();
            take(ext, k, 1, p);
        }
    }
    // A file without a line after its heading holds no extension profile.
    ext.no_data = first;
    ext.NERW = k;
    for (int m = 1; m <= k; ++m) ext.open(m) = ext.NPE(m);
    iend = 1;
}

}  // namespace ostavin
