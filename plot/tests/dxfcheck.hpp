// Test support for programs that write DXF drawings.
//
// dxfcheck::readable(paths): a real DXF reader (ezdxf, run by the script
// check_dxf.py with $WSP_PYTHON) must read and audit every file without
// error.
// dxfcheck::read_groups / read_entities: a small group-code reader that
// turns a DXF file back into its group pairs and its entities, so that a
// test can look at coordinates, texts, layers and colours.
//
// Link the CMake target wsp_dxf_check to use it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef WSP_CHECK_DXF_SCRIPT
#error "link the target wsp_dxf_check"
#endif

namespace dxfcheck {

// A path quoted for the shell.
inline std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// Every file is read by ezdxf and passes its audit.
inline ::testing::AssertionResult readable(const std::vector<std::string>& paths) {
    if (paths.empty()) return ::testing::AssertionFailure() << "no DXF file to check";
    const char* py = std::getenv("WSP_PYTHON");
    std::string cmd = shell_quote(py && *py ? py : "/usr/bin/python3") + " " + shell_quote(WSP_CHECK_DXF_SCRIPT);
    for (const std::string& p : paths) cmd += " " + shell_quote(p);
    cmd += " 2>&1";
    std::FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return ::testing::AssertionFailure() << "cannot run " << cmd;
    std::string out;
    char buf[512];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    const int status = ::pclose(pipe);
    if (status != 0) return ::testing::AssertionFailure() << "DXF check failed:\n" << out;
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult readable(const std::string& path) {
    return readable(std::vector<std::string>{path});
}

// The bytes of a file.
inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a file without their line ends (CR LF or LF).
inline std::vector<std::string> lines(const std::string& path) {
    const std::string all = slurp(path);
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t nl = all.find('\n', pos);
        std::string line = all.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return out;
}

struct Group {
    int code;
    std::string value;
};

// The group pairs of a DXF file. Throws on an odd line count or a code
// line that is not an integer.
inline std::vector<Group> read_groups(const std::string& path) {
    const std::vector<std::string> ls = lines(path);
    if (ls.size() % 2 != 0) throw std::runtime_error(path + ": odd number of lines");
    std::vector<Group> out;
    for (std::size_t i = 0; i < ls.size(); i += 2) {
        std::size_t used = 0;
        int code = 0;
        try {
            code = std::stoi(ls[i], &used);
        } catch (const std::exception&) {
            throw std::runtime_error(path + ": bad group code line '" + ls[i] + "'");
        }
        if (used != ls[i].size()) throw std::runtime_error(path + ": bad group code line '" + ls[i] + "'");
        out.push_back({code, ls[i + 1]});
    }
    return out;
}

struct Entity {
    std::string type;
    std::vector<Group> groups;    // the groups after the type, in file order
    std::vector<Entity> vertices; // POLYLINE: its VERTEX entities

    // Value of the first group with the code; throws when there is none.
    const std::string& at(int code) const {
        for (const Group& g : groups)
            if (g.code == code) return g.value;
        throw std::runtime_error(type + ": no group " + std::to_string(code));
    }
    bool has(int code) const {
        for (const Group& g : groups)
            if (g.code == code) return true;
        return false;
    }
    double num(int code) const { return std::stod(at(code)); }
};

// The entities of the ENTITIES section; a POLYLINE collects its vertices
// and its SEQEND.
inline std::vector<Entity> read_entities(const std::string& path) {
    const std::vector<Group> gs = read_groups(path);
    std::size_t i = 0;
    for (; i + 1 < gs.size(); ++i)
        if (gs[i].code == 0 && gs[i].value == "SECTION" && gs[i + 1].code == 2 && gs[i + 1].value == "ENTITIES")
            break;
    if (i + 1 >= gs.size()) throw std::runtime_error(path + ": no ENTITIES section");
    i += 2;
    std::vector<Entity> out;
    Entity* poly = nullptr;
    while (i < gs.size()) {
        if (gs[i].code != 0) throw std::runtime_error(path + ": entity without type");
        if (gs[i].value == "ENDSEC") return out;
        Entity e{gs[i].value, {}, {}};
        for (++i; i < gs.size() && gs[i].code != 0; ++i) e.groups.push_back(gs[i]);
        if (e.type == "VERTEX") {
            if (!poly) throw std::runtime_error(path + ": VERTEX outside a POLYLINE");
            poly->vertices.push_back(e);
        } else if (e.type == "SEQEND") {
            if (!poly) throw std::runtime_error(path + ": SEQEND outside a POLYLINE");
            poly = nullptr;
        } else {
            if (poly) throw std::runtime_error(path + ": POLYLINE without SEQEND");
            out.push_back(e);
            if (e.type == "POLYLINE") poly = &out.back();
        }
    }
    throw std::runtime_error(path + ": ENTITIES section not closed");
}

}  // namespace dxfcheck
