// The LWA reader with the reference settings (FEROX's): one data set,
// then the network table when the data set has branches, as FEROX calls
// them. The input is the LWA file; the listing, the error file and the log
// are written (into nothing).
#include "fuzz/harness.hpp"
#include "reader/wspein.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run_tool({{"IN.WSP", fuzz::input(data, size)}}, [] {
        std::unique_ptr<wsp::Comwsp> cp = wsp::make_comwsp();
        wspio::Units units;
        fuzz::open_reader_units(units, *cp, {11, 12, 13, 14}, "IN.WSP");
        wsp::Reader reader(*cp, units);
        reader.readn();
        reader.wspein();
        if (cp->IVZZ > 0) reader.wspda3();
    });
    return 0;
}
