// KURO never writes a drawing over a file it reads: the control file, the
// steering file and the data file. The drawings are named after the data
// file (BEISP001.DXF, BEISP002.DXF for BEISPIEL.QPO), so the steering file
// and the data file are given that name, as written and in the other
// letter case, and the first drawing is made a link to each read file. A
// drawing that cannot be opened is reported with its name, the run goes on
// with the next sheet and ends with status 1. Nor does KURO read its own listing, log or error file as an
// input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

// The example under other names: steering file `str`, data file `dat`.
guardkit::Files with_names(const std::string& str, const std::string& dat) {
    const guardkit::Files ex = guardkit::load(KURO_EXAMPLE, {"BEISPIEL.STR", "BEISPIEL.QPO"});
    std::string steering = ex.at("BEISPIEL.STR");
    const std::string old = "DATEI     BEISPIEL.QPO  ";
    const std::size_t at = steering.find(old);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) steering.replace(at, old.size(), "DATEI     " + dat + std::string(14 - dat.size(), ' '));
    return {{"KURO.CTR", str + "\r\n"}, {str, steering}, {dat, ex.at("BEISPIEL.QPO")}};
}

// The drawing named: the first five characters of the data file's name
// and 001.DXF.
guardkit::Refusal refused(const std::string& drawing) {
    return {1, {"   **** FEHLER ERGEBNISDATEI ****", "      Datei : " + drawing}};
}

TEST(KuroGuard, TheFixtureWritesItsDrawings) {
    guardkit::expect_writes("KURO", {"two sheets", with_names("BEISPIEL.STR", "BEISPIEL.QPO")}, "BEISP001.DXF");
}

TEST(KuroGuard, SteeringFileNamedAsTheFirstDrawing) {
    for (const std::string str : {"BEISP001.DXF", "beisp001.dxf"})
        guardkit::expect_refused("KURO", {"steering file " + str, with_names(str, "BEISPIEL.QPO")},
                                 refused("BEISP001.DXF"));
}

TEST(KuroGuard, DataFileNamedAsTheFirstDrawing) {
    for (const std::string dat : {"BEISP001.DXF", "beisp001.dxf"})
        guardkit::expect_refused("KURO", {"data file " + dat, with_names("BEISPIEL.STR", dat)},
                                 refused(dat.substr(0, 5) + "001.DXF"));
}

TEST(KuroGuard, FirstDrawingIsALinkToAFileTheRunReads) {
    for (const std::string read : {"KURO.CTR", "BEISPIEL.STR", "BEISPIEL.QPO"})
        for (const std::string link : {"BEISP001.DXF", "beisp001.dxf"})
            guardkit::expect_refused(
                "KURO", {link + " -> " + read, with_names("BEISPIEL.STR", "BEISPIEL.QPO"), {{link, read}}},
                refused("BEISP001.DXF"));
}

TEST(KuroGuard, InputNamingAnOutputOfTheRun) {
    const guardkit::Refusal unreadable{1, {"          NICHT LESBAR *****"}};
    for (const std::string out : {"KURO.LOG", "kuro.erg", "Kuro.Err"}) {
        guardkit::Files f = with_names("BEISPIEL.STR", "BEISPIEL.QPO");
        f["KURO.CTR"] = out + "\r\n";
        guardkit::expect_refused("KURO", {"steering file " + out, f}, unreadable);
        guardkit::Files g = with_names("BEISPIEL.STR", "BEISPIEL.QPO");
        g["BEISPIEL.STR"] = with_names("BEISPIEL.STR", out).at("BEISPIEL.STR");
        guardkit::expect_refused("KURO", {"data file " + out, g}, unreadable);
    }
}

}  // namespace
