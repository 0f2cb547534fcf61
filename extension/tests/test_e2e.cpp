// End-to-end cases: OSTAVIN runs in a temporary directory on the input
// files of data/<case>/in, and every file it leaves there is compared byte
// for byte with data/<case>/expected (written by hand from the record
// layouts; LF line ends there, CR LF in the files written).
#include <gtest/gtest.h>

#include <string>

#include "ostavin_run.hpp"

namespace {

using namespace ostavin_test;

const fs::path kData = OSTAVIN_TEST_DATA;

void run_case(const std::string& name, int status = 0) {
    WorkDir wd;
    wd.copy_from(kData / name / "in");
    EXPECT_EQ(wd.run(), status) << wd.stderr_text();
    expect_files(wd, kData / name / "expected", kData / name / "in");
}

// NHYD 3 without listing, stations falling in both files:
// - 12.700 takes -3 on the left; its banks LU and RU move with their
//   points (3 -> 4, 7 -> 8); 11 lies inside the profile and is not taken;
// - 12.300 with extension 12.305 in the order -2, -4, 12, 14 becomes
//   -4, -2, 0, 5, 10, 12, 14;
// - 12.200 with extension 12.205 (its lines at 12.195, 12.200 and 12.205
//   chain into one profile; a line of kind 12 between them and decimal
//   commas) in the order 12, 14, -2, -4: the right pass takes 12 and 14,
//   the left pass still takes -2 and -4;
// - 12.100 in the order -4, -2, 12, 14: -2 is not below -4 and stays out;
// - the line after NR 0 is not read;
// - points without a K value write the value they took over (the zone
//   value 30.0 of SA21, inherited by the profiles without SA21, or 25.0
//   from the point before); new points write 0.0;
// - SA40 keeps the last four characters of its text.
TEST(OstavinCases, Basic) { run_case("basic"); }

}  // namespace

namespace {

// A data set the reader rejects is extended and written all the same:
// - a line coded 19 is an invalid record code here (DR01), a line coded
//   "XY" a read error ("LESEFEHLER BEI SATZ" with its line number 5);
// - profile 12.200 (IDP 17, kind 7) misses its SA28: DR01, the profile
//   ends without points, and its two SA30 lines stand where the next SA20
//   is expected (DR01 for SA20 with the station of that profile, 0.00, and
//   one "*****" per line); the data set is rejected, the lines up to SA99
//   are passed over, so no SA40 is read and record 40 is written empty;
// - the point codes "pa" and "pe" are written as read; "PA" makes point 1
//   the point marked left ("L"); no point is marked right;
// - the kind-7 profile gets its record 28 with "MA" and no point records;
// - the listing unit is the output file: the messages stand ahead of the
//   records.
TEST(OstavinCases, Rejected) { run_case("rejected"); }

}  // namespace

namespace {

// NHYD 4 with the input listing and profile numbers (SA14 columns 23-24
// "01"), stations rising in both files:
// - the page header carries ABSCHNITT and the program line of OSTAVIN; the
//   SA15 listing shows RNY 1.310 for a blank field; SA16 with FAKLHGR 0.005
//   lists the value read and keeps 5.0; the profile headings print the
//   profile number in F8.2, the point lines their station in 2X,F8.2;
// - profile 1 with coordinates on its first point writes coordinates for
//   all its points; its points carry the ks values of columns 74-80
//   (150.0, listed as RKST x 1000); it takes 6.0 on the right (a new point:
//   SVA 0, K 0, coordinates 0); the log gets the DG13 note of its pass;
// - profile 2 (IDP 77) lists both heads and its SVA from dp, ax, ay (0.20),
//   not the 0.5 of columns 66-73, and writes SVA only; "PA" marks point 1;
// - profile 3, an ARMCO super span, lists W1 80 and W2 62, writes them in
//   its record 28 and keeps its points; the marks "l" and "R" follow their
//   points when -1.0 is put in front. With rising stations the scan passes
//   the extension profile below it (1.0, one point still open) and reaches
//   the one at 3.0;
// - SA40 with all its fields, the text's last four characters "  AB".
TEST(OstavinCases, Listing) { run_case("listing"); }

}  // namespace

namespace {

// NHYD 2 without listing, the records of the writer:
// - SL of 1234567 is written without decimals (F8.0);
// - profile 6.0 with the banks on its points 1 and 2 takes -5 in front:
//   the bank codes stay with their points;
// - a branch reach (IVZ 1) with a side weir (IDP 70: record 27) and a weir
//   (IDP 72: records 23 and one full record 29); its network line is
//   written back (record 50);
// - a culvert of kind 4 (IDP 34, IKD 1) with its SA24 and SA29: records
//   23, 24 and 29, no point records; a kind-7 shape (IDP 17): record 28
//   "MA" with its seventh value, no point records;
// - the last profile takes 15 on the right; the profiles without point
//   records are not extended.
TEST(OstavinCases, Structures) { run_case("structures"); }

}  // namespace
