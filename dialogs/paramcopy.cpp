#include "dialogs/paramcopy.hpp"

#include <vector>

#include "common/files.hpp"
#include "dialogs/items.hpp"

namespace dlg {

namespace {

// Opens a parameter file for reading. A file that this program has open
// already (its log file) is not read: its lines would be appended to it
// while it is read.
bool open_source(wspio::InFile& in, const std::string& name) {
    if (name.empty() || wspio::is_open_in_run(name)) return false;
    return in.open(name);
}

}  // namespace

CopyResult copy_until_ende(const std::string& source, const std::string& target, DialogLog& log) {
    if (!wspio::is_file(source)) return CopyResult::NoSuchFile;
    wspio::InFile in;
    if (!open_source(in, source)) return CopyResult::SourceNotOpened;
    // The file layer refuses to create the target over the open source.
    wspio::OutFile out;
    if (!out.open(target)) return CopyResult::TargetFailed;
    std::string line;
    while (in.getline(line)) {
        log.line(line);
        out.put(line);
        if (line == "Ende") break;
    }
    in.close();
    out.close();
    return out.failed() ? CopyResult::TargetFailed : CopyResult::Copied;
}

CopyResult copy_first_item(const std::string& source, const std::string& target, DialogLog& log) {
    // The whole file is read before the target is created: the target may
    // be the source itself.
    ItemReader reader;
    if (source.empty() || wspio::is_open_in_run(source) || !reader.open(source))
        return CopyResult::NoSuchFile;
    std::vector<std::string> lines;
    std::string first, line;
    const bool has_item = reader.next(first);
    while (reader.rest_of_line(line)) {
        log.line(line);
        lines.push_back(line);
    }
    wspio::OutFile out;
    if (!out.open(target)) return CopyResult::TargetFailed;
    if (has_item) out.put(first);
    for (const std::string& l : lines) {
        out.put(l);
        log.line(l);
    }
    out.close();
    return out.failed() ? CopyResult::TargetFailed : CopyResult::Copied;
}

}  // namespace dlg
