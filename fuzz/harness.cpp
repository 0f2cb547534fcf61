/*
 * Builds the memory-file sets that fuzz targets run on and runs their bodies in the tool frame,
 * where any exception other than ToolExit aborts the process as a finding. run_tool_on loads each
 * companion set by name on first use, swaps in the fuzz input under a case-insensitive name match,
 * and passes the list to run_tool. run_tool installs those files before calling wsp::run_tool.
 * open_reader_units gives a data model its four units and opens any output unit not yet open.
 */
#include "fuzz/harness.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>

#include "reader/comwsp.hpp"
#include "common/tool.hpp"

namespace fuzz {

namespace {

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "fuzz: unexpected exception: %s\n", what);
    std::abort();
}

// Runs body; an exception that is no ToolExit is a finding.
void guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const wsp::ToolExit&) {
        // A ToolExit is rethrown so the tool frame ends the run with its status; it is not a
        // finding.
        throw;
    } catch (const std::exception& e) {
        finding(e.what());
    } catch (...) {
        finding("(not a std::exception)");
    }
}

// Only ASCII A to Z are folded; every other byte keeps its value.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names of one set differ in more than letter case.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

Split split_first_line(std::string_view in) {
    const std::size_t nl = in.find('\n');
    if (nl == std::string_view::npos) return {in, {}};
    std::string_view first = in.substr(0, nl);
    // A CRLF line end loses its carriage return too: "ab\r\ncd" gives first "ab", rest "cd".
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    return {first, in.substr(nl + 1)};
}

int run_tool(const std::vector<File>& files, const std::function<void()>& body) {
    wspio::memfiles::install(files);
    return wsp::run_tool([&] { guarded(body); });
}

int run_tool_on(std::string_view set, std::string_view name, std::string_view bytes,
                const std::function<void()>& body) {
    // Filled once per set name and kept for the process; std::less<> lets find take the
    // string_view directly.
    static std::map<std::string, std::vector<File>, std::less<>> sets;
    auto it = sets.find(set);
    if (it == sets.end()) {
        std::vector<File> files = fileset(set);
        if (files.empty()) {
            std::fprintf(stderr, "fuzz: no file set %.*s\n", static_cast<int>(set.size()), set.data());
            std::abort();
        }
        it = sets.emplace(std::string(set), std::move(files)).first;
    }
    std::vector<File> files;
    files.reserve(it->second.size() + 1);
    for (const File& f : it->second)
        if (!same_name(f.name, name)) files.push_back(f);
    files.push_back(File{name, bytes});
    return run_tool(files, body);
}

void open_reader_units(wspio::Units& units, wsp::Comwsp& c, ReaderUnits n, std::string_view input) {
    c.IIN = n.in;
    c.IOUT = n.listing;
    c.LERR = n.err;
    c.LOGF = n.log;
    units.open_in(n.in, input);
    for (const int out : {n.listing, n.err, n.log})
        if (!units.is_open(out)) units.open_out(out, "UNIT" + std::to_string(out) + ".OUT");
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wsp::reuse_array_storage(true);
    return 0;
}
