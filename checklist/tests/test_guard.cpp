// TOLBRIN never writes its check list over a file it reads: the header
// file, the control file, the parameter control file and the three inputs
// (LWA file, result file, vegetation file), each named as the check list in
// turn, as written and in the other letter case, and through a link. Nor
// does it read its own log or error file as an input, nor empty an older
// check list when it fails before writing one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

// A run with all three inputs and the vegetation file read (NHYD 7).
const fs::path kBase = fs::path(TOLBRIN_DATA) / "vegetation7" / "in";

guardkit::Files with_names(const std::string& lwa, const std::string& erg, const std::string& veg,
                           const std::string& list) {
    guardkit::Files f = guardkit::load(kBase);
    f["TOLBRIN.CTR"] = testkit::crlf_lines({"LWA-Datei" + lwa, "ERG-Datei" + erg, "Bewuchs  " + veg, "Liste    " + list});
    return f;
}

guardkit::Files with_list(const std::string& list) { return with_names("VEG7.LWA", "VEG7.ERG", "VEG7.BEW", list); }

TEST(TolbrinGuard, TheFixtureWritesItsCheckList) {
    guardkit::expect_writes("TOLBRIN", {"VEG7.PRL", with_list("VEG7.PRL")}, "VEG7.PRL");
}

// The message names the check list refused, as it was opened: upper-cased.
TEST(TolbrinGuard, CheckListNamingAFileTheRunReads) {
    const auto refused = [](const std::string& list) {
        return guardkit::Refusal{1,
                                 {" **** FEHLER ERGEBNISDATEI ****", " pruefen, ob genuegend Platz auf der Festplatte",
                                  "      Datei : " + list}};
    };
    for (const std::string name : {"KOPF.TXT", "TOLBRIN.CTR", "PRF.CTR", "VEG7.LWA", "VEG7.ERG", "VEG7.BEW"}) {
        for (const std::string& as : {name, guardkit::swap_case(name)})
            guardkit::expect_refused("TOLBRIN", {as, with_list(as)}, refused(name));
        guardkit::expect_refused("TOLBRIN", {"LINK.OUT -> " + name, with_list("link.out"), {{"LINK.OUT", name}}},
                                 refused("LINK.OUT"));
    }
}

TEST(TolbrinGuard, InputNamingAnOutputOfTheRun) {
    // The names are opened upper-cased.
    for (const std::string out : {"TOLBRIN.LOG", "tolbrin.err"}) {
        const std::string upper = out == "TOLBRIN.LOG" ? out : "TOLBRIN.ERR";
        const guardkit::Refusal refused{
            1,
            {" **** FEHLER EINGABEDATEI ****", "      Datei : " + upper, "      pruefen, ob verfuegbar "}};
        guardkit::expect_refused("TOLBRIN", {"LWA file " + out, with_names(out, "VEG7.ERG", "VEG7.BEW", "VEG7.PRL")},
                                 refused);
        guardkit::expect_refused("TOLBRIN",
                                 {"result file " + out, with_names("VEG7.LWA", out, "VEG7.BEW", "VEG7.PRL")}, refused);
        guardkit::expect_refused("TOLBRIN",
                                 {"vegetation file " + out, with_names("VEG7.LWA", "VEG7.ERG", out, "VEG7.PRL")},
                                 refused);
    }
}

// A run that fails before it has written its check list (an unreadable
// line of the result file) leaves an older list of that name as it was.
TEST(TolbrinGuard, FailedRunLeavesAnOlderCheckListAsItWas) {
    guardkit::Files f = guardkit::load(fs::path(TOLBRIN_DATA) / "read_error" / "in");
    f["F.PRL"] = "alte Liste\r\n";
    guardkit::expect_refused("TOLBRIN", {"older check list, result file unreadable", f},
                             {1, {"      *****     interner Lesefehler     *****"}});
}

}  // namespace
