// KURO: cross sections of an LWA data set or a plot-data file as DXF sheets.
#include "crosssection/kuro.hpp"

int main() {
    return wsp::run_tool([] { kuro::run(); });
}
