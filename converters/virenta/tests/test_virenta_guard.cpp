// VIRENTA never writes its LWA file over a file it reads: the control file
// and the D66 file, each named as the output in turn (as written, in the
// other letter case, through a link). Nor does it read its log or error
// file as the D66 file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

guardkit::Files with_names(const std::string& d66, const std::string& out) {
    guardkit::Files f = guardkit::load(fs::path(WSP_EXAMPLES) / "virenta", {"BACH.D66"});
    f["VIRENTA.CTR"] = "D66-Datei           : " + d66 + "\nAusgabe-Datei       : " + out +
                       "\nProfile spiegeln    : NEIN\nAusgabe umkehren    : NEIN\n";
    return f;
}

guardkit::Files with_output(const std::string& out) { return with_names("BACH.D66", out); }

TEST(VirentaGuard, TheFixtureWritesItsOutput) {
    guardkit::expect_writes("VIRENTA", {"BACH.LWA", with_output("BACH.LWA")}, "BACH.LWA");
}

TEST(VirentaGuard, OutputNamingAFileTheRunReads) {
    guardkit::expect_read_files_refused("VIRENTA", with_output, {"VIRENTA.CTR", "BACH.D66"},
                                        {1, {" *****  FEHLER AUSGABE-DATEI *****"}, true});
}

TEST(VirentaGuard, InputNamingAnOutputOfTheRun) {
    for (const std::string out : {"VIRENTA.LOG", "virenta.err"})
        guardkit::expect_refused("VIRENTA", {"D66 file " + out, with_names(out, "BACH.LWA")},
                                 {1, {" *****  D66-DATEI NICHT LESBAR *****"}});
}

}  // namespace
