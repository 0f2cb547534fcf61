#include "lwa_writer.hpp"

#include <vector>

#include "boundary.hpp"
#include "text.hpp"

namespace wsp::lwa {

namespace {

using fmtrec::Format;
using fmtrec::Item;

std::string one(const std::vector<std::string>& recs) { return recs.empty() ? std::string() : recs.front(); }

const Format& sa21_format(Program p) {
    static const Format Dunavel("(A2,F10.2,F8.3,6F8.2,F7.4,1X,2I2)");
    static const Format Holtemu("(A2,F10.1,7F8.2,F7.4,1X,2I2)");
    static const Format TwoDecimals("(A2,F10.2,7F8.2,F7.4,1X,2I2)");
    static const Format Virenta("(A2,F10.3,7F8.2,F7.4,1X,2I2)");
    switch (p) {
        case Program::Dunavel: return Dunavel;
        case Program::Holtemu: return Holtemu;
        case Program::Virenta: return Virenta;
        case Program::Kelbrano:
        case Program::Sorimak: break;
    }
    return TwoDecimals;
}

}  // namespace

std::string title(std::string_view code, std::string_view text) {
    static const Format F("(A2,A60)");
    return one(fmtrec::write(F, {code, fixlen(text, 60)}));
}

std::string sa14(Program p, int nhyd, int ncar, int ie) {
    static const Format F("(A2,3I2,4I4,53X,I1)");
    static const Format Virenta("(A2,3I2,5I4,49X,I1)");
    if (p == Program::Virenta) return one(fmtrec::write(Virenta, {"14", 1, nhyd, ncar, ie, 0, 0, 0, 0, 0}));
    return one(fmtrec::write(F, {"14", 1, nhyd, ncar, ie, 0, 0, 0, 0}));
}

std::string sa15(Program p) {
    static const Format Plain("(A2,4F8.2,3F8.3,2X,F10.3)");
    static const Format Kelbrano("(A2,4F8.2,3F8.3,2X,2F10.3)");
    static const Format Virenta("(A2,4F8.2,2F8.3,F8.2,2X,F10.3,F8.3)");
    const float z = 0.0f;
    switch (p) {
        case Program::Kelbrano:
            return one(fmtrec::write(Kelbrano, {"15", z, z, z, z, 0.005f, 0.1f, 0.667f, 1.31f, 1.5f}));
        case Program::Virenta:
            return one(fmtrec::write(Virenta, {"15", z, z, z, z, 0.005f, 0.1f, z, 1.31f, 1.5f}));
        case Program::Dunavel:
        case Program::Holtemu:
        case Program::Sorimak: break;
    }
    return one(fmtrec::write(Plain, {"15", z, z, z, z, z, z, 0.667f, 1.31f}));
}

std::string sa20(Program p, std::string_view code, Item station, int ipe, float rll, float rlf, float rlr) {
    static const Format One("(A2,F10.1,I4,6F8.2,A2,I4,F7.2,1X,A2)");
    static const Format Two("(A2,F10.2,I4,6F8.2,A2,I4,F7.2,1X,A2)");
    static const Format Three("(A2,F10.3,I4,6F8.2,A2,I4,F7.2,1X,A2)");
    const Format& f = p == Program::Holtemu ? One : p == Program::Virenta ? Three : Two;
    const float z = 0.0f;
    return one(fmtrec::write(f, {code, station, ipe, rll, rlf, rlr, z, z, z}));
}

std::string sa21(Program p, const Sa21& r) {
    const Format& f = sa21_format(p);
    if (p == Program::Kelbrano)
        return one(fmtrec::write(
            f, {r.code, r.station, r.q, r.rkl, r.rkf, r.rkr, r.zeta, r.dkuk, r.rhk, r.sjod, r.idp, r.ikd}));
    return one(fmtrec::write(f, {r.code, r.station, r.q, r.rkl, r.rkf, r.rkr, r.zeta, r.dkuk, r.rhk, r.sjod, r.idp}));
}

std::string flow_change(Item station, float q) {
    return one(fmtrec::write(sa21_format(Program::Dunavel), {"21", station, q}));
}

std::string sa29(float hkru, float bwu, float rmu, float wu) {
    static const Format F("(A2,14X,6F8.2)");
    return one(fmtrec::write(F, {"29", hkru, bwu, rmu, wu}));
}

std::string sa30(Program p, const Sa30& r) {
    const std::string code2 = fixlen(r.pcode, 2);
    switch (p) {
        case Program::Dunavel: {
            static const Format F("(A2,F10.2,2F12.2,1X,A2,31X,F8.2)");
            if (r.with_rough) return one(fmtrec::write(F, {r.code, r.station, r.y, r.z, code2, r.rough}));
            return one(fmtrec::write(F, {r.code, r.station, r.y, r.z, code2}));
        }
        case Program::Holtemu: {
            static const Format Veg("(A2,F10.1,2F12.2,1X,A2,1X,9X,3F8.3,F6.1)");
            static const Format RemarkRough("(A2,F10.1,2F12.2,1X,A2,1X,A30,3X,F6.1)");
            static const Format Rough("(A2,F10.1,2F12.2,1X,A2,34X,F6.1)");
            static const Format Remark("(A2,F10.1,2F12.2,1X,A2,1X,A30)");
            const std::string remark = fixlen(r.remark, 30);
            if (r.nhyd >= 4)
                return one(fmtrec::write(Veg, {r.code, r.station, r.y, r.z, code2, r.dp, r.ax, r.ay, r.rough}));
            if (r.nhyd == 3) {
                if (r.first)
                    return one(fmtrec::write(RemarkRough, {r.code, r.station, r.y, r.z, code2, remark, r.rough}));
                return one(fmtrec::write(Rough, {r.code, r.station, r.y, r.z, code2, r.rough}));
            }
            if (r.first) return one(fmtrec::write(Remark, {r.code, r.station, r.y, r.z, code2, remark}));
            return one(fmtrec::write(Remark, {r.code, r.station, r.y, r.z, code2}));
        }
        case Program::Kelbrano: {
            static const Format First("(A2,F10.2,2F12.3,1X,A2,1X,A4,I5,3F8.3,F7.1)");
            static const Format Other("(A2,F10.2,2F12.3,1X,A2,10X,3F8.3,F7.1)");
            if (r.first)
                return one(fmtrec::write(First, {r.code, r.station, r.y, r.z, code2, fixlen(r.remark, 4), r.number,
                                                 r.dp, r.ax, r.ay, r.rough}));
            return one(fmtrec::write(Other, {r.code, r.station, r.y, r.z, code2, r.dp, r.ax, r.ay, r.rough}));
        }
        case Program::Virenta: {
            static const Format F("(A2,F10.3,2F12.3)");
            return one(fmtrec::write(F, {r.code, r.station, r.y, r.z}));
        }
        case Program::Sorimak: {
            static const Format F("(A2,F10.2,2F12.3,1X,A2,41X,2F15.3)");
            if (r.with_coords) return one(fmtrec::write(F, {r.code, r.station, r.y, r.z, code2, r.rw, r.hw}));
            return one(fmtrec::write(F, {r.code, r.station, r.y, r.z, code2}));
        }
    }
    return std::string();
}

std::string sa40(int irb, int iqtyp, float wsp, float he, float sjo) {
    wsp::Sa40 r;
    r.irb = irb;
    r.iqtyp = iqtyp;
    r.wsp = wsp;
    r.he = he;
    r.sjo = sjo;
    return wsp::write_sa40(r, wsp::Sa40Layout::ToSlope);
}

std::string sa40_variant(int irb, float wsp, float sjo, int variant, std::string_view name) {
    wsp::Sa40 r;
    r.irb = irb;
    r.iqtyp = 5;
    r.wsp = wsp;
    r.he = 0.0f;
    r.sjo = sjo;
    r.number = variant;
    r.text = name;
    return wsp::write_sa40(r, wsp::Sa40Layout::Variant);
}

std::string end41() { return wsp::end_line(); }

std::string sa99() { return "99"; }

}  // namespace wsp::lwa
