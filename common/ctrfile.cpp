/*
 * Reads the fixed-column lines of control and header files through the tool's units and reports a
 * file it cannot read. read_lines opens the unit, reads by a format built from the layout and
 * closes the unit; a missing or short file goes to read_failed, which writes the failure's
 * records, runs its closing step and ends the run.
 */
#include "common/ctrfile.hpp"

#include <cstdio>

#include "common/fmtrec.hpp"
#include "common/text.hpp"

namespace wsp {

bool name_not_given(std::string_view name) {
    return (!name.empty() && name[0] == '#') || all_blank(name.substr(0, 3));
}

void read_failed(Tool& tool, const ReadFailure& failure) {
    // Checked once, so every record of one failure goes to the same place.
    const bool err_open = tool.units().out(tool.err_unit()) != nullptr;
    for (const std::string& record : failure.err) {
        if (err_open) {
            tool.err_list({record});
        } else {
            const std::string r = fmtrec::list({record}) + "\n";
            std::fwrite(r.data(), 1, r.size(), stderr);
        }
    }
    if (failure.closing) failure.closing();
    tool.fatal({});
}

FileLines read_lines(Tool& tool, int unit, std::string_view name, LineLayout layout, std::size_t required,
                     const ReadFailure& missing, const ReadFailure& short_file, std::size_t optional) {
    wspio::Units& u = tool.units();
    if (!u.open_in(unit, name)) read_failed(tool, missing);

    FileLines lines;
    lines.path = u.in(unit)->path();
    // GCC 12 with -O3 warns of an overlapping copy in the std::string
    // concatenation it inlines here (a false positive of its -Wrestrict):
    // the strings never overlap.
#pragma GCC diagnostic push
#ifndef __clang__  // clang knows no -Wrestrict
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    // For kControlLine {9, 60} the format is "(9X,A60)"; for header_line(80) it is "(A80)".
    const fmtrec::Format f("(" + (layout.skip > 0 ? std::to_string(layout.skip) + "X," : std::string()) + "A" +
                           std::to_string(layout.width) + ")");
#pragma GCC diagnostic pop
    // The first read that is not Ok ends the loop, so a file that ends early leaves fewer texts.
    for (std::size_t k = 0; k < required + optional; ++k) {
        std::string text;
        if (u.read(unit, f, {fmtrec::text(text, layout.width)}) != fmtrec::Status::Ok) break;
        lines.texts.push_back(std::move(text));
    }
    // Closed before the length check, so a short file is reported with its unit already closed.
    u.close(unit);
    if (lines.texts.size() < required) read_failed(tool, short_file);
    return lines;
}

}  // namespace wsp
