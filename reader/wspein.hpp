// WSPEIN: the input-data reader and checker.
//
// Reads one data set of an LWA file into the common data model (COMWSP),
// checks it, writes the input listing on unit IOUT, coded messages on IOUT,
// LERR and LOGF, and returns the acceptance flag NPR.
//
// One reader serves every program that reads LWA data. The differences of
// the check-list program (TOLBRIN), the data extension (OSTAVIN) and the
// cross-section drawing (KURO) are settings (ReaderSettings) and hooks
// (virtual functions a variant overrides), never copies of the reader.
// Limits (profiles, points, network lines, fill-height tables) come from
// the data model's c.lim.
//
// The implementation is split by record group:
//   readn.cpp       line reader and text helpers
//   frame.cpp       data-set frame, header records SA10-SA16, messages
//   profile.cpp     profile records SA20, SA21 and the profile loop
//   structures.cpp  structure records SA22-SA29
//   points.cpp      point records SA30 and the point listing
//   checks.cpp      profile checks after the points
//   network.cpp     network table SA50 (wspda3)
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/files.hpp"
#include "common/fmtrec.hpp"
#include "reader/comwsp.hpp"
#include "reader/profile_code.hpp"

namespace wsp {

// Settings of the line reader and the data-set reader that differ between
// the programs that link the reader. The defaults are FEROX's (reference).
struct ReaderSettings {
    // Word of the read-error message: "***** LESEFEHLER BEI ZEILE" / "SATZ".
    std::string readerr_word = "ZEILE";
    // Read errors within one readn call that end the data with "99".
    int readerr_limit = 3;
    // Record codes 0..99 skipped silently by readn (besides "DD"/"dd" and
    // blank codes); the reference skips 17, 18, 19, 31, 32.
    bool skip[100] = {};
    // Record codes 0..99 that readn returns to the record readers; the
    // reference accepts 10-19, 20-32, 40-41, 50, 90-99.
    bool accept[100] = {};
    // Replace '*' by blank in the line before decoding (a variant setting).
    bool blank_stars = false;
    // Lines whose record code is two blanks are passed over silently; when
    // false they are decoded (as 0) like any other code.
    bool skip_blank_code = true;
    // Number of '+' on each side of an echoed comment line.
    int comment_plus = 5;

    // Label of the second title line of the page header (nine characters).
    std::string state_label = "ZUSTAND  ";
    // Program line of the page header (32 characters).
    std::string program_line = "PROGRAMM WSPEIN";
    // What replaces an SA13 title whose first character is blank or below.
    enum class TitleFill { FileName, Blanks, Keep };
    TitleFill title_fill = TitleFill::FileName;
    // SA14 columns 53-68 hold the output switches and the reader opens the
    // output files they ask for.
    bool output_switches = true;
    // The profile-number and wide-listing tests look at the SA14 digits of
    // columns 23 and 24 together (10*d2 + d3) instead of column 24 alone.
    bool mode_two_digits = false;
    // IKONV 2 reads the SA20 station with four implied decimals; IKONV 3
    // multiplies the SA21 K values by 1000.
    bool ikonv_station = true;
    bool ikonv_kfactor = true;
    // A fill-height profile (kind 5) with IKD 5..7 becomes IKD 20 with
    // IDP 25 or 35 by its SA21 flag.
    bool fill_height_culvert = true;
    // Checks that some variants do not make.
    bool check_df22 = true;  // IPE < 2 on an ordinary profile
    bool check_df23 = true;  // radius of a circle profile
    bool check_df04_large = true;  // channel distance above 999 m
    bool sa22_messages = true;     // SA22/SA26 correction values out of range

    // IKONV 2 reads the SA30 station with four implied decimals.
    bool ikonv_point_station = true;
    // SA15 numbers written without a decimal point are whole numbers
    // (F8.0, F12.0, F10.0) instead of taking two implied decimals.
    bool sa15_whole_numbers = false;
    // The RNY check of SA15 has the lower bound 2.0E-08 (else RNY only has
    // to lie strictly between 0 and 2.0E-05).
    bool rny_lower_bound = true;
    // The SA20 station is read in one pass with the other SA20 fields: a
    // station that does not read makes the record a read error (DL01).
    bool sa20_one_pass = false;
    // A fill-height profile (kind 5) has the preliminary IKD 0.
    bool fill_height_prelim_zero = false;
    // After the 1000th profile a line coded "25" starts the end-of-list
    // checks at the station order.
    bool overflow_25 = true;
    // MFA, the first profile of the last multi-span bridge, is computed.
    bool compute_mfa = true;
    // Listing with profile numbers: the station of a point line and of the
    // profile heading (also on a continuation page) in F10.2; else 2X,F8.2
    // (F8.2).
    bool wide_point_station = true;
    // The MUE-WERT head and the SVA column of the point listing also for
    // IKD 75 and above (else for IDP 77 only).
    bool mue_for_ikd = true;
    // The station of the SA30 count note in F12.4 (else F10.4).
    bool wide_count_note = true;
    // The error-file line of DG14 for a K value ends with " K =" and it.
    bool dg14_k_value = true;
    // Start value of C8A (the point marked left) for every profile.
    int c8a_start = 1;

    // readn keeps the result of each call in IERROR: 0, the number of read
    // errors within the call, or 999 at the end of the file.
    bool readn_result = false;
    // Blanks before the read-error message of readn.
    int readerr_indent = 3;
    // The numeric fields of SA14 (SM), SA16, SA20 to SA29 and the SA30
    // layouts are read without implied decimals (digits without a point
    // are a whole number); stations and coordinates keep their layouts.
    bool whole_numbers = false;
    // SA14 holds seven output switches (columns 53-66, kept, no files
    // opened; switches 1, 2 and 7 become 1 unless negative) and SM in
    // columns 72-77 without implied decimals.
    bool seven_switches = false;
    // The SA15 listing shows RNY after its default (1.31 for 0 or less)
    // instead of the value as written.
    bool list_rny_default = false;
    // An SA22/SA26 vegetation factor replaces its default 1.0 when it lies
    // above this value and below 1.
    float veg_factor_min = 0.1f;
    // Characters of PLOTEX kept from the plot text of SA23 columns 31-70
    // (the rightmost ones).
    int plotex_len = 40;
    // The count note of SA25 rows with the station in F12.4 (else F10.4).
    bool wide_fill_count_note = true;
    // IKONV 1 turns blanks into zeros in SA30 columns 3-36.
    bool ikonv_point_zeros = true;
    // In the layout of NHYD 4 to 8, coordinates that do not read make the
    // point a read error (DL02).
    bool veg_coords_required = false;
    // A first point without roughness takes the zone K value of its
    // profile (RKL, RKF or RKR by MFB, else RKF) without the factor 0.001.
    bool first_point_zone_k = false;
    // NHYD 4: the vegetation density and its check also for IDP 77.
    bool sva_check_idp77 = false;
    // The pass over the points after the profile checks runs for every
    // profile kind (else not for the kinds 3 and above).
    bool pass_all_kinds = false;

    // The SA20 and SA30 stations are read with four implied decimals,
    // whatever IKONV is.
    bool stations_four_decimals = false;
    // Each SA20 sets C8B (the point marked right) to its point count.
    bool c8b_from_ipe = true;
    // The record DL01 names ("SA" and this text); empty: the code of the
    // line that does not read.
    std::string dl01_records;
    // No weir record SA29 is read for an IKD from this value up to 77.
    int weir_skip_ikd_min = 75;
    // DF06 prints the two stations in E10.3 (else D10.3).
    bool df06_e_format = false;
    // A data set that is not accepted is passed over up to the next SA10;
    // when false the reader returns at the line that ended its profile
    // list (or at which the data set was given up).
    bool skip_rejected = true;
    // A line where an SA20 is expected is reported once for each profile
    // (else once until the points of a profile have been checked), on the
    // error file with the station of that profile (else of the one before).
    bool gap_once_per_profile = false;
    bool gap_station_current = false;

    ReaderSettings();
};

// Nullen: every blank in columns n1..n2 (1-based) of s becomes '0'.
void nullen(int n1, int n2, std::string& s);
// Upper-case one flag character by its code as the readers do.
void upcas1(char& ch);
// upcas1 on both characters of a 2-character code.
void upcas2(std::string& ch2);

class Reader {
public:
    Reader(Comwsp& c, wspio::Units& units, ReaderSettings settings = ReaderSettings());
    virtual ~Reader() = default;

    // The next line a record reader can use (CARD, KARTE; "99" at the end).
    void readn();
    // Reads one data set (the caller has called readn once).
    void wspein();
    // The last wspein stopped at the end of the file before the header of
    // its first data set was read, with nothing reported: the file holds no
    // record (it is empty), or its SA10 is its last one. No profile was read.
    bool ended_before_header() const { return ended_before_header_; }
    // Reads and checks the SA50 network table.
    void wspda3();
    // The read-error record of readn ("LESEFEHLER BEI ZEILE" with IRECNR)
    // on IOUT and LERR: also for a line that readn delivered and whose
    // fields do not read where a caller reads them on its own.
    void read_error_record();

    Comwsp& c;
    wspio::Units& u;
    ReaderSettings set;

protected:
    // ------------------------------------------------------------------
    // Variant hooks: a variant overrides these; the reference behaviour is
    // the default.

    // A record code that readn does not accept (the invalid-code message
    // has been written; n counts them within this call). Returning true
    // ends the call with KARTE as the hook leaves it.
    virtual bool readn_invalid(int n);
    // Opens the output files of the SA14 switches; false after a failure
    // (messages written, NPR = 0).
    virtual bool open_output_files();
    // Completes the SA21 flag of profile I (the flag after upcas1).
    virtual void derive_flag(int I, char& flag);
    // Which structure step follows SA23 and SA22/SA26 of profile I.
    enum class Route { Points, SideWeir, Weir, Mouth, Culvert, FillHeight, Egg, Shape28, Circle };
    virtual Route structure_route(int I);
    // After the SA14 record was read as a whole (CARD still holds it; the
    // control values are taken over, nothing derived from them yet).
    virtual void sa14_read();
    // After the SA20 record of profile I was read (its fields as read; also
    // when one of them did not read and DL01 follows).
    virtual void sa20_read(int I);
    // After an SA23 record of profile I was read.
    virtual void sa23_read(int I);
    // After an SA22 or SA26 record of profile I was read (its code and its
    // six values as read).
    virtual void sa22_read(int I, const std::string& code, const float (&p)[6]);
    // After an SA24 record of profile I was read (type name of columns 13-16).
    virtual void sa24_read(int I, const std::string& type_name);
    // After an SA27 record of profile I was read.
    virtual void sa27_read(int I);
    // After an SA28 record of profile I was read (type name, seventh value).
    virtual void sa28_read(int I, const std::string& type_name, float v7);
    // After row K of the fill-height table of profile I was read (HKD, BKD,
    // UKD, FKD as read, also when the data model holds no table for it).
    virtual void sa25_read(int I, int K, const float (&row)[4]);
    // An SA25 line beyond the rows a table holds, passed over (CARD holds
    // it).
    virtual void sa25_passed_over(int I);
    // A further SA20 after as many profiles as the data model holds (CARD
    // holds it); the profile list ends there.
    virtual void profiles_beyond_limit();
    // A further SA30 after as many points as profile I holds (CARD holds
    // it); the rest of its point records are passed over.
    virtual void points_beyond_limit(int I);
    // End of the profile list: called for every profile I = 1..IE after the
    // bridge and RNY checks of that profile.
    virtual void end_of_list_profile(int I);
    // After SA21 of profile I has given its kind and IKD (the IKD as read is
    // ikd_read_): a variant may derive ityp_, prelim_ikd_ and IKD anew.
    virtual void kind_derived(int I);
    // The profile list ended with the end of the data ("99").
    virtual void list_ended_by_end();
    // An SA50 line in CARD that the network reader takes, or passes over
    // after a full table.
    virtual void network_line_read();
    // Further SA50 lines after as many as the network table holds (CARD
    // holds the first of them); they are passed over.
    virtual void network_lines_beyond_limit();

    // ------------------------------------------------------------------
    // Shared helpers of the coded-message frame (frame.cpp).

    // The SA14 digit that selects profile numbers (1) and the wide SA21
    // line (3): column 24, or columns 23-24 together in variants.
    int mode_digit() const;
    // Page header of the input listing on IOUT (form feed, titles, page
    // number IS); the "EINGABEDATEN" title when `title`. Raises IS by 1.
    void page_header(bool title);
    // "(13X,'Station ',F10.2,' m')" with STAT(I), only when IA = 0.
    void station_line(int I);
    // Error-file line " Stat.", STAT(I), " : ", text.
    void err_station(int I, std::string_view text);
    // The block "(/,6X,text,code)" on IOUT, and on LERR too when `to_err`.
    void block(std::string_view text, std::string_view code, bool to_err);
    // The missing-record block "***** SAxx fehlt ******  DR01  *****".
    void missing_block(std::string_view code, bool to_err);
    // DL01: a record SA20..SA29 of profile I does not read (messages,
    // NPR = 0, readn).
    void dl01(int I);

    // ------------------------------------------------------------------
    // Data-set frame (frame.cpp).
    void initialise();
    // Header records from SA10 on; false when the reader returns.
    bool header_records();
    bool read_sa14();
    void read_sa15();
    // SA16, the limit values; a variant that reads more of them overrides it.
    virtual void read_sa16();
    // End-of-list checks from step `from` (1 or 2).
    void end_of_list(int from);

    // ------------------------------------------------------------------
    // Profile loop (profile.cpp) and structure records (structures.cpp).
    enum class ListEnd { Records, Overflow25, EndOfData, GiveUp };
    ListEnd profile_list();
    // SA20 of profile I; false after DL01.
    bool read_sa20(int I);
    void profile_heading(int I);
    void branch_bookkeeping(int I);
    // SA21 (or its absence) of profile I; false after DL01.
    bool sa21_step(int I);
    void sa21_listing(int I);

    // Outcome of the structure records of profile I.
    enum class AfterStructures { Points, NextProfile };
    AfterStructures structures(int I);
    // What follows a culvert shape of profile I (mouth, egg, circle, SA24 or
    // SA28; `record` false when its SA28 was missing): the weir when
    // `weir_follows`, else the point records when the profile has points.
    virtual AfterStructures shape_exit(int I, Route shape, bool weir_follows, bool record);
    AfterStructures weir(int I);
    // After an SA29 record of profile I was read.
    virtual void sa29_read(int I);
    AfterStructures fill_height(int I);
    void structure_missing(int I, std::string_view code);

    // ------------------------------------------------------------------
    // Point records (points.cpp) and profile checks (checks.cpp).
    enum class AfterPoints { Checks, NextProfile };
    AfterPoints points(int I);
    void profile_checks(int I);

    // ------------------------------------------------------------------
    // State of the current call, shared by the record readers.
    std::string readn_line_;  // readn's line buffer, kept between its calls
    int IKONV = 0;
    int missing_ = 0;     // missing-record count (the data set is given up at 100)
    bool header_missing_ = false;  // a header record SA10..SA14 of this data set was reported missing
    bool file_ended_ = false;      // the last readn met the end of the file
    bool ended_before_header_ = false;  // see ended_before_header()
    int sa20_count_ = 0;  // SA20 records read in this data set
    bool gap_reported_ = false;      // a gap between profiles has been reported
    double station_ = 0.0;           // station last read by an SA20 or SA30 line
    double sa20_station_ = 0.0;      // the SA20 station of the current profile
    bool station_mismatch_ = false;  // a point station differs from the SA20 station
    float sa21_k_[3] = {0, 0, 0};    // SA21 K values as read (after the IKONV 3 factor)
    char sa21_flag_ = ' ';           // column 46 of the last SA21, completed
    int prelim_ikd_ = 0;             // IKD after its first correction (SA21 step 5)
    int ikd_read_ = 0;               // IKD of the last SA21 as read
    int idp_read_ = 0;               // IDP of the last SA21 as read
    int ityp_ = 0;                   // profile kind of the current profile
    float rny_read_ = 0;             // SA15 RNY as written (1.0E-06 m2/s)
    float cwr_read_ = 0;             // SA15 CWR as written (before its default)
    float sa16_read_[5] = {0, 0, 0, 0, 0};
    int requested_rows_ = 0;         // SA25 rows a fill-height profile asks for (kept for the run)

    // ------------------------------------------------------------------
    // Point records, point listing, profile checks and network table
    // (points.cpp, checks.cpp, network.cpp): members of those parts below.

    // ---- point records, profile checks, network table

    // One SA30 record as read, besides what goes into the data model (the
    // point's station is station_).
    struct PointRec {
        std::string code = "  ";          // point code, columns 38-39
        std::string marker = " ";         // marker, column 40
        std::string remark = blanks(25);  // remark
        float sva = 0.0f;                 // SVA value as read (IDP 77)
        float rough = 0.0f;               // roughness as read
    };

    // Hooks where the programs' point records and checks differ; the
    // defaults are the reference reader's.
    // After every SA30 record that was read, with the point code as read
    // (a variant may keep it).
    virtual void point_read(int I, int J, const PointRec& p);
    // Implied decimals of the point roughness in columns 74-80.
    virtual int point_rough_decimals() const;
    // Whether "LF" and "RF" are point codes.
    virtual bool point_side_codes() const;
    // Column heads of the point listing (before point 1, or on a
    // continuation page).
    virtual void point_heads(int I, bool continuation);
    // The listing line of point J.
    virtual void point_line(int I, int J, const PointRec& p);
    // The number of SA30 records read differs from the one of SA20: the
    // note and the correction of IPE, IRE and IFE.
    virtual void point_count_note(int I, int given, int count);
    // The profile checks from the direction test on: the pass over the
    // points from the left bank to the profile end.
    virtual void profile_pass(int I);

    PointRec pt_;                    // the current point as read
    double stat_mismatch_at_ = 0.0;  // the last point station that differs from SA20's

    // Whether J is a point number of profile I that the arrays hold.
    bool pt_valid(int I, long J) const { return c.Y.valid(I, J); }
    // Helpers of points.cpp.
    bool read_point(int I, int J, bool& counted);
    virtual void point_roughness(int I, int J);
    void point_code(int I, int J);
    void continuation_page(int I);
};

}  // namespace wsp
