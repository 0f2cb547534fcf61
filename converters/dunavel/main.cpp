#include "dunavel.hpp"
#include "tool.hpp"

int main() { return wsp::run_tool([] { dunavel::run(); }); }
