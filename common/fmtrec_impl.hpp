// The inside of the formatted-record library, shared by its source files:
// the parsed form of a format (its nodes and its read plan), the walk
// through a format that the writers and readers share, and the number
// parsers for what the fast path (fmtrec_fastpath.hpp) does not settle.
// Not for use outside common/fmtrec*.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/fmtrec.hpp"

namespace fmtrec {

namespace detail {

// Widths of numeric fields are bounded so that a field always fits the
// fixed conversion buffers of the writer; text fields may be wider.
inline constexpr int kMaxNumWidth = 255;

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

inline bool is_data(Op op) { return op == Op::I || op == Op::F || op == Op::E || op == Op::D || op == Op::A; }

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
inline constexpr std::size_t kMaxPlan = 64;

}  // namespace detail

struct Format::Impl {
    std::vector<detail::Node> nodes;
    std::size_t revert = 0;  // where the format starts again when items remain
    bool has_data = false;
    // The read plan: a read of at most plan.size() items takes these fields
    // in order (the same fields the format walk gives, without walking).
    std::vector<detail::PlanField> plan;
};

namespace detail {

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

// ------------------------------------------------------------ number input

enum class Num { Ok, Error };

// Parses a real field: blanks ignored, optional sign first, digits with at
// most one point, optional exponent (E, D, e or d with optional sign, or a
// bare sign) with at least one digit. Without a point, `implied` decimals
// apply. A field without digits is zero (negative zero only for a sign
// with a point, as gfortran reads "-" and "-."). The value is the decimal
// number rounded once to the nearest value of T (ties to even).
// For float and double.
template <class T>
Num parse_real_general(std::string_view f, int implied, T& out);

// Parses an integer field: blanks ignored, optional sign first, digits;
// an all-blank field is zero; a value beyond the int range is an error.
Num parse_int_general(std::string_view f, int& out);

}  // namespace detail

}  // namespace fmtrec
