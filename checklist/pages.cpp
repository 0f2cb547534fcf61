// The check list: the page buffer in which a table is built column by
// column, the column writers, the header and unit rows, the table loop over
// the check names of PRF.CTR and the printing of a table as pages.
#include <algorithm>
#include <cmath>
#include <vector>

#include "checklist/tolbrin.hpp"
#include "common/fmtrec.hpp"

namespace tolbrin {

PageBuffer::PageBuffer() {
    rows.assign(kMaxPrf, std::string(kRowLen, ' '));
    label_overflows_.resize(kMaxPrf);
    cell_overflows_.resize(kMaxPrf);
}

std::string& PageBuffer::row(int i) {
    if (i < 1 || i > kMaxPrf) wsp::index_fault("page buffer row", i, 0);
    return rows(i);
}

void PageBuffer::set_label(int i, const fmtrec::Text& label) {
    row(i) = wsp::fixlen(label.str(), kRowLen);
    label_overflows_[static_cast<std::size_t>(i - 1)] = label.overflows();
}

void PageBuffer::put_cell(int i, std::size_t at, const fmtrec::Text& cell) {
    std::string& r = row(i);
    if (at + 10 > r.size()) return;
    r.replace(at, 9, wsp::fixlen(cell.str(), 9));
    r[at + 9] = ' ';
    std::vector<fmtrec::Overflow>& noted = cell_overflows_[static_cast<std::size_t>(i - 1)];
    noted.insert(noted.end(), cell.overflows().begin(), cell.overflows().end());
}

void PageBuffer::clear_cells() {
    for (auto& cells : cell_overflows_) cells.clear();
}

fmtrec::Text PageBuffer::line(int i) {
    const std::string& text = row(i);  // checks i
    std::vector<fmtrec::Overflow> noted = label_overflows_[static_cast<std::size_t>(i - 1)];
    const std::vector<fmtrec::Overflow>& cells = cell_overflows_[static_cast<std::size_t>(i - 1)];
    noted.insert(noted.end(), cells.begin(), cells.end());
    return fmtrec::Text(text, std::move(noted));
}

// ------------------------------------------------------------------ texts

void start_table(Run& r) {
    r.hdrfmt = wsp::fixlen("(08X,'Station", kRowLen);
    r.unitfmt = wsp::fixlen("(08X,'km + m", kRowLen);
    r.colcount = 1;
    r.pb.FMTLEN = 17;
    r.pb.COLPTR = 18;
    r.pb.clear_cells();
    // Only the rows of the data set's profiles are ever printed.
    for (int i = 1; i <= r.rows(); ++i) r.pb.row(i).replace(17, kRowLen - 17, kRowLen - 17, ' ');
}

namespace {

// Puts a 10-character text at position FMTLEN + 1; what follows is blank.
void place(std::string& fmt, int fmtlen, std::string_view text) {
    const std::size_t at = static_cast<std::size_t>(fmtlen);
    if (at + 10 > fmt.size()) return;
    fmt.replace(at, fmt.size() - at, wsp::fixlen(text, 10));
    fmt.resize(kRowLen, ' ');
}

// A header or unit row: 8 blanks, the text from its 7th character up to
// FMTLEN, one blank.
std::string row_text(const std::string& fmt, int fmtlen) {
    const std::size_t len = static_cast<std::size_t>(std::max(fmtlen, 6)) - 6;
    return std::string(8, ' ') + fmt.substr(6, len) + " ";
}

// The 9 characters of a cell into row j at COLPTR, a blank after them.
void put_cell(Run& r, int j, const fmtrec::Text& cell) {
    r.pb.put_cell(j, static_cast<std::size_t>(r.pb.COLPTR - 1), cell);
}

void advance(Run& r) {
    r.pb.COLPTR += 9;
    r.pb.FMTLEN += 9;
    r.colcount += 1;
}

}  // namespace

void add_texts(Run& r, std::string_view header, std::string_view unit) {
    place(r.hdrfmt, r.pb.FMTLEN, header);
    place(r.unitfmt, r.pb.FMTLEN, unit);
}

std::string header_row(const Run& r) { return row_text(r.hdrfmt, r.pb.FMTLEN); }
std::string unit_row(const Run& r) { return row_text(r.unitfmt, r.pb.FMTLEN); }

// ---------------------------------------------------------------- writers

void prfz(Run& r, const wsp::Arr1<float>& v, int kind) {
    static const fmtrec::Format F1("(F9.1)");
    static const fmtrec::Format F2("(F9.2)");
    static const fmtrec::Format F3("(F9.3)");
    static const fmtrec::Format F4("(F9.4)");
    static const fmtrec::Format F5("(F9.5)");
    static const fmtrec::Format* const F[] = {&F1, &F2, &F3, &F4, &F5};
    const fmtrec::Format& f = *F[std::min(std::max(kind, 1), 5) - 1];
    for (int j = 1; j <= r.rows(); ++j) {
        const float x = v(j);
        // A value that is not a number (or infinite) cannot be shown: it
        // fills the field with asterisks like a value too wide for it.
        if (!std::isfinite(x)) {
            put_cell(r, j, fmtrec::Text("*********"));
        } else {
            put_cell(r, j, fmtrec::write(f, {x}).front());
        }
    }
    advance(r);
}

void prfzi(Run& r, const wsp::Arr1<int>& v) {
    static const fmtrec::Format F("(4X,I3,2X)");
    for (int j = 1; j <= r.rows(); ++j) {
        const int x = v(j);
        put_cell(r, j, fmtrec::write(F, {x}).front());
    }
    advance(r);
}

void prfza(Run& r, const wsp::Arr1<std::string>& v) {
    static const fmtrec::Format F("(4X,A2,3X)");
    for (int j = 1; j <= r.rows(); ++j)
        put_cell(r, j, fmtrec::write(F, {wsp::fixlen(v(j), 2)}).front());
    advance(r);
}

void prf_empty(Run& r) {
    for (int j = 1; j <= r.rows(); ++j) put_cell(r, j, fmtrec::Text());
    advance(r);
}

// ------------------------------------------------------------- PRF.CTR

bool readbuf(Run& r, std::string& line) {
    wspio::InFile* f = r.u.in(kUnitCtr);
    for (;;) {
        if (f == nullptr || !f->getline(line)) {
            r.u.list(kUnitList, {"*** Daten unvollstaendig ***"});
            r.tool.err_list({});
            r.tool.err_list({"*** Daten unvollstaendig ***"});
            r.tool.err_list({"Formular mit Kennwort ENDE "});
            r.tool.err_list({"     abschliessen !!   "});
            r.prf_end = 1;
            return false;
        }
        line.resize(kRowLen, ' ');
        upcasez(line);
        if (line.compare(0, 2, "CC") != 0) return true;
    }
}

// ------------------------------------------------------------------ pages

namespace {

// A record of a format without data items.
void put_fixed(Run& r, const fmtrec::Format& f) {
    r.u.put(kUnitList, f, std::vector<fmtrec::Item>{});
}

void page_header(Run& r) {
    static const fmtrec::Format FKOPF("(6X,A72)");
    static const fmtrec::Format FPROG("(6X,A32,14X,'DATUM :',1X,I2.2,'.',I2.2,'.',I4)");
    static const fmtrec::Format FTEXT("(6X,A9,3X,A60)");
    static const fmtrec::Format FDATEI("(6X,'DATEI    ',3X,A30,11X,'SEITE',I6)");
    static const fmtrec::Format FTITLE("(36X,'PRUEFLISTE')");
    static const fmtrec::Format FSTARS("(36X,10('*'))");
    static const fmtrec::Format FLINE("(6X,120('-'))");
    wsp::Comwsp& c = r.c;
    wspio::Units& u = r.u;
    const int L = kUnitList;
    u.put(L, "\f");
    u.put(L, FKOPF, {r.kopf1});
    u.put(L, FKOPF, {r.kopf2});
    u.put(L, "");
    u.put(L, FPROG, {wsp::fixlen("PROGRAMM TOLBRIN", 32), c.ITAG, c.MON, c.JAHR});
    u.put(L, "");
    u.put(L, FTEXT, {"PROJEKT  ", wsp::fixlen(c.A90, 60)});
    u.put(L, FTEXT, {"ZUSTAND  ", wsp::fixlen(c.A91, 60)});
    u.put(L, FTEXT, {"VARIANTE ", wsp::fixlen(c.A92, 60)});
    u.put(L, FDATEI, {wsp::fixlen(c.A93, 30), r.page});
    u.put(L, "");
    put_fixed(r, FTITLE);
    put_fixed(r, FSTARS);
    u.put(L, "");
    put_fixed(r, FLINE);
    u.put(L, header_row(r));
    u.put(L, unit_row(r));
    put_fixed(r, FLINE);
    r.page += 1;
}

bool ordinary(const Run& r, int i) { return i >= 1 && i <= r.rows() && r.c.MFB(i) == " 0"; }

// Prints the table as pages.
void print_table(Run& r) {
    const int ncols = r.colcount - 1;
    // At the end of the list a table without columns is not printed.
    if (!r.more && ncols < 1) return;
    wsp::Comwsp& c = r.c;
    const int n = r.rows();
    for (int i = 1; i <= n; ++i) {
        bool print;
        if (i == 1 || c.IZ >= 65) {
            page_header(r);
            c.IZ = 20;
            print = ordinary(r, i) || ordinary(r, i + 1);
        } else {
            print = ordinary(r, i) || (ordinary(r, i - 1) && ordinary(r, i + 1));
        }
        if (print) {
            r.u.put(kUnitList, r.pb.line(i));
            c.IZ += 1;
        }
    }
}

// Columns 10-19 of a PRF.CTR line, left-adjusted and upper-cased.
std::string check_name(std::string_view line) {
    std::string name = wsp::fixlen(wsp::trim_left(wsp::cols(line, 10, 19)), 10);
    upcasez(name);
    return name;
}

}  // namespace

void table_loop(Run& r) {
    static const fmtrec::Format FNAME("(I4,2X,A10)");
    for (;;) {
        r.tool.log_list({"Tabelle  : ", r.table});
        start_table(r);
        for (;;) {
            std::string line;
            if (!readbuf(r, line)) {
                r.more = false;
                break;
            }
            const std::string name = check_name(line);
            r.u.put(kUnitLog, FNAME, {r.colcount, name});
            if (name.compare(0, 4, "ENDE") == 0) {
                r.more = false;
                break;
            }
            dispatch(r, name, line);
            if (r.colcount >= 13) break;
        }
        print_table(r);
        if (!r.more) return;
        r.table += 1;
    }
}

}  // namespace tolbrin
