// The search for the wet segments of a profile at a water level, on its
// own: a table of profiles with the segments worked out by hand from the
// rules (crossings interpolated between two points, single wet points,
// points on the level, flat stretches, the continuation up to the right
// bank, as many segments as the profile holds, no segment found twice).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "crosssection/wet_segments.hpp"

namespace {

using kuro::WetSegment;

struct Case {
    const char* id;
    const char* name;
    std::vector<std::pair<float, float>> points;  // (y, z) of the stored row
    int last;                                     // the profile's last point
    int first;
    int right_bank;
    float level;
    int right_end_before;
    std::vector<WetSegment> want;
    int right_end_after;
};

// Eleven dips of two wet points between dry points 5 m high, 1 m apart:
// points (3k, 5), (3k + 1, 1), (3k + 2, 1), ..., (33, 5).
std::vector<std::pair<float, float>> eleven_dips() {
    std::vector<std::pair<float, float>> p;
    for (int k = 0; k <= 10; ++k) {
        const float y = 3.0f * static_cast<float>(k);
        p.push_back({y, 5.0f});
        p.push_back({y + 1.0f, 1.0f});
        p.push_back({y + 2.0f, 1.0f});
    }
    p.push_back({33.0f, 5.0f});
    return p;
}

// At level 2.5 a dip k is wet from 3k + 0.625 to 3k + 2.375 (the ground
// falls and rises 4 m per metre): eleven segments.
std::vector<WetSegment> eleven_wet_dips() {
    std::vector<WetSegment> s;
    for (int k = 0; k <= 10; ++k) {
        const float y = 3.0f * static_cast<float>(k);
        s.push_back({y + 0.625f, y + 2.375f});
    }
    return s;
}

const Case kCases[] = {
    {"OneValley", "one valley: the crossings on both sides",
     {{0, 5}, {4, 1}, {6, 1}, {10, 5}}, 4, 1, 4, 2.5f, 1,
     {{2.5f, 7.5f}}, 4},
    // The first segment ends at 3.375 (point 4) left of the right bank
    // (point 7), and point 5 lies below the level: a second segment is
    // sought from point 4.
    {"TwoValleys", "two valleys: two segments up to the right bank",
     {{0, 5}, {2, 1}, {3, 1}, {4, 5}, {6, 1}, {7, 1}, {9, 5}}, 7, 1, 7, 2.5f, 1,
     {{1.25f, 3.375f}, {5.25f, 7.75f}}, 7},
    // The right end of dip k is found at point 3k + 4; the eleventh ends at
    // the right bank (point 34), where the search ends.
    {"EveryValley", "eleven valleys: eleven segments",
     eleven_dips(), 34, 1, 34, 2.5f, 1,
     eleven_wet_dips(), 34},
    // The only point below the level is followed by one above it: no left
    // end, and no right end is sought.
    {"SingleWetPoint", "a single wet point starts no segment: the whole profile",
     {{0, 5}, {5, 0}, {10, 5}}, 3, 1, 3, 2.5f, 1,
     {{0.0f, 10.0f}}, 1},
    {"DryProfile", "dry profile: one segment over the whole profile, the right end as before",
     {{0, 5}, {5, 4}, {10, 5}}, 3, 1, 3, 2.5f, 3,
     {{0.0f, 10.0f}}, 3},
    {"FullyWet", "fully wet: from the start point to the last point",
     {{0, 1}, {5, 0}, {10, 1}}, 3, 1, 3, 2.5f, 1,
     {{0.0f, 10.0f}}, 1},
    // Points 2 and 3 lie on the level, rising: point 2 is passed over; at
    // point 3 the stretch from point 2 has slope 0 and the segment starts
    // at point 3 itself. It ends between (6, 1) and (8, 5).
    {"TwoPointsOnTheLevel", "two points exactly at the level: the segment starts at the second",
     {{0, 5}, {2, 2.5f}, {4, 2.5f}, {6, 1}, {8, 5}}, 5, 1, 5, 2.5f, 1,
     {{4.0f, 6.75f}}, 5},
    // A point on the level between two dry points is no single wet point
    // (it does not lie below the level): both crossings lie at it.
    {"OnePointOnTheLevel", "one point exactly at the level: a segment of length zero at it",
     {{0, 5}, {5, 2.5f}, {10, 5}}, 3, 1, 3, 2.5f, 1,
     {{5.0f, 5.0f}}, 3},
    // From point 3 (2.4996) to point 4 (2.5004) the ground rises less than
    // 1 mm across the level: passed over; the wet ground goes on to point 5
    // and the segment ends between (8, 1) and (10, 5).
    {"RiseBelowOneMillimetre", "a rise of less than 1 mm across the level does not end the segment",
     {{0, 5}, {2, 1}, {4, 2.4996f}, {6, 2.5004f}, {8, 1}, {10, 5}}, 6, 1, 6, 2.5f, 1,
     {{1.25f, 8.75f}}, 6},
    // Level 2.0078125. Point 4 lies 32 m right of point 3 and 15.625 mm
    // higher (slope 0.00049, too flat to cut): the first segment ends at
    // point 4 itself, and the search goes on from there: point 5 lies below
    // the level, the second segment runs from the crossing between points 4
    // and 5 (38) to the one between points 6 and 7 (41.5).
    {"TooFlatToCut", "a stretch too flat to cut ends the segment at its point; the search goes on from it",
     {{0, 5}, {2, 1}, {4, 2}, {36, 2.015625f}, {40, 2}, {41, 2}, {42, 2.015625f}}, 7, 1, 7, 2.0078125f, 1,
     {{1.49609375f, 36.0f}, {38.0f, 41.5f}}, 7},
    // The search starts at point 2, which is wet: the segment starts there;
    // point 3 is a single wet point before a dry one and no right end is
    // found.
    {"WetStartPoint", "the start point below the level is the left end",
     {{0, 5}, {4, 1}, {6, 1}, {10, 5}}, 4, 2, 4, 2.5f, 1,
     {{4.0f, 10.0f}}, 1},
    // The right bank (point 3, at 8) lies right of the last point (at 4);
    // every point after the crossing at 1.25 is wet, so no right end is
    // found: the segment runs to the last point. The search would go on
    // from the right end found before (point 1), where this segment began:
    // it would find the same segment again, and ends.
    {"NoSegmentTwice", "a search without a right end of its own does not start again where it began",
     {{0, 5}, {2, 1}, {8, 1}, {4, 1}}, 4, 1, 3, 2.5f, 1,
     {{1.25f, 4.0f}}, 1},
    // The same profile with the right end of an earlier line at point 2:
    // after the first segment the search goes on once from point 2 (wet:
    // the segment starts at its position) and finds no right end there
    // either, so it ends.
    {"SearchGoesOnOnceFromTheEarlierRightEnd", "the earlier right end gives one further segment, not the same one again",
     {{0, 5}, {2, 1}, {8, 1}, {4, 1}}, 4, 1, 3, 2.5f, 2,
     {{1.25f, 4.0f}, {2.0f, 4.0f}}, 2},
    // The row holds a fourth point (15, 5) beyond the profile's last point:
    // the wet last point is not taken for a single wet point before it.
    {"WetLastPoint", "the last point wet: the segment runs to the profile's end",
     {{0, 5}, {5, 5}, {10, 1}, {15, 5}}, 3, 1, 3, 2.5f, 1,
     {{8.125f, 10.0f}}, 1},
};

void PrintTo(const Case& k, std::ostream* os) { *os << k.name; }

class WetSegments : public ::testing::TestWithParam<Case> {};

TEST_P(WetSegments, FoundByHand) {
    const Case& k = GetParam();
    std::vector<float> y, z;
    for (const auto& [py, pz] : k.points) {
        y.push_back(py);
        z.push_back(pz);
    }
    kuro::Ground g;
    g.y = y;
    g.z = z;
    g.last = k.last;
    g.first = k.first;
    g.right_bank = k.right_bank;
    const kuro::WetSearch got = kuro::wet_segments(g, k.level, k.right_end_before);
    ASSERT_EQ(got.segments.size(), k.want.size()) << k.name;
    for (std::size_t j = 0; j < k.want.size(); ++j) {
        EXPECT_NEAR(got.segments[j].left, k.want[j].left, 1.0e-4) << k.name << ", segment " << j + 1;
        EXPECT_NEAR(got.segments[j].right, k.want[j].right, 1.0e-4) << k.name << ", segment " << j + 1;
    }
    EXPECT_EQ(got.right_end, k.right_end_after) << k.name;
}

INSTANTIATE_TEST_SUITE_P(Kuro, WetSegments, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
