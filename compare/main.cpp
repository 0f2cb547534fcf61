// PARVEX: comparison of up to three result files, station by station.
#include "parvex.hpp"
#include "tool.hpp"

int main() { return wsp::run_tool([] { parvex::run(); }); }
