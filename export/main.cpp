// FEROX: LWA data set to profile files, state, branch, reach and loss files.
#include "export/ferox.hpp"

int main(int argc, char** argv) {
    return wsp::run_tool([&] { ferox::run(argc, argv); });
}
