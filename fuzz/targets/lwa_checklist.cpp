// The LWA reader with TOLBRIN's settings, as TOLBRIN reads its data set.
// The input is the LWA file; listing and messages are written (into
// nothing).
#include "harness.hpp"
#include "reader_variant.hpp"
#include "tolbrin.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run_tool({{"IN.LWA", fuzz::input(data, size)}}, [] {
        std::unique_ptr<wsp::Comwsp> cp = wsp::make_comwsp(
            wsp::Limits{tolbrin::kMaxPrf, tolbrin::kMaxPts, tolbrin::kMaxNet, 30, 20});
        wsp::Comwsp& c = *cp;
        wspio::Units units;
        c.IIN = tolbrin::kUnitLwa;
        c.IOUT = c.LOGF = tolbrin::kUnitLog;
        c.LERR = tolbrin::kUnitErr;
        units.open_in(c.IIN, "IN.LWA");
        units.open_out(c.IOUT, "OUT.LOG");
        units.open_out(c.LERR, "OUT.ERR");
        tolbrin::TolbrinReader reader(c, units);
        reader.readn();
        reader.wspein();
    });
    return 0;
}
