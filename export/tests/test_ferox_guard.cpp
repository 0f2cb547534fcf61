// FEROX never writes an output over a file it reads: the control file and
// the LWA file. Its output names follow from the job, so each output (the
// profile, branch, state, reach and loss files and the calculation files of
// the reader's output switches) is made a link to a read file in turn, the
// link named as FEROX names the output and in the other letter case. An
// LWA file name of 60 characters leaves no room for the extensions of the
// switch files: they are named like the LWA file itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

// Two branch reaches (a branch file is written), every output switch of
// SA14 but 1, 2 and 8 on.
guardkit::Files fixture(const std::string& lwa_name) {
    std::string lwa = testkit::read_existing(fs::path(FEROX_TEST_DATA) / "branched" / "input" / "NETZ.WSP");
    const std::string sa14 = "14 0 1 0   8         000       0";
    const std::size_t at = lwa.find(sa14);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) lwa.replace(at, sa14.size(), sa14 + std::string(24, ' ') + " 1 1 1 1 1");
    return {{lwa_name, lwa}, {"FEROX.CTR", testkit::crlf_lines({"NETZ ODER-IST"})}};
}

// The second record of a switch file that cannot be opened (code page 850).
const std::string kInvalidName = "       unzul\x84ssiger Name ";

struct Output {
    std::string name;
    std::vector<std::string> message;  // in FEROX.ERR
};

const std::vector<Output>& outputs() {
    static const std::vector<Output> o = {
        {"NETZ_001.PRF", {" *****  Fehler beim Anlegen der PROFIL-DATEI *****"}},
        {"NETZ_.ZVK", {" *****  Fehler beim Anlegen der VZK-DATEI *****"}},
        {"NETZ_.ZST", {" *****  Fehler beim Anlegen der ZST-DATEI *****"}},
        {"NETZ_.STR", {" *****  Fehler beim Anlegen der STR-DATEI *****"}},
        {"VERLUSTE.TMP", {" *****  Fehler beim Anlegen der VERLUST-DATEI *****"}},
        {"NETZ.WSP.UFG", {" **** FEHLER ERG.UFG-DATEI ****", kInvalidName}},
        {"NETZ.WSP.E94", {" **** FEHLER ERG.E94-DATEI ****", kInvalidName}},
        {"NETZ.WSP.SMG", {" **** FEHLER ERG.SMG-DATEI ****", kInvalidName}},
        {"NETZ.WSP.E97", {" **** FEHLER ERG.E97-DATEI ****", kInvalidName}},
        {"NETZ.WSP.HTM", {" **** FEHLER ERG.HTM-DATEI ****", kInvalidName}},
    };
    return o;
}

TEST(FeroxGuard, TheFixtureWritesEveryOutput) {
    guardkit::Case c{"no link", fixture("NETZ.WSP")};
    const int status = guardkit::run_case("FEROX", c, [&](const fs::path& dir) {
        for (const Output& o : outputs()) EXPECT_TRUE(fs::is_regular_file(dir / o.name)) << o.name;
    });
    EXPECT_EQ(status, 0);
}

// Job from the control file: both files are read.
TEST(FeroxGuard, OutputThatIsALinkToAFileTheRunReads) {
    // A switch file that cannot be opened is the reader's error: it rejects
    // the data set, FEROX goes on with what it has and ends with status 1.
    for (const Output& o : outputs())
        for (const std::string read : {"FEROX.CTR", "NETZ.WSP"})
            for (const std::string& link : {o.name, guardkit::swap_case(o.name)})
                guardkit::expect_refused("FEROX", {link + " -> " + read, fixture("NETZ.WSP"), {{link, read}}},
                                         {1, o.message});
}

TEST(FeroxGuard, SwitchFilesOfAnLwaNameOf60Characters) {
    // The stem of 56 characters with ".WSP" fills the 60 characters: each
    // switch file would be the LWA file.
    const std::string stem = "NETZ" + std::string(52, 'x');
    for (const std::string& name : {stem + ".WSP", guardkit::swap_case(stem) + ".wsp"}) {
        guardkit::Case c{"LWA file " + name, fixture(name), {}, {stem + " ODER-IST"}};
        guardkit::expect_refused("FEROX", c, {1, outputs()[5].message});
    }
}

}  // namespace
