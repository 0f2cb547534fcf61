// MAVE: the data of one run (the common data COMLAE) and the routines that
// draw the longitudinal section.
//
// MAVE reads its control file MAVE.CTR, the steering file it names and the
// LPO file named in the steering file, and draws one longitudinal section
// as one DXF drawing: water-level lines of chosen calculation variants and
// ground lines along the stations, structures, section texts, a block of
// label bands under the section and a title block.
//
// The common data of the run (steering values `c0`, line lists `c1`,
// profile table `c2`, section texts `c3`, record codes `mfbb`, line buffer
// and file names `nread`) live in one Comlae object; the drawing routines
// read it and get the sheet geometry as a Sheet.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/tool.hpp"
#include "plot/hgsu.hpp"

namespace mave {

// Sizes of the data model.
inline constexpr int MAXPRF = 1000;  // profiles (records of the LPO file)
inline constexpr int MAXVAR = 15;    // level variants held per profile
inline constexpr int MAXGW = 7;      // ground values per profile
inline constexpr int MAXWSP = 15;    // water-level lines drawn
inline constexpr int MAXGEL = 10;    // ground lines drawn
inline constexpr int MAXTXT = 5;     // section texts
inline constexpr int MAXIDX = 10;    // variants a water-level line may name

// Units of the run.
inline constexpr int UERR = 8;   // MAVE.ERR
inline constexpr int ULOG = 17;  // MAVE.log
inline constexpr int UCTR = 15;  // MAVE.CTR
inline constexpr int USTR = 7;   // steering file
inline constexpr int ULPO = 9;   // LPO file
inline constexpr int UDXF = 11;  // drawing file

// One accepted profile of the LPO file.
struct Profile {
    double STAT = 0.0;                  // station in m
    std::array<float, MAXGW> ZGEL{};    // ground values 1..7
    std::array<float, MAXVAR> ZWSP{};   // water levels of variants 1..15
    float ABST = 0.0f;                  // distance to the next profile in m
    int IMARK = 0;                      // marker
    int IDP = 0;                        // structure code
    float HU = 0.0f, HO = 0.0f;         // structure levels
    std::string BWNAM = std::string(40, ' ');  // structure name
    std::string BWTYP = std::string(4, ' ');   // structure type ("BRUE", "WEHR", ...)
    float XL = 0.0f;                    // x offset in cm from the last drawn profile
    float ZMAX = 0.0f;                  // highest value at the profile
};

struct Comlae {
    Comlae();

    // ---- steering values (record 1 to 4)
    std::string LPONAM;           // LPO-file name, leading blanks removed, trailing kept (15)
    int NPROF = 0, NWSP = 0, NTXT = 0, KMOD = 0, IVAR = 0;
    char RAHMEN = ' ';            // frame flag: 'N' or 'n' draws no frame and no title block
    float FX = 0, FY = 0, FAKT = 0, BEZUGH = 0, WSTAMP = 0;
    double XANF = 0, XEND = 0;
    std::array<int, 7> NRPS{};
    std::array<std::string, 4> TITEL;   // 60 characters each
    std::array<std::string, 3> STLAB;   // 12 characters
    std::array<std::string, 3> STTXT;   // 25 characters

    // ---- line lists
    int IWSP = 0;
    std::array<int, MAXWSP> WSPIDX{}, WSPPEN{}, WSPTYP{};
    std::array<std::string, MAXWSP> WSPNAM;  // 30 characters
    int IGEL = 0;
    std::array<int, MAXGEL> GELIDX{}, GELPEN{}, GELTYP{};
    std::array<std::string, MAXGEL> GELNAM;  // 30 characters

    // ---- section texts
    std::array<float, MAXTXT> TXTANF{}, TXTEND{};
    std::array<std::string, MAXTXT> ABSTXT;  // 30 characters
    std::array<int, MAXTXT> ITXA{}, ITXE{};  // from-profile and to-profile

    // ---- profile table (1-based; profiles beyond the accepted ones hold zeros)
    int NP = 0;
    int IANF = 1, IEND = 0;
    float GMIN = 99999.9f;  // lowest first ground value of the drawn range
    float ZX = 0, ZY = 0, ZMM = 0;

    // Profile j of the table to read; a number outside 1..MAXPRF gives an
    // empty profile (the drawing looks one profile beyond the range).
    const Profile& P(int j) const;
    // Profile j of the table to change; a number outside 1..MAXPRF throws
    // std::out_of_range (the tool frame ends the run).
    Profile& at(int j);
    float ZGEL(int j, int g) const;  // ground value g (1..7) of profile j, 0 outside
    float ZWSP(int j, int m) const;  // level of variant m (1..15) of profile j, 0 outside

    // ---- record codes of the LPO records by record number (mfbb)
    std::vector<std::string> KENN;  // code per record
    std::vector<int> IVP;           // branch number per record
    std::vector<int> IDPR;          // structure code per record
    std::vector<double> STATR;      // station per record

    // ---- line buffer and file names (nread)
    std::string CARD;    // current line, 120 characters
    std::string STRNAM;  // steering-file name
    std::string DXFNAM;  // drawing-file name

    bool frame() const { return RAHMEN != 'N' && RAHMEN != 'n'; }
    // IMARK of the first profile: "S" markers on (0), height label "m + HN" (> 1).
    bool markers() const { return P(1).IMARK == 0; }

private:
    std::deque<Profile> prof_;  // profiles 1.. as far as written (growing keeps them in place)
};

// Sheet geometry handed to the drawing routines (cm).
struct Sheet {
    float X0 = 4.0f;   // left edge of the band-label column
    float XT = 10.0f;  // width of the band-label column
    float XS = 0.0f;   // gap between the label column and the drawing
    float XLEN = 0;    // length of the drawn section
    float TOP = 0;     // upper edge of the inner frame
    float D1 = 1.8f;   // height of one band row
    float D2 = 1.2f;   // height of the lowest band row
    float Y0 = 2.5f;   // lower edge of the band block
    float YB = 0;      // upper edge of the band block (reference height)

    float XBASE() const { return X0 + XT + XS; }
};

// Upper edge of the band block for N line rows.
float band_top(const Sheet& s, int n);

// The routines that draw the sheet, on the sheet geometry they are made
// with. They draw with the Plot's current pen (chosen by the caller) unless
// said, and report through the run's Tool.
class Drawing {
public:
    Drawing(const Comlae& c, hgsu::Plot& p, wsp::Tool& tool, const Sheet& s)
        : c_(c), p_(p), tool_(tool), s_(s) {}

    float x(int j) const;    // sheet x of profile j
    float y(float z) const;  // sheet y of height z

    // ---- the section itself
    // laengs: the water-level and ground lines with their legend strokes
    // (IFLAG := -1 when a drawn variant has no values).
    void draw_section_lines(int& iflag);
    // bauwer: the structures (weirs, bridges) with their levels and names.
    void draw_structures();
    // abstex: the first NTXT section texts between their two arrows.
    void draw_section_texts(int ntxt);

    // ---- sheet furniture
    // falt: the fold marks on the outer frame (HA, frame width and height).
    void draw_fold_marks(float ha, float xr, float yr);
    // waafel: the lines of the band block for N line rows.
    void draw_band_lines(int n);
    // verfel: the profile lines through the bands.
    void draw_profile_lines(int n);
    // schri1: the band labels (reference height, line names, row names).
    void write_band_labels();
    // schri2: the band values (stations, line values, distances) and the
    // kilometre marks.
    void write_band_values();
    // stemp: the title block (right edge, width, gap at the right).
    void draw_title_block(float xr, float wb, float wr);

private:
    void move(float x, float y) { p_.plot(x, y, 3); }
    void draw(float x, float y) { p_.plot(x, y, 2); }
    // A text up to its last non-blank character within its first 40.
    void text(float x, float y, float h, std::string_view t, float angle);
    // One line of the section with its legend stroke at height ys.
    void section_line(int k, float ys, const std::function<float(int)>& z);

    const Comlae& c_;
    hgsu::Plot& p_;
    wsp::Tool& tool_;
    Sheet s_;
};

// Runs MAVE in the working directory.
void run();

}  // namespace mave
