// The frame of the fuzz targets.
//
// A target runs a tool (or one of its readers) in-process on memory files:
// the fuzz input is one of them, fixed companion files are the others, and
// nothing else exists. Outputs go nowhere; the disk is never touched (a
// fuzzed control file names arbitrary files).
//
// The companion files come in sets: every file of an example or test
// fixture folder (the sets are listed in fuzz/CMakeLists.txt), embedded in
// the targets at build time.
//
// The storage of the data models' arrays serves every input of the process
// instead of being allocated for each (LLVMFuzzerInitialize of the harness
// turns this on).
//
// A run that ends through the tool frame's unexpected-error path (an
// exception no part of the tool handles: an index outside an array, a
// failed allocation, ...) is a finding like a crash: the target aborts with
// the exception's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/comwsp.hpp"
#include "common/files.hpp"
#include "common/memfiles.hpp"

namespace fuzz {

using wspio::memfiles::File;

// The fuzz input as bytes.
inline std::string_view input(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The input cut at its first line end: the first line (without the line
// end) and the rest.
struct Split {
    std::string_view first, rest;
};
Split split_first_line(std::string_view in);

// The files of a companion set; empty for an unknown name.
std::vector<File> fileset(std::string_view name);

// Installs `files` and runs `body` in the tool frame (wsp::run_tool);
// returns its exit status. Aborts on an unexpected exception.
int run_tool(const std::vector<File>& files, const std::function<void()>& body);

// The same on the files of the set `set`, with the file `name` holding
// `bytes` (in place of the set's file of that name, or added to the set).
int run_tool_on(std::string_view set, std::string_view name, std::string_view bytes,
                const std::function<void()>& body);

// The units of a reader driven directly: the LWA file `input` opened on
// unit `in`, the listing, the error file and the log created on theirs
// (writing into nothing); the data model learns the four units.
struct ReaderUnits {
    int in, listing, err, log;
};
void open_reader_units(wspio::Units& units, wsp::Comwsp& c, ReaderUnits n, std::string_view input);

}  // namespace fuzz
