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

double list_tolerance(double L) {
    if (L <= 9999.0) return 0.01;
    if (L <= 99999.0) return 0.1;
    return 1.0;
}

namespace {

// One record of the list per discharge (the branch number is not needed).
struct Rec {
    double S = 0.0, Q = 0.0, W = 0.0, ULI = 0.0, URE = 0.0, D = 0.0, BLI = 0.0, BRE = 0.0, FROU = 0.0;
    std::string over_l, over_r, MARKL, MARKR;
};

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

// The records of the list per discharge, read one after the other; each
// record is also decoded once with the full record layout (records that do
// not read have no value there).
struct WkmList {
    std::vector<std::string> lines;
    std::vector<std::optional<Rec>> recs;
    std::size_t cur = 0;
    bool next(std::string& s) {
        if (cur >= lines.size()) return false;
        s = lines[cur++];
        return true;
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
    void station(const WkmList& w, double L, bool first);
    void legend();
    void close_all();
    void list_failure();

    Run& r_;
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
// pending is that station less 0.001, which the lists match within their
// tolerance, and the next station of the branch lists it). A branch whose
// first station is the pending one changes nothing, and so does a station
// the list holds already: the later discharge runs add only the stations
// the earlier ones did not list.
bool PerProfile::build_station_list(WkmList& w) {
    static const fmtrec::Format F("(F10.2,62X,I4)");
    std::string rec;
    if (!w.past_head() || !w.next(rec)) return false;
    double P = 0.0;  // the pending value
    int B = 0;       // branch number of the last record read
    if (fmtrec::read(F, rec, {P, B}) != fmtrec::Status::Ok) {
        B = 0;
        if (!read_station(rec, P)) return false;
    }
    double P_station = P;  // the station the pending value stands for
    double last = P;       // the station read last
    // The stations the list holds, each as read from the list per discharge
    // (a value less 0.001 counts as its station): none is written twice.
    std::vector<double> listed;
    const auto is_listed = [&](double s) { return std::find(listed.begin(), listed.end(), s) != listed.end(); };
    const auto put_pending = [&] {
        if (is_listed(P_station)) return;
        r_.u.list(kUnitStations, {fmtrec::shortest(P)});
        listed.push_back(P_station);
    };
    const auto pend = [&](double value, double station) {
        P = value;
        P_station = station;
    };

    while (w.next(rec)) {
        double S = 0.0;
        int N = 0;
        if (fmtrec::read(F, rec, {S, N}) != fmtrec::Status::Ok) {
            r_.tool.err_list({"Abbruch bei Station:", fmtrec::shortest(last)});
            r_.tool.log_list({"Abbruch bei Station:", fmtrec::shortest(last)});
            continue;
        }
        last = S;
        bool take = N == B;
        if (N != B && S != P_station) {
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
        if (take && S != P_station && !is_listed(S)) {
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

bool PerProfile::find_start(WkmList& w, double& L) {
    w.cur = 0;
    std::string rec;
    if (!w.next(rec)) return false;
    if (!next_value(L)) return false;
    for (;;) {
        if (!w.past_head() || !w.next(rec)) return false;
        double S = 0.0;
        if (read_station(rec, S) && std::fabs(L - S) < list_tolerance(L)) return true;
        if (!next_value(L)) return false;
    }
}

void PerProfile::station(const WkmList& w, double L, bool first) {
    static const fmtrec::Format FNONE("(F10.2,A)");
    static const fmtrec::Format F1("(F10.2,2F8.2,F6.2,2X,A2,F6.2,A2,F8.2,1X,A1,2F8.2,1X,A1,F6.2)");
    static const fmtrec::Format F2("(26X,F6.2,2X,A2,F6.2,A2,F8.2,1X,A1,2F8.2,1X,A1,F6.2)");
    static const fmtrec::Format FHEAD("(A8,1(30F8.2))");
    static const fmtrec::Format FROW("(30F8.2)");

    r_.tool.log_list({"Station :", L});
    std::vector<Rec> got;
    const double tol = list_tolerance(L);
    for (const std::optional<Rec>& rec : w.recs) {
        if (!rec) continue;
        const Rec& x = *rec;
        if (!(std::fabs(L - x.S) < tol) || !(x.Q > 0.0)) continue;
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
        r_.u.put(kUnitUeb, FNONE, {L, " Keine Auswertung, da ohne Durchfluss"});
    } else {
        const Rec& last = got.back();
        for (std::size_t k = 0; k < got.size(); ++k) {
            const Rec& x = got[k];
            if (k == 0)
                r_.u.put(kUnitUeb, F1,
                         {L, last.ULI, last.URE, x.Q, x.over_l, x.W, x.over_r, x.D, x.MARKL, x.BLI, x.BRE, x.MARKR,
                          x.FROU});
            else
                r_.u.put(kUnitUeb, F2,
                         {x.Q, x.over_l, x.W, x.over_r, x.D, x.MARKL, x.BLI, x.BRE, x.MARKR, x.FROU});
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
    const std::string wkm = r_.base + ".WKM";
    if (!r_.u.open_in(kUnitWkmIn, wkm)) {
        r_.tool.err_list({"**** FEHLER ERGEBNISDATEI WKM ****"});
        r_.no_station_list = true;
        return;
    }
    WkmList w;
    {
        std::string line;
        wspio::InFile* f = r_.u.in(kUnitWkmIn);
        while (f->getline(line)) w.lines.push_back(line);
        for (const std::string& l : w.lines) {
            Rec x;
            w.recs.push_back(read_rec(l, x) ? std::optional<Rec>(std::move(x)) : std::nullopt);
        }
    }

    if (!r_.open_output(kUnitUeb, r_.base + ".ueb") || !r_.open_output(kUnitXlx, r_.base + ".XLX")) {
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
