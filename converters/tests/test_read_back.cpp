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

// The data sets of docs/lwa-data-set.md: the hand-written example
// (examples/ferox/DEMO.WSP) reads back, and examples/ferox/BACH.WSP is what
// SORIMAK writes for its example, with the bank marks PA, LU, RU and PE
// added in columns 38-39 of the point records and nothing else changed; it
// reads back too.
TEST(ConvertersReadBack, DataSetsOfTheDocs) {
    const fs::path ferox = fs::path(WSP_EXAMPLES) / "ferox";
    convtest::expect_reads_back(convtest::read_file(ferox / "DEMO.WSP"));

    convtest::TempDir dir;
    dir.copy_from(fs::path(WSP_EXAMPLES) / "sorimak", {"SORIMAK.CTR", "BACH.TXT"});
    std::string console;
    ASSERT_EQ(convtest::run_tool_in(dir.path(), convtest::tool_path("SORIMAK"), &console), 0) << console;
    const std::string converted = convtest::read_file(dir / "BACH.LWA");
    const std::string marked = convtest::read_file(ferox / "BACH.WSP");
    ASSERT_EQ(marked.size(), converted.size());
    int marks = 0;
    std::size_t line_start = 0;
    for (std::size_t p = 0; p < marked.size(); ++p) {
        if (marked[p] == '\n') {
            line_start = p + 1;
            continue;
        }
        const std::size_t col = p - line_start + 1;
        const bool mark_field = marked.compare(line_start, 2, "30") == 0 && (col == 38 || col == 39);
        if (mark_field && marked[p] != converted[p]) {
            EXPECT_EQ(converted[p], ' ') << "column " << col << " at byte " << p;
            const std::string code = marked.substr(p - (col - 38), 2);
            EXPECT_TRUE(code == "PA" || code == "LU" || code == "RU" || code == "PE") << code;
            marks += col == 38;
        } else {
            ASSERT_EQ(marked[p], converted[p]) << "byte " << p << ", column " << col;
        }
    }
    EXPECT_EQ(marks, 16);  // four marks on each of the four profiles
    convtest::expect_reads_back(marked);
}

}  // namespace
