// Formatted and list-directed output.
//
// Output follows gfortran byte for byte: numbers are rounded from their
// exact binary value (ties to even), F fields drop the leading zero of a
// value below 1 when the field has no room for it, negative values that
// round to zero keep their sign ("-0.00"), infinities and NaN are spelled
// as gfortran spells them.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/fmtrec_fastpath.hpp"
#include "common/fmtrec_impl.hpp"

namespace fmtrec {

namespace {

using namespace detail;

// ------------------------------------------------------------ number output

// Conversion buffers: a double in fixed notation has at most 309 integer
// digits, plus sign, point and up to kMaxNumWidth decimals.
constexpr std::size_t kBuf = 640;

struct Field {
    char buf[kBuf];
    std::size_t len = 0;
    void clear() { len = 0; }
    void push(char c) { buf[len++] = c; }
    void push(std::string_view s) {
        if (s.empty()) return;
        std::memcpy(buf + len, s.data(), s.size());
        len += s.size();
    }
    std::string_view view() const { return {buf, len}; }
};

// Infinity and NaN in a field of width w, as gfortran writes them; false
// when the field is too narrow (asterisks).
bool nonfinite_text(double v, int w, Field& out) {
    out.clear();
    if (std::isnan(v)) {
        if (w < 3) return false;
        out.push("NaN");
        return true;
    }
    bool neg = std::signbit(v);
    if (neg) {
        if (w < 4) return false;
        out.push(w >= 9 ? "-Infinity" : "-Inf");
    } else {
        if (w < 3) return false;
        out.push(w >= 8 ? "Infinity" : "Inf");
    }
    return true;
}

// Iw.m of v into out; false when it does not fit.
bool int_text(long long v, int w, int m, Field& out) {
    out.clear();
    bool neg = v < 0;
    unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char digits[24];
    auto r = std::to_chars(digits, digits + sizeof digits, u);
    std::size_t nd = std::size_t(r.ptr - digits);
    if (m == 0 && u == 0) nd = 0;  // Iw.0 of zero: an all-blank field
    std::size_t zeros = (m > 0 && std::size_t(m) > nd) ? std::size_t(m) - nd : 0;
    std::size_t total = (neg ? 1 : 0) + zeros + nd;
    if (total > std::size_t(w)) return false;
    if (neg) out.push('-');
    for (std::size_t k = 0; k < zeros; ++k) out.push('0');
    out.push(std::string_view(digits, nd));
    return true;
}

// Fw.d of v; false when it does not fit.
bool fixed_text(double v, int w, int d, Field& out) {
    if (!std::isfinite(v)) return nonfinite_text(v, w, out);
    out.clear();
    bool neg = std::signbit(v);
    char tmp[kBuf];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, std::fabs(v), std::chars_format::fixed, d);
    if (r.ec != std::errc()) return false;
    std::string_view s(tmp, std::size_t(r.ptr - tmp));
    std::size_t point = s.find('.');
    std::string_view ip = s.substr(0, point);
    std::string_view frac = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    bool zero_int = ip == "0";
    std::size_t len = (neg ? 1 : 0) + ip.size() + 1 + frac.size();
    bool drop_zero = false;
    if (len > std::size_t(w)) {
        // The zero before the point goes first, if a digit remains.
        if (zero_int && d > 0 && len - 1 <= std::size_t(w))
            drop_zero = true;
        else
            return false;
    }
    if (neg) out.push('-');
    if (!drop_zero) out.push(ip);
    out.push('.');
    out.push(frac);
    return true;
}

// Ew.d / Dw.d of v ("0.ddddE+ee", three exponent digits without the letter
// beyond 99); false when it does not fit.
bool exp_text(double v, int w, int d, char letter, Field& out) {
    if (!std::isfinite(v)) return nonfinite_text(v, w, out);
    if (d < 1) return false;  // Ew.0 and Dw.0 serve input only
    out.clear();
    bool neg = std::signbit(v);
    char tmp[kBuf];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, std::fabs(v), std::chars_format::scientific, d - 1);
    if (r.ec != std::errc()) return false;
    std::string_view s(tmp, std::size_t(r.ptr - tmp));
    std::size_t epos = s.find('e');
    std::string_view mant = s.substr(0, epos);
    int e10 = 0;
    std::from_chars(s.data() + epos + 1 + (s[epos + 1] == '+' ? 1 : 0), s.data() + s.size(), e10);
    int ex = v == 0.0 ? 0 : e10 + 1;
    char digits[kBuf];
    std::size_t nd = 0;
    for (char c : mant)
        if (c != '.') digits[nd++] = c;
    char expo[8];
    std::size_t ne = 0;
    int ax = ex < 0 ? -ex : ex;
    if (ax <= 99) {
        expo[ne++] = letter;
        expo[ne++] = ex < 0 ? '-' : '+';
        expo[ne++] = char('0' + ax / 10);
        expo[ne++] = char('0' + ax % 10);
    } else if (ax <= 999) {
        expo[ne++] = ex < 0 ? '-' : '+';
        expo[ne++] = char('0' + ax / 100);
        expo[ne++] = char('0' + ax / 10 % 10);
        expo[ne++] = char('0' + ax % 10);
    } else {
        return false;
    }
    std::size_t len = (neg ? 1 : 0) + 2 + nd + ne;
    bool drop_zero = false;
    if (len > std::size_t(w)) {
        if (len - 1 <= std::size_t(w))
            drop_zero = true;
        else
            return false;
    }
    if (neg) out.push('-');
    if (!drop_zero) out.push('0');
    out.push('.');
    out.push(std::string_view(digits, nd));
    out.push(std::string_view(expo, ne));
    return true;
}

// A real item as an integer (truncated toward zero); false for NaN,
// infinities and values beyond the range of long long.
bool real_to_int(double v, long long& out) {
    if (!(v > -9223372036854775808.0 && v < 9223372036854775808.0)) return false;
    out = static_cast<long long>(v);
    return true;
}

// ------------------------------------------------------------ fitted fields

thread_local bool t_fitted = false;

// The text of a value noted as an overflow: Fw.d (Iw for an integer) in a
// field as wide as it needs, exponent form beyond 40 characters.
std::string overflow_value(double v, int d, bool integer, long long i) {
    Field f;
    if (integer) {
        int_text(i, 24, -1, f);
        return std::string(f.view());
    }
    if (!std::isfinite(v)) {
        nonfinite_text(v, 9, f);
        return std::string(f.view());
    }
    if (fixed_text(v, 40, d < 0 ? 0 : d, f)) return std::string(f.view());
    exp_text(v, 40, 17, 'E', f);
    return std::string(f.view());
}

std::string descriptor_text(char op, int w, int d) {
    std::string t(1, op);
    t += std::to_string(w);
    if (op != 'I' || d >= 0) {
        t += '.';
        t += std::to_string(d);
    }
    return t;
}

Overflow overflow_of(std::string value, char op, int w, int d) {
    return Overflow{std::move(value), descriptor_text(op, w, d)};
}

// The widest of Fw.(d-1) ... Fw.0 of v that fits; false when none does.
bool fewer_decimals_text(double v, int w, int d, Field& out) {
    for (int k = d - 1; k >= 0; --k)
        if (fixed_text(v, w, k, out)) return true;
    return false;
}

// Fw.d of v, or while fitted fields are on the widest of Fw.(d-1) ... Fw.0
// that fits; false when none fits.
bool fitted_fixed_text(double v, int w, int d, Field& out) {
    if (fixed_text(v, w, d, out)) return true;
    return t_fitted && std::isfinite(v) && fewer_decimals_text(v, w, d, out);
}

// -------------------------------------------------------- formatted output

// Writes the records into one string: the current record is the tail of
// `out` from `start` on, its overflows are in `noted`. `Ender` closes a
// record; the next one begins at the end of `out` then.
template <class Ender>
struct WriteSink {
    const Item* items;
    std::string& out;
    std::vector<Overflow>& noted;
    Ender& ender;
    std::size_t start;
    std::size_t pos = 0;  // column in the current record
    Field field;

    WriteSink(const Item* it, std::string& o, std::vector<Overflow>& n, Ender& e)
        : items(it), out(o), noted(n), ender(e), start(o.size()) {}

    // Blanks up to the current column (after an nX).
    void pad() {
        const std::size_t have = out.size() - start;
        if (pos > have) out.append(pos - have, ' ');
    }
    void done() { pos = out.size() - start; }
    void put(std::string_view s) {
        pad();
        out.append(s);
        done();
    }
    void put_right(std::string_view s, int w) {
        pad();
        if (s.size() > std::size_t(w)) {
            out.append(std::size_t(w), '*');
        } else {
            out.append(std::size_t(w) - s.size(), ' ');
            out.append(s);
        }
        done();
    }
    void stars(int w) {
        pad();
        out.append(std::size_t(w), '*');
        done();
    }

    bool literal(const std::string& s) {
        put(s);
        return true;
    }
    bool skip(int n) {
        pos += std::size_t(n);
        return true;
    }
    bool next_record() {
        ender(out, noted);
        start = out.size();
        pos = 0;
        return true;
    }
    bool data(const Node& n, std::size_t k) {
        const Item& it = items[k];
        if (n.op == Op::A) {
            if (it.kind != Item::Kind::Text)
                throw std::invalid_argument("fmtrec: a number given for an A descriptor");
            if (it.overflows) noted.insert(noted.end(), it.overflows->begin(), it.overflows->end());
            if (n.w == 0) {
                put(it.s);
            } else if (it.s.size() >= std::size_t(n.w)) {
                put(it.s.substr(0, std::size_t(n.w)));
            } else {
                put_right(it.s, n.w);
            }
            return true;
        }
        if (it.kind == Item::Kind::Text)
            throw std::invalid_argument("fmtrec: a text given for a numeric descriptor");
        bool ok;
        if (n.op == Op::I) {
            long long v = it.i;
            const bool whole = it.kind == Item::Kind::Int || real_to_int(it.d, v);
            ok = whole && int_text(v, n.w, n.d, field);
            if (!ok && t_fitted) {
                if (whole)
                    noted.push_back(overflow_of(overflow_value(0.0, 0, true, v), 'I', n.w, n.d));
                else
                    noted.push_back(overflow_of(overflow_value(it.d, 0, false, 0), 'I', n.w, n.d));
            }
        } else {
            double v = it.kind == Item::Kind::Int ? double(it.i) : it.d;
            if (n.op == Op::F)
                ok = fitted_fixed_text(v, n.w, n.d, field);
            else
                ok = exp_text(v, n.w, n.d, n.op == Op::E ? 'E' : 'D', field);
            if (!ok && t_fitted)
                noted.push_back(overflow_of(overflow_value(v, n.d, false, 0),
                                            n.op == Op::F   ? 'F'
                                            : n.op == Op::E ? 'E'
                                                            : 'D',
                                            n.w, n.d));
        }
        if (ok)
            put_right(field.view(), n.w);
        else
            stars(n.w);
        return true;
    }
};

// Records into a vector: each finished record moves out of the buffer
// with its overflows.
struct ToVector {
    std::vector<Text>& recs;
    void operator()(std::string& out, std::vector<Overflow>& noted) {
        recs.emplace_back(std::move(out), std::move(noted));
        out.clear();
        noted.clear();
    }
};

std::vector<Text> write_items(const Format& f, const Item* items, std::size_t n) {
    std::vector<Text> recs;
    std::string cur;
    std::vector<Overflow> noted;
    ToVector ender{recs};
    WriteSink<ToVector> sink(items, cur, noted, ender);
    walk(f.impl(), n, sink);
    recs.emplace_back(std::move(cur), std::move(noted));
    return recs;
}

// Records appended to one buffer, each followed by a line end; the
// overflows of all of them gather in one list.
struct ToBuffer {
    std::string_view eol;
    void operator()(std::string& out, std::vector<Overflow>&) { out.append(eol); }
};

std::vector<Overflow> append_items(std::string& out, std::string_view eol, const Format& f, const Item* items,
                                   std::size_t n) {
    const std::size_t before = out.size();
    std::vector<Overflow> noted;
    try {
        ToBuffer ender{eol};
        WriteSink<ToBuffer> sink(items, out, noted, ender);
        walk(f.impl(), n, sink);
        out.append(eol);
    } catch (...) {
        out.resize(before);  // nothing of a failed write stays in the buffer
        throw;
    }
    return noted;
}

// ------------------------------------------------------ list-directed output

// A list-directed real from its significant digits dg[0..nd) and decimal
// exponent e10 (the first digit stands for 10**e10): fixed form while
// -1 <= e10 < `fixed_below` in a field of `fw` columns followed by `tail`
// blanks, else exponent form with `edigits` exponent digits in fw + tail
// columns. `point_digit`: a value written without a digit after its point
// gets a "0" there.
void list_layout(bool negative, const char* dg, int nd, int e10, int fixed_below, int fw, int tail, int edigits,
                 bool point_digit, std::string& out) {
    const int width = fw + tail;
    char txt[96];
    std::size_t n = 0;
    if (negative) txt[n++] = '-';
    if (e10 >= -1 && e10 < fixed_below) {
        if (e10 == -1) {
            txt[n++] = '0';
            txt[n++] = '.';
            for (int k = 0; k < nd; ++k) txt[n++] = dg[k];
        } else {
            for (int k = 0; k <= e10; ++k) txt[n++] = k < nd ? dg[k] : '0';
            txt[n++] = '.';
            for (int k = e10 + 1; k < nd; ++k) txt[n++] = dg[k];
            if (point_digit && nd <= e10 + 1) txt[n++] = '0';
        }
        out.append(std::size_t(fw) - std::min<std::size_t>(n, std::size_t(fw)), ' ');
        out.append(txt, n);
        out.append(std::size_t(tail), ' ');
        return;
    }
    txt[n++] = dg[0];
    txt[n++] = '.';
    for (int k = 1; k < nd; ++k) txt[n++] = dg[k];
    if (point_digit && nd == 1) txt[n++] = '0';
    txt[n++] = 'E';
    txt[n++] = e10 < 0 ? '-' : '+';
    int ax = e10 < 0 ? -e10 : e10;
    char ed[8];
    int ne = 0;
    do {
        ed[ne++] = char('0' + ax % 10);
        ax /= 10;
    } while (ax > 0);
    while (ne < edigits) ed[ne++] = '0';
    while (ne > 0) txt[n++] = ed[--ne];
    out.append(std::size_t(width) - std::min<std::size_t>(n, std::size_t(width)), ' ');
    out.append(txt, n);
}

// The significant digits (into dg, their count returned) and the decimal
// exponent of a finite value above 0 as to_chars gives them in scientific
// form: `precision` digits after the first, or the shortest digits that
// read back as the value when precision < 0.
int scientific_digits(double a, int precision, char* dg, int& e10) {
    char tmp[64];
    const auto r = precision < 0 ? std::to_chars(tmp, tmp + sizeof tmp, a, std::chars_format::scientific)
                                 : std::to_chars(tmp, tmp + sizeof tmp, a, std::chars_format::scientific, precision);
    const std::string_view s(tmp, std::size_t(r.ptr - tmp));
    const std::size_t epos = s.find('e');
    e10 = 0;
    std::from_chars(s.data() + epos + 1 + (s[epos + 1] == '+' ? 1 : 0), s.data() + s.size(), e10);
    int nd = 0;
    for (std::size_t k = 0; k < epos; ++k)
        if (s[k] != '.') dg[nd++] = s[k];
    return nd;
}

// Infinities and NaN as gfortran spells them in list-directed output,
// right-aligned in `width` columns; false for a finite value.
bool list_not_finite(double v, int width, std::string& out) {
    if (std::isfinite(v)) return false;
    std::string_view t = std::isnan(v) ? "NaN" : std::signbit(v) ? "-Infinity" : "Infinity";
    out.append(std::size_t(width) - t.size(), ' ');
    out.append(t);
    return true;
}

// A real as gfortran's list-directed output writes it: `digits` significant
// digits, fixed form while 0.1 <= |v| < 10**digits (after rounding) in a
// field of `fw` columns followed by `tail` blanks, else exponent form with
// `edigits` exponent digits in fw + tail columns.
void list_real(double v, int digits, int fw, int tail, int edigits, std::string& out) {
    if (list_not_finite(v, fw + tail, out)) return;
    const double a = std::fabs(v);
    char dg[32];
    if (a == 0.0) {
        // zero in fixed form: "0." and digits - 1 zeros
        std::fill(dg, dg + digits, '0');
        list_layout(std::signbit(v), dg, digits, 0, digits, fw, tail, edigits, false, out);
        return;
    }
    int e10 = 0;
    const int nd = scientific_digits(a, digits - 1, dg, e10);
    list_layout(std::signbit(v), dg, nd, e10, digits, fw, tail, edigits, false, out);
}

// A double by its shortest digits, in the place of a REAL(8) value.
void list_shortest(double v, std::string& out) {
    constexpr int kDigits = 17, kFw = 20, kTail = 5, kEdigits = 3;
    if (list_not_finite(v, kFw + kTail, out)) return;
    const double a = std::fabs(v);
    char dg[32] = {'0'};
    int e10 = 0;
    const int nd = a == 0.0 ? 1 : scientific_digits(a, -1, dg, e10);
    list_layout(std::signbit(v), dg, nd, e10, kDigits, kFw, kTail, kEdigits, true, out);
}

// The record; the overflows of Text items go to `carried`, and without it
// they are refused.
std::string list_items(const Item* items, std::size_t n, std::vector<Overflow>* carried) {
    std::string out;
    if (n == 0) return out;
    out.push_back(' ');
    bool prev_text = false;
    for (std::size_t k = 0; k < n; ++k) {
        const Item& it = items[k];
        bool text = it.kind == Item::Kind::Text;
        if (k > 0 && !(text && prev_text)) out.push_back(' ');
        switch (it.kind) {
        case Item::Kind::Text:
            if (it.overflows && !it.overflows->empty()) {
                if (!carried)
                    throw std::invalid_argument("fmtrec: a text with numbers written as asterisks in a plain record");
                carried->insert(carried->end(), it.overflows->begin(), it.overflows->end());
            }
            out.append(it.s);
            break;
        case Item::Kind::Int: {
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, it.i);
            std::size_t len = std::size_t(r.ptr - buf);
            bool small = it.i >= INT_MIN && it.i <= INT_MAX;
            std::size_t w = small ? 11 : 20;
            out.append(w - std::min(len, w), ' ');
            out.append(buf, len);
            break;
        }
        case Item::Kind::Real4:
            list_real(it.d, 9, 12, 4, 2, out);
            break;
        case Item::Kind::Real8:
            list_real(it.d, 17, 20, 5, 3, out);
            break;
        case Item::Kind::Shortest:
            list_shortest(it.d, out);
            break;
        }
        prev_text = text;
    }
    return out;
}

}  // namespace

std::vector<Text> write(const Format& f, std::initializer_list<Item> items) {
    return write_items(f, items.begin(), items.size());
}
std::vector<Text> write(const Format& f, const std::vector<Item>& items) {
    return write_items(f, items.data(), items.size());
}

std::vector<Overflow> write_append(std::string& out, std::string_view eol, const Format& f,
                                   std::initializer_list<Item> items) {
    return append_items(out, eol, f, items.begin(), items.size());
}
std::vector<Overflow> write_append(std::string& out, std::string_view eol, const Format& f,
                                   const std::vector<Item>& items) {
    return append_items(out, eol, f, items.data(), items.size());
}

std::string list(std::initializer_list<Item> items) { return list_items(items.begin(), items.size(), nullptr); }
std::string list(const std::vector<Item>& items) { return list_items(items.data(), items.size(), nullptr); }

Text list_text(std::initializer_list<Item> items) {
    std::vector<Overflow> carried;
    std::string record = list_items(items.begin(), items.size(), &carried);
    return Text(std::move(record), std::move(carried));
}
Text list_text(const std::vector<Item>& items) {
    std::vector<Overflow> carried;
    std::string record = list_items(items.data(), items.size(), &carried);
    return Text(std::move(record), std::move(carried));
}

namespace {

// Fw.d of v padded to w columns.
std::string field_text(const Field& f, int w) {
    std::string s(static_cast<std::size_t>(w) - f.len, ' ');
    s.append(f.view());
    return s;
}

template <class T>
Text reading_back_real(T v, int w, int d) {
    if (w <= 0) return Text();
    if (w > static_cast<int>(kBuf) - 1) w = static_cast<int>(kBuf) - 1;
    if (d < 0) d = 0;
    Field f;
    // Fw.d does not fit: fewer decimals rather than asterisks.
    if (d >= w || !fixed_text(static_cast<double>(v), w, d, f)) {
        if (fewer_decimals_text(static_cast<double>(v), w, std::min(d, w), f)) return Text(field_text(f, w));
        std::vector<Overflow> noted;
        if (t_fitted) noted.push_back(overflow_of(overflow_value(static_cast<double>(v), d, false, 0), 'F', w, d));
        return Text(std::string(static_cast<std::size_t>(w), '*'), std::move(noted));
    }
    // The fewest decimals from d on that read back as v; without such a
    // number the most decimals the width allows (the closest text).
    std::string best = field_text(f, w);
    for (int k = d;;) {
        T back{};
        if (parse_real(f.view(), 0, back) == Num::Ok && back == v) return Text(std::move(best));
        if (++k >= w || !fixed_text(static_cast<double>(v), w, k, f)) return Text(std::move(best));
        best = field_text(f, w);
    }
}

}  // namespace

FittedFields::FittedFields(bool on) : before_(t_fitted) { t_fitted = on; }
FittedFields::~FittedFields() { t_fitted = before_; }
bool fitted_fields() { return t_fitted; }

Text reading_back(float v, int w, int d) { return reading_back_real(v, w, d); }
Text reading_back(double v, int w, int d) { return reading_back_real(v, w, d); }

// ------------------------------------------------------------------- Text

Text& Text::operator+=(const Text& more) {
    text_ += more.text_;
    add_overflows(more);
    return *this;
}

Text& Text::operator+=(std::string_view more) {
    text_ += more;
    return *this;
}

Text Text::with_text(std::string text) const { return Text(std::move(text), overflows_); }

void Text::add_overflows(const Text& other) {
    overflows_.insert(overflows_.end(), other.overflows_.begin(), other.overflows_.end());
}

}  // namespace fmtrec
