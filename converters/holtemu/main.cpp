/*
 * Program entry: runs the HOLTEMU conversion through wsp::run_tool and returns that call's result
 * as the exit status.
 */
#include "common/tool.hpp"
#include "converters/holtemu/holtemu.hpp"

int main() { return wsp::run_tool([] { holtemu::run(); }); }
