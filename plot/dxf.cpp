/*
 * Writes DXF drawings: a head with the drawing limits, a line-type table and a layer table, then
 * entities (two-point polylines, text, circles, arcs), then the end of file. Numbers go through
 * fixed-width fmtrec formats; a field that overflows is emptied, and an entity with any empty
 * field is left out while its overflows are charged to the output. A Dxf moves from Opened to
 * Drawing to Ended to Closed: hgswin writes the head once, entities are written only while
 * drawing, and hgscls ends the file, writing a default head first if none was written. In whole
 * mode every record is held in memory and written at close, or dropped if an exception is
 * unwinding.
 */
#include "plot/dxf.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "common/fmtrec.hpp"

namespace hgsu {

namespace {

// Slots equal to this value are skipped when the 49 groups are written, so a type's element count
// matches its non-empty slots.
constexpr float EMPTY = 99.0f;  // marker of an empty pattern slot

// The only record of a one-item write.
fmtrec::Text one(const fmtrec::Format& f, fmtrec::Item item) { return fmtrec::write(f, {item}).front(); }

// Removes every blank, inner ones too: " 1 2 " gives "12".
std::string without_blanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

// A formatted number that did not fit its width is recognised by the '*' it contains.
bool overflowed(const fmtrec::Text& field) {
    return field.str().find('*') != std::string::npos;
}

// A field that cannot be written: no text, the overflows it had.
fmtrec::Text left_out(const fmtrec::Text& field) { return field.with_text(std::string()); }

// Cuts at efflen, so only trailing blanks go: "LAY3  " gives "LAY3".
std::string trimmed(std::string_view s) {
    return std::string(s.substr(0, static_cast<std::size_t>(efflen(s))));
}

}  // namespace

// Each total is the sum of the absolute element values, e.g. CENTER 1.25+0.25+0.25+0.25 = 2.0, and
// each count is the number of non-empty slots. hgstyp picks entries by 1-based position, so 1 is
// CONTINUOUS.
const std::array<LineType, 9>& line_types() {
    static const std::array<LineType, 9> table{{
        {"CONTINUOUS", "SOLID LINE", 0, 0.0f, {EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}},
        {"DASHED", "-- -- --  ", 2, 0.75f, {0.5f, -0.25f, EMPTY, EMPTY, EMPTY, EMPTY}},
        {"DOT", "......... ", 2, 0.25f, {0.0f, -0.25f, EMPTY, EMPTY, EMPTY, EMPTY}},
        {"CENTER", "-- - -- - ", 4, 2.0f, {1.25f, -0.25f, 0.25f, -0.25f, EMPTY, EMPTY}},
        {"HIDDEN", "- - - - - ", 2, 0.375f, {0.25f, -0.125f, EMPTY, EMPTY, EMPTY, EMPTY}},
        {"PHANTOM", "---- - ---", 6, 2.5f, {1.25f, -0.25f, 0.25f, -0.25f, 0.25f, -0.25f}},
        {"DASHDOT", "_._._._._ ", 4, 1.0f, {0.5f, -0.25f, 0.0f, -0.25f, EMPTY, EMPTY}},
        // The last two elements of BORDER and DIVIDE complete the pattern to
        // its total: a dot and a gap.
        {"BORDER", "__.__.__. ", 6, 1.75f, {0.5f, -0.25f, 0.5f, -0.25f, 0.0f, -0.25f}},
        {"DIVIDE", "__ . __   ", 6, 1.25f, {0.5f, -0.25f, 0.0f, -0.25f, 0.0f, -0.25f}},
    }};
    return table;
}

// Layer 0 and any number outside 1..NLAYER-1 share the name "0"; others are "LAY" and the number
// without blanks, e.g. 12 gives "LAY12".
std::string layer_table_name(int k) {
    if (k <= 0 || k >= NLAYER) return "0";
    static const fmtrec::Format F("(I6)");
    return "LAY" + without_blanks(one(F, k).str());
}

// Layer 0 and out-of-range layers get colour 7; every other layer's colour is its own number.
int layer_table_colour(int k) {
    return (k <= 0 || k >= NLAYER) ? 7 : k;
}

// A non-finite value gives an empty field, which makes writable drop the entity; 3.5 is formatted
// as "        3.50" and written as "3.50".
fmtrec::Text dxf_f12(float v) {
    if (!std::isfinite(v)) return {};
    static const fmtrec::Format F("(F12.2)");
    const fmtrec::Text s = one(F, v);
    if (overflowed(s)) return left_out(s);
    return s.with_text(without_blanks(s.str()));
}

// Unlike dxf_f12, the leading blanks of the ten-wide field are kept.
fmtrec::Text dxf_f10(float v) {
    if (!std::isfinite(v)) return {};
    static const fmtrec::Format F("(F10.2)");
    fmtrec::Text s = one(F, v);
    if (overflowed(s)) return left_out(s);
    return s;
}

// The total uses twelve places and the elements ten; blanks are removed and the text is padded on
// the right to 12, so -0.25 becomes "-0.25" followed by seven blanks.
fmtrec::Text dxf_pattern(float v, bool total) {
    if (!std::isfinite(v)) return {};
    static const fmtrec::Format FT("(F12.2)");
    static const fmtrec::Format FE("(F10.2)");
    const fmtrec::Text s = one(total ? FT : FE, v);
    if (overflowed(s)) return left_out(s);
    fmtrec::Text t = s.with_text(without_blanks(s.str()));
    t.resize(12, ' ');
    return t;
}

// Has no overflow check; it is used for counts, flags and colours.
fmtrec::Text dxf_i6(int v) {
    static const fmtrec::Format F("(I6)");
    return one(F, v);
}

// Moves the non-blank characters to the front and keeps the length: "A B " gives "AB  ".
std::string blank(std::string_view in) {
    std::string out = without_blanks(in);
    out.resize(in.size(), ' ');
    return out;
}

// Length without trailing blanks; an all-blank or empty text gives 0.
int efflen(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return static_cast<int>(n);
}

// ------------------------------------------------------------------ Dxf

Dxf::Dxf() {
    for (int k = 0; k < NLAYER; ++k) LAYNAM[static_cast<std::size_t>(k)] = layer_table_name(k);
}

Dxf::~Dxf() { close(); }

bool Dxf::open(std::string_view name) {
    // Any earlier stream is ended and closed first.
    close();
    if (!out_->open(name)) return false;
    phase_ = Phase::Opened;
    return true;
}

bool Dxf::open_whole(std::string_view name) {
    close();
    // Taken before opening, so drop can tell whether the file was created by this run.
    existed_ = wspio::exists(name);
    if (!out_->open(name)) return false;
    phase_ = Phase::Opened;
    whole_ = true;
    held_ = fmtrec::Text();
    // The count at open is the baseline: close treats a larger count as an exception unwinding
    // through the writer.
    uncaught_ = std::uncaught_exceptions();
    return true;
}

void Dxf::close() {
    if (whole_ && std::uncaught_exceptions() > uncaught_) {
        drop();
        return;
    }
    // Writes the end, and the head before it if needed, unless the file is already ended or
    // closed.
    if (phase_ == Phase::Opened || phase_ == Phase::Drawing) hgscls();
    if (whole_) {
        out_->raw(held_);
        held_ = fmtrec::Text();
        whole_ = false;
    }
    out_->close();
    phase_ = Phase::Closed;
}

void Dxf::drop() {
    held_ = fmtrec::Text();
    whole_ = false;
    phase_ = Phase::Closed;
    // The stream goes as the outputs of a failing run go: a file that has
    // not been written to keeps its content. A file it created is removed.
    const std::string path = out_->path().string();
    out_ = std::make_unique<wspio::OutFile>();
    if (!existed_) wspio::remove_file(path);
}

template <std::size_t N>
bool Dxf::writable(const fmtrec::Text (&fields)[N]) {
    bool all = true;
    // An empty field marks a value that was not finite or overflowed.
    for (const fmtrec::Text& f : fields) all = all && !f.empty();
    if (all) return true;
    // The entity is left out. A number of it too wide even without
    // decimals belongs to this drawing all the same: the drawing is
    // charged with it (the run then names it and fails).
    for (const fmtrec::Text& f : fields) {
        // In whole mode the overflows ride on the held text and reach the output only at close.
        if (whole_)
            held_.add_overflows(f);
        else
            out_->left_out(f);
    }
    return false;
}

void Dxf::put(std::string_view record) {
    // Without an open stream records are silently discarded.
    if (!out_->is_open()) return;
    if (whole_) {
        // Held records carry their own CRLF because they are later written raw.
        held_ += record;
        held_ += "\r\n";
        return;
    }
    out_->put(record);
}

void Dxf::put(const fmtrec::Text& record) {
    if (!out_->is_open()) return;
    if (whole_) {
        held_ += record;
        held_ += "\r\n";
        return;
    }
    out_->put(record);
}

void Dxf::hgswin(float x1, float y1, float x2, float y2) {
    if (phase_ != Phase::Opened) return;  // one head per file, before anything else
    static const fmtrec::Format F("(F12.2)");
    // A non-finite limit is written as 0.
    auto lim = [](float v) { return one(F, std::isfinite(v) ? v : 0.0f); };
    for (std::string_view r : {"  0", "SECTION", "  2", "HEADER", "  9", "$LIMMIN", " 10"}) put(r);
    put(lim(x1));
    put(" 20");
    put(lim(y1));
    put("  9");
    put("$LIMMAX");
    put(" 10");
    put(lim(x2));
    put(" 20");
    put(lim(y2));
    // The last "  0" precedes the first TABLE record written by tables.
    for (std::string_view r : {"  9", "$LTSCALE", " 40", "   1.0", "  9", "$REGENMODE", " 70", "     0",
                               "  0", "ENDSEC", "  0", "SECTION", "  2", "TABLES", "  0"})
        put(r);
    tables();
    phase_ = Phase::Drawing;
}

void Dxf::tables() {
    // The layer names are refreshed on every call, even when no head is written.
    for (int k = 0; k < NLAYER; ++k) LAYNAM[static_cast<std::size_t>(k)] = layer_table_name(k);
    if (phase_ != Phase::Opened) return;  // only as part of the head
    const auto& lt = line_types();
    for (std::string_view r : {"TABLE", "  2", "LTYPE", " 70"}) put(r);
    put(dxf_i6(static_cast<int>(lt.size())));
    put("  0");
    for (const LineType& t : lt) {
        put("LTYPE");
        put("  2");
        put(t.name);
        put(" 70");
        put(dxf_i6(64));
        put("  3");
        put(t.descr);
        put(" 72");
        put(dxf_i6(65));
        put(" 73");
        put(dxf_i6(t.count));
        put(" 40");
        put(dxf_pattern(t.total, true));
        // CONTINUOUS has no elements and gets no 49 group.
        for (float e : t.elem) {
            if (e == EMPTY) continue;
            put(" 49");
            put(dxf_pattern(e, false));
        }
        put("  0");
    }
    for (std::string_view r : {"ENDTAB", "  0", "TABLE", "  2", "LAYER", " 70"}) put(r);
    put(dxf_i6(NLAYER));
    put("  0");
    for (int k = 0; k < NLAYER; ++k) {
        put("LAYER");
        put("  2");
        put(LAYNAM[static_cast<std::size_t>(k)]);
        put(" 70");
        put(dxf_i6(64));
        put(" 62");
        put(dxf_i6(layer_table_colour(k)));
        put("  6");
        put("CONTINUOUS");
        put("  0");
    }
    // Opens ENTITIES; every entity writer ends with "  0" so the next entity name follows
    // directly.
    for (std::string_view r : {"ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0"}) put(r);
}

// Clamps the pen: a negative value gives 0, anything above 256 gives 1 (300 gives 1), the rest is
// kept.
void Dxf::hgscol(int ipen) {
    if (ipen < 0)
        col = 0;
    else if (ipen > 256)
        col = 1;
    else
        col = ipen;
}

void Dxf::hgstyp(int ilt) {
    const auto& lt = line_types();
    // An unknown line type falls back to CONTINUOUS; the name is padded to ten and trimmed again
    // when written.
    if (ilt < 1 || ilt > static_cast<int>(lt.size())) ilt = 1;
    poltyp = lt[static_cast<std::size_t>(ilt - 1)].name;
    poltyp.resize(10, ' ');
}

void Dxf::hgscls() {
    // A file ended without a head still gets one, with limits 0,0 to LIMX,LIMY, so it is complete.
    if (phase_ == Phase::Opened) hgswin(0.0f, 0.0f, LIMX, LIMY);
    if (phase_ != Phase::Drawing) return;
    put("ENDSEC");
    put("  0");
    put("EOF");
    phase_ = Phase::Ended;
}

std::string Dxf::current_layer() const {
    // An out-of-range current layer is written as layer "0".
    if (laynr < 0 || laynr >= NLAYER) return "0";
    return trimmed(LAYNAM[static_cast<std::size_t>(laynr)]);
}

void Dxf::polyline(float x1, float y1, float x2, float y2) {
    if (!drawing()) return;
    // All coordinates are formatted before any record is put, so a bad one drops the whole entity.
    const fmtrec::Text v[4] = {dxf_f12(x1), dxf_f12(y1), dxf_f12(x2), dxf_f12(y2)};
    if (!writable(v)) return;
    put("POLYLINE");
    put("  8");
    put(current_layer());
    put("  6");
    put(trimmed(poltyp));
    put(" 66");
    put("     1");
    put(" 62");
    put(dxf_i6(col));
    put("  0");
    // The first vertex is v[0],v[1] and the second v[2],v[3]; the vertices and SEQEND are on layer
    // "0".
    for (int i = 0; i < 2; ++i) {
        put("VERTEX");
        put("  8");
        put("0");
        put(" 10");
        put(v[2 * i]);
        put(" 20");
        put(v[2 * i + 1]);
        put("  0");
    }
    put("SEQEND");
    put("  8");
    put("0");
    put("  0");
}

void Dxf::text(float x, float y, float h, std::string_view s, float angle) {
    if (!drawing()) return;
    // The fourth field is the width factor, fixed at 1.0.
    const fmtrec::Text v[5] = {dxf_f12(x), dxf_f12(y), dxf_f12(h), dxf_f12(1.0f), dxf_f12(angle)};
    if (!writable(v)) return;
    put("TEXT");
    put("  8");
    put(current_layer());
    put(" 62");
    put(dxf_i6(col));
    put(" 10");
    put(v[0]);
    put(" 20");
    put(v[1]);
    put(" 40");
    put(v[2]);
    // A line end inside the text would end the value line and break the
    // group structure of the file: it is written as a blank.
    std::string line(s);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    put("  1");
    put(line);
    put(" 41");
    put(v[3]);
    put(" 50");
    put(v[4]);
    put("  0");
}

// Head of a circle or an arc: entity name, layer, line type, colour and
// the centre.
void Dxf::round_head(std::string_view kind, const fmtrec::Text& x, const fmtrec::Text& y) {
    put(kind);
    put("  8");
    put(current_layer());
    put("  6");
    put(trimmed(poltyp));
    put(" 62");
    put(dxf_i6(col));
    put(" 10");
    put(x);
    put(" 20");
    put(y);
}

void Dxf::circle(float x, float y, float r) {
    if (!drawing()) return;
    // Circles and arcs use the ten-wide format with its leading blanks, unlike polylines and text.
    const fmtrec::Text v[3] = {dxf_f10(x), dxf_f10(y), dxf_f10(r)};
    if (!writable(v)) return;
    round_head("CIRCLE", v[0], v[1]);
    put(" 40");
    put(v[2]);
    put("  0");
}

void Dxf::arc(float x, float y, float r, float a1, float a2) {
    if (!drawing()) return;
    const fmtrec::Text v[5] = {dxf_f10(x), dxf_f10(y), dxf_f10(r), dxf_f10(a1), dxf_f10(a2)};
    if (!writable(v)) return;
    round_head("ARC", v[0], v[1]);
    put("30");
    put(" 0.0");
    put(" 40");
    put(v[2]);
    put(" 50");
    put(v[3]);
    put(" 51");
    put(v[4]);
    put("  0");
}

}  // namespace hgsu
