// GOLMIRA never writes a list over a file it reads: the header file, the
// control file, the result file and the LWA file. The lists are named after
// the output name of the control file (BSP.WKM, BSP.ueb, BSP.XLX, BSP.MAX)
// and "statlist.lis"; the result file and the LWA file are given each of
// these names (as written and in the other letter case), and each list is
// made a link to each read file. Nor does GOLMIRA read its log or error
// file as an input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

guardkit::Files with_names(const std::string& lwa, const std::string& erg) {
    guardkit::Files f = guardkit::load(GOLMIRA_EXAMPLE, {"BSP.ERG", "BSP.LWA", "GOLMIRA.CTR", "KOPF.TXT"});
    f["GOLMIRA.CTR"] = testkit::crlf_lines({"LWA      " + lwa, "ERG      " + erg, "AUSGABE  BSP", "MODUS    LU"});
    return f;
}

struct List {
    std::string name;
    // A WKM list that cannot be created ends the run (status 1); any other
    // list is given up and the run goes on to its normal end, with status 1
    // when the run then has no station list.
    int status;
    std::vector<std::string> message;  // in GOLMIRA.ERR
};

const List kLists[] = {
    {"BSP.WKM", 1, {" **** FEHLER EINGABEDATEI ****", "      pruefen, ob verfuegbar"}},
    {"BSP.ueb", 1, {" **** FEHLER ERGEBNISDATEI ****"}},
    {"BSP.XLX", 1, {" **** FEHLER ERGEBNISDATEI ****"}},
    {"statlist.lis", 1, {" Fehler bei Erstellen der Stationsliste"}},
    {"BSP.MAX", 0, {" **** FEHLER ERGEBNISDATEI ****"}},
};

TEST(GolmiraGuard, TheFixtureWritesEveryList) {
    const int status = guardkit::run_case("GOLMIRA", {"example", with_names("BSP.LWA", "BSP.ERG")},
                                          [](const fs::path& dir) {
                                              for (const List& l : kLists)
                                                  EXPECT_FALSE(testkit::read_file(dir / l.name).empty()) << l.name;
                                          });
    EXPECT_EQ(status, 0);
}

TEST(GolmiraGuard, InputNamedAsAList) {
    for (const List& l : kLists) {
        for (const std::string& as : {l.name, guardkit::swap_case(l.name)}) {
            guardkit::Files lwa = with_names(as, "BSP.ERG");
            lwa[as] = lwa.at("BSP.LWA");
            lwa.erase("BSP.LWA");
            guardkit::expect_refused("GOLMIRA", {"LWA file " + as, lwa}, {l.status, l.message});
            guardkit::Files erg = with_names("BSP.LWA", as);
            erg[as] = erg.at("BSP.ERG");
            erg.erase("BSP.ERG");
            guardkit::expect_refused("GOLMIRA", {"result file " + as, erg}, {l.status, l.message});
        }
    }
}

TEST(GolmiraGuard, ListIsALinkToAFileTheRunReads) {
    for (const List& l : kLists)
        for (const std::string read : {"KOPF.TXT", "GOLMIRA.CTR", "BSP.ERG", "BSP.LWA"})
            for (const std::string& link : {l.name, guardkit::swap_case(l.name)})
                guardkit::expect_refused("GOLMIRA",
                                         {link + " -> " + read, with_names("BSP.LWA", "BSP.ERG"), {{link, read}}},
                                         {l.status, l.message});
}

TEST(GolmiraGuard, InputNamingAnOutputOfTheRun) {
    const guardkit::Refusal refused{1, {" **** FEHLER EINGABEDATEI ****"}};
    for (const std::string out : {"GOLMIRA.LOG", "golmira.err"}) {
        guardkit::expect_refused("GOLMIRA", {"LWA file " + out, with_names(out, "BSP.ERG")}, refused);
        guardkit::expect_refused("GOLMIRA", {"result file " + out, with_names("BSP.LWA", out)}, refused);
    }
}

}  // namespace
