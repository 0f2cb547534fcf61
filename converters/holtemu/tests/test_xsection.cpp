// HOLTEMU's cross-section side: the line reader, the value blocks and the
// keywords of the cross-section pass (checked in the profile tables), and
// the composite roughness.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "common/tool.hpp"
#include "converters/holtemu/xsection.hpp"
#include "converters/tests/frame_test.hpp"
#include "converters/tests/tool_run.hpp"

namespace {

using convtest::crlf;
using convtest::ListSource;
using convtest::read_file;
using convtest::ScopedCwd;
using convtest::TempDir;
using convtest::write_file;
using fmtrec::Status;
using holtemu::Profile;
using holtemu::Tables;

std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

using convtest::kErrHead;

// A frame started in a fresh directory; `body` runs inside the tool frame.
struct FrameRun {
    int status = -1;
    std::string err, log;
};

template <class Body>
FrameRun in_frame(Body body) {
    TempDir dir;
    write_file(dir / "HOLTEMU.CTR", "x\n");
    FrameRun r;
    {
        ScopedCwd cwd(dir.path());
        r.status = wsp::run_tool([&] {
            conv::Frame fr("HOLTEMU", "T");
            fr.start();
            body(fr);
        });
    }
    r.err = read_file(dir / "HOLTEMU.ERR");
    r.log = read_file(dir / "HOLTEMU.LOG");
    return r;
}

// The cross-section pass over the lines.
struct PassRun : FrameRun {
    std::unique_ptr<Tables> t = std::make_unique<Tables>();
    std::size_t left = 0;  // lines not read
    const Profile& p(int i) const { return t->row(i); }
};

PassRun pass(std::deque<std::string> lines) {
    PassRun r;
    ListSource src(std::move(lines));
    Tables& t = *r.t;
    static_cast<FrameRun&>(r) = in_frame([&](conv::Frame& fr) {
        holtemu::CrossSectionPass pass(fr, src, t, pad("X.QPR", 60));
        pass.run();
    });
    r.left = src.left();
    return r;
}

// ------------------------------------------------------------ line reader

TEST(HoltemuReadbuf, PassesOverCommentsAndEchoesEveryLine) {
    const std::deque<std::string> lines{"# Kommentar", "$ auch", "  zwei Blanks", "", "VERMESSUNG 1", "vermessung 2",
                                        " X-KOO  1", "<error>", "ENDE"};
    std::string b1, b2, b3, b4;
    int iend = 0;
    const FrameRun r = in_frame([&](conv::Frame& fr) {
        ListSource src(lines);
        std::string buff(90, ' ');
        EXPECT_EQ(holtemu::readbuf(fr, src, iend, buff, "querprofile.qpr"), Status::Ok);
        b1 = buff;
        EXPECT_EQ(holtemu::readbuf(fr, src, iend, buff, "querprofile.qpr"), Status::Ok);
        b2 = buff;
        // the caller ends the run on a line that cannot be read
        EXPECT_EQ(holtemu::readbuf(fr, src, iend, buff, "querprofile.qpr"), Status::Error);
        b3 = buff;
        EXPECT_EQ(iend, 0);
        EXPECT_EQ(holtemu::readbuf(fr, src, iend, buff, "querprofile.qpr"), Status::Ok);
        b4 = buff;
        EXPECT_EQ(iend, 0);
        EXPECT_EQ(holtemu::readbuf(fr, src, iend, buff, "querprofile.qpr"), Status::End);
        EXPECT_EQ(iend, 1);
        EXPECT_EQ(buff, b4);  // the end of the file leaves the buffer
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(b1, pad("vermessung 2", 90));  // "VERMES" counts in upper case only
    EXPECT_EQ(b2, pad(" X-KOO  1", 90));     // one blank is not two
    EXPECT_EQ(b3, pad(" X-KOO  1", 90));     // a line that cannot be read leaves the buffer as it was
    EXPECT_EQ(b4, pad("ENDE", 90));
    std::string log = " T\n";
    for (const char* l : {"# Kommentar", "$ auch", "  zwei Blanks", "", "VERMESSUNG 1", "vermessung 2", " X-KOO  1",
                          "ENDE"})
        log += " " + pad(l, 90) + "\n";
    EXPECT_EQ(r.log, crlf(log));
    EXPECT_EQ(r.err, crlf(kErrHead + " **** Lesefehler Datei querprofile. ****\n " + pad(" X-KOO  1", 90) +
                          "\n       DATEI-ENDE ERREICHT\n"));
}

// A line is read whole, whatever its length; a line shorter than 90
// columns is padded with blanks to 90. Each is echoed whole into the log.
TEST(HoltemuReadbuf, LinesAreReadWhole) {
    const std::string long_line = "X-KOO" + std::string(80, ' ') + "12.5 13.75" + std::string(15, ' ') + "9";
    std::vector<std::string> got;
    const FrameRun r = in_frame([&](conv::Frame& fr) {
        ListSource src({std::string(85, 'x'), long_line, "KSL 25"});
        int iend = 0;
        std::string buff(90, ' ');
        for (int k = 0; k < 3; ++k) {
            holtemu::readbuf(fr, src, iend, buff, "a");
            got.push_back(buff);
        }
    });
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], std::string(85, 'x') + std::string(5, ' '));
    EXPECT_EQ(got[1], long_line);
    EXPECT_EQ(got[1].size(), 111u);
    EXPECT_EQ(got[2], pad("KSL 25", 90));
    EXPECT_EQ(r.log, crlf(" T\n " + pad(std::string(85, 'x'), 90) + "\n " + long_line + "\n " + pad("KSL 25", 90) + "\n"));
}

// ------------------------------------------------------------ free format

TEST(HoltemuFreeValues, SplitsAField) {
    struct Case {
        const char* field;
        std::vector<const char*> values;  // nullptr: an empty value
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {" 1.0  2.5 3", {"1.0", "2.5", "3"}},
        {"1,2 , 3", {"1", "2", "3"}},
        {"1,,3", {"1", nullptr, "3"}},
        {", 2", {nullptr, "2"}},
        {"1, ,3", {"1", nullptr, "3"}},
        {"1 2 / 3", {"1", "2"}},
        {"1,2,", {"1", "2"}},
        {"\t4\t5", {"4", "5"}},
        {"a1 b", {"a1", "b"}},
    };
    for (const Case& c : cases) {
        const auto v = holtemu::free_values(c.field);
        ASSERT_EQ(v.size(), c.values.size()) << c.field;
        for (std::size_t k = 0; k < v.size(); ++k) {
            if (!c.values[k])
                EXPECT_FALSE(v[k].has_value()) << c.field << " " << k;
            else
                EXPECT_EQ(v[k].value_or("<empty>"), c.values[k]) << c.field << " " << k;
        }
    }
}

// ---------------------------------------------------- composite roughness

Profile shape(std::vector<std::pair<float, float>> pts, std::vector<float> ks) {
    Profile p;
    p.ipe = static_cast<int>(pts.size());
    for (std::size_t k = 0; k < pts.size(); ++k) {
        p.y[k + 1] = pts[k].first;
        p.z[k + 1] = pts[k].second;
    }
    for (std::size_t k = 0; k < ks.size(); ++k) p.rkst[k + 1] = ks[k];
    return p;
}

TEST(HoltemuKeinst, VShapeHalfWet) {
    const Profile v = shape({{0, 10}, {5, 0}, {10, 10}}, {30, 30, 30});
    EXPECT_NEAR(holtemu::keinst(v, 5.0f), 30.0f, 1e-4f);
    // both slopes wet to 5: SP = 2 sqrt(2.5^2 + 5^2), one roughness
    EXPECT_NEAR(holtemu::keinst(v, 10.0f), 30.0f, 1e-4f);
    EXPECT_EQ(holtemu::keinst(v, -1.0f), 0.0f);  // nothing wet
    EXPECT_EQ(holtemu::keinst(v, 0.0f), 0.0f);   // wet only at a point
}

TEST(HoltemuKeinst, MixedRoughnessAndWetEdges) {
    const auto rule = [](std::vector<std::pair<double, double>> pk) {  // (perimeter, roughness)
        double sp = 0, st = 0;
        for (auto [p, k] : pk) {
            sp += p;
            if (k > 0.0001) st += p / std::pow(k, 1.5);
        }
        return std::pow(sp / st, 2.0 / 3.0);
    };
    // a rectangle 4 wide, 2 deep, walls 20, bottom 40, level 1 above the bottom
    const Profile box = shape({{0, 2}, {0, 0}, {4, 0}, {4, 2}}, {20, 40, 20});
    EXPECT_NEAR(holtemu::keinst(box, 1.0f), rule({{1, 20}, {4, 40}, {1, 20}}), 1e-4);
    // the left point wet only: a slope from (0,0) to (2,4) wet to 1 spans
    // 0.5 horizontally
    const Profile slope = shape({{0, 0}, {2, 4}}, {25});
    EXPECT_NEAR(holtemu::keinst(slope, 1.0f), 25.0f, 1e-4f);
    // a segment without a roughness adds its length to the perimeter only
    const Profile part = shape({{0, 1}, {0, 0}, {3, 0}, {3, 1}}, {0, 30, 30});
    EXPECT_NEAR(holtemu::keinst(part, 1.0f), rule({{1, 0}, {3, 30}, {1, 30}}), 1e-4);
    // none of the wet segments has a roughness
    EXPECT_EQ(holtemu::keinst(shape({{0, 1}, {0, 0}, {3, 0}}, {0, 0}), 1.0f), 0.0f);
    // a profile of one point or none
    EXPECT_EQ(holtemu::keinst(shape({{0, 0}}, {30}), 5.0f), 0.0f);
    EXPECT_EQ(holtemu::keinst(shape({}, {}), 5.0f), 0.0f);
}

// ------------------------------------------------------- cross-section pass

TEST(HoltemuPass, BlockAcrossContinuationLines) {
    // 2 values on the keyword line, 3 and 4 on the next lines: the third
    // line gives only its first value, the rest of it is ignored and the
    // following line is a keyword line again.
    const PassRun r = pass({"PROFIL", "GERINNE 6", "X-KOO  1 2", "       3 4 5", "       6 7 8 9", "KILOMETER 1.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Profile& p = r.p(1);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(p.y[k], static_cast<float>(k)) << k;
    EXPECT_EQ(p.y[7], 0.0f);
    EXPECT_EQ(p.stat, 1500.0f);
}

TEST(HoltemuPass, LinesWithoutValuesAddNothing) {
    // The keyword line holds no value; values are taken from column 8 on
    // (the first seven columns of a continuation line are not read); lines
    // with "#" or "?" in column 1 are passed over inside a block.
    const PassRun r = pass({"PROFIL", "GERINNE 6", "X-KOO", "123456 1 2", "# 99 99", "?      99", "1234567 3, 4",
                            "       5 6"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(r.p(1).y[k], static_cast<float>(k)) << k;
    EXPECT_EQ(r.left, 0u);
}

TEST(HoltemuPass, RoughnessBlockHasOneValueFewer) {
    // KS reads from column 3, one value per segment; the last point repeats
    // the value before it. A following AX block reads as many values and
    // leaves the last point at 0.
    const PassRun r = pass({"PROFIL", "GERINNE 6", "X-KOO  0 1 2 3 4 5", "KS 10 20 30", "40 50 60",
                            "AX     1 2 3 4 5 6", "ENDE"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Profile& p = r.p(1);
    // the continuation line of KS is read from column 3 too: "40 50 60"
    // gives 50 and 60 (columns 1-2 hold "40")
    EXPECT_EQ(p.rkst[1], 10.0f);
    EXPECT_EQ(p.rkst[3], 30.0f);
    EXPECT_EQ(p.rkst[4], 50.0f);
    EXPECT_EQ(p.rkst[5], 60.0f);
    EXPECT_EQ(p.rkst[6], 60.0f);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.ax[k], static_cast<float>(k)) << k;
    EXPECT_EQ(p.ax[6], 0.0f);
}

TEST(HoltemuPass, ValueCountCarriesOverToTheNextProfile) {
    // A profile without coordinate lines reads its vegetation blocks with
    // the count of the profile before (after its KS line: 3 of 4 points).
    const PassRun r = pass({"PROFIL", "GERINNE 4", "X-KOO  0 1 2 3", "KS 1 2 3", "PROFIL", "GERINNE 2",
                            "DP     0.1 0.2 0.3", "ENDE"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.p(2).dp[1], 0.1f);
    EXPECT_EQ(r.p(2).dp[3], 0.3f);
    EXPECT_EQ(r.t->nprof, 2);
}

// A value of a block that does not read ends the run: the message, the
// file, the number in the file of the line that holds the value and the
// station of the profile being read; nothing after that line is read.
TEST(HoltemuPass, UnreadableValueEndsTheRun) {
    struct Case {
        const char* what;
        std::deque<std::string> lines;
        std::string records;  // after the message
        std::size_t left;     // lines not read
    };
    const Case cases[] = {
        {"in the keyword line",
         {"PROFIL", "KILOMETER 12.5", "GERINNE 4", "Y-KOO  5 6 x 8", "       9", "PROFIL", "ENDE"},
         "      Datei : X.QPR\n      Zeile :            4\n      Station :               12500.0     \n", 3},
        {"in a continuation line",
         {"# Kopf", "PROFIL", "KILOMETER 0.1", "GERINNE 4", "X-KOO  5 6", "       7 -", "PROFIL", "ENDE"},
         "      Datei : X.QPR\n      Zeile :            6\n      Station :                 100.0     \n", 2},
        {"in a roughness block",
         {"PROFIL", "GERINNE 3", "X-KOO  0 1 2", "KS 20 3O", "ENDE"},
         "      Datei : X.QPR\n      Zeile :            4\n      Station :                   0.0     \n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PassRun r = pass(c.lines);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, crlf(kErrHead + " *****  Lesefehler Datei UP-BLOCK ****\n" + c.records));
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.t->nprof, 1);
    }
}

// The log names the keyword line of the block that the end of the file
// cut off, by its number in the file and its text.
TEST(HoltemuPass, EndOfFileInsideABlockStopsTheRun) {
    const PassRun r = pass({"# Querprofile", "PROFIL", "GERINNE 3", "X-KOO  1", "# 2"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, crlf(kErrHead + "  DATEI-ENDE UEBERSCHRITTEN \n"));
    std::string log = " T\n";
    for (const char* l : {"# Querprofile", "PROFIL", "GERINNE 3", "X-KOO  1"}) log += " " + pad(l, 90) + "\n";
    EXPECT_EQ(r.log, crlf(log + "   DATEN-ENDE BEI ZEILE           4 : X-KOO  1\n"));
}

TEST(HoltemuPass, ProfileValues) {
    const PassRun r = pass({
        "KS-DEF RAS  25.0     0.0",
        "KS-DEF Ras  31.5     1.0",
        "EINLAUFVERLUST 0.3",                       // before the first profile: ignored
        "PROFIL",
        "KILOMETER 12.345",
        "GERINNE 3",
        "KSL 21.5",
        "ksohle 33",                                // keywords in any case
        "KSR 22",
        "GEFAELLE 0.0025",
        "EINLAUFVERLUST 0.25",                      // goes to profile 2
        pad(pad("KS-ZONE", 12) + "   2", 33) + "Ras",
        pad(pad("KS-ZONE", 12) + "   3", 33) + "ras",  // case counts: no class
        "PROFIL",
        "WEHR 3 0.62 101.5 99.25 7.0 14.0",
        "PROFIL",
        "KREIS  1.6 80 0.004",
        "PROFIL",
        "GESCHLOSSEN 12",
        "LINKSX 3",                                 // not a LINKS line
        "ENDE",
        "PROFIL",                                   // not read
    });
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.t->nprof, 4);
    EXPECT_EQ(r.left, 1u);
    const Profile& a = r.p(1);
    EXPECT_EQ(a.stat, 12345.0);
    EXPECT_EQ(a.ipe, 3);
    EXPECT_EQ(a.rkl, 21.5f);
    EXPECT_EQ(a.rkf, 33.0f);
    EXPECT_EQ(a.rkr, 22.0f);
    EXPECT_EQ(a.sjod, 0.0025f);
    EXPECT_EQ(a.zeta, 0.0f);
    EXPECT_EQ(a.rkst[2], 31.5f);
    EXPECT_EQ(a.rkst[3], 0.0f);
    EXPECT_EQ(a.idp, 0);
    const Profile& w = r.p(2);
    EXPECT_EQ(w.zeta, 0.25f);
    EXPECT_EQ(w.idp, 73);
    EXPECT_EQ(w.rmu, 0.62f);
    EXPECT_EQ(w.hkru, 101.5);
    EXPECT_EQ(w.wu, 101.5 - 99.25);
    EXPECT_EQ(w.bwu, 14.0);
    const Profile& c = r.p(3);
    EXPECT_EQ(c.idp, 10);
    EXPECT_EQ(c.rhk, 0.8);  // half the diameter 1.6, in double precision
    EXPECT_EQ(c.rkf, 80.0f);
    EXPECT_EQ(c.sjod, 0.004f);
    const Profile& g = r.p(4);
    EXPECT_EQ(g.idp, 11);
    EXPECT_EQ(g.ipe, 12);
    EXPECT_EQ(r.err, crlf(kErrHead));
}

// Before the first PROFIL line there is no profile: only the roughness
// classes count there. The other keyword lines are passed over, also when
// their values could not be read, and set nothing of profile 1.
TEST(HoltemuPass, LinesBeforeTheFirstProfileAreIgnored) {
    const PassRun r = pass({
        "EINLAUFVERLUST 0.4",
        "KILOMETER 9.9",
        "GERINNE 2",
        "X-KOO  7 8",
        "LINKS 1",
        "RECHTS 1",
        "KSL viel",
        "KS-DEF RAS  25.0     0.0",
        pad(pad("KS-ZONE", 12) + "   1", 33) + "RAS",
        "DVWK-K         1         0       K1",
        "KREIS  2.0 70 0.003",
        "WEHR 1 0.6 101.5 99.0 0.0 12.0",
        "PROFIL",
        "KILOMETER 1.0",
        "GERINNE 2",
        "X-KOO  0 1",
        pad(pad("KS-ZONE", 12) + "   2", 33) + "RAS",
        "ENDE",
    });
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.t->nprof, 1);
    const Profile& p = r.p(1);
    EXPECT_EQ(p.zeta, 0.0f);
    EXPECT_EQ(p.stat, 1000.0f);
    EXPECT_EQ(p.idp, 0);
    EXPECT_EQ(p.rhk, 0.0f);
    EXPECT_EQ(p.hkru, 0.0f);
    EXPECT_EQ(p.y[1], 0.0f);
    EXPECT_EQ(p.y[2], 1.0f);
    EXPECT_EQ(p.rkst[1], 0.0f);
    EXPECT_EQ(p.rkst[2], 25.0f);  // the class defined before the first profile
    EXPECT_EQ(p.ax[1], 0.0f);
    EXPECT_EQ(p.code(1), "  ");
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(r.p(i).zeta, 0.0f) << i;
        EXPECT_EQ(r.p(i).rkl, 0.0f) << i;
    }
    EXPECT_EQ(r.err, crlf(kErrHead));
}

// A roughness zone number outside 1..50 names no zone: the line changes
// nothing and the pass goes on.
TEST(HoltemuPass, ZoneNumbersOutsideTheTableNameNoZone) {
    const PassRun r = pass({
        "KS-DEF RAS  25.0     0.0",
        "PROFIL",
        "GERINNE 3",
        pad(pad("KS-ZONE", 12) + "   0", 33) + "RAS",
        pad(pad("KS-ZONE", 12) + "  51", 33) + "RAS",
        pad(pad("KS-ZONE", 12) + "  -1", 33) + "RAS",
        pad(pad("KS-ZONE", 12) + "9999", 33) + "RAS",
        pad(pad("KS-ZONE", 12) + "  50", 33) + "RAS",
        pad(pad("KS-ZONE", 12) + "   1", 33) + "RAS",
        "ENDE",
    });
    ASSERT_EQ(r.status, 0) << r.err;
    const Profile& p = r.p(1);
    EXPECT_EQ(p.rkst[0], 0.0f);
    EXPECT_EQ(p.rkst[1], 25.0f);
    EXPECT_EQ(p.rkst[50], 25.0f);
    for (int k = 2; k <= 49; ++k) EXPECT_EQ(p.rkst[static_cast<std::size_t>(k)], 0.0f) << k;
    for (int k = 51; k <= holtemu::MAXPKT; ++k) EXPECT_EQ(p.rkst[static_cast<std::size_t>(k)], 0.0f) << k;
    EXPECT_EQ(r.err, crlf(kErrHead));
}

TEST(HoltemuPass, WeirTypeAtTheEndOfTheIntegerRange) {
    const PassRun r = pass({"PROFIL", "WEHR 2147483647 0.5 1 0 0 1", "ENDE"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.p(1).idp, 2147483647);
}

TEST(HoltemuPass, BankPoints) {
    const PassRun r = pass({
        "PROFIL", "GERINNE 4", "X-KOO  0 1 2 3", "LINKS 2", "RECHTS 4",
        "PROFIL", "GERINNE 4", "X-KOO  0 1 2 3", "LINKS 3", "RECHTS 3",   // equal: RU wins
        "PROFIL", "GERINNE 4", "X-KOO  0 1 2 3", "KS 1 2 3", "RECHTS 4",  // 4 is beyond the count 3
        "PROFIL", "GERINNE 4", "X-KOO  0 1 2 3", "LINKS 1",               // last profile, no ENDE
    });
    ASSERT_EQ(r.status, 0) << r.err;
    const auto codes = [&](int i) {
        std::string s;
        for (int k = 1; k <= 4; ++k) s += std::string(r.p(i).code(k)) + "|";
        return s;
    };
    EXPECT_EQ(codes(1), "  |LU|  |RU|");
    EXPECT_EQ(codes(2), "  |  |RU|  |");
    EXPECT_EQ(codes(3), "  |  |  |  |");
    EXPECT_EQ(codes(4), "LU|  |  |  |");
    EXPECT_EQ(r.err, crlf(kErrHead + "       DATEI-ENDE ERREICHT\n"));
}

TEST(HoltemuPass, VegetationClasses) {
    // the point number right-aligned in columns 13-16
    const auto line = [](int j, const char* name) {
        const std::string n = std::to_string(j);
        return pad(pad(pad("DVWK-K", 12) + std::string(4 - n.size(), ' ') + n, 21) + "    0", 33) + name;
    };
    std::deque<std::string> lines{"PROFIL", "GERINNE 10"};
    const char* names[] = {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "k1", "K9"};
    for (int j = 1; j <= 10; ++j) lines.push_back(line(j, names[j - 1]));
    lines.push_back("ENDE");
    const PassRun r = pass(lines);
    ASSERT_EQ(r.status, 0) << r.err;
    const float expect[][3] = {{0.02f, 0.02f, 0.007f}, {0.3f, 0.3f, 0.03f}, {0.2f, 0.2f, 0.045f},
                               {3.0f, 3.0f, 0.07f},    {6.0f, 6.0f, 0.35f}, {15.0f, 10.0f, 0.75f},
                               {7.0f, 7.0f, 3.5f},     {10.0f, 10.0f, 1.0f}, {0, 0, 0}, {0, 0, 0}};
    for (int j = 1; j <= 10; ++j) {
        EXPECT_EQ(r.p(1).ax[j], expect[j - 1][0]) << j;
        EXPECT_EQ(r.p(1).ay[j], expect[j - 1][1]) << j;
        EXPECT_EQ(r.p(1).dp[j], expect[j - 1][2]) << j;
    }
}

TEST(HoltemuPass, ClassTableKeepsItsOwnNumbering) {
    // A class defined after a KS-ZON line takes the next free entry.
    const PassRun r = pass({
        "KS-DEF AAA  10.0     0.0",
        "PROFIL",
        pad(pad("KS-ZONE", 12) + "  40", 33) + "AAA",
        "KS-DEF BBB  20.0     0.0",
        pad(pad("KS-ZONE", 12) + "  41", 33) + "BBB",
        pad(pad("KS-ZONE", 12) + "  42", 33) + "AAA",
        "ENDE",
    });
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.p(1).rkst[40], 10.0f);
    EXPECT_EQ(r.p(1).rkst[41], 20.0f);
    EXPECT_EQ(r.p(1).rkst[42], 10.0f);
}

// A line that cannot be read ends the run: the line reader's records (the
// name cut to 12 characters, the line before), then the file, the line's
// number and the station of the profile being read. No line is taken up
// twice.
TEST(HoltemuPass, ReadErrorEndsTheRun) {
    const PassRun r = pass({"PROFIL", "KILOMETER 2.25", "<error>", "PROFIL", "ENDE"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.t->nprof, 1);
    EXPECT_EQ(r.left, 2u);
    EXPECT_EQ(r.err, crlf(kErrHead + " **** Lesefehler Datei X.QPR        ****\n " + pad("KILOMETER 2.25", 90) +
                          "\n      Datei : X.QPR\n      Zeile :            3\n"
                          "      Station :                2250.0     \n"));
}

// A number across an edge of its field: a digit, sign or point on both
// sides of the edge. A value wholly inside, or text beside the field, is
// no such number.
TEST(HoltemuStraddles, NumbersAcrossTheEdgesOfAField) {
    struct Case {
        const char* line;
        int from, to;
        bool straddles;
    };
    const Case cases[] = {
        {"X-KOO 10.0 12.0", 8, 0, true},       // 1 in column 7, 0 in column 8
        {"X-KOO  10.0 12.0", 8, 0, false},     // the value starts in its field
        {"Y-KOO 3 2 3 4", 8, 0, false},        // the 3 stands before the field, not across its edge
        {"X-KOO -1.5", 8, 0, true},            // a sign before the field
        {"X-KOO .5", 8, 0, true},              // a point before the field
        {"ABFLUSS           125.5", 8, 20, true},
        {"ABFLUSS      1234.567", 8, 20, true},
        {"ABFLUSS      1234.5", 8, 20, false},  // ends in column 19
        {"ABFLUSS       1234.5", 8, 20, false},  // ends in column 20
        {"ABFLUSS       12.5 m3/s", 8, 20, false},  // a unit after the field
        {"ABFLUSS 1", 8, 20, false},           // the line ends inside the field
        {"KS-DEF RAS  25.000001", 12, 18, true},
        {"KS-DEF RAS 25.0", 12, 18, false},    // 2 in column 12, a blank before it
        {"", 8, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(holtemu::straddles(c.line, c.from, c.to), c.straddles) << c.line;
}

// A value written between a value block's keyword and its field (column 8)
// would be passed over: the line does not read.
TEST(HoltemuStraddles, NumbersBetweenTheKeywordAndItsField) {
    struct Case {
        const char* line;
        bool ahead;
    };
    const Case cases[] = {
        {"Y-KOO 3 2 3 4", true},  {"X-KOO  10.0 12.0", false}, {"AX 1.5 2.5", true},
        {"DP     0.5", false},    {"AY    -1", true},          {"X-KOO", false},
        {"AX   ", false},         {"X-KOO  .5", false},
    };
    for (const Case& c : cases) EXPECT_EQ(holtemu::ahead_of_field(c.line, 3, 8), c.ahead) << c.line;
}

// A keyword line whose number straddles its field's first or last column
// does not read: the run ends naming the file, the line and the station.
TEST(HoltemuPass, NumberAcrossAnEdgeOfItsFieldEndsTheRun) {
    struct Case {
        std::deque<std::string> lines;
        std::string tail;  // the error file after the read-error record
    };
    const std::string station = "      Station :                1500.0     \n";
    const Case cases[] = {
        {{"PROFIL", "KILOMETER 1.5", "GERINNE 2", "X-KOO 10.0 12.0"}, "      Zeile :            4\n" + station},
        {{"PROFIL", "KILOMETER 1.5", "GERINNE 2", "Y-KOO 15.5 16.0"}, "      Zeile :            4\n" + station},
        {{"PROFIL", "KILOMETER 1.5", "GERINNE 2", "X-KOO  0 1", "AX    1.5 2.5"}, "      Zeile :            5\n" + station},
        {{"PROFIL", "KILOMETER 1.5", "GERINNE 4", "X-KOO  0 1 2 3", "Y-KOO 3 2 3 4"}, "      Zeile :            5\n" + station},
        {{"PROFIL", "KILOMETER 1.5", "GERINNE 2", "X-KOO  0 1", "AX 1.5 2.5"}, "      Zeile :            5\n" + station},
        {{"PROFIL", "KILOMETER 1.5", "GERINN12"}, "      Zeile :            3\n" + station},
        {{"PROFIL", "KILOMETER12.5"}, "      Zeile :            2\n      Station :                   0.0     \n"},
        {{"KS-DEF RAS  25.000001"}, "      Zeile :            1\n"},
        {{"PROFIL", "KILOMETER 1.5", pad("DVWK-K", 14) + "1234          K1"}, "      Zeile :            3\n" + station},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        const PassRun r = pass(c.lines);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, crlf(kErrHead + " *****  Lesefehler Datei " + pad("X.QPR", 60) + " ****\n" + c.tail));
    }
}

}  // namespace
