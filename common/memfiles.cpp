/*
 * Keeps one process-wide table of memory files and serves them through fopencookie streams.
 * install() fills the table with normalized names and borrowed byte views; find, is_dir and
 * each_entry answer lookups by exact path. open() hands out a FILE* whose cookie is a heap Stream,
 * listed among the open streams until close_fn removes and frees it, so read() and key_of() only
 * ever match streams still open. Reads copy from the borrowed bytes at the stream's position, and
 * writes report every byte as taken and keep none. A file's identity is the fixed device number
 * plus its table index plus one.
 */
#include "common/memfiles.hpp"

#include <sys/types.h>

#include <algorithm>
#include <cstring>

namespace wspio::memfiles {

namespace {

// The device number of memory files (no disk has it).
constexpr unsigned long long kDevice = 0x6d656d66696c6573ULL;

// remove() only clears `alive` and never erases, so table indices, and the inode numbers taken
// from them, stay put until the next install or uninstall.
struct Entry {
    std::string path;        // '/' between components
    std::string_view bytes;  // empty for an output
    bool alive = true;       // false once deleted
};

// A stream of open(): what it reads, where it stands, which file it is on.
struct Stream {
    std::string_view bytes;
    std::size_t pos = 0;
    unsigned long long ino = 0;
    std::FILE* fp = nullptr;
};

struct State {
    bool on = false;
    std::vector<Entry> files;
    // Raw pointers owned by their FILE* cookies; close_fn erases each one before deleting it.
    std::vector<Stream*> streams;  // open streams
};

State& state() {
    static State s;
    return s;
}

// Linear search by exact byte comparison; the first alive entry with that path wins.
Entry* find(const std::string& path) {
    for (Entry& e : state().files)
        if (e.alive && e.path == path) return &e;
    return nullptr;
}

// Example: ".\\./a.txt" becomes "././a.txt", then "./a.txt", then "a.txt"; a bare "./" is kept
// because the loop needs more than two characters.
std::string normal(std::string_view name) {
    std::string p(name);
    std::replace(p.begin(), p.end(), '\\', '/');
    while (p.size() > 2 && p.compare(0, 2, "./") == 0) p.erase(0, 2);
    return p;
}

// ---------------------------------------------------- cookie functions

ssize_t read_fn(void* cookie, char* buf, std::size_t size) {
    Stream* s = static_cast<Stream*>(cookie);
    // Zero when a seek has put pos past the end; with 10 bytes, pos 7 and size 8, three bytes are
    // copied.
    const std::size_t n = std::min(size, s->bytes.size() - std::min(s->pos, s->bytes.size()));
    if (n > 0) std::memcpy(buf, s->bytes.data() + s->pos, n);
    s->pos += n;
    return static_cast<ssize_t>(n);
}

ssize_t write_fn(void*, const char*, std::size_t size) { return static_cast<ssize_t>(size); }

int seek_fn(void* cookie, off64_t* offset, int whence) {
    Stream* s = static_cast<Stream*>(cookie);
    long long base = 0;
    if (whence == SEEK_CUR) base = static_cast<long long>(s->pos);
    if (whence == SEEK_END) base = static_cast<long long>(s->bytes.size());
    const long long to = base + *offset;
    // Only a target before the start fails; one past the end is accepted, and reads from there
    // return 0.
    if (to < 0) return -1;
    s->pos = static_cast<std::size_t>(to);
    *offset = to;
    return 0;
}

int close_fn(void* cookie) {
    Stream* s = static_cast<Stream*>(cookie);
    auto& v = state().streams;
    v.erase(std::remove(v.begin(), v.end(), s), v.end());
    delete s;
    return 0;
}

}  // namespace

void install(std::initializer_list<File> files) { install(std::vector<File>(files)); }

void install(const std::vector<File>& files) {
    State& s = state();
    s.on = true;
    s.files.clear();
    // Only the name is normalized; the bytes are borrowed, not copied.
    for (const File& f : files) s.files.push_back(Entry{normal(f.name), f.bytes, true});
}

void uninstall() {
    State& s = state();
    s.on = false;
    s.files.clear();
}

bool installed() { return state().on; }

bool is_dir(const std::string& path) {
    // Otherwise a path is a directory when some alive entry continues it with '/': "sub" for
    // "sub/A.TXT", but never a file's own full name.
    if (path == ".") return true;
    for (const Entry& e : state().files)
        if (e.alive && e.path.size() > path.size() && e.path.compare(0, path.size(), path) == 0 &&
            e.path[path.size()] == '/')
            return true;
    return false;
}

bool exists(const std::string& path) { return find(path) != nullptr || is_dir(path); }

void each_entry(const std::string& dir, const std::function<void(std::string_view)>& f) {
    const std::string prefix = dir == "." ? std::string() : dir + "/";
    std::vector<std::string_view> seen;
    for (const Entry& e : state().files) {
        if (!e.alive || e.path.size() <= prefix.size() || e.path.compare(0, prefix.size(), prefix) != 0) continue;
        std::string_view rest = std::string_view(e.path).substr(prefix.size());
        rest = rest.substr(0, rest.find('/'));
        // Several files in one subdirectory report that subdirectory's name only once.
        if (std::find(seen.begin(), seen.end(), rest) != seen.end()) continue;
        seen.push_back(rest);
        f(rest);
    }
}

std::FILE* open(const std::string& path, const char* mode) {
    State& s = state();
    Entry* e = find(path);
    // Only the first letter counts: 'r' reads, any other letter writes.
    const bool reading = mode[0] == 'r';
    if (reading) {
        if (!e) return nullptr;
    } else if (is_dir(path)) {
        return nullptr;
    } else if (!e) {
        // The path is stored as given, without normal().
        s.files.push_back(Entry{path, {}, true});
        e = &s.files.back();
    } else if (mode[0] == 'w') {
        // An 'a' open keeps the entry's bytes, but its stream still gets an empty view and writes
        // nowhere.
        e->bytes = {};  // replaced by the new, empty file
    }
    Stream* st = new Stream;
    st->bytes = reading ? e->bytes : std::string_view();
    // The same index-plus-one formula as key(), so key() of the path and key_of() of this stream
    // agree.
    st->ino = static_cast<unsigned long long>(e - s.files.data()) + 1;
    cookie_io_functions_t io{};
    io.read = reading ? read_fn : nullptr;
    io.write = reading ? nullptr : write_fn;
    io.seek = seek_fn;
    io.close = close_fn;
    std::FILE* fp = ::fopencookie(st, reading ? "r" : "w", io);
    if (!fp) {
        delete st;
        return nullptr;
    }
    st->fp = fp;
    s.streams.push_back(st);
    return fp;
}

// Calls read_fn directly, bypassing stdio's buffer; 0 for a FILE* that is not an open memory
// stream.
std::size_t read(std::FILE* fp, char* buf, std::size_t n) {
    for (Stream* s : state().streams)
        if (s->fp == fp) return static_cast<std::size_t>(read_fn(s, buf, n));
    return 0;
}

bool key(const std::string& path, unsigned long long& dev, unsigned long long& ino) {
    const Entry* e = find(path);
    if (!e) return false;
    dev = kDevice;
    ino = static_cast<unsigned long long>(e - state().files.data()) + 1;
    return true;
}

bool key_of(std::FILE* fp, unsigned long long& dev, unsigned long long& ino) {
    for (const Stream* s : state().streams)
        if (s->fp == fp) {
            dev = kDevice;
            ino = s->ino;
            return true;
        }
    return false;
}

// Streams already open keep their views; a later open() for writing creates a new entry at a new
// index.
bool remove(const std::string& path) {
    Entry* e = find(path);
    if (!e) return false;
    e->alive = false;
    return true;
}

}  // namespace wspio::memfiles
