// HOLTEMU's side of the JABRON cross-section file: the profile tables, the
// keyword-file line reader shared by both JABRON files, the value blocks,
// the cross-section pass and the composite roughness of a profile.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "converters/frame.hpp"

namespace holtemu {

// Table limits.
inline constexpr int MAXPRF = 500;  // profiles
inline constexpr int MAXPKT = 300;  // points per profile
inline constexpr int MAXKS = 50;    // roughness classes; point numbers of KS-ZON and DVWK-K lines

// One row of the profile tables. Point values are indexed 1..MAXPKT
// (index 0 is never used). Everything starts at 0, point codes blank.
// Stations, distances, heights, discharges and coordinates are held in
// double precision, so that a value written is the value read; the
// roughness, loss, slope and vegetation values in single precision.
struct Profile {
    double stat = 0.0;  // station in metres
    int ipe = 0;        // number of points
    double q = 0.0;
    float rkl = 0.0f, rkf = 0.0f, rkr = 0.0f;
    double rll = 0.0, rlf = 0.0, rlr = 0.0;
    float zeta = 0.0f;
    double rhk = 0.0;
    float sjod = 0.0f;
    int idp = 0;  // special-profile code
    double hkru = 0.0, bwu = 0.0;
    float rmu = 0.0f;
    double wu = 0.0;

    using Coords = std::array<double, MAXPKT + 1>;
    using Points = std::array<float, MAXPKT + 1>;
    Coords y{}, z{};
    Points rkst{}, ax{}, ay{}, dp{};
    std::array<std::array<char, 2>, MAXPKT + 1> pcode;

    Profile();
    std::string_view code(int k) const { return {pcode[static_cast<std::size_t>(k)].data(), 2}; }
    void set_code(int k, std::string_view c);
};

// The profiles of the file: rows 1..nprof (row 0 is never used). A row is
// made when it is first written to (every row starts as a fresh Profile),
// so that a run pays only for the rows its file has. A row outside
// 0..MAXPRF throws std::out_of_range.
class Tables {
public:
    int nprof = 0;
    Profile& row(int i) {
        check(i);
        if (static_cast<std::size_t>(i) >= rows_.size()) rows_.resize(static_cast<std::size_t>(i) + 1);
        return rows_[static_cast<std::size_t>(i)];
    }
    const Profile& row(int i) const {
        static const Profile fresh;
        check(i);
        return static_cast<std::size_t>(i) < rows_.size() ? rows_[static_cast<std::size_t>(i)] : fresh;
    }

private:
    static void check(int i) {
        if (i < 0 || i > MAXPRF) throw std::out_of_range("profile table row " + std::to_string(i));
    }
    std::deque<Profile> rows_;  // growing keeps the rows in place
};

// The value field of a line from column `from` to the end of the line.
inline std::string_view from_column(std::string_view line, int from) {
    return conv::cols(line, from, static_cast<int>(line.size()));
}

// The next meaningful line of a JABRON file into `buff`, in the form the
// source holds it (the whole line, blank-padded to 90 columns when
// shorter).
// Every line read is echoed into the log; lines beginning with "#", "$",
// two blanks or "VERMES" are passed over. At the end of the file:
// "      DATEI-ENDE ERREICHT" into the error file and `iend` = 1, status End.
// A line that cannot be read is reported into the error file with the
// first 12 characters of `fname` and the buffer, which stays as it was;
// status Error, and the caller ends the run.
fmtrec::Status readbuf(conv::Frame& fr, conv::LineSource& src, int& iend, std::string& buff, std::string_view fname);

// Whether a number on the line straddles an edge of the value field from
// column `from` to column `to` (0: the field runs to the end of the line):
// a digit, sign or point on both sides of the edge. Such a line does not
// read.
bool straddles(std::string_view line, int from, int to = 0);

// Whether a digit, sign or point stands in columns `first` to `from` - 1,
// between a keyword and its value field: a value written there would be
// passed over. Such a line does not read either.
bool ahead_of_field(std::string_view line, int first, int from);

// The values of a free-format value field, in order: an empty value (a
// leading comma, or two commas with only blanks between them) is nullopt;
// a slash ends the values.
std::vector<std::optional<std::string_view>> free_values(std::string_view field);

// The composite roughness of row `p` at water level `h`: the Strickler
// coefficients of the wet segments combined over the wetted perimeter
// (Einstein-Horton); 0 when nothing is wet.
double keinst(const Profile& p, double h);

// The cross-section pass: reads the cross-section file from its first line
// to an ENDE line or its end and fills the tables.
class CrossSectionPass {
public:
    // `naquer`: the file's name as read (60 characters), for the messages.
    CrossSectionPass(conv::Frame& fr, conv::LineSource& src, Tables& t, std::string naquer);
    void run();

private:
    struct ClassEntry {
        std::string name;  // 3 characters
        float value = 0.0f;
    };

    void keyword_line();
    void new_profile();
    void mark_banks();
    // Reads the field in free format; an unreadable field ends the run.
    void field(std::string_view text, std::initializer_list<conv::Free> targets);
    // Reads numbers from columns `from` to `to` (0: to the end of the line)
    // of the line; a number straddling an edge of the field ends the run as
    // a field that does not read.
    void numbers(int from, int to, std::initializer_list<conv::Free> targets);
    [[noreturn]] void read_fail();
    // Ends the run on a line of the file that does not read: the message,
    // then the records naming the file (unless the message does), the
    // line's number in the file and the station of the profile being read.
    [[noreturn]] void line_fail(const std::string& message, bool name_file);
    [[noreturn]] void limit_fail(std::string_view message, std::string_view name, int value);
    int point_count(int from);
    int class_point(int from, int to);
    // The value block: n values into table `tab` of the current row.
    template <class Table>
    void block(int n, int selector, Table& tab);

    conv::Frame& fr_;
    conv::LineSource& src_;
    Tables& t_;
    std::string naquer_;
    std::string buff_ = std::string(conv::kBuffLen, ' ');
    int iend_ = 0;
    bool done_ = false;
    int nwert_ = 0;
    int ilinks_ = 0, irechts_ = 0;
    std::vector<ClassEntry> classes_;
};

}  // namespace holtemu
