// DUNAVEL: converts the cross sections of an HEC-RAS model (geometry file
// or text report) and its steady-flow file into one LWA data set.
#pragma once

#include <string>
#include <string_view>

#include "converters/frame.hpp"

namespace dunavel {

// The keyword-file reader: reads the next meaningful line into `buff`, in
// the form the source holds it (the whole line, blank-padded to 90 columns
// when shorter). Lines beginning with "S" or a blank (empty lines too) are
// passed over; a line beginning with "en" ends the file like its real end
// ("      DATEI-ENDE ERREICHT" into the log, end flag 1, `buff` keeps the
// previous line); the first "*" of a line becomes a blank. A line that
// cannot be read is reported into the error file with the first 12
// characters of `fname` and the buffer; the 26th such error of the run ends
// it. `iend` and `nerr` belong to the caller and live for the whole run.
void readbuf(conv::Frame& fr, conv::LineSource& src, int& iend, int& nerr, std::string& buff,
             std::string_view fname);

// The whole run: control file DUNAVEL.CTR, inputs, DUNAVEL.LOG,
// DUNAVEL.ERR and the LWA output. Ends through wsp::stop / fatal on errors.
void run();

}  // namespace dunavel
