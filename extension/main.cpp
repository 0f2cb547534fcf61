// OSTAVIN: extends the cross sections of an LWA data set with the points of
// an extension file and writes the data set anew.
#include "extension/ostavin.hpp"

int main() {
    return wsp::run_tool([] { ostavin::run(); });
}
