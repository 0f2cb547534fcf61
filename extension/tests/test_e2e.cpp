// End-to-end cases: OSTAVIN runs in a temporary directory on the input
// files of data/<case>/in, and every file it leaves there is compared byte
// for byte with data/<case>/expected (written by hand from the record
// layouts; LF line ends there, CR LF in the files written). Then FEROX
// reads the input and the new LWA file: the new file is rejected only
// where the input is, and holds no coded message the input did not have.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "extension/tests/ostavin_run.hpp"

namespace {

using namespace ostavin_test;

const fs::path kData = OSTAVIN_TEST_DATA;

// Line n (1-based) of a control file, without its line end.
std::string ctr_line(const fs::path& ctr, int n) {
    std::istringstream in(read_file(ctr));
    std::string line;
    for (int k = 0; k < n && std::getline(in, line); ++k) {
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

void run_case(const std::string& name, int status = 0) {
    WorkDir wd;
    const fs::path in = kData / name / "in";
    wd.copy_from(in);
    EXPECT_EQ(wd.run(), status) << wd.stderr_text();
    expect_files(wd, kData / name / "expected", in);
    const std::string input = ctr_line(in / "OSTAVIN.CTR", 1), output = ctr_line(in / "OSTAVIN.CTR", 3);
    expect_reads_back(read_file(in / input), read_file(wd / output), name);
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
// - the K values as read: 25.0, and 0.0 for the points without one (the
//   reader gives them the zone value of SA21 or the value of the point
//   before, as it did for the input); a new first point takes the K value
//   of the point it is put in front of (25.0 at 12.700), a new last point
//   0.0 (the reader gives it the value of the point before);
// - the profiles without SA21 get none: they take Q and the K values over
//   from the profile before, as in the input;
// - SA15 as read (its blank CWR 0.000); stations with three decimals;
// - SA40 keeps its whole text; the lines "91" and "94" after it are
//   written as read.
TEST(OstavinCases, Basic) { run_case("basic"); }

}  // namespace

namespace {

// Lines that are no records of the data set, and a missing structure
// record:
// - a line coded 19 is an invalid record code here (DR01), a line coded
//   "XY" a read error ("LESEFEHLER BEI SATZ" with its line number 5);
//   neither is written;
// - profile 12.200 (IDP 17, kind 7) misses its SA28: DR01, and its points
//   follow, as the reference reader reads them (before, the profile ended
//   there, its points made a gap and the data set was rejected); it gets
//   no record 28, which it did not have;
// - the point codes "pa" and "pe" and the blank markers of column 40 are
//   written as read (no "L" for the point coded "PA");
// - the SA21 of 12.200 as read (blank Q and K values: 0.00); 12.100 has
//   none;
// - the messages go to the log file (the listing unit), the output file
//   holds LWA records only.
TEST(OstavinCases, InvalidLinesAndMissingSa28) { run_case("rejected"); }

}  // namespace

namespace {

// NHYD 4 with the input listing and profile numbers (SA14 columns 23-24
// "01"), stations rising in both files:
// - the page header carries ABSCHNITT and the program line of OSTAVIN; the
//   SA15 listing shows RNY 1.310 for a blank field; SA16 with FAKLHGR 0.005
//   takes it, as the reference reader does, and writes it with the third
//   decimal it needs; the profile headings print the profile number in
//   F8.2, the point lines their station in 2X,F8.2;
// - profile 1 with coordinates on its first point writes coordinates for
//   all its points; its points write dp, ax, ay and the K value of columns
//   50-80 as read (150.0, listed as RKST x 1000; 0.0 where it is blank); it
//   takes 6.0 on the right (a new point: all values 0); the log gets the
//   DG13 note of its pass;
// - profile 2 (IDP 77) lists both heads and its SVA from dp, ax, ay (0.20),
//   not the 0.5 of columns 66-73, and writes dp, ax, ay (the reference
//   reader's SVA of columns 66-73) and K as read; "PA" is no marker;
// - profile 3, an ARMCO super span, lists W1 80 and W2 62 and writes its
//   record 28 as read (type name A123, 6.0 and 7.0) and keeps its points;
//   the markers "l" and "R" as read follow their points when -1.0 is put in
//   front, which takes the K value 200.0 of the point after it. With
//   rising stations the scan passes the extension profile below it (1.0,
//   one point still open) and reaches the one at 3.0;
// - SA40 with all its fields and its whole text; no line followed it in
//   the input, so "91" and "94" are written after it;
// - the listing goes to the log file; the output holds LWA records only.
TEST(OstavinCases, Listing) { run_case("listing"); }

}  // namespace

namespace {

// NHYD 2 without listing, the records of the writer:
// - SL of 1234567 is written without decimals (F8.0), CWR as read (0.000);
// - the SA21 records as read (blank Q and K values: 0.00); the last profile
//   has none;
// - profile 6.0 with the banks on its points 1 and 2 takes -5 in front:
//   the bank codes stay with their points;
// - a branch reach (IVZ 1) with a side weir (IDP 70: record 27) and a weir
//   (IDP 72: its record 29 with five values, no record 23, which it did
//   not have); its network line is written back (record 50);
// - a culvert of kind 4 (IDP 34, IKD 1) with its SA24 and SA29: records
//   24 (its type name K1) and 29 (with its values as read), no point
//   records; a kind-7 shape (IDP 17): record 28 with its type name H7 and
//   its seventh value, no point records;
// - the network line as it stood;
// - the last profile takes 15 on the right; the profiles without point
//   records are not extended.
TEST(OstavinCases, Structures) { run_case("structures"); }

}  // namespace

namespace {

// NHYD 3 with the input listing (IA 3), comment lines, IKONV 1 and
// stations with three decimals; the output holds LWA records only:
// - the listing, the echoed comment lines (one of them between the
//   boundary records) and the page headers go to the log file;
// - record 14 writes IKONV 0 (the input's 1 would make the reader turn the
//   blanks of "-2.000" into zeros);
// - stations are written as F10.3: 12.245 stays 12.245;
// - the SA21 flag of column 46 is written as it stood: blank, 'P' (with
//   the K values 150.0 of its points, ks values in mm that lie in the wide
//   range of the check: no DG15), 'S'; the last profile has no SA21 and
//   takes over Q, the K values and the flag 'S' of the one before, as in
//   the input: no SA21 is written for it;
// - points without a K value write 0.0 as read; -2.0, put in front of
//   12.400, takes the K value 30.0 of the point after it;
// - the extension profile 12.395 lies 0.005 below the profile 12.400 and
//   gives it -2.0 on the left and 12.0 on the right (the scan of a falling
//   data set ends only below STAT - 0.01); the one at 12.25 (decimal
//   commas) lies 0.005 above 12.245 and gives it 12.0; the kind-12 line is
//   passed over;
// - SA40 keeps its whole text of 40 characters; the value line "91" with
//   50.0, 20.0, 30.0, 25.0 and the second SA40 with its value line "90"
//   follow as read, then SA99.
TEST(OstavinCases, ReadBack) { run_case("readback"); }

// A data set the checks reject (DF04: profile 3.000 has no channel
// distance) is written whole: its profiles (extended as any other), its
// network line as it stood, its SA40 with the whole event text and the
// value line after it. The reader's network table is listed, since the
// data set is rejected, and IA is written as read (0), not as the reader
// holds it then (1).
TEST(OstavinCases, RejectedByTheChecks) { run_case("checks"); }

// NHYD 1, the structure records as the reference reader looks for them
// (the SA21 records as read, blank Q and K values 0.00; the last profile has
// none):
// - a bridge (IDP 11) with SA23 and no SA29: record 23 with its DKUK 2.10
//   and DKOK 3.50 only (its plot text and ART are not written back), and
//   no record 29;
// - a weir (IDP 72) with SA29 and no SA23: record 29 with its five values,
//   no record 23;
// - a culvert (IDP 34, IKD 1) with SA24 and SA29: record 24, then record
//   29 with its values as read (its fifth value 0, not the seventh value
//   of an SA28); no points, so the extension profile at 3.0 adds nothing;
// - shapes of kind 7 (IDP 17, no points) and 9 (IDP 19, with its points):
//   record 28 with its type name and values as read, and no record 29;
// - IDP 51 with its points, extended by 15.0 on the right;
// - a fill-height profile (IDP 35, IKD 5): as in the reference reader it
//   asks for 20 rows (the note on the log) and takes the five there are;
//   its point count is written as read (0: the reader takes the next
//   table, 1), IKD as read (5), its five SA25 rows follow, then its
//   record 29;
// - nothing followed SA40 in the input: "91" and "94" follow it.
TEST(OstavinCases, Structures2) { run_case("bauwerke"); }

// Values as the reference reader reads them, written so that it reads
// them back (NHYD 3, the data set of the round trip ASREAD):
// - record 14 with IE 4 and the output switches of columns 53-68 as read;
//   SA15 with EPSH 0.004, the DELCAR default of NCAR 2 with the fourth
//   decimal it needs (0.6667) and CWR as read (-1.000); SA16 with FAKLHGR
//   0.005 (HZVMAX 0.005 does not replace its default 1.00);
// - stations and K values without a point are whole numbers (1000.000;
//   30.0, where a reader with one implied decimal took 3.0), and digits
//   without a point in an F8.2 field have two decimals (RLF 1.00, K 0.30);
// - RLL 12.345, K 33.33, ZETA -0.002, SJOD -0.0015 and 0.000015 (.000015)
//   keep their decimals; FP 999999.99 (the float 1000000) is written as
//   1000000. rather than asterisks; the SA20 coordinates are written;
// - K values with their sign (-25.00, -28.5), the markers 'B', 'L', 'R'
//   and the remarks of columns 41-65 as read;
// - SA21 only where the data set had one: 900.000 takes over the flag 'P'
//   derived from IDP 21 of the profile before, as it did in the input;
// - the point counts of SA20 (3 for four points at 950.5 and for two at
//   900) as read, 950.5 raised by the three points the extension adds
//   (18.0 and 20.0 behind, -3.0 in front with the K value 150.0 of the
//   point after it); the count notes go to the log;
// - SA40 with WSP 101.255 and SJO 0.000125, then its value line as read.
TEST(OstavinCases, ValuesAsRead) { run_case("gelesen"); }

// NHYD 1, every structure record as read (the data set of the round trip
// BAUWERK; the extension profile matches no station):
// - a mouth profile (IDP 13) keeps its points;
// - a culvert IDP 34 with a blank IKD: record 24 with its type name AR12,
//   then record 29 with its fifth value as read (0.250); no points;
// - an arch with IKD 8: record 29, then its points; a fill-height profile
//   with IKD 8 (point count 0: table 1): its eight rows, then record 29;
// - a bridge with SA23 (DKOK 105.125; its plot text and ART BR01 are not
//   written back) and SA26; a profile without SA21 with its SA22; a side
//   weir (IDP 70) with record 27;
// - HAMCO ellipse and ARMCO super span: record 28 with type name and
//   values as read (W1 70, W2 55), then their points;
// - a weir IDP 72 with IKD 75: no record 29 (DR01 on the log and in the
//   error file: OSTAVIN asks for one), its points;
// - SA40 of layout 0 with nothing after it: "91" and "94".
TEST(OstavinCases, StructureRecordsAsRead) { run_case("bauteile"); }

// A network table whose second line carries the number 3 (DR07): the
// network reader stops there; the three network lines are written as they
// stood (the faulty one and the one after it as well, where before rows
// of zeros stood for the branch indices), with the SA40 after them.
TEST(OstavinCases, NetworkLinesAsRead) { run_case("netzfehler"); }

// NHYD 1, fill-height tables: every SA25 row read comes back in place,
// whether a weir record follows or not:
// - record 14 with -5 in columns 33-36 and SM 2.50, written as read (the
//   reader holds 67 and 2.0);
// - 5.000 takes 12.0 on the right;
// - 4.000 (IDP 15, IKD 8, point count 0) has no SA29: DR01 in the error
//   file and on the log, as for the input, and the reader goes on to its
//   point records (none: the note on the log names its table, 1); its
//   eight rows are written, no record 29;
// - 3.000 (IDP 25, IKD 8) is the second table of the data set: its eight
//   rows, then its record 29;
// - 2.000 (IDP 15, IKD 20) has 21 rows: the reader takes 20 and passes the
//   21st over (echoed on the log); the 20 rows are written, the 21st line
//   as it stood, then its record 29;
// - the point counts of SA20 as read (0; the reader numbers the tables);
//   the extension profile at 4.0 adds nothing to a profile without points;
// - nothing followed SA40 in the input: "91" and "94" follow it.
TEST(OstavinCases, FillHeightTables) { run_case("fuellhoehe"); }

}  // namespace

namespace {

// Extension profiles that no cross section takes are named in the error
// file (NHYD 1, stations falling in both files, scanned from the first
// extension profile):
// - 3.0 gives 3.000 the point 12.0 on the right, 1.0 gives 1.000 the
//   point -2.0 in front;
// - 2.5 was compared with the profiles and matches none: a note with its
//   station;
// - 2.0 (two points) matches profile 2.000, but the scan of 2.000 ends at
//   1.0, which the file lists before it: named as not reached, and the
//   run ends with status 1; 2.000 keeps its three points;
// - 0.5 lies beyond every scan's end and matches no profile: a note.
// The new file is written all the same.
TEST(OstavinCases, ExtensionProfilesNotUsed) { run_case("reihenfolge", 1); }

// The extension file named in the control file does not exist: it is
// created empty, the error file says so and names it, no extension
// profile is read, and the data set is written back unextended; status 0.
TEST(OstavinCases, ExtensionFileMissing) { run_case("ohneerw"); }

// A line of the extension file with six values: the read error with the
// line, the file's name and the line's number (3), no extension profile is
// used (not even the point before it), the data set is written
// unextended, and the run ends with status 1.
TEST(OstavinCases, ExtensionFileReadError) { run_case("erwfehler", 1); }

// The basic data set with extension files as users leave them; every case
// ends with status 0:
// - langezeile: lines of 130 columns are read whole: the y of point 1 in
//   columns 117-123 (-3.0123) and that of point 2 in columns 124-130
//   (14.0126) extend 12.700 on both sides, written as read (-3.0123 and
//   14.0126: the field's three decimals and one more, which they need);
//   the other profiles stay as they were;
// - art12: the first data line is of kind 12 and is passed over like every
//   other line of that kind: 12.700 takes only the kind-11 point -3.0;
// - leer, nurkopf: an existing file that is empty or holds its heading
//   alone holds no extension profile: the data set is written back
//   unextended, and the error file notes the file and names it.
// A UTF-8 byte-order mark at the start of the LWA file (as some editors
// save one), of the extension file or of the control file is passed over:
// the basic case gives its files byte for byte, status 0.
TEST(OstavinCases, ByteOrderMark) {
    const fs::path in = kData / "basic" / "in";
    for (const std::vector<std::string>& marked :
         {std::vector<std::string>{"BASIS.WSP"}, {"ERW.TXT"}, {"OSTAVIN.CTR"}, {"BASIS.WSP", "ERW.TXT", "OSTAVIN.CTR"}}) {
        SCOPED_TRACE(marked.size() == 1 ? marked[0] : "all three");
        WorkDir wd;
        wd.copy_from(in);
        for (const std::string& n : marked) write_file(wd / n, "\xEF\xBB\xBF" + read_file(in / n));
        EXPECT_EQ(wd.run(), 0) << wd.stderr_text();
        expect_files(wd, kData / "basic" / "expected", in);
    }
}

// The basic data set without its SA10: the reader reports it (DR01) and
// stops before the first profile, having read every line in SA10's place
// (the title is that of the last one, the blank SA94). The new file is a
// data set without profiles, header values or boundary records; the
// extension profile matches no station (a note); status 1.
TEST(OstavinCases, DataSetWithoutSa10) {
    WorkDir wd;
    const fs::path in = kData / "ohnesa10" / "in";
    wd.copy_from(in);
    EXPECT_EQ(wd.run(), 1) << wd.stderr_text();
    expect_files(wd, kData / "ohnesa10" / "expected", in);
}

// An LWA file without any record (zero bytes), and one that ends right
// after its SA10: the reader stops without a message and without a
// profile. The error file names the LWA file with its message; the new
// file is a data set without profiles (its title blank, or the SA10 text),
// the extension profile matches no station (a note); status 1.
TEST(OstavinCases, LwaFileEndsBeforeTheHeader) {
    for (const char* name : {"ohnedaten", "nursa10"}) {
        SCOPED_TRACE(name);
        WorkDir wd;
        const fs::path in = kData / name / "in";
        wd.copy_from(in);
        EXPECT_EQ(wd.run(), 1) << wd.stderr_text();
        EXPECT_EQ(wd.stderr_text(), "");
        expect_files(wd, kData / name / "expected", in);
    }
}

TEST(OstavinCases, ExtensionFilesAsUsersLeaveThem) {
    for (const char* name : {"langezeile", "art12", "leer", "nurkopf"}) {
        SCOPED_TRACE(name);
        run_case(name);
    }
}

}  // namespace

namespace {

// Stations in metres above 100 km, positions across of eight digits before
// the point, heights of six decimals (NHYD 1, stations falling in both
// files), written as read, rounded only by their fields:
// - the stations 2400150.15 (F10.2: F10.3 does not fit), 300123.450 and
//   100000.010, which single-precision reals would give as 2400150.25,
//   300123.438 and 100000.008, in records 20, 21 and 30;
// - the positions across 12345670.125, 12345672.500, 12345675.750 (not
//   12345670.000, 12345672.000, 12345676.000) and the height 1234.567891
//   (not 1234.5679);
// - the extension profile 300123.455 (its two lines 0.005 apart) lies
//   within 0.01 of 300123.450 and gives it 12345678.250 (height 1235.125)
//   behind and 12345669.500 (height 1235.500) in front, the one in front
//   lying below the first point by 0.625 (single-precision reals hold
//   both as 12345670);
// - the extension profile 100000.0 lies 0.01 from 100000.010 and matches
//   no profile: its note, status 0.
TEST(OstavinCases, StationsAboveHundredKilometres) { run_case("kilometer"); }

// The same data set with no extension file (created empty, named in the
// error file) and, in its first profile, the distances left and right,
// the discharge and the lower chord as eight digits without a point
// (300123.45, 300123.55, 300123.95, 300123.45): their fields of eight
// columns give them back with one decimal, rounded from the values read
// (300123.5, 300123.5, 300124.0, 300123.5; single-precision reals would
// give 300123.4, 300123.6, 300123.9, 300123.4). The stations, positions
// across and heights as in the case above, status 0.
TEST(OstavinCases, StationsAboveHundredKilometresWithoutExtension) { run_case("kilometer_ohne_erw"); }

}  // namespace

namespace {

// Extension points too wide for the y field of record 30 (F12.3): y 2^27
// is written with two decimals (134217728.00, the value kept); y 2^50 does
// not fit even without decimals and is written as asterisks, which the
// error file names with the new file, the value, its field and the count;
// status 1. The other profiles take their points as usual. (The new file
// is not read back: FEROX cannot read the asterisks.)
TEST(OstavinCases, ExtensionValueTooWide) {
    WorkDir wd;
    const fs::path in = kData / "zubreit" / "in";
    wd.copy_from(in);
    EXPECT_EQ(wd.run(), 1) << wd.stderr_text();
    EXPECT_EQ(wd.stderr_text(), "");
    expect_files(wd, kData / "zubreit" / "expected", in);
}

}  // namespace
