#include "converters/holtemu/holtemu.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "common/tolerance.hpp"
#include "converters/frame.hpp"
#include "converters/holtemu/xsection.hpp"
#include "reader/lwa_writer.hpp"

namespace holtemu {

namespace {

using conv::cols;
using fmtrec::Status;
namespace lwa = wsp::lwa;

// The LWA records of HOLTEMU: stations with one decimal, Y and Z with two.
// The points carry what the flow-resistance method (NHYD) needs: from 4 on
// the vegetation values and the roughness, for 3 the roughness; up to 3 the
// first point of a profile also its (blank) remark.
constexpr lwa::Sa20Layout kSa20{.station_decimals = 1};
constexpr lwa::Sa21Layout kSa21{.station_decimals = 1, .q_decimals = 2};
constexpr lwa::RealField kPointRoughness{74, 6, 1};
constexpr lwa::Sa30Layout kSa30Vegetation{
    .station_decimals = 1, .yz_decimals = 2, .vegetation = true, .roughness = kPointRoughness};
constexpr lwa::Sa30Layout kSa30Roughness{
    .station_decimals = 1, .yz_decimals = 2, .remark_width = 30, .roughness = kPointRoughness};
constexpr lwa::Sa30Layout kSa30Plain{.station_decimals = 1, .yz_decimals = 2, .remark_width = 30};

const lwa::Sa30Layout& sa30_layout(int nhyd) {
    if (nhyd >= 4) return kSa30Vegetation;
    return nhyd == 3 ? kSa30Roughness : kSa30Plain;
}

// A step back across of at most this much (m) becomes a vertical wall, a
// step of 0.1 between values written with few decimals included.
constexpr double kSmallStep = 0.1;

constexpr int kSteerUnit = 11;
constexpr int kXsUnit = 12;

constexpr std::size_t kNameLen = 60;
constexpr std::size_t kTitleLen = 90;

class Holtemu {
public:
    Holtemu() : fr_("HOLTEMU", "DATENUMSETZPROGRAMM  JABRON - LWA") { titel_.fill(std::string(kTitleLen, ' ')); }
    void run();

private:
    void read_control();
    void steering_pass();
    void open_cross_sections();
    void write_output();
    void write_points(const Profile& p, int np);

    // The next meaningful line of the steering file; a line that cannot be
    // read ends the run, naming the line.
    void readbuf(conv::LineSource& src, std::string_view fname) {
        if (holtemu::readbuf(fr_, src, iend_, buff_, fname) == Status::Error)
            steer_fatal({fmtrec::list({"     Datei : ", conv::trim_right(fname)}),
                         fmtrec::list({"     Zeile : ", src.line_number()})});
    }
    // Ends the run during the steering pass. The output, created when the
    // run began, keeps what it held: nothing has been written to it.
    [[noreturn]] void steer_fatal(std::initializer_list<std::string> records) { fr_.fatal(records); }
    [[noreturn]] void output_fatal();
    [[noreturn]] void xs_open_fatal();
    void put(std::string_view rec) { fr_.units.put(conv::kOutUnit, rec); }
    void put(const fmtrec::Text& rec) { fr_.units.put(conv::kOutUnit, rec); }

    conv::Frame fr_;
    std::string steer_ = std::string(kNameLen, ' ');   // steering file
    std::string out_ = std::string(kNameLen, ' ');     // output file
    std::string naquer_ = std::string(kNameLen, ' ');  // cross-section file
    std::array<std::string, 5> titel_;
    int nhyd_ = 1;
    double q_ = 0.0;  // discharge of every profile

    std::string buff_ = std::string(conv::kBuffLen, ' ');
    int iend_ = 0;
    Tables t_;
};

// ------------------------------------------------------------------ start

void Holtemu::read_control() {
    static const fmtrec::Format A60("(A60)");
    static const fmtrec::Format A12("(A12)");
    std::string line;
    std::string s;

    if (!fr_.control_line(line)) fr_.control_fatal();
    fmtrec::read(A60, line, {fmtrec::text(s, kNameLen)});
    steer_ = conv::fixlen(s, kNameLen);
    if (!fr_.open_input(kSteerUnit, steer_)) fr_.fatal({fmtrec::list({"*****  STEUERDATEI *.INP NICHT LESBAR *****"})});

    if (!fr_.control_line(line)) xs_open_fatal();
    fmtrec::read(A12, line, {fmtrec::text(s, 12)});
    out_ = conv::fixlen(s, kNameLen);

    fr_.log({" EINGABE - DATEI : ", conv::trim_right(steer_)});
    fr_.log({" AUSGABE - DATEI : ", conv::trim_right(out_)});
    // The output is created here but emptied only once the cross-section
    // file is known, so that it can never be that file.
    if (!fr_.open_output(conv::kOutUnit, out_, true)) output_fatal();
    fr_.units.close(conv::kOutUnit);
}

void Holtemu::output_fatal() { fr_.output_fatal(); }

void Holtemu::xs_open_fatal() {
    fr_.fatal({fmtrec::list({"*****  QUERPROFIL-DATEI NICHT LESBAR *****"}),
               fmtrec::list({"       NAQUER = ", naquer_})});
}

// ------------------------------------------------------------ steering file

void Holtemu::steering_pass() {
    conv::UnitSource src(fr_.units, kSteerUnit);
    const auto too_short = [&] {
        steer_fatal({fmtrec::list({"*****  STEUERDATEI *.INP NICHT LESBAR *****"})});
    };
    const auto value_fail = [&] {
        steer_fatal({fmtrec::list({"*****  Lesefehler Datei ", steer_, " ****"})});
    };
    // A number across an edge of its field: the line does not read; the
    // message names the line too.
    const auto check_edges = [&](int from, int to) {
        if (straddles(buff_, from, to))
            steer_fatal({fmtrec::list({"*****  Lesefehler Datei ", steer_, " ****"}),
                         fmtrec::list({"     Zeile : ", src.line_number()})});
    };

    readbuf(src, steer_);
    if (iend_) too_short();
    readbuf(src, steer_);
    if (iend_) too_short();
    titel_[0] = conv::fixlen(cols(buff_, 1, 60), kTitleLen);

    int counter = 1;
    for (;;) {
        readbuf(src, steer_);
        if (iend_) return;
        std::string key = conv::fixlen(cols(buff_, 1, 6), 6);
        conv::ucase(key, 6);
        std::string whole = buff_;
        if (key == "RAUHEI") {
            conv::ucase(whole, static_cast<int>(whole.size()));
            if (whole.find("DARCY") != std::string::npos) nhyd_ = 2;
        } else if (key == "BERECH") {
            conv::ucase(whole, static_cast<int>(whole.size()));
            if (whole.find("PASCHE") != std::string::npos)
                nhyd_ = 7;
            else if (whole.find("NUDING") != std::string::npos)
                nhyd_ = 5;
            else if (whole.find("MERTENS") != std::string::npos)
                nhyd_ = 6;
            else
                nhyd_ = 3;
        } else if (key == "ABFLUS") {
            check_edges(8, 20);
            if (conv::read_free(cols(buff_, 8, 20), {q_}) != Status::Ok) value_fail();
        } else if (key == "ANFANG") {
            float unused = 0.0f;
            check_edges(20, 0);
            if (conv::read_free(from_column(buff_, 20), {unused}) != Status::Ok) value_fail();
        } else if (key == "PROFIL") {
            // A file name: a "/" in it belongs to the name.
            if (conv::read_free(from_column(buff_, 9), {conv::name(naquer_, kNameLen)}) != Status::Ok)
                steer_fatal({fmtrec::list({"*****  NAME QUERPROFIL-DATEI NICHT LESBAR *****"})});
        } else {
            if (counter < 5) ++counter;
            titel_[static_cast<std::size_t>(counter - 1)] = conv::fixlen(cols(buff_, 1, 60), kTitleLen);
        }
    }
}

// The output is emptied now that the cross-section file is known, then
// the cross-section file is opened.
void Holtemu::open_cross_sections() {
    fr_.note_file(naquer_);
    if (!fr_.open_output(conv::kOutUnit, out_)) output_fatal();
    if (!fr_.open_input(kXsUnit, naquer_)) xs_open_fatal();
}

// ------------------------------------------------------------------ output

void Holtemu::write_points(const Profile& p, int np) {
    const bool vegetation = nhyd_ >= 4;
    // Points 2 .. NP of a special profile carry no point code.
    const bool special = p.idp >= 10;
    const int last = vegetation ? std::max(np, 1) : np;
    for (int k = 1; k <= last; ++k) {
        const std::size_t a = static_cast<std::size_t>(k);
        float rough = p.rkst[a];
        if (k == 1 && rough <= 0.0f) rough = p.rkst[2];
        if (vegetation) rough *= 1000.0f;  // in single precision, as the roughness is held
        lwa::Sa30 r;
        r.station = p.stat;
        r.y = p.y[a];
        r.z = p.z[a];
        r.pcode = k > 1 && special ? std::string_view("  ") : p.code(k);
        r.first = k == 1;
        r.remark = "";
        r.dp = p.dp[a];
        r.ax = p.ax[a];
        r.ay = p.ay[a];
        r.rough = rough;
        put(lwa::sa30(sa30_layout(nhyd_), r));
    }
}

void Holtemu::write_output() {
    const int nprof = t_.nprof;
    fr_.log({"ANZAHL DER UMGESETZTEN PROFILE : ", nprof});
    fr_.log({"NEUE DATEI WIRD ERSTELLT"});

    put(lwa::title("10", titel_[0]));
    put(lwa::title("11", titel_[1]));
    put(lwa::title("12", titel_[2]));
    put(lwa::title("13", titel_[3]));
    put(lwa::sa14(lwa::kSa14Plain, nhyd_, 2, nprof));
    put(lwa::sa15(lwa::kSa15Plain));

    for (int i = 1; i <= nprof; ++i) {
        Profile& p = t_.row(i);
        double dkuk = 0.0;
        double rk = 0.0;
        p.q = q_;
        const int np = p.ipe;

        // Distance to the next profile; the last one gets 1 m.
        if (i == nprof)
            p.rll = 1.0;
        else if (t_.row(i + 1).stat != p.stat)
            p.rll = std::fabs(t_.row(i + 1).stat - p.stat);
        p.rlf = p.rll;
        p.rlr = p.rll;

        // Overhangs: a small step back becomes a vertical wall, a larger
        // one makes the profile a special profile of its own.
        for (int k = 2; k <= np; ++k) {
            const std::size_t a = static_cast<std::size_t>(k);
            if (p.y[a] >= p.y[a - 1]) continue;
            if (tol::within(p.y[a], p.y[a - 1], kSmallStep))
                p.y[a] = p.y[a - 1];
            else
                p.idp = 65;
        }

        // The mean of the first and the last height; a profile without
        // points has none but zeros.
        const double zmid = np >= 1 ? (p.z[1] + p.z[static_cast<std::size_t>(np)]) * 0.5 : 0.0;
        if (p.idp > 9) rk = keinst(p, zmid);

        put(lwa::sa20(kSa20, "20", p.stat, p.ipe, p.rll, p.rlf, p.rlr));

        // The first profile never carries a special-profile code.
        if (i == 1) p.idp = 0;
        if (p.idp >= 10) {
            p.rkf = static_cast<float>(rk);
            if (p.idp == 11) dkuk = zmid;
        }

        lwa::Sa21 r;
        r.station = p.stat;
        r.q = p.q;
        r.rkl = p.rkl;
        r.rkf = p.rkf;
        r.rkr = p.rkr;
        r.zeta = p.zeta;
        r.dkuk = dkuk;
        r.rhk = p.rhk;
        r.sjod = p.sjod;
        r.idp = p.idp;
        put(lwa::sa21(kSa21, r));

        if (p.idp >= 70) put(lwa::sa29(p.hkru, p.bwu, p.rmu, p.wu));

        write_points(p, np);
    }

    put(lwa::sa40(1, 0, 100.0, 0.0, 0.001));
    put(lwa::sa99());

    // A record that could not be written (a full disk) fails the run.
    wspio::OutFile* out = fr_.units.out(conv::kOutUnit);
    if (out) out->flush();
    if (!out || out->failed()) output_fatal();
}

void Holtemu::run() {
    fr_.start();
    read_control();
    steering_pass();
    open_cross_sections();
    titel_[3] = conv::fixlen(naquer_, kTitleLen);
    {
        conv::UnitSource src(fr_.units, kXsUnit);
        CrossSectionPass pass(fr_, src, t_, naquer_);
        pass.run();
    }
    write_output();
    fr_.units.close(kSteerUnit);
    fr_.units.close(kXsUnit);
    fr_.units.close(conv::kOutUnit);
}

}  // namespace

void run() {
    Holtemu h;
    h.run();
}

}  // namespace holtemu
