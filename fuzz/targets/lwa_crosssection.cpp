// The LWA reader with KURO's settings, as KURO reads its data set (the
// profiles prepared for drawing). The input is the LWA file; listing and
// messages are written (into nothing).
#include "crosssection/kuro.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run_tool({{"IN.WSP", fuzz::input(data, size)}}, [] {
        wspio::Units units;
        auto k = std::make_unique<kuro::Kuro>(units);
        fuzz::open_reader_units(units, k->c, {kuro::UDAT, kuro::UERG, kuro::UERR, kuro::ULOG}, "IN.WSP");
        kuro::wspda1p(*k);
    });
    return 0;
}
