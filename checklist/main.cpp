// TOLBRIN: check lists of hydraulic and sediment-transport quantities.
#include "tool.hpp"
#include "tolbrin.hpp"

int main() { return wsp::run_tool([] { tolbrin::run(); }); }
