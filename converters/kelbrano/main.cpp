#include "kelbrano.hpp"
#include "tool.hpp"

int main() { return wsp::run_tool([] { kelbrano::run(); }); }
