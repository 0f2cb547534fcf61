// The LWA records that the converters write: one writer per record type,
// each returning the line. The program argument selects the columns and
// decimals that record has in that converter's output.
//
// A record written with fewer values than its format has fields ends after
// the last value written; a value too wide for its field fills it with
// asterisks.
#pragma once

#include <string>
#include <string_view>

#include "fmtrec.hpp"

namespace wsp::lwa {

enum class Program { Dunavel, Holtemu, Kelbrano, Virenta, Sorimak };

// SA10 to SA13: the code, then the first 60 characters of the text,
// left-aligned and blank-padded to column 62.
std::string title(std::string_view code, std::string_view text);

// SA14: IA 1, NHYD, NCAR, IE in columns 3-12, then zeros in 13-16, 17-20,
// 21-24 (VIRENTA also 25-28) and NFROU 0 in column 78.
std::string sa14(Program p, int nhyd, int ncar, int ie);

// SA15 with the program's fixed values.
std::string sa15(Program p);

// SA20: station (one decimal for HOLTEMU, two for DUNAVEL, KELBRANO and
// SORIMAK, three for VIRENTA), IPE, the three distances and FP, UP, B as
// 0.00; the line ends at column 64. `code` is "20" (KELBRANO: "DD" for a
// deactivated profile).
std::string sa20(Program p, std::string_view code, fmtrec::Item station, int ipe, float rll, float rlf, float rlr);

struct Sa21 {
    std::string_view code = "21";
    fmtrec::Item station = 0.0f;
    float q = 0.0f, rkl = 0.0f, rkf = 0.0f, rkr = 0.0f;
    float zeta = 0.0f, dkuk = 0.0f, rhk = 0.0f, sjod = 0.0f;
    int idp = 0, ikd = 0;
};
// SA21: station, Q (DUNAVEL: three decimals), RKL, RKF, RKR, ZETA, DKUK,
// RHK, SJOD (four decimals), IDP in 77-78; KELBRANO also IKD in 79-80.
std::string sa21(Program p, const Sa21& r);

// DUNAVEL's flow-change value line: code "21", the river station in
// columns 3-12 and the discharge in 13-20 (the SA21 columns); the line
// ends after the discharge.
std::string flow_change(fmtrec::Item station, float q);

// SA29 (HOLTEMU): HKRU, BWU, RMU, WU in columns 17-48.
std::string sa29(float hkru, float bwu, float rmu, float wu);

struct Sa30 {
    std::string_view code = "30";
    fmtrec::Item station = 0.0f;
    float y = 0.0f, z = 0.0f;
    std::string_view pcode = "  ";
    bool first = false;            // first point of its profile (HOLTEMU, KELBRANO)
    bool with_rough = false;       // DUNAVEL: point roughness in 71-78
    float rough = 0.0f;            // point roughness
    int nhyd = 0;                  // HOLTEMU: selects the layout
    std::string_view remark;       // HOLTEMU (30), KELBRANO (first 4 written)
    int number = 0;                // KELBRANO: profile number (first point)
    float dp = 0.0f, ax = 0.0f, ay = 0.0f;
    bool with_coords = false;      // SORIMAK: RW, HW in 81-110
    double rw = 0.0, hw = 0.0;
};
// SA30, one point:
//   DUNAVEL   station F10.2, Y, Z F12.2, code 38-39, roughness F8.2 in 71-78
//             when with_rough (else the line ends at column 39);
//   HOLTEMU   station F10.1, Y, Z F12.2, code; NHYD >= 4: dp, AX, AY
//             (F8.3, 50-73) and roughness (F6.1, 74-79); NHYD 3: the first
//             point the remark in 41-70, every point the roughness in
//             74-79; NHYD 1, 2: the first point the remark in 41-70, the
//             others end at column 39;
//   KELBRANO  station F10.2, Y, Z F12.3, code; the first point remark
//             (4 characters, 41-44) and profile number (45-49); dp, AX, AY
//             (50-73), roughness F7.1 (74-80);
//   VIRENTA   station F10.3, Y, Z F12.3; the line ends at column 36;
//   SORIMAK   station F10.2, Y, Z F12.3, code; with coordinates RW, HW
//             (F15.3, 81-110), else the line ends at column 39.
std::string sa30(Program p, const Sa30& r);

// SA40 of the converters other than DUNAVEL: IRB, IQTYP, WSP, HE, SJO; the
// line ends at column 32.
std::string sa40(int irb, int iqtyp, float wsp, float he, float sjo);

// DUNAVEL's SA40 of a flow variant: IRB, IQTYP 5, the known level, HE 0.00,
// the slope, the variant number in 38-39 and the first 20 characters of its
// name in 40-59.
std::string sa40_variant(int irb, float wsp, float sjo, int variant, std::string_view name);

// The end line "41" and the end record "99".
std::string end41();
std::string sa99();

}  // namespace wsp::lwa
