// PARVEX never writes its comparison list over a file it reads: the header
// file, the control file, the parameter control file and the three result
// files. The list is named after the fourth name of the control file with
// the extension ".VGL", so a result file is given that name (as written and
// in the other letter case), and the list is made a link to each read file.
// Nor does PARVEX read its log or error file as a result file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

guardkit::Files with_names(const std::string& v1, const std::string& v2, const std::string& v3,
                           const std::string& list) {
    guardkit::Files f = guardkit::load(PARVEX_EXAMPLE, {"KOPF.TXT", "NULL.ERG", "PARVEX.CTR", "VARA.ERG", "VARB.ERG", "VGL.CTR"});
    f["PARVEX.CTR"] = testkit::crlf_lines({"Variante1" + v1, "Variante2" + v2, "Variante3" + v3, "Liste    " + list});
    return f;
}

guardkit::Files plain() { return with_names("NULL.ERG", "VARA.ERG", "VARB.ERG", "Vergleich.x"); }

// The message of a comparison list that cannot be opened (code page 850).
const guardkit::Refusal kRefused{1, {" **** FEHLER ERGEBNISDATEI ****", " pr\x81""fen, ob Name schon vergeben "}};

TEST(ParvexGuard, TheFixtureWritesItsList) {
    guardkit::expect_writes("PARVEX", {"VERGLEICH.VGL", plain()}, "VERGLEICH.VGL");
}

TEST(ParvexGuard, ResultFileNamedAsTheList) {
    const std::string ergs[3] = {"NULL.ERG", "VARA.ERG", "VARB.ERG"};
    for (int v = 0; v < 3; ++v) {
        for (const std::string as : {"VERGLEICH.VGL", "vergleich.vgl"}) {
            std::string n[3] = {ergs[0], ergs[1], ergs[2]};
            n[v] = as;
            guardkit::Files f = with_names(n[0], n[1], n[2], "Vergleich.x");
            f[as] = f.at(ergs[v]);
            f.erase(ergs[v]);
            guardkit::expect_refused("PARVEX", {"result file " + std::to_string(v + 1) + " " + as, f}, kRefused);
        }
    }
}

TEST(ParvexGuard, ListIsALinkToAFileTheRunReads) {
    for (const std::string read : {"KOPF.TXT", "PARVEX.CTR", "VGL.CTR", "NULL.ERG", "VARA.ERG", "VARB.ERG"})
        for (const std::string link : {"VERGLEICH.VGL", "vergleich.vgl"})
            guardkit::expect_refused("PARVEX", {link + " -> " + read, plain(), {{link, read}}}, kRefused);
}

TEST(ParvexGuard, ResultFileNamingAnOutputOfTheRun) {
    const guardkit::Refusal refused{1, {" **** FEHLER EINGABEDATEI ****"}};
    for (const std::string out : {"PARVEX.LOG", "parvex.err"}) {
        guardkit::expect_refused("PARVEX", {"result file 1 " + out, with_names(out, "VARA.ERG", "VARB.ERG", "V.x")},
                                 refused);
        guardkit::expect_refused("PARVEX", {"result file 3 " + out, with_names("NULL.ERG", "VARA.ERG", out, "V.x")},
                                 refused);
    }
}

}  // namespace
