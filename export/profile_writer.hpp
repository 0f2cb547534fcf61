// The writer of one profile file, shared by the files that write its blocks:
// profiles.cpp (header, block list, general blocks, coordinate blocks) and
// structures.cpp (the structure blocks).
//
// The writer reads the data model and never changes it. Where the file
// describes a profile otherwise than the reader left it (a culvert drawn on
// three fixed points, the point roughness spread over the points, the slope
// in per mille, completed coordinates, ...), the writer computes its own
// values.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/fmtrec.hpp"
#include "export/ferox.hpp"

namespace ferox {

// Flag line of the ground block (28 characters) and of every other block
// (27 characters written into 28 columns).
inline constexpr std::string_view FLAG_GROUND = "  0  0  0  0  0  0  0  0  0 ";
inline constexpr std::string_view FLAG_ZERO = "  0  0  0  0  0  0  0  0  0";
inline constexpr std::string_view FLAG_CIRCLE = "  0  0  0  0  0  0  0  0  7";
inline constexpr std::string_view FLAG_MOUTH = "  0  0  0  0  0  0  0  0  9";
inline constexpr std::string_view FLAG_EGG = "  0  0  0  0  0  0  0  0  8";

// Point values of one profile: point J at [J - 1].
using Row = std::span<const float>;
using RowD = std::span<const double>;

// The ground line of profile I is the line of three points just above its
// lower chord that stands for a culvert shape.
bool culvert_ground(const Export& x, int I);

class Writer {
public:
    Writer(const Export& x, int I);

    // The whole file of the profile on unit UOUT (opened by the caller).
    void write(const std::string& nnn, int span);

private:
    // ---- output helpers
    void text(std::string_view rec) { u_.put(UOUT, rec); }
    void blank_record() { u_.list(UOUT, {" "}); }
    void flag(std::string_view flag27);
    // One record of pairs (0, value).
    void pairs(std::initializer_list<double> values);
    // The first N values of a row as records of up to 8 pairs (0, value):
    // with three decimals (block), the coordinates with four (blockd); an
    // empty record when N is 0.
    void block(Row row, int N);
    void block(RowD row, int N);
    void blockd(RowD row, int N);

    // A row of the data model: profile J's values of A.
    Row model_row(const wsp::Arr2<float>& A, int J) const;
    // The positions across and the heights of profile I's points as the
    // reader keeps them (its y() and z()), a row of the data model's size.
    std::vector<double> kept_y(int I) const;
    std::vector<double> kept_z(int I) const;

    // Point J of the profile, for an index taken from the data: 0.0 outside
    // 1..nlim.
    double pv(RowD row, long J) const;
    // Point J of the profile as the file has it (J within the stored row).
    static double at(RowD row, long J);

    // Extreme points of the ground line for profiles with IDP 55 and 65.
    void extremes(int n, int& JL, int& JR, double YL, double YR) const;

    // ---- general part of the file (profiles.cpp)
    void header(const std::string& nnn, int span);
    std::vector<int> block_list();
    void ground();
    void separation_surfaces();
    void bank_full();
    void roughness();
    void flowed_area();
    void vegetation();
    void coordinates();

    // ---- structure blocks (structures.cpp), in the order of the file
    void structures();
    void drop_lower_chord();
    void structure_roughness();
    void lower_chord();
    void culvert_shape(int kind);
    // A culvert shape given by its parameter line alone (circle, mouth,
    // egg): keyword, blank record, flag line, parameter line.
    void shape_block(std::string_view keyword, std::string_view flag27, std::initializer_list<fmtrec::Item> values);
    // The culvert's slope SJOD, written in per mille.
    float slope_per_mille() const;
    void circle();
    void arch();
    void mouth();
    void armco71();
    void egg();
    void armco84(int kind);
    void gate();
    void pair_deck();
    void bridge_deck();
    void upper_ground();
    void low_water_channel();
    void weir();

    const Export& x_;
    const wsp::Comwsp& c_;
    wspio::Units& u_;
    const int I_;

    int ipe_ = 0;        // point count, bounded
    int ipa_ = 1;        // profile start point, at least 1
    int nground_ = 0;    // points of the ground block (block 1)
    int npoint_ = 0;     // point count N of the bridge deck and the upper ground
    int nlim_ = 0;       // point indices taken from the data lie in 1..nlim
    int idp_ = 0;
    int ityp_ = 0;       // profile kind
    bool bankfull_ = false;
    bool raised_ = false;   // ground block from three fixed points
    bool general_ = false;  // separation surfaces, roughness, ... written
    int sep_left_ = 0;      // separation points (the roughness is spread by them)
    int sep_right_ = 0;

    // Positions and heights of the profile's points as the file has them:
    // the rows as read, with the three-point line of a culvert-shaped
    // profile.
    std::vector<double> y_, z_;
};

}  // namespace ferox
