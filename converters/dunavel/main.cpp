/*
 * Program entry: hands the whole DUNAVEL run to wsp::run_tool and returns its result as the
 * process exit status.
 */
#include "common/tool.hpp"
#include "converters/dunavel/dunavel.hpp"

int main() { return wsp::run_tool([] { dunavel::run(); }); }
