// Reading the result files for one value name: the variant title of each
// file, then the station blocks of its first discharge run, each reduced
// at once to the three quantities that the value name compares.
#include "common/fmtrec.hpp"
#include "common/tolerance.hpp"
#include "common/upcase.hpp"
#include "compare/parvex.hpp"
#include "reader/numconv.hpp"

namespace parvex {

// ----------------------------------------------------------- value names

std::optional<Comparison> lookup(std::string_view name) {
    auto starts = [&](std::string_view p) { return name.substr(0, p.size()) == p; };
    auto make = [](Entry e, std::string_view title, int one_line = -1) {
        return Comparison{e, fixlen(title, kNameLen), one_line < 0 ? 12 : 24, one_line};
    };
    if (starts("ABFLU")) return make(Entry::Discharge, "Abfluss in m3/s");
    if (starts("KS")) {
        // A KS name of neither spelling has no title of its own.
        std::string_view title;
        if (starts("KST-WERT"))
            title = "K-Wert in m*.33/s";
        else if (starts("KS-WERT"))
            title = "K-Wert in mm";
        return make(Entry::Roughness, title);
    }
    if (starts("GESCHWI")) return make(Entry::Velocity, "Geschwindigkeit in m/s");
    if (starts("BREITE")) return make(Entry::Width, "Breite in m");
    if (starts("FL")) return make(Entry::Area, "Flaeche in m2");
    if (starts("UMFANG")) return make(Entry::Perimeter, "Umfang in m");
    if (starts("HYDR")) return make(Entry::HydRadius, "Hydraulischer Radius in m");
    if (starts("LAMBDA")) return make(Entry::Lambda, "Lambda-Werte");
    if (starts("WSP") || starts("E-H") || starts("W-T")) {
        if (starts("E-H")) return make(Entry::Levels, "Energiehoehe", 1);
        if (starts("W-T")) return make(Entry::Levels, "Fliesstiefe", 2);
        if (starts("WSP-L")) return make(Entry::Levels, "WSP-Lage", 0);
        return make(Entry::Levels, "WSP-Lage, Energiehoehen und Fliesstiefen");
    }
    if (starts("FROUDE"))
        return make(Entry::Froude, "Froude, Energiestrombeiwerte, oertl. Verluste");
    if (starts("TAU")) return make(Entry::Shear, "Sohlschubspannung in N/m2");
    return std::nullopt;
}

float hydraulic_radius(float F, float U, float V) {
    if (F > 0.01f && U > 0.01f && V > 0.01f) return F / U;
    return 0.0f;
}

float shear_stress(float EJ, float F, float U, float V) {
    if (F > 0.01f && U > 0.01f && V > 0.01f) return 10.0f * EJ * F / U;
    return 0.0f;
}

Quantities quantities(Entry e, erg::Layout layout, const erg::Block& b) {
    if (layout == erg::Layout::Old) {
        // An older-version block gives the station and the flow depth only.
        if (e == Entry::Levels) return {std::nullopt, std::nullopt, b.WTIE};
        return {};
    }
    switch (e) {
        case Entry::Discharge: return {b.QL, b.QF, b.QR};
        case Entry::Roughness:
        case Entry::Lambda: return {b.RKL, b.RKF, b.RKR};
        case Entry::Velocity: return {b.VL, b.VF, b.VR};
        case Entry::Width: return {b.BL, b.BF, b.BR};
        case Entry::Area: return {b.FL, b.FF, b.FR};
        case Entry::Perimeter: return {b.UL, b.UF, b.UR};
        case Entry::HydRadius:
            return {hydraulic_radius(b.FL, b.UL, b.VL), hydraulic_radius(b.FF, b.UF, b.VF),
                    hydraulic_radius(b.FR, b.UR, b.VR)};
        case Entry::Levels: return {b.H, b.EH, b.WTIE};
        case Entry::Froude: return {b.FROU, b.ALPHA, b.HZV};
        case Entry::Shear:
            return {shear_stress(b.EJ, b.FL, b.UL, b.VL), shear_stress(b.EJ, b.FF, b.UF, b.VF),
                    shear_stress(b.EJ, b.FR, b.UR, b.VR)};
    }
    return {};
}

// --------------------------------------------------------------- reading

void errzei(Run& r, std::string_view line) {
    static const std::string_view kFault = "  *** Fehler in Ergebnisdatei ***";
    static const std::string_view kIncomplete = "      Vergleich unvollstaendig";
    const std::string twelve = blanks(12);
    r.tool.log_list({kFault});
    r.tool.log_list({kIncomplete});
    r.tool.log_list({line});
    r.tool.err_list({kFault});
    r.tool.err_list({kIncomplete});
    r.u.list(kUnitList, {""});
    r.u.list(kUnitList, {twelve, kFault});
    r.u.list(kUnitList, {twelve, kIncomplete});
}

namespace {

// The reading of one result file.
class FileReader {
public:
    FileReader(Run& r, int v, const std::optional<Comparison>& cmp)
        : r_(r), v_(v), cmp_(cmp), var_(r.var[static_cast<std::size_t>(v - 1)]), f_(r.u.in(v)) {}

    // False when the value name was applied and matches no entry.
    bool read();

private:
    enum class Step { Search, After, Pair };

    bool next(std::string& line) { return erg::next_line(f_, line); }
    // The value name applied where no block is taken: it stores nothing,
    // but an unknown name is found here as well.
    bool applies() const { return cmp_.has_value(); }
    bool header();
    // The file's name as written in PARVEX.CTR.
    std::string_view file_name() const { return trim_right(r_.names[static_cast<std::size_t>(v_ - 1)]); }
    // A line that does not read ends the reading of this file: the records
    // of errzei, and in the error file the file's name and the last station
    // read; the run will end with status 1.
    void fault(std::string_view line);
    bool read_fields(erg::Layout layout, const std::string& l1, const std::string& l2,
                     const std::string& l3, erg::Block& b, double& m);
    // Takes a station block: taken, the end of the reading (the next
    // discharge run begins), or an unknown value name.
    enum class Take { Taken, End, Unknown };
    Take take(erg::Layout layout, const erg::Block& b, double m);
    void aborted();

    Run& r_;
    int v_;
    const std::optional<Comparison>& cmp_;
    Variant& var_;
    wspio::InFile* f_;
    float last_q_ = 0.f;  // total discharge of the last station taken
};

// Result header: the variant title, up to the line holding "ERGEBNISSE".
// False at the end of the file.
bool FileReader::header() {
    static const fmtrec::Format F3("(14X,A60)");
    static const fmtrec::Format F6("(18X,A60)");
    std::string line;
    for (;;) {
        if (!next(line)) return false;
        if (erg::contains(line, "VARIANTE ")) {
            const bool at3 = line.compare(2, 3, "VAR") == 0;
            fmtrec::read(at3 ? F3 : F6, line, {fmtrec::text(var_.title, kNameLen)});
        }
        if (erg::contains(line, erg::kDischargeHead)) {
            // The two lines of the discharge table are not examined,
            // except that the second one may hold the end of the header.
            if (!next(line) || !next(line)) return false;
        }
        if (erg::contains(line, erg::kResults)) return true;
    }
}

void FileReader::fault(std::string_view line) {
    static const fmtrec::Format FSTAT("(1X,A,I5,' +',F7.2)");
    errzei(r_, line);
    r_.tool.err_list({"     Datei : ", file_name()});
    if (var_.stations.empty()) {
        r_.tool.err_list({"     keine Station gelesen"});
    } else {
        const Station& s = var_.stations.back();
        r_.u.put(kUnitErr, FSTAT, {"     letzte Station : ", s.km, s.m});
    }
    r_.incomplete = true;
}

bool FileReader::read_fields(erg::Layout layout, const std::string& l1, const std::string& l2,
                             const std::string& l3, erg::Block& b, double& m) {
    if (layout != erg::Layout::Old) {
        // Line 2 of a layout-B block as this program reads it: the Froude
        // number in columns 106-113 and ALPHA in 114-121 (eight columns
        // each); the other lines and layout A as every reader of the file.
        static const fmtrec::Format B2("(8X,I5,2X,F7.2,F9.2,3X,F8.2,F9.1,4F9.2,F9.3,F9.2,2F8.3)");
        switch (erg::read_block(layout, l1, l2, l3, b, B2)) {
            case 0: break;
            case 1: fault(l1); return false;
            case 2: fault(l2); return false;
            default: fault(l3); return false;
        }
        // The metres read again in double precision (they read above).
        erg::station_metres(layout, l1, l2, m);
        return true;
    }
    // An older-version block: the station from line 1, the flow depth from
    // line 2; nothing else is read.
    static const fmtrec::Format F1("(10X,F3.0,2X,F7.1)");
    static const fmtrec::Format F2("(35X,F7.2)");
    float km = 0.f;
    if (fmtrec::read(F1, l1, {km, b.m}) != fmtrec::Status::Ok || !erg::station_metres(layout, l1, l2, m)) {
        fault(l1);
        return false;
    }
    b.km = wsp::cut_int(km);
    if (fmtrec::read(F2, l2, {b.WTIE}) != fmtrec::Status::Ok) {
        fault(l2);
        return false;
    }
    return true;
}

FileReader::Take FileReader::take(erg::Layout layout, const erg::Block& b, double m) {
    Station s;
    s.km = b.km;
    s.m = m;
    s.key = static_cast<double>(b.km) * 1000.0 + m;
    // The first station again: the next discharge run begins.
    if (!var_.stations.empty()) {
        const Station& first = var_.stations.front();
        if (s.km == first.km && tol::closer(s.m, first.m, 0.001)) return Take::End;
    }
    if (!cmp_) return Take::Unknown;
    if (static_cast<int>(var_.stations.size()) >= kMaxStations) {
        // More stations than the arrays hold: the run ends, naming the limit.
        static const fmtrec::Format F("(' MAXPRF = ',I3)");
        r_.tool.err_list({"**** FEHLER EINGABEDATEI ****"});
        r_.tool.err_list({"     Datei : ", file_name()});
        r_.u.put(kUnitErr, F, {kMaxStations});
        r_.tool.fatal({});
    }
    s.q = quantities(cmp_->entry, layout, b);
    last_q_ = layout == erg::Layout::Old ? 0.f : b.Q;
    var_.stations.push_back(s);
    return Take::Taken;
}

void FileReader::aborted() {
    static const fmtrec::Format F("(F15.2,A)");
    r_.tool.log_list({"     In *.ERG ist die Rechnung abgebrochen"});
    r_.u.put(kUnitLog, F, {last_q_, " war der letzte Abfluss"});
    r_.tool.log_list({"    pruefen, ob Auswertung sinnvoll moeglich"});
    r_.u.list(kUnitList, {"ABBRUCH RECHNUNG"});
}

bool FileReader::read() {
    var_.title = blanks(kNameLen);
    var_.stations.clear();
    if (!header()) return applies();
    r_.tool.log(" Ergebnisse gefunden, Datei: " +
                fixlen(r_.names[static_cast<std::size_t>(v_ - 1)], kNameLen));

    std::string line, l1, l2, l3;
    Step step = Step::Search;
    for (;;) {
        if (step == Step::Search) {
            // Table head; the shear-stress table does not end the reading.
            for (;;) {
                if (!next(line)) return applies();
                if (erg::contains(line, erg::kStation)) {
                    if (!next(line)) return applies();
                    break;
                }
                if (erg::contains(line, erg::kShear)) {
                    if (!applies()) return false;
                    break;
                }
            }
            step = Step::After;
        }
        if (step == Step::After) {
            // Lines after a table head or a block, up to the first line
            // that holds neither "UE" nor "PROJEKT"; that one is dropped.
            bool project = false;
            for (;;) {
                if (!next(line)) return true;
                if (erg::contains(line, "***")) {
                    fault(line);
                    return true;
                }
                if (erg::contains(line, erg::kProject)) {
                    project = true;
                    break;
                }
                if (!erg::contains(line, erg::kUnits)) break;
            }
            step = project ? Step::Search : Step::Pair;
            continue;
        }

        // Line pair.
        if (!next(l1)) return true;
        if (erg::contains(l1, erg::kProject)) {
            step = Step::Search;
            continue;
        }
        if (erg::contains(l1, "***")) {
            fault(l1);
            return true;
        }
        if (!next(l2)) return true;
        if (erg::contains(l2, erg::kProject)) {
            step = Step::Search;
            continue;
        }
        if (erg::contains(l2, "***")) {
            fault(l2);
            return true;
        }
        wsp::upcase(l1);
        if (erg::contains(l1, erg::kDate)) {
            step = Step::Search;
            continue;
        }
        if (erg::contains(l2, "UEBERFALL")) {
            if (!next(line)) return applies();
            continue;
        }
        if (erg::contains(l1, erg::kWarning)) {
            if (erg::contains(l2, erg::kWarningMore) && !next(line)) return true;
            continue;
        }
        if (erg::contains(l1, erg::kAbort)) {
            aborted();
            return true;
        }
        const erg::Layout layout = erg::layout_of(l2);
        if (layout == erg::Layout::None) continue;
        if (erg::contains(l2, erg::kWarning) || erg::contains(l2, erg::kWarningMore)) continue;

        // A station block.
        if (!next(l3)) return true;
        if (erg::contains(l3, "***")) {
            fault(l3);
            return true;
        }
        r_.tool.log_list({"l2", std::string_view(l2).substr(0, 75)});
        erg::Block b;
        double m = 0.0;
        if (!read_fields(layout, l1, l2, l3, b, m)) return true;
        switch (take(layout, b, m)) {
            case Take::Taken: break;
            case Take::End: return true;
            case Take::Unknown: return false;
        }
        step = Step::After;
    }
}

}  // namespace

std::optional<Comparison> read_results(Run& r, std::string_view dtyp) {
    const std::optional<Comparison> cmp = lookup(dtyp);
    // An unknown name ends the reading when a file's reading first applies
    // it (at a block, or at an end of the file or a shear-stress table that
    // takes no block). A name that no reading applied is reported all the
    // same: there is nothing to compare under it.
    for (int v = 1; v <= r.nvar; ++v) {
        FileReader fr(r, v, cmp);
        if (!fr.read()) break;
    }
    if (!cmp) {
        r.tool.err_list({"**** unzul. Vergleichswert  ****"});
        r.tool.err_list({"s. Liste der zulaessigen Namen "});
        r.tool.err_list({"     Name  : ", trim_right(dtyp)});
    }
    return cmp;
}

}  // namespace parvex
