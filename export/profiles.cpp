// Profile files: one file per cross section with its header, block list,
// general data blocks, structure blocks (structures.cpp) and coordinate
// blocks.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "export/profile_writer.hpp"

namespace ferox {

using fmtrec::Format;
using fmtrec::Item;

// Writes one profile file per cross section; culvert_ground is true for a culvert-shaped IDP with
// a lower chord DKUK above 0. write_profile_files walks the profiles in order, numbers them, opens
// UOUT and lets a Writer fill each file. Writer::write first fixes the bounded point counts and
// the kept positions and heights. It then writes the header, the block list, the ground block, the
// general blocks, the structure blocks and the coordinate blocks. The block list also sets the
// ground point count (nground_), the index limit (nlim_) and raised_, which the later blocks read,
// so it must run before them.
bool culvert_ground(const Export& x, int I) { return wsp::is_culvert_shape(x.idp(I)) && x.c.DKUK(I) > 0.0f; }

Writer::Writer(const Export& x, int I) : x_(x), c_(x.c), u_(x.u), I_(I) {}

// ------------------------------------------------------------ helpers

void Writer::flag(std::string_view flag27) {
    static const Format F("(A28)");
    u_.put(UOUT, F, {flag27});
}

// Each value is preceded by the integer 0, giving up to 8 (I2, F10.2) pairs in one record.
void Writer::pairs(std::initializer_list<double> values) {
    static const Format F("(8(I2,F10.2))");
    std::vector<Item> items;
    for (double v : values) {
        items.emplace_back(0);
        items.emplace_back(v);
    }
    u_.put(UOUT, F, items);
}

namespace {

template <class T>
void put_block(wspio::Units& u, const Format& F, std::span<const T> row, int N) {
    // A count of 0 or less writes one empty record in place of the value record.
    if (N <= 0) {
        u.put(UOUT, std::string_view());
        return;
    }
    // A count beyond the row's length is an index fault, so the span is never read past its end.
    if (static_cast<std::size_t>(N) > row.size()) wsp::index_fault("block", N, 0);
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(N) * 2);
    for (int j = 0; j < N; ++j) {
        items.emplace_back(0);
        items.emplace_back(row[static_cast<std::size_t>(j)]);
    }
    u.put(UOUT, F, items);
}

}  // namespace

void Writer::block(Row row, int N) {
    static const Format F("(8(I2,F14.3))");
    put_block(u_, F, row, N);
}

void Writer::block(RowD row, int N) {
    static const Format F("(8(I2,F14.3))");
    put_block(u_, F, row, N);
}

void Writer::blockd(RowD row, int N) {
    // Four decimals are used for the easting and northing; the other blocks get three.
    static const Format F("(8(I2,F14.4))");
    put_block(u_, F, row, N);
}

Row Writer::model_row(const wsp::Arr2<float>& A, int J) const {
    return Row(A.row(J), static_cast<std::size_t>(A.size2()));
}

std::vector<double> Writer::kept_y(int I) const {
    // The row always has maxpts entries, filled from the reader's double-precision values whatever
    // the profile's own point count is.
    std::vector<double> row(static_cast<std::size_t>(c_.lim.maxpts));
    for (int J = 1; J <= c_.lim.maxpts; ++J) row[static_cast<std::size_t>(J - 1)] = x_.rd.y(I, J);
    return row;
}

std::vector<double> Writer::kept_z(int I) const {
    std::vector<double> row(static_cast<std::size_t>(c_.lim.maxpts));
    for (int J = 1; J <= c_.lim.maxpts; ++J) row[static_cast<std::size_t>(J - 1)] = x_.rd.z(I, J);
    return row;
}

double Writer::pv(RowD row, long J) const {
    // Indices taken from the data may lie outside 1..nlim; they give 0.0 instead of a fault, so
    // pv(y_, 0) is 0.0.
    if (J < 1 || J > nlim_) return 0.0;
    return at(row, J);
}

double Writer::at(RowD row, long J) {
    if (J < 1 || J > static_cast<long>(row.size())) wsp::index_fault("point", J, 0);
    return row[static_cast<std::size_t>(J - 1)];
}

// Moves JL and JR to the points with the smallest and the largest y among 1..n, starting from YL
// and YR. The comparisons are strict, so the first point wins a tie, and JL and JR keep their
// inputs when no point goes beyond. Example: y = {0, -2, 5, 3}, YL = 0, YR = 3, n = 4 gives JL = 2
// and JR = 3.
void Writer::extremes(int n, int& JL, int& JR, double YL, double YR) const {
    for (int J = 1; J <= n; ++J) {
        const double y = at(y_, J);
        if (y < YL) {
            JL = J;
            YL = y;
        }
        if (y > YR) {
            JR = J;
            YR = y;
        }
    }
}

// ------------------------------------------------------- general part

void Writer::header(const std::string& nnn, int span) {
    static const Format A60("(A60)");
    static const Format IVZ("(40X,I3)");
    static const Format RIVER("(40X,A10)");
    static const Format MFB("(40X,A2,I1)");
    static const Format QP("(A11,A3)");
    static const Format ST4("(A10,1X,F9.4)");
    static const Format ST3("(A10,1X,F9.3)");
    static const Format A5("(A5)");
    static const Format A25("(A25)");
    const int I = I_;

    u_.put(UOUT, A60, {x_.job.nawsp});
    blank_record();
    blank_record();
    u_.put(UOUT, A60, {c_.A91});
    u_.put(UOUT, IVZ, {c_.IVZ(I)});
    u_.put(UOUT, RIVER, {x_.job.river});
    u_.put(UOUT, MFB, {c_.MFB(I), span});
    // The "QUERPROFIL" record with the three-digit number is written twice: here and after the
    // date lines.
    u_.put(UOUT, QP, {"QUERPROFIL ", nnn});
    const double st = x_.rd.stat(I);
    // The station, kept in metres, is written in km: with four decimals below 1.0E6 m and three
    // from there on. Example: 12345.6 m is written as 12.3456.
    u_.put(UOUT, st >= 1.0E6 ? ST3 : ST4, {"STATION km", st * 0.001});
    u_.put(UOUT, A5, {"Nr   "});
    u_.put(UOUT, A5, {"Datum"});
    u_.put(UOUT, A25, {"B-           0   0 0 0 0 "});
    u_.put(UOUT, QP, {"QUERPROFIL ", nnn});
}

// Returns the point count of each block in the order the file writes them; bl[0] is the ground
// block. The base list holds ground, separation surfaces (2), roughness and flowed area (2); the
// bank-full block adds a 2 after the separation surfaces.
std::vector<int> Writer::block_list() {
    const int I = I_;
    const int ipe = ipe_;
    const int idp = idp_;
    std::vector<int> bl = {ipe, 2, ipe, 2};
    if (bankfull_) bl = {ipe, 2, 2, ipe, 2};
    // NHYD 4 adds the single SVA block, and NHYD 5 or more adds the AX, AY and DP blocks, as
    // vegetation() writes them.
    if (c_.NHYD == 4) {
        bl.push_back(ipe);
    } else if (c_.NHYD >= 5) {
        // GCC 12 with -O3 takes the vector for the one it was first made as
        // and warns that the three values overflow it (a false positive of
        // its -Wstringop-overflow): insert makes room first.
#pragma GCC diagnostic push
#ifndef __clang__  // clang knows no -Wstringop-overflow
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
        bl.insert(bl.end(), {ipe, ipe, ipe});
#pragma GCC diagnostic pop
    }
    // The I < ie() test below also keeps the last profile from getting a drop entry.
    const int next = x_.idp(I + 1);  // 0 beyond the last profile
    if (I < x_.ie() && wsp::is_drop(next) && !wsp::is_special_profile(idp) && c_.DKUK(I) <= 0.0f) bl.push_back(1);
    if (wsp::is_gate(idp)) bl.insert(bl.end(), {2, 1});
    if (wsp::is_bridge(idp)) {
        // A bridge whose ground block would have at most one point gets three points instead;
        // raised_ then makes ground() write the three fixed points.
        if (bl[0] <= 1) {
            bl[0] = 3;
            raised_ = true;
        }
        // A kind from mouth on replaces the whole list, dropping every entry added so far.
        if (ityp_ >= wsp::kind::mouth) bl = {3, 1, 0};
        if (ityp_ == wsp::kind::bridge) bl.push_back(2);
        if (ityp_ == wsp::kind::arch) bl.push_back(3);
        if (c_.IKD(I) >= 5 || wsp::is_overflowable_bridge(idp)) bl.push_back(2);
        if (c_.DKOK(I) > 0.01f) bl.push_back(2);
        // A bridge-deck pair ends the list with two blocks of the next profile's point count, so
        // no FP, weir or coordinate entry follows.
        if (wsp::is_bridge_deck_pair(idp, c_.IKD(I))) {
            const int n2 = x_.npts(I + 1);
            bl.insert(bl.end(), {n2, n2});
            return bl;
        }
    }
    if (c_.FP(I) > 0.01f) bl.push_back(3);
    if (wsp::is_weir(idp)) {
        bl.push_back(ipe);
        // A weir with fields returns before the coordinate entries, and write() skips
        // coordinates() for it as well.
        if (wsp::is_weir_with_fields(idp)) {
            bl.push_back(ipe);
            return bl;
        }
    }
    // NGK above 1 adds the easting and northing blocks, the same test on which coordinates()
    // writes them.
    if (c_.NGK(I) > 1) bl.insert(bl.end(), {ipe, ipe});
    return bl;
}

void Writer::ground() {
    const int idp = idp_;
    text("GELAENDE- MNN.");
    text("HOEHE");
    text(FLAG_GROUND);
    // Only a bridge's ground line is raised to three fixed points.
    if (raised_) {
        static const Format F("(3(I2,F10.2))");
        // An overflowable bridge gets the positions 0, BWU/2 and BWU; any other raised ground gets
        // -1, 0 and 1. The heights are the first three entries of z_ as they stand.
        if (wsp::is_overflowable_bridge(idp)) {
            const float bwu = c_.BWU(I_);
            u_.put(UOUT, F, {0, 0.0f, 0, 0.5f * bwu, 0, bwu});
        } else {
            text(" 0     -1.00 0      0.00 0      1.00");
        }
        u_.put(UOUT, F, {0, at(z_, 1), 0, at(z_, 2), 0, at(z_, 3)});
    } else {
        block(y_, nground_);
        block(z_, nground_);
    }
}

void Writer::separation_surfaces() {
    const int I = I_;
    // The separation points are clamped into ipa_..ipe_. Example: LE = 0 and IPA = 3 give JL = 3.
    int JL = std::max(c_.LE(I), ipa_);
    int JR = std::min(c_.IFE(I), ipe_);
    if (wsp::is_overhanging(idp_)) extremes(nground_, JL, JR, at(y_, 1), pv(y_, ipe_));
    // Kept for roughness(), which spreads the foreland and channel roughness by these points.
    sep_left_ = JL;
    sep_right_ = JR;
    text("TRENNFLAECHEN");
    text("[-]");
    flag(FLAG_ZERO);
    pairs({pv(y_, JL), pv(y_, JR)});
    // A 'B' at TRTYP position 2 gives 3, otherwise 1; a 'B' at position 3 gives 4, otherwise 2.
    pairs({c_.TRTYP(I, 2) == 'B' ? 3.0 : 1.0, c_.TRTYP(I, 3) == 'B' ? 4.0 : 2.0});
}

void Writer::bank_full() {
    const int I = I_;
    text("BORDVOLL");
    text("[-]");
    flag(FLAG_ZERO);
    // C8A and C8B are indices from the data, so pv gives 0.0 for a point outside 1..nlim.
    pairs({pv(y_, c_.C8A(I)), pv(y_, c_.C8B(I))});
    pairs({pv(z_, c_.C8A(I)), pv(z_, c_.C8B(I))});
}

void Writer::roughness() {
    const int I = I_;
    const int idp = idp_;
    const int nhyd = c_.NHYD;
    const bool ks_method = nhyd == 2 || nhyd >= 4;
    // Chooses the KS unit over the Strickler unit. Example: IDP 45 is always KS, IDP 70 is KS only
    // when NHYD is 2 or at least 4, and IDP 10 is also KS when ZETABS is "P". IDP 30..39 and
    // 56..65 always get KST.
    const bool sand = (idp < 20 && (ks_method || c_.ZETABS(I) == "P")) || (idp >= 20 && idp < 30) ||
                      (idp >= 40 && idp < 56) || (idp >= 66 && ks_method);
    text("RAUHEIT");
    text(sand ? "KS    m" : "KST  m**.33/s");
    flag(FLAG_ZERO);
    block(y_, ipe_);
    if (nhyd <= 2) {
        // The roughness of the forelands and the channel spread over the
        // points by the separation points (the point roughness is not
        // used with these methods).
        const int n = ipe_;
        // Example: n = 6, sep_left_ = 3, sep_right_ = 5. Points 1 and 2 get RKL, points 3 and 4
        // get RKF, and points 5 and 6 get RKR; a later right loop overwrites the left one where
        // the two overlap.
        std::vector<float> rkst(static_cast<std::size_t>(n), c_.RKF(I));
        for (int J = 1; J <= std::min(sep_left_ - 1, n); ++J) rkst[static_cast<std::size_t>(J - 1)] = c_.RKL(I);
        for (int J = std::max(sep_right_, 1); J <= n; ++J) rkst[static_cast<std::size_t>(J - 1)] = c_.RKR(I);
        block(rkst, n);
    } else {
        block(model_row(c_.RKST, I), ipe_);
    }
}

void Writer::flowed_area() {
    const int I = I_;
    int JL = ipa_;
    // The flowed area runs from IPA to IRE; an overhanging profile widens it to the extremes of
    // all ipe_ points.
    int JR = c_.IRE(I);
    if (wsp::is_overhanging(idp_)) extremes(ipe_, JL, JR, at(y_, 1), pv(y_, c_.IRE(I)));
    text("DURCHSTROEMTE");
    text("BEREICHE");
    flag(FLAG_ZERO);
    pairs({pv(y_, JL), pv(y_, JR)});
    pairs({pv(z_, JL), pv(z_, JR)});
}

void Writer::vegetation() {
    const int I = I_;
    if (c_.NHYD == 4) {
        static const Format U("(A6)");
        text("SVA-WERT");
        u_.put(UOUT, U, {" 1/m"});
        flag(FLAG_ZERO);
        block(y_, ipe_);
        block(model_row(c_.SVA, I), ipe_);
    } else if (c_.NHYD >= 5) {
        // Each of the three blocks writes its keyword, its unit, the flag, the positions and then
        // the values.
        const std::pair<const char*, const wsp::Arr2<float>*> blocks[] = {
            {"AX M", &c_.AX}, {"AY M", &c_.AY}, {"DP M", &c_.dp}};
        for (const auto& [key, arr] : blocks) {
            text(key);
            text("   M");
            flag(FLAG_ZERO);
            block(y_, ipe_);
            block(model_row(*arr, I), ipe_);
        }
    }
}

// Completes missing point coordinates by interpolation along y and writes
// the easting and northing blocks.
void Writer::coordinates() {
    const int I = I_;
    // No coordinate blocks are written for NGK of 1 or less, matching block_list().
    if (c_.NGK(I) <= 1) return;
    const int N = ipe_;
    // Easting and northing of points 1..N, completed in place (a point
    // completed serves the next one as a known point).
    std::vector<double> rw(static_cast<std::size_t>(N)), hw(static_cast<std::size_t>(N));
    for (int J = 1; J <= N; ++J) {
        rw[static_cast<std::size_t>(J - 1)] = c_.RW(I, J);
        hw[static_cast<std::size_t>(J - 1)] = c_.HW(I, J);
    }
    auto RW = [&](int J) -> double& { return rw[static_cast<std::size_t>(J - 1)]; };
    auto HW = [&](int J) -> double& { return hw[static_cast<std::size_t>(J - 1)]; };
    // Coordinates are completed only when NGK is below the point count; otherwise they are written
    // as read.
    if (c_.NGK(I) < N) {
        struct Ref {
            double y = 0, hw = 0, rw = 0;
        };
        auto point = [&](int J) { return Ref{at(y_, J), HW(J), RW(J)}; };
        // Accepted points (RW above 400000, HW above 500000) anchor the interpolation. Known
        // points (both above 4.0E6) may serve as neighbours and are never overwritten.
        auto accepted = [&](int J) { return RW(J) > 400000.0 && HW(J) > 500000.0; };
        auto known = [&](int J) { return RW(J) > 4.0E6 && HW(J) > 4.0E6; };

        // J1 is the first accepted point and JN the last one after it; V lists the accepted points
        // after J1 up to and including JN.
        int J1 = 0;
        for (int J = 1; J <= N && J1 == 0; ++J)
            if (accepted(J)) J1 = J;
        int JN = 0;
        if (J1 > 0)
            for (int J = N; J > J1 && JN == 0; --J)
                if (accepted(J)) JN = J;
        std::vector<int> V;  // V[k-1] is V(k)
        for (int J = J1 + 1; JN > 0 && J <= JN; ++J)
            if (accepted(J)) V.push_back(J);
        const int nv = static_cast<int>(V.size());
        auto has = [&](int k) { return k >= 1 && k <= nv; };
        auto v = [&](int k) { return V[static_cast<std::size_t>(k - 1)]; };

        u_.list(ULOG, {c_.STAT(I), wsp::cp850(" : GK-Koordinaten werden ergänzt ")});
        // With no second accepted point nothing is interpolated: the values stay as read and the
        // gap is logged.
        if (JN == 0) {
            u_.list(ULOG, {c_.STAT(I), " : ** GK-Koordinaten fehlen **"});
        } else {
            Ref L = point(J1);
            Ref R = point(v(1));
            int k = 1;
            for (int J = 1; J <= N; ++J) {
                const double rw0 = RW(J);
                const double hw0 = HW(J);
                const double y = at(y_, J);
                if (J > 1) {
                    // Reaching the next accepted point V(k) makes it the left reference and moves
                    // the right reference on to V(k+1).
                    if (has(k) && J == v(k)) {
                        L = R;
                        ++k;
                        if (has(k)) R = point(v(k));
                    }
                    // A known direct neighbour takes over as the left or right reference, so each
                    // completed point leans on the nearest known coordinates.
                    if (known(J - 1)) L = point(J - 1);
                }
                if (J < N && known(J + 1)) R = point(J + 1);
                // When R does not lie to the right of L, R moves on to the next accepted point for
                // a y left of L. When R then lies left of y, L and R step back to the previous
                // accepted point or to the points just before J.
                if (R.y <= L.y) {
                    if (has(k) && y < L.y) {
                        R = point(v(k));
                        ++k;
                    }
                    if (R.y < y && J > 1) {
                        if (k > 1) --k;
                        const int m = has(k) ? v(k) : J - 1;
                        const int p = m == J - 1 ? J - 2 : J - 1;
                        if (p >= 1) L = point(p);
                        R = point(m);
                    }
                }
                // Both values of a point are replaced when either lies below 4.0E6. Example: L at
                // y = 0 with RW 4500000 and R at y = 10 with RW 4500100 give RW 4500050 at y = 5.
                if (rw0 < 4.0E6 || hw0 < 4.0E6) {
                    HW(J) = frw(y, L.y, L.hw, R.y, R.hw);
                    RW(J) = frw(y, L.y, L.rw, R.y, R.rw);
                }
            }
        }
    }
    text("RECHTSWERT");
    text("[-]");
    flag(FLAG_ZERO);
    block(y_, N);
    blockd(rw, N);
    text("HOCHWERT");
    text("[-]");
    flag(FLAG_ZERO);
    block(y_, N);
    blockd(hw, N);
}

// ------------------------------------------------------------ the file

void Writer::write(const std::string& nnn, int span) {
    const int I = I_;
    ipe_ = x_.npts(I);
    ipa_ = std::max(c_.IPA(I), 1);
    idp_ = c_.IDP(I);
    ityp_ = wsp::profile_kind(idp_);
    // There is a bank-full block when C8A lies after point 1 or C8B before IPE. Example: C8A = 1
    // and C8B = IPE give none.
    bankfull_ = c_.C8A(I) > 1 || c_.C8B(I) < c_.IPE(I);
    y_ = kept_y(I);
    z_ = kept_z(I);

    header(nnn, span);
    // The block list must come after the header and before nground_ and nlim_ are set; it also
    // sets raised_, which ground() reads.
    const std::vector<int> bl = block_list();
    nground_ = bl[0];
    // nlim_ covers the three points of a raised ground block even when the profile has fewer.
    nlim_ = std::max(ipe_, nground_);

    static const Format LIST("(10(I4,I5))");
    std::vector<Item> items;
    // The number of blocks comes first, then each block's point count.
    items.emplace_back(static_cast<int>(bl.size()));
    for (int n : bl) items.emplace_back(n);
    u_.put(UOUT, LIST, items);

    // A culvert-shaped profile is drawn on a ground line of three points
    // just above its lower chord.
    if (culvert_ground(x_, I)) {
        // The kept double value of DKUK is used. Example: DKUK 2.5 gives three points at y = -1, 0
        // and 1, all at height 3.5; the size check guards a maxpts below 3.
        const double zc = x_.rd.dkuk(I) + 1.0;
        const double ys[3] = {-1.0, 0.0, 1.0};
        for (std::size_t j = 0; j < 3 && j < y_.size(); ++j) {
            y_[j] = ys[j];
            z_[j] = zc;
        }
    }
    static const Format A17("(A17)");
    u_.put(UOUT, A17, {"0 0 0 0 0 0 0 0 0"});

    ground();
    // Culvert shapes skip the separation, bank-full, roughness, flowed-area and vegetation blocks.
    general_ = !wsp::is_culvert_shape(idp_);
    // The bridge deck and the upper ground span the profile's points; a
    // culvert-shaped profile has the points of its ground block. A profile
    // whose ground line was drawn from three fixed points keeps its own
    // count (at most one point): the deck then starts at 0, and the upper
    // ground's second position is point N itself (0.0 when there is none).
    npoint_ = general_ ? ipe_ : nground_;
    if (general_) {
        separation_surfaces();
        if (bankfull_) bank_full();
        roughness();
        flowed_area();
        vegetation();
    }
    structures();
    if (!wsp::is_weir_with_fields(idp_)) coordinates();
}

void write_profile(const Export& x, int I, const std::string& nnn, int span_position) {
    Writer(x, I).write(nnn, span_position);
}

void write_profile_files(Export& x) {
    static const Format NNN("(I3.3)");
    wsp::Comwsp& c = x.c;
    SpanCounter span;
    const int ie = x.ie();
    for (int I = 1; I <= ie; ++I) {
        const int pos = span.next(x, I);
        // The second profile of a structure pair gets no number and no file; the first profile's
        // file holds it.
        if (x.pair_second(I)) continue;
        // After a profile with a DELTA value the next profile has code 80
        // (for its own file and for the later phases).
        if (I < ie && c.DEL(I) > 0.0f) c.IDP(I + 1) = 80;
        // Numbers wrap after 999 back to 0, written as "000". Skipped Naudascher-Medlarz and
        // fill-height profiles also use up a number and keep a recorded name.
        x.profile_number = (x.profile_number + 1) % 1000;
        // I3.3 pads with zeros: profile number 7 becomes "007", giving a name of the 5-character
        // prefix plus "007.PRF".
        const std::string nnn = fmtrec::write(NNN, {x.profile_number}).front().str();  // below 1000
        const std::string name = x.job.pronam + nnn + ".PRF";
        x.prfnam(I) = wsp::fixlen(name, 60);

        if (wsp::is_naudascher_medlarz(c.IDP(I))) {
            ++x.skip_count;
            x.tool.log_list({"*** Berechnung nach Naudascher-Medlarz - ", " Umsetzung wird noch nichtunterstuetzt ***"});
            x.tool.err_list({"*** Naudascher-Medlarz, Umsetzung noch nicht moeglich ***"});
        } else if (x.fill_height(I)) {
            x.tool.log_list({" *** Fuellhoehen-Profil, Umsetzung wird noch", "nicht unterstuetzt ***"});
            x.tool.log_list({" Datensatz ggf. nacheditieren"});
            ++x.skip_count;
            x.tool.err_list({" *** Fuellhoehen-Profil, Umsetzung noch", "nicht moeglich ***"});
        } else {
            // A file that cannot be created ends the run through fatal_list.
            if (!x.u.open_out(UOUT, name)) x.tool.fatal_list({"*****  Fehler beim Anlegen der PROFIL-DATEI *****"});
            x.tool.log_list({"Profil-DATEI : ", name});
            write_profile(x, I, nnn, pos);
        }
    }
    // UOUT is closed once, after the last profile file.
    x.u.close(UOUT);
}

}  // namespace ferox
