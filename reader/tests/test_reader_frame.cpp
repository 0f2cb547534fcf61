// Data-set frame: header records, page header and header listings, missing
// records, rejected data sets and the skip to the next one, end-of-list
// checks, output files of SA14.
#include <gtest/gtest.h>

#include <string>

#include "reader_testkit.hpp"

namespace {

// Page headers, the SA14, SA15 and SA16 listings with implied decimals and
// an overflowing field, a comment echoed ahead of the first page, profile
// headings, a new page by IA, a profile without SA21.
TEST(ReaderFrame, ListingOfHeaderAndProfiles) { wsptest::check_fixture("frame_listing"); }

// Missing SA10 (lines read in its place), SA12 and SA15, a blank SA13
// title, DS01/DG01/DG16, a gap between profiles, the SA20 count note with
// an overflowing count, the abort and the skip to a second data set that
// is rejected as well (NPR is not set back).
TEST(ReaderFrame, MissingRecordsAndRejectedDataSets) { wsptest::check_fixture("frame_missing"); }

}  // namespace
