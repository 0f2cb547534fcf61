// DUNAVEL: the geometry file and the text report, read into the profile
// table.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/tolerance.hpp"
#include "converters/dunavel/converter.hpp"

namespace dunavel {

namespace {

using conv::cols;
using fmtrec::Status;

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

// The reach of a "River Reach=" line: river and reach without the blanks
// that pad them ("Beaver Creek    ,Kentwood        " gives
// "Beaver Creek,Kentwood").
std::string reach_name(std::string_view buff) {
    const std::string_view text = from(buff, 13);
    const std::size_t c = text.find(',');
    if (c == std::string_view::npos) return bare(text);
    return bare(text.substr(0, c)) + "," + bare(text.substr(c + 1));
}

// The roughness of a Manning value: a value above 0 and below 1.0 is a
// Manning n and gives its Strickler value 1/n, a value of 1.0 or more is
// a Strickler value already; 0 gives none (0).
double strickler(double v) {
    if (v == 0.0) return 0.0;
    return v < 1.0 ? 1.0 / v : v;
}

}  // namespace

void Dunavel::log_version(const std::string& v) {
    static const fmtrec::Format F("(A10,A15)");
    fr_.tool.log(fmtrec::write(F, {"Version : ", v}).front());
}

// The points block: N pairs (station across, elevation), five pairs to a
// line in 8-column fields.
void Dunavel::points(Profile& p, int n) {
    if (n <= 0 || n > MAXPKT) {
        fr_.log({"*** Punktanzahl unzulaessig ***"});
        fr_.log({"    letzte Station: ", fmtrec::shortest(p.stat)});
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
        fr_.log({"    letzte Station: ", fmtrec::shortest(stat)});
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
            if (val[k] != 0.0 && tol::closer(p.y[j], man.sta[k], 0.001)) p.rough[j] = val[k];
        p.y[j] *= f;
        p.z[j] *= f;
        if (j == 0 || !banks) continue;
        if (tol::closer(p.y[j], bl, 0.001) && p.pcode[j - 1] != "LU") p.pcode[j] = "LU";
        if (tol::closer(p.y[j], br, 0.001)) p.pcode[j] = "RU";
        if (p.pcode[j - 1] == "RU" && p.pcode[j] == "RU") p.pcode[j - 1] = "  ";
    }
}

// Ends the run when the tables hold no further profile (the one at
// `stat` would be the 1999th).
void Dunavel::check_room(double stat) {
    if (static_cast<int>(prof_.size()) >= MAXPRF) {
        fr_.log({"*** Profilanzahl zu gross ***"});
        fr_.fatal({fmtrec::list({"*** Profilanzahl zu gross ***"}),
                   fmtrec::list({"    letzte Station: ", fmtrec::shortest(stat)}),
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
    fr_.log({"  station : ", fmtrec::shortest(p.stat)});

    Next at = entry_line();
    while (at == Next::Line && !starts(buff_, 1, "#Sta")) at = entry_line();
    if (at != Next::Line) {
        // no points: a structure
        fr_.log({"  Bauwerk Typ " + std::to_string(item_type) + " uebergangen, station : ", fmtrec::shortest(p.stat)});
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
    if (!have_mann) fr_.log({"  ohne Manning-Werte (#Mann=), Rauheit 0 : station : ", fmtrec::shortest(p.stat)});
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
    for (;;) {
        const Status st = src_->next(buff_);
        if (st == Status::End) {
            fr_.log({"      DATEI-ENDE ERREICHT"});
            iend_ = 1;
            return;
        }
        if (st != Status::Ok) read_fail();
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
        fr_.log({"  station : ", fmtrec::shortest(p.stat)});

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

}  // namespace dunavel
