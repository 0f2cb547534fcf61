// Formatted records: parsing of edit-descriptor formats, formatted and
// list-directed output, formatted and list-directed input.
//
// Output follows gfortran byte for byte: numbers are rounded from their
// exact binary value (ties to even), F fields drop the leading zero of a
// value below 1 when the field has no room for it, negative values that
// round to zero keep their sign ("-0.00"), infinities and NaN are spelled
// as gfortran spells them. Input works on the bytes of the record without
// building a string per field.
#include "fmtrec.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fmtrec {

namespace {

// Widths of numeric fields are bounded so that a field always fits the
// fixed conversion buffers below; text fields may be wider.
constexpr int kMaxNumWidth = 255;
constexpr int kMaxWidth = 1000000;
constexpr int kMaxRepeat = 1000000;

enum class Op : std::uint8_t { I, F, E, D, A, X, Lit, Slash, GroupBegin, GroupEnd };

struct Node {
    explicit Node(Op o) : op(o) {}
    Op op;
    int rep = 1;   // repeat count (data descriptors, groups, '/')
    int w = 0;     // width; A: 0 = the item's own length; X: the count
    int d = 0;     // decimals (F, E, D); minimum digits (I, -1 = none)
    int link = 0;  // GroupBegin: index of its GroupEnd; GroupEnd: of its GroupBegin
    std::string lit;
};

bool is_data(Op op) { return op == Op::I || op == Op::F || op == Op::E || op == Op::D || op == Op::A; }

}  // namespace

namespace {

// A data field of the first record of an input format at its fixed place:
// the read plan. Offsets and widths follow from the format alone as long
// as no '/' and no A without a width comes before the field.
struct PlanField {
    std::size_t off;
    int w;
    int d;
    Op op;
};

// Fields planned at most; a read of more items walks the format.
constexpr std::size_t kMaxPlan = 64;

}  // namespace

struct Format::Impl {
    std::vector<Node> nodes;
    std::size_t revert = 0;  // where the format starts again when items remain
    bool has_data = false;
    // The read plan: a read of at most plan.size() items takes these fields
    // in order (the same fields the format walk gives, without walking).
    std::vector<PlanField> plan;
};

namespace {

// ------------------------------------------------------------------ parsing

void make_plan(Format::Impl& f);

class Parser {
public:
    explicit Parser(std::string_view t) : t_(t) {}

    void parse(Format::Impl& out) {
        skip_blanks();
        if (!eat('(')) fail("a format begins with '('");
        out.nodes.clear();
        std::size_t last_top_group = SIZE_MAX;
        parse_list(out, 1, last_top_group);
        skip_blanks();
        if (p_ != t_.size()) fail("text after the closing ')'");
        out.revert = last_top_group == SIZE_MAX ? 0 : last_top_group;
        out.has_data = std::any_of(out.nodes.begin(), out.nodes.end(), [](const Node& n) { return is_data(n.op); });
        if (steps(out) > kMaxRepeat) fail("repeat counts too large: one pass takes more than 1000000 steps");
        make_plan(out);
    }

private:
    std::string_view t_;
    std::size_t p_ = 0;

    // The steps of one pass through the format: every item, literal, nX,
    // '/' and group bound as often as the repeat counts around it make it
    // come (counted up to just above kMaxRepeat). A walk is bounded by them.
    static long long steps(const Format::Impl& f) {
        const long long cap = kMaxRepeat + 1;
        long long total = 0;
        std::vector<long long> times{1};  // product of the enclosing groups' counts
        for (const Node& n : f.nodes) {
            const long long here = times.back();
            if (n.op == Op::GroupBegin) {
                total = std::min(total + here, cap);
                times.push_back(std::min(here * n.rep, cap));
            } else if (n.op == Op::GroupEnd) {
                total = std::min(total + here, cap);  // once per repetition of the group
                if (times.size() > 1) times.pop_back();
            } else {
                total = std::min(total + here * n.rep, cap);
            }
        }
        return total;
    }

    [[noreturn]] void fail(const char* why) const {
        throw std::invalid_argument(std::string("fmtrec: malformed format \"") + std::string(t_) + "\": " + why);
    }
    void skip_blanks() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t')) ++p_;
    }
    bool eat(char c) {
        skip_blanks();
        if (p_ < t_.size() && t_[p_] == c) {
            ++p_;
            return true;
        }
        return false;
    }
    char peek_upper() {
        skip_blanks();
        if (p_ >= t_.size()) return '\0';
        char c = t_[p_];
        return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    bool at_digit() {
        skip_blanks();
        return p_ < t_.size() && t_[p_] >= '0' && t_[p_] <= '9';
    }
    // An unsigned number (blanks between its digits are insignificant, as
    // everywhere in a format outside texts); -1 when there is none.
    int number(int limit) {
        if (!at_digit()) return -1;
        long long v = 0;
        while (at_digit()) {
            v = v * 10 + (t_[p_++] - '0');
            if (v > limit) fail("number too large");
        }
        return int(v);
    }

    // The items up to the ')' that closes the list at `depth`.
    void parse_list(Format::Impl& out, int depth, std::size_t& last_top_group) {
        for (;;) {
            skip_blanks();
            if (p_ >= t_.size()) fail("missing ')'");
            char c = t_[p_];
            if (c == ')') {
                ++p_;
                return;
            }
            if (c == ',') {
                ++p_;
                continue;
            }
            parse_item(out, depth, last_top_group);
        }
    }

    void parse_item(Format::Impl& out, int depth, std::size_t& last_top_group) {
        int rep = number(kMaxRepeat);
        if (rep == 0) fail("repeat count 0");
        char c = peek_upper();
        if (c == '(') {
            ++p_;
            if (depth > 50) fail("groups nested too deeply");
            std::size_t begin = out.nodes.size();
            Node g(Op::GroupBegin);
            g.rep = rep < 0 ? 1 : rep;
            out.nodes.push_back(g);
            parse_list(out, depth + 1, last_top_group);
            Node e(Op::GroupEnd);
            e.link = int(begin);
            out.nodes.push_back(e);
            out.nodes[begin].link = int(out.nodes.size() - 1);
            if (depth == 1) last_top_group = begin;
            return;
        }
        if (c == '\'' || c == '"') {
            if (rep >= 0) fail("repeat count before a quoted text");
            ++p_;
            Node n(Op::Lit);
            for (;;) {
                if (p_ >= t_.size()) fail("unterminated quoted text");
                char q = t_[p_++];
                if (q == c) {
                    if (p_ < t_.size() && t_[p_] == c) {
                        n.lit.push_back(c);
                        ++p_;
                        continue;
                    }
                    break;
                }
                n.lit.push_back(q);
            }
            out.nodes.push_back(std::move(n));
            return;
        }
        if (c == '/') {
            ++p_;
            Node n(Op::Slash);
            n.rep = rep < 0 ? 1 : rep;
            out.nodes.push_back(n);
            return;
        }
        if (c == 'H') {
            // nH: the next n characters, blanks included, are the text.
            if (rep < 1) fail("H without a count");
            ++p_;
            if (t_.size() - p_ < std::size_t(rep)) fail("Hollerith text runs past the format");
            Node n(Op::Lit);
            n.lit.assign(t_.substr(p_, std::size_t(rep)));
            p_ += std::size_t(rep);
            out.nodes.push_back(std::move(n));
            return;
        }
        if (c == 'X') {
            if (rep < 1) fail("X without a count");
            ++p_;
            Node n(Op::X);
            n.w = rep;
            out.nodes.push_back(n);
            return;
        }
        Node n(Op::I);
        n.rep = rep < 0 ? 1 : rep;
        switch (c) {
        case 'I':
            ++p_;
            n.op = Op::I;
            n.w = number(kMaxNumWidth);
            if (n.w < 1) fail("I needs a width");
            n.d = -1;
            if (eat('.')) {
                n.d = number(kMaxNumWidth);
                if (n.d < 0) fail("I.m needs the digit count");
                if (n.d > n.w) fail("I.m with m above the width");
            }
            break;
        case 'F':
        case 'E':
        case 'D':
            ++p_;
            n.op = c == 'F' ? Op::F : c == 'E' ? Op::E : Op::D;
            n.w = number(kMaxNumWidth);
            if (n.w < 1) fail("F, E and D need a width");
            if (!eat('.')) fail("F, E and D need decimals (w.d)");
            n.d = number(kMaxNumWidth);
            if (n.d < 0) fail("F, E and D need decimals (w.d)");
            break;
        case 'A':
            ++p_;
            n.op = Op::A;
            n.w = at_digit() ? number(kMaxWidth) : 0;
            if (at_digit() || n.w < 0) fail("bad A width");
            if (n.w == 0 && p_ > 0 && t_[p_ - 1] == '0') fail("A0");
            break;
        default:
            fail("unknown or unsupported edit descriptor");
        }
        out.nodes.push_back(std::move(n));
    }
};

// ------------------------------------------------------ the format walker

// Runs through the format for `nitems` items. The sink sees every data
// descriptor with the index of its item, every literal, nX and '/', and
// the start of a new record when the format is reused for remaining items.
// Processing ends at a data descriptor for which no item is left, or at the
// end of the format when no item is left, or when the sink says stop.
template <class Sink>
void walk(const Format::Impl& f, std::size_t nitems, Sink& sink) {
    struct Level {
        std::size_t begin;
        int left;
    };
    std::array<Level, 64> stack;  // filled as groups open (no clearing per record)
    int depth = 0;
    std::size_t item = 0;
    std::size_t pos = 0;
    std::size_t items_at_revert = SIZE_MAX;
    // Local copies: the sink writes through pointers, which would make the
    // compiler reload the vector's bounds at every step.
    const Node* const nodes = f.nodes.data();
    const std::size_t count = f.nodes.size();
    const std::size_t revert = f.revert;
    const bool has_data = f.has_data;
    for (;;) {
        if (pos >= count) {
            if (item >= nitems || !has_data) return;
            // A pass that used no item would repeat forever.
            if (items_at_revert == item) return;
            items_at_revert = item;
            if (!sink.next_record()) return;
            pos = revert;
            depth = 0;
            continue;
        }
        const Node& n = nodes[pos];
        switch (n.op) {
        case Op::GroupBegin:
            stack[std::size_t(depth++)] = Level{pos, n.rep};
            ++pos;
            break;
        case Op::GroupEnd:
            if (depth > 0 && --stack[std::size_t(depth - 1)].left > 0) {
                pos = stack[std::size_t(depth - 1)].begin + 1;
            } else {
                if (depth > 0) --depth;
                ++pos;
            }
            break;
        case Op::Lit:
            if (!sink.literal(n.lit)) return;
            ++pos;
            break;
        case Op::X:
            if (!sink.skip(n.w)) return;
            ++pos;
            break;
        case Op::Slash:
            for (int r = 0; r < n.rep; ++r)
                if (!sink.next_record()) return;
            ++pos;
            break;
        default:
            for (int r = 0; r < n.rep; ++r) {
                if (item >= nitems) return;
                if (!sink.data(n, item++)) return;
            }
            ++pos;
            break;
        }
    }
}

// The read plan of a format: walks it as a read of kMaxPlan items would,
// recording each data field's offset, and stops at an A without a width
// (its width depends on the item), at the reversion to a new record, or
// after kMaxPlan fields. A format holding '/' has no plan: a '/' after the
// last item still takes a record.
struct PlanSink {
    std::vector<PlanField>& plan;
    std::size_t pos = 0;
    bool literal(const std::string& s) {
        pos += s.size();
        return true;
    }
    bool skip(int n) {
        pos += std::size_t(n);
        return true;
    }
    bool next_record() { return false; }
    bool data(const Node& n, std::size_t) {
        if (n.op == Op::A && n.w == 0) return false;
        plan.push_back(PlanField{pos, n.w, n.d, n.op});
        pos += std::size_t(n.w);
        return true;
    }
};

void make_plan(Format::Impl& f) {
    f.plan.clear();
    if (std::any_of(f.nodes.begin(), f.nodes.end(), [](const Node& n) { return n.op == Op::Slash; })) return;
    PlanSink sink{f.plan};
    walk(f, kMaxPlan, sink);
    f.plan.shrink_to_fit();
}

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

// -------------------------------------------------------- formatted output

// Writes the records into one string: the current record is the tail of
// `out` from `start` on. `Ender` closes a record; the next one begins at
// the end of `out` then.
template <class Ender>
struct WriteSink {
    const Item* items;
    std::string& out;
    Ender& ender;
    std::size_t start;
    std::size_t pos = 0;  // column in the current record
    Field field;

    WriteSink(const Item* it, std::string& o, Ender& e) : items(it), out(o), ender(e), start(o.size()) {}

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
        ender(out);
        start = out.size();
        pos = 0;
        return true;
    }
    bool data(const Node& n, std::size_t k) {
        const Item& it = items[k];
        if (n.op == Op::A) {
            if (it.kind != Item::Kind::Text)
                throw std::invalid_argument("fmtrec: a number given for an A descriptor");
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
            ok = it.kind == Item::Kind::Int || real_to_int(it.d, v);
            ok = ok && int_text(v, n.w, n.d, field);
        } else {
            double v = it.kind == Item::Kind::Int ? double(it.i) : it.d;
            if (n.op == Op::F)
                ok = fixed_text(v, n.w, n.d, field);
            else
                ok = exp_text(v, n.w, n.d, n.op == Op::E ? 'E' : 'D', field);
        }
        if (ok)
            put_right(field.view(), n.w);
        else
            stars(n.w);
        return true;
    }
};

// Records into a vector: each finished record moves out of the buffer.
struct ToVector {
    std::vector<std::string>& recs;
    void operator()(std::string& out) {
        recs.push_back(std::move(out));
        out.clear();
    }
};

std::vector<std::string> write_items(const Format& f, const Item* items, std::size_t n) {
    std::vector<std::string> recs;
    std::string cur;
    ToVector ender{recs};
    WriteSink<ToVector> sink(items, cur, ender);
    walk(f.impl(), n, sink);
    recs.push_back(std::move(cur));
    return recs;
}

// Records appended to one buffer, each followed by a line end.
struct ToBuffer {
    std::string_view eol;
    void operator()(std::string& out) { out.append(eol); }
};

void append_items(std::string& out, std::string_view eol, const Format& f, const Item* items, std::size_t n) {
    const std::size_t before = out.size();
    try {
        ToBuffer ender{eol};
        WriteSink<ToBuffer> sink(items, out, ender);
        walk(f.impl(), n, sink);
        out.append(eol);
    } catch (...) {
        out.resize(before);  // nothing of a failed write stays in the buffer
        throw;
    }
}

// ------------------------------------------------------ list-directed output

// A real as gfortran's list-directed output writes it: `digits` significant
// digits, fixed form while 0.1 <= |v| < 10**digits (after rounding) in a
// field of `fw` columns followed by `tail` blanks, else exponent form with
// `edigits` exponent digits in fw + tail columns.
void list_real(double v, int digits, int fw, int tail, int edigits, std::string& out) {
    const int width = fw + tail;
    if (!std::isfinite(v)) {
        std::string_view t = std::isnan(v) ? "NaN" : std::signbit(v) ? "-Infinity" : "Infinity";
        out.append(std::size_t(width) - t.size(), ' ');
        out.append(t);
        return;
    }
    char tmp[64];
    char txt[96];
    std::size_t n = 0;
    if (std::signbit(v)) txt[n++] = '-';
    double a = std::fabs(v);
    if (a == 0.0) {
        txt[n++] = '0';
        txt[n++] = '.';
        for (int k = 0; k < digits - 1; ++k) txt[n++] = '0';
        out.append(std::size_t(fw) - n, ' ');
        out.append(txt, n);
        out.append(std::size_t(tail), ' ');
        return;
    }
    auto r = std::to_chars(tmp, tmp + sizeof tmp, a, std::chars_format::scientific, digits - 1);
    std::string_view s(tmp, std::size_t(r.ptr - tmp));
    std::size_t epos = s.find('e');
    int e10 = 0;
    std::from_chars(s.data() + epos + 1 + (s[epos + 1] == '+' ? 1 : 0), s.data() + s.size(), e10);
    char dg[32];
    int nd = 0;
    for (std::size_t k = 0; k < epos; ++k)
        if (s[k] != '.') dg[nd++] = s[k];
    if (e10 >= -1 && e10 < digits) {
        if (e10 == -1) {
            txt[n++] = '0';
            txt[n++] = '.';
            for (int k = 0; k < nd; ++k) txt[n++] = dg[k];
        } else {
            for (int k = 0; k <= e10; ++k) txt[n++] = dg[k];
            txt[n++] = '.';
            for (int k = e10 + 1; k < nd; ++k) txt[n++] = dg[k];
        }
        out.append(std::size_t(fw) - n, ' ');
        out.append(txt, n);
        out.append(std::size_t(tail), ' ');
        return;
    }
    txt[n++] = dg[0];
    txt[n++] = '.';
    for (int k = 1; k < nd; ++k) txt[n++] = dg[k];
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

std::string list_items(const Item* items, std::size_t n) {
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
        }
        prev_text = text;
    }
    return out;
}

// ------------------------------------------------------------ number input

enum class Num { Ok, Error };

// Powers of ten that are exact in double and in float.
constexpr double kPow10d[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// mant * 10**e10 rounded once, when that can be done exactly with one
// operation on exact operands (the mantissa and the power of ten are both
// exact in the type); false otherwise.
inline bool exact_scale(std::uint64_t mant, long long e10, double& v) {
    if (mant > (1ULL << 53) || e10 < -22 || e10 > 22) return false;
    v = e10 < 0 ? double(mant) / kPow10d[-e10] : double(mant) * kPow10d[e10];
    return true;
}
inline bool exact_scale(std::uint64_t mant, long long e10, float& v) {
    if (mant > (1ULL << 24) || e10 < -10 || e10 > 10) return false;
    v = e10 < 0 ? float(mant) / kPow10f[-e10] : float(mant) * kPow10f[e10];
    return true;
}

// The common shape of a numeric field: blanks, an optional sign, digits
// with at most one point, blanks; at most 16 columns.
struct Simple {
    std::uint64_t mant = 0;  // the digits as one number
    int frac = 0;            // digits after the point
    bool neg = false;
    bool point = false;
};

enum class Shape { Number, Blank, Other };

#if defined(__SSE2__)

// kBytesBelow[n]: 16 bytes, the first n of them all ones.
struct BytesBelow {
    unsigned char m[17][16];
    constexpr BytesBelow() : m() {
        for (int n = 0; n <= 16; ++n)
            for (int i = 0; i < 16; ++i) m[n][i] = i < n ? 0xFF : 0;
    }
};
constexpr BytesBelow kBytesBelowTable{};
constexpr const unsigned char (&kBytesBelow)[17][16] = kBytesBelowTable.m;

// Recognises the common shape in the field of `len` columns at p, of which
// `readable` bytes may be loaded (the bytes after the field belong to the
// record), without a branch per column: Number (s filled), Blank (an
// all-blank field) or Other (any other shape, or a field wider than 16
// columns: the general parser decides those).
inline Shape simple_shape(const char* p, std::size_t len, std::size_t readable, Simple& s) {
    if (len > 16) return Shape::Other;
    __m128i v;
    if (readable >= 16) {
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    } else {
        char tmp[16];
        std::memset(tmp, ' ', sizeof tmp);
        if (len > 0) std::memcpy(tmp, p, len);
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tmp));
    }
    // The columns past the field read as blanks.
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kBytesBelow[len]));
    v = _mm_or_si128(_mm_and_si128(in, v), _mm_andnot_si128(in, blank));
    // One bit per column: digits, blanks, points, signs.
    const __m128i dv = _mm_sub_epi8(v, _mm_set1_epi8('0'));
    const __m128i isdig = _mm_cmpeq_epi8(_mm_min_epu8(dv, _mm_set1_epi8(9)), dv);
    const unsigned D = unsigned(_mm_movemask_epi8(isdig));
    const unsigned B = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blank)));
    if (B == 0xFFFFu) return Shape::Blank;
    const unsigned P = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('.'))));
    const unsigned S = unsigned(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('-')), _mm_cmpeq_epi8(v, _mm_set1_epi8('+')))));
    const unsigned N = D | P | S;
    if (D == 0 || (N | B) != 0xFFFFu) return Shape::Other;
    const int first = std::countr_zero(N);
    const unsigned run = N >> first;
    // a blank inside the number, a second point, a sign not in front
    if (((run & (run + 1)) | (P & (P - 1)) | (S & ~(1u << first))) != 0) return Shape::Other;
    const int last = std::bit_width(D) - 1;  // column of the last digit
    // Digit values, 0 for the other columns of the field; what lies past
    // the last digit (the next field's bytes included) is shifted out below.
    __m128i dz = _mm_and_si128(dv, isdig);
    int end = last;
    s.frac = 0;
    if (P != 0) {
        const int pt = std::countr_zero(P);
        if (pt < last) {
            // take the point out: the columns after it move up by one
            s.frac = last - pt;
            const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kBytesBelow[pt]));
            dz = _mm_or_si128(_mm_and_si128(below, dz), _mm_andnot_si128(below, _mm_srli_si128(dz, 1)));
            end = last - 1;
        }
    }
    // The last digit to byte 15 (a shift by k bytes towards the end; the
    // bytes before the digits become zeros).
    int k = 15 - end;
    if (k >= 8) {
        dz = _mm_slli_si128(dz, 8);
        k -= 8;
    }
    dz = _mm_or_si128(_mm_sll_epi64(dz, _mm_cvtsi32_si128(8 * k)),
                      _mm_srl_epi64(_mm_slli_si128(dz, 8), _mm_cvtsi32_si128(64 - 8 * k)));
    // Sixteen digits to two numbers of eight: pairs, fours, eights.
    const __m128i zero = _mm_setzero_si128();
    const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(dz, zero), _mm_set1_epi32(0x0001000A)),
                                          _mm_madd_epi16(_mm_unpackhi_epi8(dz, zero), _mm_set1_epi32(0x0001000A)));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(0x00012710));
    s.mant = std::uint64_t(std::uint32_t(_mm_cvtsi128_si32(eights))) * 100000000ULL +
             std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(eights, 4)));
    s.neg = p[first] == '-';  // the first character of the number
    s.point = P != 0;
    return Shape::Number;
}

#else

inline Shape simple_shape(const char*, std::size_t, std::size_t, Simple&) { return Shape::Other; }

#endif

template <class T>
Num parse_long_real(std::string_view f, int implied, T& out);

// Parses a real field: blanks ignored, optional sign first, digits with at
// most one point, optional exponent (E, D, e or d with optional sign, or a
// bare sign) with at least one digit. Without a point, `implied` decimals
// apply. A field without digits is zero (negative zero only for a sign
// with a point, as gfortran reads "-" and "-."). The value is the decimal
// number rounded once to the nearest value of T (ties to even).
template <class T>
Num parse_real_general(std::string_view f, int implied, T& out);

// A real field of the given shape (simple_shape) as T; the general parser
// for what the shape does not settle.
template <class T>
inline Num finish_real(Shape shape, const Simple& sv, std::string_view f, int implied, T& out) {
    if (shape == Shape::Blank) {
        out = T(0);
        return Num::Ok;
    }
    if (shape == Shape::Number) {
        // The digits over a power of ten, both exact: one rounding.
        const int scale = sv.point ? sv.frac : implied;
        if constexpr (sizeof(T) == 8) {
            if (sv.mant <= (1ULL << 53) && scale <= 22) {
                const double v = double(sv.mant) / kPow10d[scale];
                out = std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) | (std::uint64_t(sv.neg) << 63));
                return Num::Ok;
            }
        } else {
            if (sv.mant <= (1ULL << 24) && scale <= 10) {
                const float v = float(sv.mant) / kPow10f[scale];
                out = std::bit_cast<float>(std::bit_cast<std::uint32_t>(v) | (std::uint32_t(sv.neg) << 31));
                return Num::Ok;
            }
        }
    }
    return parse_real_general(f, implied, out);
}

// Parses a real field (rules at parse_real_general). The record goes on for
// `readable` bytes from the field's start (0: only the field is there).
template <class T>
inline Num parse_real(std::string_view f, int implied, T& out, std::size_t readable = 0) {
    Simple sv;
    const Shape shape = simple_shape(f.data(), f.size(), readable, sv);
    return finish_real(shape, sv, f, implied, out);
}

template <class T>
[[gnu::noinline]] Num parse_real_general(std::string_view f, int implied, T& out) {
    const char* p = f.data();
    const char* const end = p + f.size();
    while (p < end && *p == ' ') ++p;
    bool neg = false;
    if (p < end && (*p == '+' || *p == '-')) {
        neg = *p == '-';
        ++p;
    }
    // The common shape first: digits with at most one point and nothing
    // but blanks around them, at most 19 digits.
    {
        const char* q = p;
        std::uint64_t m = 0;
        int count = 0;
        long long frac = -1;
        unsigned d;
        while (q < end && (d = unsigned(static_cast<unsigned char>(*q)) - '0') < 10) {
            m = m * 10 + d;
            ++count;
            ++q;
        }
        if (q < end && *q == '.') {
            ++q;
            const char* const fs = q;
            while (q < end && (d = unsigned(static_cast<unsigned char>(*q)) - '0') < 10) {
                m = m * 10 + d;
                ++q;
            }
            frac = q - fs;
            count += int(frac);
        }
        while (q < end && *q == ' ') ++q;
        T v{};
        if (q == end && count > 0 && count <= 19 && exact_scale(m, frac >= 0 ? -frac : -(long long)implied, v)) {
            out = neg ? -v : v;
            return Num::Ok;
        }
    }
    // The first 19 significant digits (leading zeros dropped) go to
    // `mant`; `nd` counts all of them; `scale` counts the digits after the
    // point.
    const char* const first = p;
    std::size_t nd = 0;
    std::uint64_t mant = 0;
    bool any_digit = false, point = false;
    long long scale = 0;
    for (; p < end; ++p) {
        const unsigned d = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (d < 10) {
            any_digit = true;
            scale += point;
            if (nd == 0 && d == 0) continue;
            if (nd < 19) mant = mant * 10 + d;
            ++nd;
        } else if (*p == '.' && !point) {
            point = true;
        } else if (*p != ' ') {
            break;
        }
    }
    const char* const mant_end = p;
    long long expo = 0;
    bool has_expo = false;
    if (p < end) {
        const char c = *p;
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            ++p;
            while (p < end && *p == ' ') ++p;
        } else if (c != '+' && c != '-') {
            return Num::Error;
        }
        has_expo = true;
        bool eneg = false;
        if (p < end && (*p == '+' || *p == '-')) {
            eneg = *p == '-';
            ++p;
        }
        bool edigit = false;
        for (; p < end; ++p) {
            const char c2 = *p;
            if (c2 == ' ') continue;
            if (c2 < '0' || c2 > '9') return Num::Error;
            edigit = true;
            if (expo < 100000) expo = expo * 10 + (c2 - '0');
        }
        if (!edigit) return Num::Error;
        if (eneg) expo = -expo;
    }
    if (!any_digit) {
        if (has_expo) return Num::Error;
        out = (neg && point) ? -T(0) : T(0);
        return Num::Ok;
    }
    if (nd == 0) {
        out = neg ? -T(0) : T(0);
        return Num::Ok;
    }
    if (!point) scale = implied;
    const long long e10 = expo - scale;
    T v{};
    if (nd <= 19 && exact_scale(mant, e10, v)) {
        out = neg ? -v : v;
        return Num::Ok;
    }
    // Far outside the range of doubles: decide without converting.
    const long long mag = e10 + (long long)nd;  // value < 10**mag
    if (mag > 400) return Num::Error;
    if (mag < -400) {
        out = neg ? -T(0) : T(0);
        return Num::Ok;
    }
    // Otherwise the digits and the exponent go through from_chars.
    char buf[128];
    if (nd > sizeof buf - 16) return parse_long_real(f, implied, out);
    std::size_t k = 0;
    for (const char* c = first; c < mant_end; ++c)
        if (*c >= '0' && *c <= '9' && (k > 0 || *c != '0')) buf[k++] = *c;
    char* q = buf + k;
    *q++ = 'e';
    q = std::to_chars(q, buf + sizeof buf, e10).ptr;
    auto r = std::from_chars(buf, q, v, std::chars_format::scientific);
    if (r.ec == std::errc::result_out_of_range) {
        if (mag > 0) return Num::Error;  // beyond the largest value of the kind
        v = T(0);                         // below the smallest: zero
    } else if (r.ec != std::errc() || r.ptr != q) {
        return Num::Error;
    }
    if (std::isinf(v)) return Num::Error;
    out = neg ? -v : v;
    return Num::Ok;
}

// A field with more significant digits than the conversion buffer holds
// (only very wide fields): the same syntax, checked already, converted
// through a string.
template <class T>
Num parse_long_real(std::string_view f, int implied, T& out) {
    std::string digits;
    bool neg = false, point = false, started = false;
    long long scale = 0, expo = 0;
    std::size_t p = 0;
    for (; p < f.size(); ++p) {
        const char c = f[p];
        if (c == ' ') continue;
        if ((c == '+' || c == '-') && !started) {
            neg = c == '-';
        } else if (c >= '0' && c <= '9') {
            if (point) ++scale;
            if (!digits.empty() || c != '0') digits += c;
        } else if (c == '.') {
            point = true;
        } else {
            break;
        }
        started = true;
    }
    if (p < f.size()) {  // the exponent
        bool eneg = false;
        for (std::size_t q = p; q < f.size(); ++q) {
            const char c = f[q];
            if (c == '-') eneg = true;
            if (c >= '0' && c <= '9' && expo < 100000) expo = expo * 10 + (c - '0');
        }
        if (eneg) expo = -expo;
    }
    if (!point) scale = implied;
    const long long e10 = expo - scale;
    const long long mag = e10 + (long long)digits.size();
    if (mag > 400) return Num::Error;
    T v{};
    if (mag >= -400) {
        digits += 'e';
        digits += std::to_string(e10);
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::scientific);
        if (r.ec == std::errc::result_out_of_range) {
            if (mag > 0) return Num::Error;
            v = T(0);
        } else if (r.ec != std::errc()) {
            return Num::Error;
        }
        if (std::isinf(v)) return Num::Error;
    }
    out = neg ? -v : v;
    return Num::Ok;
}

// Parses an integer field: blanks ignored, optional sign first, digits;
// an all-blank field is zero; a value beyond the int range is an error.
Num parse_int_general(std::string_view f, int& out);

// An integer field of the given shape (simple_shape); the general parser
// for what the shape does not settle.
inline Num finish_int(Shape shape, const Simple& sv, std::string_view f, int& out) {
    if (shape == Shape::Blank) {
        out = 0;
        return Num::Ok;
    }
    if (shape == Shape::Number && !sv.point) {
        const std::uint64_t limit = sv.neg ? std::uint64_t(-(long long)INT_MIN) : std::uint64_t(INT_MAX);
        if (sv.mant > limit) return Num::Error;
        out = int(sv.neg ? -(long long)sv.mant : (long long)sv.mant);
        return Num::Ok;
    }
    return parse_int_general(f, out);
}

// Parses an integer field (rules at parse_int_general); `readable` as for
// parse_real.
inline Num parse_int(std::string_view f, int& out, std::size_t readable = 0) {
    Simple sv;
    const Shape shape = simple_shape(f.data(), f.size(), readable, sv);
    return finish_int(shape, sv, f, out);
}

[[gnu::noinline]] Num parse_int_general(std::string_view f, int& out) {
    std::size_t p = 0;
    const std::size_t n = f.size();
    while (p < n && f[p] == ' ') ++p;
    if (p == n) {
        out = 0;
        return Num::Ok;
    }
    bool neg = false;
    if (f[p] == '+' || f[p] == '-') {
        neg = f[p] == '-';
        ++p;
    }
    long long v = 0;
    bool digit = false;
    const long long limit = neg ? -(long long)INT_MIN : (long long)INT_MAX;
    for (; p < n; ++p) {
        char c = f[p];
        if (c == ' ') continue;
        if (c < '0' || c > '9') return Num::Error;
        digit = true;
        v = v * 10 + (c - '0');
        if (v > limit) return Num::Error;
    }
    if (!digit) return Num::Error;
    out = int(neg ? -v : v);
    return Num::Ok;
}

// A real read for an integer item: truncated toward zero, an error beyond
// the int range.
bool store_real_as_int(double v, int& out) {
    if (!(v > double(INT_MIN) - 1.0 && v < double(INT_MAX) + 1.0)) return false;
    out = static_cast<int>(v);
    return true;
}

// ------------------------------------------------------- formatted input

// s = the characters of `have` padded with blanks to len (len >= its size);
// no allocation when s has that length already.
inline void set_text(std::string& s, std::string_view have, std::size_t len) {
    if (s.size() != len) s.resize(len);
    char* d = s.data();
    const char* from = have.data();
    const std::size_t n = have.size();
    // Short texts (codes, flags) without a library call: two overlapping
    // fixed-size copies cover any length from k to 2k.
    if (n >= 8 && n <= 16) {
        std::memcpy(d, from, 8);
        std::memcpy(d + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(d, from, 4);
        std::memcpy(d + n - 4, from + n - 4, 4);
    } else if (n >= 2 && n < 4) {
        std::memcpy(d, from, 2);
        std::memcpy(d + n - 2, from + n - 2, 2);
    } else if (n == 1) {
        d[0] = from[0];
    } else if (n > 16) {
        std::memcpy(d, from, n);
    }
    if (n < len) std::memset(d + n, ' ', len - n);
}

// Reads the field f (w columns in the format, cut at the record's end)
// into t by the descriptor op (decimals d); false on a read error. The
// record goes on for `readable` bytes from the field's start (at least the
// field; the numeric parsers may load them at once).
[[gnu::always_inline]] inline bool read_field(Op op, int d, std::size_t w, std::string_view f, std::size_t readable,
                                              const Target& t) {
    if (op == Op::A) {
        if (t.kind != Target::Kind::Text) return false;
        const std::size_t len = t.len == 0 ? w : t.len;
        if (w > len) {
            // keep the rightmost len characters of the padded field
            const std::size_t from = w - len;
            f = from < f.size() ? f.substr(from) : std::string_view();
        }
        set_text(*static_cast<std::string*>(t.p), f, len);
        return true;
    }
    if (t.kind == Target::Kind::Text) return false;
    Simple sv;
    const Shape shape = simple_shape(f.data(), f.size(), readable, sv);
    if (op == Op::I) {
        int v = 0;
        if (finish_int(shape, sv, f, v) != Num::Ok) return false;
        switch (t.kind) {
        case Target::Kind::Int: *static_cast<int*>(t.p) = v; break;
        case Target::Kind::Real4: *static_cast<float*>(t.p) = float(v); break;
        default: *static_cast<double*>(t.p) = double(v); break;
        }
        return true;
    }
    switch (t.kind) {
    case Target::Kind::Real8:
        return finish_real(shape, sv, f, d, *static_cast<double*>(t.p)) == Num::Ok;
    case Target::Kind::Real4:
        return finish_real(shape, sv, f, d, *static_cast<float*>(t.p)) == Num::Ok;
    default: {
        double v = 0;
        int iv = 0;
        if (finish_real(shape, sv, f, d, v) != Num::Ok || !store_real_as_int(v, iv)) return false;
        *static_cast<int*>(t.p) = iv;
        return true;
    }
    }
}

struct ReadSink {
    const Target* items;
    std::string_view rec;
    std::size_t pos = 0;
    const MoreRecords* more;
    std::string next;  // the record fetched for '/'
    Status status = Status::Ok;

    // The field of w columns at the current position, cut at the record's
    // end (the rest counts as blanks).
    std::string_view take(std::size_t w) {
        std::string_view f;
        if (pos < rec.size()) f = std::string_view(rec.data() + pos, std::min(w, rec.size() - pos));
        pos += w;
        return f;
    }

    bool literal(const std::string& s) {
        pos += s.size();
        return true;
    }
    bool skip(int n) {
        pos += std::size_t(n);
        return true;
    }
    bool next_record() {
        if (more && *more) {
            if (!(*more)(next)) {
                status = Status::End;
                return false;
            }
        } else {
            next.clear();
        }
        rec = next;
        pos = 0;
        return true;
    }
    bool fail() {
        status = Status::Error;
        return false;
    }

    bool data(const Node& n, std::size_t k) {
        const Target& t = items[k];
        std::size_t w = std::size_t(n.w);
        if (n.op == Op::A) {
            if (t.kind != Target::Kind::Text) return fail();
            if (w == 0) w = t.len;
            if (w == 0) {
                // A without a width into a text without a declared length:
                // the rest of the record.
                static_cast<std::string*>(t.p)->assign(pos < rec.size() ? rec.substr(pos) : std::string_view());
                pos = std::max(pos, rec.size());
                return true;
            }
        }
        const std::size_t readable = pos < rec.size() ? rec.size() - pos : 0;
        return read_field(n.op, n.d, w, take(w), readable, t) || fail();
    }
};

// A read whose items all have their field places in the plan: a loop over
// the fields.
[[gnu::noinline]] Status read_planned(const PlanField* pf, std::string_view record, const Target* items,
                                      std::size_t n) {
    const char* const rec = record.data();
    const std::size_t size = record.size();
    for (std::size_t k = 0; k < n; ++k, ++pf) {
        const std::size_t off = pf->off;
        const std::size_t w = std::size_t(pf->w);
        std::string_view fld;
        std::size_t readable = 0;
        if (off < size) {
            readable = size - off;
            fld = std::string_view(rec + off, w < readable ? w : readable);
        }
        if (!read_field(pf->op, pf->d, w, fld, readable, items[k])) return Status::Error;
    }
    return Status::Ok;
}

[[gnu::noinline]] Status read_walked(const Format::Impl& im, std::string_view record, const Target* items,
                                     std::size_t n, const MoreRecords& more) {
    ReadSink sink{items, record, 0, &more, {}, Status::Ok};
    walk(im, n, sink);
    return sink.status;
}

Status read_items(const Format& f, std::string_view record, const Target* items, std::size_t n,
                  const MoreRecords& more) {
    try {
        const Format::Impl& im = f.impl();
        // Every item's field at a known place of this record, or the walk.
        if (n <= im.plan.size()) return read_planned(im.plan.data(), record, items, n);
        return read_walked(im, record, items, n, more);
    } catch (...) {
        return Status::Error;
    }
}

// ---------------------------------------------------- list-directed input

Status read_list_items(std::string_view rec, const Target* items, std::size_t n) {
    try {
        std::size_t p = 0;
        const std::size_t len = rec.size();
        auto skip_blanks = [&] {
            while (p < len && rec[p] == ' ') ++p;
        };
        std::string quoted;
        for (std::size_t k = 0; k < n; ++k) {
            const Target& t = items[k];
            skip_blanks();
            if (p >= len) return Status::End;
            char c = rec[p];
            if (c == '/') return Status::Ok;
            if (c == ',') {  // an empty value: the item keeps its value
                ++p;
                continue;
            }
            std::string_view tok;
            bool is_quoted = false;
            if (c == '\'' || c == '"') {
                is_quoted = true;
                quoted.clear();
                ++p;
                bool closed = false;
                while (p < len) {
                    char q = rec[p++];
                    if (q == c) {
                        if (p < len && rec[p] == c) {
                            quoted.push_back(c);
                            ++p;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    quoted.push_back(q);
                }
                if (!closed) return Status::Error;
                tok = quoted;
            } else {
                std::size_t b = p;
                while (p < len && rec[p] != ' ' && rec[p] != ',' && rec[p] != '/') ++p;
                tok = rec.substr(b, p - b);
            }
            // the separator after the value: blanks and at most one comma
            skip_blanks();
            if (p < len && rec[p] == ',') ++p;

            switch (t.kind) {
            case Target::Kind::Text: {
                auto& s = *static_cast<std::string*>(t.p);
                if (t.len == 0) {
                    s.assign(tok);
                } else if (tok.size() >= t.len) {
                    s.assign(tok.substr(0, t.len));
                } else {
                    s.assign(tok);
                    s.append(t.len - tok.size(), ' ');
                }
                break;
            }
            case Target::Kind::Int: {
                int v = 0;
                if (is_quoted || tok.empty() || parse_int(tok, v) != Num::Ok) return Status::Error;
                *static_cast<int*>(t.p) = v;
                break;
            }
            case Target::Kind::Real4: {
                float v = 0;
                if (is_quoted || tok.empty() || parse_real(tok, 0, v) != Num::Ok) return Status::Error;
                *static_cast<float*>(t.p) = v;
                break;
            }
            case Target::Kind::Real8: {
                double v = 0;
                if (is_quoted || tok.empty() || parse_real(tok, 0, v) != Num::Ok) return Status::Error;
                *static_cast<double*>(t.p) = v;
                break;
            }
            }
        }
        return Status::Ok;
    } catch (...) {
        return Status::Error;
    }
}

}  // namespace

// ------------------------------------------------------------------ Format

Format::Format(std::string_view text) : text_(text), impl_(std::make_unique<Impl>()) {
    Parser(text_).parse(*impl_);
}
Format::~Format() = default;
Format::Format(const Format& o) : text_(o.text_), impl_(std::make_unique<Impl>(*o.impl_)) {}
Format& Format::operator=(const Format& o) {
    if (this != &o) {
        text_ = o.text_;
        impl_ = std::make_unique<Impl>(*o.impl_);
    }
    return *this;
}
Format::Format(Format&&) noexcept = default;
Format& Format::operator=(Format&&) noexcept = default;

// ---------------------------------------------------------------- public API

std::vector<std::string> write(const Format& f, std::initializer_list<Item> items) {
    return write_items(f, items.begin(), items.size());
}
std::vector<std::string> write(const Format& f, const std::vector<Item>& items) {
    return write_items(f, items.data(), items.size());
}

void write_append(std::string& out, std::string_view eol, const Format& f, std::initializer_list<Item> items) {
    append_items(out, eol, f, items.begin(), items.size());
}
void write_append(std::string& out, std::string_view eol, const Format& f, const std::vector<Item>& items) {
    append_items(out, eol, f, items.data(), items.size());
}

std::string list(std::initializer_list<Item> items) { return list_items(items.begin(), items.size()); }
std::string list(const std::vector<Item>& items) { return list_items(items.data(), items.size()); }

Status read(const Format& f, std::string_view record, std::initializer_list<Target> items,
            const MoreRecords& more) {
    return read_items(f, record, items.begin(), items.size(), more);
}
Status read(const Format& f, std::string_view record, const std::vector<Target>& items,
            const MoreRecords& more) {
    return read_items(f, record, items.data(), items.size(), more);
}

Status read_list(std::string_view record, std::initializer_list<Target> items) {
    return read_list_items(record, items.begin(), items.size());
}
Status read_list(std::string_view record, const std::vector<Target>& items) {
    return read_list_items(record, items.data(), items.size());
}

bool read_int(std::string_view field, int& out) {
    int v = 0;
    if (parse_int(field, v) != Num::Ok) return false;
    out = v;
    return true;
}

bool read_real(std::string_view field, int implied_decimals, double& out) {
    double v = 0;
    if (parse_real(field, implied_decimals, v) != Num::Ok) return false;
    out = v;
    return true;
}

}  // namespace fmtrec
