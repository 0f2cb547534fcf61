// GOLMIRA: result lists per discharge and per profile, bank-full
// discharges and spreadsheet data from a result file and its LWA data set.
#include "common/tool.hpp"
#include "resultlists/golmira.hpp"

int main(int argc, char** argv) { return wsp::run_tool([&] { golmira::run(argc, argv); }); }
