// GOLMIRA: result lists of one run of the water-surface calculation.
//
// The run has three steps, each of which writes its lists into the working
// directory and hands the values behind them to the next step (a field of
// a list rounds or cuts a value; the next step takes the value itself):
//   1. the result file (".ERG") is read station block by station block over
//      all discharge runs; for every block the matching profile of the LWA
//      file gives the bank heights, the widths of the water surface, the
//      marks and the branch number; one record per block goes into the list
//      per discharge (".WKM");
//   2. the list per discharge becomes the station list ("statlist.lis"),
//      the list per profile (".ueb") and the spreadsheet table (".XLX");
//   3. the list per profile gives the bank-full discharge of every profile
//      (".MAX").
// The file names come from "GOLMIRA.CTR" (or "~~temp.CTR"); the header file
// KOPF.TXT is searched for in three places.
//
// Stations, discharges, water levels, depths, bank heights and widths are
// held and worked out in double precision from the fields read to the
// fields written: a value in a list is the value read, rounded only by its
// field (a station of 300 km + 123.45 m is 300123.45 in every list).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.hpp"
#include "common/text.hpp"
#include "common/tolerance.hpp"
#include "common/tool.hpp"
#include "resultlists/listnames.hpp"

namespace golmira {

// Fixed unit numbers. The second and the third step reuse numbers of the
// first step whose files are closed by then.
inline constexpr int kUnitResult = 1;    // result file
inline constexpr int kUnitLwa = 2;       // LWA file
inline constexpr int kUnitStations = 4;  // statlist.lis
inline constexpr int kUnitWkm = 7;       // list per discharge, written
inline constexpr int kUnitLog = 13;
inline constexpr int kUnitErr = 14;
inline constexpr int kUnitWkmIn = 16;    // list per discharge, read by step 2
inline constexpr int kUnitKopf = 17;     // header file
inline constexpr int kUnitUeb = 17;      // list per profile, written by step 2
inline constexpr int kUnitCtr = 18;      // control file
inline constexpr int kUnitXlx = 18;      // spreadsheet table
inline constexpr int kUnitUebIn = 21;    // list per profile, read by step 3
inline constexpr int kUnitMax = 27;      // bank-full discharges

inline constexpr std::size_t kNameLen = 60;
inline constexpr int kMaxPoints = 1000;     // points of one profile
inline constexpr int kMaxDischarges = 99;   // discharges of one station

// ---------------------------------------------------------------- texts

// s cut or blank-padded to n characters.
using wsp::fixlen;
// s without trailing blanks.
using wsp::trim_right;
// The character in column c (1-based) of s; blank beyond its end.
using wsp::column;

// ------------------------------------------------ values between the steps

// One record of the list per discharge with the values step 1 computed
// (the fields of the list round them; the later steps take these).
struct WkmRec {
    double S = 0.0, Q = 0.0, W = 0.0, ULI = 0.0, URE = 0.0, D = 0.0, BLI = 0.0, BRE = 0.0, FROU = 0.0;
    std::string over_l, over_r, MARKL, MARKR;
    int IVZ = 0;
};

// The values behind a record of the list per profile: bank heights (first
// record of a station only), discharge, water level and depth.
struct UebValues {
    double ULI = 0.0, URE = 0.0, Q = 0.0, W = 0.0, D = 0.0;
};

// Two stations are one station of the lists when they round to the same
// centimetre.
inline bool same_station(double a, double b) { return tol::same_step(a, b, 0.01); }

// --------------------------------------------------------------- the run

struct Run {
    explicit Run(std::string prefix);
    wspio::Units u;
    wsp::Tool tool;

    std::string title;         // 60 characters, handed to every step
    std::string typ = "LU";    // bank-point mode: "LU" or "PA"
    std::string prefix;        // first 8 characters of the command line
    std::string inname;        // LWA file, 60 characters
    std::string resname;       // result file, 60 characters
    std::string outname;       // output name, 60 characters
    std::string base;          // base name of the lists, trimmed

    bool old_layout = false;   // an older-layout block was read
    bool ueb_written = false;  // step 2 created the list per profile
    // Step 2 ended without a station list (and so without the lists per
    // profile): the run goes on to its end and ends with status 1.
    bool no_station_list = false;
    // A station block of the result file did not read, or matched no
    // profile of the LWA file: its run is missing from the lists, and the
    // run ends with status 1.
    bool blocks_lost = false;

    // The values behind the lists, handed on from step to step: one entry
    // per data record of the list per discharge (none for the record of an
    // aborted calculation), one per record of the list per profile after
    // its head (none for a station without discharge). A list that was not
    // written by the step before (no entries, or not as many) is taken by
    // its printed fields.
    std::vector<std::optional<WkmRec>> wkm_values;
    std::vector<std::optional<UebValues>> ueb_values;

    // The inputs of the run (control file, header file, result file, LWA
    // file): no list is ever written over one of them, also when it is
    // closed by then.
    std::vector<std::filesystem::path> inputs;
    void keep_input(int unit);
    // Creates an output on a unit; false when the name resolves to an input
    // of the run or the file cannot be created.
    bool open_output(int unit, std::string_view name);
};

// The places of the header file, in the order they are looked at:
// "KOPF.TXT" in the working directory, "\BERGAN\KOPF.TXT" under the root,
// and the prefix (8 characters as given) followed by "\WSP\KOPF.TXT"
// ("\MORVA\WSP\KOPF.TXT" under the root when the prefix holds nothing
// above the blank). `root` is the root of the drive ("" for the file
// system's root).
std::vector<std::string> header_places(std::string_view prefix, std::string_view root = "");

// The header file: the first of its places that names an existing plain
// file. The prefix only says where to look: the name is only ever opened
// for reading, and only a plain file counts (no directory, device or pipe).
std::optional<std::string> find_header(std::string_view prefix, std::string_view root = "");

// The command prefix: the first 8 characters of the command-line arguments
// (the program name not among them), joined by one blank, blank-padded.
std::string command_prefix(int argc, char** argv);

// End of run after a failure: the log gets a blank record and the closing
// line, the run ends with status 1.
[[noreturn]] void end_of_run(Run& r);

// ---------------------------------------------------------- station lookup

// One point of a profile as the lookup reads it.
struct Point {
    double y = 0.0, z = 0.0;
    std::string code = "  ";  // point code, columns 38-39
    char marker = ' ';        // column 40
};

// What the lookup gives for one station block.
struct Banks {
    double ULI = 0.0, URE = 0.0;  // bank heights
    double BLI = 0.0, BRE = 0.0;  // widths of the water surface
    char MARKL = ' ', MARKR = ' ';
    int IVZ = 0;                  // branch number
};

// The lowest point of the bank range, kept from call to call.
struct Lowest {
    int JTIEF = 0;
    double YTIEF = 0.0;
};

// Bank heights, widths and marks of an ordinary profile of at least one
// point for the water level W in the bank-point mode typ.
void profile_banks(const std::vector<Point>& pts, std::string_view typ, double W, Lowest& low, Banks& b);

// Tolerance of a profile station for a result station.
double profile_tolerance(double stat);

// The reader of the profile records of the LWA file (unit 2): it goes on
// from where its previous call stopped.
class Lookup {
public:
    explicit Lookup(Run& r) : r_(r) {}
    // Fills b for the result station `station` and the water level W.
    // False when the station is not in the LWA file: its search ends after
    // the sixth pass over the file (reported in the error file), and the
    // block gets no record; the run goes on.
    bool datwsp(double W, double station, Banks& b);

private:
    bool next(std::string& line);               // end of the file: false
    void next_in_profile(std::string& line);  // the end of the file is fatal
    [[noreturn]] void unreadable(std::string_view line);

    Run& r_;
    Lowest low_;
    double last_stat_ = 0.0;  // columns 3-12 of the last line that read
    std::vector<Point> pts_;
};

// ----------------------------------------- step 1: the list per discharge

// A station block of the result file as GOLMIRA reads it.
struct Block {
    double km = 0.0, m = 0.0;  // kilometre and metres
    double W = 0.0;            // water level
    double Q = 0.0;            // discharge
    double D = 0.0;            // water depth
    double FROU = 0.0;         // Froude number
};
enum class BlockKind { A, B, Old };

// The kind of a block from its station line and the line after it; nullopt
// when the station line is none.
std::optional<BlockKind> block_kind(std::string_view station_line, std::string_view second);
// Reads the fields of a block: 0 when all read, else the line (1: the
// station line, 2: the line after it) with a field that does not read.
int read_block(BlockKind k, std::string_view station_line, std::string_view second, Block& b);
// The station of a block from its station line alone; false when its
// kilometre or metres do not read.
bool read_block_station(BlockKind k, std::string_view station_line, double& station);
// The station in metres: kilometre rounded to a whole number (halves away
// from zero) times 1000 plus the metres, rounded to 0.001 (the double
// nearest to that number of millimetres).
double station_of(double km, double m);

// One record of the list per discharge.
fmtrec::Text wkm_record(double station, const Block& b, const Banks& k);

// Reads the result file and writes the list per discharge.
void list_per_discharge(Run& r);

// ------------------------------------------ step 2: the lists per profile

// Station list, list per profile and spreadsheet table from the WKM list.
void wueber(Run& r);

// --------------------------------------- step 3: the bank-full discharges

// Bank-full discharges from the list per profile.
void aus(Run& r);

// ------------------------------------------------------------------ run

// The whole run; argc/argv give the command prefix.
void run(int argc, char** argv);

}  // namespace golmira
