// The job of a FEROX run: argument text and the names derived from it.
#include <cstddef>
#include <string>

#include "export/ferox.hpp"

namespace ferox {

// Joins the command-line arguments into a 60-character argument text and splits that text into the
// run's names. The text before the first blank is the stem: it gives the LWA file name (stem plus
// ".WSP") and the 5-character output prefix. The text between that blank and the first '-' is the
// river name, and the text after the '-' is the state.
std::string argument_text(int argc, const char* const* argv) {
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) joined += ' ';
        joined += argv[i];
    }
    return wsp::fixlen(wsp::cp850(joined), 60);
}

std::string safe_prefix(std::string_view stem5) { return wsp::safe_prefix(stem5, 5); }

namespace {

// Columns from..to (1-based, inclusive) of a text; empty when to < from.
std::string columns(std::string_view s, long from, long to) {
    if (from < 1) from = 1;
    if (to > static_cast<long>(s.size())) to = static_cast<long>(s.size());
    if (to < from) return {};
    return std::string(s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1)));
}

long first_pos(std::string_view s, char ch) {
    const std::size_t p = s.find(ch);
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

}  // namespace

Job derive_job(std::string_view arg60) {
    Job job;
    job.arg = wsp::fixlen(arg60, 60);
    // B and M are 1-based positions, 0 when the character is absent. Example: "ABC Rhein-Ist"
    // gives B = 4 and M = 10, so the river is columns 5..9, "Rhein", and the state is "Ist".
    const long B = first_pos(job.arg, ' ');
    const long M = first_pos(job.arg, '-');

    // A leading blank (B = 1) or no blank at all (B = 0) gives an empty stem.
    const std::string stem = B > 1 ? columns(job.arg, 1, B - 1) : std::string();
    job.stem = wsp::fixlen(stem, 60);
    job.river = wsp::fixlen(columns(job.arg, B + 1, M - 1), 10);
    job.nawsp = wsp::fixlen(stem + ".WSP", 60);
    // Without a '-' the state is the whole argument text, and the river is blank because its
    // column range ends before it starts.
    job.state = M == 0 ? job.arg : wsp::fixlen(columns(job.arg, M + 1, 60), 60);
    job.pronam = safe_prefix(stem);
    return job;
}

}  // namespace ferox
