// OSTAVIN: the data extension.
//
// Reads one LWA data set with its own build of the input-data reader (its
// listing and message blocks go into the log file, its error lines into
// the error file), reads an extension file of surveyed cross-section
// points, widens every cross section to the right and to the left with the
// points of the extension profile at its station, and writes the data set
// anew as an LWA file that holds LWA records only.
//
// Units: 19 error file, 24 log file (also the reader's listing), 10 control
// file, 11 the LWA input, 12 the extension file, 13 the output file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "boundary.hpp"
#include "comwsp.hpp"
#include "files.hpp"
#include "tool.hpp"
#include "wspein.hpp"

namespace ostavin {

constexpr int UCTR = 10;  // OSTAVIN.CTR
constexpr int UWSP = 11;  // the LWA file to extend
constexpr int UERW = 12;  // the extension file
constexpr int UOUT = 13;  // the new LWA file
constexpr int UERR = 19;  // OSTAVIN.ERR
constexpr int ULOG = 24;  // OSTAVIN.LOG

// Sizes of this program's data model and tables.
constexpr int kMaxPrf = 500;  // profiles of the data set, extension profiles
constexpr int kMaxPts = 300;  // points of a profile or extension profile
constexpr int kMaxNet = 20;   // network lines (SA50)

// The data model with this program's sizes.
wsp::Limits limits();

// ------------------------------------------------------------ the reader

// OSTAVIN's build of the input-data reader: the one reader of the suite
// with this program's settings and hooks.
class OstavinReader : public wsp::Reader {
public:
    OstavinReader(wsp::Comwsp& c, wspio::Units& units);

    static wsp::ReaderSettings settings();

    // Reads one data set (readn has been called once): clears the
    // point-code table and the record marks, then runs the data-set
    // reader. A data set the checks reject is not passed over: the reader
    // returns at the line that ended its profile list.
    void wspda1();

    // Point code of point J of profile I as read from SA30 columns 38-39
    // ("  " for a point without one).
    std::string kzp(int I, int J) const;
    void set_kzp(int I, int J, std::string_view code);

    // The K value of point J of profile I in the unit of SA30 columns
    // 74-80: the value written there, or for a point without one the value
    // it takes over (the zone K value of the profile for its first point,
    // the value of the point before for the others). 0 for a point that
    // has none (new points).
    float kfile(int I, int J) const { return KF(I, J); }
    void set_kfile(int I, int J, float v) { KF(I, J) = v; }

    // Whether the reader read point records (SA30) for profile I; the
    // writer writes the points of these profiles, and only these are
    // extended.
    bool points_read(int I) const { return pts_.valid(I) && pts_(I) != 0; }
    void set_points_read(int I, bool v) {
        if (pts_.valid(I)) pts_(I) = v ? 1 : 0;
    }
    // Whether profile I had an SA23 record (its DKUK is DKUK23 of the data
    // model, its DKOK dkok23) and an SA29 record.
    bool had_sa23(int I) const { return had23_.valid(I) && had23_(I) != 0; }
    float dkok23(int I) const { return dkok23_.valid(I) ? dkok23_(I) : 0.0f; }
    bool had_sa29(int I) const { return had29_.valid(I) && had29_(I) != 0; }
    // The fifth value of that SA29 as read (below IDP 70 the reader holds
    // the seventh value of the last SA28 in its place).
    float sww29(int I) const { return sww29_.valid(I) ? sww29_(I) : 0.0f; }
    // Column 46 of the SA21 of profile I as it stood in the record; a
    // profile without an SA21 of its own takes it over from the last SA21
    // read before it, as it takes over Q and the K values (blank before
    // the first).
    char flag_read(int I) const;

    // IKONV of SA14 as read.
    int ikonv() const { return IKONV; }
    // RNY as held in the unit of the file (1.0E-06 m2/s): the value of
    // SA15 columns 59-70, 1.31 when it was 0 or less; 0 without an SA15.
    float rny_input() const;

protected:
    void derive_flag(int I, char& flag) override;
    void kind_derived(int I) override;
    Route structure_route(int I) override;
    AfterStructures shape_exit(int I, Route shape, bool weir_follows, bool record) override;
    void sa23_read(int I) override;
    void sa28_read(int I, const std::string& type_name, float v7) override;
    void sa29_read(int I) override;
    void read_sa16() override;
    void point_read(int I, int J, const PointRec& p) override;
    int point_rough_decimals() const override;
    bool point_side_codes() const override;
    void point_roughness(int I, int J) override;
    void point_count_note(int I, int given, int count) override;
    void profile_pass(int I) override;

private:
    wsp::Arr1<std::string> KZP_;  // per profile: 2 characters per point
    wsp::Arr2<float> KF;          // K values in the unit of the file
    float last_v7_ = 0.0f;        // seventh value of the last SA28 read
    // Per profile: points read, SA23 read (with its DKOK), SA29 read (with
    // its fifth value), the SA21 flag of column 46 as it stood ('\0'
    // without an SA21).
    wsp::Arr1<char> pts_, had23_, had29_, flag_;
    wsp::Arr1<float> dkok23_, sww29_;
};

// ---------------------------------------------------- the extension file

// The extension profiles: points grouped by station, only points of kind 11.
struct Extension {
    Extension();

    int NERW = 0;             // number of extension profiles
    wsp::Arr1<float> ESTAT;   // station of each extension profile
    wsp::Arr1<int> EKENN;     // kind of its most recent line
    wsp::Arr1<int> NPE;       // number of its points
    wsp::Arr2<float> EY, EZ;  // y and z of point j of profile k
    // Points still open (not taken by a profile), per extension profile,
    // and whether point j has been taken.
    wsp::Arr1<int> open;
    wsp::Arr2<char> taken;
};

// Reads the next line of the unit into `line` (120 characters, commas
// turned into points). At the end of the file `iend` becomes 1 and `line`
// keeps its text. `ierr` is set to 0.
void readerwline(wspio::Units& units, int unit, int& iend, int& ierr, std::string& line);

// Reads the extension file on `unit` into `ext` (NERW is set only when the
// file reads to its end). Read errors are reported into the error file of
// `tool` with `msgno`.
void readerw(wspio::Units& units, wsp::Tool& tool, int unit, int& iend, int& ierr, Extension& ext, int msgno);

// ------------------------------------------------------ extension passes

// Order in which the extension profiles are visited.
struct ScanOrder {
    int first = 1, last = 0, step = 1;
};
ScanOrder scan_order(const wsp::Comwsp& c, const Extension& ext);

// The right pass (points beyond the last point) and the left pass (points
// before the first one) over the profiles 1..IE. A profile that cannot
// take a point more is reported into the error file of `tool` once per
// pass.
void extend_right(wsp::Comwsp& c, OstavinReader& rd, Extension& ext, const ScanOrder& so, wsp::Tool& tool);
void extend_left(wsp::Comwsp& c, OstavinReader& rd, Extension& ext, const ScanOrder& so, wsp::Tool& tool);

// ---------------------------------------------------------- the writer

// Shape class of a profile as the writer sees it: IDP reduced by 10 while
// above 10 (at most four times) below 50, IDP itself from 50 on.
int shape_class(int idp);

// Station of a record: F10.3, with fewer decimals only for a station that
// F10.3 cannot hold.
std::string station_field(float st);

// Writes the data set as an LWA file to unit `unit`: records 10 to 16, the
// profiles with their records 20 to 30, the network table, then what
// follows the profile list in the input, read on from the reader's
// current line (write_trailer), and SA99. A negative bed slope SJOD is set
// to 0 on the way.
void write_lwa(wspio::Units& units, int unit, wsp::Comwsp& c, OstavinReader& rd);

// The rest of the data set after the network table, read on from the
// reader's current line and written line by line (nothing is held): SA50
// lines the network reader left (a data set without branch reaches, or a
// table that ended early) as they stand; record 40, read only from a line
// coded "40" (lines before it are passed over; without one the record is
// written empty); the lines after it up to SA99, the end of the file or a
// new data set (SA10) as they stand: its value and end lines, further
// SA40s with theirs. When nothing followed the first SA40 (the data end,
// or the next line is an SA40 and its layout asks for no value line), the
// lines "91" and "94" follow it.
void write_trailer(wspio::Units& units, int unit, OstavinReader& rd);

// ------------------------------------------------------------- the run

// The whole run (called inside wsp::run_tool).
void run();

}  // namespace ostavin
