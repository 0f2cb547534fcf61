#include "reader/lwa_writer.hpp"

#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/text.hpp"
#include "reader/boundary.hpp"

namespace wsp::lwa {

namespace {

using fmtrec::Format;
using fmtrec::Item;

// The one record of a write, with its overflows.
fmtrec::Text one(std::vector<fmtrec::Text> recs) { return std::move(recs.front()); }

// The format of a text that a layout gives, parsed once per text.
const Format& format(const std::string& text) {
    static std::mutex guard;
    static std::map<std::string, Format, std::less<>> parsed;
    const std::lock_guard<std::mutex> lock(guard);
    auto it = parsed.find(text);
    if (it == parsed.end()) it = parsed.emplace(text, Format(text)).first;
    return it->second;
}

std::string num(int n) { return std::to_string(n); }

// GCC 12 with -O3 warns of overlapping copies in the std::string
// concatenations it inlines into the descriptors and formats below (a false
// positive of its -Wrestrict, also in sa30): the strings never overlap.
#pragma GCC diagnostic push
#ifndef __clang__  // clang knows no -Wrestrict
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

// The edit descriptor Fw.d.
std::string real(int w, int d) { return "F" + num(w) + "." + num(d); }

// A format under construction with the column its last field ends in.
struct Builder {
    std::string text;
    int column = 0;

    // The next field, `width` columns from `first` on (blanks up to it).
    void field(int first, int width, const std::string& descriptor) {
        if (first <= column) throw std::invalid_argument("LWA layout: fields overlap at column " + num(first));
        if (first > column + 1) text += "," + num(first - column - 1) + "X";
        text += "," + descriptor;
        column = first + width - 1;
    }
    void next(int width, const std::string& descriptor) { field(column + 1, width, descriptor); }
    const Format& done() const { return format("(" + text.substr(1) + ")"); }
};

#pragma GCC diagnostic pop

// Code, station and Q: the first columns of SA21 and of the flow-change
// line.
Builder sa21_head(const Sa21Layout& l) {
    Builder b;
    b.next(2, "A2");
    b.next(10, real(10, l.station_decimals));
    b.next(8, real(8, l.q_decimals));
    return b;
}

}  // namespace

std::string title(std::string_view code, std::string_view text) {
    static const Format F("(A2,A60)");
    return one(fmtrec::write(F, {code, fixlen(text, 60)})).str();  // texts only
}

fmtrec::Text sa14(const Sa14Layout& l, int nhyd, int ncar, int ie) {
    Builder b;
    b.next(2, "A2");
    b.next(6, "3I2");
    b.next(4 + 4 * l.zero_fields, num(1 + l.zero_fields) + "I4");
    b.field(78, 1, "I1");
    std::vector<Item> items{"14", 1, nhyd, ncar, ie};
    for (int k = 0; k < l.zero_fields; ++k) items.emplace_back(0);
    items.emplace_back(0);
    return one(fmtrec::write(b.done(), items));
}

fmtrec::Text sa15(const Sa15Layout& l) {
    Builder b;
    b.next(2, "A2");
    b.next(32, "4F8.2");
    b.next(16, "2F8.3");
    b.next(8, real(8, l.delcar_decimals));
    b.field(61, 10, "F10.3");
    const float z = 0.0f;
    std::vector<Item> items{"15", z, z, z, z, l.epsh, l.epsv, l.delcar, l.rny};
    if (l.cwr_width > 0) {
        b.next(l.cwr_width, real(l.cwr_width, 3));
        items.emplace_back(l.cwr);
    }
    return one(fmtrec::write(b.done(), items));
}

fmtrec::Text sa20(const Sa20Layout& l, std::string_view code, Item station, int ipe, double rll, double rlf,
                 double rlr) {
    Builder b;
    b.next(2, "A2");
    b.next(10, real(10, l.station_decimals));
    b.next(4, "I4");
    b.next(48, "6F8.2");
    const float z = 0.0f;
    return one(fmtrec::write(b.done(), {code, station, ipe, rll, rlf, rlr, z, z, z}));
}

fmtrec::Text sa21(const Sa21Layout& l, const Sa21& r) {
    Builder b = sa21_head(l);
    b.next(48, "6F8.2");
    b.next(7, "F7.4");
    b.field(77, 2, "I2");
    std::vector<Item> items{r.code, r.station, r.q, r.rkl, r.rkf, r.rkr, r.zeta, r.dkuk, r.rhk, r.sjod, r.idp};
    if (l.ikd) {
        b.next(2, "I2");
        items.emplace_back(r.ikd);
    }
    return one(fmtrec::write(b.done(), items));
}

fmtrec::Text flow_change(const Sa21Layout& l, Item station, double q) {
    return one(fmtrec::write(sa21_head(l).done(), {"21", station, q}));
}

fmtrec::Text sa29(double hkru, double bwu, double rmu, double wu) {
    static const Format F("(A2,14X,6F8.2)");
    return one(fmtrec::write(F, {"29", hkru, bwu, rmu, wu}));
}

fmtrec::Text sa30(const Sa30Layout& l, const Sa30& r) {
    Builder b;
    b.next(2, "A2");
    b.next(10, real(10, l.station_decimals));
    // The false -Wrestrict of GCC 12 told of above real().
#pragma GCC diagnostic push
#ifndef __clang__  // clang knows no -Wrestrict
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    b.next(24, "2" + real(12, l.yz_decimals));
#pragma GCC diagnostic pop
    std::vector<Item> items{r.code, r.station, r.y, r.z};
    const std::string code2 = fixlen(r.pcode, 2);
    if (l.point_code) {
        b.field(38, 2, "A2");
        items.emplace_back(code2);
    }
    std::string remark;
    if (r.first && l.remark_width > 0) {
        remark = fixlen(r.remark, static_cast<std::size_t>(l.remark_width));
        // The false -Wrestrict of GCC 12 told of above real().
#pragma GCC diagnostic push
#ifndef __clang__  // clang knows no -Wrestrict
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
        b.field(41, l.remark_width, "A" + num(l.remark_width));
#pragma GCC diagnostic pop
        items.emplace_back(remark);
        if (l.profile_number) {
            b.next(5, "I5");
            items.emplace_back(r.number);
        }
    }
    if (l.vegetation) {
        b.field(50, 24, "3F8.3");
        items.insert(items.end(), {r.dp, r.ax, r.ay});
    }
    if (l.roughness.width > 0) {
        b.field(l.roughness.column, l.roughness.width, real(l.roughness.width, l.roughness.decimals));
        items.emplace_back(r.rough);
    }
    if (l.coordinates) {
        b.field(81, 30, "2F15.3");
        items.insert(items.end(), {r.rw, r.hw});
    }
    return one(fmtrec::write(b.done(), items));
}

fmtrec::Text sa40(int irb, int iqtyp, double wsp, double he, double sjo) {
    // The layout of the boundary records up to the slope (columns 1-32).
    static const Format F("(A2,2I2,2F8.2,F10.5)");
    return one(fmtrec::write(F, {"40", irb, iqtyp, wsp, he, sjo}));
}

fmtrec::Text sa40_variant(int irb, double wsp, double sjo, int variant, std::string_view name) {
    // The layout of a flow variant's boundary record (columns 1-59).
    static const Format F("(A2,2I2,2F8.2,F10.5,5X,I2,A20)");
    return one(fmtrec::write(F, {"40", irb, 5, wsp, 0.0, sjo, variant, name}));
}

std::string end41() { return wsp::end_line(); }

std::string sa99() { return "99"; }

}  // namespace wsp::lwa
