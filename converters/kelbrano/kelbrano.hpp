// KELBRANO: converts the profile file of ESNA (the QRP file), with its
// optional bridge file (.BRK) and discharge file (.CTR), into one LWA data
// set for flow-resistance method 7 (point roughness and vegetation values
// on every point).
#pragma once

namespace kelbrano {

// The whole run: control file KELBRANO.CTR, the ESNA files, KELBRANO.LOG,
// KELBRANO.ERR and the LWA output. Ends through wsp::stop / fatal on errors.
void run();

}  // namespace kelbrano
