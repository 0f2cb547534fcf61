// The LWA reader with the reference settings (FEROX's): one data set,
// then the network table when the data set has branches, as FEROX calls
// them. The input is the LWA file; the listing, the error file and the log
// are written (into nothing).
#include "harness.hpp"
#include "wspein.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run_tool({{"IN.WSP", fuzz::input(data, size)}}, [] {
        std::unique_ptr<wsp::Comwsp> cp = wsp::make_comwsp();
        wsp::Comwsp& c = *cp;
        wspio::Units units;
        c.IIN = 11;
        c.IOUT = 12;
        c.LERR = 13;
        c.LOGF = 14;
        units.open_in(c.IIN, "IN.WSP");
        units.open_out(c.IOUT, "OUT.ERG");
        units.open_out(c.LERR, "OUT.ERR");
        units.open_out(c.LOGF, "OUT.LOG");
        wsp::Reader reader(c, units);
        reader.readn();
        reader.wspein();
        if (c.IVZZ > 0) reader.wspda3();
    });
    return 0;
}
