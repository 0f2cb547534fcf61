// DUNAVEL: the steady-flow file. Its head gives the variants; its entries
// are flow changes (a station and one discharge per variant) and boundary
// entries (the downstream boundary of a variant).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/dunavel/converter.hpp"

namespace dunavel {

namespace {

using conv::cols;
using conv::Free;
using fmtrec::Status;

// The first line of a boundary entry, "Boundary for River Rch & Prof#=
// Beaver Creek    ,Lower           , 2 ": river, reach and, as the last
// item, the profile number. False for any other line, and for one whose
// items do not read (the entry then counts as one without the line).
bool boundary_line(std::string_view buff, BoundaryEntry& b) {
    static constexpr std::string_view kKey = "Boundary for River Rch & Prof#=";
    if (!starts(buff, 1, kKey)) return false;
    const std::string_view text = buff.substr(kKey.size());
    const std::size_t last = text.rfind(',');
    if (last == std::string_view::npos || last == 0) return false;
    const std::size_t mid = text.rfind(',', last - 1);
    if (mid == std::string_view::npos) return false;
    int profile = 0;
    if (conv::read_free(text.substr(last + 1), {profile}) != Status::Ok) return false;
    b.named = true;
    b.reach = bare(text.substr(0, mid)) + "," + bare(text.substr(mid + 1, last - mid - 1));
    b.profile = profile;
    return true;
}

// HEC-RAS writes the discharges of a flow-change entry in fields of 8
// columns, ten to a line, each value right-aligned in its field; a value
// that fills its field touches the next one ("256021.7256021.7"). A line
// of that layout: at most 80 columns, no blank after a non-blank within
// any field (the field after a line's last column counts as blank), and
// none of the separators of free format (a comma, a tab, a slash).
bool in_fields_of_8(std::string_view line) {
    const std::string_view used = conv::trim_right(line);
    if (used.size() > 80 || used.find_first_of(",\t/") != std::string_view::npos) return false;
    for (std::size_t a = 0; a < used.size(); a += 8) {
        const std::string_view field = used.substr(a, 8);
        const std::size_t value = field.find_first_not_of(' ');
        if (value == std::string_view::npos) continue;
        if (field.size() < 8 || field.find(' ', value) != std::string_view::npos) return false;
    }
    return true;
}

}  // namespace

// The variant names: the text after "Profile Names=" split at its commas
// only, so that a name keeps the blanks inside it ("PF 1", "Hochwasser
// 2026"); the blanks before and after a name are dropped. A variant
// without a name of its own gets a blank one.
void Dunavel::read_names(std::string_view text) {
    names_.assign(static_cast<std::size_t>(nvar_), std::string(kVarLen, ' '));
    std::size_t p = 0;
    for (std::string& name : names_) {
        if (p > text.size()) break;
        std::size_t c = text.find(',', p);
        if (c == std::string_view::npos) c = text.size();
        name = conv::fixlen(conv::trim_right(wsp::trim_left(text.substr(p, c - p))), kVarLen);
        p = c + 1;
    }
}

// The discharge line of a flow-change entry in buff_, one discharge per
// variant: a line of HEC-RAS's layout in its 8-column fields, any other
// line in free format. Either way a value that is missing, or that is no
// number (a sign or a point alone among them), is a read error.
void Dunavel::discharges(FlowEntry& e) {
    e.q.assign(static_cast<std::size_t>(nvar_), 0.0);
    std::vector<Free> t;
    for (double& q : e.q) t.emplace_back(q);
    if (!in_fields_of_8(buff_)) {
        free(buff_, t);
        return;
    }
    static const fmtrec::Format F("(10F8.0)");
    for (int v = 0; v < nvar_; ++v)
        if (cols(buff_, 8 * v + 1, 8 * v + 8).find_first_of("0123456789") == std::string_view::npos) read_fail();
    if (fmtrec::read(F, buff_, t) != Status::Ok) read_fail();
}

// A flow-change entry's first line ("River Rch & RM=..."): its first item
// begins with "River".
bool Dunavel::flow_change_line() const {
    std::string item(6, ' ');
    return conv::read_free(buff_, {conv::text(item, 6)}) == Status::Ok && item.compare(0, 5, "River") == 0;
}

void Dunavel::read_flow() {
    fr_.log({"Abfluss-Datei wird gelesen "});
    iend_ = 0;
    src_ = flw_.get();
    fname_ = naflow_;
    read_flow_head();
    read_entries();
    choose_boundaries();
}

// The head: the lines before the first flow-change entry, searched by
// keyword whatever stands before them (a version line, a title, nothing):
// the variant count, one variant when none is given, and the variant
// names. A file that ends before its names gives none to convert. The
// line that ends the head (the first flow-change line, or the end of the
// file) stays in buff_ for the entries.
void Dunavel::read_flow_head() {
    nvar_ = 1;
    bool counted = false;
    bool named = false;
    std::string names;
    for (;;) {
        readbuf();
        if (iend_) {
            if (!named) read_fail();
            break;
        }
        if (flow_change_line()) break;
        if (starts(buff_, 1, "Number of Profiles=")) {
            free(from(buff_, 20), {nvar_});
            if (nvar_ < 1) nvar_ = 1;
            if (nvar_ > MAXVAR) limit_fatal("*** Anzahl Abflussvarianten zu gross ***", "MAXVAR", MAXVAR);
            fr_.log({"Anzahl Varianten Q : ", nvar_});
            counted = true;
        } else if (starts(buff_, 1, "Profile Names=")) {
            names = from(buff_, 15);
            named = true;
        }
    }
    if (!counted) fr_.log({"Anzahl Varianten Q : ", nvar_});
    read_names(names);
}

// A flow-change entry from its "River Rch & RM=" line in buff_: the
// station after the line's last comma, and the discharge line after it.
void Dunavel::read_flow_change() {
    if (static_cast<int>(flow_.size()) >= MAXQW) limit_fatal("*** Anzahl Abflusswechsel zu gross ***", "MAXQW", MAXQW);
    FlowEntry e;
    const std::size_t lc = buff_.rfind(',');
    const int first = lc == std::string::npos ? 1 : static_cast<int>(lc) + 2;
    free(cols(buff_, first, 60), {e.station});
    fr_.log({static_cast<int>(flow_.size()) + 1, fmtrec::shortest(e.station)});
    direct();
    discharges(e);
    flow_.push_back(std::move(e));
}

namespace {

// The line before the one being read, as far as a downstream boundary
// needs it: its slope ("Dn Slope=") counts on the line right after the
// type line ("Dn Type="), its known level ("Dn Known WS=") on the line
// right after the type line or right after that slope.
enum class Before { Other, DnType, SlopeAfterType };

// A line of the downstream boundary: "Dn", any character, then `word`
// ("Dn Slope=", "Dn Known WS=").
bool downstream_line(std::string_view buff, std::string_view word) {
    return starts(buff, 1, "Dn") && starts(buff, 4, word);
}

}  // namespace

// The entries, from the line that ended the head, up to the end of the
// file, a "DSS" line or a line whose first item does not read: flow
// changes ("River Rch & RM=" with its discharge line) and boundary
// entries, each beginning with its "Boundary for" line; of a boundary
// entry the downstream type, slope and known level. The other lines (the
// upstream boundary, a rating curve, ...) are passed over. A "Dn Type="
// line without an entry of its own (an older file has no "Boundary for"
// lines, and an entry has one downstream type) begins one.
void Dunavel::read_entries() {
    BoundaryEntry* entry = nullptr;  // the boundary entry being read (the last
                                     // one), none after a flow change
    int nbound = 0;                  // the "Dn Type=" lines read
    Before before = Before::Other;
    for (bool first = true;; first = false) {
        if (!first) readbuf();
        if (iend_ || starts(buff_, 1, "DSS")) break;
        std::string item(6, ' ');
        if (conv::read_free(buff_, {conv::text(item, 6)}) != Status::Ok) break;
        const Before line_before = std::exchange(before, Before::Other);

        if (item.compare(0, 5, "River") == 0) {
            entry = nullptr;
            read_flow_change();
        } else if (BoundaryEntry b; boundary_line(buff_, b)) {
            entry = &begin_boundary(std::move(b));
        } else if (starts(buff_, 1, "Dn Type")) {
            if (!entry || entry->has_type) entry = &begin_boundary({});
            free(cols(buff_, 9, 18), {entry->type});
            entry->has_type = true;
            fr_.log({"kj,NPR", ++nbound, entry->type});
            before = Before::DnType;
        } else if (downstream_line(buff_, "Slope") && line_before == Before::DnType) {
            free(cols(buff_, 10, 18), {entry->slope});
            entry->has_slope = true;
            before = Before::SlopeAfterType;
        } else if (downstream_line(buff_, "Known") && line_before != Before::Other) {
            free(cols(buff_, 13, 20), {entry->known});
            entry->has_known = true;
        }
    }
}

}  // namespace dunavel
