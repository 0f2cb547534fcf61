#include "sorimak.hpp"
#include "tool.hpp"

int main() { return wsp::run_tool([] { sorimak::run(); }); }
