// Item reading, command lines, paths and the copies of parameter files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "dialogs/cmdline.hpp"
#include "dialogs/dlglog.hpp"
#include "dialogs/items.hpp"
#include "dialogs/paramcopy.hpp"
#include "dialogs/spawn.hpp"
#include "dialogs/tests/testfiles.hpp"

using namespace dlgtest;

namespace {

// One row of the table below: a name for failure messages, the lines the reader gets, and the
// items it must yield. The list has to hold every item, because the loop reads until next()
// reports that none is left.
struct ItemCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> items;  // every item, in order, up to the end
};

TEST(ItemReader, ItemsOfLines) {
    // From the third row: the line `" C:\Mein Editor\ed.exe, x "hinten,weiter` yields the quoted
    // text, with its inner comma and outer blanks, as one item. It drops "hinten" between the
    // closing quote and the comma, and yields "weiter" as the next item.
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
    // Each row gets a reader built from lines in memory, so the splitting rules are checked
    // without any file.
    for (const ItemCase& c : cases) {
        dlg::ItemReader r(c.lines);
        std::vector<std::string> got;
        std::string item;
        while (r.next(item)) got.push_back(item);
        EXPECT_EQ(got, c.items) << c.what;
        // The call that returned false must also have emptied the item; otherwise it would still
        // hold the last item read, such as "Kopfzeile 2" in the first row.
        EXPECT_EQ(item, "") << c.what;
    }
}

TEST(ItemReader, RestOfLineAfterItems) {
    // After an item that ended at a comma: the rest of that line.
    dlg::ItemReader a({"eins,zwei,", "\"drei\", vier", "fünf, sechs"});
    std::string s;
    ASSERT_TRUE(a.next(s));
    ASSERT_TRUE(a.rest_of_line(s));
    // "eins" ended at a comma, so the unsplit remainder "zwei," comes back with its trailing
    // comma. The next() after it reads "drei" from the second line, which shows that the first
    // line was used up.
    EXPECT_EQ(s, "zwei,");
    ASSERT_TRUE(a.next(s));
    EXPECT_EQ(s, "drei");
    ASSERT_TRUE(a.rest_of_line(s));
    // After a quoted item the comma behind the quote is passed over, but the blank after that
    // comma is kept.
    EXPECT_EQ(s, " vier");
    // After an item that ended at the line end: the next line, whole.
    dlg::ItemReader b({"eins", "  \"zwei\", drei  "});
    ASSERT_TRUE(b.next(s));
    ASSERT_TRUE(b.rest_of_line(s));
    EXPECT_EQ(s, "  \"zwei\", drei  ");
    // With no line left, rest_of_line reports false and, like next(), leaves the string empty.
    EXPECT_FALSE(b.rest_of_line(s));
    EXPECT_EQ(s, "");
    EXPECT_FALSE(b.next(s));
}

TEST(ItemReader, OpensFilesAnyCaseWithBackslashAndCrLf) {
    TempDir d;
    fs::create_directory(d / "Sub");
    write_file(d / "Sub" / "kopf.txt", "erste\r\nzweite, dritte\nletzte ohne Zeilenende");
    dlg::ItemReader r;
    // The file lies at Sub/kopf.txt: the backslash counts as a separator, and each part of the
    // path is matched whatever its letter case.
    ASSERT_TRUE(r.open(d.str() + "/sub\\KOPF.TXT"));
    std::vector<std::string> got;
    std::string item;
    while (r.next(item)) got.push_back(item);
    EXPECT_EQ(got, (std::vector<std::string>{"erste", "zweite", "dritte", "letzte ohne Zeilenende"}));
    // The name exists only inside Sub, so looking for it in the parent must fail, as must a path
    // through missing folders and a path that names a folder.
    EXPECT_FALSE(r.open(d.str() + "/KOPF.TXT"));
    EXPECT_FALSE(r.open(d.str() + "/nicht/da/KOPF.TXT"));
    EXPECT_FALSE(r.open(d.str() + "/Sub"));
}

// split_command breaks at blanks and tabs. Double quotes group text and are dropped even inside a
// word, so a"b c"d gives "ab cd", and a pair of quotes alone gives one empty word. Shell
// characters stay plain text inside the words.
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

// The path is added as one last word and is never split, whatever blanks, semicolons or quotes it
// holds.
TEST(CommandLine, PathStaysOneArgument) {
    EXPECT_EQ(dlg::viewer_argv("gedit -s", "/p/mit blank; rm x \"q\".txt"),
              (std::vector<std::string>{"gedit", "-s", "/p/mit blank; rm x \"q\".txt"}));
    EXPECT_EQ(dlg::viewer_argv("\"/opt/Mein Editor/ed\"", "/d/x"),
              (std::vector<std::string>{"/opt/Mein Editor/ed", "/d/x"}));
    // A viewer that is empty or only blanks gives an empty argv, so there is no program to start.
    EXPECT_TRUE(dlg::viewer_argv("", "/d/x").empty());
    EXPECT_TRUE(dlg::viewer_argv("  ", "/d/x").empty());
}

// PARVEX_dlg's parameter list before any choice: the viewer alone.
TEST(CommandLine, EmptyPathIsNoArgument) {
    EXPECT_EQ(dlg::viewer_argv("gedit -s", ""), (std::vector<std::string>{"gedit", "-s"}));
    EXPECT_EQ(dlg::viewer_argv("\"/opt/Mein Editor/ed\"", ""), (std::vector<std::string>{"/opt/Mein Editor/ed"}));
    EXPECT_TRUE(dlg::viewer_argv("  ", "").empty());
    // A path of blanks is a path.
    EXPECT_EQ(dlg::viewer_argv("ed", " "), (std::vector<std::string>{"ed", " "}));
}

// The programs that exist for the next test.
bool known_program(const std::string& name) {
    // The names the next test treats as programs. "/opt/Mein" is among them so that a short
    // leading part can win where a longer one names nothing.
    for (const char* p : {"/opt/Mein Viewer/view", "/opt/Mein", "less", "/p/a  b/ed"})
        if (name == p) return true;
    return false;
}

// In "/opt/Mein Viewer/viewer -x" the longest leading part that names a program is "/opt/Mein", so
// the rest splits into "Viewer/viewer" and "-x". Where no leading part names one, as in
// "/nicht/da/ed -s", the command splits at every blank. "/p/a  b/ed" shows that a part keeps its
// blanks as written. In every row that yields words, the path comes last.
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
    // The third argument is asked, in place of the disk, which leading parts name a program.
    for (const Case& c : cases) EXPECT_EQ(dlg::viewer_argv(c.viewer, path, known_program), c.argv) << c.viewer;
}

// names_program is true here only for an executable file that is not a folder. A missing name, the
// empty name and a file without execute permission give false.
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
        // From inside the folder a bare name is still not found, because without a '/' only PATH
        // is searched; with "./" in front, the same file counts.
        EXPECT_FALSE(dlg::names_program("wsp-ansicht"));
        EXPECT_TRUE(dlg::names_program("./wsp-ansicht"));
    }
    InDir here(d.path());
    EXPECT_TRUE(dlg::names_program("Mein Viewer/wsp-ansicht"));
    EXPECT_FALSE(dlg::names_program("Mein Viewer/text"));
}

TEST(CommandLine, ProgramPath) {
    TempDir d;
    // The literal is split after the escape, since a hex escape takes every hex digit that follows
    // it, and the 'f' of "fung" is one. The folder name thus holds a byte that is no UTF-8 on its
    // own.
    const fs::path folder = d / "Pr\xFC" "fung";
    fs::create_directory(folder);
    write_file(folder / "ansicht", "#!/bin/sh\n");
    fs::permissions(folder / "ansicht", fs::perms::owner_all);
    const std::string program = (folder / "ansicht").string();
    // With a '/': the name itself.
    EXPECT_EQ(dlg::program_path(program), program);
    EXPECT_EQ(dlg::program_path(d.str() + "/fehlt"), std::nullopt);
    EXPECT_EQ(dlg::program_path(""), std::nullopt);
    // Without one: the first directory of PATH that holds it, whatever
    // bytes its name holds.
    const char* old_path = std::getenv("PATH");
    const std::string saved = old_path ? old_path : "";
    ::setenv("PATH", (d.str() + ":" + folder.string() + ":" + saved).c_str(), 1);
    // d comes first in PATH but lacks the program, so the search must go on to the folder and
    // return its path with that byte unchanged.
    EXPECT_EQ(dlg::program_path("ansicht"), program);
    EXPECT_EQ(dlg::program_path("kein-solches-programm-xyz"), std::nullopt);
    ::setenv("PATH", saved.c_str(), 1);
}

// file_path joins a directory and a name: backslashes become '/', and a name that exists comes
// back in the letter case found on the disk.
TEST(CommandLine, FilePaths) {
    TempDir d;
    fs::create_directory(d / "Daten");
    write_file(d / "WSP1.WSP", "x");
    write_file(d / "Daten" / "var.erg", "x");
    const std::string dir = d.str();
    EXPECT_EQ(dlg::file_path(dir, "wsp1.wsp"), dir + "/WSP1.WSP");
    EXPECT_EQ(dlg::file_path(dir, "daten\\VAR.ERG"), dir + "/Daten/var.erg");
    // "neu.erg" does not exist, so the whole name keeps the text it was given, even its folder
    // part "daten", though "Daten" exists.
    EXPECT_EQ(dlg::file_path(dir, "daten\\neu.erg"), dir + "/daten/neu.erg");
    // An empty name gives the directory with a separator. A directory that already ends in '/'
    // gets no second one.
    EXPECT_EQ(dlg::file_path(dir, ""), dir + "/");
    EXPECT_EQ(dlg::file_path(dir, "Daten"), dir + "/Daten");
    EXPECT_EQ(dlg::file_path(dir + "/", "WSP1.WSP"), dir + "/WSP1.WSP");
    EXPECT_EQ(dlg::in_dir(dir, "PRF.CTR"), dir + "/PRF.CTR");
    {
        InDir here(d.path());
        // With one argument the name is taken relative to the current directory, and the result
        // stays relative.
        EXPECT_EQ(dlg::file_path("daten/VAR.erg"), "Daten/var.erg");
        EXPECT_EQ(dlg::file_path("x\\y.vta"), "x/y.vta");
        EXPECT_EQ(dlg::file_path(""), "");
    }
}

TEST(DialogLog, LinesAtOnceAndAppendAfterClose) {
    TempDir d;
    write_file(d / "prf.log", "alter Inhalt\r\n");
    dlg::DialogLog log;
    // "PRF.LOG" meets the existing "prf.log": its old content is dropped, and no file with the
    // upper-case name appears, as the last check of this part confirms.
    ASSERT_TRUE(log.create(d.str() + "/PRF.LOG"));
    log.line("eins");
    // Read while the log is still open: the line is already on the disk.
    EXPECT_EQ(read_file(d / "prf.log"), crlf({"eins"}));
    log.close();
    EXPECT_FALSE(log.is_open());
    // After close() a line is still appended to the same file instead of being lost.
    log.line("nach dem Schliessen");
    EXPECT_EQ(read_file(d / "prf.log"), crlf({"eins", "nach dem Schliessen"}));
    EXPECT_FALSE(fs::exists(d / "PRF.LOG"));

    // A log whose file could not be created takes lines without error and stays closed.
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

// copy_until_ende copies the lines up to and including the first line that is exactly "Ende", to
// the target and to the log. A line that differs in case or by a blank does not stop it, CR LF
// ends a line like LF does, and bytes that are not ASCII pass unchanged.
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
        // The target already holds a line, and both names are given in a letter case other than on
        // the disk. The checks thus show that the existing files are found and their old content
        // is replaced, not extended.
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

// Each source must count as missing: a missing file, a folder, and a name with '*', which is not
// expanded as a pattern. Target and log stay as they were.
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
    // This log was never created, and the target's folder does not exist, so the failure comes
    // from the target alone.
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

// copy_first_item writes the first item of the first line, then the rest of each line as a whole
// line. In the comma row, "Spalte" ends at the comma and "   WSP-L, x" follows as a line of its
// own. The log gets only what follows the first item, and that whole run twice in a row.
TEST(CopyFirstItem, FirstItemThenEveryLine) {
    // A file of 31 lines (the header, 29 columns and the end line) to show that the copy is not
    // cut after twenty lines; its log expects the 30 lines after the header, then the same 30
    // again.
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
        // The target exists as prf.ctr but is named PRF.CTR in the call; the checks require the
        // existing file to be written and no upper-case one to be made.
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
    // Unlike copy_until_ende, which reports SourceNotOpened for the dialog's log, copy_first_item
    // reports the log as NoSuchFile, as it does a missing or empty name.
    EXPECT_EQ(dlg::copy_first_item(d.str() + "/PRF.LOG", d.str() + "/PRF.CTR", log), dlg::CopyResult::NoSuchFile);
    EXPECT_EQ(read_file(d / "PRF.CTR"), "Spalte   WSP-L\r\nEnde     ENDE\r\n");
    // The parameter control file itself: read whole before it is written.
    EXPECT_EQ(dlg::copy_first_item(d.str() + "/prf.ctr", d.str() + "/PRF.CTR", log), dlg::CopyResult::Copied);
    // The first line has no comma, so its first item is the whole line with its blanks, and the
    // second line follows as it is. The file comes back unchanged, and the log holds the second
    // line twice.
    EXPECT_EQ(read_file(d / "PRF.CTR"), "Spalte   WSP-L\r\nEnde     ENDE\r\n");
    log.close();
    EXPECT_EQ(read_file(d / "PRF.LOG"), crlf({"Ende     ENDE", "Ende     ENDE"}));
    write_file(d / "A.CTA", "x\n");
    EXPECT_EQ(dlg::copy_first_item(d.str() + "/A.CTA", d.str() + "/fehlt/PRF.CTR", log),
              dlg::CopyResult::TargetFailed);
}

// ------------------------------------------------------ starting programs

// Names and arguments reach the program as the bytes given: bytes of the
// 8-bit code page, blanks, empty arguments, shell characters.
TEST(StartDetached, NamesAndArgumentsAsBytes) {
    TempDir d;
    // The current directory is the temporary one, so a shell that ran "$(touch x)" would leave a
    // file there for the last check to find.
    InDir here(d.path());
    const fs::path folder = d / "Pr\xFC" "fung" / "Mein Viewer";
    fs::create_directories(folder);
    const std::string program = (folder / "view\xFC").string();
    write_recorder(program);
    const std::vector<std::string> args = {"M\xFCller.ERG", "", "a  b", "$(touch x) `id` ; *", "\x81\x9A\xFF"};
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    ASSERT_TRUE(dlg::start_detached(argv));
    EXPECT_EQ(take_record(folder), argv);
    // A name without '/' found in PATH: the program is started by its path.
    const char* old_path = std::getenv("PATH");
    const std::string saved = old_path ? old_path : "";
    ::setenv("PATH", (folder.string() + ":" + saved).c_str(), 1);
    // The result is asserted only after PATH is set back, because ASSERT leaves the test at once
    // and would otherwise keep the changed PATH for later tests.
    const bool started = dlg::start_detached({"view\xFC", "M\xFCller.ERG"});
    ::setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(started);
    // The program gets the full path found in PATH as its own name, not the bare name it was
    // given.
    EXPECT_EQ(take_record(folder), (std::vector<std::string>{program, "M\xFCller.ERG"}));
    // Nothing of the arguments was run by a shell.
    EXPECT_EQ(testkit::list_dir(d.path()), std::vector<std::string>{"Pr\xFC" "fung"});
}

// The call does not wait for the program, and the program is not left as
// a child of the dialog.
TEST(StartDetached, ReturnsAtOnceAndLeavesNoChild) {
    const auto t0 = std::chrono::steady_clock::now();
    // (Its output away from the test's, which the test runner waits for.)
    ASSERT_TRUE(dlg::start_detached({"sh", "-c", "exec sleep 3 >/dev/null 2>&1"}));
    // sleep runs for three seconds, so a return well within 1.5 s shows the call did not wait for
    // it.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1500));
    int status = 0;
    errno = 0;
    // With WNOHANG, waitpid fails with ECHILD only when the test has no child at all. The process
    // in between has been waited for, and the program was started from it, so the program is not
    // the test's child.
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// Each case must yield false: an empty argv or name, a missing path, a name not in PATH, a file
// without execute permission, and a folder.
TEST(StartDetached, ProgramsThatCannotStart) {
    TempDir d;
    write_file(d / "text", "kein Programm\n");
    // This file is executable but names an interpreter that does not exist, so execve itself
    // fails; start_detached sends that error number back through its pipe and returns false.
    write_file(d / "ohne-interpreter", "#!/nicht/da/sh\n");
    fs::permissions(d / "ohne-interpreter", fs::perms::owner_all);
    fs::create_directory(d / "Ordner");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {""},
        {"/nicht/vorhanden/PARVEX"},
        {"kein-solches-programm-xyz"},
        {(d / "text").string()},
        {(d / "Ordner").string()},
        // Found and executable, but the system cannot run it.
        {(d / "ohne-interpreter").string(), "x"},
    };
    // The failure message names the program, or nothing for the empty argv.
    for (const auto& argv : cases) EXPECT_FALSE(dlg::start_detached(argv)) << (argv.empty() ? "" : argv[0]);
}

}  // namespace
