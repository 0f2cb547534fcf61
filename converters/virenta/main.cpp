#include "tool.hpp"
#include "virenta.hpp"

int main() { return wsp::run_tool([] { virenta::run(); }); }
