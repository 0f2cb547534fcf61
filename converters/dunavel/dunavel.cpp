/*
 * Drives one DUNAVEL run. run reads the four control-file lines, opens the geometry, steady-flow
 * and output files, and picks the geometry layout. It then hands the geometry source to the
 * geometry or report reader, followed by the flow reading and the LWA output. The line reader
 * readbuf passes over lines beginning with 'S' or a blank, and treats end of file or a line
 * beginning "en" as the end by setting iend to 1. direct instead takes the next line as it stands,
 * and any read or free-format failure ends the run through read_fail.
 */
#include "converters/dunavel/dunavel.hpp"

#include <memory>
#include <string>
#include <string_view>

#include "converters/dunavel/converter.hpp"
#include "converters/frame.hpp"

namespace dunavel {

// ------------------------------------------------------------ line reader

void readbuf(conv::Frame& fr, conv::LineSource& src, int& iend, int& nerr, std::string& buff, std::string_view fname) {
    // The loop repeats only for passed-over lines; every other path returns after one read.
    for (;;) {
        const fmtrec::Status st = src.next(buff);
        if (st == fmtrec::Status::End) {
            fr.log({"      DATEI-ENDE ERREICHT"});
            iend = 1;
            return;
        }
        // A read error returns with the line as read and iend unchanged, so the caller gets that
        // line; errors count across calls, and the 26th is fatal.
        if (st == fmtrec::Status::Error) {
            fr.err({"**** Lesefehler Datei ", conv::fixlen(fname, 12), " ****"});
            fr.err({buff});
            ++nerr;
            if (nerr > 25)
                fr.fatal({fmtrec::list({"!!!! Datei darf keinen Schreibschutz haben !!!!"}), fmtrec::list({" "})});
            return;
        }
        if (buff[0] == 'S' || buff[0] == ' ') continue;
        if (buff.compare(0, 2, "en") == 0) {
            fr.log({"      DATEI-ENDE ERREICHT"});
            iend = 1;
            return;
        }
        // Only the first '*' of a kept line is blanked: "12*3*" becomes "12 3*".
        const std::size_t star = buff.find('*');
        if (star != std::string::npos) buff[star] = ' ';
        return;
    }
}

namespace {

using conv::Free;
using fmtrec::Status;

}  // namespace

// ------------------------------------------------------------------ start

void Dunavel::read_control() {
    static const fmtrec::Format A60("(A60)");
    std::string line;
    // Each file name comes from the first 60 columns of its line and is then brought to 80
    // characters.
    auto name_line = [&](std::string& target) {
        std::string s;
        fmtrec::read(A60, line, {fmtrec::text(s, 60)});
        target = conv::fixlen(s, kNameLen);
    };

    // The control lines come in a fixed order: geometry file, unit word, steady-flow file, output
    // file.
    if (!fr_.control_line(line)) fr_.control_fatal();
    name_line(nastr_);

    if (!fr_.control_line(line)) fr_.control_fatal();
    unit_word_ = std::string(6, ' ');
    if (conv::read_free(line, {conv::text(unit_word_, 6)}) != Status::Ok) fr_.control_fatal();

    if (!fr_.control_line(line)) fr_.control_fatal();
    name_line(naflow_);

    if (!fr_.control_line(line))
        fr_.fatal(
            {fmtrec::list({"*****  PROFIL-DATEI NICHT LESBAR *****"}), fmtrec::list({"       nastr = ", nastr_})});
    name_line(naout_);
}

void Dunavel::open_files() {
    fr_.log({" PROFIL  - DATEI : ", conv::trim_right(nastr_)});
    fr_.log({" Einheiten       : ", unit_word_});
    fr_.log({" ABFLUSS - DATEI : ", conv::trim_right(naflow_)});
    fr_.log({" AUSGABE - DATEI : ", conv::trim_right(naout_)});

    // Any unit word not beginning with "meter" counts as feet, so a file length of 10 becomes
    // 3.048 metres.
    factor_ = unit_word_.compare(0, 5, "meter") == 0 ? 1.0 : 0.3048;
    fr_.log({"feet = ", fmtrec::shortest(factor_)});

    // choose_layout reads the geometry file's first line and rewinds it before geo_ is built on
    // that unit.
    const bool opened = fr_.open_input(kGeoUnit, nastr_);
    choose_layout(opened);
    if (!opened)
        fr_.fatal(
            {fmtrec::list({"*****  PROFIL-DATEI NICHT LESBAR *****"}), fmtrec::list({"       nastr = ", nastr_})});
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
    // nhyd_ is 3 for a geometry file and 1 for a text report.
    nhyd_ = datyp_ == "G0" ? 3 : 1;
    fr_.log({"DATYP ", datyp_});
}

// ------------------------------------------------------------ line reading

// A data line read as it stands, without passing over any line; the end of
// the file here is a read failure.
void Dunavel::direct() {
    if (src_->next(buff_) != Status::Ok) read_fail();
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

void Dunavel::readbuf() { dunavel::readbuf(fr_, *src_, iend_, nerr_, buff_, fname_); }

void Dunavel::run() {
    fr_.start();
    read_control();
    open_files();

    // The geometry reading takes its lines from src_, and read_fail names fname_ in its message;
    // iend_ starts at 0, so no end has been seen yet.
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

// Builds one converter and runs it once.
void run() {
    Dunavel d;
    d.run();
}

}  // namespace dunavel
