// MAVE: the longitudinal section of a river reach as a DXF drawing.
#include "longsection/mave.hpp"

int main() {
    return wsp::run_tool([] { mave::run(); });
}
