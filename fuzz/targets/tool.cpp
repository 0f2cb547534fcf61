// A whole tool run in-process on a set of companion files, one of them the
// fuzz input. The tool, the set and the file are given by the build
// (fuzz/CMakeLists.txt): WSP_FUZZ_HEADER, WSP_FUZZ_RUN, WSP_FUZZ_SET,
// WSP_FUZZ_FILE.
#include WSP_FUZZ_HEADER
#include "fuzz/harness.hpp"

namespace {
// The command line of a tool started without arguments.
char kName[] = "TOOL";
[[maybe_unused]] char* kArgv[] = {kName, nullptr};
[[maybe_unused]] const int kArgc = 1;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run_tool_on(WSP_FUZZ_SET, WSP_FUZZ_FILE, fuzz::input(data, size), [] { WSP_FUZZ_RUN; });
    return 0;
}
