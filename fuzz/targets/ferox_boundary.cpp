// The boundary records of an LWA data set as FEROX reads them: the input
// follows the profile list of the example data set (everything from its
// first SA40 on), and FEROX runs on the whole.
#include <string>

#include "export/ferox.hpp"
#include "fuzz/harness.hpp"

namespace {

// The example data set up to its first SA40 line.
std::string profile_list() {
    for (const fuzz::File& f : fuzz::fileset("ferox")) {
        if (f.name != "DEMO.WSP") continue;
        const std::size_t at = f.bytes.find("\n40");
        return std::string(f.bytes.substr(0, at == std::string_view::npos ? f.bytes.size() : at + 1));
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string head = profile_list();
    static std::string lwa;
    lwa.assign(head);
    lwa.append(fuzz::input(data, size));
    static const char* const argv[] = {"FEROX", "DEMO", "MUSTERBACH-IST", nullptr};
    fuzz::run_tool({{"DEMO.WSP", lwa}}, [] { ferox::run(3, argv); });
    return 0;
}
