// DUNAVEL never writes its LWA file over a file it reads: the control file,
// the geometry file and the flow file, each named as the output in turn (as
// written, in the other letter case, through a link). Nor does it read its
// log or error file as an input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kExample = fs::path(WSP_EXAMPLES) / "dunavel";

guardkit::Files with_names(const std::string& geo, const std::string& flow, const std::string& out) {
    guardkit::Files f = guardkit::load(kExample, {"BSP.g01", "BSP.f01"});
    f["DUNAVEL.CTR"] = geo + "\nmeter\n" + flow + "\n" + out + "\n";
    return f;
}

guardkit::Files with_output(const std::string& out) { return with_names("BSP.g01", "BSP.f01", out); }

TEST(DunavelGuard, TheFixtureWritesItsOutput) {
    guardkit::expect_writes("DUNAVEL", {"BSP.LWA", with_output("BSP.LWA")}, "BSP.LWA");
}

TEST(DunavelGuard, OutputNamingAFileTheRunReads) {
    guardkit::expect_read_files_refused("DUNAVEL", with_output, {"DUNAVEL.CTR", "BSP.g01", "BSP.f01"},
                                        {1, {" *****  FEHLER AUSGABE-DATEI *****"}, true});
}

TEST(DunavelGuard, InputNamingAnOutputOfTheRun) {
    for (const std::string out : {"DUNAVEL.LOG", "dunavel.err"}) {
        guardkit::expect_refused("DUNAVEL", {"geometry file " + out, with_names(out, "BSP.f01", "BSP.LWA")},
                                 {1, {" *****  PROFIL-DATEI NICHT LESBAR *****"}});
        guardkit::expect_refused("DUNAVEL", {"flow file " + out, with_names("BSP.g01", out, "BSP.LWA")},
                                 {1, {" *****  ABFLUSS-DATEI NICHT LESBAR *****"}});
    }
}

}  // namespace
