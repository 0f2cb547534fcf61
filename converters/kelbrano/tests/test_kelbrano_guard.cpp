// KELBRANO never writes its LWA file over a file it reads: the control
// file, the QRP file, the bridge file and the discharge file, each named as
// the output in turn (as written, in the other letter case, through a
// link). Nor does it read its log or error file as the QRP file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

guardkit::Files with_names(const std::string& qrp, const std::string& out) {
    guardkit::Files f = guardkit::load(fs::path(WSP_EXAMPLES) / "kelbrano", {"BSP.QRP", "BSP.BRK", "BSP.CTR"});
    f["KELBRANO.CTR"] = qrp + "\n" + out + "\n";
    return f;
}

guardkit::Files with_output(const std::string& out) { return with_names("BSP.QRP", out); }

TEST(KelbranoGuard, TheFixtureWritesItsOutput) {
    guardkit::expect_writes("KELBRANO", {"BSP.LWA", with_output("BSP.LWA")}, "BSP.LWA");
}

TEST(KelbranoGuard, OutputNamingAFileTheRunReads) {
    guardkit::expect_read_files_refused("KELBRANO", with_output, {"KELBRANO.CTR", "BSP.QRP", "BSP.BRK", "BSP.CTR"},
                                        {1, {" *****  Fehler Ausgabe-Datei *****"}});
}

TEST(KelbranoGuard, InputNamingAnOutputOfTheRun) {
    for (const std::string out : {"KELBRANO.LOG", "kelbrano.err"})
        guardkit::expect_refused("KELBRANO", {"QRP file " + out, with_names(out, "BSP.LWA")},
                                 {1, {" *****  NAME ESNA.QRP-DATEI NICHT LESBAR *****"}});
}

}  // namespace
