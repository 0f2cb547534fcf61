// In-process runs of the reader for the tests of the point records, the
// profile checks and the network table: the Reader class works on an LWA
// text in a fresh temporary directory, and the test looks at the common
// data model and the three output streams afterwards.
#pragma once

#include <memory>
#include <string>

#include "common/files.hpp"
#include "reader/comwsp.hpp"
#include "reader/tests/reader_testkit.hpp"
#include "reader/wspein.hpp"

namespace ptstest {

struct ReaderRun {
    std::unique_ptr<wsp::Comwsp> c;
    std::string listing, errors, log;
};

// Opens the units of a run in `dir`: the LWA file (written from `lwa`) and
// the listing, error and log files.
inline void open_units(wspio::Units& u, wsp::Comwsp& c, const std::string& dir, const std::string& lwa) {
    wsptest::write_bytes(dir + "/IN.LWA", lwa);
    c.IIN = 11;
    c.IOUT = 16;
    c.LERR = 12;
    c.LOGF = 13;
    c.NAMDAT = wsp::fixlen("IN.LWA", 60);
    u.open_in(c.IIN, dir + "/IN.LWA");
    u.open_out(c.IOUT, dir + "/OUT.LST");
    u.open_out(c.LERR, dir + "/OUT.ERR");
    u.open_out(c.LOGF, dir + "/OUT.LOG");
}

inline void collect(ReaderRun& r, wspio::Units& u, const std::string& dir) {
    u.close_all();
    r.listing = wsptest::read_bytes(dir + "/OUT.LST");
    r.errors = wsptest::read_bytes(dir + "/OUT.ERR");
    r.log = wsptest::read_bytes(dir + "/OUT.LOG");
}

// readn, wspein, and wspda3 when IVZZ > 0, as the calling programs do.
inline ReaderRun run_reader(const std::string& lwa, const wsp::Limits& lim = wsp::Limits()) {
    ReaderRun r;
    r.c = wsp::make_comwsp(lim);
    const std::string dir = wsptest::make_temp_dir();
    wspio::Units u;
    open_units(u, *r.c, dir, lwa);
    wsp::Reader reader(*r.c, u);
    reader.readn();
    reader.wspein();
    if (r.c->IVZZ > 0) reader.wspda3();
    collect(r, u, dir);
    return r;
}

}  // namespace ptstest
