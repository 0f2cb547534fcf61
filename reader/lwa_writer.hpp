// The LWA record writers: one writer per record type, each returning the
// line. A writer takes the values of its record and a small description of
// the record's layout: the decimals of its fields, the optional fields a
// line carries and their columns, and the fixed values of the header
// records. Each converter names the layouts it writes beside its writing
// code; the layouts that several converters share are named here.
//
// A record written with fewer values than its format has fields ends after
// the last value written; a value too wide for its field fills it with
// asterisks, an overflow that the line carries to the file it is written
// to (fmtrec::Text).
#pragma once

#include <string>
#include <string_view>

#include "common/fmtrec.hpp"

namespace wsp::lwa {

// SA10 to SA13: the code, then the first 60 characters of the text,
// left-aligned and blank-padded to column 62.
std::string title(std::string_view code, std::string_view text);

// SA14: IA 1, NHYD, NCAR and IE in columns 3-12, then zero fields of four
// columns from column 13 (the last one written as three blanks and the
// digit 0) and NFROU 0 in column 78.
struct Sa14Layout {
    int zero_fields = 3;  // 3: zeros in 13-24; 4: zeros in 13-28
};
// Zeros in 13-16, 17-20 and 21-24 (DUNAVEL, HOLTEMU, KELBRANO, SORIMAK).
inline constexpr Sa14Layout kSa14Plain{};

fmtrec::Text sa14(const Sa14Layout& layout, int nhyd, int ncar, int ie);

// SA15: SL, HKRONE, BW, RMUE as 0.00 in columns 3-34, then the fixed values
// of the layout: EPSH (35-42) and EPSV (43-50) as F8.3, DELCAR (51-58),
// columns 59-60 blank, RNY (61-70, F10.3) and CWR from column 71 when the
// layout has it (else the line ends at column 70).
struct Sa15Layout {
    float epsh = 0.0f;
    float epsv = 0.0f;
    float delcar = 0.667f;
    int delcar_decimals = 3;  // F8.3 (F8.2: "    0.00")
    float rny = 1.31f;
    float cwr = 1.5f;
    int cwr_width = 0;        // F<w>.3 from column 71; 0: CWR not written
};
// EPSH and EPSV 0.000, DELCAR 0.667, RNY 1.310, no CWR (DUNAVEL, HOLTEMU,
// SORIMAK).
inline constexpr Sa15Layout kSa15Plain{};

fmtrec::Text sa15(const Sa15Layout& layout);

// SA20: the station (F10.x), IPE, the three distances and FP, UP, B as
// 0.00; the line ends at column 64. `code` is "20" ("DD" for a deactivated
// profile).
struct Sa20Layout {
    int station_decimals = 2;
};

fmtrec::Text sa20(const Sa20Layout& layout, std::string_view code, fmtrec::Item station, int ipe, double rll,
                 double rlf, double rlr);

// SA21: the station (F10.x, columns 3-12), Q (F8.x, 13-20), RKL, RKF, RKR,
// ZETA, DKUK, RHK (F8.2 each, 21-68), SJOD (F7.4, 69-75), IDP in 77-78 and,
// when the layout has it, IKD in 79-80 (else the line ends with IDP).
struct Sa21Layout {
    int station_decimals = 2;
    int q_decimals = 2;
    bool ikd = false;
};

struct Sa21 {
    std::string_view code = "21";
    fmtrec::Item station = 0.0f;
    double q = 0.0, rkl = 0.0, rkf = 0.0, rkr = 0.0;
    double zeta = 0.0, dkuk = 0.0, rhk = 0.0, sjod = 0.0;
    int idp = 0, ikd = 0;
};

fmtrec::Text sa21(const Sa21Layout& layout, const Sa21& r);

// A flow-change value line in the SA21 columns of the layout: code "21",
// the river station in columns 3-12 and the discharge in 13-20; the line
// ends after the discharge.
fmtrec::Text flow_change(const Sa21Layout& layout, fmtrec::Item station, double q);

// SA29: HKRU, BWU, RMU, WU in columns 17-48 (F8.2 each); columns 3-16
// blank.
fmtrec::Text sa29(double hkru, double bwu, double rmu, double wu);

// A real field of a line: its first column, its width and its decimals.
// Width 0: the line has no such field.
struct RealField {
    int column = 0;
    int width = 0;
    int decimals = 0;
};

// SA30, one point: the station (F10.x, columns 3-12), Y (13-24) and Z
// (25-36) as F12.x, the point code in 38-39, then the optional fields of
// the layout in this order, each at its columns: on the first point of a
// profile the remark from column 41 and the profile number (I5) right
// after it; dp, AX, AY in 50-73 (F8.3 each); the point roughness; RW and
// HW in 81-110 (F15.3 each). The line ends after the last field written.
struct Sa30Layout {
    int station_decimals = 2;
    int yz_decimals = 2;
    bool point_code = true;       // without: the line ends with Z at column 36
    int remark_width = 0;         // first point: the remark's width; 0: none
    bool profile_number = false;  // first point: the profile number after the remark
    bool vegetation = false;      // dp, AX, AY
    RealField roughness{};        // the point roughness
    bool coordinates = false;     // RW, HW
};

struct Sa30 {
    std::string_view code = "30";
    fmtrec::Item station = 0.0f;
    double y = 0.0, z = 0.0;
    std::string_view pcode = "  ";
    bool first = false;         // first point of its profile
    std::string_view remark;    // first point
    int number = 0;             // first point: the profile number
    double dp = 0.0, ax = 0.0, ay = 0.0;
    double rough = 0.0;         // point roughness
    double rw = 0.0, hw = 0.0;  // plane coordinates
};

fmtrec::Text sa30(const Sa30Layout& layout, const Sa30& r);

// SA40 with IRB, IQTYP, WSP, HE, SJO; the line ends at column 32.
fmtrec::Text sa40(int irb, int iqtyp, double wsp, double he, double sjo);

// SA40 of a flow variant: IRB, IQTYP 5, the known level, HE 0.00, the
// slope, the variant number in 38-39 and the first 20 characters of its
// name in 40-59.
fmtrec::Text sa40_variant(int irb, double wsp, double sjo, int variant, std::string_view name);

// The end line "41" and the end record "99".
std::string end41();
std::string sa99();

}  // namespace wsp::lwa
