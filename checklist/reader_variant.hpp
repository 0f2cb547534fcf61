// TOLBRIN's build of the input-data reader: the one reader of the suite
// with TOLBRIN's settings and hooks.
#pragma once

#include <string>

#include "common/files.hpp"
#include "reader/comwsp.hpp"
#include "reader/wspein.hpp"

namespace tolbrin {

struct Run;

class TolbrinReader : public wsp::Reader {
public:
    TolbrinReader(wsp::Comwsp& c, wspio::Units& units);

    // The settings of TOLBRIN's reader.
    static wsp::ReaderSettings settings();

    // Re-based cross sections: the position of the start point of each
    // profile and the direction (+1 when the end lies at a larger position).
    wsp::Arr1<float> YRED;
    wsp::Arr1<int> IYV;

    // Two further SA16 limits of this reader, only listed.
    float BBRMAX = 0.f;
    float FAKRHYD = 0.f;

    // Records passed over because the data model was full: a profile
    // beyond its 1000, points beyond a profile's 1000.
    bool profiles_beyond = false;
    bool points_beyond = false;

protected:
    void derive_flag(int I, char& flag) override;
    void sa28_read(int I, const std::string& type_name, float v7) override;
    void end_of_list_profile(int I) override;
    int point_rough_decimals() const override;
    void read_sa16() override;
    void profiles_beyond_limit() override { profiles_beyond = true; }
    void points_beyond_limit(int) override { points_beyond = true; }
};

// Reads the data set of the LWA file on unit 21 (readn once, then the
// data-set reader) into the data model of the run. False when the reader
// rejected the data set or passed records over because the data model was
// full (a data set beyond its profiles is named in the error file with the
// limit); the check list is written all the same.
bool read_data_set(Run& r);

}  // namespace tolbrin
