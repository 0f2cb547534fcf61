// The vegetation file: per station block the values of the left and right
// separation surfaces between main channel and forelands, for the
// flow-resistance methods with vegetation (NHYD 5, 6, 7). The K-th block
// belongs to profile K.
#include <cmath>

#include "checklist/tolbrin.hpp"
#include "common/fmtrec.hpp"
#include "resultfile/ergfile.hpp"

namespace tolbrin {

namespace {

// Reads the values of one separation-surface line for profile k.
void surface(Run& r, std::string_view line, int k, wsp::Arr1<float>& htr,
             wsp::Arr1<float>& lamtr, wsp::Arr1<float>& vtr) {
    static const fmtrec::Format F7("(48X,3F7.2)");
    // NHYD 6: a further value in columns 38-44 is read but not used.
    static const fmtrec::Format F6("(23X,F7.3,7X,F7.2,F7.2)");
    static const fmtrec::Format F5("(23X,F7.3,7X,F7.2)");
    float h = 0.f, l = 0.f, v = 0.f, unused = 0.f;
    fmtrec::Status st = fmtrec::Status::Ok;
    switch (r.c.NHYD) {
        case 7: st = fmtrec::read(F7, line, {h, l, v}); break;
        case 6: st = fmtrec::read(F6, line, {h, unused, l}); break;
        default: st = fmtrec::read(F5, line, {h, l}); break;
    }
    if (st != fmtrec::Status::Ok) internal_read_error(r, line);
    htr(k) = h;
    lamtr(k) = l;
    if (r.c.NHYD == 7) vtr(k) = v;
}

}  // namespace

void read_vegetation(Run& r) {
    static const fmtrec::Format FLOG("(A,A60)");
    static const fmtrec::Format FSTAT("(15X,I5,2X,F6.2)");
    r.u.put(kUnitLog, FLOG, {" Lese Bewuchsdaten, Datei: ", wsp::fixlen(r.names[2], 60)});
    wsp::Comwsp& c = r.c;
    if (c.NHYD < 5 || c.NHYD > 7) return;

    wspio::InFile* f = r.u.in(kUnitVeg);
    std::string line;
    for (int k = 0;;) {
        do {
            if (!erg::next_line(f, line)) return;
        } while (!erg::contains(line, "Station "));
        // The arrays hold one block per profile; further blocks are not read.
        if (k >= kMaxPrf) return;
        ++k;
        if (fmtrec::read(FSTAT, line, {c.KM(k), c.STAT(k)}) != fmtrec::Status::Ok)
            internal_read_error(r, line);
        // The second pass over the stations has begun.
        if (k > 1 && c.KM(k) == c.KM(1) && std::fabs(c.STAT(k) - c.STAT(1)) < 0.001f) return;

        do {
            if (!erg::next_line(f, line)) return;
        } while (!erg::contains(line, "Trennfl"));
        if (!erg::next_line(f, line)) return;  // not read
        if (!erg::next_line(f, line)) return;
        surface(r, line, k, r.HTRL, r.LAMTRL, r.VTRL);
        if (!erg::next_line(f, line)) return;
        surface(r, line, k, r.HTRR, r.LAMTRR, r.VTRR);
    }
}

}  // namespace tolbrin
