// TOLBRIN: check lists of hydraulic and sediment-transport quantities.
//
// The run reads one LWA data set (through the input-data reader with
// TOLBRIN's settings), the result file of the calculation and, for the
// vegetation methods, the vegetation file; it matches the result stations
// to the profiles and prints the columns named in "PRF.CTR" as paged
// tables into the check list.
//
// All state of a run lives in one Run object, created once; the per-profile
// arrays have the fixed size of the data model (1000 profiles).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.hpp"
#include "common/text.hpp"
#include "common/tool.hpp"
#include "reader/comwsp.hpp"

namespace tolbrin {

inline constexpr int kMaxPrf = 1000;  // profiles
inline constexpr int kMaxPts = 1000;  // points per profile
inline constexpr int kMaxNet = 20;    // network lines of TOLBRIN's data model
inline constexpr std::size_t kRowLen = 132;

// Fixed unit numbers.
inline constexpr int kUnitErr = 14;
inline constexpr int kUnitLog = 33;
inline constexpr int kUnitKopf = 17;
inline constexpr int kUnitCtr = 18;  // TOLBRIN.CTR, then PRF.CTR
inline constexpr int kUnitLwa = 21;
inline constexpr int kUnitErg = 22;
inline constexpr int kUnitVeg = 23;
inline constexpr int kUnitList = 12;

// The three zones of a cross section: left bank, channel, right bank.
enum Zone : int { kLeft = 0, kChannel = 1, kRight = 2 };

// The page buffer of the check list: one row of 132 characters per profile;
// columns 1-17 hold the station label, columns 18 on the current table.
struct PageBuffer {
    int COLPTR = 18;  // position at which the next column starts
    int FMTLEN = 17;  // length of the header-row and unit-row texts
    wsp::Arr1<std::string> rows;  // kMaxPrf rows
    PageBuffer();
    std::string& row(int i);  // 1-based; out of range throws

    // A row is built long before it is printed: the numbers written as
    // asterisks in its label and in the cells of the current table (too
    // wide for their fields even without decimals) stay with the row, in
    // the order they stand, and go with it to the check list (line()).
    // Row i := the label, blank-padded to the row's length.
    void set_label(int i, const fmtrec::Text& label);
    // Puts a cell into row i at the columns `at` (0-based) on.
    void put_cell(int i, std::size_t at, const fmtrec::Text& cell);
    // The cells of the current table go (their columns are blanked by the
    // caller).
    void clear_cells();
    // Row i as it goes to the check list.
    fmtrec::Text line(int i);

private:
    std::vector<std::vector<fmtrec::Overflow>> label_overflows_;
    std::vector<std::vector<fmtrec::Overflow>> cell_overflows_;
};

struct Run {
    Run(wsp::Comwsp& c, wspio::Units& u, wsp::Tool& tool);

    wsp::Comwsp& c;
    wspio::Units& u;
    wsp::Tool& tool;

    // Number of profiles of the data set, within the limits of the arrays.
    int rows() const;

    // Result-file values that have no place in the data model.
    wsp::Arr1<float> QL, QF, QR, WTIE;

    // Separation surfaces of the vegetation file.
    wsp::Arr1<float> HTRL, HTRR, LAMTRL, LAMTRR, VTRL, VTRR;

    // Hydraulic radii (recomputed before every check name) and the values
    // of a derived column.
    std::array<wsp::Arr1<float>, 3> HYDR;
    wsp::Arr1<float> COLVAL;

    // Sediment transport, per zone.
    std::array<wsp::Arr1<float>, 3> TAU, THETA, PHIEH, PHIMP, MGEH, MGMP;
    wsp::Arr1<float> MGEHG, MGMPG;
    std::array<float, 3> D = {0.f, 0.f, 0.f};  // grain diameters DL, DF, DR
    float THC = 0.f;

    // Table state.
    PageBuffer pb;
    std::string hdrfmt, unitfmt;  // header-row and unit-row texts
    int colcount = 1;             // columns of the current table + 1
    int table = 1;
    bool more = true;  // more tables to come
    int page = 1;

    // Header file lines (72 characters each).
    std::string kopf1, kopf2;

    // The four names of TOLBRIN.CTR as written (60 characters each).
    std::array<std::string, 4> names;
    std::array<bool, 3> given = {true, true, true};
    int ngiven = 3;
    int prf_end = 0;  // end flag of PRF.CTR
    // Profiles that a block of the result file was matched to.
    int found = 0;

    // Friction coefficients of the data model by zone.
    wsp::Arr1<float>& LAMB(int p);
    // Velocities of the data model by zone.
    wsp::Arr1<float>& V(int p);
};

// ---------------------------------------------------------------- helpers

// Upper-cases the letters a-z of a text, over its whole length.
void upcasez(std::string& s);

// `s` without trailing blanks.
using wsp::trim_right;

// The record "     *****     interner Lesefehler     *****" and the faulty
// line to the error file; the run ends.
[[noreturn]] void internal_read_error(Run& r, std::string_view line);

// ---------------------------------------------------------------- phases

// The run: start-up, data set, result file, vegetation file, tables, end.
void run();

// Reads the result file (unit 22) and matches its stations to the profiles.
void read_results(Run& r);

// A result file in which no profile of the data set (one with profiles)
// was found, also one that is not given (read as an empty file): the
// message and the file's name to the error file; true then (the run goes
// on with its check list and ends with status 1).
bool no_profile_found(Run& r);

// Reads the vegetation file (unit 23) for the vegetation methods.
void read_vegetation(Run& r);

// Reads the check names of PRF.CTR and prints the tables.
void table_loop(Run& r);

// Next meaningful line of PRF.CTR (132 characters, upper-cased, comment
// lines skipped). At the end of the file: the incomplete-list messages and
// false.
bool readbuf(Run& r, std::string& line);

// ---------------------------------------------------------------- columns

// Starts the header-row and unit-row texts of a new table.
void start_table(Run& r);
// Appends a column's header and unit texts (10 characters each).
void add_texts(Run& r, std::string_view header, std::string_view unit);
// The column writers: reals with 1 to 5 decimals, integers, 2-character codes.
void prfz(Run& r, const wsp::Arr1<float>& v, int kind);
void prfzi(Run& r, const wsp::Arr1<int>& v);
void prfza(Run& r, const wsp::Arr1<std::string>& v);
// An empty column.
void prf_empty(Run& r);
// The header row and unit row as printed.
std::string header_row(const Run& r);
std::string unit_row(const Run& r);

// Looks the check name up in the catalogue and adds its column; a name
// that is not in the catalogue is reported (2 characters or more) or passed
// over. `line` is the whole PRF.CTR line (for the grain diameter).
void dispatch(Run& r, std::string_view name, std::string_view line);

// ---------------------------------------------------------------- sediment

// Critical Shields parameter for the grain diameter d (metres), and the
// curve itself over the dimensionless grain size D = 25300 d.
float shields(float d);
float shields_curve(float D);

// The grain diameter of a PRF.CTR line: columns 70-79, five implied decimals.
float grain_diameter(Run& r, std::string_view line);

// Shear stress, Shields parameter, transport rates of zone p (written into
// the Run arrays for profiles 1 .. rows()).
void compute_tau(Run& r, int p);
void compute_theta(Run& r, int p);
void compute_phieh(Run& r, int p);
void compute_phimp(Run& r, int p, bool shields_curve);
// The bed-load rates of zone p: each computes the dimensionless rate it
// needs (PHIEH; PHIMP with 0.047, or with the Shields curve for the V form)
// with the zone's diameter before it forms the rate.
void compute_mgeh(Run& r, int p);
void compute_mgmp(Run& r, int p, bool shields_curve);
void compute_mgehg(Run& r);
void compute_mgmpg(Run& r);

// Friction coefficients of zone p for the methods without vegetation.
void compute_lamb(Run& r, int p);

}  // namespace tolbrin
