// Plot-data reader: the QPO file that a water-surface calculation writes
// for drawing. One block per profile (a profile record, then one point
// record per further point, all with the profile's station), then
// optionally one block per further calculation variant (a line beginning
// "IVA", then one line per further profile) with the water level of each
// profile in that variant.
#include <cmath>
#include <string>
#include <string_view>

#include "kuro.hpp"
#include "fmtrec.hpp"

namespace kuro {

namespace {

// The line reader of the plot-data file: the next line that counts into
// CARD and KARTE ("DD"/"dd" lines are passed over); IERROR 999 at the end
// of the file (CARD and KARTE then keep their text), else 0. A line is
// always readable here (lines are bytes), so the read-error count of the
// call stays 0.
void readb(Kuro& k) {
    wsp::Comwsp& c = k.c;
    thread_local std::string line;
    for (;;) {
        ++c.IRECNR;
        wspio::InFile* in = k.u.in(c.IIN);
        if (in == nullptr || !in->getline(line)) {
            c.IERROR = 999;
            return;
        }
        c.CARD = wsp::fixlen(line, 120);
        c.KARTE = c.CARD.substr(0, 2);
        if (c.KARTE == "DD" || c.KARTE == "dd") continue;
        c.IERROR = 0;
        return;
    }
}

bool is_iva(const std::string& card) { return card.compare(0, 3, "IVA") == 0; }

}  // namespace

void wspb29(Kuro& k) {
    static const fmtrec::Format FPROF("(F10.4,F8.2,F8.3,4I3,2F7.2,2I2,F8.2,2I3)");
    static const fmtrec::Format FPOINT("(F10.4,16X,2I3,6X,2F7.2,2I2,F8.2,2I3)");
    static const fmtrec::Format FCHORD("(70X,4F8.0)");
    static const fmtrec::Format FSTATION("(F10.4)");
    static const fmtrec::Format FVAR("(9X,I2,F10.0,2F7.0)");
    wsp::Comwsp& c = k.c;
    wspio::Units& u = k.u;
    const int maxprf = c.lim.maxprf;
    const int maxpts = c.lim.maxpts;

    auto read_failure = [&] {
        u.put(c.LOGF, std::string_view("      ***** LESEFEHLER Datei *.QPO *****"));
        u.put(k.NRD, std::string_view("      ***** LESEFEHLER Datei *.QPO *****"));
        ++c.IERROR;
    };
    auto chord_failure = [&] {
        u.put(c.LOGF, std::string_view("      ***** LESEFEHLER *.QPO GK-WERTE *****"));
        u.put(k.NRD, std::string_view("      ***** LESEFEHLER *.QPO GK-WERTE *****"));
        ++c.IERROR;
    };

    int V = 1;
    c.IERROR = 0;
    readb(k);
    if (c.IERROR > 1) {
        // An empty file.
        read_failure();
        return;
    }

    int I = 1;
    bool at_end = false;
    for (; I <= maxprf; ++I) {
        c.KM(I) = 0;
        c.IE = I;
        float q = 0.0f;
        int iku = 0, iko = 0;
        // The station is kept in double precision: the records of the
        // profile are found by it (and the range of the steering file).
        double x0 = 0.0;
        if (fmtrec::read(FPROF, c.CARD,
                         {x0, k.ZWSP(I, 1), q, k.IPAM(I, 1), k.IREM(I, 1), c.LE(I), c.IFE(I), c.Y(I, 1),
                          c.Z(I, 1), k.IBK, k.IDPM(I, 1), k.RHKM(I, 1), iku, iko}) != fmtrec::Status::Ok) {
            read_failure();
            return;
        }
        k.STATD(I) = x0;
        c.X(I) = static_cast<float>(x0);
        // An ordinary profile: its bank and end points are marked.
        c.MFB(I) = " 0";
        k.IKU(I) = iku;
        k.IKO(I) = iko;
        if (k.IPAM(I, 1) <= 0) k.IPAM(I, 1) = 1;
        if (k.IREM(I, 1) <= 0) k.IREM(I, 1) = k.IPAM(I, 1) + 1;
        c.IPA(I) = k.IPAM(I, 1);
        c.RHK(I) = k.RHKM(I, 1);
        c.IDP(I) = k.IDPM(I, 1);
        if (iku > 0 || iko > 0) {
            if (fmtrec::read(FCHORD, c.CARD, {k.YUK(I, 1), k.ZUK(I, 1), k.YOK(I, 1), k.ZOK(I, 1)}) !=
                fmtrec::Status::Ok) {
                chord_failure();
                return;
            }
        }
        k.IVAR(1) = 1;

        // Point records of the profile; the first line of another station
        // ends it and stays in CARD for the next profile.
        int N = 2;
        bool ended = false;  // the profile ended before its points ran out of room
        for (int pass = 1; pass <= maxpts - 1; ++pass) {
            readb(k);
            if (c.IERROR == 999) {
                at_end = true;
                ended = true;
                break;
            }
            if (c.IERROR > 1) {
                read_failure();
                return;
            }
            if (is_iva(c.CARD)) {
                V = 2;
                ended = true;
                break;
            }
            double st = 0.0;
            int f1 = 0, f2 = 0;
            if (fmtrec::read(FPOINT, c.CARD,
                             {st, k.IPAM(I, N), k.IREM(I, N), c.Y(I, N), c.Z(I, N), k.IBK, k.IDPM(I, N),
                              k.RHKM(I, N), f1, f2}) != fmtrec::Status::Ok) {
                read_failure();
                return;
            }
            if (f1 > 0 || f2 > 0) {
                if (fmtrec::read(FCHORD, c.CARD, {k.YUK(I, N), k.ZUK(I, N), k.YOK(I, N), k.ZOK(I, N)}) !=
                    fmtrec::Status::Ok) {
                    chord_failure();
                    return;
                }
            }
            if (std::fabs(st - x0) > 0.001 + STATION_EPS) {
                ended = true;
                break;
            }
            ++N;
        }
        c.IPE(I) = N - 1;

        if (!ended) {
            // The profile holds no more points: further lines of its
            // station are passed over.
            c.IPE(I) = maxpts;
            bool reported = false;
            for (int pass = 1; pass <= maxpts - 1; ++pass) {
                readb(k);
                if (c.IERROR == 999) {
                    at_end = true;
                    break;
                }
                if (c.IERROR > 1) {
                    read_failure();
                    return;
                }
                if (is_iva(c.CARD)) {
                    V = 2;
                    break;
                }
                double st = 0.0;
                if (fmtrec::read(FSTATION, c.CARD, {st}) != fmtrec::Status::Ok) {
                    read_failure();
                    return;
                }
                if (std::fabs(st - x0) > 0.001 + STATION_EPS) break;
                if (!reported) {
                    u.list(k.NRD, {"ANZAHL DER PUNKTE ZU GROSS"});
                    reported = true;
                }
            }
        }

        // Positions relative to the first point, except for the special
        // profiles 13 to 19, which keep theirs.
        const int ipe = c.IPE(I);
        if (c.IDP(I) >= 13 && c.IDP(I) <= 19) {
            k.YRED(I) = 0.0f;
            k.IYV(I) = 0;
        } else {
            k.YRED(I) = c.Y(I, 1);
            k.IYV(I) = c.Y(I, 1) < c.Y(I, ipe) ? 1 : -1;
            for (int J = 1; J <= ipe; ++J) c.Y(I, J) = std::fabs(c.Y(I, J) - k.YRED(I));
        }

        if (at_end) {
            c.IERROR = 999;
            return;
        }
        if (V == 2) break;
    }

    if (I > maxprf) {
        c.IE = maxprf + 1;
        u.list(k.NRD, {"ANZAHL PROFILE ZU GROSS! MAXPRF = 1000"});
        c.IERROR = 9;
        return;
    }
    c.IE = I;

    // Variant blocks: the water level of every profile in each further
    // calculation variant.
    for (;;) {
        if (V > MAXWSP) {
            u.list(k.NRD, {"ZUVIELE WSP-VARIANTEN"});
            ++c.IERROR;
            return;
        }
        int iva = 0;
        float st = 0.0f, q = 0.0f;
        if (fmtrec::read(FVAR, c.CARD, {iva, st, k.ZWSP(1, V), q}) != fmtrec::Status::Ok) {
            read_failure();
            return;
        }
        k.IVAR(V) = iva;
        c.IVA = iva;
        for (int i = 2; i <= c.IE; ++i) {
            readb(k);
            if (c.IERROR == 999) return;
            if (c.IERROR > 1) {
                read_failure();
                return;
            }
            int nr = 0;
            if (fmtrec::read(FVAR, c.CARD, {nr, st, k.ZWSP(i, V), q}) != fmtrec::Status::Ok) {
                read_failure();
                return;
            }
        }
        readb(k);
        if (c.IERROR == 999) return;
        if (c.IERROR > 1) {
            read_failure();
            return;
        }
        ++V;
    }
}

}  // namespace kuro
