// Parsing of edit-descriptor formats into their nodes, and the read plan
// of a format (the places of its input fields).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/fmtrec_impl.hpp"

namespace fmtrec {

namespace {

using namespace detail;

// Widths of text fields and repeat counts are bounded too (kMaxNumWidth
// for numeric fields).
constexpr int kMaxWidth = 1000000;
constexpr int kMaxRepeat = 1000000;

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

}  // namespace fmtrec
