// PARVEX: comparison of up to three result files, station by station.
#include "common/tool.hpp"
#include "compare/parvex.hpp"

int main() { return wsp::run_tool([] { parvex::run(); }); }
