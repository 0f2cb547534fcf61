// Profile codes: the kinds derived from IDP and the named predicates, for
// every code from 0 to 99 and for codes outside that range. The expected
// values are written out per code, not computed.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "reader/profile_code.hpp"

namespace {

// Letters of the predicates a code satisfies:
//   S special profile (any code but 0)      K has a profile kind (1..54)
//   B bridge (10..49)                        O overflowable bridge (30..49)
//   R ks bridge (20..29, 40..49)             F fill-height profile (kind 5)
//   C culvert shape (1..49 but kinds 1, 2)   H overhangs (55, 65)
//   G gate (67, 68)                          W weir (70..79)
//   L side weir (70)                         M weir with fields (77)
//   D drop (80, 81)                          N Naudascher-Medlarz (82 on)
//   P bridge plate (82, 83)
struct Code {
    int idp;
    int profile_kind;    // ITYP
    int structure_kind;  // reduced by 10 while above 10, at most four times
    const char* is;
};

const Code kCodes[] = {
    {0, 0, 0, ""},
    {1, 1, 1, "SK"},
    {2, 2, 2, "SK"},
    {3, 3, 3, "SKC"},
    {4, 4, 4, "SKC"},
    {5, 5, 5, "SKCF"},
    {6, 6, 6, "SKC"},
    {7, 7, 7, "SKC"},
    {8, 8, 8, "SKC"},
    {9, 9, 9, "SKC"},
    {10, 10, 10, "SKBC"},
    {11, 1, 1, "SKB"},
    {12, 2, 2, "SKB"},
    {13, 3, 3, "SKBC"},
    {14, 4, 4, "SKBC"},
    {15, 5, 5, "SKBCF"},
    {16, 6, 6, "SKBC"},
    {17, 7, 7, "SKBC"},
    {18, 8, 8, "SKBC"},
    {19, 9, 9, "SKBC"},
    {20, 10, 10, "SKBRC"},
    {21, 1, 1, "SKBR"},
    {22, 2, 2, "SKBR"},
    {23, 3, 3, "SKBRC"},
    {24, 4, 4, "SKBRC"},
    {25, 5, 5, "SKBRCF"},
    {26, 6, 6, "SKBRC"},
    {27, 7, 7, "SKBRC"},
    {28, 8, 8, "SKBRC"},
    {29, 9, 9, "SKBRC"},
    {30, 10, 10, "SKBOC"},
    {31, 1, 1, "SKBO"},
    {32, 2, 2, "SKBO"},
    {33, 3, 3, "SKBOC"},
    {34, 4, 4, "SKBOC"},
    {35, 5, 5, "SKBOCF"},
    {36, 6, 6, "SKBOC"},
    {37, 7, 7, "SKBOC"},
    {38, 8, 8, "SKBOC"},
    {39, 9, 9, "SKBOC"},
    {40, 10, 10, "SKBORC"},
    {41, 1, 1, "SKBOR"},
    {42, 2, 2, "SKBOR"},
    {43, 3, 3, "SKBORC"},
    {44, 4, 4, "SKBORC"},
    {45, 5, 5, "SKBORCF"},
    {46, 6, 6, "SKBORC"},
    {47, 7, 7, "SKBORC"},
    {48, 8, 8, "SKBORC"},
    {49, 9, 9, "SKBORC"},
    {50, 10, 10, "SK"},
    {51, 11, 11, "SK"},
    {52, 12, 12, "SK"},
    {53, 13, 13, "SK"},
    {54, 14, 14, "SK"},
    {55, 0, 15, "SH"},
    {56, 0, 16, "S"},
    {57, 0, 17, "S"},
    {58, 0, 18, "S"},
    {59, 0, 19, "S"},
    {60, 0, 20, "S"},
    {61, 0, 21, "S"},
    {62, 0, 22, "S"},
    {63, 0, 23, "S"},
    {64, 0, 24, "S"},
    {65, 0, 25, "SH"},
    {66, 0, 26, "S"},
    {67, 0, 27, "SG"},
    {68, 0, 28, "SG"},
    {69, 0, 29, "S"},
    {70, 0, 30, "SWL"},
    {71, 0, 31, "SW"},
    {72, 0, 32, "SW"},
    {73, 0, 33, "SW"},
    {74, 0, 34, "SW"},
    {75, 0, 35, "SW"},
    {76, 0, 36, "SW"},
    {77, 0, 37, "SWM"},
    {78, 0, 38, "SW"},
    {79, 0, 39, "SW"},
    {80, 0, 40, "SD"},
    {81, 0, 41, "SD"},
    {82, 0, 42, "SNP"},
    {83, 0, 43, "SNP"},
    {84, 0, 44, "SN"},
    {85, 0, 45, "SN"},
    {86, 0, 46, "SN"},
    {87, 0, 47, "SN"},
    {88, 0, 48, "SN"},
    {89, 0, 49, "SN"},
    {90, 0, 50, "SN"},
    {91, 0, 51, "SN"},
    {92, 0, 52, "SN"},
    {93, 0, 53, "SN"},
    {94, 0, 54, "SN"},
    {95, 0, 55, "SN"},
    {96, 0, 56, "SN"},
    {97, 0, 57, "SN"},
    {98, 0, 58, "SN"},
    {99, 0, 59, "SN"},
    // Outside the two columns of the record.
    {-1, 0, -1, "S"},
    {-15, 0, -15, "S"},
    {-99, 0, -99, "S"},
    {100, 0, 60, "SN"},
    {115, 0, 75, "SN"},
    {150, 0, 110, "SN"},
    {INT_MIN, 0, INT_MIN, "S"},
    {INT_MAX, 0, INT_MAX - 40, "SN"},
};

bool has(const char* letters, char c) { return std::string(letters).find(c) != std::string::npos; }

TEST(ProfileCode, EveryCodeHasItsKindsAndPredicates) {
    int checked = 0;
    for (const Code& t : kCodes) {
        SCOPED_TRACE("IDP " + std::to_string(t.idp));
        EXPECT_EQ(wsp::profile_kind(t.idp), t.profile_kind);
        EXPECT_EQ(wsp::structure_kind(t.idp), t.structure_kind);
        EXPECT_EQ(wsp::is_special_profile(t.idp), has(t.is, 'S'));
        EXPECT_EQ(wsp::has_profile_kind(t.idp), has(t.is, 'K'));
        EXPECT_EQ(wsp::is_bridge(t.idp), has(t.is, 'B'));
        EXPECT_EQ(wsp::is_overflowable_bridge(t.idp), has(t.is, 'O'));
        EXPECT_EQ(wsp::is_ks_bridge(t.idp), has(t.is, 'R'));
        EXPECT_EQ(wsp::is_fill_height(t.idp), has(t.is, 'F'));
        EXPECT_EQ(wsp::is_culvert_shape(t.idp), has(t.is, 'C'));
        EXPECT_EQ(wsp::is_overhanging(t.idp), has(t.is, 'H'));
        EXPECT_EQ(wsp::is_gate(t.idp), has(t.is, 'G'));
        EXPECT_EQ(wsp::is_weir(t.idp), has(t.is, 'W'));
        EXPECT_EQ(wsp::is_side_weir(t.idp), has(t.is, 'L'));
        EXPECT_EQ(wsp::is_weir_with_fields(t.idp), has(t.is, 'M'));
        EXPECT_EQ(wsp::is_drop(t.idp), has(t.is, 'D'));
        EXPECT_EQ(wsp::is_naudascher_medlarz(t.idp), has(t.is, 'N'));
        EXPECT_EQ(wsp::is_bridge_plate(t.idp), has(t.is, 'P'));
        ++checked;
    }
    EXPECT_EQ(checked, 108);  // 0..99 and the eight codes outside
}

// The kind names stand for the values of ITYP.
TEST(ProfileCode, KindNamesAreTheProfileKinds) {
    const struct {
        int named;
        int ityp;
    } kinds[] = {{wsp::kind::none, 0},        {wsp::kind::bridge, 1},      {wsp::kind::arch, 2},
                 {wsp::kind::mouth, 3},       {wsp::kind::armco71, 4},     {wsp::kind::fill_height, 5},
                 {wsp::kind::egg, 6},         {wsp::kind::hamco_mouth, 7}, {wsp::kind::hamco_ellipse, 8},
                 {wsp::kind::super_span, 9},  {wsp::kind::circle, 10}};
    for (const auto& k : kinds) EXPECT_EQ(k.named, k.ityp);
}

// A bridge deck pair needs a code 30 to 54 and IKD 77.
TEST(ProfileCode, BridgeDeckPair) {
    const struct {
        int idp, ikd;
        bool pair;
    } cases[] = {{30, 77, true},  {42, 77, true},  {54, 77, true}, {29, 77, false}, {55, 77, false},
                 {77, 77, false}, {30, 76, false}, {45, 0, false}, {45, 5, false},  {0, 77, false}};
    for (const auto& t : cases) {
        SCOPED_TRACE("IDP " + std::to_string(t.idp) + " IKD " + std::to_string(t.ikd));
        EXPECT_EQ(wsp::is_bridge_deck_pair(t.idp, t.ikd), t.pair);
    }
}

// The derivations can be used where a constant is needed.
static_assert(wsp::profile_kind(35) == wsp::kind::fill_height);
static_assert(wsp::structure_kind(63) == 23);
static_assert(wsp::is_weir(75) && !wsp::is_weir(80));

}  // namespace
