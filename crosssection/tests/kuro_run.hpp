// Test support of KURO: runs the KURO binary in a temporary working
// directory, and turns hand-written entity lists into the DXF text that the
// drawing must hold.
//
// Entity list (one entity per line, fields separated by '|'; '#' starts a
// comment line). Numbers are written as they appear in the file: the
// renderer only places them into their group lines.
//   L|layer|line type|colour|x1|y1|x2|y2        polyline of two vertices
//   T|layer|colour|x|y|height|angle|text       text (relative width 1.00)
//   C|layer|line type|colour|x|y|r             circle (numbers right-aligned in 10 columns)
// A text ending in "~N" is blank-padded to N characters (the "~N" itself is
// not part of it). The drawing file is the fixed head of every drawing
// (plot/tests/data/head.dxf), the entities and the end mark.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "testsupport/testkit.hpp"

#ifndef KURO_TEST_DATA
#error "KURO_TEST_DATA must name the test data folder"
#endif
#ifndef KURO_DXF_HEAD
#error "KURO_DXF_HEAD must name the head of a drawing file"
#endif

namespace kuro_test {

namespace fs = std::filesystem;

using testkit::expect_same;
using testkit::first_difference;
using testkit::read_file;
using testkit::write_file;

// Each LF becomes CR LF.
inline std::string crlf(const std::string& text) { return testkit::to_crlf(text); }

// Lines joined, each followed by CR LF.
using testkit::crlf_lines;

inline std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : s) {
        if (ch == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    out.push_back(cur);
    return out;
}

inline std::string right(const std::string& s, std::size_t w) {
    return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}

inline std::string padded_text(const std::string& t) {
    const std::size_t tilde = t.rfind('~');
    if (tilde == std::string::npos || tilde + 1 >= t.size()) return t;
    const std::string n = t.substr(tilde + 1);
    if (n.find_first_not_of("0123456789") != std::string::npos) return t;
    std::string s = t.substr(0, tilde);
    s.resize(static_cast<std::size_t>(std::stoi(n)), ' ');
    return s;
}

// The DXF lines of an entity list (without head and end).
inline std::vector<std::string> entity_lines(const std::string& list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = split(line, '|');
        if (f[0] == "L" && f.size() == 8) {
            for (const char* s : {"POLYLINE", "  8"}) out.push_back(s);
            out.push_back(f[1]);
            out.push_back("  6");
            out.push_back(f[2]);
            out.push_back(" 66");
            out.push_back("     1");
            out.push_back(" 62");
            out.push_back(right(f[3], 6));
            out.push_back("  0");
            for (int v = 0; v < 2; ++v) {
                for (const char* s : {"VERTEX", "  8", "0", " 10"}) out.push_back(s);
                out.push_back(f[4 + 2 * v]);
                out.push_back(" 20");
                out.push_back(f[5 + 2 * v]);
                out.push_back("  0");
            }
            for (const char* s : {"SEQEND", "  8", "0", "  0"}) out.push_back(s);
        } else if (f[0] == "T" && f.size() >= 8) {
            std::string text = f[7];
            for (std::size_t k = 8; k < f.size(); ++k) text += "|" + f[k];
            out.push_back("TEXT");
            out.push_back("  8");
            out.push_back(f[1]);
            out.push_back(" 62");
            out.push_back(right(f[2], 6));
            out.push_back(" 10");
            out.push_back(f[3]);
            out.push_back(" 20");
            out.push_back(f[4]);
            out.push_back(" 40");
            out.push_back(f[5]);
            out.push_back("  1");
            out.push_back(padded_text(text));
            out.push_back(" 41");
            out.push_back("1.00");
            out.push_back(" 50");
            out.push_back(f[6]);
            out.push_back("  0");
        } else if (f[0] == "C" && f.size() == 7) {
            out.push_back("CIRCLE");
            out.push_back("  8");
            out.push_back(f[1]);
            out.push_back("  6");
            out.push_back(f[2]);
            out.push_back(" 62");
            out.push_back(right(f[3], 6));
            out.push_back(" 10");
            out.push_back(right(f[4], 10));
            out.push_back(" 20");
            out.push_back(right(f[5], 10));
            out.push_back(" 40");
            out.push_back(right(f[6], 10));
            out.push_back("  0");
        } else {
            throw std::runtime_error("bad entity line: " + line);
        }
    }
    return out;
}

// The bytes of a complete drawing file holding the entities of the list.
inline std::string dxf_file(const std::string& list) {
    std::string s = read_file(KURO_DXF_HEAD);
    s += crlf_lines(entity_lines(list));
    s += crlf_lines({"ENDSEC", "  0", "EOF"});
    return s;
}

// A fresh, empty working directory for one run.
class WorkDir : public testkit::TempDir {
public:
    WorkDir() : TempDir("kuro") {}

    void put(const std::string& name, const std::string& bytes) const { write_file(path() / name, bytes); }
    std::string get(const std::string& name) const { return read_file(path() / name); }
    bool has(const std::string& name) const { return fs::exists(path() / name); }

    // Runs KURO here; returns its exit status.
    int run() const { return testkit::run_in(path(), testkit::quoted(testkit::bin_path("KURO")) + " 2>stderr.txt"); }

    // Names of the regular files here, but the ones given.
    std::set<std::string> names(std::set<std::string> except = {}) const {
        except.insert("stderr.txt");
        return testkit::regular_files(path(), except);
    }
    // Paths of the drawing files written here, in name order.
    std::vector<std::string> drawings() const {
        std::vector<std::string> r;
        for (const std::string& n : names())
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".DXF") == 0) r.push_back((path() / n).string());
        return r;
    }
};

// Copies the inputs of data/<name>/input into the working directory and
// returns their names.
inline std::set<std::string> copy_inputs(const WorkDir& wd, const std::string& name) {
    std::set<std::string> inputs;
    const fs::path in = fs::path(KURO_TEST_DATA) / name / "input";
    for (const auto& e : fs::directory_iterator(in)) {
        fs::copy_file(e.path(), wd / e.path().filename().string());
        inputs.insert(e.path().filename().string());
    }
    return inputs;
}

// Compares the files of a run with data/<name>/expected: the same names
// (an entity list "X.DXF.ent" stands for the drawing "X.DXF"; other files
// are kept with LF line ends), and every file byte for byte.
inline void expect_outputs(const WorkDir& wd, const std::string& name, const std::set<std::string>& inputs) {
    const fs::path dir = fs::path(KURO_TEST_DATA) / name / "expected";
    std::map<std::string, std::string> want;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        const std::string bytes = read_file(e.path());
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".ent") == 0)
            want[n.substr(0, n.size() - 4)] = dxf_file(bytes);
        else
            want[n] = crlf(bytes);
    }
    std::set<std::string> wn;
    for (const auto& [n, _] : want) wn.insert(n);
    EXPECT_EQ(wn, wd.names(inputs)) << "files written";
    for (const auto& [n, bytes] : want)
        if (wd.has(n)) expect_same(n, bytes, wd.get(n));
}

}  // namespace kuro_test
