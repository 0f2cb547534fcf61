// Formatted records: fixed-column reading and writing in the Fortran edit
// descriptor notation used throughout the suite ("(1X,F10.4,' : ',A2,I4)").
//
// Every fixed-column read and write of every tool goes through this library;
// no tool formats a number on its own.
//
// Descriptors: Iw, Iw.m, Fw.d, Ew.d, Dw.d, Aw, A, nX, nH (Hollerith text),
// quoted literals ('..' and ".." with doubled quotes), '/', repeat counts on
// data items (3F9.2) and on parenthesised groups (5('+'), 5(1H*)), nested
// groups, and a format ending in '/'. kP, T, TL, TR, BN, BZ, S, SP, SS and
// ':' are not part of the notation and are rejected when parsed.
//
// Ew.0 and Dw.0 serve input (they read like Fw.0); written they give
// asterisks, there being no digit to show.
//
// A Format is parsed once; keep it in a function-local static:
//     static const fmtrec::Format F("(1X,F10.4,' : ',A2)");
//     std::vector<fmtrec::Text> recs = fmtrec::write(F, {x, code});
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fmtrec {

class Format {
public:
    // Throws std::invalid_argument on a malformed format (a programming error).
    explicit Format(std::string_view text);
    ~Format();
    Format(const Format&);
    Format& operator=(const Format&);
    Format(Format&&) noexcept;
    Format& operator=(Format&&) noexcept;

    const std::string& text() const { return text_; }

    struct Impl;
    const Impl& impl() const { return *impl_; }

private:
    std::string text_;
    std::unique_ptr<Impl> impl_;
};

// A number written as asterisks: the value as a field wide enough would
// show it ("12345678901.00", "10") and the descriptor of its field
// ("F8.2", "I1").
struct Overflow {
    std::string value;
    std::string field;
};

// A formatted text: a record, a field or a stretch of one, with the numbers
// written as asterisks in it (the overflows of the numbers of the tools'
// files, below), oldest first. The overflows travel with the text: a text
// joined to another brings its own, and a text written to a file charges
// that file (files.hpp), whenever and wherever it is written; a text that
// is never written charges nothing. Its bytes are str(); taking them alone
// leaves the overflows behind, so a text bound for a file goes there as a
// Text (or as an item of a formatted write).
class Text {
public:
    Text() = default;
    // A text that holds no number (nothing overflowed in it).
    explicit Text(std::string text) : text_(std::move(text)) {}
    // A text and the overflows in it.
    Text(std::string text, std::vector<Overflow> overflows)
        : text_(std::move(text)), overflows_(std::move(overflows)) {}

    const std::string& str() const { return text_; }
    const std::vector<Overflow>& overflows() const { return overflows_; }
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    // Appends text and overflows; plain text adds none.
    Text& operator+=(const Text& more);
    Text& operator+=(std::string_view more);
    // Cuts or blank-pads the bytes to n; the overflows stay (the asterisks
    // still stand for their values).
    void resize(std::size_t n, char c = ' ') { text_.resize(n, c); }
    // The same overflows with another text: the bytes rearranged.
    Text with_text(std::string text) const;
    // The overflows of `other` without its text, as those of a stretch that
    // belongs here but is left out.
    void add_overflows(const Text& other);

    // Compares the bytes.
    friend bool operator==(const Text& a, std::string_view b) { return a.text_ == b; }

private:
    std::string text_;
    std::vector<Overflow> overflows_;
};

// One output item. Integers, single precision (float) and double precision
// (double) values keep their kind: list-directed output and E/F rounding of
// the exact binary value depend on it. Text is taken as bytes; a Text
// brings its overflows into the record it is written into (see list()
// for list-directed output). A double made an item by shortest() (kind
// Shortest) is written as any double by a format, and by its shortest
// digits in list-directed output.
struct Item {
    enum class Kind : std::uint8_t { Int, Real4, Real8, Shortest, Text };
    Kind kind;
    long long i = 0;
    double d = 0.0;  // Real4 holds the float value exactly
    std::string_view s;
    const std::vector<Overflow>* overflows = nullptr;  // Text: those it brings

    Item(int v) : kind(Kind::Int), i(v) {}
    Item(long v) : kind(Kind::Int), i(v) {}
    Item(long long v) : kind(Kind::Int), i(v) {}
    Item(unsigned v) : kind(Kind::Int), i(v) {}
    // Sizes and counts (values beyond the range of long long are written
    // as its largest value).
    Item(unsigned long v) : kind(Kind::Int), i(clamp(v)) {}
    Item(unsigned long long v) : kind(Kind::Int), i(clamp(v)) {}
    Item(float v) : kind(Kind::Real4), d(v) {}
    Item(double v) : kind(Kind::Real8), d(v) {}
    Item(std::string_view v) : kind(Kind::Text), s(v) {}
    Item(const std::string& v) : kind(Kind::Text), s(v) {}
    Item(const char* v) : kind(Kind::Text), s(v) {}
    Item(const fmtrec::Text& v) : kind(Kind::Text), s(v.str()), overflows(&v.overflows()) {}
    Item(char) = delete;  // a single character: pass std::string_view(&c, 1)
    Item(bool) = delete;

private:
    static long long clamp(unsigned long long v) {
        return v > 9223372036854775807ULL ? 9223372036854775807LL : static_cast<long long>(v);
    }
};

// A double-precision value for the records that show it to a user (logs,
// error files, a list read back): list() writes the shortest digits that
// give the value back ("136060.6", "0.195", "1.0"), not its 17 digits.
inline Item shortest(double v) {
    Item it(v);
    it.kind = Item::Kind::Shortest;
    return it;
}

// Writes the items with the format. Each '/' (and the end of the format)
// ends a record; the returned vector holds the records without line ends.
// When the items run out, literals, nX and '/' are written up to the next
// data descriptor; a record ends after the last thing written (no trailing
// blanks from a trailing nX). When the format is exhausted and items remain,
// the format is reused from its last outermost group (Fortran reversion),
// starting a new record.
//
// Numbers: right-aligned, rounded from the exact binary value with ties to
// even; a value too wide prints as w asterisks (but see fitted fields
// below); the zero before the point
// of a value below 1 is dropped only when the field has no room for it
// (F3.2 of 0.5 gives ".50"); a negative value that rounds to zero keeps
// its sign ("-0.00"); infinities and NaN print as "Infinity"/"Inf",
// "-Infinity"/"-Inf" and "NaN" by the field width (asterisks when too
// narrow). An integer for F, E or D is written as its real value; a real
// for I is truncated toward zero (asterisks for NaN, infinities and values
// beyond the integer range). A text for a numeric descriptor or a number
// for A is a programming error: std::invalid_argument. Each record carries
// the overflows of its numbers and of the Text items written into it.
std::vector<Text> write(const Format& f, std::initializer_list<Item> items);
std::vector<Text> write(const Format& f, const std::vector<Item>& items);

// The same records appended to `out`, each followed by `eol` (the file
// layer's buffered form of write); returns the overflows of the records,
// for the file they go to. When the write throws, `out` is left as it was.
std::vector<Overflow> write_append(std::string& out, std::string_view eol, const Format& f,
                                   std::initializer_list<Item> items);
std::vector<Overflow> write_append(std::string& out, std::string_view eol, const Format& f,
                                   const std::vector<Item>& items);

// List-directed ("free-form") output of one record, byte for byte as
// gfortran's WRITE(u,*) writes it: the leading blank, its field widths for
// integers, REAL(4) and REAL(8) values, its separators between numbers and
// texts, texts joined without separator. No items: an empty record.
// Integers are written with the width of a default INTEGER when they fit
// its range (the suite's integers are default integers), else with the
// width of INTEGER(8). A Text item with overflows is a programming error
// (std::invalid_argument): the record is a plain string, which would lose
// them; list_text() takes it.
// A value made an item by shortest() takes the place of a REAL(8) value:
// the same form (fixed while 0.1 <= |v| < 1E17 after rounding, else with
// a three-digit exponent), right-aligned in the same 20 columns followed
// by 5 blanks (in 25 columns in exponent form), so that only its digits
// differ from a REAL(8) value's: the fewest significant digits that read
// back as the value, with at least one digit after the point ("1.0",
// "12345.5", "0.195", "-2.5E-003", "0.0").
std::string list(std::initializer_list<Item> items);
std::string list(const std::vector<Item>& items);
// The same record as a Text, with the overflows of its Text items.
Text list_text(std::initializer_list<Item> items);
Text list_text(const std::vector<Item>& items);

// ------------------------------------------------ numbers of the tools' files
//
// In the files a tool writes, a number keeps its value. Two jobs see to
// it, each in its own way, and both report a number they cannot show the
// one way: its field is asterisks, and the Text that holds the field
// carries the number as an overflow (Overflow above), which the file it
// is written to is charged with.
//
// Fitted fields: the F fields of every formatted write drop decimals to
// fit their field. While fitted fields are on for the thread (wsp::run_tool
// turns them on for a tool's run), an F field that Fw.d does not fit is
// written Fw.(d-1), and so on down to Fw.0 ("1500.0" for 1500 in F6.2,
// "12345." for 12345); it never gets more decimals, and a value that fits
// keeps its bytes. A numeric field (F, E, D or I) that still does not hold
// its value is written as asterisks, as gfortran writes it, and is an
// overflow of its record. With fitted fields off (the default outside a
// run) every field is written exactly as gfortran writes it and no
// overflow is noted.
//
// Fields read back: reading_back() below gives the text of an F field that
// reads back as the value, with more decimals than Fw.d where that is what
// it takes, for writers that must give back the values they read. Its
// asterisks are an overflow of the Text it returns (while fitted fields
// are on), and of any record it is written into as an item.

// Turns fitted fields on (or off) for this thread while it exists; the
// state before comes back when it goes. Off around a field that only
// numbers pages, whose asterisks are no lost value.
class FittedFields {
public:
    explicit FittedFields(bool on = true);
    ~FittedFields();
    FittedFields(const FittedFields&) = delete;
    FittedFields& operator=(const FittedFields&) = delete;

private:
    bool before_;
};
bool fitted_fields();

// A real as the text of a field of w columns that reads back (with any
// number of implied decimals, the text holding a point) as the same float
// or double: Fw.d when that carries the value, else with the fewest more
// decimals that do (the most the width allows when none does); where Fw.d
// does not fit the width, with fewer decimals, down to Fw.0, as a fitted
// field (also with fitted fields off). Asterisks only when not even Fw.0
// fits: an overflow of the text while fitted fields are on. Writers put it
// into their records as an A item.
Text reading_back(float v, int w, int d);
Text reading_back(double v, int w, int d);

// ---------------------------------------------------------------- input

enum class Status { Ok, Error, End };

// One input item: where a value goes. A text target has a declared length:
// Aw with w wider than the length keeps the rightmost `len` characters, a
// narrower field is left-aligned and blank-padded to `len`. Without a
// declared length the target gets exactly the field (Aw: w characters; A:
// the rest of the record).
struct Target {
    enum class Kind : std::uint8_t { Int, Real4, Real8, Text };
    Kind kind;
    bool slash = false;   // Text, list-directed input: a '/' is part of the value
    void* p;
    std::size_t len = 0;  // Text: declared length, 0 = the field's width

    Target(int& v) : kind(Kind::Int), p(&v) {}
    Target(float& v) : kind(Kind::Real4), p(&v) {}
    Target(double& v) : kind(Kind::Real8), p(&v) {}
    Target(std::string& v) : kind(Kind::Text), p(&v) {}
    Target(std::string& v, std::size_t n) : kind(Kind::Text), p(&v), len(n) {}
};
inline Target text(std::string& s, std::size_t len) { return Target(s, len); }
// A file name of `len` characters ("dir/x.g01"): a text target whose
// unquoted value in list-directed input takes a '/' as one of its
// characters, where the '/' would end the list for any other target.
// Formatted input reads it like any text.
inline Target file_name(std::string& s, std::size_t len) {
    Target t(s, len);
    t.slash = true;
    return t;
}

// Supplies the next record when an input format holds '/'.
// Returns false at the end of the data.
using MoreRecords = std::function<bool(std::string& next)>;

// Reads the items from `record` by the format. A record shorter than the
// format reads as if padded with blanks. Numeric fields: blanks are ignored,
// an all-blank field is zero, implied decimals apply unless the field holds
// a point, exponents E, D, e, d (also a bare signed exponent "1.5-3"),
// a leading sign. Any other character makes the field a read error: the
// status is Error and the items from the faulty one on keep whatever they
// held before. `more` is consulted for '/'; without it a '/' reads a blank
// record. Status End only when `more` reports the end of the data.
//
// Details: a field with a sign or a point but no digit reads as zero (an
// integer field with only a sign is an error); an exponent letter or sign
// needs digits; a real beyond the range of its item's kind (float or
// double) is an error, one below the smallest subnormal reads as zero. An
// I field read into a real item gives the integer's value; an F, E or D
// field read into an int item is truncated toward zero (an error beyond
// the int range). A text item for a numeric descriptor or a number item
// for A is an error. A literal in an input format skips its length. Items
// are filled in order, so an End or Error leaves the earlier items set.
Status read(const Format& f, std::string_view record, std::initializer_list<Target> items,
            const MoreRecords& more = {});
Status read(const Format& f, std::string_view record, const std::vector<Target>& items,
            const MoreRecords& more = {});

// What a list-directed read takes beyond its plain rules; the defaults are
// the plain rules.
struct ListOptions {
    // A tab separates values like a blank.
    bool tab_is_blank = false;
    // A closing quote must be followed by a separator (a blank, a comma,
    // a '/') or the end of the record; anything else is a read error.
    bool separator_after_quote = false;
};

// List-directed input of one record: values separated by blanks or commas;
// a '/' ends the list (remaining items unchanged); quoted texts ('..' or
// ".."); unquoted texts end at a blank or comma. Fewer values than items:
// Status End with the remaining items unchanged. A value that does not
// read as its item's kind: Status Error; a number needs a digit, so a
// value that is only a sign or a point ("-", "+", ".", "-.") is an error
// (unlike a fixed-column field, where it reads as zero).
Status read_list(std::string_view record, std::initializer_list<Target> items, const ListOptions& options = {});
Status read_list(std::string_view record, const std::vector<Target>& items, const ListOptions& options = {});

// Helpers for single fields (used by the readers for column ranges).
// Read an integer / real from a field with Iw / Fw.d rules; false on error.
bool read_int(std::string_view field, int& out);
bool read_real(std::string_view field, int implied_decimals, double& out);

}  // namespace fmtrec
