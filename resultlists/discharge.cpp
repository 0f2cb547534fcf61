// The first step of the run: the result file is read station block by
// station block over all its discharge runs, every block is matched to its
// profile of the LWA file, and the list per discharge (".WKM") gets one
// record per block.
#include <cmath>

#include "common/fmtrec.hpp"
#include "common/upcase.hpp"
#include "resultfile/ergfile.hpp"
#include "resultlists/golmira.hpp"

namespace golmira {

std::optional<BlockKind> block_kind(std::string_view station_line, std::string_view second) {
    if (column(station_line, 15) == '+') {
        for (std::size_t c = 16; c <= 22; ++c)
            if (column(second, c) != ' ') return BlockKind::B;
        return BlockKind::Old;
    }
    if (column(station_line, 8) == '+') return BlockKind::A;
    return std::nullopt;
}

int read_block(BlockKind k, std::string_view l1, std::string_view l2, Block& b) {
    // Layout A: station line km 2-6, metres 9-15, water level 16-23, Froude
    // number 96-102; second line discharge 6-15, depth 16-23.
    static const fmtrec::Format A1("(1X,F5.0,2X,F7.2,F8.2,72X,F7.3)");
    static const fmtrec::Format A2("(5X,F10.2,F8.2)");
    // Layout B: km 9-13 (the kilometre field of the layout; below 1000 km
    // only columns 11-13 hold digits), metres 16-22, water level 23-31,
    // Froude number 106-113; second line discharge 14-23, depth 24-32.
    static const fmtrec::Format B1("(8X,F5.0,2X,F7.1,F9.2,74X,F8.3)");
    static const fmtrec::Format B2("(13X,F10.2,F9.2)");
    // Older layout: km 11-13, metres 16-22, discharge 23-31, water level
    // 35-42, Froude number 106-113; second line depth 36-42.
    static const fmtrec::Format O1("(10X,F3.0,2X,F7.1,F9.2,3X,F8.2,63X,F8.3)");
    static const fmtrec::Format O2("(35X,F7.2)");
    const auto ok = [](fmtrec::Status s) { return s == fmtrec::Status::Ok; };
    switch (k) {
    case BlockKind::A:
        if (!ok(fmtrec::read(A1, l1, {b.km, b.m, b.W, b.FROU}))) return 1;
        if (!ok(fmtrec::read(A2, l2, {b.Q, b.D}))) return 2;
        return 0;
    case BlockKind::B:
        if (!ok(fmtrec::read(B1, l1, {b.km, b.m, b.W, b.FROU}))) return 1;
        if (!ok(fmtrec::read(B2, l2, {b.Q, b.D}))) return 2;
        return 0;
    case BlockKind::Old:
        if (!ok(fmtrec::read(O1, l1, {b.km, b.m, b.Q, b.W, b.FROU}))) return 1;
        if (!ok(fmtrec::read(O2, l2, {b.D}))) return 2;
        return 0;
    }
    return 1;
}

bool read_block_station(BlockKind k, std::string_view l1, double& station) {
    static const fmtrec::Format A("(1X,F5.0,2X,F7.2)");
    static const fmtrec::Format B("(8X,F5.0,2X,F7.1)");
    static const fmtrec::Format O("(10X,F3.0,2X,F7.1)");
    const fmtrec::Format& f = k == BlockKind::A ? A : k == BlockKind::B ? B : O;
    double km = 0.0, m = 0.0;
    if (fmtrec::read(f, l1, {km, m}) != fmtrec::Status::Ok) return false;
    station = station_of(km, m);
    return true;
}

double station_of(double km, double m) {
    // Whole kilometres, halves away from zero.
    const double s = m + 1000.0 * std::round(km);
    return std::round(s * 1000.0) / 1000.0;
}

namespace {

// The values of a block and its profile that the list per discharge prints.
WkmRec values_of(double station, const Block& b, const Banks& k) {
    WkmRec x;
    x.S = station;
    x.Q = b.Q;
    x.W = b.W;
    x.ULI = k.ULI;
    x.URE = k.URE;
    x.over_l = b.W > k.ULI ? "**" : "  ";
    x.over_r = b.W > k.URE ? "**" : "  ";
    x.D = b.D;
    x.MARKL = std::string(1, k.MARKL);
    x.BLI = k.BLI;
    x.BRE = k.BRE;
    x.MARKR = std::string(1, k.MARKR);
    x.FROU = b.FROU;
    x.IVZ = k.IVZ;
    return x;
}

}  // namespace

fmtrec::Text wkm_record(double station, const Block& b, const Banks& k) {
    static const fmtrec::Format F("(F10.2,F6.2,2F7.2,A2,F7.2,A2,F7.2,2X,A,F6.2,F7.2,1X,A,F6.2,I4)");
    const WkmRec x = values_of(station, b, k);
    return fmtrec::write(F, {x.S, x.Q, x.W, x.ULI, x.over_l, x.URE, x.over_r, x.D, x.MARKL, x.BLI, x.BRE, x.MARKR,
                             x.FROU, x.IVZ})
        .front();
}

namespace {

// A station block left out of the lists: the error file names the result
// file and, where it reads, the station; the run ends with status 1.
void block_lost(Run& r, const double* station) {
    static const fmtrec::Format FS("(A,F12.3)");
    r.tool.err_list({"     Datei : ", trim_right(r.resname)});
    if (station != nullptr) r.u.put(kUnitErr, FS, {"      Station :", *station});
    r.blocks_lost = true;
}

}  // namespace

void list_per_discharge(Run& r) {
    static const fmtrec::Format FA("(A)");
    static const fmtrec::Format FQ("(F15.2,A)");
    wspio::InFile* f = r.u.in(kUnitResult);
    Lookup lookup(r);
    std::string line, second;
    double last_q = 0.0;  // discharge of the last block read

    // The results begin at the first "ERGEBNISSE" line that is not
    // deactivated.
    for (;;) {
        if (!erg::next_line(f, line)) return;
        if (erg::contains(line, erg::kResults) && !erg::contains(line, "dd") && !erg::contains(line, "DD"))
            break;
    }
    r.u.put(kUnitLog, FA, {" Ergebnisse gefunden, Datei: " + r.resname});

    for (;;) {
        // Search for a table head; the tables after the results end the
        // reading.
        for (;;) {
            if (!erg::next_line(f, line)) return;
            if (erg::contains(line, erg::kShear) || erg::contains(line, "ABFLUSS-WASSER")) return;
            if (erg::contains(line, erg::kStation)) break;
        }
        for (int k = 0; k < 3; ++k)
            if (!erg::next_line(f, line)) return;

        // Station lines up to the next page head.
        for (;;) {
            if (!erg::next_line(f, line)) return;
            if (erg::contains(line, "dd") || erg::contains(line, "DD")) continue;
            wsp::upcase(line);
            if (erg::contains(line, erg::kDate)) break;
            if (erg::contains(line, erg::kWarning)) {
                if (erg::contains(line, erg::kWarningMore) && !erg::next_line(f, second)) return;
                continue;
            }
            if (erg::contains(line, erg::kAbort)) {
                r.tool.log_list({"     In *.ERG ist die Rechnung abgebrochen"});
                r.u.put(kUnitLog, FQ, {last_q, " war der letzte Abfluss"});
                r.tool.log_list({"    pruefen, ob Auswertung sinnvoll moeglich"});
                r.u.list(kUnitWkm, {"ABBRUCH RECHNUNG"});
                r.wkm_values.emplace_back();
            }
            if (column(line, 15) != '+' && column(line, 8) != '+') continue;
            if (!erg::next_line(f, second)) return;
            const BlockKind kind = *block_kind(line, second);
            Block b;
            if (const int bad = read_block(kind, line, second, b); bad != 0) {
                // A field that is no number: the block is left out.
                r.tool.err_list({"     *****     interner Lesefehler     *****"});
                r.tool.err(bad == 1 ? line : second);
                double station = 0.0;
                block_lost(r, read_block_station(kind, line, station) ? &station : nullptr);
                continue;
            }
            if (kind == BlockKind::Old) r.old_layout = true;
            last_q = b.Q;
            const double station = station_of(b.km, b.m);
            Banks k;
            if (!lookup.datwsp(b.W, station, k)) {
                block_lost(r, &station);
                continue;
            }
            r.u.put(kUnitWkm, wkm_record(station, b, k));
            r.wkm_values.emplace_back(values_of(station, b, k));
        }
    }
}

}  // namespace golmira
