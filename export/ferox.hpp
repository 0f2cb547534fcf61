// FEROX: the profile-file export.
//
// Converts one LWA data set into the input files of a profile-oriented
// calculation: one profile file per cross section (PRONAM + number +
// ".PRF"), the branch file (.ZVK), the state file (.ZST), the reach file
// (.STR) and the loss file "VERLUSTE.TMP".
//
// The phases share one Export context: the data model the reader filled,
// the unit table, the tool frame and the names and counters of the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/files.hpp"
#include "common/text.hpp"
#include "common/tool.hpp"
#include "reader/comwsp.hpp"
#include "reader/doubles.hpp"
#include "reader/profile_code.hpp"
#include "reader/wspein.hpp"

namespace ferox {

// Fixed units of FEROX.
constexpr int UERR = 19;  // FEROX.ERR
constexpr int UERG = 21;  // FEROX.ERG, the reader's input listing
constexpr int ULOG = 24;  // FEROX.LOG
constexpr int UCTR = 10;  // FEROX.CTR
constexpr int UWSP = 11;  // the LWA file
constexpr int UOUT = 12;  // every output file, one after the other

// ------------------------------------------------------------------ job

// A fixed-length text without its trailing blanks.
using wsp::trimmed;

// FEROX's reader: the shared reader that keeps the stations, distances,
// heights and discharges that FEROX carries from the data set into its
// files as read, in double precision (its stat(), y(), q() and the other
// accessors); the files get these values as read, rounded only by their
// layouts. It also notes the records it passes over because its tables
// are full (profiles, points of a profile, network lines; the profile
// files would lack them, so the run ends with status 1).
class FeroxReader : public wsp::DoublesReader {
public:
    FeroxReader(wsp::Comwsp& c, wspio::Units& u);

    bool profiles_beyond() const { return profiles_beyond_; }
    bool points_beyond() const { return points_beyond_; }
    bool network_beyond() const { return network_beyond_; }

protected:
    void profiles_beyond_limit() override { profiles_beyond_ = true; }
    void points_beyond_limit(int) override { points_beyond_ = true; }
    void network_lines_beyond_limit() override { network_beyond_ = true; }

private:
    bool profiles_beyond_ = false, points_beyond_ = false, network_beyond_ = false;
};

// The job of a run, derived from its 60-character argument text.
struct Job {
    std::string arg;     // 60 characters, blank padded
    std::string stem;    // 60 characters: the text before the first blank
    std::string nawsp;   // 60 characters: the LWA file name
    std::string pronam;  // 5 characters: prefix of every output name
    std::string river;   // 10 characters: "Gewaessername"
    std::string state;   // 60 characters: "Zustand"
};

// The command line as the argument text: the arguments joined by single
// blanks, in code page 850, cut or padded to 60 characters.
std::string argument_text(int argc, const char* const* argv);
// Derives the names of the job from the argument text (60 characters).
Job derive_job(std::string_view arg60);
// The output prefix made safe for file names: every character below '0',
// above 'z', or between 'Z' and 'a' becomes '_'.
std::string safe_prefix(std::string_view stem5);

// -------------------------------------------------------------- context

struct Export {
    Export(wsp::Comwsp& c, wspio::Units& u, wsp::Tool& tool, FeroxReader& rd, Job job);

    wsp::Comwsp& c;
    wspio::Units& u;
    wsp::Tool& tool;
    FeroxReader& rd;
    Job job;

    int profile_number = 0;            // 0..999, advanced per profile not skipped silently
    int skip_count = 0;                // profiles without a profile file
    int read_errors = 0;               // boundary records whose numbers did not read
    wsp::Arr1<std::string> prfnam;     // PRFNAM, 60 characters per profile

    // Number of profiles of the data set, bounded by the data model.
    int ie() const;
    // Point count of profile I, bounded to 0..maxpts; 0 for a profile
    // outside 1..ie().
    int npts(int I) const;
    // IDP and IKD of profile I; 0 for a profile outside 1..ie().
    int idp(int I) const;
    int ikd(int I) const;
    bool fill_height(int I) const { return wsp::is_fill_height(idp(I)); }
    // First profile of a structure pair (a bridge with its deck profile),
    // from profile 2 on, so that the second profile is 3 or later.
    bool structure_pair(int I) const;
    // Second profile of a structure pair: written into the file of the first.
    bool pair_second(int I) const { return structure_pair(I - 1); }
    // Profile I gets a profile file of its own.
    bool has_file(int I) const;
    // Profile file name of profile I (12 characters); blanks outside.
    std::string prf(int I) const;
};

// Multi-span position of the profiles, walked in order I = 1, 2, ... IE:
// 0 for profile 1; from profile 2 on it is set back to 0 when the mark
// changes between " 0" and another mark, and grows by 1 for every profile
// whose mark is not " 0". The second profile of a structure pair is passed
// over and keeps the position unchanged.
class SpanCounter {
public:
    // Must be called for I = 1, 2, ... in order; returns the position of I.
    int next(const Export& x, int I);

private:
    int pos_ = 0;
};

// -------------------------------------------------------------- phases

// Profile files of profiles 1..IE (with structure and coordinate blocks).
// The one change to the data model: the profile after one with a DELTA
// value (DEL > 0) gets the code IDP 80, for its own file and the later
// phases.
void write_profile_files(Export& x);
// Profile file of profile I on unit 12 (opened by the caller); nnn is its
// three-digit number. The data model is read, not changed.
void write_profile(const Export& x, int I, const std::string& nnn, int span_position);

// Branch file PRONAM.ZVK.
void write_branch_file(Export& x);
// State file PRONAM.ZST (adds the structure-pair seconds to the skip count).
void write_state_file(Export& x);
// Loss file VERLUSTE.TMP.
void write_loss_file(Export& x);
// Reach file PRONAM.STR with the boundary records that follow the profile
// list.
void write_reach_file(Export& x);

// Coordinate interpolation: Y1 + (X - X1) / (X2 - X1) * (Y2 - Y1); Y1 when
// |X2 - X1| <= 0.001.
double frw(double X, double X1, double Y1, double X2, double Y2);

// The whole run (called inside wsp::run_tool).
void run(int argc, const char* const* argv);

}  // namespace ferox
