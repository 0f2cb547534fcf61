// Wet segments of a profile at a water level: the stretches of a horizontal
// line at that level that lie over ground at or below it. The search knows
// nothing of the drawing; draw_water_levels (wlin) draws what it finds.
#pragma once

#include <span>
#include <vector>

namespace kuro {

// A wet segment: its left and right end as positions along the profile (m).
struct WetSegment {
    float left = 0.0f;
    float right = 0.0f;
};

// The points of one profile as the search sees them. Point n is y[n - 1],
// z[n - 1]; the rows may hold more points than the profile (the data model
// keeps whole rows), and the right bank may lie among them.
struct Ground {
    std::span<const float> y;  // positions (m)
    std::span<const float> z;  // heights (m)
    int last = 0;              // the profile's last point (IPE)
    int first = 1;             // the point the search starts from (IPA)
    int right_bank = 0;        // right bank point (IFE); no further segment starts at or right of it
};

struct WetSearch {
    std::vector<WetSegment> segments;  // left to right; at least one
    int right_end = 1;                 // point at which the last right end was found
};

// The wet segments of the ground at `level`, for a profile drawn from its
// points (every profile kind but the circle and the special profiles).
//
// A segment starts where the ground comes down to the level (between two
// points, at the crossing; a single wet point between two dry ones starts
// none) and ends where it rises above it again; a segment whose points run
// out ends at the profile's last point, so a profile wholly above the level
// gives one segment over all of it. After a segment that ends left of the
// right bank the search goes on from the point of its right end when some
// point from there on lies below the level, for as many segments as the
// profile holds; a search never starts twice from the same point.
//
// `right_end` is the point at which the search for the previous line of the
// same profile found its last right end (1 for the first line): a search
// that finds no right end of its own goes on from there. The rows must hold
// at least one point; `first`, `last` and `right_end` are taken within them.
WetSearch wet_segments(const Ground& g, float level, int right_end);

}  // namespace kuro
