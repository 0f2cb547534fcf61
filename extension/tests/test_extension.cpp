// The extension file reader and the extension passes, run in this process.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "extension/ostavin.hpp"
#include "extension/tests/ostavin_run.hpp"

namespace {

using namespace ostavin_test;

// Reads an extension file text; the error file's records come back too.
struct ErwRead {
    std::unique_ptr<ostavin::Extension> ext = std::make_unique<ostavin::Extension>();
    std::string err;
    int iend = 0, ierr = 0;
};

ErwRead read_erw(const std::string& text) {
    WorkDir wd;
    write_file(wd / "E.TXT", text);
    ErwRead r;
    {
        wspio::Units u;
        wsp::Tool tool("T", u, ostavin::UERR, ostavin::ULOG);
        EXPECT_TRUE(u.open_out(ostavin::UERR, (wd / "ERR").string()));
        EXPECT_TRUE(u.open_in(ostavin::UERW, (wd / "E.TXT").string()));
        ostavin::readerw(u, tool, ostavin::UERW, "E.TXT", r.iend, r.ierr, *r.ext, 0);
        u.close_all();
    }
    r.err = read_file(wd / "ERR");
    return r;
}

// The only data line is line 2: one profile with one point.
TEST(OstavinErw, OneLine) {
    ErwRead r = read_erw("KOPF\n7 105.00 11 1.0 2.0 3.5 -1.5\n");
    EXPECT_EQ(r.ext->NERW, 1);
    EXPECT_EQ(r.ext->NPE(1), 1);
    EXPECT_EQ(r.ext->EKENN(1), 11);
    EXPECT_FLOAT_EQ(r.ext->ESTAT(1), 105.0f);
    EXPECT_FLOAT_EQ(r.ext->EZ(1, 1), 3.5f);
    EXPECT_FLOAT_EQ(r.ext->EY(1, 1), -1.5f);
    EXPECT_EQ(r.iend, 1);
    EXPECT_FALSE(r.ext->no_data);
    EXPECT_EQ(r.err, "");
}

// The first data line is taken only when its kind is 11, like every other
// line: one of another kind is passed over (its values after the kind are
// not read), and the kind-11 line after it starts the first profile. Its
// number 0 ends the data as on every other line; a first line of kind 11
// is taken whatever its number, as ever.
TEST(OstavinErw, FirstDataLineOnlyOfKind11) {
    struct Case {
        std::string text;
        int nerw;
        float station, z, y;  // of the first point of profile 1
        int npe;
    };
    const std::vector<Case> cases = {
        {"KOPF\n7 105.00 12 1.0 2.0 9.5 -9.5\n8 105.00 11 0 0 3.5 -1.5\n", 1, 105.0f, 3.5f, -1.5f, 1},
        {"KOPF\n7 105.00 12 1.0 2.0 9.5 -9.5\n8 105.00 11 0 0 3.5 -1.5\n9 105.02 11 0 0 4.5 -2.5\n", 1, 105.02f,
         3.5f, -1.5f, 2},
        {"KOPF\n7 99.00 12 1.0 2.0 9.5 -9.5\n8 105.00 11 0 0 3.5 -1.5\n", 1, 105.0f, 3.5f, -1.5f, 1},
        {"KOPF\n7 105.00 12\n8 105.00 11 0 0 3.5 -1.5\n", 1, 105.0f, 3.5f, -1.5f, 1},
        {"KOPF\n7 105.00 12 1.0 2.0 9.5 -9.5\n", 0, 0.0f, 0.0f, 0.0f, 0},
        {"KOPF\n0 105.00 12 1.0 2.0 9.5 -9.5\n8 105.00 11 0 0 3.5 -1.5\n", 0, 0.0f, 0.0f, 0.0f, 0},
        {"KOPF\n0 105.00 11 1.0 2.0 3.5 -1.5\n8 105.00 11 0 0 4.5 -2.5\n", 1, 105.0f, 3.5f, -1.5f, 2},
    };
    for (const Case& c : cases) {
        ErwRead r = read_erw(c.text);
        ASSERT_EQ(r.ext->NERW, c.nerw) << c.text;
        EXPECT_EQ(r.ierr, 0) << c.text;
        EXPECT_FALSE(r.ext->no_data) << c.text;
        EXPECT_EQ(r.err, "") << c.text;
        if (c.nerw == 0) continue;
        EXPECT_EQ(r.ext->NPE(1), c.npe) << c.text;
        EXPECT_EQ(r.ext->EKENN(1), 11) << c.text;
        EXPECT_FLOAT_EQ(r.ext->ESTAT(1), c.station) << c.text;
        EXPECT_FLOAT_EQ(r.ext->EZ(1, 1), c.z) << c.text;
        EXPECT_FLOAT_EQ(r.ext->EY(1, 1), c.y) << c.text;
    }
}

// Lines are read whole, whatever their length: a y standing in columns 117
// to 123 keeps its last digits, and so does one far beyond them.
TEST(OstavinErw, LinesReadWhole) {
    const std::string head = "1 105.00 11 0 0 4.5";
    const std::string line117 = head + std::string(116 - head.size(), ' ') + "-3.0123";
    ASSERT_EQ(line117.size(), 123u);
    const std::string line300 = head + std::string(280, ' ') + "12345.678";
    for (const auto& [line, y] : {std::pair{line117, -3.0123}, std::pair{line300, 12345.678}}) {
        ErwRead r = read_erw("KOPF\n" + line + "\r\n");
        ASSERT_EQ(r.ext->NERW, 1);
        EXPECT_EQ(r.ext->d.EY(1, 1), y);
        EXPECT_FLOAT_EQ(r.ext->EY(1, 1), static_cast<float>(y));
        EXPECT_EQ(r.ext->d.EZ(1, 1), 4.5);
        EXPECT_EQ(r.err, "");
    }
}

// A file without a data line (empty, a heading alone, with or without its
// line end) holds no extension profile and is no read error.
TEST(OstavinErw, NoDataLine) {
    for (const std::string text : {"", "KOPF\n", "KOPF", "KOPF\r\n"}) {
        ErwRead r = read_erw(text);
        EXPECT_EQ(r.ext->NERW, 0) << text;
        EXPECT_TRUE(r.ext->no_data) << text;
        EXPECT_EQ(r.ierr, 0) << text;
        EXPECT_EQ(r.iend, 1) << text;
        EXPECT_EQ(r.err, "") << text;
    }
}

// Stations chained by steps below 0.05 make one profile with the station of
// its last line; lines of kind 12 are passed over; decimal commas; NR 0
// ends the data.
TEST(OstavinErw, GroupingAndEnd) {
    ErwRead r = read_erw(
        "KOPF\n1 105.00 11 0 0 1,0 1,0\n2 105.03 12 0 0 9 9\n3 105.03 11 0 0 2.0 2.0\n4 105.06 11 0 0 3.0 3.0\n"
        "5 106.00 11 0 0 4.0 4.0\n0 0 0 0 0 0 0\n6 106.00 11 0 0 5.0 5.0\n");
    ASSERT_EQ(r.ext->NERW, 2);
    EXPECT_FLOAT_EQ(r.ext->ESTAT(1), 105.06f);
    EXPECT_EQ(r.ext->NPE(1), 3);
    EXPECT_FLOAT_EQ(r.ext->EY(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(r.ext->EY(1, 2), 2.0f);
    EXPECT_FLOAT_EQ(r.ext->EY(1, 3), 3.0f);
    EXPECT_EQ(r.ext->NPE(2), 1);
    EXPECT_EQ(r.err, "");
}

// A point number that does not index the tables: NR is the number of the
// point, so profiles already read keep their stations.
TEST(OstavinErw, PointNumbersAreNoProfileIndex) {
    ErwRead r = read_erw("KOPF\n1 200.0 11 0 0 1 1\n1 100.0 11 0 0 2 2\n900 50.0 11 0 0 3 3\n");
    ASSERT_EQ(r.ext->NERW, 3);
    EXPECT_FLOAT_EQ(r.ext->ESTAT(1), 200.0f);
    EXPECT_FLOAT_EQ(r.ext->ESTAT(2), 100.0f);
    EXPECT_FLOAT_EQ(r.ext->ESTAT(3), 50.0f);
}

// Read errors: a line with fewer values than asked for, a value that is
// no number, an empty line. The message with the number 0, the line (filled
// to 120 columns, a longer one whole), the file's name and the line's
// number go to the error file; no extension profile is used.
TEST(OstavinErw, ReadErrors) {
    struct Case {
        std::string text, line, number;
    };
    const std::string long_line = "2 10.0 11 0 0 2" + std::string(120, ' ') + "X";
    const std::vector<Case> cases = {
        {"KOPF\n1 10.0 11 0 0 1 1\n2 10.0 11 0 0 2\n", "2 10.0 11 0 0 2", "3"},
        {"KOPF\n1 10.0 11 0 0 1 1\n2 10.0 11 0 0 2 X\n", "2 10.0 11 0 0 2 X", "3"},
        {"KOPF\n1 10.0 11\n", "1 10.0 11", "2"},
        {"KOPF\n1 10.0 11 0 0 1 1\n2 zehn 11 0 0 2 2\n", "2 zehn 11 0 0 2 2", "3"},
        {"KOPF\n\n", "", "2"},
        {"KOPF\n1 10.0 11 0 0 1 1\n1 10.0 11 0 0 1 2\n1 10.0 11 0 0 1 3\n" + long_line + "\n", long_line, "5"},
    };
    for (const Case& k : cases) {
        ErwRead r = read_erw(k.text);
        EXPECT_EQ(r.ext->NERW, 0) << k.text;
        EXPECT_EQ(r.ierr, 1) << k.text;
        EXPECT_FALSE(r.ext->no_data) << k.text;
        const std::string shown = k.line.size() < 120 ? wsp::fixlen(k.line, 120) : k.line;
        EXPECT_EQ(r.err, crlf({" **** Lesefehler Datei            0  ****", " " + shown, "      Datei : E.TXT",
                               "      Zeile :            " + k.number}))
            << k.text;
    }
}

// The tables hold 1000 profiles of 1000 points, as the data model: 501 and
// 1000 profiles, 301 and 1000 points of one profile are read whole. A
// 1001st profile or a 1001st point of one profile ends the data with no
// extension profile used and no record of the reader's own (the run names
// the file and the limit).
TEST(OstavinErw, TableLimits) {
    using Beyond = ostavin::Extension::Beyond;
    auto profiles = [](int n) {
        std::string t = "KOPF\n";
        for (int k = 1; k <= n; ++k)
            t += std::to_string(k) + " " + std::to_string(k) + ".0 11 0 0 1 " + std::to_string(k) + "\n";
        return t;
    };
    auto points = [](int n) {
        std::string t = "KOPF\n";
        for (int j = 1; j <= n; ++j) t += std::to_string(j) + " 5.0 11 0 0 1 " + std::to_string(j) + "\n";
        return t;
    };
    for (const int n : {501, 1000}) {
        ErwRead r = read_erw(profiles(n));
        ASSERT_EQ(r.ext->NERW, n);
        EXPECT_EQ(r.ext->beyond, Beyond::None);
        EXPECT_FLOAT_EQ(r.ext->ESTAT(n), static_cast<float>(n));
        EXPECT_FLOAT_EQ(r.ext->EY(n, 1), static_cast<float>(n));
        EXPECT_EQ(r.err, "");
    }
    for (const int n : {301, 1000}) {
        ErwRead r = read_erw(points(n));
        ASSERT_EQ(r.ext->NERW, 1);
        EXPECT_EQ(r.ext->NPE(1), n);
        EXPECT_FLOAT_EQ(r.ext->EY(1, n), static_cast<float>(n));
        EXPECT_EQ(r.err, "");
    }
    ErwRead over = read_erw(profiles(1001));
    EXPECT_EQ(over.ext->NERW, 0);
    EXPECT_EQ(over.ext->beyond, Beyond::Profiles);
    EXPECT_FLOAT_EQ(over.ext->beyond_at, 1001.0f);
    EXPECT_EQ(over.ierr, 0);
    EXPECT_EQ(over.err, "");
    ErwRead wide = read_erw(points(1001));
    EXPECT_EQ(wide.ext->NERW, 0);
    EXPECT_EQ(wide.ext->beyond, Beyond::Points);
    EXPECT_FLOAT_EQ(wide.ext->beyond_at, 5.0f);
    EXPECT_EQ(wide.err, "");
}

// ------------------------------------------------------------ passes

struct PassRun {
    std::unique_ptr<wsp::Comwsp> c = wsp::make_comwsp(ostavin::limits());
    wspio::Units u;
    std::unique_ptr<ostavin::OstavinReader> rd;
    std::unique_ptr<ostavin::Extension> ext = std::make_unique<ostavin::Extension>();
    std::unique_ptr<WorkDir> wd = std::make_unique<WorkDir>();
    std::unique_ptr<wsp::Tool> tool;

    PassRun() {
        rd = std::make_unique<ostavin::OstavinReader>(*c, u);
        tool = std::make_unique<wsp::Tool>("T", u, ostavin::UERR, ostavin::ULOG);
        EXPECT_TRUE(u.open_out(ostavin::UERR, (*wd / "ERR").string()));
    }
    // Profile I at station `st` with the given y values (z = 1), read as
    // point records when `read` (else the y values stand for a profile
    // whose point count the reader set without reading points).
    void profile(int I, float st, const std::vector<float>& ys, bool read = true) {
        c->IE = std::max(c->IE, I);
        rd->set_points_read(I, read && !ys.empty());
        c->STAT(I) = st;
        c->IPE(I) = static_cast<int>(ys.size());
        c->IFE(I) = c->IPE(I);
        c->LE(I) = 1;
        for (std::size_t j = 0; j < ys.size(); ++j) {
            c->Y(I, static_cast<int>(j) + 1) = ys[j];
            c->Z(I, static_cast<int>(j) + 1) = 1.0f;
        }
    }
    void extension(int k, float st, const std::vector<float>& ys) {
        ext->NERW = std::max(ext->NERW, k);
        ext->ESTAT(k) = st;
        ext->NPE(k) = static_cast<int>(ys.size());
        ext->open(k) = ext->NPE(k);
        for (std::size_t j = 0; j < ys.size(); ++j) {
            ext->EY(k, static_cast<int>(j) + 1) = ys[j];
            ext->EZ(k, static_cast<int>(j) + 1) = 2.0f;
        }
    }
    void run() {
        const ostavin::ScanOrder so = ostavin::scan_order(*c, *ext);
        ostavin::extend_right(*c, *rd, *ext, so, *tool);
        ostavin::extend_left(*c, *rd, *ext, so, *tool);
        u.close_all();
    }
    std::vector<float> ys(int I) const {
        std::vector<float> v;
        for (int J = 1; J <= c->IPE(I); ++J) v.push_back(c->Y(I, J));
        return v;
    }
    std::string err() const { return read_file(*wd / "ERR"); }
};

// The worked example: profile 12.300 with 0, 5, 10 and extension 12.305.
TEST(OstavinPasses, WorkedExample) {
    struct Case {
        std::vector<float> ext, want;
    };
    const std::vector<Case> cases = {
        {{-2, -4, 12, 14}, {-4, -2, 0, 5, 10, 12, 14}},
        {{-4, -2, 12, 14}, {-4, 0, 5, 10, 12, 14}},
        // The points the right pass took are not offered again; the left
        // pass still takes the ones it did not.
        {{12, 14, -2, -4}, {-4, -2, 0, 5, 10, 12, 14}},
        {{3, 12, 11, 14}, {0, 5, 10, 12, 14}},
    };
    for (const Case& k : cases) {
        PassRun p;
        p.profile(1, 12.3f, {0, 5, 10});
        p.extension(1, 12.305f, k.ext);
        p.run();
        EXPECT_EQ(p.ys(1), k.want);
    }
}

// Stations 0.01 or more apart do not belong together.
TEST(OstavinPasses, Tolerance) {
    PassRun p;
    p.profile(1, 12.3f, {0, 5, 10});
    p.extension(1, 12.31f, {-2, 12});
    p.run();
    EXPECT_EQ(p.ys(1), (std::vector<float>{0, 5, 10}));
    EXPECT_EQ(p.ext->open(1), 2);
}

// Banks and marks follow their points when points are put in front; the
// per-point values move with their points; a new point has none but the
// K value, which the new first point takes from the point it is put in
// front of.
TEST(OstavinPasses, BanksMoveWithTheirPoints) {
    PassRun p;
    p.profile(1, 5.0f, {0, 1, 2, 3, 4, 5, 6, 7});
    p.c->LE(1) = 3;
    p.c->IFE(1) = 7;
    p.rd->set_kzp(1, 3, "LU");
    p.rd->set_kzp(1, 7, "RU");
    ostavin::OstavinReader::PointRead bank = p.rd->point(1, 3);
    bank.mark = 'B';
    p.rd->set_point(1, 3, bank);
    p.c->C8A(1) = 2;
    p.c->C8B(1) = 6;
    p.c->RKST(1, 1) = 25.0f;
    p.rd->set_kfile(1, 1, 25.0f);
    p.c->HW(1, 2) = 5800000.0;
    p.extension(1, 5.0f, {-1});
    p.run();
    EXPECT_EQ(p.c->IPE(1), 9);
    EXPECT_EQ(p.c->LE(1), 4);
    EXPECT_EQ(p.c->IFE(1), 8);
    EXPECT_EQ(p.rd->kzp(1, 4), "LU");
    EXPECT_EQ(p.rd->kzp(1, 8), "RU");
    EXPECT_EQ(p.rd->kzp(1, 3), "  ");
    EXPECT_EQ(p.rd->kzp(1, 7), "  ");
    EXPECT_EQ(p.c->C8A(1), 3);
    EXPECT_EQ(p.c->C8B(1), 7);
    EXPECT_FLOAT_EQ(p.rd->kfile(1, 2), 25.0f);
    EXPECT_FLOAT_EQ(p.rd->kfile(1, 1), 25.0f);
    EXPECT_FLOAT_EQ(p.c->RKST(1, 1), 25.0f);
    EXPECT_EQ(p.rd->point(1, 4).mark, 'B');
    EXPECT_EQ(p.rd->point(1, 3).mark, ' ');
    EXPECT_EQ(p.rd->point(1, 1).mark, ' ');
    EXPECT_EQ(p.rd->point(1, 1).dp, 0.0f);
    EXPECT_DOUBLE_EQ(p.c->HW(1, 3), 5800000.0);
    EXPECT_FLOAT_EQ(p.c->Y(1, 1), -1.0f);
    EXPECT_FLOAT_EQ(p.c->Z(1, 1), 2.0f);
}

// Falling stations: an extension profile below the station ends the scan,
// so a later one at the station is not visited. Rising stations scan
// rising and end at the first extension profile above the station.
TEST(OstavinPasses, ScanEnd) {
    PassRun f;
    f.profile(1, 20.0f, {0, 5});
    f.profile(2, 10.0f, {0, 5});
    f.extension(1, 25.0f, {7});
    f.extension(2, 15.0f, {8});
    f.extension(3, 20.0f, {9});
    f.run();
    EXPECT_EQ(f.ys(1), (std::vector<float>{0, 5}));
    EXPECT_EQ(f.ext->open(3), 1);

    PassRun r;
    r.profile(1, 10.0f, {0, 5});
    r.profile(2, 20.0f, {0, 5});
    r.extension(1, 10.0f, {9});
    r.extension(2, 20.0f, {-9});
    r.run();
    EXPECT_EQ(r.ys(1), (std::vector<float>{0, 5, 9}));
    EXPECT_EQ(r.ys(2), (std::vector<float>{-9, 0, 5}));
}

// Stations less than 0.01 apart match whichever is the larger: with falling
// stations the scan of a profile ends only at an extension station below
// STAT - 0.01, so a profile at 12.400 takes the points of an extension
// profile at 12.395; with rising stations it ends above STAT + 0.01.
TEST(OstavinPasses, ScanEndTolerance) {
    // Profile stations and extension stations, falling and rising.
    const std::vector<std::pair<std::vector<float>, std::vector<float>>> cases = {
        {{12.4f, 12.3f}, {12.395f, 12.305f}},
        {{12.3f, 12.4f}, {12.305f, 12.395f}},
    };
    for (const auto& [prf, ext] : cases) {
        PassRun p;
        p.profile(1, prf[0], {0, 5});
        p.profile(2, prf[1], {0, 5});
        p.extension(1, ext[0], {7});
        p.extension(2, ext[1], {-1});
        p.run();
        EXPECT_EQ(p.ys(1), (std::vector<float>{0, 5, 7})) << prf[0];
        EXPECT_EQ(p.ys(2), (std::vector<float>{-1, 0, 5})) << prf[0];
    }
}

// Stations running opposite ways in the two files: the extension profiles
// are scanned from the last one.
TEST(OstavinPasses, OppositeOrder) {
    PassRun p;
    p.profile(1, 30.0f, {0, 5});
    p.profile(2, 20.0f, {0, 5});
    p.profile(3, 10.0f, {0, 5});
    p.extension(1, 10.0f, {7});
    p.extension(2, 20.0f, {8});
    p.extension(3, 30.0f, {9});
    const ostavin::ScanOrder so = ostavin::scan_order(*p.c, *p.ext);
    EXPECT_EQ(so.first, 3);
    EXPECT_EQ(so.last, 1);
    EXPECT_EQ(so.step, -1);
    p.run();
    EXPECT_EQ(p.ys(1), (std::vector<float>{0, 5, 9}));
    EXPECT_EQ(p.ys(2), (std::vector<float>{0, 5, 8}));
    EXPECT_EQ(p.ys(3), (std::vector<float>{0, 5, 7}));
}

// Profiles whose points the reader did not read (culvert shapes,
// fill-height tables, whose point count is the number of their table) and
// profiles without points are not extended.
TEST(OstavinPasses, ProfilesWithoutPoints) {
    PassRun p;
    p.profile(1, 30.0f, {0, 5});
    p.profile(2, 20.0f, {});
    p.profile(3, 10.0f, {0, 0}, false);
    p.c->IDP(3) = 15;
    p.extension(1, 20.0f, {9});
    p.extension(2, 10.0f, {9});
    p.run();
    EXPECT_EQ(p.c->IPE(2), 0);
    EXPECT_EQ(p.c->IPE(3), 2);
}

// A profile full to 1000 points (the points the reference reader holds)
// takes no more; it is reported once per pass, and each pass counts the
// points it refused.
TEST(OstavinPasses, ProfileFull) {
    PassRun p;
    std::vector<float> ys;
    for (int j = 0; j < 999; ++j) ys.push_back(static_cast<float>(j));
    p.profile(1, 1.0f, ys);
    p.extension(1, 1.0f, {1400, 1401, -1});
    const ostavin::ScanOrder so = ostavin::scan_order(*p.c, *p.ext);
    EXPECT_EQ(ostavin::extend_right(*p.c, *p.rd, *p.ext, so, *p.tool), 1);
    EXPECT_EQ(ostavin::extend_left(*p.c, *p.rd, *p.ext, so, *p.tool), 1);
    p.u.close_all();
    EXPECT_EQ(p.c->IPE(1), 1000);
    EXPECT_FLOAT_EQ(p.c->Y(1, 1000), 1400.0f);
    EXPECT_EQ(p.ext->open(1), 2);
    EXPECT_EQ(p.err(), crlf({" **** Profil   1.00000000      : Punktanzahl zu gross ****", " MAXPKT = 1000",
                             " **** Profil   1.00000000      : Punktanzahl zu gross ****", " MAXPKT = 1000"}));
}

// After the passes, the extension profiles not offered to a profile at
// their station are named: a report (counted) for one that the scan of
// such a profile ended before, in either pass, a note for one whose
// station is none of the data set's. A profile without points takes no
// point but is matched.
TEST(OstavinPasses, UnusedExtensionProfiles) {
    struct Case {
        const char* what;
        std::vector<float> stations;  // profiles, each of the points y 0 and 5
        std::vector<float> ext;       // extension profiles, each with the point y 9
        int without_points;           // a profile (1-based) read without points, 0 for none
        int unreached;
        std::vector<std::string> err;
    };
    const std::string none = " : keine Station der WSP-Datei, nicht verwendet ****";
    const std::string late = " : nicht erreicht, Stationen nicht in der Reihenfolge der WSP-Datei ****";
    const std::vector<Case> cases = {
        {"all used", {30, 20, 10}, {30, 20, 10}, 0, 0, {}},
        // The right pass ends the scan of 20 at 10; the left pass passes 10
        // over (no point left) and reaches 20, too late for its point 9.
        {"falling, 20 after 10", {30, 20, 10}, {30, 25, 10, 20, 5}, 0, 1,
         {" **** Erweiterungsprofil    25.000" + none, " **** Erweiterungsprofil    20.000" + late,
          " **** Erweiterungsprofil     5.000" + none}},
        {"rising, 2 after 3", {1, 2, 3}, {1, 3, 2}, 0, 1, {" **** Erweiterungsprofil     2.000" + late}},
        {"opposite ways, scanned from the last", {30, 20, 10}, {10, 20, 30}, 0, 0, {}},
        {"station of a profile without points", {30, 20, 10}, {30, 20, 10}, 2, 0, {}},
        {"0.01 apart", {30, 20, 10}, {30, 20.01f, 10}, 0, 0, {" **** Erweiterungsprofil    20.010" + none}},
    };
    for (const Case& k : cases) {
        PassRun p;
        for (std::size_t I = 0; I < k.stations.size(); ++I) {
            const int n = static_cast<int>(I) + 1;
            p.profile(n, k.stations[I], {0, 5}, n != k.without_points);
        }
        for (std::size_t e = 0; e < k.ext.size(); ++e) p.extension(static_cast<int>(e) + 1, k.ext[e], {9});
        const ostavin::ScanOrder so = ostavin::scan_order(*p.c, *p.ext);
        EXPECT_EQ(ostavin::extend_right(*p.c, *p.rd, *p.ext, so, *p.tool), 0) << k.what;
        EXPECT_EQ(ostavin::extend_left(*p.c, *p.rd, *p.ext, so, *p.tool), 0) << k.what;
        EXPECT_EQ(ostavin::report_unused(*p.ext, *p.tool), k.unreached) << k.what;
        p.u.close_all();
        EXPECT_EQ(p.err(), crlf(k.err)) << k.what;
        if (k.without_points) {
            EXPECT_EQ(p.ys(k.without_points), (std::vector<float>{0, 5})) << k.what;
        }
    }
}

}  // namespace

namespace {

// Stations are written as F10.3 (12.245 stays 12.245); a station that
// F10.3 cannot hold keeps as many decimals as the field has room for.
TEST(OstavinWriter, StationField) {
    EXPECT_EQ(ostavin::station_field(12.245f), "    12.245");
    EXPECT_EQ(ostavin::station_field(-12.5f), "   -12.500");
    EXPECT_EQ(ostavin::station_field(0.0f), "     0.000");
    EXPECT_EQ(ostavin::station_field(999999.0f), "999999.000");
    EXPECT_EQ(ostavin::station_field(1000500.0f), "1000500.00");
    EXPECT_EQ(ostavin::station_field(12345678.0f), "12345678.0");
    EXPECT_EQ(ostavin::station_field(123456792.0f), "123456792.");
}

}  // namespace

namespace {

// A station read as `read` is written as read where the data model holds
// it (its nearest single-precision real), else as the data model holds it.
TEST(OstavinWriter, StationFieldAsRead) {
    struct Case {
        double read;
        float model;
        const char* field;
    };
    const Case cases[] = {
        {300123.45, 300123.45f, "300123.450"},   // not 300123.438
        {2400150.15, 2400150.15f, "2400150.15"},  // not 2400150.25
        {100000.01, 100000.01f, "100000.010"},   // not 100000.008
        {12.245, 12.245f, "    12.245"},
        {12.2449, 12.2449f, "   12.2449"},
        // The data model holds another value (one the reader or a pass
        // set): the data model's.
        {300123.45, 300123.5f, "300123.500"},
        {0.0, 12.245f, "    12.245"},
    };
    for (const Case& k : cases) EXPECT_EQ(ostavin::station_field(k.read, k.model), k.field) << k.read;
}

// The extension file's stations, y and z as read, also where a
// single-precision real does not hold them; consecutive lines make one
// profile while their stations differ by less than 0.05 as read (a step
// of 0.05 exactly does not, at any station).
TEST(OstavinErw, StationsAsRead) {
    struct Case {
        std::vector<const char*> stations;  // of consecutive kind-11 lines
        std::vector<double> profiles;       // the extension profiles' stations
    };
    const std::vector<Case> cases = {
        {{"300123.45", "300123.455"}, {300123.455}},
        {{"300123.40", "300123.449"}, {300123.449}},
        // Single-precision reals 0.03125 apart.
        {{"300123.40", "300123.45"}, {300123.40, 300123.45}},
        {{"105.00", "105.05"}, {105.00, 105.05}},
        // Single-precision reals 0.0499878 apart.
        {{"1000.00", "1000.05"}, {1000.00, 1000.05}},
        {{"1000.00", "1000.04", "1000.08"}, {1000.08}},
        // Single-precision reals 0.125 apart.
        {{"2400150.15", "2400150.11"}, {2400150.11}},
    };
    for (const Case& k : cases) {
        std::string text = "KOPF\n";
        int nr = 0;
        for (const char* st : k.stations)
            text += std::to_string(++nr) + " " + st + " 11 4500000.25 5800000.75 1234.567891 12345678.25\n";
        ErwRead r = read_erw(text);
        ASSERT_EQ(r.ext->NERW, static_cast<int>(k.profiles.size())) << k.stations.front();
        for (std::size_t e = 0; e < k.profiles.size(); ++e) {
            const int n = static_cast<int>(e) + 1;
            EXPECT_EQ(r.ext->station(n), k.profiles[e]) << k.stations.front();
            EXPECT_EQ(r.ext->y(n, 1), 12345678.25) << k.stations.front();
            EXPECT_EQ(r.ext->z(n, 1), 1234.567891) << k.stations.front();
        }
        EXPECT_EQ(r.err, "");
    }
}

// Stations and points compared as read: a profile takes the points of an
// extension profile less than 0.01 from it, at any station, and points in
// front of its first point or behind its last by less than a
// single-precision real resolves; they keep their values as read.
TEST(OstavinPasses, StationsAndPointsAsRead) {
    struct Case {
        double station, ext;  // of the profile and of the extension profile
        bool taken;
    };
    const Case cases[] = {
        {300123.45, 300123.455, true},   // single-precision: 300123.4375 and 300123.46875
        {300123.44, 300123.43, false},   // single-precision: both 300123.4375
        {100000.01, 100000.0, false},    // single-precision: 0.0078 apart
        {2400150.15, 2400150.16, false},  // single-precision: both 2400150.25
        {12.3, 12.31, false},
        {12.3, 12.309, true},
    };
    for (const Case& k : cases) {
        PassRun p;
        const std::vector<double> ys = {12345670.125, 12345672.5, 12345675.75};
        p.profile(1, wsp::to_real(k.station), {0, 0, 0});
        p.rd->doubles().STAT(1) = k.station;
        for (int J = 1; J <= 3; ++J) p.rd->set_yz(1, J, ys[J - 1], 1234.567891);
        p.extension(1, wsp::to_real(k.ext), {0, 0});
        p.ext->d.ESTAT(1) = k.ext;
        const double ey[] = {12345678.25, 12345669.5};
        for (int j = 1; j <= 2; ++j) {
            p.ext->EY(1, j) = wsp::to_real(ey[j - 1]);
            p.ext->d.EY(1, j) = ey[j - 1];
            p.ext->d.EZ(1, j) = 1235.125;
            p.ext->EZ(1, j) = wsp::to_real(1235.125);
        }
        p.run();
        std::vector<double> got;
        for (int J = 1; J <= p.c->IPE(1); ++J) got.push_back(p.rd->y(1, J));
        const std::vector<double> want =
            k.taken ? std::vector<double>{12345669.5, 12345670.125, 12345672.5, 12345675.75, 12345678.25} : ys;
        EXPECT_EQ(got, want) << k.station << " " << k.ext;
        if (k.taken) {
            EXPECT_EQ(p.rd->z(1, 1), 1235.125);
            EXPECT_EQ(p.rd->z(1, 2), 1234.567891);
        }
    }
}

}  // namespace
