// Formatted input: the fields of a record read by a format, through the
// read plan of the format (the places of its fields) or by walking it.
// Input works on the bytes of the record without building a string per
// field.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "common/fmtrec_fastpath.hpp"

namespace fmtrec {

namespace {

using namespace detail;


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

}  // namespace

Status read(const Format& f, std::string_view record, std::initializer_list<Target> items,
            const MoreRecords& more) {
    return read_items(f, record, items.begin(), items.size(), more);
}
Status read(const Format& f, std::string_view record, const std::vector<Target>& items,
            const MoreRecords& more) {
    return read_items(f, record, items.data(), items.size(), more);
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
