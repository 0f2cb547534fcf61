// In-process test support of KURO: a run's state (units, data model,
// drawing state) in a fresh temporary working directory, with the error,
// log and listing files open on KURO's units; helpers to read a data file
// with either reader and to draw into a drawing file whose entities are
// read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crosssection/kuro.hpp"
#include "plot/tests/dxfcheck.hpp"
#include "plot/tests/tempdir.hpp"

namespace kuro_test {

class Session {
public:
    Session() : k(std::make_unique<kuro::Kuro>(units)) {
        units.open_out(kuro::UERR, "KURO.ERR");
        units.open_out(kuro::ULOG, "KURO.LOG");
        units.open_out(kuro::UERG, "KURO.ERG");
        wsp::Comwsp& c = k->c;
        c.IIN = kuro::UDAT;
        c.IOUT = kuro::UERG;
        c.LERR = kuro::UERR;
        c.LOGF = kuro::ULOG;
        k->NRD = kuro::UERR;
    }

    // Writes the data file (lines joined with CR LF) and opens it on the
    // data unit.
    void data(const std::vector<std::string>& lines, const std::string& name = "DATA.TXT") {
        std::string s;
        for (const std::string& l : lines) s += l + "\r\n";
        dxfcheck_write(name, s);
        ASSERT_TRUE(units.open_in(kuro::UDAT, name));
    }
    void read_lwa(const std::vector<std::string>& lines) {
        data(lines);
        kuro::wspda1p(*k);
    }
    void read_qpo(const std::vector<std::string>& lines) {
        data(lines);
        kuro::wspb29(*k);
    }

    // The text written so far on a unit's file.
    std::string out(const std::string& name) {
        units.flush_all();
        return dxfcheck::slurp(tmp.file(name));
    }
    std::string err() { return out("KURO.ERR"); }
    std::string log() { return out("KURO.LOG"); }
    std::string erg() { return out("KURO.ERG"); }

    // Starts drawing T____001.DXF with the steering values a test needs.
    void start_drawing(float zx = 1.0f, float zy = 1.0f, float bezugh = 100.0f) {
        k->plt.PRONAM = "T____";
        k->ZX = zx;
        k->ZY = zy;
        k->FX = 100.0f / zx;
        k->FY = 100.0f / zy;
        k->BEZUGH = bezugh;
        k->IGEL = 1;
        for (int i = 1; i <= 7; ++i) k->NRPS(i) = i;
        k->IGS(1) = 3;
        k->IGL(1) = 1;
        float x = 0, y = 0;
        int n = 0;
        k->plt.plots(kuro::UERR, x, y, n);
        ASSERT_TRUE(k->plt.drawing());
    }
    // Ends the drawing; its entities, after a real DXF reader has read it.
    std::vector<dxfcheck::Entity> finish() {
        k->plt.plot(0.0f, 0.0f, 999);
        k->plt.close();
        EXPECT_TRUE(dxfcheck::readable(tmp.file("T____001.DXF")));
        return dxfcheck::read_entities(tmp.file("T____001.DXF"));
    }

    plottest::TempDir tmp;
    wspio::Units units;
    std::unique_ptr<kuro::Kuro> k;

private:
    static void dxfcheck_write(const std::string& name, const std::string& bytes) {
        wspio::OutFile f;
        ASSERT_TRUE(f.open(name));
        f.raw(bytes);
        f.close();
    }
};

// A polyline's vertices as "x1,y1 x2,y2" (the numbers as written).
inline std::string seg(const dxfcheck::Entity& e) {
    if (e.vertices.size() != 2) return "?";
    return e.vertices[0].at(10) + "," + e.vertices[0].at(20) + " " + e.vertices[1].at(10) + "," +
           e.vertices[1].at(20);
}

// The entities of one type.
inline std::vector<dxfcheck::Entity> of_type(const std::vector<dxfcheck::Entity>& es, const std::string& type) {
    std::vector<dxfcheck::Entity> r;
    for (const auto& e : es)
        if (e.type == type) r.push_back(e);
    return r;
}

}  // namespace kuro_test
