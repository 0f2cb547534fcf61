// The second step of the run: from the list per discharge (".WKM") the
// station list ("statlist.lis": the distinct stations in ascending order),
// the list per profile (".ueb": every discharge of a station with water
// level, depth, widths and marks, and a legend of the marks) and the
// spreadsheet table (".XLX": one row of water levels per station, one
// column per discharge).
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/fmtrec.hpp"
#include "resultlists/golmira.hpp"

namespace golmira {

namespace {

using Rec = WkmRec;

// A record of the list per discharge by its printed fields (the branch
// number is not needed).
bool read_rec(std::string_view line, Rec& x) {
    static const fmtrec::Format F("(F10.2,F6.2,2F7.2,A2,F7.2,A2,F7.2,2X,A,F6.2,F7.2,1X,A,F6.2)");
    return fmtrec::read(F, line,
                        {x.S, x.Q, x.W, x.ULI, fmtrec::text(x.over_l, 2), x.URE, fmtrec::text(x.over_r, 2), x.D,
                         fmtrec::text(x.MARKL, 1), x.BLI, x.BRE, fmtrec::text(x.MARKR, 1), x.FROU}) ==
           fmtrec::Status::Ok;
}

bool read_station(std::string_view line, double& s) {
    static const fmtrec::Format F("(F10.2)");
    return fmtrec::read(F, line, {s}) == fmtrec::Status::Ok;
}

char first_char(const std::string& s) { return s.empty() ? ' ' : s[0]; }

// The records of the list per discharge, read one after the other. Each
// data record comes with the values step 1 computed for it; a list that
// step 1 of this run did not write is taken by its printed fields (records
// that do not read have no values there).
struct WkmList {
    std::vector<std::string> lines;
    std::vector<std::optional<Rec>> recs;
    bool whole = false;  // recs hold the values step 1 computed
    std::size_t cur = 0;

    void take(std::vector<std::string> all, const std::vector<std::optional<Rec>>& values) {
        lines = std::move(all);
        // The data records begin after the "~" records and the head.
        std::size_t start = 0;
        while (start < lines.size() && first_char(lines[start]) == '~') ++start;
        if (start < lines.size()) ++start;
        whole = lines.size() - start == values.size();
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (whole && k >= start) {
                recs.push_back(values[k - start]);
                continue;
            }
            Rec x;
            recs.push_back(read_rec(lines[k], x) ? std::optional<Rec>(std::move(x)) : std::nullopt);
        }
    }
    bool next(std::string& s) {
        if (cur >= lines.size()) return false;
        s = lines[cur++];
        return true;
    }
    // Station and branch number of the record read last (for the station
    // list); false when they do not read.
    bool key(double& S, int& N) const {
        static const fmtrec::Format F("(F10.2,62X,I4)");
        if (whole) {
            const std::optional<Rec>& x = recs[cur - 1];
            if (x) {
                S = x->S;
                N = x->IVZ;
            }
            return x.has_value();
        }
        return fmtrec::read(F, lines[cur - 1], {S, N}) == fmtrec::Status::Ok;
    }
    // The station of the record read last.
    bool station(double& S) const {
        if (whole) {
            int N = 0;
            return key(S, N);
        }
        return read_station(lines[cur - 1], S);
    }
    // Passes over the "~" records and the record after them (the head).
    bool past_head() {
        std::string s;
        do {
            if (!next(s)) return false;
        } while (first_char(s) == '~');
        return true;
    }
};

class PerProfile {
public:
    explicit PerProfile(Run& r) : r_(r) {}
    void run();

private:
    bool build_station_list(WkmList& w);
    bool find_start(WkmList& w, double& L);
    bool next_value(double& L);
    double stands_for(double L) const;
    void station(const WkmList& w, double L, bool first);
    void legend();
    void close_all();
    void list_failure();
    void put_ueb(const fmtrec::Format& f, std::initializer_list<fmtrec::Item> items,
                 std::optional<UebValues> values);

    Run& r_;
    // The values written to the station list, each with the station it
    // stands for (a value just below a station stands for that station).
    std::vector<std::pair<double, double>> listed_;
};

void PerProfile::close_all() {
    for (int unit : {kUnitStations, kUnitWkmIn, kUnitUeb, kUnitXlx}) r_.u.close(unit);
}

void PerProfile::list_failure() {
    r_.no_station_list = true;
    r_.tool.log_list({" Fehler bei Erstellen der Stationsliste"});
    r_.tool.log_list({" Vermutl. zuviele Fehlermeldungen in der *.ERG"});
    r_.tool.log_list({});
    r_.tool.err_list({" Fehler bei Erstellen der Stationsliste"});
    close_all();
}

// The station list: every station of the list per discharge once, in the
// order the branches come in. One station is pending at a time; it goes
// into the list when a higher station of its branch follows, when another
// branch begins and at the end. A branch that begins, for the first time or
// again, with a higher number and a first station above the pending one goes
// on as the branch before it; any other branch that begins puts the pending
// station into the list and starts just below its first station (the value
// pending is that station less 0.001, which stands for the station; the
// next station of the branch lists it). A branch whose first station is the
// pending one changes nothing, and so does a station the list holds
// already: the later discharge runs add only the stations the earlier ones
// did not list. Stations that round to the same centimetre are one.
bool PerProfile::build_station_list(WkmList& w) {
    std::string rec;
    if (!w.past_head() || !w.next(rec)) return false;
    double P = 0.0;  // the pending value
    int B = 0;       // branch number of the last record read
    if (!w.key(P, B)) {
        B = 0;
        if (!w.station(P)) return false;
    }
    double P_station = P;  // the station the pending value stands for
    double last = P;       // the station read last
    const auto is_listed = [&](double s) {
        return std::any_of(listed_.begin(), listed_.end(),
                           [s](const std::pair<double, double>& v) { return same_station(v.second, s); });
    };
    const auto put_pending = [&] {
        if (is_listed(P_station)) return;
        r_.u.list(kUnitStations, {fmtrec::shortest(P)});
        listed_.emplace_back(P, P_station);
    };
    const auto pend = [&](double value, double station) {
        P = value;
        P_station = station;
    };

    while (w.next(rec)) {
        double S = 0.0;
        int N = 0;
        if (!w.key(S, N)) {
            r_.tool.err_list({"Abbruch bei Station:", fmtrec::shortest(last)});
            r_.tool.log_list({"Abbruch bei Station:", fmtrec::shortest(last)});
            continue;
        }
        last = S;
        const bool pending_one = same_station(S, P_station);
        bool take = N == B;
        if (N != B && !pending_one) {
            if (N > B && S > P) {
                take = true;
            } else {
                // The branch starts just below its first station; the
                // pending station goes into the list first.
                put_pending();
                pend(S - 0.001, S);
            }
        }
        B = N;
        if (take && !pending_one && !is_listed(S)) {
            // A station of the branch not yet met: above the pending one it
            // becomes pending; below it (a station that an earlier discharge
            // run did not list, or a branch listing its stations downwards)
            // it is met as a branch beginning there.
            put_pending();
            if (S > P)
                pend(S, S);
            else
                pend(S - 0.001, S);
        }
    }
    put_pending();
    return true;
}

bool PerProfile::next_value(double& L) {
    // The next line of the station list that reads as a value; false at
    // the end of the list.
    wspio::InFile* f = r_.u.in(kUnitStations);
    std::string line;
    while (f != nullptr && f->getline(line))
        if (fmtrec::read_list(line, {L}) == fmtrec::Status::Ok) return true;
    return false;
}

double PerProfile::stands_for(double L) const {
    for (const auto& [value, station] : listed_)
        if (value == L) return station;
    return L;
}

bool PerProfile::find_start(WkmList& w, double& L) {
    w.cur = 0;
    std::string rec;
    if (!w.next(rec)) return false;
    if (!next_value(L)) return false;
    for (;;) {
        if (!w.past_head() || !w.next(rec)) return false;
        double S = 0.0;
        if (w.station(S) && same_station(stands_for(L), S)) return true;
        if (!next_value(L)) return false;
    }
}

void PerProfile::put_ueb(const fmtrec::Format& f, std::initializer_list<fmtrec::Item> items,
                         std::optional<UebValues> values) {
    r_.u.put(kUnitUeb, f, items);
    r_.ueb_values.push_back(values);
}

void PerProfile::station(const WkmList& w, double L, bool first) {
    static const fmtrec::Format FNONE("(F10.2,A)");
    static const fmtrec::Format F1("(F10.2,2F8.2,F6.2,2X,A2,F6.2,A2,F8.2,1X,A1,2F8.2,1X,A1,F6.2)");
    static const fmtrec::Format F2("(26X,F6.2,2X,A2,F6.2,A2,F8.2,1X,A1,2F8.2,1X,A1,F6.2)");
    static const fmtrec::Format FHEAD("(A8,1(30F8.2))");
    static const fmtrec::Format FROW("(30F8.2)");

    r_.tool.log_list({"Station :", fmtrec::shortest(L)});
    std::vector<Rec> got;
    const double station = stands_for(L);
    for (const std::optional<Rec>& rec : w.recs) {
        if (!rec) continue;
        const Rec& x = *rec;
        if (!same_station(station, x.S) || !(x.Q > 0.0)) continue;
        if (static_cast<int>(got.size()) >= kMaxDischarges) {
            r_.tool.log_list({"Maximal ", kMaxDischarges, " Abfluesse auszuwerten"});
            r_.tool.log_list({wsp::cp850("Ende der WSP-Datei kueürzen(40er Karten)")});
            r_.tool.log_list({r_.title});
            r_.tool.err_list({"Maximal ", kMaxDischarges, " Abfluesse auszuwerten"});
            wsp::stop(1);
        }
        got.push_back(x);
    }

    if (got.empty()) {
        put_ueb(FNONE, {L, " Keine Auswertung, da ohne Durchfluss"}, std::nullopt);
    } else {
        const Rec& last = got.back();
        for (std::size_t k = 0; k < got.size(); ++k) {
            const Rec& x = got[k];
            const UebValues v{last.ULI, last.URE, x.Q, x.W, x.D};
            if (k == 0)
                put_ueb(F1,
                        {L, last.ULI, last.URE, x.Q, x.over_l, x.W, x.over_r, x.D, x.MARKL, x.BLI, x.BRE, x.MARKR,
                         x.FROU},
                        v);
            else
                put_ueb(F2, {x.Q, x.over_l, x.W, x.over_r, x.D, x.MARKL, x.BLI, x.BRE, x.MARKR, x.FROU}, v);
        }
    }

    if (first) {
        std::vector<fmtrec::Item> head{fmtrec::Item("Station")};
        for (const Rec& x : got) head.emplace_back(x.Q);
        r_.u.put(kUnitXlx, FHEAD, head);
    }
    std::vector<fmtrec::Item> row{fmtrec::Item(L)};
    for (const Rec& x : got) row.emplace_back(x.W);
    r_.u.put(kUnitXlx, FROW, row);
}

void PerProfile::legend() {
    static const fmtrec::Format FA("(A)");
    for (const char* rec : {" ", "##:   Bedeutung der Markierungen", "      --------------------------",
                            "      *  : Ausuferung", "      d  : Durchlass", "      u  : ueberfluteter Durchlass",
                            "      ~  : sehr flache Neigung des Vorlandes",
                            "      >  : Ueberflutung ueber Profil hinaus", " "})
        r_.u.put(kUnitUeb, FA, {rec});
}

void PerProfile::run() {
    const std::string wkm = r_.base + std::string(kWkmEnding);
    if (!r_.u.open_in(kUnitWkmIn, wkm)) {
        r_.tool.err_list({"**** FEHLER ERGEBNISDATEI WKM ****"});
        r_.no_station_list = true;
        return;
    }
    WkmList w;
    {
        std::vector<std::string> lines;
        std::string line;
        wspio::InFile* f = r_.u.in(kUnitWkmIn);
        while (f->getline(line)) lines.push_back(line);
        w.take(std::move(lines), r_.wkm_values);
    }

    r_.ueb_values.clear();
    if (!r_.open_output(kUnitUeb, r_.base + std::string(kUebEnding)) ||
        !r_.open_output(kUnitXlx, r_.base + ".XLX")) {
        r_.tool.err_list({"**** FEHLER ERGEBNISDATEI ****"});
        r_.no_station_list = true;
        close_all();
        return;
    }
    r_.ueb_written = true;
    r_.u.put(kUnitUeb, "~");
    r_.u.put(kUnitUeb, "~");
    r_.u.put(kUnitUeb, "  Station    Uf-li   Uf-re   Q  ue-li WSP ue-r W-Tiefe   li  Breite re  Froude");

    if (!r_.open_output(kUnitStations, "statlist.lis")) {
        r_.tool.err_list({" Fehler bei Erstellen der Stationsliste"});
        r_.tool.log_list({" Fehler bei Erstellen der Stationsliste"});
        r_.no_station_list = true;
        close_all();
        return;
    }
    const bool built = build_station_list(w);
    // The station list is read back from its start.
    r_.u.close(kUnitStations);
    if (!built || !r_.u.open_in(kUnitStations, "statlist.lis")) return list_failure();

    double L = 0.0;
    if (!find_start(w, L)) return list_failure();
    bool first = true;
    for (;;) {
        station(w, L, first);
        first = false;
        if (!next_value(L)) break;
    }
    legend();
    close_all();
}

}  // namespace

void wueber(Run& r) { PerProfile(r).run(); }

}  // namespace golmira
