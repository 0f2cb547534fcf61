// Test support for MAVE: a temporary working directory that runs the MAVE
// binary, and drawings written in a compact entity notation.
//
// Compact notation, one entity a line:
//   L <layer> <line type> <colour> <x1> <y1> <x2> <y2>    a two-vertex polyline
//   T <layer> <colour> <x> <y> <height> <angle> |<text>|   a text entity
// Numbers stand as the drawing file holds them (2 decimals, no blanks).
// Blank lines and lines starting with '#' are comments.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "plot/tests/dxfcheck.hpp"
#include "testsupport/testkit.hpp"

namespace mave_test {

namespace fs = std::filesystem;

// The bytes of a file; "<missing>" when it cannot be read.
inline std::string read_file(const fs::path& p) {
    if (!std::ifstream(p, std::ios::binary)) return "<missing>";
    return testkit::read_file(p);
}

using testkit::write_file;

// Lines each followed by CR LF, as the tools write them.
inline std::string crlf(const std::vector<std::string>& lines) { return testkit::crlf_lines(lines); }

inline std::string pad(std::string s, std::size_t n) {
    s.resize(std::max(n, s.size()), ' ');
    return s;
}

// The head of every drawing up to the opening of its entity section.
inline std::string dxf_head() { return read_file(fs::path(MAVE_DXF_HEAD)); }
inline const std::string& dxf_end() {
    static const std::string e = "ENDSEC\r\n  0\r\nEOF\r\n";
    return e;
}

// The compact lines of a text (comments and blank lines dropped).
inline std::vector<std::string> compact_lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        out.push_back(line);
    }
    return out;
}

// Splits the first n blank-separated fields off a line; the rest stays in `rest`.
inline std::vector<std::string> fields(const std::string& line, std::size_t n, std::string& rest) {
    std::vector<std::string> f;
    std::size_t pos = 0;
    while (f.size() < n) {
        const std::size_t sp = line.find(' ', pos);
        if (sp == std::string::npos) {
            f.push_back(line.substr(pos));
            pos = line.size();
            break;
        }
        f.push_back(line.substr(pos, sp - pos));
        pos = sp + 1;
    }
    rest = pos < line.size() ? line.substr(pos) : std::string();
    return f;
}

// An integer field of six columns, right-aligned.
inline std::string i6(const std::string& v) { return v.size() >= 6 ? v : std::string(6 - v.size(), ' ') + v; }

// The entity lines of the drawing file for compact entities.
inline std::string render(const std::vector<std::string>& compact) {
    std::vector<std::string> out;
    for (const std::string& l : compact) {
        std::string rest;
        if (l.rfind("L ", 0) == 0) {
            const auto f = fields(l, 8, rest);
            if (f.size() != 8 || !rest.empty()) throw std::runtime_error("bad compact line: " + l);
            for (const std::string& s :
                 {std::string("POLYLINE"), std::string("  8"), f[1], std::string("  6"), f[2], std::string(" 66"),
                  std::string("     1"), std::string(" 62"), i6(f[3]), std::string("  0"), std::string("VERTEX"),
                  std::string("  8"), std::string("0"), std::string(" 10"), f[4], std::string(" 20"), f[5],
                  std::string("  0"), std::string("VERTEX"), std::string("  8"), std::string("0"), std::string(" 10"),
                  f[6], std::string(" 20"), f[7], std::string("  0"), std::string("SEQEND"), std::string("  8"),
                  std::string("0"), std::string("  0")})
                out.push_back(s);
        } else if (l.rfind("T ", 0) == 0) {
            const auto f = fields(l, 7, rest);
            if (f.size() != 7 || rest.size() < 2 || rest.front() != '|' || rest.back() != '|')
                throw std::runtime_error("bad compact line: " + l);
            const std::string text = rest.substr(1, rest.size() - 2);
            for (const std::string& s :
                 {std::string("TEXT"), std::string("  8"), f[1], std::string(" 62"), i6(f[2]), std::string(" 10"), f[3],
                  std::string(" 20"), f[4], std::string(" 40"), f[5], std::string("  1"), text, std::string(" 41"),
                  std::string("1.00"), std::string(" 50"), f[6], std::string("  0")})
                out.push_back(s);
        } else {
            throw std::runtime_error("bad compact line: " + l);
        }
    }
    return crlf(out);
}

// The whole drawing file for compact entities.
inline std::string drawing(const std::vector<std::string>& compact) { return dxf_head() + render(compact) + dxf_end(); }

inline std::string trim(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

// The entities of a drawing file in compact notation.
inline std::vector<std::string> compact_of(const std::string& path) {
    std::vector<std::string> out;
    for (const dxfcheck::Entity& e : dxfcheck::read_entities(path)) {
        if (e.type == "POLYLINE") {
            if (e.vertices.size() != 2) throw std::runtime_error("polyline without two vertices");
            out.push_back("L " + e.at(8) + " " + e.at(6) + " " + trim(e.at(62)) + " " + e.vertices[0].at(10) + " " +
                          e.vertices[0].at(20) + " " + e.vertices[1].at(10) + " " + e.vertices[1].at(20));
        } else if (e.type == "TEXT") {
            out.push_back("T " + e.at(8) + " " + trim(e.at(62)) + " " + e.at(10) + " " + e.at(20) + " " + e.at(40) +
                          " " + e.at(50) + " |" + e.at(1) + "|");
        } else {
            out.push_back("? " + e.type);
        }
    }
    return out;
}

// Joined with line ends, for readable failure output.
inline std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& l : v) s += l + "\n";
    return s;
}

// True when `part` stands in `all` as one unbroken run.
inline bool contains_run(const std::vector<std::string>& all, const std::vector<std::string>& part) {
    if (part.empty()) return true;
    for (std::size_t i = 0; i + part.size() <= all.size(); ++i) {
        bool ok = true;
        for (std::size_t k = 0; k < part.size() && ok; ++k) ok = all[i + k] == part[k];
        if (ok) return true;
    }
    return false;
}

// A fresh, empty working directory for one run.
class WorkDir : public testkit::TempDir {
public:
    WorkDir() : TempDir("mave") {}

    std::string file(const std::string& name) const { return read_file(path() / name); }
    void put(const std::string& name, const std::string& bytes) const { write_file(path() / name, bytes); }

    // Copies every file of a folder here.
    void copy_from(const fs::path& dir) const { TempDir::copy_from(dir, fs::copy_options::overwrite_existing); }

    // Runs MAVE here; returns its exit status.
    int run() const {
        return testkit::run_in(path(), testkit::quoted(testkit::bin_path("MAVE")) + " </dev/null >stdout.txt 2>stderr.txt");
    }
    std::string stderr_text() const { return read_file(path() / "stderr.txt"); }
};

}  // namespace mave_test
