// SORIMAK: converts a plain-text cross-section file (a header line with a
// word and the station per profile, then one line per point: station
// across, elevation and optionally the two plane coordinates) into one LWA
// data set.
#pragma once

#include <string>
#include <string_view>

#include "converters/frame.hpp"

namespace sorimak {

// The keyword-file reader: reads the next meaningful line, whole, into
// `buff` (blank-padded to at least 90 columns) with its leading blanks
// removed. Empty lines and lines
// beginning with "#" are passed over; a line beginning with "en" ends the
// file like its real end ("      DATEI-ENDE ERREICHT" into the error file,
// end flag 1); a line that cannot be read is reported into the error file
// with the name and the unchanged buffer, and sets the end flag. The first
// four commas of a line become points.
void readbuf(conv::Frame& fr, conv::LineSource& src, int& iend, std::string& buff, std::string_view fname);

// Whether a point line carries plane coordinates: it holds a decimal
// point, a second one after it and a third one at least two columns after
// the second.
bool has_coordinates(std::string_view line);

// The whole run: control file SORIMAK.CTR, the input file, SORIMAK.LOG,
// SORIMAK.ERR and the LWA output. Ends through wsp::stop / fatal on errors.
void run();

}  // namespace sorimak
