// DUNAVEL: converts the cross sections of an HEC-RAS model (geometry file
// or text report) and its steady-flow file into one LWA data set.
#pragma once

namespace dunavel {

// The whole run: control file DUNAVEL.CTR, inputs, DUNAVEL.LOG,
// DUNAVEL.ERR and the LWA output. Ends through wsp::stop / fatal on errors.
void run();

}  // namespace dunavel
