// Structure records SA22 to SA29: bridge deck and vegetation values, plot
// text, culvert shapes, fill-height tables, side weir and weir, and which
// profiles have point records.
#include <gtest/gtest.h>

#include <string>

#include "reader_testkit.hpp"

namespace {

// Plot text, vegetation values with a value out of range, mouth, egg and
// circle profiles (DF23), an SA24 culvert, a fill-height table with fewer
// rows than asked for followed by its weir, an SA28 shape.
TEST(ReaderStructures, ShapesAndFillHeightListing) { wsptest::check_fixture("struct_shapes"); }

// Vegetation values of SA26, a bridge deck (IDP 82), a side weir with its
// listing (NN 1), a side weir without SA27 (its point records then make a
// gap), IDP 72 with IKD 76 (no SA29), a mouth profile with its weir and no
// point records, a missing SA24.
TEST(ReaderStructures, WeirsDeckAndMissingRecords) { wsptest::check_fixture("struct_weirs"); }

}  // namespace
