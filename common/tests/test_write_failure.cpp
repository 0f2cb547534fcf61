// The tools on their bundled examples with one output that cannot be
// written (a link to /dev/full: the disk is full): no run passes for a
// normal end. Each ends with status 1 and the write-error message naming
// the file in its error file, once (after the tool's own message where it
// has one); on the standard error when the error file itself is the file.
// The file is named also when the run fails for another reason too.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "testsupport/guardkit.hpp"

namespace fs = std::filesystem;

namespace {

const std::string kWriteError = " *****  Schreibfehler Ausgabe-Datei *****";

struct Case {
    std::string tool;
    std::string example;             // the folder of examples/
    std::vector<std::string> files;  // taken from it
    std::vector<std::string> args;
    std::string full;                     // the output made a link to /dev/full
    std::vector<std::string> message;     // the records expected
    bool on_stderr = false;               // the message goes to the standard error
};

// The records of the tool frame for a file that could not be written.
std::vector<std::string> named(const std::string& name) { return {kWriteError, "      Datei : " + name}; }

const std::vector<std::string> kTolbrin = {"BASIC.ERG", "BASIC.LWA", "KOPF.TXT", "PRF.CTR", "TOLBRIN.CTR"};
const std::vector<std::string> kParvex = {"KOPF.TXT", "NULL.ERG", "PARVEX.CTR", "VARA.ERG", "VARB.ERG", "VGL.CTR"};
const std::vector<std::string> kGolmira = {"BSP.ERG", "BSP.LWA", "GOLMIRA.CTR", "KOPF.TXT"};
const std::vector<std::string> kFeroxArgs = {"DEMO", "MUSTERBACH-IST"};

const std::vector<Case> kCases = {
    {"TOLBRIN", "tolbrin", kTolbrin, {}, "BASIC.PRL", named("BASIC.PRL")},
    {"TOLBRIN", "tolbrin", kTolbrin, {}, "TOLBRIN.LOG", named("TOLBRIN.LOG")},
    {"TOLBRIN", "tolbrin", kTolbrin, {}, "TOLBRIN.ERR", named("TOLBRIN.ERR"), true},
    // The control file names the list "Vergleich.vgl"; PARVEX opens it upper-cased.
    {"PARVEX", "parvex", kParvex, {}, "Vergleich.vgl", named("VERGLEICH.VGL")},
    {"PARVEX", "parvex", kParvex, {}, "PARVEX.LOG", named("PARVEX.LOG")},
    {"FEROX", "ferox", {"DEMO.WSP"}, kFeroxArgs, "DEMO_001.PRF", named("DEMO_001.PRF")},
    {"FEROX", "ferox", {"DEMO.WSP"}, kFeroxArgs, "DEMO_.STR", named("DEMO_.STR")},
    {"FEROX", "ferox", {"DEMO.WSP"}, kFeroxArgs, "FEROX.ERG", named("FEROX.ERG")},
    {"OSTAVIN", "ostavin", {"BACH.ERW", "BACH.WSP", "OSTAVIN.CTR"}, {}, "BACH_NEU.WSP", named("BACH_NEU.WSP")},
    {"MAVE", "mave", {"BEISPIEL.LPO", "BEISPIEL.STR", "MAVE.CTR"}, {}, "BEISPIEL.DXF", named("BEISPIEL.DXF")},
    {"KURO", "kuro", {"BEISPIEL.QPO", "BEISPIEL.STR", "KURO.CTR"}, {}, "BEISP001.DXF", named("BEISP001.DXF")},
    {"KURO", "kuro", {"BEISPIEL.QPO", "BEISPIEL.STR", "KURO.CTR"}, {}, "BEISP002.DXF", named("BEISP002.DXF")},
    // GOLMIRA reads its list per discharge back: not when it could not be
    // written.
    {"GOLMIRA", "golmira", kGolmira, {}, "BSP.WKM", {" **** FEHLER ERGEBNISDATEI WKM ****", kWriteError, "      Datei : BSP.WKM"}},
    {"GOLMIRA", "golmira", kGolmira, {}, "BSP.MAX", named("BSP.MAX")},
    {"GOLMIRA", "golmira", kGolmira, {}, "BSP.XLX", named("BSP.XLX")},
    // The converters check their output themselves and end there; the
    // frame names the file.
    {"DUNAVEL", "dunavel", {"BSP.f01", "BSP.g01", "DUNAVEL.CTR"}, {}, "BSP.LWA", named("BSP.LWA")},
    {"DUNAVEL", "dunavel", {"BSP.f01", "BSP.g01", "DUNAVEL.CTR"}, {}, "DUNAVEL.LOG", named("DUNAVEL.LOG")},
    {"SORIMAK", "sorimak", {"BACH.TXT", "SORIMAK.CTR"}, {}, "BACH.LWA", named("BACH.LWA")},
    {"VIRENTA", "virenta", {"BACH.D66", "VIRENTA.CTR"}, {}, "BACH.LWA", named("BACH.LWA")},
    {"KELBRANO", "kelbrano", {"BSP.BRK", "BSP.CTR", "BSP.QRP", "KELBRANO.CTR"}, {}, "BSP.LWA", named("BSP.LWA")},
    {"HOLTEMU", "holtemu", {"BSP.QPR", "BSP.STE", "HOLTEMU.CTR"}, {}, "BSP.LWA",
     {" *****  FEHLER AUSGABE-DATEI *****", kWriteError, "      Datei : BSP.LWA"}},
};

// Runs whose outputs cannot be written and that fail for another reason as
// well: the error file holds the reason and names the file.
struct Twice {
    std::string tool;
    std::string example;
    std::vector<std::string> files;
    std::map<std::string, std::string> replaced;  // inputs replaced (name -> bytes)
    std::string full;
    std::vector<std::string> reason;  // the tool's own records
};

const std::vector<Twice> kTwice = {
    // A result file without any profile of the data set.
    {"TOLBRIN", "tolbrin", kTolbrin, {{"BASIC.ERG", ""}}, "TOLBRIN.LOG",
     {" *** Kein Profil in der Ergebnisdatei gefunden ***", "      Datei : BASIC.ERG"}},
    // A geometry file without a cross section.
    {"DUNAVEL", "dunavel", {"BSP.f01", "BSP.g01", "DUNAVEL.CTR"}, {{"BSP.g01", ""}}, "DUNAVEL.LOG",
     {" *****  KEINE PROFILE IN DER PROFIL-DATEI *****"}},
};

// The number of times `part` stands in `text`.
int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(WriteFailure, AnOutputThatCannotBeWrittenEndsTheRunWithStatusOne) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tool + ": " + c.full + " -> /dev/full");
        const guardkit::Case run{c.full, guardkit::load(fs::path(WSP_EXAMPLES) / c.example, c.files),
                                 {{c.full, "/dev/full"}}, c.args};
        const int status = guardkit::run_case(c.tool, run, [&](const fs::path& dir) {
            const std::string end = c.on_stderr ? "\n" : "\r\n";
            std::string records;
            for (const std::string& m : c.message) records += m + end;
            const std::string where = c.on_stderr ? "console.txt" : c.tool + ".ERR";
            const std::string text = testkit::read_file(guardkit::named(dir, where));
            EXPECT_EQ(count_of(text, records), 1) << where << " holds:\n" << text;
            EXPECT_EQ(count_of(text, kWriteError), count_of(records, kWriteError)) << where << " holds:\n" << text;
            for (const auto& [name, bytes] : run.files) testkit::expect_same(name, bytes, testkit::read_file(dir / name));
        });
        EXPECT_EQ(status, 1);
    }
}

TEST(WriteFailure, AnOutputThatCannotBeWrittenIsNamedWhenTheRunFailsOtherwise) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (const Twice& c : kTwice) {
        SCOPED_TRACE(c.tool + ": " + c.full + " -> /dev/full");
        guardkit::Files files = guardkit::load(fs::path(WSP_EXAMPLES) / c.example, c.files);
        for (const auto& [name, bytes] : c.replaced) files[name] = bytes;
        const guardkit::Case run{c.full, files, {{c.full, "/dev/full"}}, {}};
        const int status = guardkit::run_case(c.tool, run, [&](const fs::path& dir) {
            const std::string text = testkit::read_file(guardkit::named(dir, c.tool + ".ERR"));
            std::string reason;
            for (const std::string& m : c.reason) reason += m + "\r\n";
            EXPECT_EQ(count_of(text, reason), 1) << text;
            EXPECT_EQ(count_of(text, kWriteError + "\r\n      Datei : " + c.full + "\r\n"), 1) << text;
        });
        EXPECT_EQ(status, 1);
    }
}

}  // namespace
