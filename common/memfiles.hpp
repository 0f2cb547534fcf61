// In-memory files for the fuzz targets.
//
// While a set of memory files is installed, the file layer (files.hpp)
// looks at them instead of the disk: names are found among them as on the
// disk (any letter case per component, '\' as separator, "." and ".."
// resolved), they are read and rewound like files, and the same-file guard
// works on them. An output opened while they are installed writes nowhere:
// its bytes are dropped, and its name names an empty file from then on (as
// a file just created does; an existing memory file it replaces reads as
// empty). Nothing on the disk is read, created, changed or deleted.
//
// The files live in the working directory: a name is a file name, or a
// path below the working directory ("sub/A.TXT"). Their bytes are not
// copied: the caller keeps them alive while they are installed. Normal
// runs never install memory files; the disk is then used as always.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace wspio::memfiles {

struct File {
    std::string_view name;
    std::string_view bytes;
};

// Installs the files (replacing the files and the outputs of an earlier
// install). Files of a run still open keep reading what they read.
void install(std::initializer_list<File> files);
void install(const std::vector<File>& files);
// Back to the disk.
void uninstall();
bool installed();

// ------------------------------------------------ for the file layer only
//
// `path` is a path as the file layer builds it: "." for the working
// directory, "A.TXT", "sub/A.TXT".

// A file or a directory (the working directory, or a directory part of a
// file's path).
bool exists(const std::string& path);
bool is_dir(const std::string& path);
// Calls `f` with the name of each entry of directory `dir`.
void each_entry(const std::string& dir, const std::function<void(std::string_view)>& f);
// A stream on the file: mode "rb" reads it (nullptr when it is no file),
// "wb" and "ab" write into nothing (creating the name).
std::FILE* open(const std::string& path, const char* mode);
// Reads up to n bytes of a stream of open() opened for reading (the stream
// itself buffers nothing); the count read, 0 at the end.
std::size_t read(std::FILE* fp, char* buf, std::size_t n);
// The identity of a file, and of the file a stream of open() is on.
bool key(const std::string& path, unsigned long long& dev, unsigned long long& ino);
bool key_of(std::FILE* fp, unsigned long long& dev, unsigned long long& ino);
// Deletes the file; false when there is none.
bool remove(const std::string& path);

}  // namespace wspio::memfiles
