// VIRENTA: converts a file of D66 records (cross-section data of data type
// 66: a station and up to four point pairs per line, consecutive lines of
// one station forming one profile) into one LWA data set. A console
// program.
#pragma once

#include <string_view>

namespace virenta {

// One D66 record.
struct Record {
    int type = 0;
    double station = 0.0;
    double y[4] = {}, z[4] = {};
};

// Decodes the 80 columns of a D66 line; false when a field does not read.
bool decode(std::string_view line, Record& r);

// The whole run: control file VIRENTA.CTR, the D66 file, VIRENTA.LOG,
// VIRENTA.ERR and the LWA output. Ends through wsp::stop / fatal on errors.
void run();

}  // namespace virenta
