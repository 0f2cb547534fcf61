// The header file KOPF.TXT: as the dialogs read it (items 1 to 4, the
// viewer command as the fifth item or as the rest of its line, the command
// split into the program and its arguments), and as the tools read it (its
// two header lines on every page of PARVEX's comparison list, with two
// small result files of its tests). The dialogs read their control files
// item-wise too: the input is read as one as well.
#include <string>
#include <vector>

#include "dialogs/cmdline.hpp"
#include "fuzz/harness.hpp"
#include "dialogs/items.hpp"
#include "compare/parvex.hpp"

namespace {

void as_dialogs_read_it() {
    for (const bool whole_line : {false, true}) {
        dlg::ItemReader kopf;
        if (!kopf.open("KOPF.TXT")) return;
        std::string item, viewer;
        for (int k = 0; k < 4; ++k) kopf.next(item);
        if (whole_line)
            kopf.rest_of_line(viewer);
        else
            kopf.next(viewer);
        const std::vector<std::string> argv = dlg::viewer_argv(viewer, dlg::file_path("", "PARVEX.LOG"));
        (void)argv;
    }
    dlg::ItemReader control;
    if (!control.open("kopf.txt")) return;
    std::string item;
    std::vector<std::string> names;
    for (int k = 0; k < 4; ++k) {
        control.next(item);
        names.push_back(item.size() > 9 ? item.substr(9) : std::string());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run_tool_on("parvex_small", "KOPF.TXT", fuzz::input(data, size), [] {
        as_dialogs_read_it();
        parvex::run();
    });
    return 0;
}
