/*
 * Program entry: runs kelbrano::run inside wsp::run_tool and returns its result as the exit
 * status.
 */
#include "common/tool.hpp"
#include "converters/kelbrano/kelbrano.hpp"

int main() { return wsp::run_tool([] { kelbrano::run(); }); }
