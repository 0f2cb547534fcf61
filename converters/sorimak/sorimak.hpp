// SORIMAK: converts a plain-text cross-section file (a header line with a
// word and the station per profile, then one line per point: station
// across, elevation and optionally the two plane coordinates) into one LWA
// data set.
#pragma once

#include <string_view>

namespace sorimak {

// Whether a point line carries plane coordinates: it holds a decimal
// point, a second one after it and a third one at least two columns after
// the second.
bool has_coordinates(std::string_view line);

// The whole run: control file SORIMAK.CTR, the input file, SORIMAK.LOG,
// SORIMAK.ERR and the LWA output. Ends through wsp::stop / fatal on errors.
void run();

}  // namespace sorimak
