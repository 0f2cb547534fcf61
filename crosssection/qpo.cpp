// Plot-data reader: the QPO file that a water-surface calculation writes
// for drawing. One block per profile (a profile record, then one point
// record per further point, all with the profile's station), then
// optionally one block per further calculation variant (a line beginning
// "IVA", then one line per further profile) with the water level of each
// profile in that variant.
#include <cmath>
#include <string>
#include <string_view>

#include "common/fmtrec.hpp"
#include "common/tolerance.hpp"
#include "crosssection/kuro.hpp"

namespace kuro {

namespace {

bool is_iva(const std::string& card) { return card.compare(0, 3, "IVA") == 0; }

// The reader of one plot-data file (wspb29): its line buffer and the blocks
// of the file.
class QpoReader {
public:
    explicit QpoReader(Kuro& k) : k_(k), c_(k.c), u_(k.u) {}

    // The whole file, from its first line to its end.
    void read();

private:
    // What follows a profile block.
    enum class After { Profile, Variants, EndOfFile, Failure };

    // readb: the next line that counts into CARD and KARTE ("DD"/"dd" lines
    // are passed over); IERROR 999 at the end of the file (CARD and KARTE
    // then keep their text), else 0. A line is always readable here (lines
    // are bytes), so the read-error count of the call stays 0.
    void readb();
    // The block of profile I, from its profile record in CARD.
    After profile_block(int I);
    // Further lines of profile I's station when the profile holds no more
    // points: passed over, however many (x0 its station), so that the next
    // profile is read from its own first line.
    After overflow_points(double x0);
    // Positions of profile I made relative to its first point.
    void relative_positions(int I);
    // The variant blocks, from the first "IVA" line in CARD.
    void variant_blocks();

    void read_failure();
    void chord_failure();

    Kuro& k_;
    wsp::Comwsp& c_;
    wspio::Units& u_;
    std::string line_;  // the line as read, before it goes into CARD
};

void QpoReader::readb() {
    for (;;) {
        ++c_.IRECNR;
        wspio::InFile* in = u_.in(c_.IIN);
        if (in == nullptr || !in->getline(line_)) {
            c_.IERROR = 999;
            return;
        }
        c_.CARD = wsp::fixlen(line_, 120);
        c_.KARTE = c_.CARD.substr(0, 2);
        if (c_.KARTE == "DD" || c_.KARTE == "dd") continue;
        c_.IERROR = 0;
        return;
    }
}

void QpoReader::read_failure() {
    u_.put(c_.LOGF, std::string_view("      ***** LESEFEHLER Datei *.QPO *****"));
    u_.put(k_.NRD, std::string_view("      ***** LESEFEHLER Datei *.QPO *****"));
    ++c_.IERROR;
}

void QpoReader::chord_failure() {
    u_.put(c_.LOGF, std::string_view("      ***** LESEFEHLER *.QPO GK-WERTE *****"));
    u_.put(k_.NRD, std::string_view("      ***** LESEFEHLER *.QPO GK-WERTE *****"));
    ++c_.IERROR;
}

void QpoReader::read() {
    const int maxprf = c_.lim.maxprf;
    c_.IERROR = 0;
    readb();
    if (c_.IERROR > 1) {
        // An empty file.
        read_failure();
        return;
    }

    int I = 1;
    for (; I <= maxprf; ++I) {
        const After after = profile_block(I);
        if (after == After::Failure) return;
        if (after == After::EndOfFile) {
            c_.IERROR = 999;
            return;
        }
        if (after == After::Variants) break;
    }
    if (I > maxprf) {
        c_.IE = maxprf + 1;
        u_.list(k_.NRD, {"ANZAHL PROFILE ZU GROSS! MAXPRF = 1000"});
        c_.IERROR = 9;
        return;
    }
    c_.IE = I;
    variant_blocks();
}

QpoReader::After QpoReader::profile_block(int I) {
    static const fmtrec::Format FPROF("(F10.4,F8.2,F8.3,4I3,2F7.2,2I2,F8.2,2I3)");
    static const fmtrec::Format FPOINT("(F10.4,16X,2I3,6X,2F7.2,2I2,F8.2,2I3)");
    static const fmtrec::Format FCHORD("(70X,4F8.0)");
    const int maxpts = c_.lim.maxpts;
    c_.KM(I) = 0;
    c_.IE = I;
    float q = 0.0f;
    int iku = 0, iko = 0;
    // The station is kept in double precision: the records of the profile
    // are found by it (and the range of the steering file).
    double x0 = 0.0;
    if (fmtrec::read(FPROF, c_.CARD,
                     {x0, k_.ZWSP(I, 1), q, k_.IPAM(I, 1), k_.IREM(I, 1), c_.LE(I), c_.IFE(I), c_.Y(I, 1),
                      c_.Z(I, 1), k_.IBK, k_.IDPM(I, 1), k_.RHKM(I, 1), iku, iko}) != fmtrec::Status::Ok) {
        read_failure();
        return After::Failure;
    }
    k_.STATD(I) = x0;
    c_.X(I) = static_cast<float>(x0);
    // An ordinary profile: its bank and end points are marked.
    c_.MFB(I) = " 0";
    k_.IKU(I) = iku;
    k_.IKO(I) = iko;
    if (k_.IPAM(I, 1) <= 0) k_.IPAM(I, 1) = 1;
    if (k_.IREM(I, 1) <= 0) k_.IREM(I, 1) = k_.IPAM(I, 1) + 1;
    c_.IPA(I) = k_.IPAM(I, 1);
    c_.RHK(I) = k_.RHKM(I, 1);
    c_.IDP(I) = k_.IDPM(I, 1);
    if (iku > 0 || iko > 0) {
        if (fmtrec::read(FCHORD, c_.CARD, {k_.YUK(I, 1), k_.ZUK(I, 1), k_.YOK(I, 1), k_.ZOK(I, 1)}) !=
            fmtrec::Status::Ok) {
            chord_failure();
            return After::Failure;
        }
    }
    k_.IVAR(1) = 1;

    // Point records of the profile; the first line of another station
    // ends it and stays in CARD for the next profile.
    After after = After::Profile;
    int N = 2;
    bool full = true;  // the points ran out of room before the profile ended
    for (int pass = 1; pass <= maxpts - 1; ++pass) {
        readb();
        if (c_.IERROR == 999) {
            after = After::EndOfFile;
            full = false;
            break;
        }
        if (c_.IERROR > 1) {
            read_failure();
            return After::Failure;
        }
        if (is_iva(c_.CARD)) {
            after = After::Variants;
            full = false;
            break;
        }
        double st = 0.0;
        int f1 = 0, f2 = 0;
        if (fmtrec::read(FPOINT, c_.CARD,
                         {st, k_.IPAM(I, N), k_.IREM(I, N), c_.Y(I, N), c_.Z(I, N), k_.IBK, k_.IDPM(I, N),
                          k_.RHKM(I, N), f1, f2}) != fmtrec::Status::Ok) {
            read_failure();
            return After::Failure;
        }
        if (f1 > 0 || f2 > 0) {
            if (fmtrec::read(FCHORD, c_.CARD, {k_.YUK(I, N), k_.ZUK(I, N), k_.YOK(I, N), k_.ZOK(I, N)}) !=
                fmtrec::Status::Ok) {
                chord_failure();
                return After::Failure;
            }
        }
        if (!tol::within(st, x0, 0.001)) {
            full = false;
            break;
        }
        ++N;
    }
    c_.IPE(I) = N - 1;

    if (full) {
        c_.IPE(I) = maxpts;
        after = overflow_points(x0);
        if (after == After::Failure) return after;
    }
    relative_positions(I);
    return after;
}

QpoReader::After QpoReader::overflow_points(double x0) {
    static const fmtrec::Format FSTATION("(F10.4)");
    bool reported = false;
    for (;;) {
        readb();
        if (c_.IERROR == 999) return After::EndOfFile;
        if (c_.IERROR > 1) {
            read_failure();
            return After::Failure;
        }
        if (is_iva(c_.CARD)) return After::Variants;
        double st = 0.0;
        if (fmtrec::read(FSTATION, c_.CARD, {st}) != fmtrec::Status::Ok) {
            read_failure();
            return After::Failure;
        }
        if (!tol::within(st, x0, 0.001)) return After::Profile;
        if (!reported) {
            u_.list(k_.NRD, {"ANZAHL DER PUNKTE ZU GROSS"});
            reported = true;
            k_.points_passed_over = true;
        }
    }
}

void QpoReader::relative_positions(int I) {
    // Every profile but the special profiles 13 to 19, which keep theirs.
    const int ipe = c_.IPE(I);
    if (special_shape(c_.IDP(I))) {
        k_.YRED(I) = 0.0f;
        k_.IYV(I) = 0;
    } else {
        k_.YRED(I) = c_.Y(I, 1);
        k_.IYV(I) = c_.Y(I, 1) < c_.Y(I, ipe) ? 1 : -1;
        for (int J = 1; J <= ipe; ++J) c_.Y(I, J) = std::fabs(c_.Y(I, J) - k_.YRED(I));
    }
}

void QpoReader::variant_blocks() {
    static const fmtrec::Format FVAR("(9X,I2,F10.0,2F7.0)");
    // Slot 1 holds the levels of the profile records; the blocks fill
    // slots 2 to MAXWSP.
    for (int V = 2;; ++V) {
        if (V > MAXWSP) {
            u_.list(k_.NRD, {"ZUVIELE WSP-VARIANTEN"});
            ++c_.IERROR;
            return;
        }
        int iva = 0;
        float st = 0.0f, q = 0.0f;
        if (fmtrec::read(FVAR, c_.CARD, {iva, st, k_.ZWSP(1, V), q}) != fmtrec::Status::Ok) {
            read_failure();
            return;
        }
        k_.IVAR(V) = iva;
        c_.IVA = iva;
        for (int i = 2; i <= c_.IE; ++i) {
            readb();
            if (c_.IERROR == 999) return;
            if (c_.IERROR > 1) {
                read_failure();
                return;
            }
            int nr = 0;
            if (fmtrec::read(FVAR, c_.CARD, {nr, st, k_.ZWSP(i, V), q}) != fmtrec::Status::Ok) {
                read_failure();
                return;
            }
        }
        // The next line is the first of the next block, whatever it holds.
        readb();
        if (c_.IERROR == 999) return;
        if (c_.IERROR > 1) {
            read_failure();
            return;
        }
    }
}

}  // namespace

// wspb29: see kuro.hpp.
void wspb29(Kuro& k) { QpoReader(k).read(); }

}  // namespace kuro
