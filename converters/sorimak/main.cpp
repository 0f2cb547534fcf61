/*
 * Entry point: runs sorimak::run inside wsp::run_tool and returns its result as the process exit
 * status.
 */
#include "common/tool.hpp"
#include "converters/sorimak/sorimak.hpp"

int main() { return wsp::run_tool([] { sorimak::run(); }); }
