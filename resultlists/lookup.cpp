// Station lookup: GOLMIRA's own reader of the profile records of the LWA
// file. For every station block of the result file it finds the profile of
// that station, reads its points and works out the bank heights, the
// widths of the water surface left and right of the lowest point, the
// marks of both sides and the branch number.
#include <cmath>

#include "common/fmtrec.hpp"
#include "resultlists/golmira.hpp"

namespace golmira {

double profile_tolerance(double stat) {
    if (stat <= 9999.0) return 0.05;
    if (stat <= 99999.0) return 0.09;
    return 0.5;
}

void profile_banks(const std::vector<Point>& pts, std::string_view typ, double W, Lowest& low, Banks& b) {
    const int ipe = static_cast<int>(pts.size());
    const auto Y = [&](int j) { return pts[static_cast<std::size_t>(j - 1)].y; };
    const auto Z = [&](int j) { return pts[static_cast<std::size_t>(j - 1)].z; };
    const auto code = [&](int j) -> const std::string& { return pts[static_cast<std::size_t>(j - 1)].code; };
    const bool modePA = typ == "PA";
    const bool modeLU = typ == "LU";

    // Limit points of the profile: the last "PA" and the last "PE" point.
    int lastPA = 0, lastPE = 0;
    for (int j = 1; j <= ipe; ++j) {
        if (code(j) == "PA") lastPA = j;
        if (code(j) == "PE") lastPE = j;
    }

    // Bank points.
    int IL = 1, IR = ipe;
    if (modePA) {
        if (lastPA > 0) IL = lastPA;
        if (lastPE > 0) IR = lastPE;
    } else if (modeLU) {
        for (int j = 1; j <= ipe; ++j) {
            if (code(j) == "PA" || code(j) == "LU") IL = j;
            if (code(j) == "PE" || code(j) == "RU") IR = j;
        }
    }
    b.ULI = Z(IL);
    b.URE = Z(IR);

    // Lowest point of the bank range; a point marked "L" or "R" gives the
    // bank height of its side (the last one wins).
    double ZTIEF = 1.0e6;
    bool taken = false;
    for (int j = IL; j <= IR; ++j) {
        if (Z(j) < ZTIEF) {
            ZTIEF = Z(j);
            low.JTIEF = j;
            low.YTIEF = Y(j);
            taken = true;
        } else if (tol::closer(Z(j), ZTIEF, 0.01)) {
            // A flat bottom: the lowest point moves on to the middle of the
            // last pair of near-equal points.
            ZTIEF = Z(j);
            low.JTIEF = j;
            low.YTIEF = j > 1 ? (Y(j - 1) + Y(j)) / 2.0 : Y(j);
            taken = true;
        }
        if (pts[static_cast<std::size_t>(j - 1)].marker == 'R') b.URE = Z(j);
        if (pts[static_cast<std::size_t>(j - 1)].marker == 'L') b.ULI = Z(j);
    }
    if (!taken) {
        // An empty bank range (its points out of order) or no height below
        // the search start: the first bank point stands for the lowest one.
        low.JTIEF = IL;
        low.YTIEF = Y(IL);
    }
    const int JT = low.JTIEF;
    const double YT = low.YTIEF;

    // Limits of the water line.
    int JA = 1, JE = ipe;
    if (modePA) {
        if (lastPA > 0) JA = lastPA;
        if (lastPE > 0) JE = lastPE;
    }

    b.MARKL = ' ';
    b.MARKR = ' ';

    // Right side: the first segment from the lowest point on that the
    // water line crosses.
    if (Z(JE) < W) {
        b.MARKR = '>';
        b.BRE = Y(ipe) - YT;
    } else {
        bool found = false;
        double line = 0.0;
        for (int j = JT; j <= JE - 1 && !found; ++j) {
            if (Z(j) <= W && W <= Z(j + 1)) {
                found = true;
                const double dy = Y(j + 1) - Y(j);
                if (tol::closer(Y(j + 1), Y(j), 1.0e-4)) {
                    line = Y(j);
                } else {
                    const double s = (Z(j + 1) - Z(j)) / dy;
                    // A level segment at the water level is under water to
                    // its far end.
                    line = s == 0.0 ? Y(j + 1) : Y(j) + (W - Z(j)) / s;
                    if (std::fabs(s) < 0.1) b.MARKR = '~';
                }
            }
        }
        // No crossing (the water stays below the segments, or the lowest
        // point is the limit point): no width on this side.
        b.BRE = found ? line - YT : 0.0;
    }

    // Left side, from the lowest point down to the limit point.
    if (W > Z(JA)) {
        b.MARKL = '<';
        b.BLI = YT - Y(1);
    } else {
        bool found = false;
        double line = 0.0;
        for (int j = JT; j >= JA + 1 && !found; --j) {
            if (Z(j - 1) >= W && W >= Z(j)) {
                found = true;
                const double dy = Y(j) - Y(j - 1);
                if (tol::closer(Y(j), Y(j - 1), 1.0e-4)) {
                    line = Y(j);
                } else {
                    const double s = (Z(j) - Z(j - 1)) / dy;
                    line = s == 0.0 ? Y(j - 1) : Y(j) + (W - Z(j)) / s;
                    if (std::fabs(s) < 0.1) b.MARKL = '~';
                }
            }
        }
        b.BLI = found ? YT - line : 0.0;
    }
}

bool Lookup::next(std::string& line) {
    wspio::InFile* f = r_.u.in(kUnitLwa);
    return f != nullptr && f->getline(line);
}

void Lookup::next_in_profile(std::string& line) {
    if (next(line)) return;
    // The file ends inside the records of the profile.
    r_.tool.err_list({"**** FEHLER EINGABEDATEI ****"});
    r_.tool.err_list({"     Daten unvollstaendig: ", trim_right(r_.inname)});
    end_of_run(r_);
}

void Lookup::unreadable(std::string_view line) {
    r_.tool.err_list({"**** FEHLER EINGABEDATEI ****"});
    r_.tool.err_list({"     Lesefehler in ", trim_right(r_.inname)});
    r_.tool.err(line);
    end_of_run(r_);
}

namespace {

bool is_code(std::string_view line, const char* code) { return column(line, 1) == code[0] && column(line, 2) == code[1]; }

}  // namespace

bool Lookup::datwsp(double W, double station, Banks& b) {
    static const fmtrec::Format F20("(I2,F10.3,I4,50X,I4)");
    static const fmtrec::Format FHEAD("(A)");
    static const fmtrec::Format FCMP("(A,3(2X,F20.10))");
    static const fmtrec::Format FDKUK("(52X,F8.2)");
    static const fmtrec::Format FPT("(I2,13X,F9.2,F12.2,1X,A2,A1)");

    // Search for the profile, onwards from where the previous call stopped;
    // at the end of the file from its start again. A station that is not in
    // the file is given up after the sixth pass.
    std::string line;
    int rewinds = 0, ipe = 0, ivz = 0;
    for (;;) {
        if (!next(line)) {
            if (wspio::InFile* f = r_.u.in(kUnitLwa)) f->rewind();
            ++rewinds;
            if (rewinds >= 3) r_.tool.err_list({"Stat nicht gefunden:", fmtrec::shortest(station)});
            if (rewinds >= 6) {
                r_.u.put(kUnitErr, FHEAD,
                         {" Vergleich:               statwsp               station     station - statwsp"});
                r_.u.put(kUnitErr, FCMP, {" Vergleich:", last_stat_, station, station - last_stat_});
                return false;
            }
            continue;
        }
        int code = 0, n = 0, v = 0;
        double stat = 0.0;
        if (fmtrec::read(F20, line, {code, stat, n, v}) != fmtrec::Status::Ok) continue;
        last_stat_ = stat;
        if (code != 20) continue;
        if (tol::within(stat, station, profile_tolerance(stat))) {
            ipe = n;
            ivz = v;
            break;
        }
    }
    b.IVZ = ivz;

    const auto skip_marked = [&]() {
        // One line each, in this order, for a "23", a "dd" and a "DD" line.
        if (is_code(line, "23")) next_in_profile(line);
        if (is_code(line, "dd")) next_in_profile(line);
        if (is_code(line, "DD")) next_in_profile(line);
    };

    next_in_profile(line);
    skip_marked();
    const bool has21 = !is_code(line, "30");
    if (has21) {
        const char c77 = column(line, 77), c78 = column(line, 78);
        const bool ordinary = (c77 == '5' && c78 == '5') || (c77 == '6' && c78 == '6');
        if (!ordinary && c77 >= '1' && c77 <= '5') {
            // Culvert: the soffit is the bank on both sides.
            double dkuk = 0.0;
            if (fmtrec::read(FDKUK, line, {dkuk}) != fmtrec::Status::Ok) unreadable(line);
            for (int k = 1; k <= ipe; ++k) {
                next_in_profile(line);
                skip_marked();
            }
            b.ULI = b.URE = dkuk;
            b.MARKL = b.MARKR = 'd';
            b.BLI = b.BRE = 0.0;
            return true;
        }
    }

    if (ipe < 1 || ipe > kMaxPoints) {
        r_.tool.err_list({"*** Punktanzahl unzulaessig ***"});
        static const fmtrec::Format FLIM("(1X,A,' = ',I4)");
        r_.u.put(kUnitErr, FLIM, {"MAXPKT", kMaxPoints});
        r_.tool.err_list({"Station:", fmtrec::shortest(station)});
        end_of_run(r_);
    }

    pts_.assign(static_cast<std::size_t>(ipe), Point{});
    if (has21) {
        next_in_profile(line);
        if (!is_code(line, "30")) next_in_profile(line);
    }
    for (int k = 1; k <= ipe; ++k) {
        if (k > 1) {
            next_in_profile(line);
            skip_marked();
        }
        Point& p = pts_[static_cast<std::size_t>(k - 1)];
        int code = 0;
        std::string marker;
        if (fmtrec::read(FPT, line, {code, p.y, p.z, fmtrec::text(p.code, 2), fmtrec::text(marker, 1)}) !=
            fmtrec::Status::Ok)
            unreadable(line);
        p.marker = marker[0];
    }
    profile_banks(pts_, r_.typ, W, low_, b);
    return true;
}

}  // namespace golmira
