#include "common/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <set>
#include <system_error>

#include "common/memfiles.hpp"

namespace fs = std::filesystem;

namespace wspio {

namespace {

// ------------------------------------------------------------ name lookup

bool has_drive_letter(std::string_view name) {
    if (name.size() < 2 || name[1] != ':') return false;
    const unsigned char c = static_cast<unsigned char>(name[0]);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

unsigned char ascii_lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(static_cast<unsigned char>(a[i])) != ascii_lower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A name split into its components: '\' and '/' both separate, empty and
// "." components drop out, ".." takes back the component before it (as the
// home platform resolves names before it looks at the disk).
struct SplitName {
    bool absolute = false;
    std::vector<std::string> parts;
    bool ok = false;
};

SplitName split_name(std::string_view name) {
    SplitName r;
    // A NUL byte cannot stand in a file name: the name names no file (the
    // system call would otherwise see only the part before it).
    if (name.empty() || has_drive_letter(name) || name.find('\0') != std::string_view::npos) return r;
    r.absolute = name[0] == '/' || name[0] == '\\';
    std::size_t i = 0;
    while (i <= name.size()) {
        std::size_t j = i;
        while (j < name.size() && name[j] != '/' && name[j] != '\\') ++j;
        std::string_view part = name.substr(i, j - i);
        if (part.empty() || part == ".") {
            // nothing
        } else if (part == "..") {
            if (!r.parts.empty() && r.parts.back() != "..")
                r.parts.pop_back();
            else if (!r.absolute)
                r.parts.emplace_back("..");
            // ".." above the root stays at the root
        } else {
            r.parts.emplace_back(part);
        }
        i = j + 1;
    }
    r.ok = !r.parts.empty();
    return r;
}

// ------------------------------------------- the disk, or memory files
//
// Every look at the disk goes through these functions (and the file opens
// below); while memory files are installed they look at those instead.

bool exists_at(const fs::path& p) {
    if (memfiles::installed()) return memfiles::exists(p.string());
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

bool is_dir(const fs::path& p) {
    if (memfiles::installed()) return memfiles::is_dir(p.string());
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_plain(const fs::path& p) {
    if (memfiles::installed()) return memfiles::exists(p.string()) && !memfiles::is_dir(p.string());
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The identity (device, inode) of the existing file at p.
bool key_at(const fs::path& p, unsigned long long& dev, unsigned long long& ino) {
    if (memfiles::installed()) return memfiles::key(p.string(), dev, ino);
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) return false;
    dev = static_cast<unsigned long long>(st.st_dev);
    ino = static_cast<unsigned long long>(st.st_ino);
    return true;
}

std::FILE* open_stream(const fs::path& p, const char* mode) {
    if (memfiles::installed()) return memfiles::open(p.string(), mode);
    return std::fopen(p.c_str(), mode);
}

// Reads up to n bytes of an input stream (unbuffered: straight into buf).
std::size_t read_stream(std::FILE* fp, char* buf, std::size_t n) {
    if (memfiles::installed()) return memfiles::read(fp, buf, n);
    return std::fread(buf, 1, n, fp);
}

bool unlink_file(const fs::path& p) {
    if (memfiles::installed()) return memfiles::remove(p.string());
    return ::unlink(p.c_str()) == 0;
}

// Calls f with the name of every entry of directory dir but "." and "..".
template <class F>
void each_entry(const fs::path& dir, F&& f) {
    if (memfiles::installed()) {
        memfiles::each_entry(dir.string(), f);
        return;
    }
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const struct dirent* e = ::readdir(d)) {
        const std::string_view entry(e->d_name);
        if (entry == "." || entry == "..") continue;
        f(entry);
    }
    ::closedir(d);
}

// The entry of directory `dir` that is `part` when letter case is ignored;
// the exact name first, else the first case variant in byte order (so the
// choice does not depend on the order the directory lists its entries in).
std::optional<std::string> find_in_dir(const fs::path& dir, const std::string& part) {
    if (part == "..") return part;
    if (exists_at(dir / part)) return part;
    // The entries are compared as the directory lists them (no path object
    // per entry): this scan runs for every file created anew.
    std::optional<std::string> best;
    each_entry(dir, [&](std::string_view entry) {
        if (same_ignoring_case(entry, part) && (!best || entry < std::string_view(*best))) best = std::string(entry);
    });
    return best;
}

fs::path start_of(const SplitName& s) { return s.absolute ? fs::path("/") : fs::path("."); }

fs::path join(const fs::path& base, const std::string& part) {
    if (base == ".") return fs::path(part);
    return base / part;
}

// ----------------------------------------------------- open-file registry

using FileKey = std::pair<unsigned long long, unsigned long long>;

// How a run ends (see run_ends()).
enum class Ending { Running, Orderly, Failed };

// Every file the run has open, by device and inode, with the number of
// objects holding it. An output is never opened on a file listed here.
// Inside a run also the files open for writing, every file read so far and
// how the run ends.
struct Registry {
    std::mutex m;
    std::map<FileKey, int> open;
    std::map<FileKey, int> writing;
    std::set<FileKey> read;
    std::vector<FailedOutput> failed;
    std::set<FileKey> failed_keys;
    std::vector<OverflowedOutput> overflowed;
    bool in_run = false;
    Ending ending = Ending::Running;
};

Registry& registry() {
    static Registry r;
    return r;
}

void reg_add(unsigned long long dev, unsigned long long ino) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    ++r.open[{dev, ino}];
}

void reg_remove(unsigned long long dev, unsigned long long ino) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    auto it = r.open.find({dev, ino});
    if (it != r.open.end() && --it->second <= 0) r.open.erase(it);
}

bool reg_has(unsigned long long dev, unsigned long long ino) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    return r.open.count({dev, ino}) != 0;
}

bool is_open_path(const fs::path& p) {
    unsigned long long dev = 0, ino = 0;
    return key_at(p, dev, ino) && reg_has(dev, ino);
}

// ------------------------------------------------------------ run memory

void reg_writing(const FileKey& k, int delta) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    if ((r.writing[k] += delta) <= 0) r.writing.erase(k);
}

// Notes a file opened for reading; false (nothing noted) when the run has
// it open for writing, or could not write it.
bool note_read(const FileKey& k) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    if (!r.in_run) return true;
    if (r.writing.count(k) != 0 || r.failed_keys.count(k) != 0) return false;
    r.read.insert(k);
    return true;
}

bool read_in_run(const fs::path& p) {
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) return false;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    return r.read.count({static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)}) != 0;
}

void forget_read(const fs::path& p) {
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) return;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    const FileKey k{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    r.read.erase(k);
    r.failed_keys.erase(k);
}

// True when an output closed now without a write keeps its old content:
// the run fails, or an exception that is no orderly stop unwinds it.
bool keep_unwritten(bool unwinding) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    if (!r.in_run) return false;
    return r.ending == Ending::Failed || (r.ending == Ending::Running && unwinding);
}

bool in_run() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    return r.in_run;
}

void start_run(bool on) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    r.in_run = on;
    r.read.clear();
    r.failed.clear();
    r.failed_keys.clear();
    r.overflowed.clear();
    r.ending = Ending::Running;
}

bool key_of(std::FILE* fp, unsigned long long& dev, unsigned long long& ino) {
    if (memfiles::installed()) return memfiles::key_of(fp, dev, ino);
    struct stat st;
    if (::fstat(::fileno(fp), &st) != 0) return false;
    dev = static_cast<unsigned long long>(st.st_dev);
    ino = static_cast<unsigned long long>(st.st_ino);
    return true;
}

// Opens for writing without truncating: the old content goes only when the
// file is written (OutFile::start_writing()).
std::FILE* open_untruncated(const fs::path& p) {
    // Memory files are written into nothing: there is no content to keep.
    if (memfiles::installed()) return memfiles::open(p.string(), "wb");
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* fp = ::fdopen(fd, "wb");
    if (!fp) ::close(fd);
    return fp;
}

constexpr std::size_t kInBuffer = std::size_t(1) << 18;
constexpr std::size_t kOutBuffer = std::size_t(1) << 16;

// Buffers of closed files, kept for the files opened next: a run that
// opens one file after another allocates one buffer of each kind.
template <class B>
struct SpareBuffers {
    std::mutex m;
    std::vector<B> kept;
};

template <class B>
SpareBuffers<B>& spare_buffers() {
    static auto* s = new SpareBuffers<B>;  // never destroyed: files may close at exit
    return *s;
}

template <class B, class Make>
B take_buffer(Make make) {
    SpareBuffers<B>& s = spare_buffers<B>();
    std::lock_guard<std::mutex> lock(s.m);
    if (s.kept.empty()) return make();
    B b = std::move(s.kept.back());
    s.kept.pop_back();
    return b;
}

template <class B>
void give_buffer(B b) {
    SpareBuffers<B>& s = spare_buffers<B>();
    std::lock_guard<std::mutex> lock(s.m);
    if (s.kept.size() < 4) s.kept.push_back(std::move(b));
}

// The input buffer (not cleared: it is read into) and the output buffer.
std::unique_ptr<char[]> take_in_buffer() {
    return take_buffer<std::unique_ptr<char[]>>([] { return std::make_unique_for_overwrite<char[]>(kInBuffer); });
}

std::string take_out_buffer() {
    return take_buffer<std::string>([] {
        std::string b;
        b.reserve(kOutBuffer + 256);
        return b;
    });
}

}  // namespace

// ------------------------------------------------------------------- run

void begin_run() { start_run(true); }

void end_run() { start_run(false); }

void run_ends(bool failed) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    if (!r.in_run) return;
    if (failed)
        r.ending = Ending::Failed;
    else if (r.ending == Ending::Running)
        r.ending = Ending::Orderly;
}

std::vector<FailedOutput> failed_outputs() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    return r.failed;
}

std::vector<OverflowedOutput> overflowed_outputs() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    return r.overflowed;
}

// ---------------------------------------------------------------- lookup

std::optional<fs::path> resolve_existing(std::string_view name) {
    const SplitName s = split_name(name);
    if (!s.ok) return std::nullopt;
    fs::path cur = start_of(s);
    for (std::size_t i = 0; i < s.parts.size(); ++i) {
        if (i > 0 && !is_dir(cur)) return std::nullopt;
        std::optional<std::string> found = find_in_dir(cur, s.parts[i]);
        if (!found) return std::nullopt;
        cur = join(cur, *found);
    }
    if (!exists_at(cur)) return std::nullopt;
    return cur;
}

fs::path resolve_for_create(std::string_view name) {
    // A name ending in a separator names a directory, never a file to create.
    if (!name.empty() && (name.back() == '/' || name.back() == '\\')) return {};
    const SplitName s = split_name(name);
    if (!s.ok) return {};
    fs::path cur = start_of(s);
    bool matching = true;
    for (const std::string& part : s.parts) {
        if (matching) {
            std::optional<std::string> found;
            if (is_dir(cur)) found = find_in_dir(cur, part);
            if (found) {
                cur = join(cur, *found);
                continue;
            }
            matching = false;
        }
        cur = join(cur, part);
    }
    return cur;
}

bool exists(std::string_view name) { return resolve_existing(name).has_value(); }

bool is_file(std::string_view name) {
    const std::optional<fs::path> p = resolve_existing(name);
    return p && is_plain(*p);
}

bool same_file(std::string_view a, std::string_view b) {
    const std::optional<fs::path> pa = resolve_existing(a);
    const std::optional<fs::path> pb = resolve_existing(b);
    std::error_code ec;
    unsigned long long da = 0, ia = 0, db = 0, ib = 0;
    if (pa && pb && memfiles::installed()) return key_at(*pa, da, ia) && key_at(*pb, db, ib) && da == db && ia == ib;
    if (pa && pb) return fs::equivalent(*pa, *pb, ec) && !ec;
    if (pa || pb) return false;
    const fs::path ca = resolve_for_create(a);
    const fs::path cb = resolve_for_create(b);
    if (ca.empty() || cb.empty()) return false;
    // Memory files: the names are resolved already; nothing to ask the disk.
    if (memfiles::installed()) return same_ignoring_case(ca.string(), cb.string());
    const std::string wa = fs::weakly_canonical(fs::absolute(ca, ec), ec).string();
    const std::string wb = fs::weakly_canonical(fs::absolute(cb, ec), ec).string();
    return same_ignoring_case(wa, wb);
}

bool is_open_in_run(std::string_view name) {
    std::optional<fs::path> p = resolve_existing(name);
    return p && is_open_path(*p);
}

bool remove_file(std::string_view name) {
    std::optional<fs::path> p = resolve_existing(name);
    if (!p || is_dir(*p) || is_open_path(*p)) return false;
    // A file created later may get the inode of this one.
    forget_read(*p);
    return unlink_file(*p);
}

// ---------------------------------------------------------------- InFile

InFile::~InFile() { close(); }

bool InFile::open(std::string_view name) {
    close();
    std::optional<fs::path> p = resolve_existing(name);
    if (!p || is_dir(*p)) return false;
    std::FILE* fp = open_stream(*p, "rb");
    if (!fp) return false;
    if (!key_of(fp, dev_, ino_) || !note_read({dev_, ino_})) {
        std::fclose(fp);
        dev_ = ino_ = 0;
        return false;
    }
    // Our own buffer does the buffering; the stream reads straight into it.
    std::setvbuf(fp, nullptr, _IONBF, 0);
    reg_add(dev_, ino_);
    fp_ = fp;
    path_ = *p;
    if (!buf_) buf_ = take_in_buffer();
    pos_ = end_ = 0;
    eof_ = false;
    at_start_ = true;
    lines_ = 0;
    return true;
}

bool InFile::fill() {
    if (eof_ || !fp_) return false;
    pos_ = 0;
    end_ = read_stream(fp_, buf_.get(), kInBuffer);
    if (end_ == 0) {
        // A read error ends the data like the end of the file does.
        eof_ = true;
        return false;
    }
    if (at_start_) {
        // A UTF-8 byte-order mark at the start of the file (as some editors
        // save one) is no part of its first line: it is passed over, once.
        at_start_ = false;
        static constexpr char kBom[] = "\xEF\xBB\xBF";
        if (end_ >= 3 && std::memcmp(buf_.get(), kBom, 3) == 0) {
            pos_ = 3;
            if (pos_ >= end_) return fill();
        }
    }
    return true;
}

bool InFile::getline(std::string& line) {
    line.clear();
    if (!fp_) return false;
    bool any = false;
    for (;;) {
        if (pos_ >= end_ && !fill()) break;
        const char* start = buf_.get() + pos_;
        const std::size_t avail = end_ - pos_;
        const void* nl = std::memchr(start, '\n', avail);
        if (nl) {
            const std::size_t n = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
            line.append(start, n);
            pos_ += n + 1;
            any = true;
            break;
        }
        line.append(start, avail);
        pos_ = end_;
        any = true;
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++lines_;
    return true;
}

fmtrec::Status InFile::read(const fmtrec::Format& f, std::initializer_list<fmtrec::Target> items) {
    return read(f, std::vector<fmtrec::Target>(items));
}

fmtrec::Status InFile::read(const fmtrec::Format& f, const std::vector<fmtrec::Target>& items) {
    if (!getline(rec_)) return fmtrec::Status::End;
    // Further lines (for a '/' in the format) go into the reader's own buffer.
    return fmtrec::read(f, rec_, items, [this](std::string& next) { return getline(next); });
}

fmtrec::Status InFile::read_list(std::initializer_list<fmtrec::Target> items) {
    if (!getline(rec_)) return fmtrec::Status::End;
    return fmtrec::read_list(rec_, items);
}

void InFile::rewind() {
    if (!fp_) return;
    std::rewind(fp_);
    pos_ = end_ = 0;
    eof_ = false;
    at_start_ = true;
    lines_ = 0;
}

void InFile::close() {
    if (!fp_) return;
    std::fclose(fp_);
    fp_ = nullptr;
    reg_remove(dev_, ino_);
    dev_ = ino_ = 0;
    pos_ = end_ = 0;
    eof_ = false;
    if (buf_) give_buffer(std::move(buf_));
}

// ---------------------------------------------------------------- OutFile

OutFile::~OutFile() { close(std::uncaught_exceptions() > uncaught_); }

bool OutFile::open(std::string_view name, bool append) {
    close();
    const fs::path p = resolve_for_create(name);
    if (p.empty() || is_dir(p)) return false;
    // Refused before the file is touched: an input of this run, or an output
    // it writes already, is never truncated.
    if (is_open_path(p) || read_in_run(p)) return false;
    std::FILE* fp = append ? open_stream(p, "ab") : open_untruncated(p);
    if (!fp) return false;
    if (!key_of(fp, dev_, ino_)) {
        std::fclose(fp);
        return false;
    }
    std::setvbuf(fp, nullptr, _IONBF, 0);
    reg_add(dev_, ino_);
    reg_writing({dev_, ino_}, 1);
    fp_ = fp;
    name_ = name;
    path_ = p;
    failed_ = false;
    uncaught_ = std::uncaught_exceptions();
    if (buf_.capacity() < kOutBuffer) buf_ = take_out_buffer();
    buf_.clear();
    // Outside a run nothing can fail before the first write: the file is
    // emptied at once.
    unwritten_ = !append;
    if (unwritten_ && !in_run()) start_writing();
    return true;
}

void OutFile::fail() {
    if (failed_) return;
    failed_ = true;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    if (!r.in_run) return;
    r.failed_keys.insert({dev_, ino_});
    for (const FailedOutput& f : r.failed)
        if (f.path == path_) return;
    r.failed.push_back({name_, path_});
}

void OutFile::charge(const std::vector<fmtrec::Overflow>& overflows) {
    if (overflows.empty() || !fp_) return;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.m);
    if (!r.in_run) return;
    for (OverflowedOutput& o : r.overflowed)
        if (o.path == path_) {
            o.count += static_cast<long long>(overflows.size());
            return;
        }
    r.overflowed.push_back({name_, path_, overflows.front(), static_cast<long long>(overflows.size())});
}

void OutFile::start_writing() {
    unwritten_ = false;
    struct stat st;
    // Only a plain file has a content to drop (not a device such as
    // /dev/null).
    if (::fstat(::fileno(fp_), &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(::fileno(fp_), 0) != 0) fail();
}

void OutFile::spill() {
    if (!fp_ || buf_.empty()) return;
    if (unwritten_) start_writing();
    if (std::fwrite(buf_.data(), 1, buf_.size(), fp_) != buf_.size()) fail();
    buf_.clear();
}

void OutFile::raw(std::string_view bytes) {
    if (!fp_) return;
    buf_.append(bytes);
    if (buf_.size() >= kOutBuffer) spill();
}

void OutFile::raw(const fmtrec::Text& bytes) {
    charge(bytes.overflows());
    raw(std::string_view(bytes.str()));
}

void OutFile::left_out(const fmtrec::Text& text) { charge(text.overflows()); }

void OutFile::put(std::string_view record) {
    if (!fp_) return;
    buf_.append(record);
    buf_.append("\r\n", 2);
    if (buf_.size() >= kOutBuffer) spill();
}

void OutFile::put(const fmtrec::Text& record) {
    charge(record.overflows());
    put(std::string_view(record.str()));
}

void OutFile::put(const fmtrec::Format& f, std::initializer_list<fmtrec::Item> items) {
    if (!fp_) return;
    charge(fmtrec::write_append(buf_, "\r\n", f, items));
    if (buf_.size() >= kOutBuffer) spill();
}

void OutFile::put(const fmtrec::Format& f, const std::vector<fmtrec::Item>& items) {
    if (!fp_) return;
    charge(fmtrec::write_append(buf_, "\r\n", f, items));
    if (buf_.size() >= kOutBuffer) spill();
}

void OutFile::list(std::initializer_list<fmtrec::Item> items) {
    if (!fp_) return;
    put(fmtrec::list_text(items));
}

void OutFile::list(const std::vector<fmtrec::Item>& items) {
    if (!fp_) return;
    put(fmtrec::list_text(items));
}

void OutFile::flush() {
    if (!fp_) return;
    spill();
    if (std::fflush(fp_) != 0) fail();
}

void OutFile::close() { close(false); }

void OutFile::close(bool unwinding) {
    if (!fp_) return;
    spill();
    if (unwritten_ && !keep_unwritten(unwinding)) start_writing();
    if (std::fclose(fp_) != 0) fail();
    fp_ = nullptr;
    reg_remove(dev_, ino_);
    reg_writing({dev_, ino_}, -1);
    dev_ = ino_ = 0;
    give_buffer(std::move(buf_));
    buf_ = std::string();
}

// ------------------------------------------------------------------ Units

struct Units::Stream {
    std::unique_ptr<InFile> in;
    std::unique_ptr<OutFile> out;
};

Units::~Units() { close_all(); }

bool Units::open_in(int unit, std::string_view name) {
    auto s = std::make_shared<Stream>();
    s->in = std::make_unique<InFile>();
    if (!s->in->open(name)) {
        close(unit);
        return false;
    }
    close(unit);
    units_[unit] = std::move(s);
    return true;
}

bool Units::open_out(int unit, std::string_view name, bool append) {
    auto s = std::make_shared<Stream>();
    s->out = std::make_unique<OutFile>();
    if (!s->out->open(name, append)) {
        close(unit);
        return false;
    }
    close(unit);
    units_[unit] = std::move(s);
    return true;
}

void Units::alias(int unit, int existing) {
    if (unit == existing) return;
    auto it = units_.find(existing);
    if (it == units_.end()) {
        close(unit);
        return;
    }
    std::shared_ptr<Stream> s = it->second;
    close(unit);
    units_[unit] = std::move(s);
}

bool Units::is_open(int unit) const { return units_.count(unit) != 0; }

void Units::close(int unit) {
    auto it = units_.find(unit);
    if (it == units_.end()) return;
    std::shared_ptr<Stream> s = std::move(it->second);
    units_.erase(it);
    // The stream's destructor closes the file when this was its last unit.
}

void Units::close_all() {
    while (!units_.empty()) close(units_.begin()->first);
}

InFile* Units::in(int unit) {
    auto it = units_.find(unit);
    return it == units_.end() ? nullptr : it->second->in.get();
}

OutFile* Units::out(int unit) {
    auto it = units_.find(unit);
    return it == units_.end() ? nullptr : it->second->out.get();
}

void Units::put(int unit, std::string_view record) {
    if (OutFile* f = out(unit)) f->put(record);
}

void Units::put(int unit, const fmtrec::Text& record) {
    if (OutFile* f = out(unit)) f->put(record);
}

void Units::put(int unit, const fmtrec::Format& f, std::initializer_list<fmtrec::Item> items) {
    if (OutFile* o = out(unit)) o->put(f, items);
}

void Units::put(int unit, const fmtrec::Format& f, const std::vector<fmtrec::Item>& items) {
    if (OutFile* o = out(unit)) o->put(f, items);
}

void Units::list(int unit, std::initializer_list<fmtrec::Item> items) {
    if (OutFile* o = out(unit)) o->list(items);
}

void Units::list(int unit, const std::vector<fmtrec::Item>& items) {
    if (OutFile* o = out(unit)) o->list(items);
}

bool Units::getline(int unit, std::string& line) {
    if (InFile* f = in(unit)) return f->getline(line);
    line.clear();
    return false;
}

fmtrec::Status Units::read(int unit, const fmtrec::Format& f, std::initializer_list<fmtrec::Target> items) {
    if (InFile* i = in(unit)) return i->read(f, items);
    return fmtrec::Status::End;
}

void Units::flush_all() {
    for (auto& [unit, s] : units_)
        if (s->out) s->out->flush();
}

}  // namespace wspio
