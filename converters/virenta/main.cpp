/*
 * Entry point of VIRENTA: runs virenta::run under wsp::run_tool and returns its status.
 */
#include "common/tool.hpp"
#include "converters/virenta/virenta.hpp"

int main() { return wsp::run_tool([] { virenta::run(); }); }
