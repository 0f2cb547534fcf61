// Boundary records of an LWA data set: the SA40 record and the value lines
// that follow it, read and written with one column layout.
//
// After the profile list a data set holds one or more SA40 records, each
// followed by the value lines its layout code (IQTYP) asks for, then SA99.
// The converters and the data extension write these lines, the profile-file
// export reads them; all of them go through this record type so that every
// program puts the fields into the same columns.
#pragma once

#include <string>
#include <string_view>

#include "common/fmtrec.hpp"

namespace wsp {

// SA40, the boundary record:
//   1-2 code, 3-4 IRB, 5-6 IQTYP, 7-14 WSP (F8.2), 15-22 HE (F8.2),
//   23-32 SJO (F10.5), 35 a one-digit integer, 38-39 a two-digit integer,
//   40-79 the event text.
struct Sa40 {
    std::string code = "40";
    int irb = 0;       // boundary-condition code
    int iqtyp = 0;     // layout code of the value lines that follow
    float wsp = 0.0f;  // water level
    float he = 0.0f;   // energy level
    float sjo = 0.0f;  // slope
    int flag35 = 0;    // the integer of column 35
    int number = 0;    // the integer of columns 38-39 (DUNAVEL: its flow variant)
    std::string text;  // event text; 40 characters after reading
};

// Reads the fields of an SA40 line. A line that ends early reads as if
// padded with blanks. Status Error when a numeric field does not read as a
// number (the fields from the faulty one on keep their values).
fmtrec::Status read_sa40(std::string_view line, Sa40& r);

// How far a written SA40 line goes.
enum class Sa40Layout {
    // Every field, the numbers so that they read back as the values (more
    // decimals where F8.2 or F10.5 cannot carry one, fewer rather than
    // asterisks where it does not fit); the event text is written as it
    // stands into columns 40-79, right-aligned when shorter than 40
    // characters (a text of four characters lands in columns 76-79).
    Full,
    // Code to slope; the line ends at column 32.
    ToSlope,
    // A flow variant: column 35 blank, the number in 38-39 and the first 20
    // characters of the text in 40-59 (a shorter text is right-aligned in
    // those 20 columns); the line ends at column 59.
    Variant,
};

fmtrec::Text write_sa40(const Sa40& r, Sa40Layout layout);

// A value line: code in columns 1-2, V1 to V4 in columns 13-20, 21-28,
// 29-36 and 37-44 (F8.2 each); columns 3-12 and 45-76 are not used. The
// values are held in double precision, as read (a discharge is carried
// into the reach file with the digits it was written with).
struct ValueLine {
    std::string code;
    double v[4] = {0.0, 0.0, 0.0, 0.0};
};

fmtrec::Status read_value_line(std::string_view line, ValueLine& r);

// Writes the code and the first `nvalues` values (0 to 4); the line ends
// after the last value written ("91" alone for nvalues 0).
fmtrec::Text write_value_line(const ValueLine& r, int nvalues);

// The end line of layout 5: a line whose columns 1-2 hold "41".
bool is_end_line(std::string_view line);
std::string end_line();

// The value lines that follow an SA40 of layout `iqtyp` in a data set of
// `ie` profiles: at most `max_lines` lines; with `until_end_line` the lines
// end early at a line whose code is "41" (that line is no value line).
struct ValueLineRule {
    int max_lines = 0;
    bool until_end_line = false;
};
ValueLineRule value_line_rule(int iqtyp, int ie);

}  // namespace wsp
