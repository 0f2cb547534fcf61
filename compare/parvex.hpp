// PARVEX: comparison of chosen characteristic values of two or three
// result files of the water-surface-profile calculation, station by
// station, printed as paged tables into the comparison list (".VGL").
//
// The run reads the file names of "PARVEX.CTR" and the value names of
// "VGL.CTR". For every value name it reads all result files from their
// beginning (the stations of their first discharge run), merges their
// stations into one comparison table and appends the pages of that table
// to the comparison list.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/files.hpp"
#include "common/text.hpp"
#include "common/tool.hpp"
#include "resultfile/ergfile.hpp"

namespace parvex {

// Fixed unit numbers; the result files of variants 1, 2 and 3 are on
// units 1, 2 and 3.
inline constexpr int kUnitList = 12;  // comparison list
inline constexpr int kUnitErr = 14;
inline constexpr int kUnitKopf = 17;
inline constexpr int kUnitVgl = 18;  // parameter control file VGL.CTR
inline constexpr int kUnitCtr = 19;  // control file PARVEX.CTR
inline constexpr int kUnitLog = 21;

inline constexpr int kMaxStations = 999;  // stations per variant
inline constexpr int kMaxRows = 999;      // rows of a comparison table
inline constexpr std::size_t kNameLen = 60;
inline constexpr std::size_t kCtrLen = 132;  // lines of VGL.CTR

// ---------------------------------------------------------------- texts

using wsp::blanks;
// s cut or blank-padded to n characters.
using wsp::fixlen;
// s without trailing blanks.
using wsp::trim_right;
// Upper-cases the letters a-z among the first 10 characters.
void upca10(std::string& s);

// ----------------------------------------------------------- value names

// The entries of the value-name table, in the order they are tested.
enum class Entry {
    Discharge = 1,  // ABFLU
    Roughness,      // KS
    Velocity,       // GESCHWI
    Width,          // BREITE
    Area,           // FL
    Perimeter,      // UMFANG
    HydRadius,      // HYDR
    Lambda,         // LAMBDA
    Levels,         // WSP, E-H, W-T
    Froude,         // FROUDE
    Shear,          // TAU
};

// What a value name compares.
struct Comparison {
    Entry entry;
    std::string title;      // 60 characters
    int rows_per_page;      // 12 (rows of three lines) or 24 (one line)
    int one_line;           // quantity (0-2) of a one-line row; -1: three lines
};

// The entry of a value name (10 characters, upper case); nullopt when the
// name begins with none of the table's prefixes.
std::optional<Comparison> lookup(std::string_view name);

// The three quantities of a station; a quantity that the station's block
// does not hold has no value.
using Quantities = std::array<std::optional<float>, 3>;

// The quantities of an entry from a station block (an older-version block
// holds the flow depth only).
Quantities quantities(Entry e, erg::Layout layout, const erg::Block& b);

// F / U when F, U and V all exceed 0.01, else 0.
float hydraulic_radius(float F, float U, float V);
// 10 * EJ * F / U (EJ per mille, result N/m2) under the same condition.
float shear_stress(float EJ, float F, float U, float V);

// ------------------------------------------------------------- stations

// A station as read from the result file, in double precision: stations
// a centimetre apart stay apart at every size.
struct Station {
    int km = 0;
    double m = 0.0;    // metres within the kilometre
    double key = 0.0;  // km * 1000 + m
    Quantities q;
};

struct Variant {
    std::string title = blanks(kNameLen);  // from the result header
    std::vector<Station> stations;         // first discharge run, file order
};

// ---------------------------------------------------------------- table

// The text of a cell without a value.
inline constexpr std::string_view kNoValue = "      -   ";

// Columns of a row's cells.
enum Col : int { kVar1 = 0, kVar2, kVar3, kDiff2, kDiff3 };

// The label and the cells are made long before they are printed; a number
// written as asterisks in one of them (too wide for its field even without
// decimals) travels with it to the line of the comparison list that holds
// it (fmtrec::Text).
struct Row {
    fmtrec::Text label = fmtrec::Text(blanks(24));
    // cells[q][col]: quantity q (0-2), column col; 10 characters each.
    std::array<std::array<fmtrec::Text, 5>, 3> cells;
    Row();
};

// A value written as F10.2.
fmtrec::Text cell(float v);

// The station label: km in columns 13-16, " +", the metres in 19-24.
fmtrec::Text station_label(int km, float m);

// The comparison table of one value name.
struct Table {
    std::vector<Row> rows;  // at most kMaxRows
    bool beyond = false;    // stations were left when the table was full
};

// Merges every station of variants 1 to nvar into the comparison table, in
// variant 1's direction (ascending when its first station lies below its
// last, else descending); a variant whose stations run the other way is
// taken from its last station to its first. Stations of different variants
// less than 0.005 m apart (to the micrometre) share a row. `log` receives the trace
// records of a comparison of two variants in ascending direction.
Table merge(const std::array<Variant, 3>& var, int nvar, const std::function<void(const std::string&)>& log);

// ---------------------------------------------------------------- pages

// Prints the pages of one comparison. The table's first row is printed
// even when the merge made none (then it shows no values).
void print_pages(wspio::Units& u, int unit, const Comparison& cmp, const std::array<Variant, 3>& var,
                 int nvar, const std::vector<Row>& rows, const wsp::DateTime& date);

// ------------------------------------------------------------------ run

struct Run {
    Run();
    wspio::Units u;
    wsp::Tool tool;
    std::array<std::string, 4> names;  // the names of PARVEX.CTR as read
    std::string cna;                   // the comparison list
    int nvar = 3;                      // compared variants
    int vgl_end = 0;                   // end flag of VGL.CTR
    // The reading of a result file ended early at a line that does not
    // read: the run ends with status 1.
    bool incomplete = false;
    wsp::DateTime date{};
    std::array<Variant, 3> var;
};

// Next meaningful line of VGL.CTR (132 characters, first 80 upper-cased,
// comment lines passed over). At the end of the file: the record
// "*** Daten unvollstaendig ***" to the comparison list (opened for it when
// no value name came before), the end flag set and false.
bool readbuf(Run& r, std::string& line);

// Writes the records of a faulty result-file line to the log, the error
// file and the comparison list.
void errzei(Run& r, std::string_view line);

// Reads the result files for one value name. nullopt when the value name
// matches no entry (then reported in the error file); the files stay where
// the reading stopped.
std::optional<Comparison> read_results(Run& r, std::string_view dtyp);

// The whole run.
void run();

}  // namespace parvex
