// DXF: the back end of the pen-plot calls.
//
// Writes DXF drawing files of the oldest layout: group-code line and value
// line in turn, no handles, no subclass markers, no BLOCKS section. A file
// is a head section with the drawing limits, a tables section with nine
// line types and seventeen layers, and one entity section that the pen-plot
// calls (hgsu.hpp) fill with polylines, texts, circles and arcs in the order
// of the calls.
//
// The back end holds the part of the drawing state that belongs to the file:
// the DXF stream, the layer names, the current layer, colour and line type.
// Every number in the file goes through the formatted-record library.
//
// A stream that was opened is always finished: closing it (or destroying
// the object, also while a fatal error unwinds the run) writes the end mark
// of a drawing that has none yet, so no file is left without its end lines;
// a file ended before its head was written becomes a complete, empty
// drawing. Nothing is written after the end mark.
//
// A drawing opened whole (open_whole) reaches its file only when it is
// finished in order: its lines are held until then. Destroyed while a
// fatal error unwinds the run, it leaves an existing file of its name as
// it was and creates none.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "common/files.hpp"

namespace hgsu {

// One entry of the fixed line-type table. An element slot holding 99.0 is
// empty; a positive element is a dash, a negative one a gap, 0.0 a dot.
struct LineType {
    const char* name;   // DXF line-type name
    const char* descr;  // description, exactly 10 characters
    int count;          // number of pattern elements
    float total;        // sum of the absolute element values
    float elem[6];
};

// Line types 1 to 9 (CONTINUOUS ... DIVIDE); index 0 is line type 1.
const std::array<LineType, 9>& line_types();

// Limits of every drawing: the sheet, in centimetres.
inline constexpr float LIMX = 287.0f;
inline constexpr float LIMY = 410.0f;

// Number of layers: "0" and LAY1 to LAY16.
inline constexpr int NLAYER = 17;
// Name and colour of layer k (0..16) of the fixed layer table.
std::string layer_table_name(int k);
int layer_table_colour(int k);

// Field texts of the file. They return an empty text when the value cannot
// be written in its field (not finite, or too wide: asterisks), so that the
// caller can leave the entity out instead of corrupting the file; the empty
// text of a value too wide keeps its overflow (fmtrec::Text).
fmtrec::Text dxf_f12(float v);      // F12.2, every blank removed
fmtrec::Text dxf_f10(float v);      // F10.2, right-aligned, blanks kept
fmtrec::Text dxf_pattern(float v, bool total);  // 2 decimals, blank-free, padded to 12
fmtrec::Text dxf_i6(int v);         // I6

// OUT := IN with every blank removed, left-aligned, blank-padded to the
// length of IN.
std::string blank(std::string_view in);
// Length of TEXT without trailing blanks; 0 for an all-blank text.
int efflen(std::string_view text);

class Dxf {
public:
    Dxf();
    virtual ~Dxf();
    Dxf(const Dxf&) = delete;
    Dxf& operator=(const Dxf&) = delete;

    // Opens the drawing file for writing (an existing file is overwritten).
    // A drawing still open in the previous file is finished first. False
    // when the file cannot be created (or is one the run has open already).
    bool open(std::string_view name);
    // As open, for a drawing that is written whole or not at all: its lines
    // are held until close(). A missing file is created at once (so that a
    // name that cannot be written is known before anything is drawn).
    bool open_whole(std::string_view name);
    // Finishes an unfinished drawing with the end mark and closes the file.
    // A drawing opened whole that is closed while an exception unwinds the
    // run (a fatal error) is dropped instead: the file keeps what it held,
    // and a file that open_whole created is removed.
    void close();
    bool is_open() const { return out_->is_open(); }
    // True between the file head and the end mark: entities are written.
    bool drawing() const { return phase_ == Phase::Drawing; }

    // Head section with the limits (X1, Y1) and (X2, Y2), the tables
    // (tables()), and the opening of the entity section; written once, into
    // a file that has nothing yet.
    void hgswin(float x1, float y1, float x2, float y2);
    // Line-type and layer tables (filling LAYNAM), closes the tables
    // section and opens the entity section.
    void tables();
    // Current colour := IPEN (0..256); a value outside that range gives
    // colour 0 when negative and 1 when above 256.
    void hgscol(int ipen);
    // Current line type := name of line type ILT (1..9), blank-padded to 10
    // characters; any other number selects CONTINUOUS.
    void hgstyp(int ilt);
    // End of the entity section and end-of-file mark (once per drawing).
    // A file that got no head yet first gets the head and the tables with
    // the limits (0, 0) to (LIMX, LIMY), so that it is an empty drawing.
    void hgscls();

    // Entities on the current layer with the current colour (and line type,
    // except texts). An entity whose numbers do not fit their fields (with
    // fewer decimals where fitted fields allow them, fmtrec.hpp) is not
    // written, and the numbers written as asterisks are charged to this
    // drawing file. Nothing is written outside a drawing. The text of a text
    // entity is written byte for byte, except that a CR or LF in it is
    // written as a blank.
    void polyline(float x1, float y1, float x2, float y2);
    void text(float x, float y, float h, std::string_view s, float angle);
    void circle(float x, float y, float r);
    void arc(float x, float y, float r, float a1, float a2);

    // Name of the current layer; a layer number outside 0..16 draws on "0".
    std::string current_layer() const;

    // Drawing state of the back end.
    std::array<std::string, NLAYER> LAYNAM;  // "0", "LAY1" ... "LAY16"
    int laynr = 0;                            // current layer, index into LAYNAM
    int col = 1;                              // current colour (DXF colour number)
    std::string poltyp = "CONTINUOUS";        // current line type, 10 characters

private:
    enum class Phase { Closed, Opened, Drawing, Ended };
    void put(std::string_view record);
    void put(const fmtrec::Text& record);
    void round_head(std::string_view kind, const fmtrec::Text& x, const fmtrec::Text& y);
    // A drawing opened whole is dropped (see close()).
    void drop();
    // True when every field of an entity has its text; else the entity is
    // left out and its overflows are charged to the drawing (see the
    // entities above).
    template <std::size_t N>
    bool writable(const fmtrec::Text (&fields)[N]);

    // The stream, replaced by a fresh one when a drawing is dropped: the
    // old one then closes as any output of a failing run closes.
    std::unique_ptr<wspio::OutFile> out_ = std::make_unique<wspio::OutFile>();
    Phase phase_ = Phase::Closed;
    // A drawing opened whole: its lines so far (with the overflows of the
    // drawing, charged when the lines reach the file), whether its file was
    // there before, and the exceptions in flight when it was opened.
    bool whole_ = false;
    fmtrec::Text held_;
    bool existed_ = false;
    int uncaught_ = 0;
};

}  // namespace hgsu
