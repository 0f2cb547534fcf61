// The LWA reader with TOLBRIN's settings, as TOLBRIN reads its data set
// (the listing and the log on one unit). The input is the LWA file;
// listing and messages are written (into nothing).
#include "fuzz/harness.hpp"
#include "checklist/reader_variant.hpp"
#include "checklist/tolbrin.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run_tool({{"IN.LWA", fuzz::input(data, size)}}, [] {
        using namespace tolbrin;
        std::unique_ptr<wsp::Comwsp> cp = wsp::make_comwsp(wsp::Limits{kMaxPrf, kMaxPts, kMaxNet, 30, 20});
        wspio::Units units;
        fuzz::open_reader_units(units, *cp, {kUnitLwa, kUnitLog, kUnitErr, kUnitLog}, "IN.LWA");
        TolbrinReader reader(*cp, units);
        reader.readn();
        reader.wspein();
    });
    return 0;
}
