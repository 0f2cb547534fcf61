// SORIMAK never writes its LWA file over a file it reads: the control file
// and the cross-section text file, each named as the output in turn (as
// written, in the other letter case, through a link). Nor does it read its
// log or error file as its input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

guardkit::Files with_names(const std::string& in, const std::string& out) {
    guardkit::Files f = guardkit::load(fs::path(WSP_EXAMPLES) / "sorimak", {"BACH.TXT"});
    f["SORIMAK.CTR"] = in + "\n" + out + "\n";
    return f;
}

guardkit::Files with_output(const std::string& out) { return with_names("BACH.TXT", out); }

TEST(SorimakGuard, TheFixtureWritesItsOutput) {
    guardkit::expect_writes("SORIMAK", {"BACH.LWA", with_output("BACH.LWA")}, "BACH.LWA");
}

TEST(SorimakGuard, OutputNamingAFileTheRunReads) {
    guardkit::expect_read_files_refused("SORIMAK", with_output, {"SORIMAK.CTR", "BACH.TXT"},
                                        {1, {" *****  FEHLER AUSGABE-DATEI *****"}, true});
}

TEST(SorimakGuard, InputNamingAnOutputOfTheRun) {
    for (const std::string out : {"SORIMAK.LOG", "sorimak.err"})
        guardkit::expect_refused("SORIMAK", {"input " + out, with_names(out, "BACH.LWA")},
                                 {1, {" *****  STEUERDATEI *.INP NICHT LESBAR *****"}});
}

}  // namespace
