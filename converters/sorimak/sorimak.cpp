#include "converters/sorimak/sorimak.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "converters/frame.hpp"
#include "reader/lwa_writer.hpp"

namespace sorimak {

// ------------------------------------------------------------ line reader

void readbuf(conv::Frame& fr, conv::LineSource& src, int& iend, std::string& buff, std::string_view fname) {
    std::string line;
    for (;;) {
        const fmtrec::Status st = src.next(line);
        if (st == fmtrec::Status::End) {
            fr.err({"      DATEI-ENDE ERREICHT"});
            iend = 1;
            return;
        }
        if (st == fmtrec::Status::Error) {
            fr.err({"**** Lesefehler Datei ", conv::trim_right(fname), " ****"});
            fr.err({buff});
            iend = 1;
            return;
        }
        // The line without its leading blanks.
        buff = conv::hold_line(wsp::trim_left(line), conv::kWholeLine);
        if (buff[0] == ' ' || buff[0] == '#') continue;
        if (buff.compare(0, 2, "en") == 0) {
            fr.err({"      DATEI-ENDE ERREICHT"});
            iend = 1;
            return;
        }
        for (int k = 0; k < 4; ++k) {
            const std::size_t c = buff.find(',');
            if (c == std::string::npos) break;
            buff[c] = '.';
        }
        return;
    }
}

namespace {

using conv::Free;
using fmtrec::Status;
namespace lwa = wsp::lwa;

// The LWA records of SORIMAK: stations with two decimals, Y and Z with
// three; the plane coordinates in columns 81-110 when the file has them.
constexpr lwa::Sa20Layout kSa20{.station_decimals = 2};
constexpr lwa::Sa21Layout kSa21{.station_decimals = 2, .q_decimals = 2};
constexpr lwa::Sa30Layout kSa30Plain{.station_decimals = 2, .yz_decimals = 3};
constexpr lwa::Sa30Layout kSa30Coordinates{.station_decimals = 2, .yz_decimals = 3, .coordinates = true};

constexpr int kInUnit = 12;

// Table limits.
constexpr int MAXPRF = 1000;  // profiles
constexpr int MAXPKT = 600;   // points per profile

constexpr std::size_t kNameLen = 120;  // file names of the control file
constexpr std::size_t kWordLen = 6;    // header word and first item of a line

// Stations, heights, coordinates and discharges are held in double
// precision, so that a value written is the value read.
struct Point {
    double y = 0.0, z = 0.0;
    double rw = 0.0, hw = 0.0;  // plane coordinates, 0 unless read
};

struct Profile {
    double stat = 0.0;
    double q = 0.0;
    int ipe = 0;
    std::vector<Point> pts;
};

// Whether the file's point lines carry plane coordinates; decided by its
// first point line.
enum class Coords { Undecided, Yes, No };

// The messages of the reading, each followed by the line number.
constexpr const char* Z1 = "*****  Lesefehler Station Z1 *****";
constexpr const char* Z2 = "*****  Lesefehler Station Z2 *****";
constexpr const char* Z3 = "*****  Lesefehler Station Z3 *****";
constexpr const char* Z4 = "*****  Lesefehler Station Z4 *****";
constexpr const char* Z5 = "*****  Lesefehler Station Z5 *****";
constexpr const char* XY = "*****  Lesefehler Werte xy *****";
constexpr const char* RWHW = "*****  Lesefehler Werte RW,HW *****";

class Sorimak {
public:
    Sorimak() : fr_("SORIMAK", "DATENUMSETZPROGRAMM  ASCII - LWA") {}
    void run();

private:
    void read_control();
    void open_files();
    void read_input();
    // Takes the header in the buffer as the start of the next profile;
    // false when the header holds too few values, which ends the data.
    bool header(bool first);
    // The point line in the buffer; false when it holds too few values.
    bool point_line();
    void readbuf();
    [[noreturn]] void fail(const char* message);
    [[noreturn]] void limit_fatal(const char* message, const char* name, int value);
    void write_output();
    void put(std::string_view rec) { fr_.units.put(conv::kOutUnit, rec); }
    void put(const fmtrec::Text& rec) { fr_.units.put(conv::kOutUnit, rec); }

    conv::Frame fr_;
    std::string nain_, naout_;  // control-file names, 120 characters
    std::unique_ptr<conv::UnitSource> src_;
    std::string buff_ = std::string(conv::kBuffLen, ' ');
    int iend_ = 0;
    int iz_ = 0;  // meaningful lines read
    std::string word_ = std::string(kWordLen, ' ');
    Coords coords_ = Coords::Undecided;
    std::vector<Profile> prof_;
};

// ------------------------------------------------------------------ start

void Sorimak::read_control() {
    static const fmtrec::Format A120("(A120)");
    std::string line;
    nain_ = std::string(kNameLen, ' ');
    naout_ = std::string(kNameLen, ' ');
    // A control file that ends before its two names is a control file that
    // cannot be used.
    if (!fr_.control_line(line)) fr_.control_fatal();
    if (fmtrec::read(A120, line, {fmtrec::text(nain_, kNameLen)}) != Status::Ok) fr_.control_fatal();
    if (!fr_.control_line(line)) fr_.control_fatal();
    if (fmtrec::read(A120, line, {fmtrec::text(naout_, kNameLen)}) != Status::Ok)
        fr_.fatal({fmtrec::list({"*****  QUERPROFIL-DATEI NICHT LESBAR *****"}),
                   fmtrec::list({"       nastr = ", nain_})});
}

void Sorimak::open_files() {
    fr_.log({" EINGABE - DATEI : ", conv::trim_right(nain_)});
    fr_.log({" AUSGABE - DATEI : ", conv::trim_right(naout_)});
    if (!fr_.open_input(kInUnit, nain_)) fr_.fatal({fmtrec::list({"*****  STEUERDATEI *.INP NICHT LESBAR *****"})});
    if (!fr_.open_output(conv::kOutUnit, naout_)) fr_.output_fatal();
    src_ = std::make_unique<conv::UnitSource>(fr_.units, kInUnit);
}

// ---------------------------------------------------------------- reading

void Sorimak::readbuf() { sorimak::readbuf(fr_, *src_, iend_, buff_, nain_); }

void Sorimak::fail(const char* message) {
    fr_.fatal({fmtrec::list({message}), fmtrec::list({"       Zeile iz = ", iz_})});
}

void Sorimak::limit_fatal(const char* message, const char* name, int value) {
    fr_.log({message});
    fr_.fatal({fmtrec::list({message}), conv::limit_record(name, value), fmtrec::list({"       Zeile iz = ", iz_})});
}

bool Sorimak::header(bool first) {
    std::string word(kWordLen, ' ');
    double station = 0.0;
    const std::size_t plus = buff_.find('+');
    if (plus != std::string::npos) {
        // word and whole kilometres before the "+", the metres after it
        const char* message = first ? Z1 : Z4;
        int km = 0;
        double metres = 0.0;
        Status st = conv::read_free(std::string_view(buff_).substr(0, plus), {conv::text(word, kWordLen), km});
        if (st == Status::Error || (st == Status::End && first)) fail(message);
        if (st == Status::End) return false;
        st = conv::read_free(std::string_view(buff_).substr(plus + 1), {metres});
        if (st == Status::Error || (st == Status::End && first)) fail(message);
        if (st == Status::End) return false;
        station = metres + 1000.0 * static_cast<double>(km);
        conv::ucase(word, static_cast<int>(kWordLen));
        word_ = word;
    } else {
        const char* message = first ? Z2 : Z5;
        const Status st = conv::read_free(buff_, {conv::text(word, kWordLen), station});
        // The first line of the file must give the station of the first
        // profile; a later header without one ends the data.
        if (st == Status::Error || (st == Status::End && first)) fail(message);
        if (st == Status::End) return false;
        if (first) {
            conv::ucase(word, static_cast<int>(kWordLen));
            word_ = word;
        }
    }
    if (static_cast<int>(prof_.size()) >= MAXPRF) limit_fatal("*** Profilanzahl zu gross ***", "MAXPRF", MAXPRF);
    Profile p;
    p.stat = station;
    p.q = first ? 100.0 : 0.0;
    prof_.push_back(std::move(p));
    if (!first) fr_.log({"  station : ", fmtrec::shortest(station)});
    return true;
}

bool Sorimak::point_line() {
    Point pt;
    Status st;
    if (coords_ == Coords::Yes) {
        st = conv::read_free(buff_, {pt.y, pt.z, pt.rw, pt.hw});
        if (st == Status::Error) fail(RWHW);
    } else {
        st = conv::read_free(buff_, {pt.y, pt.z});
        if (st == Status::Error) fail(XY);
        if (st == Status::Ok && coords_ == Coords::Undecided) {
            if (has_coordinates(buff_)) {
                coords_ = Coords::Yes;
                st = conv::read_free(buff_, {pt.y, pt.z, pt.rw, pt.hw});
                if (st == Status::Error) fail(RWHW);
            } else {
                coords_ = Coords::No;
            }
        }
    }
    if (st == Status::End) return false;
    Profile& p = prof_.back();
    if (static_cast<int>(p.pts.size()) >= MAXPKT) limit_fatal("*** Punktanzahl zu gross ***", "MAXPKT", MAXPKT);
    p.pts.push_back(pt);
    return true;
}

void Sorimak::read_input() {
    readbuf();
    iz_ = 1;
    bool first = true;
    // The data end early at a line with too few values, and a profile is
    // cut off when the file ends right after its header: the log names
    // that line.
    for (;;) {
        // buff_ holds a header line
        if (!header(first)) {
            fr_.log_data_end(src_->line_number(), buff_);
            break;
        }
        first = false;
        const int header_line = src_->line_number();
        const std::string header_text = buff_;
        bool next_header = false;
        for (;;) {
            readbuf();
            ++iz_;
            if (iend_) {
                if (prof_.back().pts.empty()) fr_.log_data_end(header_line, header_text);
                break;
            }
            std::string item(kWordLen, ' ');
            if (conv::read_free(buff_, {conv::text(item, kWordLen)}) == Status::Error) fail(Z3);
            conv::ucase(item, static_cast<int>(kWordLen));
            if (item.compare(0, 2, word_, 0, 2) == 0) {
                next_header = true;
                break;
            }
            if (!point_line()) {
                fr_.log_data_end(src_->line_number(), buff_);
                break;
            }
        }
        if (!next_header) break;
    }
    for (Profile& p : prof_) p.ipe = static_cast<int>(p.pts.size());
}

// ------------------------------------------------------------------ output

void Sorimak::write_output() {
    const int nprof = static_cast<int>(prof_.size());
    fr_.log({"ANZAHL DER UMGESETZTEN PROFILE : ", nprof});
    fr_.log({"NEUE DATEI WIRD ERSTELLT"});

    put(lwa::title("10", "Umsetzung ASCII-Daten --> LWA-Format"));
    put(lwa::title("11", ""));
    put(lwa::title("12", ""));
    put(lwa::title("13", nain_));
    put(lwa::sa14(lwa::kSa14Plain, 1, 2, nprof));
    put(lwa::sa15(lwa::kSa15Plain));

    const lwa::Sa30Layout& sa30 = coords_ == Coords::Yes ? kSa30Coordinates : kSa30Plain;
    for (int i = 0; i < nprof; ++i) {
        const Profile& p = prof_[static_cast<std::size_t>(i)];
        // distance to the next profile; the last one gets 1 m
        const double d = i + 1 == nprof ? 1.0 : std::fabs(prof_[static_cast<std::size_t>(i + 1)].stat - p.stat);
        put(lwa::sa20(kSa20, "20", p.stat, p.ipe, d, d, d));

        lwa::Sa21 r;
        r.station = p.stat;
        r.q = p.q;
        r.rkl = 25.0;
        r.rkf = 35.0;
        r.rkr = 25.0;
        put(lwa::sa21(kSa21, r));

        for (const Point& pt : p.pts) {
            lwa::Sa30 s;
            s.station = p.stat;
            s.y = pt.y;
            s.z = pt.z;
            s.rw = pt.rw;
            s.hw = pt.hw;
            put(lwa::sa30(sa30, s));
        }
    }
    put(lwa::sa40(1, 0, 100.0, 0.0, 0.001));
    put(lwa::sa99());

    fr_.check_written();
    fr_.units.close(kInUnit);
    fr_.units.close(conv::kOutUnit);
}

void Sorimak::run() {
    fr_.start();
    read_control();
    open_files();
    read_input();
    write_output();
}

}  // namespace

bool has_coordinates(std::string_view line) {
    const std::size_t p1 = line.find('.');
    if (p1 == std::string_view::npos) return false;
    const std::size_t p2 = line.find('.', p1 + 1);
    if (p2 == std::string_view::npos) return false;
    return line.find('.', p2 + 2) != std::string_view::npos;
}

void run() {
    Sorimak s;
    s.run();
}

}  // namespace sorimak
