#include "converters/holtemu/xsection.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace holtemu {

namespace {

using conv::cols;
using conv::Free;
using fmtrec::Status;

// The keywords of the cross-section file, in the order they are tried: the
// first one whose characters all equal the first characters of the line's
// keyword wins ("KS " needs the blank, so "KS-ZON" is not a KS block).
enum class Kw {
    KsDef, Ende, Profil, Gerinn, Wehr, Geschl, Kreis, Gefael, Kilome, Links, Rechts,
    Ksl, Ksohle, Ksr, Einlau, XKoo, YKoo, Ks, Ax, Ay, Dp, KsZon, DvwkK, None
};

Kw keyword_of(std::string_view buff) {
    struct Entry {
        std::string_view word;
        Kw kw;
    };
    static const Entry table[] = {
        {"KS-DEF", Kw::KsDef}, {"ENDE", Kw::Ende},     {"PROFIL", Kw::Profil}, {"GERINN", Kw::Gerinn},
        {"WEHR", Kw::Wehr},    {"GESCHL", Kw::Geschl}, {"KREIS", Kw::Kreis},   {"GEFAEL", Kw::Gefael},
        {"KILOME", Kw::Kilome}, {"LINKS ", Kw::Links},  {"RECHTS", Kw::Rechts}, {"KSL", Kw::Ksl},
        {"KSOHLE", Kw::Ksohle}, {"KSR", Kw::Ksr},       {"EINLAU", Kw::Einlau}, {"X-KOO ", Kw::XKoo},
        {"Y-KOO ", Kw::YKoo},  {"KS ", Kw::Ks},         {"AX", Kw::Ax},         {"AY", Kw::Ay},
        {"DP", Kw::Dp},        {"KS-ZON", Kw::KsZon},   {"DVWK-K", Kw::DvwkK},
    };
    std::string key = conv::fixlen(cols(buff, 1, 6), 6);
    conv::ucase(key, 6);
    for (const Entry& e : table)
        if (key.compare(0, e.word.size(), e.word) == 0) return e.kw;
    return Kw::None;
}

// The vegetation classes of DVWK-K lines.
struct Vegetation {
    std::string_view name;
    float ax, ay, dp;
};
constexpr Vegetation kVegetation[] = {
    {"K1", 0.02f, 0.02f, 0.007f}, {"K2", 0.3f, 0.3f, 0.03f}, {"K3", 0.2f, 0.2f, 0.045f},
    {"K4", 3.0f, 3.0f, 0.07f},    {"K5", 6.0f, 6.0f, 0.35f}, {"K6", 15.0f, 10.0f, 0.75f},
    {"K7", 7.0f, 7.0f, 3.5f},     {"K8", 10.0f, 10.0f, 1.0f},
};

}  // namespace

// ------------------------------------------------------------ profile row

Profile::Profile() {
    for (auto& c : pcode) c = {' ', ' '};
}

void Profile::set_code(int k, std::string_view c) {
    const std::string two = conv::fixlen(c, 2);
    pcode[static_cast<std::size_t>(k)] = {two[0], two[1]};
}

// ------------------------------------------------------------ line reader

Status readbuf(conv::Frame& fr, conv::LineSource& src, int& iend, std::string& buff, std::string_view fname) {
    for (;;) {
        const Status st = src.next(buff);
        if (st == Status::End) {
            fr.err({"      DATEI-ENDE ERREICHT"});
            iend = 1;
            return st;
        }
        if (st == Status::Error) {
            fr.err({"**** Lesefehler Datei ", conv::fixlen(fname, 12), " ****"});
            fr.err({buff});
            return st;
        }
        fr.log({buff});
        if (buff[0] == '#' || buff[0] == '$' || buff.compare(0, 2, "  ") == 0 || buff.compare(0, 6, "VERMES") == 0)
            continue;
        return st;
    }
}

// ------------------------------------------------------------ free format

bool straddles(std::string_view line, int from, int to) {
    const auto number_char = [&](int col) {
        if (col < 1 || col > static_cast<int>(line.size())) return false;
        const char c = line[static_cast<std::size_t>(col - 1)];
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    if (number_char(from - 1) && number_char(from)) return true;
    return to > 0 && number_char(to) && number_char(to + 1);
}

bool ahead_of_field(std::string_view line, int first, int from) {
    for (int col = std::max(first, 1); col < from && col <= static_cast<int>(line.size()); ++col) {
        const char c = line[static_cast<std::size_t>(col - 1)];
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') return true;
    }
    return false;
}

std::vector<std::optional<std::string_view>> free_values(std::string_view field) {
    std::vector<std::optional<std::string_view>> r;
    std::size_t p = 0;
    const std::size_t n = field.size();
    auto skip_blanks = [&] {
        while (p < n && wsp::is_blank(field[p])) ++p;
    };
    skip_blanks();
    while (p < n) {
        const char c = field[p];
        if (c == '/') break;
        if (c == ',') {
            r.emplace_back(std::nullopt);
            ++p;
            skip_blanks();
            continue;
        }
        const std::size_t b = p;
        while (p < n && !wsp::is_blank(field[p]) && field[p] != ',' && field[p] != '/') ++p;
        r.emplace_back(field.substr(b, p - b));
        skip_blanks();
        if (p < n && field[p] == ',') {
            ++p;
            skip_blanks();
        }
    }
    return r;
}

// ---------------------------------------------------- composite roughness

double keinst(const Profile& p, double h) {
    double sp = 0.0;
    double st = 0.0;
    const int np = std::min(p.ipe, MAXPKT);
    for (int k = 1; k < np; ++k) {
        const std::size_t a = static_cast<std::size_t>(k);
        const double za = p.z[a], zb = p.z[a + 1];
        const double dy = p.y[a + 1] - p.y[a];
        const double dz = zb - za;
        double perim = 0.0;
        if (za <= h && zb <= h) {
            perim = std::sqrt(dy * dy + dz * dz);
        } else if (za <= h && h < zb) {
            const double dh = h - za;
            const double w = std::fabs(dz) > 0.000001 ? dy * dh / dz : 0.0;
            perim = std::sqrt(w * w + dh * dh);
        } else if (zb < h && h < za) {
            const double dh = h - zb;
            const double w = std::fabs(dz) > 0.000001 ? dy * dh / (-dz) : 0.0;
            perim = std::sqrt(w * w + dh * dh);
        } else {
            continue;  // both points dry
        }
        sp += perim;
        // A segment without a roughness value of its own adds its length to
        // the wetted perimeter only.
        const double ks = p.rkst[a];
        if (ks > 0.0001) st += perim / std::pow(ks, 1.5);
    }
    return st > 0.001 ? std::pow(sp / st, 2.0 / 3.0) : 0.0;
}

// ------------------------------------------------------- cross-section pass

CrossSectionPass::CrossSectionPass(conv::Frame& fr, conv::LineSource& src, Tables& t, std::string naquer)
    : fr_(fr), src_(src), t_(t), naquer_(std::move(naquer)) {}

void CrossSectionPass::run() {
    t_.nprof = 0;
    for (;;) {
        if (readbuf(fr_, src_, iend_, buff_, naquer_) == Status::Error) line_fail("", true);
        if (iend_) break;
        keyword_line();
        if (done_) break;
    }
    // The last profile's banks are marked as a PROFIL line would.
    mark_banks();
}

void CrossSectionPass::read_fail() {
    line_fail(fmtrec::list({"*****  Lesefehler Datei ", conv::fixlen(naquer_, 60), " ****"}), false);
}

void CrossSectionPass::line_fail(const std::string& message, bool name_file) {
    std::vector<std::string> records;
    if (!message.empty()) records.push_back(message);
    if (name_file) records.push_back(fmtrec::list({"     Datei : ", conv::trim_right(naquer_)}));
    records.push_back(fmtrec::list({"     Zeile : ", src_.line_number()}));
    if (t_.nprof >= 1) records.push_back(fmtrec::list({"     Station : ", fmtrec::shortest(t_.row(t_.nprof).stat)}));
    for (const std::string& r : records) fr_.tool.err(r);
    fr_.fatal({});
}

void CrossSectionPass::limit_fail(std::string_view message, std::string_view name, int value) {
    fr_.log({message});
    fr_.fatal({fmtrec::list({message}), conv::limit_record(name, value)});
}

void CrossSectionPass::field(std::string_view text, std::initializer_list<Free> targets) {
    if (conv::read_free(text, targets) != Status::Ok) read_fail();
}

void CrossSectionPass::numbers(int from, int to, std::initializer_list<Free> targets) {
    if (straddles(buff_, from, to)) read_fail();
    field(to > 0 ? cols(buff_, from, to) : from_column(buff_, from), targets);
}

void CrossSectionPass::mark_banks() {
    if (t_.nprof < 1) return;
    Profile& p = t_.row(t_.nprof);
    const int n = std::min(nwert_, MAXPKT);
    for (int k = 1; k <= n; ++k) {
        if (k == ilinks_) p.set_code(k, "LU");
        if (k == irechts_) p.set_code(k, "RU");
    }
}

void CrossSectionPass::new_profile() {
    mark_banks();
    ilinks_ = 0;
    irechts_ = 0;
    if (t_.nprof >= MAXPRF) limit_fail("*** Profilanzahl zu gross ***", "MAXPRF", MAXPRF);
    ++t_.nprof;
}

// A point count: 0 up to the table's size.
int CrossSectionPass::point_count(int from) {
    int n = t_.row(t_.nprof).ipe;
    numbers(from, 0, {n});
    if (n < 0 || n > MAXPKT) limit_fail("*** Punktanzahl unzulaessig ***", "MAXPKT", MAXPKT);
    return n;
}

// The point number of a DVWK-K line: 1 up to the size of the class-name
// table.
int CrossSectionPass::class_point(int from, int to) {
    int j = 0;
    numbers(from, to, {j});
    if (j < 1 || j > MAXKS) limit_fail("*** Punktnummer unzulaessig ***", "MAXKS", MAXKS);
    return j;
}

void CrossSectionPass::keyword_line() {
    const int i = t_.nprof;
    Profile& p = t_.row(i);
    const std::string_view b = buff_;
    const Kw kw = keyword_of(b);
    // Before the first PROFIL line there is no profile: only the roughness
    // classes and the end of the file count there.
    if (i == 0 && kw != Kw::KsDef && kw != Kw::Ende && kw != Kw::Profil) return;
    switch (kw) {
        case Kw::KsDef: {
            std::string name(3, ' ');
            float value = 0.0f, second = 0.0f;
            field(cols(b, 8, 10), {conv::text(name, 3)});
            numbers(12, 18, {value});
            numbers(20, 28, {second});
            if (static_cast<int>(classes_.size()) >= MAXKS)
                limit_fail("*** Anzahl Rauheitsklassen zu gross ***", "MAXKS", MAXKS);
            classes_.push_back({name, value});
            break;
        }
        case Kw::Ende:
            done_ = true;
            break;
        case Kw::Profil:
            new_profile();
            break;
        case Kw::Gerinn:
            p.ipe = point_count(8);
            break;
        case Kw::Wehr: {
            int type = 0;
            double ref = 0.0;
            float fifth = 0.0f;
            numbers(5, 0, {type, p.rmu, p.hkru, ref, fifth, p.bwu});
            p.wu = p.hkru - ref;
            // The code is written in two columns; a type that would take it
            // beyond the integer range is held at the range's end.
            const long long code = 70LL + type;
            p.idp = code > 2147483647LL ? 2147483647 : static_cast<int>(code);
            break;
        }
        case Kw::Geschl:
            p.ipe = point_count(12);
            p.idp = 11;
            break;
        case Kw::Kreis: {
            double diameter = 0.0;
            numbers(8, 0, {diameter, p.rkf, p.sjod});
            p.rhk = diameter * 0.5;
            p.idp = 10;
            break;
        }
        case Kw::Gefael:
            numbers(10, 0, {p.sjod});
            break;
        case Kw::Kilome: {
            double km = std::numeric_limits<double>::quiet_NaN();  // stays so for an empty value
            numbers(11, 0, {km});
            if (!std::isnan(km)) p.stat = km * 1000.0;
            break;
        }
        case Kw::Links:
            numbers(6, 0, {ilinks_});
            break;
        case Kw::Rechts:
            numbers(7, 0, {irechts_});
            break;
        case Kw::Ksl:
            numbers(5, 0, {p.rkl});
            break;
        case Kw::Ksohle:
            numbers(7, 0, {p.rkf});
            break;
        case Kw::Ksr:
            numbers(5, 0, {p.rkr});
            break;
        case Kw::Einlau: {
            // The loss coefficient belongs to the profile that follows.
            float zeta = i < MAXPRF ? t_.row(i + 1).zeta : 0.0f;
            numbers(15, 0, {zeta});
            if (i < MAXPRF) t_.row(i + 1).zeta = zeta;
            break;
        }
        case Kw::XKoo:
            nwert_ = p.ipe;
            block(nwert_, 5, p.y);
            break;
        case Kw::YKoo:
            nwert_ = p.ipe;
            block(nwert_, 5, p.z);
            break;
        case Kw::Ks:
            // One value per segment: the last point repeats the one before.
            nwert_ -= 1;
            block(nwert_, 3, p.rkst);
            if (nwert_ >= 1 && nwert_ < MAXPKT)
                p.rkst[static_cast<std::size_t>(nwert_ + 1)] = p.rkst[static_cast<std::size_t>(nwert_)];
            break;
        case Kw::Ax:
            block(nwert_, 6, p.ax);
            break;
        case Kw::Ay:
            block(nwert_, 6, p.ay);
            break;
        case Kw::Dp:
            block(nwert_, 6, p.dp);
            break;
        case Kw::KsZon: {
            int j = 0;
            numbers(13, 16, {j});
            std::string name(3, ' ');
            field(cols(b, 34, 36), {conv::text(name, 3)});
            // A zone number outside 1..50 names no zone.
            if (j < 1 || j > MAXKS) break;
            for (const ClassEntry& c : classes_)
                if (c.name == name) {
                    p.rkst[static_cast<std::size_t>(j)] = c.value;
                    break;
                }
            break;
        }
        case Kw::DvwkK: {
            const int j = class_point(13, 16);
            int unused = 0;
            numbers(22, 26, {unused});
            std::string name(2, ' ');
            field(cols(b, 34, 35), {conv::text(name, 2)});
            for (const Vegetation& v : kVegetation)
                if (v.name == name) {
                    const std::size_t k = static_cast<std::size_t>(j);
                    p.ax[k] = v.ax;
                    p.ay[k] = v.ay;
                    p.dp[k] = v.dp;
                    break;
                }
            break;
        }
        case Kw::None:
            break;
    }
}

// The values come from the value field of the keyword line (selector 3:
// from column 3, else from column 8, to the end of the line), then from the
// same columns of as many following lines as are needed; those are read
// here, whole, without echo, passing over lines with "#" or "?" in column 1.
// A value that does not read ends the run.
template <class Table>
void CrossSectionPass::block(int n, int selector, Table& tab) {
    if (n <= 0) return;
    n = std::min(n, MAXPKT);
    // A number across the start of the keyword line's value field, or one
    // between the keyword and the field (columns 3 to 7 of X-KOO, Y-KOO, AX,
    // AY and DP): the line does not read. The lines that continue the block
    // are read from the same column; their first columns are not read.
    if (straddles(buff_, selector == 3 ? 3 : 8)) read_fail();
    if (selector != 3 && ahead_of_field(buff_, 3, 8)) read_fail();
    // The keyword line, named in the log when the end of the file cuts the
    // block off.
    const int key_line = src_.line_number();
    const std::string key_text = buff_;
    int got = 0;
    for (;;) {
        const std::string_view fieldtext = from_column(buff_, selector == 3 ? 3 : 8);
        for (const std::optional<std::string_view>& v : free_values(fieldtext)) {
            if (got == n) break;
            ++got;
            if (!v) continue;  // an empty value leaves its point unchanged
            typename Table::value_type x = 0;
            if (fmtrec::read_list(*v, {x}) != Status::Ok)
                line_fail(fmtrec::list({"*****  Lesefehler Datei UP-BLOCK ****"}), true);
            tab[static_cast<std::size_t>(got)] = x;
        }
        if (got == n) return;
        std::string line;
        do {
            const Status st = src_.next(line);
            if (st == Status::End) {
                // The run ends with the stop code UP-BLOCK shown to the user.
                fr_.log_data_end(key_line, key_text);
                fr_.err({" DATEI-ENDE UEBERSCHRITTEN "});
                std::fputs("STOP UP-BLOCK\n", stderr);
                std::fflush(stderr);
                fr_.fatal({});
            }
            if (st == Status::Error) line_fail(fmtrec::list({"*****  Lesefehler Datei UP-BLOCK ****"}), true);
        } while (!line.empty() && (line[0] == '#' || line[0] == '?'));
        buff_ = line;
    }
}

}  // namespace holtemu
