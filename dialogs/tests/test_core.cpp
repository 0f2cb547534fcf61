// Item reading, command lines, paths and the copies of parameter files.
#include <gtest/gtest.h>

#include "dialogs/cmdline.hpp"
#include "dialogs/dlglog.hpp"
#include "dialogs/items.hpp"
#include "dialogs/paramcopy.hpp"
#include "dialogs/tests/testfiles.hpp"

using namespace dlgtest;

namespace {

struct ItemCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> items;  // every item, in order, up to the end
};

TEST(ItemReader, ItemsOfLines) {
    const ItemCase cases[] = {
        {"one item per line", {"Kopfzeile 1", "Kopfzeile 2"}, {"Kopfzeile 1", "Kopfzeile 2"}},
        {"commas end items, blanks in front dropped, behind kept",
         {"  erstens, zweitens ,dritt"},
         {"erstens", "zweitens ", "dritt"}},
        {"quoted item keeps commas and blanks, text after the quote dropped",
         {"\" C:\\Mein Editor\\ed.exe, x \"hinten,weiter", "\"ganz\""},
         {" C:\\Mein Editor\\ed.exe, x ", "weiter", "ganz"}},
        {"empty line is one empty item", {"a", "", "   ", "b"}, {"a", "", "", "b"}},
        {"comma at the line end gives an empty item", {"a,", "b"}, {"a", "", "b"}},
        {"open quote takes the rest of its line", {"\"offen, bis zum Ende", "x"}, {"offen, bis zum Ende", "x"}},
        {"empty file has no item", {}, {}},
    };
    for (const ItemCase& c : cases) {
        dlg::ItemReader r(c.lines);
        std::vector<std::string> got;
        std::string item;
        while (r.next(item)) got.push_back(item);
        EXPECT_EQ(got, c.items) << c.what;
        EXPECT_EQ(item, "") << c.what;
    }
}

TEST(ItemReader, RestOfLineAfterItems) {
    // After an item that ended at a comma: the rest of that line.
    dlg::ItemReader a({"eins,zwei,", "\"drei\", vier", "fünf, sechs"});
    std::string s;
    ASSERT_TRUE(a.next(s));
    ASSERT_TRUE(a.rest_of_line(s));
    EXPECT_EQ(s, "zwei,");
    ASSERT_TRUE(a.next(s));
    EXPECT_EQ(s, "drei");
    ASSERT_TRUE(a.rest_of_line(s));
    EXPECT_EQ(s, " vier");
    // After an item that ended at the line end: the next line, whole.
    dlg::ItemReader b({"eins", "  \"zwei\", drei  "});
    ASSERT_TRUE(b.next(s));
    ASSERT_TRUE(b.rest_of_line(s));
    EXPECT_EQ(s, "  \"zwei\", drei  ");
    EXPECT_FALSE(b.rest_of_line(s));
    EXPECT_EQ(s, "");
    EXPECT_FALSE(b.next(s));
}

TEST(ItemReader, OpensFilesAnyCaseWithBackslashAndCrLf) {
    TempDir d;
    fs::create_directory(d / "Sub");
    write_file(d / "Sub" / "kopf.txt", "erste\r\nzweite, dritte\nletzte ohne Zeilenende");
    dlg::ItemReader r;
    ASSERT_TRUE(r.open(d.str() + "/sub\\KOPF.TXT"));
    std::vector<std::string> got;
    std::string item;
    while (r.next(item)) got.push_back(item);
    EXPECT_EQ(got, (std::vector<std::string>{"erste", "zweite", "dritte", "letzte ohne Zeilenende"}));
    EXPECT_FALSE(r.open(d.str() + "/KOPF.TXT"));
    EXPECT_FALSE(r.open(d.str() + "/nicht/da/KOPF.TXT"));
    EXPECT_FALSE(r.open(d.str() + "/Sub"));
}

TEST(CommandLine, SplitsWithoutShell) {
    struct Case {
        const char* command;
        std::vector<std::string> words;
    } const cases[] = {
        {"", {}},
        {"   ", {}},
        {"notepad.exe", {"notepad.exe"}},
        {"  less\t -R  ", {"less", "-R"}},
        {"\"C:\\Programme\\Mein Editor\\ed.exe\" -r", {"C:\\Programme\\Mein Editor\\ed.exe", "-r"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"\"\" x", {"", "x"}},
        {"view $(rm -rf x);echo `id` | cat", {"view", "$(rm", "-rf", "x);echo", "`id`", "|", "cat"}},
    };
    for (const Case& c : cases) EXPECT_EQ(dlg::split_command(c.command), c.words) << c.command;
}

TEST(CommandLine, PathStaysOneArgument) {
    EXPECT_EQ(dlg::viewer_argv("gedit -s", "/p/mit blank; rm x \"q\".txt"),
              (std::vector<std::string>{"gedit", "-s", "/p/mit blank; rm x \"q\".txt"}));
    EXPECT_EQ(dlg::viewer_argv("\"/opt/Mein Editor/ed\"", "/d/x"),
              (std::vector<std::string>{"/opt/Mein Editor/ed", "/d/x"}));
    EXPECT_TRUE(dlg::viewer_argv("", "/d/x").empty());
    EXPECT_TRUE(dlg::viewer_argv("  ", "/d/x").empty());
}

// The programs that exist for the next test.
bool known_program(const std::string& name) {
    for (const char* p : {"/opt/Mein Viewer/view", "/opt/Mein", "less", "/p/a  b/ed"})
        if (name == p) return true;
    return false;
}

TEST(CommandLine, ViewerIsTheLongestLeadingPartThatNamesAProgram) {
    using Argv = std::vector<std::string>;
    const std::string path = "/d/Mein Bach.ERG";
    struct Case {
        const char* viewer;
        Argv argv;
    } const cases[] = {
        {"/opt/Mein Viewer/view", {"/opt/Mein Viewer/view", path}},
        {"/opt/Mein Viewer/view -x", {"/opt/Mein Viewer/view", "-x", path}},
        {"  /opt/Mein Viewer/view   --zeile 3\t-x  ", {"/opt/Mein Viewer/view", "--zeile", "3", "-x", path}},
        {"\"/opt/Mein Viewer/view\" -x \"a b\"", {"/opt/Mein Viewer/view", "-x", "a b", path}},
        {"/opt/Mein Viewer/view\" -x", {"/opt/Mein", "Viewer/view -x", path}},
        {"/opt/Mein Viewer/viewer -x", {"/opt/Mein", "Viewer/viewer", "-x", path}},
        {"/p/a  b/ed -r", {"/p/a  b/ed", "-r", path}},
        {"less -R", {"less", "-R", path}},
        {"/nicht/da/ed -s", {"/nicht/da/ed", "-s", path}},
        {"Mein Viewer -x", {"Mein", "Viewer", "-x", path}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(dlg::viewer_argv(c.viewer, path, known_program), c.argv) << c.viewer;
}

TEST(CommandLine, NamesProgram) {
    TempDir d;
    const fs::path v = d / "Mein Viewer";
    fs::create_directories(v / "Ordner");
    write_file(v / "wsp-ansicht", "#!/bin/sh\n");
    fs::permissions(v / "wsp-ansicht", fs::perms::owner_all);
    write_file(v / "text", "kein Programm\n");
    fs::permissions(v / "text", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(dlg::names_program((v / "wsp-ansicht").string()));
    EXPECT_FALSE(dlg::names_program((v / "text").string()));
    EXPECT_FALSE(dlg::names_program((v / "Ordner").string()));
    EXPECT_FALSE(dlg::names_program((v / "fehlt").string()));
    EXPECT_FALSE(dlg::names_program(v.string()));
    EXPECT_FALSE(dlg::names_program(""));
    // Without a '/' a name is looked up in PATH, not in the current
    // directory; with one it is taken from the current directory.
    EXPECT_TRUE(dlg::names_program("sh"));
    EXPECT_FALSE(dlg::names_program("kein-solches-programm-xyz"));
    {
        InDir here(v);
        EXPECT_FALSE(dlg::names_program("wsp-ansicht"));
        EXPECT_TRUE(dlg::names_program("./wsp-ansicht"));
    }
    InDir here(d.path());
    EXPECT_TRUE(dlg::names_program("Mein Viewer/wsp-ansicht"));
    EXPECT_FALSE(dlg::names_program("Mein Viewer/text"));
}

TEST(CommandLine, FilePaths) {
    TempDir d;
    fs::create_directory(d / "Daten");
    write_file(d / "WSP1.WSP", "x");
    write_file(d / "Daten" / "var.erg", "x");
    const std::string dir = d.str();
    EXPECT_EQ(dlg::file_path(dir, "wsp1.wsp"), dir + "/WSP1.WSP");
    EXPECT_EQ(dlg::file_path(dir, "daten\\VAR.ERG"), dir + "/Daten/var.erg");
    EXPECT_EQ(dlg::file_path(dir, "daten\\neu.erg"), dir + "/daten/neu.erg");
    EXPECT_EQ(dlg::file_path(dir, ""), dir + "/");
    EXPECT_EQ(dlg::file_path(dir, "Daten"), dir + "/Daten");
    EXPECT_EQ(dlg::file_path(dir + "/", "WSP1.WSP"), dir + "/WSP1.WSP");
    EXPECT_EQ(dlg::in_dir(dir, "PRF.CTR"), dir + "/PRF.CTR");
    {
        InDir here(d.path());
        EXPECT_EQ(dlg::file_path("daten/VAR.erg"), "Daten/var.erg");
        EXPECT_EQ(dlg::file_path("x\\y.vta"), "x/y.vta");
        EXPECT_EQ(dlg::file_path(""), "");
    }
}

TEST(DialogLog, LinesAtOnceAndAppendAfterClose) {
    TempDir d;
    write_file(d / "prf.log", "alter Inhalt\r\n");
    dlg::DialogLog log;
    ASSERT_TRUE(log.create(d.str() + "/PRF.LOG"));
    log.line("eins");
    EXPECT_EQ(read_file(d / "prf.log"), crlf({"eins"}));
    log.close();
    EXPECT_FALSE(log.is_open());
    log.line("nach dem Schliessen");
    EXPECT_EQ(read_file(d / "prf.log"), crlf({"eins", "nach dem Schliessen"}));
    EXPECT_FALSE(fs::exists(d / "PRF.LOG"));

    dlg::DialogLog none;
    EXPECT_FALSE(none.create(d.str() + "/fehlt/PRF.LOG"));
    none.line("geht nirgends hin");
    EXPECT_FALSE(none.is_open());
}

// ------------------------------------------------------- copy up to "Ende"

struct UntilEndeCase {
    const char* what;
    std::string source;
    std::vector<std::string> copied;
};

TEST(CopyUntilEnde, LinesUpToTheFirstEnde) {
    const UntilEndeCase cases[] = {
        {"stops after Ende",
         "CC Kenngroessen\nWert     WSP\nEnde\nWert     TAU\nEnde\n",
         {"CC Kenngroessen", "Wert     WSP", "Ende"}},
        {"only the exact line stops", "A\nende\nEnde \nENDE\n Ende\nB", {"A", "ende", "Ende ", "ENDE", " Ende", "B"}},
        {"CR LF lines", "A\r\nEnde\r\nB\r\n", {"A", "Ende"}},
        {"Ende as the last line without line end", "A\nEnde", {"A", "Ende"}},
        {"empty file", "", {}},
        {"blank lines and bytes of code page 850 pass", "\n  \nM\x84" "\x94\x81\n", {"", "  ", "M\x84\x94\x81"}},
    };
    for (const UntilEndeCase& c : cases) {
        TempDir d;
        write_file(d / "Var.VTA", c.source);
        write_file(d / "VGL.CTR", "vorher\r\n");
        dlg::DialogLog log;
        ASSERT_TRUE(log.create(d.str() + "/PRF.LOG"));
        EXPECT_EQ(dlg::copy_until_ende(d.str() + "/var.vta", d.str() + "/vgl.ctr", log), dlg::CopyResult::Copied)
            << c.what;
        log.close();
        EXPECT_EQ(read_file(d / "VGL.CTR"), crlf(c.copied)) << c.what;
        EXPECT_EQ(read_file(d / "PRF.LOG"), crlf(c.copied)) << c.what;
    }
}

TEST(CopyUntilEnde, NothingCopiedWithoutASourceFile) {
    TempDir d;
    fs::create_directory(d / "Ordner.VTA");
    write_file(d / "VGL.CTR", "vorher\r\n");
    dlg::DialogLog log;
    ASSERT_TRUE(log.create(d.str() + "/PRF.LOG"));
    EXPECT_EQ(dlg::copy_until_ende(d.str() + "/fehlt.vta", d.str() + "/VGL.CTR", log), dlg::CopyResult::NoSuchFile);
    EXPECT_EQ(dlg::copy_until_ende(d.str() + "/Ordner.VTA", d.str() + "/VGL.CTR", log), dlg::CopyResult::NoSuchFile);
    EXPECT_EQ(dlg::copy_until_ende(d.str() + "/*.VTA", d.str() + "/VGL.CTR", log), dlg::CopyResult::NoSuchFile);
    log.close();
    EXPECT_EQ(read_file(d / "VGL.CTR"), "vorher\r\n");
    EXPECT_EQ(read_file(d / "PRF.LOG"), "");
}

TEST(CopyUntilEnde, NeverEmptiesItsOwnSourceNorReadsTheLog) {
    TempDir d;
    write_file(d / "VGL.CTR", "Wert     WSP\r\nEnde\r\n");
    dlg::DialogLog log;
    ASSERT_TRUE(log.create(d.str() + "/PRF.LOG"));
    log.line("Zeile im Protokoll");
    // The parameter control file picked as the parameter file: refused
    // before it is emptied.
    EXPECT_EQ(dlg::copy_until_ende(d.str() + "/vgl.ctr", d.str() + "/VGL.CTR", log), dlg::CopyResult::TargetFailed);
    EXPECT_EQ(read_file(d / "VGL.CTR"), "Wert     WSP\r\nEnde\r\n");
    // The dialog's own log picked: it would grow while it is read.
    EXPECT_EQ(dlg::copy_until_ende(d.str() + "/PRF.LOG", d.str() + "/VGL.CTR", log),
              dlg::CopyResult::SourceNotOpened);
    EXPECT_EQ(read_file(d / "VGL.CTR"), "Wert     WSP\r\nEnde\r\n");
    log.close();
    EXPECT_EQ(read_file(d / "PRF.LOG"), crlf({"Zeile im Protokoll"}));
    // A target that cannot be created.
    write_file(d / "A.VTA", "x\n");
    dlg::DialogLog log2;
    EXPECT_EQ(dlg::copy_until_ende(d.str() + "/A.VTA", d.str() + "/fehlt/VGL.CTR", log2),
              dlg::CopyResult::TargetFailed);
}

// ------------------------------------------------- copy from the first item

struct FirstItemCase {
    const char* what;
    std::string source;
    std::vector<std::string> target;
    std::vector<std::string> log;
};

TEST(CopyFirstItem, FirstItemThenEveryLine) {
    std::string many = "CC lange Parameterdatei\n";
    std::vector<std::string> many_lines = {"CC lange Parameterdatei"}, many_rest;
    for (int k = 1; k <= 29; ++k) {
        const std::string l = "Spalte   S" + std::to_string(k);
        many += l + "\n";
        many_lines.push_back(l);
        many_rest.push_back(l);
    }
    many += "Ende     ENDE\n";
    many_lines.push_back("Ende     ENDE");
    many_rest.push_back("Ende     ENDE");
    std::vector<std::string> many_log = many_rest;
    many_log.insert(many_log.end(), many_rest.begin(), many_rest.end());

    const FirstItemCase cases[] = {
        {"plain lines: a line-by-line copy",
         "Spalte   WSP-L\nSpalte   QGES\r\nEnde     ENDE\n",
         {"Spalte   WSP-L", "Spalte   QGES", "Ende     ENDE"},
         {"Spalte   QGES", "Ende     ENDE", "Spalte   QGES", "Ende     ENDE"}},
        {"comma in the first line", "Spalte,   WSP-L, x\nEnde\n", {"Spalte", "   WSP-L, x", "Ende"},
         {"   WSP-L, x", "Ende", "   WSP-L, x", "Ende"}},
        {"one line: its first item", "   \"CC, Kommentar\" hinten\n", {"CC, Kommentar"}, {}},
        {"more lines than twenty: all of them", many, many_lines, many_log},
        {"empty file", "", {}, {}},
    };
    for (const FirstItemCase& c : cases) {
        TempDir d;
        write_file(d / "Basis.CTA", c.source);
        write_file(d / "prf.ctr", "vorher\r\n");
        dlg::DialogLog log;
        ASSERT_TRUE(log.create(d.str() + "/PRF.LOG"));
        EXPECT_EQ(dlg::copy_first_item(d.str() + "/basis.cta", d.str() + "/PRF.CTR", log), dlg::CopyResult::Copied)
            << c.what;
        log.close();
        EXPECT_EQ(read_file(d / "prf.ctr"), crlf(c.target)) << c.what;
        EXPECT_FALSE(fs::exists(d / "PRF.CTR")) << c.what;
        EXPECT_EQ(read_file(d / "PRF.LOG"), crlf(c.log)) << c.what;
    }
}

TEST(CopyFirstItem, MissingSourceAndItself) {
    TempDir d;
    write_file(d / "PRF.CTR", "Spalte   WSP-L\r\nEnde     ENDE\r\n");
    dlg::DialogLog log;
    ASSERT_TRUE(log.create(d.str() + "/PRF.LOG"));
    EXPECT_EQ(dlg::copy_first_item(d.str() + "/fehlt.cta", d.str() + "/PRF.CTR", log), dlg::CopyResult::NoSuchFile);
    EXPECT_EQ(dlg::copy_first_item("", d.str() + "/PRF.CTR", log), dlg::CopyResult::NoSuchFile);
    EXPECT_EQ(dlg::copy_first_item(d.str() + "/PRF.LOG", d.str() + "/PRF.CTR", log), dlg::CopyResult::NoSuchFile);
    EXPECT_EQ(read_file(d / "PRF.CTR"), "Spalte   WSP-L\r\nEnde     ENDE\r\n");
    // The parameter control file itself: read whole before it is written.
    EXPECT_EQ(dlg::copy_first_item(d.str() + "/prf.ctr", d.str() + "/PRF.CTR", log), dlg::CopyResult::Copied);
    EXPECT_EQ(read_file(d / "PRF.CTR"), "Spalte   WSP-L\r\nEnde     ENDE\r\n");
    log.close();
    EXPECT_EQ(read_file(d / "PRF.LOG"), crlf({"Ende     ENDE", "Ende     ENDE"}));
    write_file(d / "A.CTA", "x\n");
    EXPECT_EQ(dlg::copy_first_item(d.str() + "/A.CTA", d.str() + "/fehlt/PRF.CTR", log),
              dlg::CopyResult::TargetFailed);
}

}  // namespace
