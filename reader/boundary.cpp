/*
 * Reads and writes SA40 boundary records and value lines through fixed column formats handed to
 * fmtrec. Each Format is a function-local static, built once on first call and reused afterwards.
 * value_line_rule tells a reader, from an SA40's IQTYP and the profile count, how many value lines
 * to take and whether a "41" line ends them early.
 */
#include "reader/boundary.hpp"

#include <vector>

namespace wsp {

fmtrec::Status read_sa40(std::string_view line, Sa40& r) {
    static const fmtrec::Format F("(A2,2I2,2F8.2,F10.5,2X,I1,2X,I2,A40)");
    return fmtrec::read(F, line,
                        {fmtrec::text(r.code, 2), r.irb, r.iqtyp, r.wsp, r.he, r.sjo, r.flag35, r.number,
                         fmtrec::text(r.text, 40)});
}

fmtrec::Text write_sa40(const Sa40& r, Sa40Layout layout) {
    switch (layout) {
        case Sa40Layout::Full: {
            static const fmtrec::Format F("(A2,2I2,2A8,A10,2X,I1,2X,I2,A40)");
            // Full writes the three numbers as text fields (A8, A8, A10), built by reading_back
            // with the same widths and decimals as read_sa40's F8.2 and F10.5 fields.
            return fmtrec::write(F, {r.code, r.irb, r.iqtyp, fmtrec::reading_back(r.wsp, 8, 2),
                                     fmtrec::reading_back(r.he, 8, 2), fmtrec::reading_back(r.sjo, 10, 5), r.flag35,
                                     r.number, r.text})
                .front();
        }
        case Sa40Layout::ToSlope: {
            static const fmtrec::Format F("(A2,2I2,2F8.2,F10.5)");
            return fmtrec::write(F, {r.code, r.irb, r.iqtyp, r.wsp, r.he, r.sjo}).front();
        }
        case Sa40Layout::Variant: {
            static const fmtrec::Format F("(A2,2I2,2F8.2,F10.5,5X,I2,A20)");
            return fmtrec::write(F, {r.code, r.irb, r.iqtyp, r.wsp, r.he, r.sjo, r.number, r.text}).front();
        }
    }
    // Reached only for a layout value outside the three enumerators; it gives an empty line.
    return fmtrec::Text();
}

fmtrec::Status read_value_line(std::string_view line, ValueLine& r) {
    static const fmtrec::Format F("(A2,10X,8F8.2)");
    // Only V1 to V4 are bound to the format's eight F8.2 fields.
    return fmtrec::read(F, line, {fmtrec::text(r.code, 2), r.v[0], r.v[1], r.v[2], r.v[3]});
}

fmtrec::Text write_value_line(const ValueLine& r, int nvalues) {
    static const fmtrec::Format F("(A2,10X,8F8.2)");
    std::vector<fmtrec::Item> items;
    items.emplace_back(std::string_view(r.code));
    // The loop stops at four values; a zero or negative nvalues writes the code alone.
    for (int k = 0; k < nvalues && k < 4; ++k) items.emplace_back(r.v[k]);
    return fmtrec::write(F, items).front();
}

bool is_end_line(std::string_view line) { return line.substr(0, 2) == "41"; }

std::string end_line() { return "41"; }

ValueLineRule value_line_rule(int iqtyp, int ie) {
    // A negative profile count becomes zero: iqtyp 2 with ie -3 yields {0, false}, with ie 12 it
    // yields {12, false}.
    const int n = ie > 0 ? ie : 0;
    switch (iqtyp) {
        case 1:
        case 3:
        case 4:
        case 6:
            return {1, false};
        case 2:
            return {n, false};
        case 5:
            return {n, true};
        // Any other layout code expects no value lines.
        default:
            return {0, false};
    }
}

}  // namespace wsp
