/*
 * Reads the fixed-column result listing: lines come in padded or cut to kLineLen, keyword tests
 * find header lines, and a block's second line decides its layout. read_block hands the block's
 * lines to the reader of that layout, whose Fortran-style formats are function statics built on
 * first use. The A and B readers share read_lines, which stops at the first line that fails and
 * returns its number.
 */
#include "resultfile/ergfile.hpp"

#include "common/fmtrec.hpp"
#include "common/text.hpp"
#include "reader/numconv.hpp"

namespace erg {

bool next_line(wspio::InFile* f, std::string& line) {
    if (f == nullptr || !f->is_open()) return false;
    if (!f->getline(line)) return false;
    // Padding to the fixed width lets every format read its columns even when the file's line ends
    // early; a longer line loses its tail.
    line.resize(kLineLen, ' ');
    return true;
}

bool contains(std::string_view line, std::string_view kw) {
    return line.find(kw) != std::string_view::npos;
}

bool variant_title(std::string_view line, std::string& title) {
    static const fmtrec::Format F2("(14X,A60)");
    static const fmtrec::Format F5("(18X,A60)");
    bool found = false;
    if (contains(line, kVariant2)) {
        fmtrec::read(F2, line, {fmtrec::text(title, 60)});
        found = true;
    }
    // Not an else: a line with five blanks before the word also holds the two-blank keyword, so
    // the first read runs too and this one overwrites its title.
    if (contains(line, kVariant5)) {
        fmtrec::read(F5, line, {fmtrec::text(title, 60)});
        found = true;
    }
    return found;
}

bool state_number(std::string_view line, int& iva) {
    static const fmtrec::Format F("(58X,I2)");
    return fmtrec::read(F, line, {iva}) == fmtrec::Status::Ok;
}

Layout layout_of(std::string_view line2) {
    using wsp::column;
    // Column 8 is tested first, so a line with '+' in both columns 8 and 15 is layout A.
    if (column(line2, 8) == '+') return Layout::A;
    if (column(line2, 15) != '+') return Layout::None;
    for (std::size_t c = 16; c <= 22; ++c)
        if (column(line2, c) != ' ') return Layout::B;
    return Layout::Old;
}

namespace {

bool ok(fmtrec::Status s) { return s == fmtrec::Status::Ok; }

// The three lines of a station block read with the formats of its layout;
// 0, or the number of the line that does not read.
int read_lines(const fmtrec::Format& F1, const fmtrec::Format& F2, const fmtrec::Format& F3, std::string_view l1,
               std::string_view l2, std::string_view l3, Block& b) {
    if (!ok(fmtrec::read(F1, l1, {b.QL, b.RKL, b.BL, b.UL, b.FL, b.VL}))) return 1;
    if (!ok(fmtrec::read(F2, l2, {b.km, b.m, b.H, b.QF, b.RKF, b.BF, b.UF, b.FF, b.VF, b.HZV,
                                  b.EH, b.FROU, b.ALPHA})))
        return 2;
    if (!ok(fmtrec::read(F3, l3, {b.Q, b.WTIE, b.QR, b.RKR, b.BR, b.UR, b.FR, b.VR, b.EJ,
                                  b.ALPHAS})))
        return 3;
    return 0;
}

int read_a(std::string_view l1, std::string_view l2, std::string_view l3, Block& b) {
    static const fmtrec::Format F1("(24X,F9.2,F9.1,3F9.2,2X,F7.2)");
    static const fmtrec::Format F2(
        "(1X,I5,2X,F7.2,F8.2,3X,F7.2,F9.1,4F9.2,F8.3,F9.2,F7.3,1X,F7.3)");
    static const fmtrec::Format F3("(5X,F10.2,F8.2,F10.2,F9.3,3F9.2,2X,F7.2,16X,F8.2,F8.3)");
    return read_lines(F1, F2, F3, l1, l2, l3, b);
}

int read_b(std::string_view l1, std::string_view l2, std::string_view l3, Block& b,
           const fmtrec::Format& F2) {
    static const fmtrec::Format F1("(33X,F9.2,F9.3,3F9.2,2X,F7.2)");
    static const fmtrec::Format F3("(12X,F10.2,F9.2,F11.2,F9.1,3F9.2,2X,F7.2,18X,F8.2,F8.3)");
    return read_lines(F1, F2, F3, l1, l2, l3, b);
}

int read_old(std::string_view l1, std::string_view l2, Block& b) {
    static const fmtrec::Format F1("(10X,F3.0,2X,F7.1,F9.2,3X,F8.2,63X,F8.3)");
    static const fmtrec::Format F2("(35X,F7.2)");
    float km = 0.f;
    if (!ok(fmtrec::read(F1, l1, {km, b.m, b.Q, b.H, b.FROU}))) return 1;
    // The kilometre field holds a whole number; a fraction is cut off.
    b.km = wsp::cut_int(km);
    if (!ok(fmtrec::read(F2, l2, {b.WTIE}))) return 2;
    return 0;
}

}  // namespace

const fmtrec::Format& line2_b() {
    static const fmtrec::Format F("(8X,I5,2X,F7.2,F9.2,3X,F8.2,F9.1,4F9.2,F9.3,F9.2,F7.3,1X,F7.3)");
    return F;
}

int read_block(Layout layout, std::string_view l1, std::string_view l2, std::string_view l3,
               Block& b, const fmtrec::Format& b_line2) {
    switch (layout) {
        case Layout::A: return read_a(l1, l2, l3, b);
        case Layout::B: return read_b(l1, l2, l3, b, b_line2);
        case Layout::Old: return read_old(l1, l2, b);
        case Layout::None: break;
    }
    return 2;
}

bool station_metres(Layout layout, std::string_view l1, std::string_view l2, double& m) {
    static const fmtrec::Format FA("(8X,F7.2)");
    static const fmtrec::Format FB("(15X,F7.2)");
    static const fmtrec::Format FOLD("(15X,F7.1)");
    switch (layout) {
        case Layout::A: return ok(fmtrec::read(FA, l2, {m}));
        case Layout::B: return ok(fmtrec::read(FB, l2, {m}));
        case Layout::Old: return ok(fmtrec::read(FOLD, l1, {m}));
        case Layout::None: break;
    }
    return false;
}

fmtrec::Text station_label(int km, float m) {
    // I4 leaves room for four digits, and F6.1 rounds: 99.96 prints as 100.0.
    static const fmtrec::Format F("(5X,I4,' +',F6.1)");
    return fmtrec::write(F, {km, m}).front();
}

}  // namespace erg
