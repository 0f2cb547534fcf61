// File layer: line files as the tools see them on their home platform.
//
// - Output records end with CR LF; on input one trailing CR is stripped and
//   LF alone works too. Lines are bytes (code page 850 passes through). A
//   UTF-8 byte-order mark at the start of a file that is read is passed
//   over (once: a second one is part of the line).
// - Names are found as the platform would find them: the name as written,
//   else a case-insensitive match per path component; '\' separates
//   components like '/'; a name with a drive letter ("C:...") is not found.
// - A unit table maps the tools' fixed unit numbers to open files; two units
//   may name one stream.
// - An output is never opened on a file that the run already has open
//   (for reading or writing): open() fails and the caller reports it with
//   the message its tool has for a failed open. Inside a run (below) this
//   holds for every file the run has read, also once it is closed.
// - Inside a run an output is created without truncating it: an existing
//   file is emptied at the first write, or when it is closed without a
//   write (see the run below for a run that fails first).
// - Every open file is flushed and closed when its object goes away, and
//   close_all() closes everything on the fatal-error path.
// - remove_file() refuses a file that the run has open.
// - While memory files are installed (memfiles.hpp: the fuzz targets), all
//   of this works on them instead of the disk.
//
// Names are used exactly as given: trailing blanks of a name taken from a
// fixed-length, blank-padded text are the caller's to remove (a blank is a
// legal character of a file name here).
#pragma once

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fmtrec.hpp"

namespace wspio {

// The existing file or directory that `name` names, found as described
// above; nullopt when there is none. "." and ".." components are resolved
// by name (as the home platform does), so "dir\..\x" is "x".
std::optional<std::filesystem::path> resolve_existing(std::string_view name);

// The path under which `name` is created: every existing component matched
// as above (an existing file whose name differs only in case is that file),
// missing components as written. Empty for a name with a drive letter.
std::filesystem::path resolve_for_create(std::string_view name);

// True when `name` names an existing file or directory.
bool exists(std::string_view name);
// True when `name` names an existing plain file (a link to one counts).
bool is_file(std::string_view name);
// Deletes the file `name`; false when it does not exist, is a directory,
// is open in this run, or cannot be deleted.
bool remove_file(std::string_view name);
// True when the file that `name` names is open in this run (any InFile or
// OutFile, compared by device and inode).
bool is_open_in_run(std::string_view name);

// Whether the names a and b name one file: the same file on disk when both
// exist (a case variant, another spelling of the path or a hard link), the
// same path, letter case aside, when neither exists yet; never when only
// one of them exists.
bool same_file(std::string_view a, std::string_view b);

// ---------------------------------------------------------------- the run
//
// wsp::run_tool makes the run of a tool a run of the file layer, from
// begin_run() to end_run(). While a run lasts
// - every file opened for reading is remembered until the run ends, also
//   after it is closed, and no output is opened on it (remove_file()
//   forgets a file that it deletes);
// - no file that the run has open for writing is opened for reading, nor
//   one that it could not write (OutFile::failed(): its content is not
//   what the run wrote);
// - an output is emptied only at its first write, and one that has not
//   been written to keeps its content when it is closed after
//   run_ends(true), or while an exception other than an orderly stop
//   unwinds the run: a run that fails before it writes its output leaves
//   an existing file of that name as it was;
// - every output whose writing fails (OutFile::failed()) is remembered
//   until the run ends: failed_outputs().
// Outside a run none of this applies; the guard of open files does.
void begin_run();
void end_run();
// The run is ending: through a fatal error (failed), or in order.
void run_ends(bool failed);

// An output of the run that could not be written: the name it was opened
// with, and the path it was opened on.
struct FailedOutput {
    std::string name;
    std::filesystem::path path;
};
// The outputs of the run so far whose writing failed (a write, flush or
// close, or emptying the old content), each path once, in the order of
// their first failure. Empty outside a run.
std::vector<FailedOutput> failed_outputs();

// An output of the run with numbers written as asterisks (the overflows
// of fitted fields, fmtrec.hpp): the name it was opened with, its path,
// the first such number and its field, and how many there were. A record
// charges its overflows to the file it is written to: a formatted write
// to the file, or a fmtrec::Text put or written raw, whenever it was
// formatted.
struct OverflowedOutput {
    std::string name;
    std::filesystem::path path;
    fmtrec::Overflow first;
    long long count = 0;
};
// The outputs of the run so far with overflows, each path once, in the
// order of their first overflow. Empty outside a run.
std::vector<OverflowedOutput> overflowed_outputs();

class InFile {
public:
    InFile() = default;
    ~InFile();
    InFile(const InFile&) = delete;
    InFile& operator=(const InFile&) = delete;

    // Opens an existing file for reading (status old). False when missing
    // or unreadable (or a directory). An open file is closed first.
    bool open(std::string_view name);
    bool is_open() const { return fp_ != nullptr; }
    // Next line without its line end (LF, or CR LF: one CR before the LF is
    // dropped; a last line without line end counts, its one trailing CR is
    // dropped too); false at the end of the file or when not open. The
    // bytes are passed through as they are (NUL included), but for a UTF-8
    // byte-order mark at the start of the file, which is passed over (a
    // file of the mark alone has no line).
    bool getline(std::string& line);
    // Reads one record with a format (the next line; a '/' in the format
    // takes the following lines); Status::End at the end of the file.
    fmtrec::Status read(const fmtrec::Format& f, std::initializer_list<fmtrec::Target> items);
    fmtrec::Status read(const fmtrec::Format& f, const std::vector<fmtrec::Target>& items);
    // List-directed read of the next line; Status::End at the end of the file.
    fmtrec::Status read_list(std::initializer_list<fmtrec::Target> items);
    // Back to the first line.
    void rewind();
    void close();
    const std::filesystem::path& path() const { return path_; }
    // Lines returned since the open or the last rewind.
    long long lines_read() const { return lines_; }

private:
    bool fill();

    std::FILE* fp_ = nullptr;
    std::filesystem::path path_;
    long long lines_ = 0;
    std::unique_ptr<char[]> buf_;  // while open: the input buffer (not cleared: read into)
    std::size_t pos_ = 0, end_ = 0;
    bool eof_ = false;
    bool at_start_ = false;  // the next fill reads from the start of the file
    unsigned long long dev_ = 0, ino_ = 0;
    std::string rec_;
};

class OutFile {
public:
    OutFile() = default;
    ~OutFile();
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;

    // Creates the file, or opens an existing one to be written anew from
    // its start (append: records go after the existing content). Inside a
    // run the old content goes at the first write, or at close() when
    // nothing was written (but see the run above); outside a run at once.
    // False when the file cannot be created or is a file the run has open
    // already or has read (then the file is left untouched). An open file
    // is closed first.
    bool open(std::string_view name, bool append = false);
    bool is_open() const { return fp_ != nullptr; }
    // One record followed by CR LF; a Text charges its overflows to this
    // file.
    void put(std::string_view record);
    void put(const fmtrec::Text& record);
    // The records of a formatted write, charging their overflows to this
    // file.
    void put(const fmtrec::Format& f, std::initializer_list<fmtrec::Item> items);
    void put(const fmtrec::Format& f, const std::vector<fmtrec::Item>& items);
    // One list-directed record, charging the overflows of its Text items
    // to this file.
    void list(std::initializer_list<fmtrec::Item> items);
    void list(const std::vector<fmtrec::Item>& items);
    // Raw bytes, no line end added (for files whose lines the caller
    // builds); a Text charges its overflows to this file.
    void raw(std::string_view bytes);
    void raw(const fmtrec::Text& bytes);
    // A text that belongs to this file but is left out of it (a drawing
    // entity whose numbers are asterisks): its overflows are charged to
    // this file all the same; nothing is written.
    void left_out(const fmtrec::Text& text);
    void flush();
    void close();
    const std::filesystem::path& path() const { return path_; }
    // True once a write to the file has failed (e.g. the disk is full).
    bool failed() const { return failed_; }

private:
    void spill();
    void close(bool unwinding);
    // A write to the file failed: failed() from now on, and the run
    // remembers the file.
    void fail();
    // Empties the file before its first bytes are written.
    void start_writing();
    // Charges overflows of what is written to this file.
    void charge(const std::vector<fmtrec::Overflow>& overflows);

    std::FILE* fp_ = nullptr;
    std::string name_;  // as opened
    std::filesystem::path path_;
    std::string buf_;
    bool failed_ = false;
    unsigned long long dev_ = 0, ino_ = 0;
    bool unwritten_ = false;  // the old content is still there
    int uncaught_ = 0;        // exceptions in flight when it was opened
};

// Fixed unit numbers of a tool. Units own their files; alias() lets a
// second number name the same stream. Writing to a unit with no file is
// ignored; reading from one gives the end of the data.
class Units {
public:
    Units() = default;
    ~Units();
    Units(const Units&) = delete;
    Units& operator=(const Units&) = delete;

    // Open a file on a unit. The unit's previous file is released once the
    // new one is open; when the open fails the unit is left without a file.
    bool open_in(int unit, std::string_view name);
    bool open_out(int unit, std::string_view name, bool append = false);
    // `unit` names the stream of `existing` from now on (no file when
    // `existing` has none).
    void alias(int unit, int existing);
    bool is_open(int unit) const;
    void close(int unit);  // closes the stream once its last unit goes
    void close_all();

    InFile* in(int unit);    // nullptr when the unit is not open for reading
    OutFile* out(int unit);  // nullptr when the unit is not open for writing

    void put(int unit, std::string_view record);
    void put(int unit, const fmtrec::Text& record);
    void put(int unit, const fmtrec::Format& f, std::initializer_list<fmtrec::Item> items);
    void put(int unit, const fmtrec::Format& f, const std::vector<fmtrec::Item>& items);
    void list(int unit, std::initializer_list<fmtrec::Item> items);
    void list(int unit, const std::vector<fmtrec::Item>& items);
    // Next line of an input unit; false at the end or when not open for reading.
    bool getline(int unit, std::string& line);
    // Formatted read of an input unit; Status::End when not open for reading.
    fmtrec::Status read(int unit, const fmtrec::Format& f, std::initializer_list<fmtrec::Target> items);
    void flush_all();

private:
    struct Stream;
    std::map<int, std::shared_ptr<Stream>> units_;
};

}  // namespace wspio
