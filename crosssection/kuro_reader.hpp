// KURO's build of the input-data reader: the one reader of the suite with
// KURO's settings and hooks. It checks less than the calculation needs,
// reads numbers without implied decimals, stops at a file that is plainly
// no LWA file ("EE" after ten invalid record codes in one line-reader call)
// and prepares the profiles for drawing: a circle profile gets its single
// point, a bridge its lower chord from DKUK, and the point positions of
// every profile are made relative to its first point (or to the first span
// of a multi-span bridge). A profile whose point records were not read (a
// culvert shape, a fill-height profile) has no points to draw.
#pragma once

#include <string>
#include <vector>

#include "crosssection/kuro.hpp"
#include "reader/wspein.hpp"

namespace kuro {

class KuroReader : public wsp::Reader {
public:
    explicit KuroReader(Kuro& k);

    // The settings of KURO's reader.
    static wsp::ReaderSettings settings();

    // One data set from the line the first readn delivers, then the lower
    // chords of the bridges, the stations and the point counts.
    void read();

protected:
    bool readn_invalid(int n) override;
    void derive_flag(int I, char& flag) override;
    Route structure_route(int I) override;
    AfterStructures shape_exit(int I, Route shape, bool weir_follows, bool record) override;
    void sa28_read(int I, const std::string& type_name, float v7) override;
    void sa29_read(int I) override;
    bool point_side_codes() const override;
    void point_read(int I, int J, const PointRec& p) override;
    void point_count_note(int I, int given, int count) override;
    void end_of_list_profile(int I) override;

private:
    Kuro& k_;
    float sa28_v7_ = 0.0f;  // seventh value of the last SA28 record of this call
    std::vector<char> has_points_;  // per profile: point records read (or the circle's point)
};

}  // namespace kuro
