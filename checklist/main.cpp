// TOLBRIN: check lists of hydraulic and sediment-transport quantities.
#include "checklist/tolbrin.hpp"
#include "common/tool.hpp"

int main() { return wsp::run_tool([] { tolbrin::run(); }); }
