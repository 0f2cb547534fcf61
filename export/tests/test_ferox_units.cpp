// The job of a run (argument text, names derived from it) and the
// coordinate interpolation.
#include <gtest/gtest.h>

#include <string>

#include "export/ferox.hpp"

namespace {

struct JobCase {
    const char* arg;
    const char* stem;
    const char* nawsp;
    const char* pronam;
    const char* river;
    const char* state;
};

class DeriveJob : public ::testing::TestWithParam<JobCase> {};

TEST_P(DeriveJob, SplitsTheArgument) {
    const JobCase& k = GetParam();
    const ferox::Job j = ferox::derive_job(k.arg);
    EXPECT_EQ(j.arg, wsp::fixlen(k.arg, 60));
    EXPECT_EQ(j.stem, wsp::fixlen(k.stem, 60));
    EXPECT_EQ(j.nawsp, wsp::fixlen(k.nawsp, 60));
    EXPECT_EQ(j.pronam, k.pronam);
    EXPECT_EQ(j.river, wsp::fixlen(k.river, 10));
    EXPECT_EQ(j.state, wsp::fixlen(k.state, 60));
}

const JobCase kJobs[] = {
    {"PROJ1 BACH-IST", "PROJ1", "PROJ1.WSP", "PROJ1", "BACH", "IST"},
    // A short stem fills the prefix with '_'.
    {"AB X-Y", "AB", "AB.WSP", "AB___", "X", "Y"},
    // A leading blank: empty stem, the file ".WSP".
    {" X-Y", "", ".WSP", "_____", "X", "Y"},
    // Without "-" the river name is blank and the state is the whole text.
    {"PROJ1 BACH IST", "PROJ1", "PROJ1.WSP", "PROJ1", "", "PROJ1 BACH IST"},
    // A "-" inside the stem splits there.
    {"A-B X", "A-B", "A-B.WSP", "A_B__", "", "B X"},
    // The river name is cut to 10 characters.
    {"P GROSSERFLUSSNAME-Z", "P", "P.WSP", "P____", "GROSSERFLU", "Z"},
    // Path characters never reach an output name, the first one included.
    {"../x R-S", "../x", "../x.WSP", "___x_", "R", "S"},
    {"..\\x R-S", "..\\x", "..\\x.WSP", "___x_", "R", "S"},
    {"/tmp/y R-S", "/tmp/y", "/tmp/y.WSP", "_tmp_", "R", "S"},
    {"C:ABC R-S", "C:ABC", "C:ABC.WSP", "C:ABC", "R", "S"},
    // A stem of 58 characters: the extension is cut at 60, and so is the
    // argument, which loses its "-".
    {"ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGH R-S",
     "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGH",
     "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGH.W", "ABCDE", "",
     "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGH R"},
};

INSTANTIATE_TEST_SUITE_P(Ferox, DeriveJob, ::testing::ValuesIn(kJobs),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SafePrefix, ReplacesEveryCharacterOutsideDigitsAndLetters) {
    // Codes 58 to 64 stay; '[' to '`' and everything above 'z' become '_'.
    EXPECT_EQ(ferox::safe_prefix("a:@Z["), "a:@Z_");
    EXPECT_EQ(ferox::safe_prefix("`{0 9"), "__0_9");
    EXPECT_EQ(ferox::safe_prefix("\x84" "b.c/"), "_b_c_");
    EXPECT_EQ(ferox::safe_prefix("\\ab"), "_ab__");
}

TEST(ArgumentText, JoinsTheArgumentsInCodePage850) {
    const char* argv[] = {"FEROX", "PROJ", "FLUSS-Zustand", "f\xc3\xbcr", "\xe2\x82\xac"};
    EXPECT_EQ(ferox::argument_text(5, argv), wsp::fixlen("PROJ FLUSS-Zustand f\x81r ?", 60));
    const char* none[] = {"FEROX"};
    EXPECT_EQ(ferox::argument_text(1, none), std::string(60, ' '));
    const std::string long_word(70, 'X');
    const char* longer[] = {"FEROX", long_word.c_str()};
    EXPECT_EQ(ferox::argument_text(2, longer), std::string(60, 'X'));
}

TEST(Frw, InterpolatesAlongY) {
    EXPECT_DOUBLE_EQ(ferox::frw(2.5, 0.0, 100.0, 10.0, 200.0), 125.0);
    EXPECT_DOUBLE_EQ(ferox::frw(-5.0, 0.0, 100.0, 10.0, 200.0), 50.0);
    // References closer than 0.001: the left one.
    EXPECT_DOUBLE_EQ(ferox::frw(3.0, 1.0, 7.0, 1.001, 9.0), 7.0);
    EXPECT_DOUBLE_EQ(ferox::frw(3.0, 1.0, 7.0, 1.0, 9.0), 7.0);
    EXPECT_DOUBLE_EQ(ferox::frw(1.5, 1.0, 7.0, 2.0, 9.0), 8.0);
}

}  // namespace
