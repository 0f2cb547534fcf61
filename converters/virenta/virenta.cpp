#include "converters/virenta/virenta.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/tolerance.hpp"
#include "converters/frame.hpp"
#include "reader/lwa_writer.hpp"

namespace virenta {

namespace {

using conv::cols;
using fmtrec::Status;
namespace lwa = wsp::lwa;

// The LWA records of VIRENTA: a fourth zero in SA14 (columns 25-28); the
// tolerances, DELCAR 0.00 and CWR (71-78) in SA15; stations, Y and Z with
// three decimals, the points without code (their line ends at column 36).
constexpr lwa::Sa14Layout kSa14{.zero_fields = 4};
constexpr lwa::Sa15Layout kSa15{
    .epsh = 0.005f, .epsv = 0.1f, .delcar = 0.0f, .delcar_decimals = 2, .cwr_width = 8};
constexpr lwa::Sa20Layout kSa20{.station_decimals = 3};
constexpr lwa::Sa21Layout kSa21{.station_decimals = 3, .q_decimals = 2};
constexpr lwa::Sa30Layout kSa30{.station_decimals = 3, .yz_decimals = 3, .point_code = false};

constexpr int kD66Unit = 12;

// Table limits.
constexpr int MAXPRF = 1000;     // profiles
constexpr int MAXPKT = 999;      // points of a profile in the tables
constexpr int MAXREC = 100000;   // data records of a file

constexpr std::size_t kNameLen = 120;  // file names of the control file

// A D66 line: its 80 columns.
constexpr conv::LineForm kD66Line = conv::cut_at(80);

// Two stations at most this far apart (m) belong to one profile: the records
// are written with three decimals, and stations 0.001 apart are one.
constexpr double kSameStation = 0.001;
// A coordinate at most this far from 0 (m) counts as 0, heights at most this
// far apart as equal: heights written with three decimals that differ by
// 0.001 are equal.
constexpr double kTiny = 0.001;

// Stations, coordinates and heights are held in double precision, so that
// a value written is the value read.
struct Profile {
    double stat = 0.0;
    std::vector<double> y, z;
};

class Virenta {
public:
    Virenta() : fr_("VIRENTA", "DATENUMSETZPROGRAMM  D66 --> LWA"), ipe_(MAXPRF, 0) {}
    void run();

private:
    void read_control();
    void open_files();
    void first_record(Record& r);
    void assemble(const Record& first);
    void start_profile(double station);
    void add_pairs(const Record& r);
    void complete_profile();
    void decode_or_fail(std::string_view line, Record& r);
    void write_output();
    void put(std::string_view rec) { fr_.units.put(conv::kOutUnit, rec); }
    void put(const fmtrec::Text& rec) { fr_.units.put(conv::kOutUnit, rec); }
    // Profile number (1-based) of the profile being assembled.
    int current() const { return static_cast<int>(prof_.size()) + 1; }

    conv::Frame fr_;
    std::string nad66_, naout_;      // 120 characters
    std::string mirror_, reverse_;   // 4 characters, upper-cased

    std::vector<Profile> prof_;      // completed profiles
    std::vector<int> ipe_;           // point count per profile slot
    // the profile being assembled
    double stat_ = 0.0;
    std::vector<double> wy_, wz_;
    // The record limit ended the data: the records read are written, and
    // the run ends with status 1, the rest of the file not being read.
    bool cut_ = false;
};

// ------------------------------------------------------------------ start

void Virenta::read_control() {
    static const fmtrec::Format Name("(22X,A120)");
    static const fmtrec::Format Switch("(22X,A4)");
    std::string line;
    // Every one of the four lines is needed: a missing line is a control
    // file that cannot be read.
    auto line_or_fail = [&] {
        if (!fr_.control_line(line))
            fr_.fatal({fmtrec::list({"*****  Fehler Steuer-Datei ", conv::fixlen(fr_.ctr_name(), kNameLen), " ****"})});
    };
    auto read = [&](const fmtrec::Format& f, std::string& target, std::size_t len) {
        line_or_fail();
        target = std::string(len, ' ');
        if (fmtrec::read(f, line, {fmtrec::text(target, len)}) != Status::Ok)
            fr_.fatal({fmtrec::list({"*****  Fehler Steuer-Datei ", conv::fixlen(fr_.ctr_name(), kNameLen), " ****"})});
    };
    read(Name, nad66_, kNameLen);
    read(Name, naout_, kNameLen);
    read(Switch, mirror_, 4);
    read(Switch, reverse_, 4);
    conv::ucase(mirror_, 4);
    conv::ucase(reverse_, 4);
}

void Virenta::open_files() {
    fr_.log({" EINGABE - DATEI  : ", conv::trim_right(nad66_)});
    fr_.log({" AUSGABE - DATEI  : ", conv::trim_right(naout_)});
    fr_.log({" Profile spiegeln : ", mirror_});
    fr_.log({" Ausgabe umkehren : ", reverse_});
    fr_.log({" "});
    if (!fr_.open_input(kD66Unit, nad66_))
        fr_.fatal({fmtrec::list({"*****  D66-DATEI NICHT LESBAR *****"}), fmtrec::list({"       naD66 = ", nad66_})});
    if (!fr_.open_output(conv::kOutUnit, naout_)) fr_.output_fatal();
}

// -------------------------------------------------------------- reading

void Virenta::decode_or_fail(std::string_view line, Record& r) {
    if (!decode(line, r)) fr_.fatal({fmtrec::list({"*****  Lesefehler Datei ", nad66_, " ****"})});
}

// The first data record: lines up to the first one coded 66 or 88 are
// passed over; it must be of type 66.
void Virenta::first_record(Record& r) {
    std::string line;
    for (;;) {
        // A file without any data record holds nothing to convert.
        if (!conv::read_line(fr_.units, kD66Unit, kD66Line, line))
            fr_.fatal({fmtrec::list({"*****  FEHLER : KEINE DATENART 66   *****"})});
        const std::string_view code = cols(line, 1, 2);
        if (code == "66" || code == "88") break;
    }
    decode_or_fail(line, r);
    if (r.type != 66) fr_.fatal({fmtrec::list({"*****  FEHLER : KEINE DATENART 66   *****"})});
}

void Virenta::start_profile(double station) {
    if (static_cast<int>(prof_.size()) >= MAXPRF) {
        fr_.log({"*** Profilanzahl zu gross ***"});
        fr_.fatal({fmtrec::list({"*** Profilanzahl zu gross ***"}), conv::limit_record("MAXPRF", MAXPRF)});
    }
    stat_ = station;
    wy_.clear();
    wz_.clear();
}

// The pairs of a record that are points: empty pairs are none, and on a
// level stretch a point whose height and whose successor's height both
// equal the last point's is dropped, except among the first four points of
// the profile and for the fourth pair of a record.
void Virenta::add_pairs(const Record& r) {
    // The traces show the heights and coordinates in single precision, as
    // they always have.
    const auto single = [](double v) { return static_cast<float>(v); };
    for (int j = 1; j <= 4; ++j) {
        const double y = r.y[j - 1], z = r.z[j - 1];
        if (tol::within(y, 0.0, kTiny) && tol::within(z, 0.0, kTiny)) continue;
        const int n = static_cast<int>(wy_.size());
        fr_.log({"J,J1 ", j, n});
        bool keep = true;
        if (n >= 4 && j != 4) {
            const double zlast = wz_.back();
            const double znext = r.z[j];
            fr_.log({"J,ZPJ,ZPJ1,ZPj+1 ", j, single(z), single(zlast), single(znext)});
            keep = !tol::within(z, zlast, kTiny) || !tol::within(znext, zlast, kTiny);
        }
        if (keep) {
            wy_.push_back(y);
            wz_.push_back(z);
            fr_.log({"J1,YP,ZP", n + 1, single(y), single(z)});
        }
    }
    const int i = current();
    ipe_[static_cast<std::size_t>(i - 1)] = static_cast<int>(wy_.size());
    fr_.log({"22:I,IPE", i, static_cast<int>(wy_.size())});
}

void Virenta::complete_profile() {
    const int i = current();
    const int n = static_cast<int>(wy_.size());
    const bool mirror = mirror_ == "JA  ";
    if (mirror) fr_.log({"JMIN,J1 = ", 1, n});
    if (n > MAXPKT) {
        // The tables hold 999 points of a profile: a profile with more ends
        // the run without an LWA record, the message naming the limit, and
        // the record of the point counts with the station and the count.
        std::vector<fmtrec::Item> rec;
        rec.reserve(MAXPRF + 4);
        rec.emplace_back("stat(i)");
        for (int c : ipe_) rec.emplace_back(c);
        rec.emplace_back("  ");
        rec.push_back(fmtrec::shortest(stat_));
        rec.emplace_back(n);
        const std::string line = fmtrec::list(rec);
        const std::string message = fmtrec::list({"*** Anzahl der Gelaendepunkte zu gross ***"});
        fr_.tool.log(message);
        fr_.tool.log(line);
        fr_.fatal({message, conv::limit_record("MAXPKT", MAXPKT), line});
    }
    Profile p;
    p.stat = stat_;
    p.y = wy_;
    p.z = wz_;
    if (mirror) {
        // mirrored at y = 0 and in reverse order, so that the points run
        // from left to right again; a point at 0 stays at 0 (not -0)
        std::reverse(p.y.begin(), p.y.end());
        std::reverse(p.z.begin(), p.z.end());
        for (double& y : p.y) y = 0.0 - y;
    }
    ipe_[static_cast<std::size_t>(i - 1)] = n;
    prof_.push_back(std::move(p));
}

void Virenta::assemble(const Record& first) {
    start_profile(first.station);
    add_pairs(first);
    std::string line;
    Record r;
    int count = 0;  // records after the first
    for (;;) {
        if (count >= MAXREC - 1) {
            fr_.log({"FILE hat zu viele Zeilen, max=100000"});
            fr_.err({"FILE hat zu viele Zeilen, max=100000"});
            cut_ = true;
            break;
        }
        if (!conv::read_line(fr_.units, kD66Unit, kD66Line, line)) break;
        const std::string_view code = cols(line, 1, 2);
        if (code == "00") continue;
        if (code != "66" && code != "88") break;
        for (;;) {
            fr_.log({"211Buffer", line});
            decode_or_fail(line, r);
            fr_.log({"211:i,I55,stat(i),J1", current(), r.type, fmtrec::shortest(stat_), static_cast<int>(wy_.size())});
            if (!tol::within(r.station, stat_, kSameStation)) {
                complete_profile();
                start_profile(r.station);
                fr_.log({"Station ", fmtrec::shortest(r.station)});
                continue;
            }
            add_pairs(r);
            break;
        }
        ++count;
    }
    // The profile being assembled is completed in every case, after the
    // record limit too, so that the records read are all written.
    complete_profile();
}

// ------------------------------------------------------------------ output

void Virenta::write_output() {
    const int nprof = static_cast<int>(prof_.size());
    put(lwa::title("10", "Konvertierung Datenart D66"));
    put(lwa::title("11", "Zustand"));
    put(lwa::title("12", "Variante"));
    put(lwa::title("13", naout_));
    put(lwa::sa14(kSa14, 1, 1, nprof));
    put(lwa::sa15(kSa15));

    const bool reverse = reverse_ == "JA  ";
    for (int k = 0; k < nprof; ++k) {
        const int i = reverse ? nprof - 1 - k : k;
        const Profile& p = prof_[static_cast<std::size_t>(i)];
        double rl = 1.0;  // the last profile written
        if (k + 1 < nprof) {
            const int next = reverse ? i - 1 : i + 1;
            rl = std::fabs(prof_[static_cast<std::size_t>(next)].stat - p.stat);
        }
        const int ipe = static_cast<int>(p.y.size());
        put(lwa::sa20(kSa20, "20", p.stat, ipe, rl, rl, rl));

        lwa::Sa21 r;
        r.station = p.stat;
        if (k == 0) {
            r.q = 10.0;
            r.rkl = 25.0;
            r.rkf = 35.0;
            r.rkr = 25.0;
        }
        put(lwa::sa21(kSa21, r));

        for (int j = 0; j < ipe; ++j) {
            lwa::Sa30 s;
            s.station = p.stat;
            s.y = p.y[static_cast<std::size_t>(j)];
            s.z = p.z[static_cast<std::size_t>(j)];
            put(lwa::sa30(kSa30, s));
        }
    }
    put(lwa::sa40(1, 0, 100.0, 0.0, 0.0));
    put(lwa::sa99());

    fr_.check_written();
    fr_.units.close(conv::kOutUnit);
}

void Virenta::run() {
    fr_.start();
    read_control();
    open_files();
    Record first;
    first_record(first);
    assemble(first);
    fr_.log({"DATEI-ENDE ERREICHT"});
    fr_.log({"ANZAHL DER UMGESETZTEN PROFILE : ", static_cast<int>(prof_.size())});
    fr_.log({"NEUE DATEI WIRD ERSTELLT"});
    fr_.units.close(kD66Unit);
    write_output();
    if (cut_) fr_.fatal({});
}

}  // namespace

bool decode(std::string_view line, Record& r) {
    static const fmtrec::Format F("(I2,5X,I2,D9.3,I2,4(F8.3,F7.3))");
    int unused1 = 0, unused2 = 0;
    return fmtrec::read(F, line,
                        {r.type, unused1, r.station, unused2, r.y[0], r.z[0], r.y[1], r.z[1], r.y[2], r.z[2], r.y[3],
                         r.z[3]}) == Status::Ok;
}

void run() {
    Virenta v;
    v.run();
}

}  // namespace virenta
