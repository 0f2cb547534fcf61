#include "holtemu.hpp"
#include "tool.hpp"

int main() { return wsp::run_tool([] { holtemu::run(); }); }
