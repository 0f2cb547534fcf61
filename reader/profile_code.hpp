// Profile codes: what the special-profile code IDP of a profile (SA21
// columns 77-78) says about it, for every program of the suite.
//
// IDP 0 is an ordinary cross section. The codes from 1 to 54 describe a
// structure by a profile kind (ITYP, below) with its lower chord height DKUK.
// The codes 10 to 49 are bridges; their decade tells how: 20-29 and 40-49
// take their roughness as a sand roughness ks, 30-49 can be overflowed and
// have a weir record SA29. From 55 on the code itself names the profile: 55
// and 65 profiles with overhangs, 67 and 68 gates, 70 a side weir, 71 to 79
// weirs, 80 and 81 the profile below a drop, 82 and above profiles computed
// after Naudascher-Medlarz (82 and 83 bridge plates).
//
// The predicates take any integer: a code outside these ranges (negative,
// or above 99 after a faulty record) is none of them.
#pragma once

namespace wsp {

// ------------------------------------------------------------------ kinds

// The profile kinds (ITYP) of the codes 1 to 54: the shape of a bridge or
// culvert, and the structure records that follow SA21.
namespace kind {
inline constexpr int none = 0;            // no kind (IDP 0, 55 and above, negative)
inline constexpr int bridge = 1;          // bridge with its lower chord ("UK-BRUECKE")
inline constexpr int arch = 2;            // arch bridge ("KREISSEGMENT")
inline constexpr int mouth = 3;           // mouth profile DIN 4263 ("MAUL")
inline constexpr int armco71 = 4;         // ARMCO mouth profile, record SA24
inline constexpr int fill_height = 5;     // fill-height profile, table records SA25
inline constexpr int egg = 6;             // egg profile DIN 4263 ("EI")
inline constexpr int hamco_mouth = 7;     // HAMCO mouth profile, record SA28
inline constexpr int hamco_ellipse = 8;   // HAMCO ellipse, record SA28
inline constexpr int super_span = 9;      // ARMCO super span, record SA28
inline constexpr int circle = 10;         // circle profile ("KREIS")
}  // namespace kind

// The code reduced by 10 while it exceeds 10, at most four times: 1..10
// for the codes 1..50, 11..14 for 51..54, 15 for 55, 20 for 60; codes of 10
// or less stay as they are. The export's structure kind (it uses it for
// every code below 70).
constexpr int structure_kind(int idp) {
    int k = idp;
    for (int n = 0; n < 4 && k > 10; ++n) k -= 10;
    return k;
}

// A code from 1 to 54: a structure described by its profile kind and its
// lower chord height DKUK (SA21), which it needs.
constexpr bool has_profile_kind(int idp) { return idp > 0 && idp < 55; }

// The profile kind ITYP of a code: the structure kind of the codes 1 to 54,
// kind::none for every other code.
constexpr int profile_kind(int idp) { return has_profile_kind(idp) ? structure_kind(idp) : kind::none; }

// ------------------------------------------------------------- predicates

// Any code but 0: a special profile ("Sonderprofil"); the first profile of
// a data set must not be one.
constexpr bool is_special_profile(int idp) { return idp != 0; }

// 10 to 49: a bridge.
constexpr bool is_bridge(int idp) { return idp >= 10 && idp <= 49; }

// 30 to 49: a bridge that can be overflowed ("überströmbare Brücke"); its
// weir record SA29 follows the structure records.
constexpr bool is_overflowable_bridge(int idp) { return idp >= 30 && idp <= 49; }

// 20 to 29 and 40 to 49: a bridge whose roughness is a sand roughness ks
// (a blank SA21 flag becomes 'P').
constexpr bool is_ks_bridge(int idp) { return (idp >= 20 && idp <= 29) || (idp >= 40 && idp <= 49); }

// 5, 15, 25, 35, 45 (kind 5): a fill-height profile, described by a table
// of SA25 records instead of points.
constexpr bool is_fill_height(int idp) { return profile_kind(idp) == kind::fill_height; }

// 1 to 49 except the kinds 1 and 2: a culvert of a standard shape (or a
// fill-height profile), described by its shape values instead of a ground
// line of its own.
constexpr bool is_culvert_shape(int idp) {
    return idp > 0 && idp < 50 && profile_kind(idp) != kind::bridge && profile_kind(idp) != kind::arch;
}

// 55 and 65: a profile with overhangs, whose distances across need not
// rise or fall monotonically (55 with the SA21 flag 'P', 65 with 'S').
constexpr bool is_overhanging(int idp) { return idp == 55 || idp == 65; }

// 67 and 68: a gate ("SCHUETZ"; 67 after Schmidt, 68 after Knapp).
constexpr bool is_gate(int idp) { return idp == 67 || idp == 68; }

// 70 to 79: a weir, the side weir among them.
constexpr bool is_weir(int idp) { return idp >= 70 && idp <= 79; }

// 70: a side weir ("STREICHWEHR"), record SA27.
constexpr bool is_side_weir(int idp) { return idp == 70; }

// 77: a weir given by its points, each with its own discharge coefficient
// (the SA30 value SVA; "LWA-FELDER").
constexpr bool is_weir_with_fields(int idp) { return idp == 77; }

// 80 and 81: the profile below a drop (the export gives code 80 to the
// profile after one with a DELTA value).
constexpr bool is_drop(int idp) { return idp == 80 || idp == 81; }

// 82 and above: a profile computed after Naudascher-Medlarz.
constexpr bool is_naudascher_medlarz(int idp) { return idp >= 82; }

// 82 and 83: a bridge plate ("BRÜCKENPLATTE"), whose SA22 or SA26 record
// holds the girders instead of vegetation values.
constexpr bool is_bridge_plate(int idp) { return idp == 82 || idp == 83; }

// 30 to 54 with the table selector IKD 77: the first profile of a bridge
// deck pair, whose deck is the next profile of the data set.
constexpr bool is_bridge_deck_pair(int idp, int ikd) { return idp >= 30 && idp <= 54 && ikd == 77; }

}  // namespace wsp
