// MAVE never writes its drawing over a file it reads: the control file,
// the steering file and the LPO file, each named as the drawing in turn (as
// written, in the other letter case, through a link). Nor does it read its
// log or error file as the steering file or the LPO file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

guardkit::Files with_names(const std::string& str, const std::string& lpo, const std::string& dxf) {
    const guardkit::Files ex = guardkit::load(MAVE_EXAMPLE, {"BEISPIEL.STR", "BEISPIEL.LPO"});
    std::string steering = ex.at("BEISPIEL.STR");
    const std::string old = "LPO       BEISPIEL.LPO   ";
    const std::size_t at = steering.find(old);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) steering.replace(at, old.size(), "LPO       " + lpo + std::string(15 - lpo.size(), ' '));
    return {{"MAVE.CTR", testkit::crlf_lines({str, dxf})}, {str, steering}, {lpo, ex.at("BEISPIEL.LPO")}};
}

guardkit::Files with_drawing(const std::string& dxf) { return with_names("BEISPIEL.STR", "BEISPIEL.LPO", dxf); }

TEST(MaveGuard, TheFixtureWritesItsDrawing) {
    guardkit::expect_writes("MAVE", {"BEISPIEL.DXF", with_drawing("BEISPIEL.DXF")}, "BEISPIEL.DXF");
}

TEST(MaveGuard, DrawingNamingAFileTheRunReads) {
    guardkit::expect_read_files_refused("MAVE", with_drawing, {"MAVE.CTR", "BEISPIEL.STR", "BEISPIEL.LPO"},
                                        {1, {"      **** FEHLER ERGEBNISDATEI ****"}});
}

TEST(MaveGuard, InputNamingAnOutputOfTheRun) {
    const guardkit::Refusal unreadable{1, {"      NICHT LESBAR *****"}};
    for (const std::string out : {"MAVE.log", "mave.err"}) {
        guardkit::Files f = with_drawing("BEISPIEL.DXF");
        f["MAVE.CTR"] = testkit::crlf_lines({out, "BEISPIEL.DXF"});
        guardkit::expect_refused("MAVE", {"steering file " + out, f}, unreadable);
        guardkit::Files g = with_drawing("BEISPIEL.DXF");
        g["BEISPIEL.STR"] = with_names("BEISPIEL.STR", out, "BEISPIEL.DXF").at("BEISPIEL.STR");
        guardkit::expect_refused("MAVE", {"LPO file " + out, g}, unreadable);
    }
}

}  // namespace
