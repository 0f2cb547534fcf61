#include "converters/kelbrano/kelbrano.hpp"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.hpp"
#include "common/tolerance.hpp"
#include "converters/frame.hpp"
#include "reader/lwa_writer.hpp"

namespace kelbrano {

namespace {

using fmtrec::Status;
namespace lwa = wsp::lwa;

// The LWA records of KELBRANO, a data set for flow-resistance method 7:
// the tolerances and CWR in SA15; stations with two decimals, IKD in SA21;
// Y and Z with three decimals, the first point of a profile with its remark
// (41-44) and number (45-49), every point with its vegetation values and
// roughness (74-80).
constexpr lwa::Sa15Layout kSa15{.epsh = 0.005f, .epsv = 0.1f, .cwr_width = 10};
constexpr lwa::Sa20Layout kSa20{.station_decimals = 2};
constexpr lwa::Sa21Layout kSa21{.station_decimals = 2, .q_decimals = 2, .ikd = true};
constexpr lwa::Sa30Layout kSa30{.station_decimals = 2,
                                .yz_decimals = 3,
                                .remark_width = 4,
                                .profile_number = true,
                                .vegetation = true,
                                .roughness = {74, 7, 1}};

constexpr int kQrpUnit = 11;
constexpr int kBrkUnit = 14;
constexpr int kQUnit = 15;

// Table limits.
constexpr int MAXPRF = 999;  // profiles (the declared count has three digits)
constexpr int MAXPKT = 598;  // points per profile
constexpr int MAXBRU = 99;   // bridges
constexpr int MAXHEB = 10;   // raise ranges per bridge
constexpr int MAXQ = 1000;   // discharge pairs

// Bank points less than this apart across (m), and discharges less than this
// apart (m3/s), are equal; values written with two decimals that differ by
// 0.01 are not.
constexpr double kSame = 0.01;

constexpr std::size_t kNameLen = 120;  // file names of the control file
constexpr std::size_t kLineLen = 79;   // ESNA lines are read with (A79)

// Distances, heights, stations and discharges are held in double
// precision, so that a value written is the value read; the roughness and
// the vegetation values in single precision.
struct Point {
    double y = 0.0, z = 0.0;
    float ks = 0.0f, dp = 0.0f, ax = 0.0f, ay = 0.0f;
};

struct Profile {
    int type = 0;    // 0 deactivated, 1 weir (counted), 2 remark "WEHR"
    int ipe = 0;     // point count (corrected when the next header came early)
    int number = 0;  // ESNA profile number
    double stat = 0.0;  // station in kilometres
    double q = 0.0;
    int lb = 0, rb = 0;  // point numbers of the banks from the index line
    std::vector<Point> pts;          // the points read
    std::vector<std::string> pcode;  // point codes, at least one slot
    double dkuk = 0.0;
    int idp = 0;
};

struct Bridge {
    int number = 0;         // ESNA profile number of the bridge profile
    double lower = 0.0;     // mean lower-chord height
    struct Range {
        int first = 0, last = 0;
    };
    std::vector<Range> ranges;
};

struct Discharge {
    int number = 0;
    double q = 0.0;
};

// The position of the first "." of the line (1-based), 0 when it has none.
int first_point(std::string_view line) {
    const std::size_t p = line.find('.');
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// A line of fewer than 3 characters (trailing blanks aside): it ends the
// profile data, where a header or a point is expected.
bool is_short(std::string_view line) { return conv::trim_right(line).size() < 3; }

class Kelbrano {
public:
    Kelbrano() : fr_("KELBRANO", "DATENUMSETZPROGRAMM  ESNA - LWA") {}
    void run();

private:
    // ---- start
    void read_control();
    void open_files();

    // ---- QRP file
    bool qrp_line(std::string& line);
    [[noreturn]] void qrp_ended();
    void read_qrp();
    int further_profiles(bool header_met);
    bool data_after();
    bool report_losses();
    Profile& profile(int i);
    double station_of(int i) const;
    void check_line(int i, std::string_view text, bool to_log);
    [[noreturn]] void da03(int i);
    [[noreturn]] void limit_fatal(std::string_view message, std::string_view name, int value);

    // ---- bridge and discharge files
    bool esna_line(int unit, std::string& line);
    void read_bridges();
    void read_discharges();

    // ---- output
    void write_output();
    void put(std::string_view rec) { fr_.units.put(conv::kOutUnit, rec); }
    void put(const fmtrec::Text& rec) { fr_.units.put(conv::kOutUnit, rec); }

    conv::Frame fr_;
    std::string naqrp_, naout_;  // control-file names, 120 characters
    std::string nabrk_, naq_;    // bridge and discharge file names

    std::string title_[6];
    int declared_ = 0;  // profile count of line 7
    int weirs_ = 0;
    int nread_ = 0;     // profiles whose header has been read
    int in_file_ = 0;   // profiles the file holds: those read and any after them
    int qrp_lines_ = 0;  // lines of the QRP file read so far
    int end_line_ = 0;   // the short line that ended the profile data; 0: none
    bool after_end_ = false;  // non-blank lines follow that line
    double boundary_ = 0.0;
    std::vector<Profile> prof_;
    std::vector<Bridge> bridges_;
    std::vector<Discharge> discharges_;
};

// ------------------------------------------------------------------ start

void Kelbrano::read_control() {
    static const fmtrec::Format A120("(A120)");
    std::string line;
    if (!fr_.control_line(line)) fr_.control_fatal();
    fmtrec::read(A120, line, {fmtrec::text(naqrp_, kNameLen)});
    if (!fr_.control_line(line)) fr_.control_fatal();
    fmtrec::read(A120, line, {fmtrec::text(naout_, kNameLen)});

    // The bridge and discharge files sit beside the QRP file: its folder,
    // then its own name up to its first point, then BRK and CTR.
    const std::size_t sep = naqrp_.find_last_of("\\/");
    const std::size_t own = sep == std::string::npos ? 0 : sep + 1;
    const std::size_t dot = naqrp_.find('.', own);
    const std::string stem = naqrp_.substr(0, dot == std::string::npos ? own : dot + 1);
    nabrk_ = stem + "BRK";
    naq_ = stem + "CTR";
}

void Kelbrano::open_files() {
    if (!fr_.open_input(kQrpUnit, naqrp_))
        fr_.fatal({fmtrec::list({"*****  NAME ESNA.QRP-DATEI NICHT LESBAR *****"})});
    fr_.log({" EINGABE  - DATEI : ", conv::trim_right(naqrp_)});
    fr_.log({" AUSGABE  - DATEI : ", conv::trim_right(naout_)});
    fr_.log({" BRUECKEN - DATEI : ", conv::trim_right(nabrk_)});
    fr_.log({" Q-WERTE  - DATEI : ", conv::trim_right(naq_)});
    // The bridge and discharge files are read later; the output never
    // replaces them, whether they exist now or not.
    fr_.note_file(nabrk_);
    fr_.note_file(naq_);
    if (!fr_.open_output(conv::kOutUnit, naout_)) fr_.fatal({fmtrec::list({"*****  Fehler Ausgabe-Datei *****"})});
}

// --------------------------------------------------------------- QRP file

// The next line of an ESNA file, as read with (A79); false at its end.
bool Kelbrano::esna_line(int unit, std::string& line) {
    return conv::read_line(fr_.units, unit, conv::cut_at(kLineLen), line);
}

bool Kelbrano::qrp_line(std::string& line) {
    if (!esna_line(kQrpUnit, line)) return false;
    ++qrp_lines_;
    return true;
}

// The QRP file ends where a line must follow: the run ends.
void Kelbrano::qrp_ended() {
    fr_.log({"   ** EOF OHNE IE ERREICHT **"});
    fr_.fatal({fmtrec::list({"*****  NAME ESNA.QRP-DATEI NICHT LESBAR *****"})});
}

Profile& Kelbrano::profile(int i) {
    if (static_cast<int>(prof_.size()) < i) prof_.resize(static_cast<std::size_t>(i));
    return prof_[static_cast<std::size_t>(i - 1)];
}

// The station of profile i in kilometres; 0 for a profile not read.
double Kelbrano::station_of(int i) const {
    if (i < 1 || i > static_cast<int>(prof_.size())) return 0.0;
    return prof_[static_cast<std::size_t>(i - 1)].stat;
}

// A check line " Stat.", the station of profile i, " : " and the text, into
// the error file, (when asked) the log file and the output file. In the
// output it is a comment line: "CC" ahead of the text.
void Kelbrano::check_line(int i, std::string_view text, bool to_log) {
    static const fmtrec::Format F("(' Stat.',F10.2,' : ',A)");
    const fmtrec::Text rec = fmtrec::write(F, {station_of(i), text}).front();
    fr_.tool.err(rec);
    if (to_log) fr_.tool.log(rec);
    fmtrec::Text comment("CC");
    comment += rec;
    put(comment);
}

void Kelbrano::da03(int i) {
    check_line(i, "DA03 : Lesefehler  " + conv::fixlen(naqrp_, kNameLen), false);
    fr_.fatal({});
}

void Kelbrano::limit_fatal(std::string_view message, std::string_view name, int value) {
    fr_.log({message});
    fr_.fatal({fmtrec::list({message}), conv::limit_record(name, value)});
}

void Kelbrano::read_qrp() {
    static const fmtrec::Format I3("(I3)");
    static const fmtrec::Format Header("(3I10,3F10.4)");
    static const fmtrec::Format Index("(6I10)");
    static const fmtrec::Format PointF("(6F10.4)");
    static const fmtrec::Format LogHeader("(3X,F10.3,2I3)");
    static const fmtrec::Format LogPoint("(2I4,6F10.3)");

    std::string line;
    for (std::string& t : title_)
        if (!qrp_line(t)) qrp_ended();
    if (!qrp_line(line)) qrp_ended();
    if (fmtrec::read(I3, line, {declared_}) != Status::Ok) da03(0);
    fr_.log({"  Station,i,Punktanzahl"});

    // Profiles are read until the declared count is read (a header met
    // where a point was expected starts a profile of its own), or until the
    // profile data end: at a short line or at the end of the file, where a
    // header or a point is expected. The profile being read then keeps the
    // points it has.
    int i = 0;
    bool ended = false;
    bool header_after = false;  // a header ended the last profile's points
    auto end_data = [&](bool short_line) {
        ended = true;
        if (short_line) end_line_ = qrp_lines_;
    };
    while (!ended && nread_ < declared_) {
        ++i;
        if (!qrp_line(line)) {
            end_data(false);
            break;
        }
        if (is_short(line)) {
            end_data(true);
            break;
        }
        const int dot = first_point(line);
        if (dot < 30) {
            check_line(i, "DA01 : y-z-Werte erwartet, Datenfehler ", true);
            fr_.log({"   ** EOF OHNE IE ERREICHT **"});
            fr_.fatal({});
        }

        // The header in `line`; a header met where a point was expected
        // starts the next profile at once.
        for (bool next_header = true; next_header;) {
            next_header = false;
            if (i > MAXPRF) limit_fatal("*** Profilanzahl zu gross ***", "MAXPRF", MAXPRF);
            Profile& p = profile(i);
            if (fmtrec::read(Header, line, {p.type, p.ipe, p.number, p.stat, p.q}) != Status::Ok) qrp_ended();
            nread_ = i;
            fr_.tool.log(fmtrec::write(LogHeader, {p.stat, i, p.ipe}).front());
            if (p.type == 1) ++weirs_;

            // Fewer points than the header says: the check line, and the
            // profile keeps the points read.
            auto too_few = [&](int k) {
                check_line(i, "DA02 : SA3 erwartet, Fehler Profilpunktanzahl ", true);
                p.ipe = k - 1;
            };

            // A blank index line is one of zeros; the end of the file ends
            // the profile before its points.
            int lb = 0, rb = 0, pa = 0, pe = 0, lflag = 0, rflag = 0;
            const bool have_index = qrp_line(line);
            if (!have_index) {
                if (p.ipe > 0) too_few(1);
                end_data(false);
            } else if (fmtrec::read(Index, line, {lb, rb, pa, pe, lflag, rflag}) != Status::Ok) {
                da03(i);
            }
            p.lb = lb;
            p.rb = rb;

            // The point codes come from the index line and are marked once
            // the profile has a point line to read (a later mark replaces an
            // earlier one). Of the marks only those on the points kept are
            // written, and point 1, which is written even for a profile left
            // without points.
            const bool marks = have_index && p.ipe >= 1;
            for (int k = 1; have_index && k <= p.ipe; ++k) {
                if (!qrp_line(line)) {
                    too_few(k);
                    end_data(false);
                    break;
                }
                if (is_short(line)) {
                    too_few(k);
                    end_data(true);
                    break;
                }
                if (first_point(line) > 10) {
                    too_few(k);
                    // Beyond the declared count the header is only counted.
                    if (nread_ >= declared_) {
                        header_after = true;
                    } else {
                        ++i;
                        next_header = true;
                    }
                    break;
                }
                if (k > MAXPKT) limit_fatal("*** Punktanzahl zu gross ***", "MAXPKT", MAXPKT);
                Point pt;
                if (fmtrec::read(PointF, line, {pt.y, pt.z, pt.ks, pt.dp, pt.ax, pt.ay}) != Status::Ok) da03(i);
                p.pts.push_back(pt);
                fr_.tool.log(fmtrec::write(LogPoint, {i, k, pt.y, pt.z, pt.ks}).front());
            }

            const int slots = p.ipe > 1 ? p.ipe : 1;
            p.pcode.assign(static_cast<std::size_t>(slots), "  ");
            if (marks) {
                auto mark = [&](int j, const char* code) {
                    if (j >= 1 && j <= slots) p.pcode[static_cast<std::size_t>(j - 1)] = code;
                };
                if (lb > 0 && (lflag == 0 || lflag == 1)) mark(lb, "LB");
                if (rb > 0 && (rflag == 0 || rflag == 1)) mark(rb, "RB");
                if (pa > 0) mark(pa, "PA");
                if (pe > 0) mark(pe, "PE");
            }
        }
    }

    in_file_ = nread_;
    if (!ended)
        in_file_ += further_profiles(header_after);
    else if (end_line_ > 0)
        after_end_ = data_after();
    fr_.log({"  DATEI-ENDE ERREICHT"});
    fr_.log({"  ANZAHL DER UMGESETZTEN PROFILE : ", nread_});
    fr_.units.close(kQrpUnit);
}

// Whether a non-blank line follows the line that ended the profile data.
bool Kelbrano::data_after() {
    std::string line;
    while (qrp_line(line))
        if (!conv::trim_right(line).empty()) return true;
    return false;
}

// The profiles that follow the data of the declared count: the first
// non-blank line after it stands where the next header would (unless a
// header was met where a point was expected), and every later line whose
// first "." is after column 10 is a header too (the test that finds a
// header among the point lines).
int Kelbrano::further_profiles(bool header_met) {
    std::string line;
    int n = header_met ? 1 : 0;
    while (qrp_line(line)) {
        if (conv::trim_right(line).empty()) continue;
        if (n == 0 || first_point(line) > 10) ++n;
    }
    return n;
}

// What the LWA file does not hold of the QRP file, into the error file:
// - fewer profiles read than declared (the profile data ended early): the
//   counts declared and read;
// - more profiles in the file than declared (after the declared ones; a
//   header where a point of the last one was expected among them): the
//   counts declared and held;
// - lines after the short line that ended the profile data: its number.
// True when there was any such loss.
bool Kelbrano::report_losses() {
    const std::string file(conv::trim_right(naqrp_));
    bool named = false;
    if (nread_ < declared_) {
        fr_.err({"**** Weniger Profile in der QRP-Datei als in Zeile 7 angegeben ****"});
        fr_.err({"     Datei : ", file});
        fr_.err({"     Profile angegeben    : ", declared_});
        fr_.err({"     Profile gelesen      : ", nread_});
        named = true;
    }
    if (in_file_ > declared_) {
        fr_.err({"**** Mehr Profile in der QRP-Datei als in Zeile 7 angegeben ****"});
        fr_.err({"     Datei : ", file});
        fr_.err({"     Profile angegeben    : ", declared_});
        fr_.err({"     Profile in der Datei : ", in_file_});
        named = true;
    }
    if (after_end_) {
        fr_.err({"**** Daten nach der Zeile, die die Profildaten beendet ****"});
        if (!named) fr_.err({"     Datei : ", file});
        fr_.err({"     Zeile : ", end_line_});
    }
    return nread_ < declared_ || in_file_ > declared_ || after_end_;
}

// ------------------------------------------------ bridge and discharge file

void Kelbrano::read_bridges() {
    static const fmtrec::Format I5("(I5)");
    static const fmtrec::Format Head("(4I10)");
    static const fmtrec::Format Chord("(2F10.0)");
    static const fmtrec::Format Range("(2I10,F10.1)");
    if (!wspio::exists(nabrk_)) return;
    if (!fr_.open_input(kBrkUnit, nabrk_))
        fr_.fatal({fmtrec::list({"*****  NAME ESNA.BRK-DATEI NICHT LESBAR *****"})});
    auto failed = [&] { fr_.fatal({fmtrec::list({"**** Lesefehler  ESNA.BRK ****"})}); };

    std::string line;
    if (!esna_line(kBrkUnit, line)) {
        fr_.units.close(kBrkUnit);
        return;
    }
    int count = 0;
    if (fmtrec::read(I5, line, {count}) != Status::Ok)
        fr_.fatal({fmtrec::list({"*****  NAME ESNA.BRK-DATEI NICHT LESBAR *****"})});
    fr_.log({"  Anzahl der Bruecken : ", count});
    fr_.log({"  Anzahl der WEHRE    : ", weirs_});

    // The end of the file ends the reading; what was read stays in force.
    for (int b = 1; b <= count; ++b) {
        if (!esna_line(kBrkUnit, line)) break;
        int n1 = 0, n2 = 0, nr = 0, number = 0;
        if (fmtrec::read(Head, line, {n1, n2, nr, number}) != Status::Ok) failed();
        if (static_cast<int>(bridges_.size()) >= MAXBRU)
            limit_fatal("*** Anzahl Bruecken zu gross ***", "MAXBRU", MAXBRU);
        bridges_.emplace_back();
        Bridge& br = bridges_.back();
        br.number = number;

        // Lower chord: the mean of the heights (second values). A bridge
        // without lower-chord lines has none (0).
        double sum = 0.0;
        bool complete = true;
        for (int k = 1; k <= n1; ++k) {
            if (!esna_line(kBrkUnit, line)) {
                complete = false;
                break;
            }
            double a = 0.0, h = 0.0;
            if (fmtrec::read(Chord, line, {a, h}) != Status::Ok) failed();
            sum += h;
        }
        if (!complete) break;
        if (n1 > 0) br.lower = sum / static_cast<double>(n1);

        // Upper chord: read, not used.
        for (int k = 1; k <= n2; ++k) {
            if (!esna_line(kBrkUnit, line)) {
                complete = false;
                break;
            }
            double a = 0.0, h = 0.0;
            if (fmtrec::read(Chord, line, {a, h}) != Status::Ok) failed();
        }
        if (!complete) break;

        for (int k = 1; k <= nr; ++k) {
            if (!esna_line(kBrkUnit, line)) {
                complete = false;
                break;
            }
            Bridge::Range r;
            if (fmtrec::read(Range, line, {r.first, r.last}) != Status::Ok) failed();
            if (k > MAXHEB) limit_fatal("*** Anzahl Hebungsbereiche zu gross ***", "MAXHEB", MAXHEB);
            br.ranges.push_back(r);
        }
        if (!complete) break;
    }
    fr_.units.close(kBrkUnit);
}

void Kelbrano::read_discharges() {
    static const fmtrec::Format F10("(F10.0)");
    static const fmtrec::Format Pair("(I10,10X,F10.0)");
    if (!wspio::exists(naq_)) return;
    // Unit 15 held the control file, which is done with.
    if (!fr_.open_input(kQUnit, naq_)) fr_.fatal({fmtrec::list({"*****  NAME ESNA.CTR-DATEI NICHT LESBAR *****"})});
    auto failed = [&] { fr_.fatal({fmtrec::list({"**** Lesefehler  ESNA.CTR ****"})}); };

    std::string line;
    if (esna_line(kQUnit, line) && esna_line(kQUnit, line)) {
        if (fmtrec::read(F10, line, {boundary_}) != Status::Ok) failed();
        while (static_cast<int>(discharges_.size()) < MAXQ && esna_line(kQUnit, line)) {
            Discharge d;
            if (fmtrec::read(Pair, line, {d.number, d.q}) != Status::Ok) failed();
            discharges_.push_back(d);
        }
    }
    fr_.units.close(kQUnit);
}

// ------------------------------------------------------------------ output

void Kelbrano::write_output() {
    put(lwa::title("10", title_[2]));
    put(lwa::title("11", title_[1]));
    put(lwa::title("12", naout_));
    put(lwa::title("13", title_[4]));
    // The profiles read up to the declared count are written; IE counts
    // those of them the reader reads (a type of 0 or less is counted out).
    const int written = nread_ < declared_ ? nread_ : declared_;
    int ie = written;
    for (int i = 1; i <= written; ++i)
        if (prof_[static_cast<std::size_t>(i - 1)].type <= 0) --ie;
    put(lwa::sa14(lwa::kSa14Plain, 7, 2, ie));
    put(lwa::sa15(kSa15));

    // Bridges and discharges are taken in the order of writing: each
    // pointer moves on only when its entry has been used.
    std::size_t nb = 0, nq = 0;
    // The discharge of the last profile written that the reader reads (not
    // deactivated), before it was compared; none before the first.
    bool have_q = false;
    double last_q = 0.0;
    for (int i = written; i >= 1; --i) {
        Profile& p = prof_[static_cast<std::size_t>(i - 1)];
        const double stat = p.stat * 1000.0;

        // Distance to the next profile written (the one before in the file).
        double dist = 1.0;
        if (i > 1) {
            const double before = prof_[static_cast<std::size_t>(i - 2)].stat;
            dist = p.stat == before ? 0.0 : std::fabs(p.stat - before) * 1000.0;
        }
        const bool off = p.type == 0;
        put(lwa::sa20(kSa20, off ? "DD" : "20", stat, p.ipe, dist, dist, dist));

        // A bank mark on a vertical wall (the neighbouring point outside the
        // bank at the same distance across) is dropped.
        const int npts = static_cast<int>(p.pts.size());
        auto y = [&](int j) { return p.pts[static_cast<std::size_t>(j - 1)].y; };
        const int lb = p.lb;
        const int rb = p.rb < lb ? p.ipe : p.rb;
        if (lb >= 2 && lb <= npts && tol::closer(y(lb), y(lb - 1), kSame)) p.pcode[static_cast<std::size_t>(lb - 1)] = "  ";
        if (rb >= 1 && rb < p.ipe && rb + 1 <= npts && tol::closer(y(rb + 1), y(rb), kSame))
            p.pcode[static_cast<std::size_t>(rb - 1)] = "  ";

        p.idp = 0;
        p.dkuk = 0.0;
        if (nb < bridges_.size() && p.number == bridges_[nb].number) {
            const Bridge& br = bridges_[nb];
            p.dkuk = br.lower;
            if (br.lower > 1.0) p.idp = 11;
            // The points under the bridge deck are raised out of the way.
            for (const Bridge::Range& r : br.ranges)
                for (int j = r.first < 1 ? 1 : r.first; j <= r.last && j <= npts; ++j)
                    p.pts[static_cast<std::size_t>(j - 1)].z += 9.0;
            ++nb;
        }
        if (nq < discharges_.size() && p.number == discharges_[nq].number) {
            p.q = discharges_[nq].q;
            ++nq;
        }
        // Only where the discharge changes along the profiles written does
        // a profile carry one: the reader takes the discharge of the
        // profile before for a 0. Deactivated profiles, which the reader
        // passes over, keep theirs and are no reference.
        if (!off) {
            const double q = p.q;
            if (have_q && tol::closer(q, last_q, kSame)) p.q = 0.0;
            have_q = true;
            last_q = q;
        }

        const std::string remark = p.type == 2 ? "WEHR     " : "PRF      ";
        lwa::Sa21 s;
        s.code = off ? "DD" : "21";
        s.station = stat;
        s.q = p.q;
        s.dkuk = p.dkuk;
        s.idp = p.idp;
        s.ikd = 0;
        put(lwa::sa21(kSa21, s));

        const std::string_view code = off ? "DD" : "30";
        const int last = p.ipe > 1 ? p.ipe : 1;
        for (int j = 1; j <= last; ++j) {
            const Point pt = j <= npts ? p.pts[static_cast<std::size_t>(j - 1)] : Point{};
            lwa::Sa30 r;
            r.code = code;
            r.station = stat;
            r.y = pt.y;
            r.z = pt.z;
            r.pcode = p.pcode[static_cast<std::size_t>(j - 1)];
            r.dp = pt.dp;
            r.ax = pt.ax;
            r.ay = pt.ay;
            r.rough = (j == 1 && pt.ks <= 0.0f ? 0.001f : pt.ks) * 1000.0f;
            if (j == 1) {
                r.first = true;
                r.remark = std::string_view(remark).substr(0, 4);
                r.number = p.number;
            }
            put(lwa::sa30(kSa30, r));
        }
    }

    put(lwa::sa40(1, 0, boundary_, 0.0, 0.0));
    put(lwa::sa99());

    // The losses are named even when the output could not be written; the
    // write failure is named after them.
    const bool lost = report_losses();
    fr_.check_written();
    fr_.units.close(conv::kOutUnit);
    if (lost) fr_.fatal({});
}

void Kelbrano::run() {
    fr_.start();
    read_control();
    open_files();
    read_qrp();
    read_bridges();
    read_discharges();
    write_output();
}

}  // namespace

void run() {
    Kelbrano k;
    k.run();
}

}  // namespace kelbrano
