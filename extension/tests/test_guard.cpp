// OSTAVIN never writes its LWA file over a file it reads: the control file,
// the LWA file and the extension file, each named as the output in turn (as
// written, in the other letter case, through a link). Nor does it read its
// log or error file as an input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

guardkit::Files with_names(const std::string& wsp, const std::string& erw, const std::string& out) {
    guardkit::Files f = guardkit::load(OSTAVIN_EXAMPLE, {"BACH.WSP", "BACH.ERW"});
    f["OSTAVIN.CTR"] = testkit::crlf_lines({wsp, erw, out});
    return f;
}

guardkit::Files with_output(const std::string& out) { return with_names("BACH.WSP", "BACH.ERW", out); }

TEST(OstavinGuard, TheFixtureWritesItsOutput) {
    guardkit::expect_writes("OSTAVIN", {"BACH_NEU.WSP", with_output("BACH_NEU.WSP")}, "BACH_NEU.WSP");
}

TEST(OstavinGuard, OutputNamingAFileTheRunReads) {
    guardkit::expect_read_files_refused("OSTAVIN", with_output, {"OSTAVIN.CTR", "BACH.WSP", "BACH.ERW"},
                                        {1, {" **** Error FEHLER-Datei ****"}, true});
}

TEST(OstavinGuard, InputNamingAnOutputOfTheRun) {
    for (const std::string out : {"OSTAVIN.LOG", "ostavin.err"}) {
        guardkit::expect_refused("OSTAVIN", {"LWA file " + out, with_names(out, "BACH.ERW", "BACH_NEU.WSP")},
                                 {1, {" *****  alte WSP-DATEI nicht lesbar *****"}});
        guardkit::expect_refused("OSTAVIN", {"extension file " + out, with_names("BACH.WSP", out, "BACH_NEU.WSP")},
                                 {1, {" *****  Fehler beim Anlegen der STR-DATEI *****", "      Datei : " + out}});
    }
}

}  // namespace
