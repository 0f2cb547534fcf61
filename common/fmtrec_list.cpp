// List-directed input of one record.
#include <string>

#include "common/fmtrec_fastpath.hpp"

namespace fmtrec {

namespace {

using namespace detail;

// ---------------------------------------------------- list-directed input

// A list-directed number needs a digit: a value that is only a sign or a
// point ("-", "+", ".", "-.") is no number, as in Fortran list-directed
// input (a fixed-column field of that kind reads as zero).
bool has_digit(std::string_view tok) {
    for (char ch : tok)
        if (ch >= '0' && ch <= '9') return true;
    return false;
}

// Walks the record once with the cursor p and gives each item one value in order. It returns End
// when the record runs out before every item has a value, and the items read so far keep their new
// values. Any exception, such as a failed allocation while assigning text, becomes Error.
Status read_list_items(std::string_view rec, const Target* items, std::size_t n, const ListOptions& opt) {
    try {
        std::size_t p = 0;
        const std::size_t len = rec.size();
        const bool tabs = opt.tab_is_blank;
        auto blank = [tabs](char ch) { return ch == ' ' || (tabs && ch == '\t'); };
        auto skip_blanks = [&] {
            while (p < len && blank(rec[p])) ++p;
        };
        // Reused across items so its buffer is kept; tok may point into it until the next quoted
        // value.
        std::string quoted;
        for (std::size_t k = 0; k < n; ++k) {
            const Target& t = items[k];
            skip_blanks();
            if (p >= len) return Status::End;
            char c = rec[p];
            // A '/' ends the list early with Ok and leaves the remaining items unchanged; for an
            // item with t.slash set, the '/' is read as part of its value instead.
            if (c == '/' && !t.slash) return Status::Ok;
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
                    // A doubled quote inside the value stands for one quote character: 'it''s'
                    // gives it's.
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
                // With separator_after_quote, the closing quote must be followed by the record's
                // end, a blank, a comma or a slash, so 'ab'cd is an error.
                if (opt.separator_after_quote && p < len && !blank(rec[p]) && rec[p] != ',' && rec[p] != '/')
                    return Status::Error;
                tok = quoted;
            } else {
                std::size_t b = p;
                while (p < len && !blank(rec[p]) && rec[p] != ',' && (t.slash || rec[p] != '/')) ++p;
                tok = rec.substr(b, p - b);
            }
            // the separator after the value: blanks and at most one comma
            skip_blanks();
            // Only one comma is consumed, so in "1,,3" read into three ints the second comma is
            // seen by the next item as an empty value: the items get 1, unchanged, 3.
            if (p < len && rec[p] == ',') ++p;

            switch (t.kind) {
            case Target::Kind::Text: {
                auto& s = *static_cast<std::string*>(t.p);
                // A zero t.len takes the token at its own length; otherwise it is cut or
                // blank-padded to t.len, e.g. "ab" with len 4 gives "ab  ".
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
                // A quoted value is never a number, and the digit check makes "-" an error here
                // even though the field parser would read it as zero.
                if (is_quoted || !has_digit(tok) || parse_int(tok, v) != Num::Ok) return Status::Error;
                *static_cast<int*>(t.p) = v;
                break;
            }
            case Target::Kind::Real4: {
                float v = 0;
                if (is_quoted || !has_digit(tok) || parse_real(tok, 0, v) != Num::Ok) return Status::Error;
                *static_cast<float*>(t.p) = v;
                break;
            }
            case Target::Kind::Real8: {
                double v = 0;
                if (is_quoted || !has_digit(tok) || parse_real(tok, 0, v) != Num::Ok) return Status::Error;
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

Status read_list(std::string_view record, std::initializer_list<Target> items, const ListOptions& options) {
    return read_list_items(record, items.begin(), items.size(), options);
}
Status read_list(std::string_view record, const std::vector<Target>& items, const ListOptions& options) {
    return read_list_items(record, items.data(), items.size(), options);
}

}  // namespace fmtrec
