// TOLBRIN and GOLMIRA write their lists under their names in capitals,
// whatever letter case the control file gives them. With a control file in
// lower case the tool is started from its dialog and run to its end; then
// each list label hands the viewer the list the tool wrote, also when
// older files of the name as the control file spells it, and in capitals,
// lay there before the run.
#include <gtest/gtest.h>

#include "dialogs/tests/dlgtest.hpp"

using namespace dlgtest;

namespace {

struct ListCase {
    const char* what;
    const char* tool;
    std::string control;                // the tool's control file, names in lower case
    std::vector<std::string> inputs;    // files of the example folder of the tool
    std::vector<std::pair<const char*, std::string>> labels;  // label, the list it shows
    std::vector<std::string> older;     // files there before the run, each "alt"
};

TEST(ListsOfTheTools, ShownAsTheToolWroteThem) {
    app();
    const char* bin = std::getenv("WSP_BIN");
    ASSERT_NE(bin, nullptr);
    const fs::path examples = fs::path(WSP_DIALOG_EXAMPLE).parent_path();
    const std::string tolbrin_ctr = crlf({"LWA-Dateibasic.lwa", "ERG-Dateibasic.erg", "Bewuchs  #", "Liste    basic.prl"});
    const std::string golmira_ctr = crlf({"WSP-Dateibasic.lwa", "ERG-Dateibasic.erg", "Ausgabe  basic", "Uferpkt  LU"});
    const std::string golmira_dot_ctr =
        crlf({"WSP-Dateibasic.lwa", "ERG-Dateibasic.erg", "Ausgabe  ergebnis.liste", "Uferpkt  LU"});
    const ListCase cases[] = {
        {"TOLBRIN", "TOLBRIN", tolbrin_ctr, {"tolbrin/BASIC.LWA", "tolbrin/BASIC.ERG", "tolbrin/PRF.CTR"},
         {{"AUS", "BASIC.PRL"}}, {}},
        {"TOLBRIN beside older lists", "TOLBRIN", tolbrin_ctr,
         {"tolbrin/BASIC.LWA", "tolbrin/BASIC.ERG", "tolbrin/PRF.CTR"}, {{"AUS", "BASIC.PRL"}},
         {"basic.prl", "BASIC.PRL"}},
        // GOLMIRA writes its list per profile with the ending ".ueb".
        {"GOLMIRA", "GOLMIRA", golmira_ctr, {"tolbrin/BASIC.LWA", "tolbrin/BASIC.ERG"},
         {{"WKM", "BASIC.WKM"}, {"Ueb", "BASIC.ueb"}, {"MAX", "BASIC.MAX"}}, {}},
        {"GOLMIRA beside older lists", "GOLMIRA", golmira_ctr, {"tolbrin/BASIC.LWA", "tolbrin/BASIC.ERG"},
         {{"WKM", "BASIC.WKM"}, {"Ueb", "BASIC.ueb"}, {"MAX", "BASIC.MAX"}},
         {"basic.WKM", "BASIC.WKM", "basic.UEB", "BASIC.UEB", "BASIC.ueb", "basic.max", "BASIC.MAX"}},
        // An output name holding a point: GOLMIRA names its lists after the
        // part before the first point, in capitals, and so does the dialog
        // (files of the whole name with the ending appended are not shown).
        {"GOLMIRA with an output name holding a point", "GOLMIRA", golmira_dot_ctr,
         {"tolbrin/BASIC.LWA", "tolbrin/BASIC.ERG"},
         {{"WKM", "ERGEBNIS.WKM"}, {"Ueb", "ERGEBNIS.ueb"}, {"MAX", "ERGEBNIS.MAX"}},
         {"ergebnis.liste.WKM", "ergebnis.liste.UEB", "ergebnis.liste.max", "ERGEBNIS.LISTE.MAX"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir d;
        const fs::path folder = d.path();
        InDir here(folder);
        for (const std::string& in : c.inputs) fs::copy_file(examples / in, folder / fs::path(in).filename());
        fs::copy_file(examples / "dialogs/KOPF.TXT", folder / "KOPF.TXT");
        write_file(folder / (std::string(c.tool) + ".CTR"), c.control);
        for (const std::string& o : c.older) write_file(folder / o, "alt\r\n");

        FakePlatform platform(folder.string());
        int status = -1;
        platform.on_start = [&](const std::vector<std::string>& argv) {
            if (argv.at(0) == (folder / c.tool).string())
                status = testkit::run_in(folder, testkit::quoted((fs::path(bin) / c.tool).string()));
        };
        auto w = open_dialog(c.tool, platform);
        ASSERT_NE(w, nullptr);
        click(*w, "Auswerte");
        ASSERT_EQ(status, 0) << read_file(folder / (std::string(c.tool) + ".ERR"));
        for (const auto& [label, list] : c.labels) {
            SCOPED_TRACE(label);
            platform.started.clear();
            click(*w, label);
            ASSERT_EQ(platform.started.size(), 1u);
            // The viewer's last argument: the list the tool wrote.
            EXPECT_EQ(platform.started[0].back(), (folder / list).string());
            const std::string written = read_file(folder / list);
            EXPECT_NE(written, "alt\r\n");
            EXPECT_FALSE(written.empty());
        }
        // Older files of other spellings stay as they were.
        for (const std::string& o : c.older) {
            bool shown = false;
            for (const auto& [label, list] : c.labels) shown = shown || o == list;
            if (!shown) {
                EXPECT_EQ(read_file(folder / o), "alt\r\n") << o;
            }
        }
    }
}

}  // namespace
