// DUNAVEL inside: the tables of a run and the converter that fills and
// writes them. Its work is split by job: the start and the line reading
// (dunavel.cpp), the geometry file and the text report (geometry.cpp), the
// steady-flow file (flow.cpp), the downstream boundary of each variant
// (boundary.cpp) and the LWA output (output.cpp).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "converters/frame.hpp"
#include "reader/lwa_writer.hpp"

namespace dunavel {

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
    double stat = 0.0;  // station as read
    double rll = 0.0, rlf = 0.0,
           rlr = 0.0;                        // reach lengths to the next cross section, as read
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

// Whether the text `what` stands in `buff` from column a on.
inline bool starts(std::string_view buff, int a, std::string_view what) {
    return conv::cols(buff, a, a + static_cast<int>(what.size()) - 1) == what;
}

// Column a of a line and every column after it, to the line's end.
inline std::string_view from(std::string_view buff, int a) {
    return conv::cols(buff, a, static_cast<int>(buff.size()));
}

// A name without the blanks that pad it.
inline std::string bare(std::string_view t) { return std::string(conv::trim_right(wsp::trim_left(t))); }

class Dunavel {
public:
    Dunavel() : fr_("DUNAVEL", "DATENUMSETZPROGRAMM  HEC-RAS - LWA") {}
    void run();

private:
    // ---- start (dunavel.cpp)
    void read_control();
    void open_files();
    void choose_layout(bool opened);

    // ---- line reading (dunavel.cpp)
    void readbuf();
    void direct();
    [[noreturn]] void read_fail();
    void free(std::string_view text, std::initializer_list<conv::Free> targets);
    void free(std::string_view text, const std::vector<conv::Free>& targets);
    [[noreturn]] void limit_fatal(std::string_view message, std::string_view name, int value);

    // ---- geometry (geometry.cpp)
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

    // ---- flow file (flow.cpp)
    void read_flow();
    void read_flow_head();
    void read_names(std::string_view text);
    bool flow_change_line() const;
    void read_flow_change();
    void discharges(FlowEntry& e);
    void read_entries();

    // ---- boundary choice (boundary.cpp)
    BoundaryEntry& begin_boundary(BoundaryEntry&& b);
    void choose_boundaries();

    // ---- output (output.cpp)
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

}  // namespace dunavel
