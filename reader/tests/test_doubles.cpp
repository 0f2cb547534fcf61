// The reader that keeps stations, distances, discharges, lower chords and
// the points' positions across and heights as read, in double precision,
// beside the single-precision data model.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "reader/doubles.hpp"
#include "reader/tests/reader_testkit.hpp"

namespace {

using wsptest::rec;
using wsptest::rj;

// Reads one data set (NHYD 1) with the reader; `settle` as the programs do
// once it is read.
struct Read {
    std::unique_ptr<wsp::Comwsp> c = wsp::make_comwsp();
    wspio::Units units;
    std::unique_ptr<wsp::DoublesReader> rd;
};

std::unique_ptr<Read> read(const std::string& profiles, bool settle) {
    auto r = std::make_unique<Read>();
    const std::string dir = wsptest::make_temp_dir();
    wsptest::write_bytes(dir + "/DATA.LWA", wsptest::header(0, 1, 2) + profiles + "40 1 0    3.50\n99\n");
    wspio::Units& units = r->units;
    EXPECT_TRUE(units.open_in(11, dir + "/DATA.LWA"));
    EXPECT_TRUE(units.open_out(16, dir + "/OUT.LST"));
    EXPECT_TRUE(units.open_out(12, dir + "/OUT.ERR"));
    EXPECT_TRUE(units.open_out(13, dir + "/OUT.LOG"));
    wsp::Comwsp& c = *r->c;
    c.IIN = 11;
    c.IOUT = 16;
    c.LERR = 12;
    c.LOGF = 13;
    c.NAMDAT = wsp::fixlen(dir + "/DATA.LWA", 60);
    r->rd = std::make_unique<wsp::DoublesReader>(c, units);
    r->rd->readn();
    r->rd->wspein();
    if (settle) r->rd->settle();
    units.close_all();
    return r;
}

std::string sa20(const std::string& st, const std::string& rll, const std::string& rlf, const std::string& rlr) {
    return rec("20", {{3, rj(st, 10)}, {13, "   2"}, {17, rj(rll, 8)}, {25, rj(rlf, 8)}, {33, rj(rlr, 8)}}) + "\n";
}
std::string sa21(const std::string& q, const std::string& dkuk) {
    return rec("21", {{13, rj(q, 8)}, {21, "   30.00"}, {29, "   30.00"}, {37, "   30.00"}, {53, rj(dkuk, 8)}}) + "\n";
}
std::string sa30(const std::string& st, const std::string& y, const std::string& z) {
    return rec("30", {{3, rj(st, 10)}, {13, rj(y, 12)}, {25, rj(z, 12)}}) + "\n";
}

// Each value as its record gives it, where the data model holds its
// nearest single-precision real; settle() keeps them so.
TEST(ReaderDoubles, ValuesAsRead) {
    const std::string profiles = sa20("300123.450", "30012345", "100.00", "300.1234") + sa21("30012395", "1234.567") +
                                 sa30("300123.450", "12345670.125", "1234.567891") +
                                 sa30("300123.450", "12345672.500", "-0.1234567") +
                                 sa20("2400150.15", "100.00", "100.00", "100.00") + sa21("5.00", "") +
                                 sa30("2400150.15", "0.000", "312.000") + sa30("2400150.15", "10.000", "312.000");
    for (const bool settle : {false, true}) {
        std::unique_ptr<Read> r = read(profiles, settle);
        const wsp::Doubles& d = r->rd->doubles();
        const wsp::Comwsp& c = *r->c;
        struct Case {
            const char* what;
            double value, want;
            float model;
        };
        const Case cases[] = {
            {"STAT(1)", d.STAT(1), 300123.45, c.STAT(1)},   {"STAT(2)", d.STAT(2), 2400150.15, c.STAT(2)},
            {"RLL(1)", d.RLL(1), 300123.45, c.RLL(1)},       {"RLF(1)", d.RLF(1), 100.0, c.RLF(1)},
            {"RLR(1)", d.RLR(1), 300.1234, c.RLR(1)},        {"Q(1)", d.Q(1), 300123.95, c.Q(1)},
            {"DKUK(1)", d.DKUK(1), 1234.567, c.DKUK(1)},     {"Q(2)", d.Q(2), 5.0, c.Q(2)},
            {"Y(1,1)", d.Y(1, 1), 12345670.125, c.Y(1, 1)},  {"Z(1,1)", d.Z(1, 1), 1234.567891, c.Z(1, 1)},
            {"Y(1,2)", d.Y(1, 2), 12345672.5, c.Y(1, 2)},    {"Z(1,2)", d.Z(1, 2), -0.1234567, c.Z(1, 2)},
            {"Z(2,2)", d.Z(2, 2), 312.0, c.Z(2, 2)},
        };
        for (const Case& k : cases) {
            EXPECT_EQ(k.value, k.want) << k.what << " settled " << settle;
            EXPECT_EQ(wsp::held(k.value, k.model), k.want) << k.what << " settled " << settle;
        }
    }
}

// settle(): a discharge the reader took over from the profile before (a
// profile without SA21, or one whose discharge is blank) is the one of the
// profile before as read; a value the data model holds otherwise than it
// was read is the data model's.
TEST(ReaderDoubles, SettleTakesTheDataModelsValues) {
    const std::string profiles = sa20("300123.450", "100.00", "100.00", "100.00") + sa21("30012395", "") +
                                 sa30("300123.450", "0.000", "1.000") + sa30("300123.450", "10.000", "1.000") +
                                 sa20("300023.450", "100.00", "100.00", "100.00") + sa21("", "") +
                                 sa30("300023.450", "0.000", "1.000") + sa30("300023.450", "10.000", "1.000") +
                                 sa20("299923.450", "100.00", "100.00", "100.00") +
                                 sa30("299923.450", "0.000", "1.000") + sa30("299923.450", "10.000", "1.000");
    std::unique_ptr<Read> r = read(profiles, true);
    wsp::Doubles& d = r->rd->doubles();
    EXPECT_EQ(d.Q(1), 300123.95);
    EXPECT_EQ(d.Q(2), 300123.95);
    EXPECT_EQ(d.Q(3), 300123.95);
    EXPECT_EQ(wsp::held(12345670.125, 12345671.0f), 12345671.0);
    EXPECT_EQ(wsp::held(0.0, 1.5f), 1.5);
    r->c->Y(1, 2) = 11.5f;
    r->rd->settle();
    EXPECT_EQ(d.Y(1, 2), 11.5);
    EXPECT_EQ(d.STAT(2), 300023.45);
}

// The accessors: each value as read where the data model holds it, whether
// settle() ran or not; where a program changed the data model after the
// read, the data model's value. The setters keep both in step.
TEST(ReaderDoubles, AccessorsGiveTheValueAsReadElseTheModels) {
    const std::string profiles = sa20("300123.450", "30012345", "100.00", "300.1234") + sa21("30012395", "1234.567") +
                                 sa30("300123.450", "12345670.125", "1234.567891") +
                                 sa30("300123.450", "12345672.500", "-0.1234567") + sa30("300123.450", "1.000", "2.000");
    for (const bool settle : {false, true}) {
        std::unique_ptr<Read> r = read(profiles, settle);
        wsp::DoublesReader& rd = *r->rd;
        wsp::Comwsp& c = *r->c;
        // A program's change of the data model alone.
        c.RLF(1) = 7.25f;
        c.Z(1, 3) = 2.5f;
        struct Case {
            const char* what;
            double got, want;
        };
        const Case cases[] = {
            {"stat", rd.stat(1), 300123.45},       {"rll", rd.rll(1), 300123.45},
            {"rlf changed", rd.rlf(1), 7.25},      {"rlr", rd.rlr(1), 300.1234},
            {"q", rd.q(1), 300123.95},             {"dkuk", rd.dkuk(1), 1234.567},
            {"y", rd.y(1, 1), 12345670.125},       {"z", rd.z(1, 1), 1234.567891},
            {"y 2", rd.y(1, 2), 12345672.5},       {"z 2", rd.z(1, 2), -0.1234567},
            {"z changed", rd.z(1, 3), 2.5},        {"y 3", rd.y(1, 3), 1.0},
        };
        for (const Case& k : cases) EXPECT_EQ(k.got, k.want) << k.what << " settled " << settle;

        rd.set_q(1, 10000123.45);
        rd.set_distances(1, 150123.456);
        rd.set_yz(1, 4, 12345678.125, 1001.005);
        EXPECT_EQ(rd.q(1), 10000123.45);
        EXPECT_EQ(c.Q(1), wsp::to_real(10000123.45));
        for (const double v : {rd.rll(1), rd.rlf(1), rd.rlr(1)}) EXPECT_EQ(v, 150123.456);
        EXPECT_EQ(c.RLL(1), wsp::to_real(150123.456));
        EXPECT_EQ(c.RLR(1), wsp::to_real(150123.456));
        EXPECT_EQ(rd.y(1, 4), 12345678.125);
        EXPECT_EQ(rd.z(1, 4), 1001.005);
        EXPECT_EQ(c.Y(1, 4), wsp::to_real(12345678.125));
        EXPECT_EQ(c.Z(1, 4), wsp::to_real(1001.005));
    }
}

}  // namespace
