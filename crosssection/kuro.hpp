// The data of the cross-section drawing KURO.
//
// KURO reads the profiles of one data file, either an LWA data set (through
// its build of the input-data reader, KuroReader) or a plot-data file (QPO,
// wspb29), and draws them side by side on DXF sheets: label bands below
// each profile, the cross section itself, the water-level lines of chosen
// calculation variants, frame, fold marks and title block. The drawing
// routines are declared below with the short names they are known by.
//
// One Kuro object holds everything a run shares: the common data model of
// the reader (COMWSP), KURO's own areas (steering values, drawing widths,
// water levels, chord points, per-point values of the plot-data file) and
// the drawing state (hgsu::Plot). Arrays are 1-based and checked, like the
// reader's; lengths are centimetres of the sheet, heights and positions
// metres, all single precision.
#pragma once

#include <memory>
#include <string>

#include "common/files.hpp"
#include "common/tool.hpp"
#include "plot/hgsu.hpp"
#include "reader/comwsp.hpp"

namespace kuro {

// Unit numbers of the run.
inline constexpr int UDXF = 11;  // drawing files (the plot state keeps the stream)
inline constexpr int UERR = 12;  // KURO.ERR, also the reader's error unit
inline constexpr int ULOG = 13;  // KURO.LOG
inline constexpr int UCTR = 15;  // KURO.CTR
inline constexpr int UERG = 16;  // KURO.ERG, the input listing of the reader
inline constexpr int USTR = 7;   // steering file
inline constexpr int UDAT = 8;   // data file

// Limits of the drawing.
inline constexpr int MAXPRF = 1000;  // profiles
inline constexpr int MAXPTS = 1000;  // points per profile
inline constexpr int MAXWSP = 15;    // water-level lines and variant slots
inline constexpr int MAXGEL = 4;     // ground lines
inline constexpr int MAXVAR = 12;    // variant number of a water-level line (layer LAY5 to LAY16)

// Profile codes that change the drawing of a cross section; every other
// code draws the plain geometry.
// IDP 10: a circular profile, drawn by its width 6 x RHK.
inline constexpr bool circular(int idp) { return idp == 10; }
// IDP 13 to 19: the special profiles of the drawing, drawn by their width
// 4 x RHK and kept at the positions they were read with.
inline constexpr bool special_shape(int idp) { return idp >= 13 && idp <= 19; }
// Either of them: a structure drawn by its width, which its water levels span.
inline constexpr bool drawn_by_width(int idp) { return circular(idp) || special_shape(idp); }
// IDP 11, 12 and 83: the chord strokes and labels stand at the profile's end.
inline constexpr bool chord_at_end(int idp) { return idp == 11 || idp == 12 || idp == 83; }

// The reader's data model with KURO's limits: 1000 profiles of 1000
// points, 25 branch reaches, 20 fill-height tables of 20 rows.
wsp::Limits limits();

struct Kuro {
    explicit Kuro(wspio::Units& units);

    wspio::Units& u;
    std::unique_ptr<wsp::Comwsp> cp;
    wsp::Comwsp& c;
    hgsu::Plot plt;

    // ---- c0: steering values
    int JPROF = 0;   // profiles per sheet
    int IWSP = 0;    // water-level lines to draw (0 for an LWA data set)
    int IGEL = 0;    // ground lines (1..4)
    int IANF = 1;    // first and last profile to draw
    int IEND = 0;
    float FX = 0.0f;  // length scale 1:FX
    float FY = 0.0f;  // height scale 1:FY
    float BEZUGH = 0.0f;  // reference height of the drawing (m)
    wsp::Arr1<int> NRLI;  // line type of each water-level line (30)
    wsp::Arr1<int> NRPS;  // pens: 1..7 sheet parts, 11..10+IWSP water-level lines (30)

    // ---- c7: texts
    wsp::Arr1<std::string> NAMGEL;  // names of the ground lines (4 x 30)
    wsp::Arr1<std::string> NAMWSP;  // names of the water-level lines (15 x 30)
    wsp::Arr1<std::string> TEXTF;   // title texts (5 x 60)
    char YSTEMP = ' ';              // title switch J/T/N
    std::string NRABS = std::string(12, ' ');   // entry of the title block
    std::string PLANNR = std::string(12, ' ');  // plan number
    std::string DATUM = std::string(10, ' ');   // date dd.mm.yyyy

    // ---- c8: per-profile drawing values
    wsp::Arr1<int> LINVAR;   // variant number of each water-level line (15)
    wsp::Arr1<int> GELLIN;   // index of each ground line (4)
    wsp::Arr1<float> XPROF;  // drawing width of each profile (cm)
    wsp::Arr2<float> ZWSP;   // water level per profile and variant slot (1000 x 15)
    float ZX = 0.0f;         // cm of drawing per m across (100 / FX)
    float ZY = 0.0f;         // cm of drawing per m of height (100 / FY)
    wsp::Arr1<int> IVAR;     // variant number of each slot (15)

    // ---- c9: style of the ground lines
    wsp::Arr1<int> IGS;  // pen (4)
    wsp::Arr1<int> IGL;  // line type (4)

    // ---- c10: per-point values of the plot-data file
    wsp::Arr2<int> IPAM, IREM, IDPM;
    wsp::Arr2<float> RHKM;

    // ---- kuk / kok: lower and upper chord points of each profile
    wsp::Arr1<int> IKU, IKO;
    wsp::Arr2<float> YUK, ZUK, YOK, ZOK;

    // ---- c5: positions made relative to the profile's first point
    wsp::Arr1<float> YRED;  // the position subtracted
    wsp::Arr1<int> IYV;     // +1 when the last point lay right of the first, else -1

    // Station of each profile in m, in double precision: the profiles are
    // found by station (the range of the steering file, the records of one
    // profile in the plot-data file) on these; what is drawn takes the
    // single-precision KM and X.
    wsp::Arr1<double> STATD;

    // ---- nread: height-system code of the plot-data file (0 for LWA data)
    int IBK = 0;
    int NRD = UERR;  // unit of the line readers' messages

    // A profile of the plot-data file had more points than a profile holds:
    // it is drawn with those it holds, and the run ends with status 1.
    bool points_passed_over = false;
    // A sheet's drawing file could not be opened (named in the error file):
    // the other sheets are drawn, and the run ends with status 1.
    bool sheet_not_written = false;
};

// ------------------------------------------------------------- readers

// Reads the plot-data file open on unit c.IIN into the data model
// (IERROR 999 after a complete read, any other value after a failure).
void wspb29(Kuro& k);

// Reads the LWA data set open on unit c.IIN with KURO's build of the
// input-data reader and prepares it for drawing.
void wspda1p(Kuro& k);

// ------------------------------------------------------ sheet routines
// Column of one profile on the sheet (cm): see the run frame.
struct Column {
    int JP = 1;          // profile
    int IGES = 1;        // ground lines
    float XL1 = 0.0f;    // left edge of the label column
    float XSFL = 8.0f;   // width of the label column
    float XL2 = 0.0f;    // further width before the profile
    float XLS = 0.0f;    // drawing width of the profile
    float YGS = 0.0f;    // upper edge of the inner frame
    float YLA = 0.0f;    // top of the label bands (draw_point_verticals)
    float YU1 = 1.8f;    // band rows
    float YU2 = 1.8f;
    float YU3 = 2.5f;    // base of the label bands
    float YO1 = 3.2f;    // write_label_column
    float YO2 = 0.5f;
    float XGS = 0.0f;    // right edge of the title-block column (write_point_numbers)
};

// Label bands of one profile, in this order (bands.cpp):
// waafel: the horizontal band lines.
void draw_band_lines(Kuro& k, const Column& col);
// verfel: left border of the bands, verticals to the ground points, bank
// and end marks.
void draw_point_verticals(Kuro& k, const Column& col);
// schrift1: station label, reference-height mark and row names.
void write_label_column(Kuro& k, const Column& col);
// schrift2: lateral position and height of every point.
void write_point_numbers(Kuro& k, const Column& col);

// quer: ground line, circle and bridge chords of one profile
// (cross_section.cpp).
void draw_cross_section(Kuro& k, const Column& col);
// wlin: the water-level lines of one profile over its wet segments, with
// their level marks (water_levels.cpp).
void draw_water_levels(Kuro& k, const Column& col);

// falt: fold marks of the outer frame (title_block.cpp).
void draw_fold_marks(Kuro& k, float dina4h, float xsr, float ysr);
// stempel: title block of a sheet (title_block.cpp).
void draw_title_block(Kuro& k, int jp, int jps, float xgs, float xr3, float xr4, float ygs, float yu5);

// ------------------------------------------------------------- run

// The whole run of KURO in the working directory.
void run();

}  // namespace kuro
