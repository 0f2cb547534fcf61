#include "converters/dunavel/dunavel.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "converters/frame.hpp"
#include "reader/lwa_writer.hpp"

namespace dunavel {

// ------------------------------------------------------------ line reader

namespace {

// The line buffer of a line read: the whole line, however long, blank-
// padded to the buffer's 90 columns when shorter.
std::string whole_line(std::string_view line) {
    static const fmtrec::Format F("(A)");
    std::string b;
    fmtrec::read(F, line, {fmtrec::Target(b)});
    if (b.size() < conv::kBuffLen) b.resize(conv::kBuffLen, ' ');
    return b;
}

}  // namespace

void readbuf(conv::Frame& fr, conv::LineSource& src, int& iend, int& nerr, std::string& buff, std::string_view fname) {
    std::string line;
    for (;;) {
        const fmtrec::Status st = src.next(line);
        if (st == fmtrec::Status::End) {
            fr.log({"      DATEI-ENDE ERREICHT"});
            iend = 1;
            return;
        }
        if (st == fmtrec::Status::Error) {
            fr.err({"**** Lesefehler Datei ", conv::fixlen(fname, 12), " ****"});
            fr.err({buff});
            ++nerr;
            if (nerr > 25)
                fr.fatal({fmtrec::list({"!!!! Datei darf keinen Schreibschutz haben !!!!"}), fmtrec::list({" "})});
            return;
        }
        buff = whole_line(line);
        if (buff[0] == 'S' || buff[0] == ' ') continue;
        if (buff.compare(0, 2, "en") == 0) {
            fr.log({"      DATEI-ENDE ERREICHT"});
            iend = 1;
            return;
        }
        const std::size_t star = buff.find('*');
        if (star != std::string::npos) buff[star] = ' ';
        return;
    }
}

namespace {

using conv::cols;
using conv::Free;
using fmtrec::Status;
namespace lwa = wsp::lwa;

// The LWA records of DUNAVEL: stations with two decimals, the discharge
// with three; the point roughness in columns 71-78 for a geometry file.
constexpr lwa::Sa20Layout kSa20{.station_decimals = 2};
constexpr lwa::Sa21Layout kSa21{.station_decimals = 2, .q_decimals = 3};
constexpr lwa::Sa30Layout kSa30Report{.station_decimals = 2, .yz_decimals = 2};
constexpr lwa::Sa30Layout kSa30Geometry{.station_decimals = 2, .yz_decimals = 2, .roughness = {71, 8, 2}};

constexpr int kFlowUnit = 11;
constexpr int kGeoUnit = 12;

// Table limits.
constexpr int MAXPRF = 1998;  // profiles
constexpr int MAXPKT = 599;   // points per profile
constexpr int MAXMAN = 20;    // Manning entries per profile
constexpr int MAXVAR = 10;    // flow variants
constexpr int MAXQW = 2000;   // flow-change entries

constexpr std::size_t kNameLen = 80;  // file names of the control file
constexpr std::size_t kVarLen = 30;   // variant names

struct Profile {
    double stat = 0.0;                       // station as read
    double rll = 0.0, rlf = 0.0, rlr = 0.0;  // reach lengths to the next cross section, as read
    double rkl = 0.0, rkf = 0.0, rkr = 0.0;  // first three roughness values
    double q = 0.0;
    int ipe = 0;
    int reach = -1;  // its reach ("River Reach="), -1 when the file names none
    std::vector<double> y, z, rough;
    std::vector<std::string> pcode;
};

// The Manning table of the profile being read.
struct Manning {
    int m = 0;
    double sta[MAXMAN] = {};
    double val[MAXMAN] = {};
};

// One flow-change entry of the steady-flow file.
struct FlowEntry {
    double station = 0.0;
    std::vector<double> q;
};

// A reach of the geometry file ("River Reach=") and the number of its
// cross sections converted.
struct Reach {
    std::string name;
    int profiles = 0;
};

// One boundary entry of the steady-flow file: the river and reach and
// the profile number of its "Boundary for River Rch & Prof#=" line, and
// its downstream boundary ("Dn Type=" line) with the slope and the known
// level that follow it.
struct BoundaryEntry {
    bool named = false;  // the entry has its "Boundary for" line
    std::string reach;   // "river,reach" as reach_name gives it
    int profile = 0;
    bool has_type = false;  // no "Dn Type=" line: no downstream boundary
    int type = 0;
    bool has_known = false;
    double known = 0.0;
    bool has_slope = false;
    double slope = 0.0;
};

// The downstream boundary of a flow variant as written in its SA40.
struct VariantBoundary {
    int code = 1;
    double wsp = 100.0;
    double sjo = 0.0;
};

bool starts(std::string_view buff, int a, std::string_view what) {
    return cols(buff, a, a + static_cast<int>(what.size()) - 1) == what;
}

// Column a of a line and every column after it, to the line's end.
std::string_view from(std::string_view buff, int a) { return cols(buff, a, static_cast<int>(buff.size())); }

// A line that ends a cross-section entry of a geometry file: the next
// entry, the next reach or a junction.
bool entry_end(std::string_view buff) {
    return starts(buff, 1, "Type") || starts(buff, 1, "River Reach=") || starts(buff, 1, "Junct Name=");
}

// The first and the last line of a description block ("BEGIN DESCRIPTION:"
// .. "END DESCRIPTION:", and the same for the whole geometry).
bool description_begins(std::string_view buff) {
    return starts(buff, 1, "BEGIN ") && conv::trim_right(buff).ends_with("DESCRIPTION:");
}
bool description_ends(std::string_view buff) {
    return starts(buff, 1, "END ") && conv::trim_right(buff).ends_with("DESCRIPTION:");
}

// A name without the blanks that pad it.
std::string bare(std::string_view t) { return std::string(conv::trim_right(wsp::trim_left(t))); }

// The reach of a "River Reach=" line: river and reach without the blanks
// that pad them ("Beaver Creek    ,Kentwood        " gives
// "Beaver Creek,Kentwood").
std::string reach_name(std::string_view buff) {
    const std::string_view text = from(buff, 13);
    const std::size_t c = text.find(',');
    if (c == std::string_view::npos) return bare(text);
    return bare(text.substr(0, c)) + "," + bare(text.substr(c + 1));
}

// The first line of a boundary entry, "Boundary for River Rch & Prof#=
// Beaver Creek    ,Lower           , 2 ": river, reach and, as the last
// item, the profile number. False for any other line, and for one whose
// items do not read (the entry then counts as one without the line).
bool boundary_line(std::string_view buff, BoundaryEntry& b) {
    static constexpr std::string_view kKey = "Boundary for River Rch & Prof#=";
    if (!starts(buff, 1, kKey)) return false;
    const std::string_view text = buff.substr(kKey.size());
    const std::size_t last = text.rfind(',');
    if (last == std::string_view::npos || last == 0) return false;
    const std::size_t mid = text.rfind(',', last - 1);
    if (mid == std::string_view::npos) return false;
    int profile = 0;
    if (conv::read_free(text.substr(last + 1), {profile}) != Status::Ok) return false;
    b.named = true;
    b.reach = bare(text.substr(0, mid)) + "," + bare(text.substr(mid + 1, last - mid - 1));
    b.profile = profile;
    return true;
}

class Dunavel {
public:
    Dunavel() : fr_("DUNAVEL", "DATENUMSETZPROGRAMM  HEC-RAS - LWA") {}
    void run();

private:
    // ---- start
    void read_control();
    void open_files();

    // ---- line reading
    void readbuf() { dunavel::readbuf(fr_, *src_, iend_, nerr_, buff_, fname_); }
    void direct();
    [[noreturn]] void read_fail();
    void free(std::string_view text, std::initializer_list<Free> targets);
    void free(std::string_view text, const std::vector<Free>& targets);

    // ---- geometry
    void choose_layout(bool opened);
    void read_geometry_file();
    enum class Next { Line, EntryEnd, FileEnd };
    Next entry_line();
    Next read_entry();
    void pass_description();
    void read_report();
    void points(Profile& p, int n);
    void manning_g0(Manning& man);
    void manning_r0(Manning& man);
    void check_manning(const Manning& man, double stat);
    void codes(Profile& p, const Manning& man, const double* banks);
    void check_room(double stat);
    void store(Profile&& p);
    void log_version(const std::string& v);
    void geometry_summary();

    // ---- flow file
    void read_flow();
    void read_names(std::string_view text);
    bool flow_change_line() const;
    void add_boundary(BoundaryEntry&& b);
    void choose_boundaries();
    void discharges(FlowEntry& e);
    [[noreturn]] void limit_fatal(std::string_view message, std::string_view name, int value);

    // ---- output
    void write_output();
    void put(std::string_view rec) { fr_.units.put(conv::kOutUnit, rec); }
    void put(const fmtrec::Text& rec) { fr_.units.put(conv::kOutUnit, rec); }

    conv::Frame fr_;
    std::string nastr_, naflow_, naout_;  // control-file names, 80 characters
    std::string unit_word_;               // 6 characters
    double factor_ = 1.0;                 // metres per file unit
    std::string datyp_;
    int nhyd_ = 1;

    std::vector<Profile> prof_;
    std::vector<Reach> reaches_;
    int structures_ = 0;  // entries without points, passed over
    int nvar_ = 1;
    std::vector<std::string> names_;
    std::vector<FlowEntry> flow_;
    std::vector<BoundaryEntry> bound_;
    std::vector<VariantBoundary> variants_;

    // keyword-file reading
    std::unique_ptr<conv::UnitSource> geo_, flw_;
    conv::LineSource* src_ = nullptr;
    std::string fname_;
    std::string buff_ = std::string(conv::kBuffLen, ' ');
    int iend_ = 0;
    int nerr_ = 0;
};

// ------------------------------------------------------------------ start

void Dunavel::read_control() {
    static const fmtrec::Format A60("(A60)");
    std::string line;
    auto name_line = [&](std::string& target) {
        std::string s;
        fmtrec::read(A60, line, {fmtrec::text(s, 60)});
        target = conv::fixlen(s, kNameLen);
    };

    if (!fr_.control_line(line)) fr_.control_fatal();
    name_line(nastr_);

    if (!fr_.control_line(line)) fr_.control_fatal();
    unit_word_ = std::string(6, ' ');
    if (conv::read_free(line, {conv::text(unit_word_, 6)}) != Status::Ok) fr_.control_fatal();

    if (!fr_.control_line(line)) fr_.control_fatal();
    name_line(naflow_);

    if (!fr_.control_line(line))
        fr_.fatal({fmtrec::list({"*****  PROFIL-DATEI NICHT LESBAR *****"}), fmtrec::list({"       nastr = ", nastr_})});
    name_line(naout_);
}

void Dunavel::open_files() {
    fr_.log({" PROFIL  - DATEI : ", conv::trim_right(nastr_)});
    fr_.log({" Einheiten       : ", unit_word_});
    fr_.log({" ABFLUSS - DATEI : ", conv::trim_right(naflow_)});
    fr_.log({" AUSGABE - DATEI : ", conv::trim_right(naout_)});

    factor_ = unit_word_.compare(0, 5, "meter") == 0 ? 1.0 : 0.3048;
    fr_.log({"feet = ", factor_});

    const bool opened = fr_.open_input(kGeoUnit, nastr_);
    choose_layout(opened);
    if (!opened)
        fr_.fatal({fmtrec::list({"*****  PROFIL-DATEI NICHT LESBAR *****"}), fmtrec::list({"       nastr = ", nastr_})});
    if (!fr_.open_input(kFlowUnit, naflow_))
        fr_.fatal(
            {fmtrec::list({"*****  ABFLUSS-DATEI NICHT LESBAR *****"}), fmtrec::list({"       naflow = ", naflow_})});
    if (!fr_.open_output(conv::kOutUnit, naout_)) fr_.output_fatal();
    geo_ = std::make_unique<conv::UnitSource>(fr_.units, kGeoUnit);
    flw_ = std::make_unique<conv::UnitSource>(fr_.units, kFlowUnit);
}

// The layout of the geometry file: HEC-RAS begins every geometry file with
// its "Geom Title=" line and numbers the files .g01 to .g99, so a file
// whose first line begins so is a geometry file whatever its name; any
// other file is one when its name holds "G01" (in any letter case), else a
// text report. The first line is read ahead and the file rewound.
void Dunavel::choose_layout(bool opened) {
    bool geom_title = false;
    if (opened) {
        std::string first;
        if (fr_.units.getline(kGeoUnit, first)) geom_title = first.starts_with("Geom Title");
        fr_.units.in(kGeoUnit)->rewind();
    }
    std::string upper = nastr_;
    conv::ucase(upper, static_cast<int>(upper.size()));
    datyp_ = geom_title || upper.find("G01") != std::string::npos ? "G0" : "R0";
    nhyd_ = datyp_ == "G0" ? 3 : 1;
    fr_.log({"DATYP ", datyp_});
}

// ------------------------------------------------------------ line reading

// A data line read as it stands, without passing over any line; the end of
// the file here is a read failure.
void Dunavel::direct() {
    std::string line;
    if (src_->next(line) != Status::Ok) read_fail();
    buff_ = whole_line(line);
}

void Dunavel::read_fail() {
    fr_.fatal({fmtrec::list({"*****  Lesefehler Datei ", fname_, " ****"}), fmtrec::list({buff_})});
}

void Dunavel::free(std::string_view text, std::initializer_list<Free> targets) {
    if (conv::read_free(text, targets) != Status::Ok) read_fail();
}

void Dunavel::free(std::string_view text, const std::vector<Free>& targets) {
    if (conv::read_free(text, targets) != Status::Ok) read_fail();
}

void Dunavel::limit_fatal(std::string_view message, std::string_view name, int value) {
    fr_.log({message});
    fr_.fatal({fmtrec::list({message}), conv::limit_record(name, value)});
}

// --------------------------------------------------------------- geometry

void Dunavel::log_version(const std::string& v) {
    static const fmtrec::Format F("(A10,A15)");
    fr_.tool.log(fmtrec::write(F, {"Version : ", v}).front());
}

// The points block: N pairs (station across, elevation), five pairs to a
// line in 8-column fields.
void Dunavel::points(Profile& p, int n) {
    if (n <= 0 || n > MAXPKT) {
        fr_.log({"*** Punktanzahl unzulaessig ***"});
        fr_.log({"    letzte Station: ", p.stat});
        fr_.fatal({fmtrec::list({"*** Punktanzahl unzulaessig ***"}), conv::limit_record("MAXPKT", MAXPKT)});
    }
    static const fmtrec::Format F("(5(F8.0,F8.0))");
    p.ipe = n;
    p.y.assign(static_cast<std::size_t>(n), 0.0);
    p.z.assign(static_cast<std::size_t>(n), 0.0);
    int j = 0;
    while (j < n) {
        direct();
        const int k = std::min(5, n - j);
        std::vector<fmtrec::Target> t;
        for (int i = 0; i < k; ++i) {
            t.emplace_back(p.y[static_cast<std::size_t>(j + i)]);
            t.emplace_back(p.z[static_cast<std::size_t>(j + i)]);
        }
        if (fmtrec::read(F, buff_, t) != Status::Ok) read_fail();
        j += k;
    }
}

void Dunavel::check_manning(const Manning& man, double stat) {
    if (man.m > MAXMAN) {
        fr_.log({"*** Anzahl Manning-Werte zu gross ***"});
        fr_.log({"    letzte Station: ", stat});
        fr_.fatal({fmtrec::list({"*** Anzahl Manning-Werte zu gross ***"}), conv::limit_record("MAXMAN", MAXMAN)});
    }
}

// Manning lines of a geometry file: triples (break station, value, a value
// not used) in 8-column fields, taken in order across as many lines as the
// count needs, each line giving the triples it holds (HEC-RAS writes three
// to a line). At least one line is read.
void Dunavel::manning_g0(Manning& man) {
    static const fmtrec::Format F("(5(F8.0,F8.0,F8.0))");
    int got = 0;
    double unused = 0.0;
    do {
        direct();
        const std::size_t len = conv::trim_right(buff_).size();
        const int fields = static_cast<int>((len + 7) / 8);
        const int on_line = (fields + 2) / 3;
        const int k = std::min(on_line, man.m - got);
        if (k > 0) {
            std::vector<fmtrec::Target> t;
            for (int i = 0; i < k; ++i) {
                t.emplace_back(man.sta[got + i]);
                t.emplace_back(man.val[got + i]);
                t.emplace_back(unused);
            }
            if (fmtrec::read(F, buff_, t) != Status::Ok) read_fail();
            got += k;
        }
    } while (got < man.m);
}

// Manning lines of a text report: up to five pairs (break station, value)
// to a line; the first line gives entries 1 to 5, the next the next five.
void Dunavel::manning_r0(Manning& man) {
    static const fmtrec::Format F("(5(F8.0,F8.0))");
    int got = 0;
    do {
        direct();
        const int k = std::min(5, man.m - got);
        if (k > 0) {
            std::vector<fmtrec::Target> t;
            for (int i = 0; i < k; ++i) {
                t.emplace_back(man.sta[got + i]);
                t.emplace_back(man.val[got + i]);
            }
            if (fmtrec::read(F, buff_, t) != Status::Ok) read_fail();
        }
        got += 5;
    } while (got < man.m);
}

// The roughness of a Manning value: a value above 0 and below 1.0 is a
// Manning n and gives its Strickler value 1/n, a value of 1.0 or more is
// a Strickler value already; 0 gives none (0).
double strickler(double v) {
    if (v == 0.0) return 0.0;
    return v < 1.0 ? 1.0 / v : v;
}

// Point codes, point roughness and the conversion to metres of the profile
// just read. `banks`: the left and the right bank station in the file's
// unit, nullptr when the cross section has none (no LU/RU marks then).
void Dunavel::codes(Profile& p, const Manning& man, const double* banks) {
    double val[MAXMAN] = {};
    const int m = std::min(man.m, MAXMAN);
    for (int k = 0; k < m; ++k) val[k] = strickler(man.val[k]);

    // The profile roughness: entries 1, 2 and 3 of the table. A missing
    // one (a shorter table, or a value 0) takes the one before it; a
    // missing first one the first entry of the table that has a value.
    double first = 0.0;
    for (int k = 0; k < m && first == 0.0; ++k) first = val[k];
    p.rkl = m >= 1 && val[0] != 0.0 ? val[0] : first;
    p.rkf = m >= 2 && val[1] != 0.0 ? val[1] : p.rkl;
    p.rkr = m >= 3 && val[2] != 0.0 ? val[2] : p.rkf;

    const double f = factor_;
    const std::size_t n = static_cast<std::size_t>(p.ipe);
    p.rough.assign(n, 0.0);
    p.pcode.assign(n, "  ");
    const double bl = banks ? banks[0] * f : 0.0;
    const double br = banks ? banks[1] * f : 0.0;
    p.pcode[0] = "PA";
    p.pcode[n - 1] = "PE";
    for (std::size_t j = 0; j < n; ++j) {
        // A break at the point's station (both in the file's unit) gives
        // the point its roughness, from point 1 on; a value 0 gives none.
        for (int k = 0; k < m; ++k)
            if (val[k] != 0.0 && std::fabs(p.y[j] - man.sta[k]) < 0.001) p.rough[j] = val[k];
        p.y[j] *= f;
        p.z[j] *= f;
        if (j == 0 || !banks) continue;
        if (std::fabs(p.y[j] - bl) < 0.001 && p.pcode[j - 1] != "LU") p.pcode[j] = "LU";
        if (std::fabs(p.y[j] - br) < 0.001) p.pcode[j] = "RU";
        if (p.pcode[j - 1] == "RU" && p.pcode[j] == "RU") p.pcode[j - 1] = "  ";
    }
}

// Ends the run when the tables hold no further profile (the one at
// `stat` would be the 1999th).
void Dunavel::check_room(double stat) {
    if (static_cast<int>(prof_.size()) >= MAXPRF) {
        fr_.log({"*** Profilanzahl zu gross ***"});
        fr_.fatal({fmtrec::list({"*** Profilanzahl zu gross ***"}), fmtrec::list({"    letzte Station: ", stat}),
                   conv::limit_record("MAXPRF", MAXPRF)});
    }
}

void Dunavel::store(Profile&& p) {
    check_room(p.stat);
    prof_.push_back(std::move(p));
}

// The HEC-RAS geometry file: reaches ("River Reach=") with their cross
// sections, structures and junctions. An entry runs from its
// "Type RM Length L Ch R =" line to the next entry, reach or junction, or
// to the end of the file. A cross section's "#Sta/Elev=" block is the
// first one in its entry; "#Mann=" and "Bank Sta=" are found by their
// keywords after it. Every other line (descriptions, cut lines, edit
// times, ineffective flow areas, blocked obstructions, levees, rating
// curves, table parameters, coefficients) is passed over, and so is an
// entry without points (a bridge, a culvert, an inline or lateral
// structure). The cross sections of all reaches form one sequence.
void Dunavel::read_geometry_file() {
    readbuf();
    readbuf();
    if (starts(buff_, 9, "Versi")) {
        std::string v(15, ' ');
        free(cols(buff_, 17, 21), {conv::text(v, 15)});
        log_version(v);
    }
    Next at = entry_line();
    while (at != Next::FileEnd) {
        if (starts(buff_, 1, "River Reach=")) reaches_.push_back({reach_name(buff_), 0});
        if (starts(buff_, 1, "Type")) {
            at = read_entry();  // ends at the line after the entry
            continue;
        }
        at = entry_line();
    }
    geometry_summary();
}

// The next line of the geometry file into buff_, description blocks passed
// over: Line for a line of the entry being read, EntryEnd for a line that
// ends it (the next entry, reach or junction), FileEnd at the end of the
// file.
Dunavel::Next Dunavel::entry_line() {
    for (;;) {
        readbuf();
        if (iend_) return Next::FileEnd;
        if (!description_begins(buff_)) return entry_end(buff_) ? Next::EntryEnd : Next::Line;
        pass_description();
        if (iend_) return Next::FileEnd;
    }
}

// One entry, from its "Type" line in buff_, up to the line that ends it
// (left in buff_) or the end of the file.
Dunavel::Next Dunavel::read_entry() {
    Profile p;
    // An empty reach length after a comma reads as 0 (the first blank
    // after a comma becomes "0").
    const std::size_t cb = buff_.find(", ");
    if (cb != std::string::npos) buff_[cb + 1] = '0';
    int item_type = 0;
    const std::string_view values = from(buff_, 24);
    const Status st = conv::read_free(values, {item_type, p.stat, p.rll, p.rlf, p.rlr});
    if (st == Status::End) {
        // A structure has no reach lengths (",,,"); its type and station
        // are there all the same. A cross section needs all five values.
        int t = 0;
        double station = 0.0;
        if (conv::read_free(values, {t, station}) != Status::Ok || t == 1) read_fail();
    } else if (st != Status::Ok) {
        read_fail();
    }
    fr_.log({"  station : ", p.stat});

    Next at = entry_line();
    while (at == Next::Line && !starts(buff_, 1, "#Sta")) at = entry_line();
    if (at != Next::Line) {
        // no points: a structure
        fr_.log({"  Bauwerk Typ " + std::to_string(item_type) + " uebergangen, station : ", p.stat});
        ++structures_;
        return at;
    }

    int n = 0;
    free(from(buff_, 11), {n});
    points(p, n);
    check_room(p.stat);

    Manning man;
    bool have_mann = false;
    double banks[2] = {0.0, 0.0};
    bool have_banks = false;
    while ((at = entry_line()) == Next::Line) {
        if (starts(buff_, 1, "#Man")) {
            man = Manning{};
            free(cols(buff_, 7, 10), {man.m});
            check_manning(man, p.stat);
            manning_g0(man);
            have_mann = true;
        } else if (starts(buff_, 1, "Bank Sta=")) {
            // "Bank Sta=," or "Bank Sta=" alone: no bank stations.
            have_banks = from(buff_, 10).find_first_not_of(" \t,") != std::string_view::npos;
            if (have_banks) free(cols(buff_, 10, 30), {banks[0], banks[1]});
        }
    }
    // Without a Manning table the profile has no roughness (0).
    if (!have_mann) fr_.log({"  ohne Manning-Werte (#Mann=), Rauheit 0 : station : ", p.stat});
    codes(p, man, have_banks ? banks : nullptr);
    if (!reaches_.empty()) {
        ++reaches_.back().profiles;
        p.reach = static_cast<int>(reaches_.size()) - 1;
    }
    store(std::move(p));
    return at;
}

// The lines of a description block after its first line, up to and with
// its last line, read as they stand: a description is free text, so none
// of its lines is taken for a keyword, skipped or taken for the end of
// the file. The end of the file ends the block and the file.
void Dunavel::pass_description() {
    std::string line;
    for (;;) {
        const Status st = src_->next(line);
        if (st == Status::End) {
            fr_.log({"      DATEI-ENDE ERREICHT"});
            iend_ = 1;
            return;
        }
        if (st != Status::Ok) read_fail();
        buff_ = whole_line(line);
        if (description_ends(buff_)) return;
    }
}

// After the geometry file: each reach with the number of its cross
// sections and the number of structures passed over into the log; a file
// without any cross section ends the run; with several reaches the error
// file says that their cross sections form one sequence (junctions are
// not converted).
void Dunavel::geometry_summary() {
    for (const Reach& r : reaches_) fr_.log({"Anzahl Profile Strecke " + r.name + " : ", r.profiles});
    if (structures_ > 0) fr_.log({"ANZAHL DER UEBERGANGENEN BAUWERKE : ", structures_});
    if (prof_.empty()) {
        fr_.log({"*****  KEINE PROFILE IN DER PROFIL-DATEI *****"});
        fr_.fatal({fmtrec::list({"*****  KEINE PROFILE IN DER PROFIL-DATEI *****"}),
                   fmtrec::list({"       nastr = ", nastr_})});
    }
    if (reaches_.size() > 1)
        fr_.err({"**** " + std::to_string(reaches_.size()) +
                 " Strecken in einer Profilfolge umgesetzt, Verzweigungen nicht umgesetzt:"
                 " Datensatz je Strecke aufteilen ****"});
}

// The text report: each cross section begins with a "NODE" line.
void Dunavel::read_report() {
    readbuf();
    if (starts(buff_, 1, "Versi")) {
        std::string v(15, ' ');
        free(cols(buff_, 9, 24), {conv::text(v, 15)});
        log_version(v);
    }
    Manning man;  // the count carries over to a profile without its own
    for (;;) {
        std::string item;
        do {
            readbuf();
            if (iend_) return;
            item = std::string(6, ' ');
            if (conv::read_free(buff_, {conv::text(item, 6)}) == Status::Error) read_fail();
        } while (item.compare(0, 4, "NODE") != 0);

        Profile p;
        free(from(buff_, 20), {p.stat, p.rll, p.rlf, p.rlr});
        fr_.log({"  station : ", p.stat});

        direct();
        direct();
        int n = 0;
        free(cols(buff_, 1, 10), {n});
        points(p, n);

        direct();
        if (starts(buff_, 1, "Secti")) {
            direct();
            free(cols(buff_, 7, 8), {man.m});
            check_manning(man, p.stat);
        }
        manning_r0(man);

        direct();
        double banks[2] = {0.0, 0.0};
        free(cols(buff_, 50, 70), {banks[0], banks[1]});
        codes(p, man, banks);
        store(std::move(p));
    }
}

// -------------------------------------------------------------- flow file

// The variant names: the text after "Profile Names=" split at its commas
// only, so that a name keeps the blanks inside it ("PF 1", "Hochwasser
// 2026"); the blanks before and after a name are dropped. A variant
// without a name of its own gets a blank one.
void Dunavel::read_names(std::string_view text) {
    names_.assign(static_cast<std::size_t>(nvar_), std::string(kVarLen, ' '));
    std::size_t p = 0;
    for (std::string& name : names_) {
        if (p > text.size()) break;
        std::size_t c = text.find(',', p);
        if (c == std::string_view::npos) c = text.size();
        name = conv::fixlen(conv::trim_right(wsp::trim_left(text.substr(p, c - p))), kVarLen);
        p = c + 1;
    }
}

// HEC-RAS writes the discharges of a flow-change entry in fields of 8
// columns, ten to a line, each value right-aligned in its field; a value
// that fills its field touches the next one ("256021.7256021.7"). A line
// of that layout: at most 80 columns, no blank after a non-blank within
// any field (the field after a line's last column counts as blank), and
// none of the separators of free format (a comma, a tab, a slash).
bool in_fields_of_8(std::string_view line) {
    const std::string_view used = conv::trim_right(line);
    if (used.size() > 80 || used.find_first_of(",\t/") != std::string_view::npos) return false;
    for (std::size_t a = 0; a < used.size(); a += 8) {
        const std::string_view field = used.substr(a, 8);
        const std::size_t value = field.find_first_not_of(' ');
        if (value == std::string_view::npos) continue;
        if (field.size() < 8 || field.find(' ', value) != std::string_view::npos) return false;
    }
    return true;
}

// The discharge line of a flow-change entry in buff_, one discharge per
// variant: a line of HEC-RAS's layout in its 8-column fields, any other
// line in free format. Either way a value that is missing, or that is no
// number (a sign or a point alone among them), is a read error.
void Dunavel::discharges(FlowEntry& e) {
    e.q.assign(static_cast<std::size_t>(nvar_), 0.0);
    std::vector<Free> t;
    for (double& q : e.q) t.emplace_back(q);
    if (!in_fields_of_8(buff_)) {
        free(buff_, t);
        return;
    }
    static const fmtrec::Format F("(10F8.0)");
    for (int v = 0; v < nvar_; ++v)
        if (cols(buff_, 8 * v + 1, 8 * v + 8).find_first_of("0123456789") == std::string_view::npos) read_fail();
    if (fmtrec::read(F, buff_, t) != Status::Ok) read_fail();
}

// A flow-change entry's first line ("River Rch & RM=..."): its first item
// begins with "River".
bool Dunavel::flow_change_line() const {
    std::string item(6, ' ');
    return conv::read_free(buff_, {conv::text(item, 6)}) == Status::Ok && item.compare(0, 5, "River") == 0;
}

void Dunavel::read_flow() {
    fr_.log({"Abfluss-Datei wird gelesen "});
    iend_ = 0;
    src_ = flw_.get();
    fname_ = naflow_;

    // The head: the lines before the first flow-change entry, searched by
    // keyword whatever stands before them (a version line, a title,
    // nothing): the variant count, one variant when none is given, and the
    // variant names. A file that ends before its names gives none to
    // convert.
    nvar_ = 1;
    bool counted = false;
    bool named = false;
    std::string names;
    for (;;) {
        readbuf();
        if (iend_) {
            if (!named) read_fail();
            break;
        }
        if (flow_change_line()) break;
        if (starts(buff_, 1, "Number of Profiles=")) {
            free(from(buff_, 20), {nvar_});
            if (nvar_ < 1) nvar_ = 1;
            if (nvar_ > MAXVAR) limit_fatal("*** Anzahl Abflussvarianten zu gross ***", "MAXVAR", MAXVAR);
            fr_.log({"Anzahl Varianten Q : ", nvar_});
            counted = true;
        } else if (starts(buff_, 1, "Profile Names=")) {
            names = from(buff_, 15);
            named = true;
        }
    }
    if (!counted) fr_.log({"Anzahl Varianten Q : ", nvar_});
    read_names(names);
    // The line that ended the head (the first flow-change line, or the end
    // of the file) is the first one the entries take up.
    bool pending = true;

    // The entries: flow changes ("River Rch & RM=" with its discharge
    // line) and boundary entries, each beginning with its "Boundary for"
    // line; of a boundary entry the downstream type ("Dn Type="), the slope
    // on the line right after it and the known level on the line right
    // after either. The other lines (the upstream boundary, a rating curve,
    // ...) are passed over. A "Dn Type=" line without an entry of its own
    // (an older file has no "Boundary for" lines) begins one.
    int nbound = 0;  // the "Dn Type=" lines read
    BoundaryEntry entry;
    bool open = false;  // `entry` is being read
    int after = 0;      // the line before: 1 the type line, 2 the slope after it
    auto close = [&] {
        if (open) add_boundary(std::move(entry));
        open = false;
    };
    for (;;) {
        if (!pending) readbuf();
        pending = false;
        if (iend_ || starts(buff_, 1, "DSS")) break;
        std::string item(6, ' ');
        if (conv::read_free(buff_, {conv::text(item, 6)}) != Status::Ok) break;
        const int before = after;
        after = 0;

        if (item.compare(0, 5, "River") == 0) {
            close();
            if (static_cast<int>(flow_.size()) >= MAXQW)
                limit_fatal("*** Anzahl Abflusswechsel zu gross ***", "MAXQW", MAXQW);
            FlowEntry e;
            const std::size_t lc = buff_.rfind(',');
            const int first = lc == std::string::npos ? 1 : static_cast<int>(lc) + 2;
            free(cols(buff_, first, 60), {e.station});
            fr_.log({static_cast<int>(flow_.size()) + 1, e.station});
            direct();
            discharges(e);
            flow_.push_back(std::move(e));
            continue;
        }
        if (BoundaryEntry b; boundary_line(buff_, b)) {
            close();
            entry = std::move(b);
            open = true;
            continue;
        }
        if (!starts(buff_, 1, "Dn")) continue;
        if (starts(buff_, 4, "Slope")) {
            if (before == 1) {
                free(cols(buff_, 10, 18), {entry.slope});
                entry.has_slope = true;
                after = 2;
            }
        } else if (starts(buff_, 4, "Known")) {
            if (before != 0) {
                free(cols(buff_, 13, 20), {entry.known});
                entry.has_known = true;
            }
        } else if (starts(buff_, 1, "Dn Type")) {
            if (!open || entry.has_type) {
                close();
                entry = BoundaryEntry{};
                open = true;
            }
            free(cols(buff_, 9, 18), {entry.type});
            entry.has_type = true;
            fr_.log({"kj,NPR", ++nbound, entry.type});
            after = 1;
        }
    }
    close();
    choose_boundaries();
}

// An entry without its "Boundary for" line (an older file) is the entry
// of the profile after the one of the entry before.
void Dunavel::add_boundary(BoundaryEntry&& b) {
    if (!b.named) b.profile = bound_.empty() ? 1 : bound_.back().profile + 1;
    bound_.push_back(std::move(b));
}

// The downstream boundary of each variant. The data set begins at the
// geometry file's last cross section, so variant V takes the entry for
// profile V of that cross section's reach (an entry without a reach, or a
// geometry file without reaches, counts as that reach's). When that entry
// has no downstream boundary (Dn Type 0: the reach ends at a junction; or
// no "Dn Type=" line) or there is none, the first entry for profile V that has
// one gives it, and the log names its reach. A variant without any such
// entry keeps the code, level and slope of the variant before (code 1,
// level 100.0, slope 0 before the first), and the log says so. The code
// from the type: 1 known water level gives 1, 2 critical depth 4, 3 normal
// depth 5, another type keeps the code of the variant before; level and
// slope are the entry's own (100.0 and 0 where it gives none).
void Dunavel::choose_boundaries() {
    const Profile& last = prof_.back();
    const std::string* own = last.reach >= 0 ? &reaches_[static_cast<std::size_t>(last.reach)].name : nullptr;
    auto of_own_reach = [&](const BoundaryEntry& b) { return !b.named || !own || b.reach == *own; };
    auto downstream = [](const BoundaryEntry& b) { return b.has_type && b.type != 0; };

    VariantBoundary vb;
    for (int v = 1; v <= nvar_; ++v) {
        const BoundaryEntry* use = nullptr;
        for (const BoundaryEntry& b : bound_) {
            if (b.profile == v && of_own_reach(b)) {
                use = &b;
                break;
            }
        }
        if (!use || !downstream(*use)) {
            use = nullptr;
            for (const BoundaryEntry& b : bound_) {
                if (b.profile == v && downstream(b)) {
                    use = &b;
                    break;
                }
            }
            if (use) fr_.log({"  Randbedingung Variante", v, "aus Strecke " + use->reach});
        }
        if (use) {
            if (use->type == 1) vb.code = 1;
            if (use->type == 2) vb.code = 4;
            if (use->type == 3) vb.code = 5;
            vb.wsp = use->has_known ? use->known * factor_ : 100.0;
            vb.sjo = use->has_slope ? use->slope : 0.0;
        } else {
            fr_.log({"  keine Randbedingung fuer Variante", v, ": Kennung, Wasserstand und Gefaelle wie zuvor"});
        }
        variants_.push_back(vb);
    }
}

// ------------------------------------------------------------------ output

void Dunavel::write_output() {
    const int nprof = static_cast<int>(prof_.size());
    fr_.log({"ANZAHL DER UMGESETZTEN PROFILE : ", nprof});
    fr_.log({"NEUE DATEI WIRD ERSTELLT"});

    put(lwa::title("10", "Umsetzung HEC-RAS-Daten --> LWA-Format"));
    put(lwa::title("11", nastr_));
    put(lwa::title("12", naflow_));
    put(lwa::title("13", naout_));
    put(lwa::sa14(lwa::kSa14Plain, nhyd_, 1, nprof));
    put(lwa::sa15(lwa::kSa15Plain));

    // The last cross section of the file carries the discharge mark.
    if (nprof > 0) prof_[static_cast<std::size_t>(nprof - 1)].q = 1.0;

    const double f = factor_;
    const lwa::Sa30Layout& sa30 = datyp_ == "G0" ? kSa30Geometry : kSa30Report;
    for (int i = nprof; i >= 1; --i) {
        const Profile& p = prof_[static_cast<std::size_t>(i - 1)];
        // Distances to the next profile written: the reach lengths stored
        // with the cross section upstream (the one before in the file).
        double d[3] = {0.0, 0.0, 0.0};
        if (i > 1) {
            const Profile& up = prof_[static_cast<std::size_t>(i - 2)];
            d[0] = up.rll * f;
            d[1] = up.rlf * f;
            d[2] = up.rlr * f;
        }
        for (double& x : d)
            if (x < 0.001) x = 0.1;
        put(lwa::sa20(kSa20, "20", p.stat, p.ipe, d[0], d[1], d[2]));

        lwa::Sa21 r;
        r.station = p.stat;
        r.q = p.q;
        r.rkl = p.rkl;
        r.rkf = p.rkf;
        r.rkr = p.rkr;
        put(lwa::sa21(kSa21, r));

        for (int j = 0; j < p.ipe; ++j) {
            const std::size_t k = static_cast<std::size_t>(j);
            lwa::Sa30 pt;
            pt.station = p.stat;
            pt.y = p.y[k];
            pt.z = p.z[k];
            pt.pcode = p.pcode[k];
            pt.rough = p.rough[k];
            put(lwa::sa30(sa30, pt));
        }
    }

    const double fq = f * f * f;
    for (int v = 1; v <= nvar_; ++v) {
        const VariantBoundary& b = variants_[static_cast<std::size_t>(v - 1)];
        put(lwa::sa40_variant(b.code, b.wsp, b.sjo, v, names_[static_cast<std::size_t>(v - 1)]));
        for (int k = static_cast<int>(flow_.size()); k >= 1; --k) {
            const FlowEntry& e = flow_[static_cast<std::size_t>(k - 1)];
            put(lwa::flow_change(kSa21, e.station, e.q[static_cast<std::size_t>(v - 1)] * fq));
        }
        put(lwa::end41());
    }
    put(lwa::sa99());
    fr_.check_written();
}

void Dunavel::run() {
    fr_.start();
    read_control();
    open_files();

    src_ = geo_.get();
    fname_ = nastr_;
    iend_ = 0;
    if (datyp_ == "G0") {
        read_geometry_file();
    } else {
        read_report();
        geometry_summary();
    }

    read_flow();
    write_output();
}

}  // namespace

void run() {
    Dunavel d;
    d.run();
}

}  // namespace dunavel
