// HOLTEMU: converts the steering file and the cross-section file of the
// program JABRON into one LWA data set.
#pragma once

namespace holtemu {

// The whole run: control file HOLTEMU.CTR, the two JABRON files,
// HOLTEMU.LOG, HOLTEMU.ERR and the LWA output. Ends through wsp::stop /
// fatal on errors.
void run();

}  // namespace holtemu
