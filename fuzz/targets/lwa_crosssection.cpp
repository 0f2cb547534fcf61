// The LWA reader with KURO's settings, as KURO reads its data set (the
// profiles prepared for drawing). The input is the LWA file; listing and
// messages are written (into nothing).
#include "comkuro.hpp"
#include "harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run_tool({{"IN.WSP", fuzz::input(data, size)}}, [] {
        wspio::Units units;
        auto k = std::make_unique<kuro::Kuro>(units);
        wsp::Comwsp& c = k->c;
        c.IIN = kuro::UDAT;
        c.IOUT = kuro::UERG;
        c.LERR = kuro::UERR;
        c.LOGF = kuro::ULOG;
        units.open_in(c.IIN, "IN.WSP");
        units.open_out(c.IOUT, "KURO.ERG");
        units.open_out(c.LERR, "KURO.ERR");
        units.open_out(c.LOGF, "KURO.LOG");
        kuro::wspda1p(*k);
    });
    return 0;
}
