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

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.hpp"
#include "common/tool.hpp"
#include "reader/boundary.hpp"
#include "reader/comwsp.hpp"
#include "reader/doubles.hpp"
#include "reader/wspein.hpp"

namespace ostavin {

constexpr int UCTR = 10;  // OSTAVIN.CTR
constexpr int UWSP = 11;  // the LWA file to extend
constexpr int UERW = 12;  // the extension file
constexpr int UOUT = 13;  // the new LWA file
constexpr int UERR = 19;  // OSTAVIN.ERR
constexpr int ULOG = 24;  // OSTAVIN.LOG

// Sizes of this program's data model and tables. The data model holds what
// the reference reader's holds (profiles, points of a profile, network
// lines and branch indices), so that every data set the calculation reads
// comes back whole; a data set beyond them ends the run. The extension
// file holds as many profiles and points as the data set; one beyond them
// ends the run too.
constexpr int kMaxPrf = 1000;  // profiles of the data set
constexpr int kMaxPts = 1000;  // points of a profile
constexpr int kMaxNet = 30;    // network lines (SA50), branch indices
constexpr int kMaxErw = kMaxPrf;     // extension profiles
constexpr int kMaxErwPts = kMaxPts;  // points of an extension profile

// The data model with this program's sizes.
wsp::Limits limits();

// ------------------------------------------------------------ the reader

// OSTAVIN's build of the input-data reader: the one reader of the suite
// with this program's settings and hooks. It reads the records as the
// reference reader does (which records a profile has, the stations, the
// point K values), so that nothing the calculation reads is lost, and it
// keeps what the writer must give back as it was read: the stations,
// distances, discharges, lower chords and the points' positions across
// and heights in double precision (stat(), y(), z() and the other
// accessors of the shared reader), the rest below.
class OstavinReader : public wsp::DoublesReader {
public:
    OstavinReader(wsp::Comwsp& c, wspio::Units& units);

    static wsp::ReaderSettings settings();

    // Reads one data set (readn has been called once): clears what is kept
    // as read, then runs the data-set reader. A data set the checks reject
    // is not passed over: the reader returns at the line that ended its
    // profile list.
    void wspda1();

    // SA14 as read: IA, NHYD, IE, the value of columns 33-36 and SM
    // (before the reader changes them) and the output switches of columns
    // 53-68 as they stood.
    struct Sa14Read {
        int ia = 0, nhyd = 0, ie = 0, kzeil = 0;
        float sm = 0.0f;
        std::string switches = wsp::blanks(16);
    };
    const Sa14Read& sa14() const { return sa14_; }
    // IKONV of SA14 as read.
    int ikonv() const { return IKONV; }
    // Whether the data set had an SA15 (read whole).
    bool had_sa15() const { return c.RNY > 0.0f; }
    // RNY in the unit of the file (1.0E-06 m2/s): the value of SA15
    // columns 59-70, 1.31 when it was 0 or less; 0 without an SA15.
    float rny_input() const;
    // CWR as SA15 gave it (a negative value clears the SVA values of NHYD
    // 4, so its sign is kept).
    float cwr_input() const { return cwr_read_; }

    // Number of profiles read (SA20 records, at most the profiles the data
    // model holds).
    int profiles_read() const;

    // SA21 of a profile as read: the values of its fields before the reader
    // completes, derives or takes over anything (K values with their sign,
    // IDP and IKD as written, column 46 as it stood).
    struct Sa21Read {
        bool had = false;
        float q = 0, k[3] = {0, 0, 0}, zeta = 0, dkuk = 0, rhk = 0, sjod = 0;
        int idp = 0, ikd = 0;
        char flag = ' ';
    };
    const Sa21Read& sa21(int I) const;
    // Column 46 of the SA21 of profile I as it stood (blank for a profile
    // without an SA21).
    char flag_read(int I) const { return sa21(I).flag; }

    // Branch index of profile I as SA20 gave it (the network reader may
    // renumber the last reach).
    int ivz_read(int I) const { return ivz_.valid(I) ? ivz_(I) : 0; }

    // The structure records of profile I as read. An SA22 or SA26 (its
    // code, "" without one, and its six values); SA23 (its DKUK is DKUK23
    // of the data model, its DKOK dkok23); SA24 and SA28 with their type names (SA28 with its seventh
    // value); SA27; SA29 (with its fifth value as read: below IDP 70 the
    // reader holds the seventh value of the last SA28 in its place).
    // The rows of a fill-height table (SA25) as read: HKD, BKD, UKD, FKD of
    // the rows the table holds, then the lines beyond them as they stood.
    struct StructRead {
        std::string code22;
        float p22[6] = {0, 0, 0, 0, 0, 0};
        bool had23 = false, had24 = false, had27 = false, had28 = false, had29 = false;
        float dkok23 = 0;
        std::string name24, name28;
        float v7 = 0, sww29 = 0;
        std::vector<std::array<float, 4>> rows25;
        std::vector<std::string> lines25;
    };
    const StructRead& structs(int I) const;
    bool had_sa23(int I) const { return structs(I).had23; }
    float dkok23(int I) const { return structs(I).dkok23; }
    bool had_sa29(int I) const { return structs(I).had29; }
    float sww29(int I) const { return structs(I).sww29; }

    // A point as read from its SA30 record: point code (columns 38-39),
    // marker (40), remark (41-65, or 41-49 in the layout of NHYD 4 to 8)
    // and the values of columns 50-57, 58-65, 66-73 and 74-80 (dp, ax, ay
    // or the SVA value, and the K value with its sign). A point that the
    // extension adds has none of them (none()). A plain record, so that the
    // table of 1000 profiles of 1000 points costs only the rows used.
    struct PointRead {
        char code[2];
        char mark;
        char remark[25];
        float dp, ax, ay, k;
        // Blank texts, values 0.
        static PointRead none();
    };
    const PointRead& point(int I, int J) const;
    void set_point(int I, int J, const PointRead& p);

    // Point code of point J of profile I as read ("  " for a point without
    // one).
    std::string kzp(int I, int J) const;
    void set_kzp(int I, int J, std::string_view code);
    // The K value of point J of profile I as SA30 columns 74-80 gave it (0
    // for a point without one).
    float kfile(int I, int J) const { return point(I, J).k; }
    void set_kfile(int I, int J, float v);

    // The point count for record 20 of profile I: the one SA20 gave, raised
    // by the points the extension added (a count that differs from the
    // number of points read stays as it was, as does the number of the
    // fill-height table it names, and everything the reference reader
    // takes from it).
    int ipe_sa20(int I) const { return ipe_read_.valid(I) ? ipe_read_(I) + added_(I) : 0; }
    // The extension added a point to profile I.
    void point_added(int I) {
        if (added_.valid(I)) ++added_(I);
    }

    // The data set holds more profiles than the data model (the list ended
    // at a further SA20), or profile I more points: the data set does not
    // come back whole. 0: no profile with more points.
    bool profiles_beyond() const { return profiles_beyond_; }
    int points_beyond() const { return points_beyond_; }

    // Whether the reader read point records (SA30) for profile I; the
    // writer writes the points of these profiles, and only these are
    // extended.
    bool points_read(int I) const { return pts_.valid(I) && pts_(I) != 0; }
    void set_points_read(int I, bool v) {
        if (pts_.valid(I)) pts_(I) = v ? 1 : 0;
    }

    // The SA50 lines the network reader took (or passed over after a full
    // table), as they stood.
    const std::vector<std::string>& network_lines() const { return net_; }

protected:
    void sa14_read() override;
    void sa20_read(int I) override;
    void derive_flag(int I, char& flag) override;
    void kind_derived(int I) override;
    void sa22_read(int I, const std::string& code, const float (&p)[6]) override;
    void sa23_read(int I) override;
    void sa24_read(int I, const std::string& type_name) override;
    void sa27_read(int I) override;
    void sa28_read(int I, const std::string& type_name, float v7) override;
    void sa29_read(int I) override;
    void sa25_read(int I, int K, const float (&row)[4]) override;
    void sa25_passed_over(int I) override;
    void profiles_beyond_limit() override;
    void points_beyond_limit(int I) override;
    void point_read(int I, int J, const PointRec& p) override;
    bool point_side_codes() const override;
    void point_roughness(int I, int J) override;
    void point_count_note(int I, int given, int count) override;
    void profile_pass(int I) override;
    void network_line_read() override;

private:
    Sa14Read sa14_;
    wsp::Arr1<Sa21Read> sa21_;
    wsp::Arr1<StructRead> str_;
    wsp::Arr2<PointRead> pt_read_;
    wsp::Arr1<int> ivz_;
    wsp::Arr1<int> ipe_read_;  // per profile: SA20's point count as read
    wsp::Arr1<int> added_;     // per profile: points the extension added
    bool profiles_beyond_ = false;
    int points_beyond_ = 0;
    wsp::Arr1<char> pts_;  // per profile: points read
    std::vector<std::string> net_;
    float last_v7_ = 0.0f;  // seventh value of the last SA28 read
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
    // The stations, y and z as read, in double precision (the tables above
    // hold their nearest single-precision reals).
    struct Doubles {
        wsp::Arr1<double> ESTAT;
        wsp::Arr2<double> EY, EZ;
    } d;
    // Station of extension profile k, y and z of its point j: as read where
    // the tables hold them (wsp::held), else the tables' values.
    double station(int k) const { return wsp::held(d.ESTAT(k), ESTAT(k)); }
    double y(int k, int j) const { return wsp::held(d.EY(k, j), EY(k, j)); }
    double z(int k, int j) const { return wsp::held(d.EZ(k, j), EZ(k, j)); }
    // Points still open (not taken by a profile), per extension profile,
    // and whether point j has been taken.
    wsp::Arr1<int> open;
    wsp::Arr2<char> taken;
    // Per extension profile: a pass compared its station with that of a
    // profile of the data set and found them within the tolerance
    // (matched); the scan of a profile at its station ended before it
    // while it had points open (missed).
    wsp::Arr1<char> matched, missed;

    // The file holds more than the tables: a profile beyond the profiles
    // they hold, or points beyond the points of one profile (`at`: the
    // station of that profile). The data end there and NERW stays 0.
    enum class Beyond { None, Profiles, Points };
    Beyond beyond = Beyond::None;
    float beyond_at = 0.0f;
    // The file holds no line after its heading (it is empty, or a heading
    // alone): no extension profile, and no read error.
    bool no_data = false;
};

// Reads the next line of the unit into `line` (the whole line, filled with
// blanks to 120 characters when shorter; commas turned into points). At
// the end of the file `iend` becomes 1 and `line` keeps its text. `ierr` is
// set to 0.
void readerwline(wspio::Units& units, int unit, int& iend, int& ierr, std::string& line);

// Reads the extension file on `unit`, opened under `name`, into `ext`
// (NERW is set only when the file reads to its end). Only lines of kind 11
// are taken, the first data line too. A read error is reported into the
// error file of `tool`: the message with `msgno`, the line, the file's
// name and the number of the line. A file beyond the tables is left to the
// caller to report (ext.beyond), and so is a file without data lines
// (ext.no_data).
void readerw(wspio::Units& units, wsp::Tool& tool, int unit, std::string_view name, int& iend, int& ierr,
             Extension& ext, int msgno);

// ------------------------------------------------------ extension passes

// Order in which the extension profiles are visited.
struct ScanOrder {
    int first = 1, last = 0, step = 1;
};
// The stations of the data set are those `rd` gives (its stat()), or the
// data model's without `rd`.
ScanOrder scan_order(const wsp::Comwsp& c, const Extension& ext, const wsp::DoublesReader* rd = nullptr);

// The right pass (points beyond the last point) and the left pass (points
// before the first one) over the profiles 1..IE. A profile that cannot
// take a point more is reported into the error file of `tool` once per
// pass. Each returns the number of points refused so.
int extend_right(wsp::Comwsp& c, OstavinReader& rd, Extension& ext, const ScanOrder& so, wsp::Tool& tool);
int extend_left(wsp::Comwsp& c, OstavinReader& rd, Extension& ext, const ScanOrder& so, wsp::Tool& tool);

// After the passes: every extension profile that a pass did not offer to
// a profile at its station is named in the error file of `tool` with its
// station. One that the scan of such a profile never reached (it ended
// before it: the extension file lists its stations in another order than
// the data set) is reported as not reached; one that matched no profile
// (its station is none of the data set's) gets a note. Returns the number
// of extension profiles not reached.
int report_unused(const Extension& ext, wsp::Tool& tool);

// ---------------------------------------------------------- the writer

// Station of a record: F10.3, with more decimals for a station that needs
// them to read back, fewer only for one that F10.3 cannot hold.
fmtrec::Text station_field(float st);
// The same for a station kept as read, `read` (as the reader's stat()
// gives it, or as read before that), that the data model holds as
// `model`: the station as read where the model holds it (wsp::held), else
// the model's station as a single-precision real.
fmtrec::Text station_field(double read, float model);

// Writes the data set as an LWA file to unit `unit`: records 10 to 16, the
// profiles with the records 20 to 30 they had, the network lines, then
// what follows the profile list in the input, read on from the reader's
// current line (write_trailer), and SA99. Every value is written so that
// the reference reader reads back the value it read from the input.
void write_lwa(wspio::Units& units, int unit, wsp::Comwsp& c, OstavinReader& rd);

// The rest of the data set after the network table, read on from the
// reader's current line and written line by line (nothing is held): SA50
// lines the network reader left (a data set without branch reaches, or a
// table that ended early) as they stand; record 40, read only from a line
// coded "40" (lines before it are passed over; a data set without one gets
// none); the lines after it up to SA99, the end of the file or a new data
// set (SA10) as they stand: its value and end lines, further SA40s with
// theirs. When nothing followed the first SA40 (the data end, or the next
// line is an SA40 and its layout asks for no value line), the lines "91"
// and "94" follow it.
void write_trailer(wspio::Units& units, int unit, OstavinReader& rd);

// ------------------------------------------------------------- the run

// The whole run (called inside wsp::run_tool).
void run();

}  // namespace ostavin
