// File layer: line files as the tools see them on their home platform.
//
// - Output records end with CR LF; on input one trailing CR is stripped and
//   LF alone works too. Lines are bytes (code page 850 passes through).
// - Names are found as the platform would find them: the name as written,
//   else a case-insensitive match per path component; '\' separates
//   components like '/'; a name with a drive letter ("C:...") is not found.
// - A unit table maps the tools' fixed unit numbers to open files; two units
//   may name one stream.
// - An output is never opened on a file that the run already has open
//   (for reading or writing): open() fails and the caller reports it with
//   the message its tool has for a failed open.
// - Every open file is flushed and closed when its object goes away, and
//   close_all() closes everything on the fatal-error path.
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

#include "fmtrec.hpp"

namespace wspio {

// The existing file or directory that `name` names, found as described
// above; nullopt when there is none.
std::optional<std::filesystem::path> resolve_existing(std::string_view name);

// The path under which `name` is created: every existing component matched
// as above (an existing file whose name differs only in case is that file),
// missing components as written. Empty for a name with a drive letter.
std::filesystem::path resolve_for_create(std::string_view name);

bool exists(std::string_view name);
bool remove_file(std::string_view name);

class InFile {
public:
    InFile() = default;
    ~InFile();
    InFile(const InFile&) = delete;
    InFile& operator=(const InFile&) = delete;

    // Opens an existing file for reading (status old). False when missing
    // or unreadable.
    bool open(std::string_view name);
    bool is_open() const { return fp_ != nullptr; }
    // Next line without its line end; false at the end of the file.
    bool getline(std::string& line);
    // Reads one record with a format (the next line); Status::End at EOF.
    fmtrec::Status read(const fmtrec::Format& f, std::initializer_list<fmtrec::Target> items);
    void rewind();
    void close();
    const std::filesystem::path& path() const { return path_; }
    long long lines_read() const { return lines_; }

private:
    std::FILE* fp_ = nullptr;
    std::filesystem::path path_;
    long long lines_ = 0;
    std::vector<char> buf_;
};

class OutFile {
public:
    OutFile() = default;
    ~OutFile();
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;

    // Creates or truncates (append: appends). False when the file cannot be
    // created or is a file the run has open already.
    bool open(std::string_view name, bool append = false);
    bool is_open() const { return fp_ != nullptr; }
    // One record followed by CR LF.
    void put(std::string_view record);
    // The records of a formatted write.
    void put(const fmtrec::Format& f, std::initializer_list<fmtrec::Item> items);
    void put(const fmtrec::Format& f, const std::vector<fmtrec::Item>& items);
    // One list-directed record.
    void list(std::initializer_list<fmtrec::Item> items);
    void list(const std::vector<fmtrec::Item>& items);
    // Raw bytes, no line end added (for files whose lines the caller builds).
    void raw(std::string_view bytes);
    void flush();
    void close();
    const std::filesystem::path& path() const { return path_; }

private:
    std::FILE* fp_ = nullptr;
    std::filesystem::path path_;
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

    bool open_in(int unit, std::string_view name);
    bool open_out(int unit, std::string_view name, bool append = false);
    void alias(int unit, int existing);
    bool is_open(int unit) const;
    void close(int unit);  // closes the stream once its last unit goes
    void close_all();

    InFile* in(int unit);    // nullptr when the unit is not open for reading
    OutFile* out(int unit);  // nullptr when the unit is not open for writing

    void put(int unit, std::string_view record);
    void put(int unit, const fmtrec::Format& f, std::initializer_list<fmtrec::Item> items);
    void put(int unit, const fmtrec::Format& f, const std::vector<fmtrec::Item>& items);
    void list(int unit, std::initializer_list<fmtrec::Item> items);
    void list(int unit, const std::vector<fmtrec::Item>& items);

private:
    struct Stream;
    std::map<int, std::shared_ptr<Stream>> units_;
};

}  // namespace wspio
