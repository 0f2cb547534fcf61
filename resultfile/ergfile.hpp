// The result file of the calculation program (".ERG") as the evaluating
// tools read it.
//
// The result file is a paged listing of 132 columns: a result header (run
// description, variant title, the discharge table with the state number),
// then the station table, page after page, with one block of three lines
// per station and discharge, warning lines and an abort text, and after the
// last discharge run the shear-stress table. Every line is taken as 132
// characters: a shorter line is padded with blanks, a longer one cut.
//
// This component holds what every reader of the format shares: the line
// reading, the keyword tests, the recognition of the three block layouts
// and the fixed columns of their fields. How a tool walks through the pages
// (which lines end its reading, which blocks it takes) is the tool's own.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/files.hpp"

namespace fmtrec {
class Format;
}

namespace erg {

// Width of a result-file line.
inline constexpr std::size_t kLineLen = 132;

// Reads the next line of `f` into `line` as kLineLen characters.
// False at the end of the file (and for a file that is not open).
bool next_line(wspio::InFile* f, std::string& line);

// A keyword test: true when `kw` occurs anywhere in `line` (case matters).
bool contains(std::string_view line, std::string_view kw);

// Keywords of the format.
inline constexpr std::string_view kResults = "ERGEBNISSE";
inline constexpr std::string_view kVariant2 = "  VARIANTE";
inline constexpr std::string_view kVariant5 = "     VARIANTE";
inline constexpr std::string_view kDischargeHead = "NPR   IQ";
inline constexpr std::string_view kProject = "PROJEKT";
inline constexpr std::string_view kDate = "DATUM";
inline constexpr std::string_view kStation = "STATION  ";
inline constexpr std::string_view kUnits = "UE";
inline constexpr std::string_view kWarning = "++++";
inline constexpr std::string_view kWarningMore = "!!!";
inline constexpr std::string_view kAbort = "RECHNUNG ABGEBROCHEN";
inline constexpr std::string_view kShear = "SCHLEPPSPANNUNG";

// The variant title of a result-header line: columns 15-74 of a line that
// holds "  VARIANTE", columns 19-78 of one that holds "     VARIANTE" (the
// second test wins). False when the line holds neither.
bool variant_title(std::string_view line, std::string& title);

// The state number IVA of the discharge table: columns 59-60 of the second
// line after the "NPR   IQ" line. False when the field does not read.
bool state_number(std::string_view line, int& iva);

// Layout of a station block, told by its second line.
enum class Layout {
    None,  // no station block
    A,     // "+" in column 8
    B,     // "+" in column 15, columns 16-22 not all blank
    Old,   // "+" in column 15, columns 16-22 blank (calculation versions before TALVO)
};
Layout layout_of(std::string_view line2);

// The values of one station block. The names are those of the common data
// model; suffix L, F, R: left foreland, main channel, right foreland.
struct Block {
    int km = 0;        // station: whole kilometres
    float m = 0.f;     // station: metres within the kilometre
    float Q = 0.f;     // total discharge
    float QL = 0.f, QF = 0.f, QR = 0.f;     // partial discharges
    float RKL = 0.f, RKF = 0.f, RKR = 0.f;  // roughness
    float BL = 0.f, BF = 0.f, BR = 0.f;     // widths
    float UL = 0.f, UF = 0.f, UR = 0.f;     // wetted perimeters
    float FL = 0.f, FF = 0.f, FR = 0.f;     // flow areas
    float VL = 0.f, VF = 0.f, VR = 0.f;     // velocities
    float H = 0.f;      // water level
    float EH = 0.f;     // energy level
    float HZV = 0.f;    // loss height
    float FROU = 0.f;   // Froude number
    float ALPHA = 0.f, ALPHAS = 0.f;  // energy coefficients
    float EJ = 0.f;     // energy slope, per mille
    float WTIE = 0.f;   // water depth
};

// The layout of line 2 of a layout-B block as the check lists read it:
// FROU F7.3 in columns 106-112 and ALPHA F7.3 in columns 114-120.
const fmtrec::Format& line2_b();

// Reads the fields of a block of layout A, B or Old from its three lines.
// An older-version block fills only km, m, Q, H, FROU and WTIE (line 3 is
// not read). Returns 0 when every field read, else the number (1 to 3) of
// the first line with a field that is not a number; fields of that line
// and the following ones then keep what they held.
// `b_line2` is the layout of line 2 of a layout-B block; a reader whose
// columns differ there passes its own, which reads the same fields in the
// same order: km, m, H, QF, RKF, BF, UF, FF, VF, HZV, EH, FROU, ALPHA.
int read_block(Layout layout, std::string_view l1, std::string_view l2, std::string_view l3,
               Block& b, const fmtrec::Format& b_line2 = line2_b());

// The metres of a block's station as written, in double precision: line 2
// of layout A (columns 9-15) or B (16-22), line 1 of an older-version block
// (16-22, one implied decimal). False when the field does not read.
bool station_metres(Layout layout, std::string_view l1, std::string_view l2, double& m);

// The station label of the check lists: five blanks, km in columns 6-9,
// " +" and the metres with one decimal in columns 12-17.
fmtrec::Text station_label(int km, float m);

}  // namespace erg
