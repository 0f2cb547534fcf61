// HGSU: pen-plotter drawing calls for the drawing programs.
//
// A drawing program keeps one Plot object for its whole run: it is the
// drawing state (DXF stream, text factor, last pen position, file-name
// prefix, layer names, current layer, colour and line type). Each call
// writes its DXF entities at once through the back end (dxf.hpp); nothing
// is buffered. Coordinates, heights, radii and angles are single-precision
// values in the caller's units (centimetres of the sheet); the library
// neither scales nor shifts them. Angles are degrees, counter-clockwise.
//
// Calling order: plots (or open + plotsl) starts a drawing; any number of
// newpen, linetyp, factor, plot, symbol, number, kreis, bogen and rand
// calls follow; plot(x, y, 999) ends the drawing. The drawing routines set
// the current layer by assigning laynr.
//
// Keep the Plot inside the run's body (wsp::run_tool): when the run ends,
// also through a fatal error, the object finishes the open drawing file
// with its end mark; a drawing opened whole (open_whole, dxf.hpp) is
// written only when the run ends normally.
#pragma once

#include <string>
#include <string_view>

#include "common/files.hpp"
#include "plot/dxf.hpp"

namespace hgsu {

// How newpen treats the pen number. The cross-section drawing clamps it and
// writes the clamped value back; the longitudinal-section drawing passes it
// to the colour selection unchanged.
enum class PenRule { Clamp, Keep };

class Plot : public Dxf {
public:
    // A drawing state without a log (plots then writes its lines nowhere).
    explicit Plot(PenRule rule = PenRule::Clamp);
    // log_unit: the program's log, which gets the lines of plots.
    Plot(wspio::Units& units, int log_unit, PenRule rule = PenRule::Clamp);

    // Starts the next drawing file <PRONAM><nnn>.DXF: NCOUNT := (NCOUNT + 1)
    // modulo 1000 (written back), logs "  FILE = <name> wird erstellt",
    // closes the previous file and opens the new one. On success X, Y and
    // the pen position become 0, the file head, tables and the opening of
    // the entity section are written, colour 1 and line type CONTINUOUS
    // become current. On failure "  **** FEHLER ERGEBNISDATEI ****" goes to
    // the log and to unit IERR, followed on IERR by "     Datei : <name>"
    // (list-directed records), nothing else changes, and the result is
    // false: the calls that follow draw nothing until the next drawing.
    bool plots(int ierr, float& x, float& y, int& ncount);
    // Starts the drawing in the file opened with open(): as plots on
    // success, without naming, logging or opening a file.
    void plotsl(float& x, float& y);

    // FAKTOR := FAK. A text is left out when FAKTOR x height <= 0.001.
    void factor(float fak);
    // Makes IPEN the current colour. With PenRule::Clamp 0 becomes 256, a
    // negative value 0 and a value above 256 becomes 1, and the clamped
    // value is written back into IPEN.
    void newpen(int& ipen);
    // IPEN 999: ends the drawing. 3: moves the pen to (X, Y). Any other
    // code: a straight line from the last pen position to (X, Y).
    void plot(float x, float y, int ipen);
    // The first N characters of TEXT (none for N <= 0, at most the whole
    // text) as one text entity at (X, Y), height H, rotation ANGLE. The
    // fifth argument has no meaning.
    void symbol(float x, float y, float h, std::string_view text, float unused, float angle, int n);
    // The value FPN with NDEC decimals as text (number_text) through symbol.
    void number(float x, float y, float h, float fpn, float angle, int ndec);
    // Current line type := line type ILT (1..9).
    void linetyp(int ilt);
    // Circle with centre (X, Y) and radius R.
    void kreis(float x, float y, float r);
    // Arc with centre (X, Y) and radius R, counter-clockwise from A1 to A2.
    void bogen(float x, float y, float r, float a1, float a2);
    // laynr := 0, then the rectangle with corners (X1, Y1) and (X2, Y2) as
    // four lines; the pen ends at (X1, Y1).
    void rand(float x1, float y1, float x2, float y2);

    float FAKTOR = 1.0f;           // text factor
    float XOLD = 0.0f;             // last pen position
    float YOLD = 0.0f;
    std::string PRONAM = "     ";  // prefix of the drawing-file names (5 characters)

private:
    void start(float& x, float& y);

    wspio::Units* units_ = nullptr;
    int log_unit_ = 0;
    PenRule rule_;
};

// The text of a value as `number` draws it: NDEC >= 1 that many decimals
// (at most 9), 0 a whole number followed by a point, -1 a whole number,
// -k (k >= 2) the value rounded to a multiple of 10^(k-1) without its last
// k-1 digits. Rounded half up on the exact value; at most 20 characters;
// "*" for a value that is not finite.
std::string number_text(float fpn, int ndec);

// Position of the last non-blank character within the first 40 characters
// of TEXT, at least 1.
int delbla(std::string_view text);

}  // namespace hgsu
