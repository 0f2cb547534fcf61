// Test driver of the input-data reader.
//
//   wsp_reader_driver [--readn] LWA LISTING ERRORS LOG
//
// Runs the line reader (--readn: readn until "99", each line returned is
// written to the listing as its code, the line number and the line without
// trailing blanks) or the data-set reader (wspein, then wspda3 when IVZZ is
// greater than 0) on the LWA file, with the listing (IOUT), the error file
// (LERR) and the log file (LOGF) on the three files given. NAMDAT is the
// LWA file name as given. The state after the run goes to standard output:
// "NPR=nn KARTE=kk IE=nnnnn IVZZ=nnn IRECNR=nnnnnn".
// Exit status 0 after a complete run, 1 when an input or output file cannot
// be opened or the run ends through an unexpected failure, 2 on a usage
// error.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.hpp"
#include "common/fmtrec.hpp"
#include "common/tool.hpp"
#include "reader/comwsp.hpp"
#include "reader/wspein.hpp"

namespace {

constexpr int kIn = 11, kOut = 16, kErr = 12, kLog = 13;

void run(bool readn_only, const std::string& lwa, const std::string& lst, const std::string& err,
         const std::string& log) {
    static const fmtrec::Format FLINE("(A2,I6,1X,A)");
    static const fmtrec::Format FSTATE("('NPR=',I2,' KARTE=',A2,' IE=',I5,' IVZZ=',I3,' IRECNR=',I6)");
    wspio::Units units;
    if (!units.open_in(kIn, lwa)) wsp::stop(1);
    if (!units.open_out(kOut, lst) || !units.open_out(kErr, err) || !units.open_out(kLog, log)) wsp::stop(1);

    auto cw = wsp::make_comwsp();
    wsp::Comwsp& c = *cw;
    c.IIN = kIn;
    c.IOUT = kOut;
    c.LERR = kErr;
    c.LOGF = kLog;
    c.NAMDAT = wsp::fixlen(lwa, 60);
    wsp::Reader reader(c, units);

    reader.readn();
    if (readn_only) {
        for (;;) {
            std::string card = c.CARD;
            while (!card.empty() && card.back() == ' ') card.pop_back();
            units.put(kOut, FLINE, {c.KARTE, c.IRECNR, card});
            if (c.KARTE == "99") break;
            reader.readn();
        }
    } else {
        reader.wspein();
        if (c.IVZZ > 0) reader.wspda3();
    }
    const std::vector<fmtrec::Text> recs =
        fmtrec::write(FSTATE, {c.NPR, c.KARTE, c.IE, c.IVZZ, c.IRECNR});
    for (const fmtrec::Text& r : recs) std::printf("%s\n", r.str().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool readn_only = false;
    if (!args.empty() && args[0] == "--readn") {
        readn_only = true;
        args.erase(args.begin());
    }
    if (args.size() != 4) {
        std::fputs("usage: wsp_reader_driver [--readn] LWA LISTING ERRORS LOG\n", stderr);
        return 2;
    }
    return wsp::run_tool([&] { run(readn_only, args[0], args[1], args[2], args[3]); });
}
