// The state of a TOLBRIN run and the small helpers its phases share.
#include <algorithm>

#include "checklist/tolbrin.hpp"
#include "common/upcase.hpp"

namespace tolbrin {

// ------------------------------------------------------------------ Run

Run::Run(wsp::Comwsp& cc, wspio::Units& uu, wsp::Tool& t) : c(cc), u(uu), tool(t) {
    // Every per-profile array of the run starts as kMaxPrf zeros, so a profile that gets no result
    // block keeps zero values.
    for (auto* a : {&QL, &QF, &QR, &WTIE, &HTRL, &HTRR, &LAMTRL, &LAMTRR, &VTRL, &VTRR, &COLVAL,
                    &MGEHG, &MGMPG})
        a->assign(kMaxPrf, 0.f);
    // These hold one array per part, indexed by kLeft, kChannel and kRight; each of them starts as
    // kMaxPrf zeros.
    for (auto* g : {&HYDR, &TAU, &THETA, &PHIEH, &PHIMP, &MGEH, &MGMP})
        for (auto& a : *g) a.assign(kMaxPrf, 0.f);
    hdrfmt = unitfmt = std::string(kRowLen, ' ');
    kopf1 = kopf2 = std::string(72, ' ');
    names.fill(std::string(60, ' '));
}

// c.IE is clamped to 0..kMaxPrf: a negative IE gives 0, and an IE of 1001 gives 1000.
int Run::rows() const { return std::min(std::max(c.IE, 0), kMaxPrf); }

wsp::Arr1<float>& Run::LAMB(int p) {
    // Any p other than kLeft or kChannel selects the right-bank array.
    return p == kLeft ? c.LAMBL : p == kChannel ? c.LAMBF : c.LAMBR;
}

wsp::Arr1<float>& Run::V(int p) { return p == kLeft ? c.VL : p == kChannel ? c.VF : c.VR; }

// --------------------------------------------------------------- helpers

void upcasez(std::string& s) { wsp::upcase_all(s); }

void internal_read_error(Run& r, std::string_view line) {
    r.tool.err_list({"     *****     interner Lesefehler     *****"});
    // The unreadable line is handed to fatal, padded or cut to kRowLen.
    r.tool.fatal({wsp::fixlen(line, kRowLen)});
}

}  // namespace tolbrin
