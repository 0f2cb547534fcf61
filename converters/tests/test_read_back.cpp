// Every bundled example of the converters converts at a normal end, and its
// LWA output reads back through the suite's own reader (FEROX and the
// reader's test driver) without a rejection. The good cases of each
// converter's own tests are read back there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "converters/tests/tool_run.hpp"

namespace {

namespace fs = std::filesystem;

TEST(ConvertersReadBack, BundledExamples) {
    struct Case {
        const char* program;
        const char* folder;               // under examples/
        std::vector<std::string> inputs;  // the example's files: control file first
        const char* output;               // the LWA file its control file names
    };
    const Case cases[] = {
        {"DUNAVEL", "dunavel", {"DUNAVEL.CTR", "BSP.g01", "BSP.f01"}, "BSP.LWA"},
        {"SORIMAK", "sorimak", {"SORIMAK.CTR", "BACH.TXT"}, "BACH.LWA"},
        {"KELBRANO", "kelbrano", {"KELBRANO.CTR", "BSP.QRP", "BSP.BRK", "BSP.CTR"}, "BSP.LWA"},
        {"VIRENTA", "virenta", {"VIRENTA.CTR", "BACH.D66"}, "BACH.LWA"},
        {"HOLTEMU", "holtemu", {"HOLTEMU.CTR", "BSP.STE", "BSP.QPR"}, "BSP.LWA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        convtest::TempDir dir;
        dir.copy_from(fs::path(WSP_EXAMPLES) / c.folder, c.inputs);
        std::string console;
        ASSERT_EQ(convtest::run_tool_in(dir.path(), convtest::tool_path(c.program), &console), 0) << console;
        const std::string lwa = convtest::read_file(dir / c.output);
        EXPECT_GT(convtest::active_profiles(lwa), 1);
        convtest::expect_reads_back(lwa);
    }
}

}  // namespace
