// Line reader of the LWA file and the small text helpers of the record
// readers.
#include <algorithm>
#include <string>
#include <string_view>

#include "common/fmtrec.hpp"
#include "reader/wspein.hpp"

namespace wsp {

ReaderSettings::ReaderSettings() {
    for (int k : {17, 18, 19, 31, 32}) skip[k] = true;
    for (int k = 10; k <= 32; ++k) accept[k] = true;
    accept[40] = accept[41] = accept[50] = true;
    for (int k = 90; k <= 99; ++k) accept[k] = true;
}

void nullen(int n1, int n2, std::string& s) {
    if (n1 < 1) n1 = 1;
    if (n2 > static_cast<int>(s.size())) n2 = static_cast<int>(s.size());
    for (int k = n1; k <= n2; ++k)
        if (s[static_cast<std::size_t>(k - 1)] == ' ') s[static_cast<std::size_t>(k - 1)] = '0';
}

void upcas1(char& ch) {
    int code = static_cast<unsigned char>(ch);
    if (code == '0') code = ' ';
    if (code < ' ') code = ' ';
    if (code > 'Z') code -= 32;
    ch = static_cast<char>(static_cast<unsigned char>(code));
}

void upcas2(std::string& ch2) {
    if (ch2.size() < 2) ch2.resize(2, ' ');
    upcas1(ch2[0]);
    upcas1(ch2[1]);
}

Reader::Reader(Comwsp& cw, wspio::Units& units, ReaderSettings settings)
    : c(cw), u(units), set(std::move(settings)) {}

bool Reader::readn_invalid(int) { return false; }

namespace {

// The record code as a number 0..99 when it is two digits, else -1.
int two_digits(std::string_view k) {
    if (k.size() != 2 || k[0] < '0' || k[0] > '9' || k[1] < '0' || k[1] > '9') return -1;
    return (k[0] - '0') * 10 + (k[1] - '0');
}

}  // namespace

void Reader::readn() {
    static const fmtrec::Format FCOMMENT("(/,1X,A,1X,A68,1X,A)");
    static const fmtrec::Format FINVALID("(/,6X,'***** unzulaessige Satzart ',A2,' ******  DR01  *****')");
    // The line is read into a buffer kept between calls (readn_line_) and
    // then swapped into CARD, so that neither string allocates once both
    // have grown to a line's length. CARD keeps its text when the data end.
    int errors = 0;
    int invalid = 0;
    if (set.readn_result) c.IERROR = 0;
    for (;;) {
        ++c.IRECNR;
        wspio::InFile* in = u.in(c.IIN);
        file_ended_ = in == nullptr || !in->getline(readn_line_);
        if (file_ended_) {
            c.KARTE = "99";
            if (set.readn_result) c.IERROR = 999;
            return;
        }
        c.CARD.swap(readn_line_);
        // Cut or blank-padded to 120 columns. The blanks are appended as a
        // block of fixed length and the excess cut off: a fill of varying
        // length is compiled into a slow string instruction.
        static constexpr char kBlanks[121] = "                                                                                                                        ";
        if (c.CARD.size() < 120) c.CARD.append(kBlanks, 120);
        c.CARD.resize(120);
        if (c.KARTE.size() == 2) {
            c.KARTE[0] = c.CARD[0];
            c.KARTE[1] = c.CARD[1];
        } else {
            c.KARTE.assign(c.CARD, 0, 2);
        }

        bool read_error = false;
        const char k0 = c.KARTE[0], k1 = c.KARTE[1];
        const int digits = two_digits(c.KARTE);
        if ((k0 == 'D' && k1 == 'D') || (k0 == 'd' && k1 == 'd') || (digits >= 0 && set.skip[digits])) continue;
        if ((k0 == 'C' && k1 == 'C') || (k0 == 'c' && k1 == 'c')) {
            const std::string plus(static_cast<std::size_t>(set.comment_plus > 0 ? set.comment_plus : 0), '+');
            u.put(c.IOUT, FCOMMENT, {plus, std::string_view(c.CARD).substr(2, 68), plus});
            ++c.IZ;
            continue;
        }
        if (k0 == ' ' && k1 == ' ' && set.skip_blank_code) continue;
        if (set.blank_stars)
            for (char& ch : c.CARD)
                if (ch == '*') ch = ' ';

        // Two digits read as their value; anything else as an I2 field.
        int code = digits;
        if (digits < 0 && !fmtrec::read_int(c.KARTE, code)) {
            read_error = true;
        } else if (code >= 0 && code <= 99 && set.accept[code]) {
            return;
        } else {
            u.put(c.IOUT, FINVALID, {c.KARTE});
            u.put(c.LERR, FINVALID, {c.KARTE});
            ++invalid;
            if (readn_invalid(invalid)) return;
            continue;
        }

        if (read_error) {
            ++errors;
            if (set.readn_result) ++c.IERROR;
            read_error_record();
            if (errors >= set.readerr_limit) {
                c.KARTE = "99";
                return;
            }
        }
    }
}

void Reader::read_error_record() {
    static const fmtrec::Format FREADERR("(/,3X,'***** LESEFEHLER BEI ',A,I6,' *****')");
    static const fmtrec::Format FREADERRN("(/,A,'***** LESEFEHLER BEI ',A,I6,' *****')");
    if (set.readerr_indent == 3) {
        u.put(c.IOUT, FREADERR, {set.readerr_word, c.IRECNR});
        u.put(c.LERR, FREADERR, {set.readerr_word, c.IRECNR});
    } else {
        const std::string indent(static_cast<std::size_t>(std::max(set.readerr_indent, 0)), ' ');
        u.put(c.IOUT, FREADERRN, {indent, set.readerr_word, c.IRECNR});
        u.put(c.LERR, FREADERRN, {indent, set.readerr_word, c.IRECNR});
    }
}

}  // namespace wsp
