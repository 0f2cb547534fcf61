// Benchmark of the LWA line reader and the formatted-record library.
//
//   wsp_readn_bench gen N FILE   writes an LWA file of N point records (SA30)
//   wsp_readn_bench read FILE    reads every line with the suite's line
//                                reader and decodes each SA30 line with its
//                                formats; prints the record count and a
//                                checksum
//   wsp_readn_bench lines FILE   only InFile::getline over the file (line
//                                count)
//   wsp_readn_bench readn FILE   only the line reader (count of SA30 lines)
//
// The gfortran counterpart (readn_bench.f90) does the same formatted reads,
// and prints the same list-directed line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "common/files.hpp"
#include "common/fmtrec.hpp"
#include "reader/comwsp.hpp"
#include "reader/wspein.hpp"

namespace {

// The data model the line reader works in. Neither readn nor the decoding
// touches its arrays, so they get the smallest limits: with the reference
// limits (1000 profiles of 1000 points) setting the model up costs some
// 25 ms of zero-filled pages in every run, the same for any file size, which
// would hide the reading being measured here.
std::unique_ptr<wsp::Comwsp> small_model() {
    wsp::Limits lim;
    lim.maxprf = 1;
    lim.maxpts = 1;
    lim.maxnet = 1;
    lim.maxikd = 1;
    lim.ikdrows = 1;
    return wsp::make_comwsp(lim);
}

// The record code compared as a view: std::string == const char* costs a
// strlen and a memcmp call per line in libstdc++ 12, more than the line
// reader's own work on a line; the gfortran program compares inline too.
bool code_is(const std::string& karte, std::string_view code) { return std::string_view(karte) == code; }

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

    auto cw = small_model();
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
    for (reader.readn(); !code_is(c.KARTE, "99"); reader.readn()) {
        if (!code_is(c.KARTE, "30")) continue;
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

// The parts of `read` alone, to see where the time goes.
int lines(const char* file) {
    wspio::InFile in;
    if (!in.open(file)) {
        std::fprintf(stderr, "cannot open %s\n", file);
        return 1;
    }
    std::string line;
    long count = 0;
    std::size_t bytes = 0;
    while (in.getline(line)) {
        ++count;
        bytes += line.size();
    }
    std::puts(fmtrec::list({"lines", count, "bytes", bytes}).c_str());
    return 0;
}

int readn_only(const char* file) {
    auto cw = small_model();
    wsp::Comwsp& c = *cw;
    wspio::Units units;
    c.IIN = 10;
    if (!units.open_in(c.IIN, file)) {
        std::fprintf(stderr, "cannot open %s\n", file);
        return 1;
    }
    wsp::Reader reader(c, units);
    long count = 0;
    for (reader.readn(); !code_is(c.KARTE, "99"); reader.readn())
        if (code_is(c.KARTE, "30")) ++count;
    std::puts(fmtrec::list({"records", count}).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "gen") return generate(std::atol(argv[2]), argv[3]);
    if (argc == 3 && std::string(argv[1]) == "read") return read(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "lines") return lines(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "readn") return readn_only(argv[2]);
    std::fprintf(stderr, "usage: wsp_readn_bench gen N FILE | wsp_readn_bench read|lines|readn FILE\n");
    return 2;
}
