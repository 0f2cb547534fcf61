// The third step of the run: the bank-full discharge of every profile. The
// list per profile is read station by station; the discharge at which the
// water level reaches the bank that is overflowed first is interpolated
// linearly between the last discharge below it and the first one above it.
// One record per station goes into the list of bank-full discharges
// (".MAX").
#include "common/fmtrec.hpp"
#include "resultfile/ergfile.hpp"
#include "resultlists/golmira.hpp"

namespace golmira {

namespace {

constexpr std::size_t kUebLen = 80;
constexpr std::string_view kHead = "  Station    Uf-li   Uf-re  Qmax       WSP     Tiefe";

bool blank(std::string_view s, int from, int to) { return wsp::all_blank(wsp::cols(s, from, to)); }
// The record of a station without any discharge.
bool no_flow_line(std::string_view s) { return erg::contains(s, "Keine Auswertung"); }
bool over_left(std::string_view s) { return column(s, 35) == '*' && column(s, 36) == '*'; }
bool over_right(std::string_view s) { return column(s, 43) == '*' && column(s, 44) == '*'; }

// Discharge, water level and depth of a record of a station.
struct Values {
    double Q = 0.0, W = 0.0, D = 0.0;
};
bool read_values(std::string_view line, Values& v) {
    static const fmtrec::Format F("(F6.1,4X,F6.2,2X,F8.2)");
    return fmtrec::read(F, line.substr(26, 44), {v.Q, v.W, v.D}) == fmtrec::Status::Ok;
}

class BankFull {
public:
    explicit BankFull(Run& r) : r_(r) {}
    void run();

private:
    bool next(std::string& line);
    void put(std::string_view rec) { r_.u.put(kUnitMax, rec); }
    void head();
    void no_flow(std::string_view line) { put(line.substr(0, 47)); }
    void not_evaluated(std::string_view first) { put(std::string(first.substr(0, 26)) + " Keine Auswertung"); }
    void never_reached(std::string_view first, std::string_view last, double depth);
    // Works through a station whose first record is `line`. Returns false
    // when the list ends with it; `pending` is then set when `line` holds
    // a record that the main loop must handle next.
    bool station(std::string& line, bool& pending);

    Run& r_;
    int counter_ = 2;
};

bool BankFull::next(std::string& line) {
    wspio::InFile* f = r_.u.in(kUnitUebIn);
    if (f == nullptr || !f->getline(line)) return false;
    line = fixlen(line, kUebLen);
    return true;
}

void BankFull::head() {
    put("~");
    put(kHead);
    put(" ");
}

void BankFull::never_reached(std::string_view first, std::string_view last, double depth) {
    static const fmtrec::Format F("(A26,1X,A16,A3,F6.2)");
    r_.u.put(kUnitMax, F, {first.substr(0, 26), last.substr(26, 16), " >>", depth});
    ++counter_;
}

bool BankFull::station(std::string& line, bool& pending) {
    static const fmtrec::Format F5("(10X,2F8.2,F6.2,4X,F6.2,2X,F8.2)");
    static const fmtrec::Format FAT("(A26,1X,A16,A3,F6.2)");
    static const fmtrec::Format FBF("(A26,F7.2,4X,F6.2,A3,F6.2)");

    r_.tool.log_list({"Neue Station", std::string_view(line).substr(0, 26)});
    double ULI = 0.0, URE = 0.0;
    Values first_v;
    if (fmtrec::read(F5, line, {ULI, URE, first_v.Q, first_v.W, first_v.D}) != fmtrec::Status::Ok) {
        // A number that printed as asterisks (too wide for its field even
        // without decimals: a water level of 100000 m or more) cannot be
        // read back.
        not_evaluated(line);
        return true;
    }
    if (over_left(line) || over_right(line)) {
        std::string text = line.substr(26, 16);
        text[8] = text[9] = ' ';  // the left mark
        r_.u.put(kUnitMax, FAT, {std::string_view(line).substr(0, 26), text, " <<", first_v.D});
        return true;
    }

    const std::string first = line;
    std::string prev = line;  // the station's last discharge record
    double prev_depth = first_v.D;
    for (;;) {
        if (!next(line) || line[0] == '#' || blank(line, 1, kUebLen)) {
            never_reached(first, prev, prev_depth);
            return false;
        }
        if (line[0] == '~') continue;
        if (no_flow_line(line)) {
            never_reached(first, prev, prev_depth);
            no_flow(line);
            return true;
        }
        if (!blank(line, 1, 10)) {
            never_reached(first, prev, prev_depth);
            pending = true;
            return true;
        }
        Values p, v;
        if (!read_values(prev, p) || !read_values(line, v)) {
            not_evaluated(first);
            return true;
        }
        const bool left = over_left(line), right = over_right(line);
        if (!left && !right) {
            prev = line;
            prev_depth = v.D;
            continue;
        }
        const double HB = left && right ? (ULI < URE ? ULI : URE) : left ? ULI : URE;
        double qmax = v.Q, dmax = v.D;
        if (v.W != p.W) {
            // Linear between the last discharge below the bank and the first
            // one above it. (Two equal water levels around the bank leave the
            // first discharge above it.)
            qmax = p.Q + (v.Q - p.Q) / (v.W - p.W) * (HB - p.W);
            dmax = p.D + (v.D - p.D) / (v.W - p.W) * (HB - p.W);
        }
        r_.u.put(kUnitMax, FBF, {std::string_view(first).substr(0, 26), qmax, HB, "   ", dmax});
        ++counter_;
        return true;
    }
}

void BankFull::run() {
    // Only the list per profile of this run counts: when step 2 did not
    // write it, a list of that name left by an earlier run is not read.
    const bool have_ueb = r_.ueb_written && r_.u.open_in(kUnitUebIn, r_.base + ".UEB");
    if (!r_.open_output(kUnitMax, r_.base + ".MAX")) {
        r_.tool.err_list({"**** FEHLER ERGEBNISDATEI ****"});
        r_.u.close(kUnitUebIn);
        return;
    }
    std::string line;
    bool more = false;
    if (have_ueb) {
        // The "~" records and the head.
        do {
            more = next(line);
        } while (more && line[0] == '~');
    }
    put("~");
    head();

    bool pending = false;
    while (more) {
        if (!pending && !next(line)) break;
        pending = false;
        if (line[0] == '~') continue;
        if (line[0] == '#') break;
        if (blank(line, 1, 10)) continue;
        if (counter_ >= 60) {
            for (int k = 0; k < 5; ++k) put(" ");
            head();
            counter_ = 2;
        }
        if (no_flow_line(line)) {
            no_flow(line);
            continue;
        }
        more = station(line, pending);
    }
    r_.u.close(kUnitUebIn);
    r_.u.close(kUnitMax);
}

}  // namespace

void aus(Run& r) { BankFull(r).run(); }

}  // namespace golmira
