// The third step of the run: the bank-full discharge of every profile. The
// list per profile is read station by station; a station's discharges are
// taken in ascending order (equal ones in the order of the runs), and the
// discharge at which the water level reaches the bank that is overflowed
// first is interpolated linearly between the largest discharge below it
// and the smallest one above it. One record per station goes into the list
// of bank-full discharges (".MAX").
#include <algorithm>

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

// One discharge of a station: its values and its overflow marks.
struct Discharge {
    double Q = 0.0, W = 0.0, D = 0.0;
    bool left = false, right = false;
    bool marked() const { return left || right; }
};

class BankFull {
public:
    explicit BankFull(Run& r) : r_(r) {}
    void run();

private:
    bool next(std::string& line);
    bool values(std::string_view line, bool first, UebValues& v) const;
    void put(std::string_view rec) { r_.u.put(kUnitMax, rec); }
    void head();
    void no_flow(std::string_view line) { put(line.substr(0, 47)); }
    // Works through a station whose first record is `line`. Returns false
    // when the list ends with it; `pending` is then set when `line` holds
    // a record that the main loop must handle next.
    bool station(std::string& line, bool& pending);
    void evaluate(std::string_view first, double ULI, double URE, std::vector<Discharge> q);

    Run& r_;
    int counter_ = 2;
    // Index of the line read last among the records after the head of the
    // list per profile (the values of step 2 go by it).
    long index_ = -1;
};

bool BankFull::next(std::string& line) {
    wspio::InFile* f = r_.u.in(kUnitUebIn);
    if (f == nullptr || !f->getline(line)) return false;
    line = fixlen(line, kUebLen);
    ++index_;
    return true;
}

// The values of the record read last: those step 2 computed for it, or,
// for a list it did not write, its printed fields (false when they do not
// read).
bool BankFull::values(std::string_view line, bool first, UebValues& v) const {
    if (index_ >= 0 && static_cast<std::size_t>(index_) < r_.ueb_values.size()) {
        if (const std::optional<UebValues>& x = r_.ueb_values[static_cast<std::size_t>(index_)]) {
            v = *x;
            return true;
        }
    }
    static const fmtrec::Format F1("(10X,2F8.2,F6.2,4X,F6.2,2X,F8.2)");
    static const fmtrec::Format F2("(F6.1,4X,F6.2,2X,F8.2)");
    if (first) return fmtrec::read(F1, line, {v.ULI, v.URE, v.Q, v.W, v.D}) == fmtrec::Status::Ok;
    return fmtrec::read(F2, line.substr(26, 44), {v.Q, v.W, v.D}) == fmtrec::Status::Ok;
}

void BankFull::head() {
    put("~");
    put(kHead);
    put(" ");
}

bool BankFull::station(std::string& line, bool& pending) {
    r_.tool.log_list({"Neue Station", std::string_view(line).substr(0, 26)});
    const std::string first = line;
    UebValues v;
    bool readable = values(line, true, v);
    const double ULI = v.ULI, URE = v.URE;
    std::vector<Discharge> q{{v.Q, v.W, v.D, over_left(line), over_right(line)}};

    // The station's further discharges (continuation records).
    bool more = true, no_flow_next = false;
    for (;;) {
        if (!next(line) || line[0] == '#' || blank(line, 1, kUebLen)) {
            more = false;
            break;
        }
        if (line[0] == '~') continue;
        if (no_flow_line(line)) {
            no_flow_next = true;
            break;
        }
        if (!blank(line, 1, 10)) {
            pending = true;
            break;
        }
        if (!values(line, false, v)) readable = false;
        q.push_back({v.Q, v.W, v.D, over_left(line), over_right(line)});
    }

    if (readable) {
        evaluate(first, ULI, URE, std::move(q));
    } else {
        // A number that printed as asterisks in a list not written by this
        // run cannot be read back.
        put(std::string(std::string_view(first).substr(0, 26)) + " Keine Auswertung");
    }
    if (no_flow_next) no_flow(line);
    return more;
}

void BankFull::evaluate(std::string_view first, double ULI, double URE, std::vector<Discharge> q) {
    static const fmtrec::Format FAT("(A26,1X,F6.2,4X,F6.2,A3,F6.2)");
    static const fmtrec::Format FBF("(A26,F7.2,4X,F6.2,A3,F6.2)");
    const std::string_view text = first.substr(0, 26);  // station and banks

    // Ascending discharges, equal ones in the order of the runs.
    std::stable_sort(q.begin(), q.end(), [](const Discharge& a, const Discharge& b) { return a.Q < b.Q; });

    if (q.front().marked()) {
        // Above the bank at once: the smallest discharge.
        r_.u.put(kUnitMax, FAT, {text, q.front().Q, q.front().W, " <<", q.front().D});
        return;
    }
    for (std::size_t k = 1; k < q.size(); ++k) {
        const Discharge& p = q[k - 1];
        const Discharge& c = q[k];
        if (!c.marked()) continue;
        const double HB = c.left && c.right ? (ULI < URE ? ULI : URE) : c.left ? ULI : URE;
        double qmax = c.Q, dmax = c.D;
        if (c.W != p.W) {
            // Linear between the largest discharge below the bank and the
            // smallest one above it. (Two equal water levels around the
            // bank leave the discharge above it.)
            qmax = p.Q + (c.Q - p.Q) / (c.W - p.W) * (HB - p.W);
            dmax = p.D + (c.D - p.D) / (c.W - p.W) * (HB - p.W);
        }
        r_.u.put(kUnitMax, FBF, {text, qmax, HB, "   ", dmax});
        ++counter_;
        return;
    }
    // Never reached: the largest discharge.
    r_.u.put(kUnitMax, FAT, {text, q.back().Q, q.back().W, " >>", q.back().D});
    ++counter_;
}

void BankFull::run() {
    // Only the list per profile of this run counts: when step 2 did not
    // write it, a list of that name left by an earlier run is not read.
    const bool have_ueb = r_.ueb_written && r_.u.open_in(kUnitUebIn, r_.base + ".UEB");
    if (!r_.open_output(kUnitMax, r_.base + std::string(kMaxEnding))) {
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
        index_ = -1;  // the records after the head count from 0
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
