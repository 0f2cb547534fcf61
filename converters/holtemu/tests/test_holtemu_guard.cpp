// HOLTEMU never writes its LWA file over a file it reads: the control file,
// the steering file and the cross-section file, each named as the output in
// turn (as written, in the other letter case, through a link); nor does it
// read its log or error file as an input. A run that fails before it has
// written its output leaves an existing file of that name as it was, also
// the cross-section file that the steering file would have named.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

const std::string kSteer = "JABRON-STEUERDATEI\nBeispielbach oberhalb der Muehle\nZustand 2024\n"
                           "RAUHEIT NACH STRICKLER\nABFLUSS 25.5\n";

guardkit::Files with_names(const std::string& steer, const std::string& out) {
    guardkit::Files f = guardkit::load(fs::path(WSP_EXAMPLES) / "holtemu", {"BSP.STE", "BSP.QPR"});
    f["HOLTEMU.CTR"] = steer + "\n" + out + "\n";
    return f;
}

guardkit::Files with_output(const std::string& out) { return with_names("BSP.STE", out); }

const guardkit::Refusal kOutputRefused{1, {" *****  FEHLER AUSGABE-DATEI *****"}, true};

TEST(HoltemuGuard, TheFixtureWritesItsOutput) {
    guardkit::expect_writes("HOLTEMU", {"BSP.LWA", with_output("BSP.LWA")}, "BSP.LWA");
}

TEST(HoltemuGuard, OutputNamingAFileTheRunReads) {
    guardkit::expect_read_files_refused("HOLTEMU", with_output, {"HOLTEMU.CTR", "BSP.STE", "BSP.QPR"},
                                        kOutputRefused);
}

TEST(HoltemuGuard, InputNamingAnOutputOfTheRun) {
    for (const std::string out : {"HOLTEMU.LOG", "holtemu.err"}) {
        guardkit::expect_refused("HOLTEMU", {"steering file " + out, with_names(out, "BSP.LWA")},
                                 {1, {" *****  STEUERDATEI *.INP NICHT LESBAR *****"}});
        guardkit::Files f = with_output("BSP.LWA");
        f["BSP.STE"] = kSteer + "PROFILE " + out + "\n";
        guardkit::expect_refused("HOLTEMU", {"cross-section file " + out, f},
                                 {1, {" *****  QUERPROFIL-DATEI NICHT LESBAR *****"}});
    }
}

std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// The steering file fails before its PROFIL line: the output, named like
// the cross-section file, is that file, and it stays as it was.
TEST(HoltemuGuard, FailureBeforeThePROFILLineKeepsTheCrossSectionFile) {
    for (const std::string out : {"BSP.QPR", "bsp.qpr"}) {
        guardkit::Files f = with_output(out);
        f["BSP.STE"] = kSteer + "ANFANGSWSP          hoch\nPROFILE BSP.QPR\n";
        guardkit::expect_refused("HOLTEMU", {"output " + out + ", steering file unreadable", f},
                                 {1, {" *****  Lesefehler Datei " + pad("BSP.STE", 60) + " ****"}});
    }
}

// A run that fails before it writes its output leaves an older output as it
// was; a run that ends normally writes it anew.
TEST(HoltemuGuard, FailedRunLeavesAnOlderOutputAsItWas) {
    const std::string old = "10alt\r\n99\r\n";
    struct Failure {
        const char* what;
        std::string steer;  // the steering file
        std::string qpr;    // the cross-section file
        std::string message;
    };
    const Failure failures[] = {
        {"steering file unreadable before PROFIL", kSteer + "ANFANGSWSP          hoch\nPROFILE BSP.QPR\n", "",
         " *****  Lesefehler Datei " + pad("BSP.STE", 60) + " ****"},
        {"steering file too short", "JABRON-STEUERDATEI\n", "", " *****  STEUERDATEI *.INP NICHT LESBAR *****"},
        {"cross-section file missing", kSteer + "PROFILE NIX.QPR\n", "",
         " *****  QUERPROFIL-DATEI NICHT LESBAR *****"},
        {"cross-section file unreadable", kSteer + "PROFILE BSP.QPR\n", "PROFIL\nGERINNE vier\n",
         " *****  Lesefehler Datei " + pad("BSP.QPR", 60) + " ****"},
    };
    for (const Failure& x : failures) {
        guardkit::Files f = with_output("ALT.LWA");
        f["ALT.LWA"] = old;
        f["BSP.STE"] = x.steer;
        if (!x.qpr.empty()) f["BSP.QPR"] = x.qpr;
        guardkit::expect_refused("HOLTEMU", {x.what, f}, {1, {x.message}});
    }

    guardkit::Files f = with_output("ALT.LWA");
    f["ALT.LWA"] = old;
    const int status = guardkit::run_case("HOLTEMU", {"normal end", f}, [&](const fs::path& dir) {
        const std::string out = testkit::read_file(dir / "ALT.LWA");
        EXPECT_EQ(out.substr(0, 2), "10") << out;
        EXPECT_EQ(out.find("alt"), std::string::npos) << out;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
