// Pages of one comparison in the comparison list: head with the variant
// titles and the comparison title, the rows of the comparison table each
// followed by a rule, filler lines on a short last page, and the footer
// with the date and the page number.
#include "common/fmtrec.hpp"
#include "compare/parvex.hpp"

namespace parvex {

void print_pages(wspio::Units& u, int unit, const Comparison& cmp, const std::array<Variant, 3>& var,
                 int nvar, const std::vector<Row>& rows, const wsp::DateTime& date) {
    static const fmtrec::Format FRULE("(12X,62('-'))");
    static const fmtrec::Format FTITLE("(32X,'- Wasserspiegelberechnung -')");
    static const fmtrec::Format FSUB("(32X,'    Kenngroessenvergleich  ')");
    static const fmtrec::Format FVAR("(12X,'Var.',I2,' : ',A60)");
    static const fmtrec::Format FCMP("(12X,A)");
    static const fmtrec::Format FHEAD(
        "(15X,'Station       Var.      Var.      Var.    ',' Differenz Var1',/,"
        "15X,' km + m        1         2         3     zu ',' Var2 zu Var3')");
    static const fmtrec::Format FFOOT("(12X,'Datum: ',I2.2,'.',I2.2,'.',I4,36X,'Seite  ',I2)");
    static const fmtrec::Format FOUTER("(24X,A50)");
    static const fmtrec::Format FMIDDLE("(A24,A50,A58)");
    const std::vector<fmtrec::Item> none;
    const std::string tail = blanks(58);

    auto rule = [&] { u.put(unit, FRULE, none); };
    auto cells = [](const Row& row, int q) {
        fmtrec::Text s;
        for (const fmtrec::Text& c : row.cells[static_cast<std::size_t>(q)]) s += c;
        return s;
    };

    const int rpp = cmp.rows_per_page;
    const int nrows = static_cast<int>(rows.size());
    const Row empty;  // shown when the table has no row at all
    const std::string title = fixlen("Vergleich : " + cmp.title, 72);
    int page = 0;
    int j = 1;
    do {
        u.put(unit, "\f");
        rule();
        u.put(unit, FTITLE, none);
        u.put(unit, FSUB, none);
        rule();
        for (int v = 1; v <= nvar; ++v)
            u.put(unit, FVAR, {v, fixlen(var[static_cast<std::size_t>(v - 1)].title, kNameLen)});
        rule();
        u.put(unit, FCMP, {title});
        rule();
        u.put(unit, FHEAD, none);
        rule();
        ++page;

        int count = 0;
        do {
            const Row& row = j <= nrows ? rows[static_cast<std::size_t>(j - 1)] : empty;
            if (cmp.one_line < 0) {
                u.put(unit, FOUTER, {cells(row, 0)});
                u.put(unit, FMIDDLE, {row.label, cells(row, 1), tail});
                u.put(unit, FOUTER, {cells(row, 2)});
            } else {
                u.put(unit, FMIDDLE, {row.label, cells(row, cmp.one_line), tail});
            }
            rule();
            ++count;
            ++j;
        } while (count < rpp && j <= nrows);

        if (count < rpp - 1) {
            const int groups = rpp - count - (nvar == 3 ? 1 : 0);
            const int per_group = rpp == 12 ? 4 : 2;
            for (int g = 0; g < groups * per_group; ++g) u.put(unit, "");
        }
        if (count < rpp) rule();
        {
            // The page number only numbers the pages: beyond 99 its two
            // asterisks lose no value.
            const fmtrec::FittedFields exact(false);
            u.put(unit, FFOOT, {date.day, date.month, date.year, page});
        }
        rule();
    } while (j <= nrows);
}

}  // namespace parvex
