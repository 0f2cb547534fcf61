// Benchmark of the LWA line reader and the formatted-record library.
//
//   bench_readn gen N FILE   writes an LWA file of N point records (SA30)
//   bench_readn read FILE    reads every line with the suite's line reader
//                            and decodes each SA30 line with its formats;
//                            prints the record count and a checksum
//
// The gfortran counterpart (readn_bench.f90) does the same formatted reads,
// and prints the same list-directed line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "comwsp.hpp"
#include "files.hpp"
#include "fmtrec.hpp"
#include "wspein.hpp"

namespace {

int generate(long n, const char* file) {
    static const fmtrec::Format FHEAD("('SA10 benchmark data set')");
    static const fmtrec::Format F30("(A2,F10.3,2F12.3,1X,A2,A1,A25,F8.3,F7.1,2F15.3)");
    static const char* const codes[] = {"PA", "  ", "LU", "  ", "RU", "  ", "PE", "  "};
    wspio::OutFile out;
    if (!out.open(file)) {
        std::fprintf(stderr, "cannot create %s\n", file);
        return 1;
    }
    out.put(FHEAD, {});
    unsigned long long x = 88172645463325252ULL;
    for (long k = 0; k < n; ++k) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const double station = 1000.0 + double(k / 50) * 25.5;
        const double y = -120.0 + double(k % 50) * 5.125 + double(x % 1000) * 0.001;
        const double z = 95.0 + double((x >> 10) % 100000) * 0.0001;
        const double rough = 20.0 + double((x >> 30) % 30);
        const double rw = 3500000.0 + double((x >> 20) % 100000000) * 0.001;
        const double hw = 5800000.0 + double((x >> 40) % 100000000) * 0.001;
        out.put(F30, {"30", station, y, z, codes[k % 8], " ", "Bemerkung", 0.0, rough, rw, hw});
    }
    return 0;
}

int read(const char* file) {
    // SA30 point record: station, then the layout with roughness, then the
    // coordinates from column 81.
    static const fmtrec::Format FSTAT("(A2,D10.0)");
    static const fmtrec::Format FPOINT("(12X,2F12.3,1X,A2,A1,A25,F8.3,F7.0,2F15.3)");
    static const fmtrec::Format FKOORD("(2F15.3)");

    auto cw = wsp::make_comwsp();
    wsp::Comwsp& c = *cw;
    wspio::Units units;
    c.IIN = 10;
    if (!units.open_in(c.IIN, file)) {
        std::fprintf(stderr, "cannot open %s\n", file);
        return 1;
    }
    wsp::Reader reader(c, units);

    std::string code(2, ' '), pcode(2, ' '), marker(1, ' '), remark(25, ' ');
    double station = 0, y = 0, z = 0, sva = 0, rough = 0, rw = 0, hw = 0;
    double sum = 0;
    long count = 0, errors = 0;
    for (reader.readn(); c.KARTE != "99"; reader.readn()) {
        if (c.KARTE != "30") continue;
        const std::string_view card = c.CARD;
        bool ok = fmtrec::read(FSTAT, card, {fmtrec::text(code, 2), station}) == fmtrec::Status::Ok;
        ok = ok && fmtrec::read(FPOINT, card,
                                {y, z, fmtrec::text(pcode, 2), fmtrec::text(marker, 1), fmtrec::text(remark, 25),
                                 sva, rough}) == fmtrec::Status::Ok;
        ok = ok && fmtrec::read(FKOORD, card.substr(80), {rw, hw}) == fmtrec::Status::Ok;
        if (!ok) {
            ++errors;
            continue;
        }
        ++count;
        sum = sum + station + y + z + rough + (rw - 3500000.0) + (hw - 5800000.0);
    }
    std::puts(fmtrec::list({"records", count, "errors", errors, "checksum", sum}).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "gen") return generate(std::atol(argv[2]), argv[3]);
    if (argc == 3 && std::string(argv[1]) == "read") return read(argv[2]);
    std::fprintf(stderr, "usage: bench_readn gen N FILE | bench_readn read FILE\n");
    return 2;
}
