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

#include <string>
#include <string_view>

#include "comwsp.hpp"
#include "files.hpp"
#include "fmtrec.hpp"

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
    // Reads and checks the SA50 network table.
    void wspda3();

    Comwsp& c;
    wspio::Units& u;
    ReaderSettings set;

protected:
    // ------------------------------------------------------------------
    // Variant hooks: a variant overrides these; the reference does nothing.

    // ------------------------------------------------------------------
    // Shared helpers of the coded-message frame (frame.cpp).

    // ------------------------------------------------------------------
    // Profile loop (profile.cpp) and structure records (structures.cpp).
    // Outcome of the structure records of profile I.
    enum class AfterStructures { Points, NextProfile };
    AfterStructures structures(int I);

    // ------------------------------------------------------------------
    // Point records (points.cpp) and profile checks (checks.cpp).
    enum class AfterPoints { Checks, NextProfile };
    AfterPoints points(int I);
    void profile_checks(int I);

    // ------------------------------------------------------------------
    // State of the current call.
    int IKONV = 0;
    int missing_ = 0;     // missing-record count
    int sa20_count_ = 0;  // SA20 records read in this data set
};

}  // namespace wsp
