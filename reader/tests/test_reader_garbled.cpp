// Bad input: random bytes, garbled and truncated data sets, over-long
// lines, huge counts and values. The reader must end cleanly with its
// messages, never crash or touch memory it does not own (these tests also
// run under AddressSanitizer and UndefinedBehaviorSanitizer).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "reader/tests/reader_testkit.hpp"

namespace {

using wsptest::rec;
using wsptest::rj;

// Reads the text as a data set (with the network table) and checks what
// every run must leave: a valid acceptance flag, a code of an accepted line,
// a profile count the data model holds.
void read_and_check(const std::string& lwa, const std::string& what) {
    SCOPED_TRACE(what);
    const auto r = wsptest::read_data_set(lwa, wsp::ReaderSettings(), true);
    const wsp::Comwsp& c = *r.c;
    EXPECT_TRUE(c.NPR == 1 || c.NPR == 0 || c.NPR == -1) << c.NPR;
    EXPECT_TRUE(c.KARTE == "99" || c.KARTE == "40" || c.KARTE == "50" || c.KARTE == "14" ||
                (c.KARTE >= "10" && c.KARTE <= "99"))
        << c.KARTE;
    EXPECT_GE(c.IE, 0);
    EXPECT_LE(c.IE, c.lim.maxprf);
    const std::string name = c.NAMDAT.substr(0, c.NAMDAT.find("/DATA.LWA"));
    std::filesystem::remove_all(name);
}

std::vector<std::string> fixtures() {
    std::vector<std::string> v;
    for (const char* f : {"frame_listing", "frame_missing", "struct_shapes", "struct_weirs"})
        v.push_back(wsptest::data_file(std::string(f) + ".lwa"));
    return v;
}

TEST(ReaderGarbled, RandomBytes) {
    std::mt19937 rng(20260101);
    for (int k = 0; k < 40; ++k) {
        std::string s(1 + rng() % 3000, ' ');
        for (char& ch : s) ch = static_cast<char>(rng() % 5 == 0 ? '\n' : rng() % 256);
        read_and_check(s, "random bytes " + std::to_string(k));
    }
}

// Random bytes behind a valid record code, so that every record reader
// gets garbage in its fields.
TEST(ReaderGarbled, RandomFieldsBehindValidCodes) {
    static const char* codes[] = {"10", "11", "12", "13", "14", "15", "16", "20", "21", "22", "23", "24",
                                  "25", "26", "27", "28", "29", "30", "40", "50", "CC", "95"};
    std::mt19937 rng(7);
    const std::string chars = "0123456789 .-+EeDdx*";
    for (int k = 0; k < 60; ++k) {
        std::string s = wsptest::header(static_cast<int>(rng() % 3), 1 + static_cast<int>(rng() % 8),
                                        static_cast<int>(rng() % 12));
        const int lines = 5 + static_cast<int>(rng() % 80);
        for (int n = 0; n < lines; ++n) {
            std::string line = codes[rng() % (sizeof codes / sizeof *codes)];
            const int len = static_cast<int>(rng() % 130);
            for (int j = 0; j < len; ++j) line += chars[rng() % chars.size()];
            s += line + "\n";
        }
        read_and_check(s, "random fields " + std::to_string(k));
    }
}

// Valid data sets with lines dropped, doubled, swapped, cut or flipped.
TEST(ReaderGarbled, MutatedDataSets) {
    std::mt19937 rng(99);
    const auto base = fixtures();
    for (int k = 0; k < 120; ++k) {
        std::vector<std::string> lines;
        const std::string& src = base[static_cast<std::size_t>(k) % base.size()];
        std::size_t pos = 0;
        while (pos < src.size()) {
            const std::size_t nl = src.find('\n', pos);
            lines.push_back(src.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
            pos = nl == std::string::npos ? src.size() : nl + 1;
        }
        const int edits = 1 + static_cast<int>(rng() % 6);
        for (int e = 0; e < edits && !lines.empty(); ++e) {
            const std::size_t i = rng() % lines.size();
            switch (rng() % 6) {
                case 0: lines.erase(lines.begin() + static_cast<long>(i)); break;
                case 1: lines.insert(lines.begin() + static_cast<long>(i), lines[i]); break;
                case 2: std::swap(lines[i], lines[rng() % lines.size()]); break;
                case 3: lines[i] = lines[i].substr(0, rng() % (lines[i].size() + 1)); break;
                case 4:
                    if (!lines[i].empty()) lines[i][rng() % lines[i].size()] = static_cast<char>(rng() % 256);
                    break;
                default: lines[i] += std::string(rng() % 300, static_cast<char>('0' + rng() % 10)); break;
            }
        }
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        if (rng() % 4 == 0) s = s.substr(0, rng() % (s.size() + 1));  // truncated file
        read_and_check(s, "mutation " + std::to_string(k));
    }
}

// Counts and values at and beyond the limits of the data model and of the
// listing fields.
TEST(ReaderGarbled, HugeCountsAndValues) {
    auto p20 = [](const std::string& st, const std::string& ipe, const std::string& ivz = "") {
        return rec("20", {{3, rj(st, 10)}, {13, rj(ipe, 4)}, {17, "   10.00"}, {25, "   10.00"}, {33, "   10.00"},
                          {67, rj(ivz, 4)}}) +
               "\n";
    };
    auto p21 = [](const std::string& idp, const std::string& ikd, const std::string& rhk = "    1.00") {
        return rec("21", {{13, "   10.00"}, {21, "   30.00"}, {29, "   30.00"}, {37, "   30.00"}, {53, "  100.00"},
                          {61, rhk}, {77, idp}, {79, ikd}}) +
               "\n";
    };
    const std::string first = p20("9000.00", "2") +
                              rec("21", {{13, "   10.00"}, {21, "   30.00"}, {29, "   30.00"}, {37, "   30.00"}}) +
                              "\n" + rec("30", {{3, "   9000.00"}, {25, "     100.000"}, {38, "PA"}}) + "\n" +
                              rec("30", {{3, "   9000.00"}, {13, "      10.000"}, {25, "     100.000"}, {38, "PE"}}) +
                              "\n";
    // Many fill-height profiles with table numbers far beyond the tables
    // the data model holds, each with 25 rows.
    std::string tables;
    for (int k = 0; k < 40; ++k) {
        tables += p20(std::to_string(8000 - k) + ".00", k % 2 ? "9999" : "") + p21("15", k % 3 ? "20" : "99");
        for (int row = 0; row < 25; ++row) tables += rec("25", {{17, "  1.0E30"}, {25, "-1.0E+30"}}) + "\n";
    }
    read_and_check(wsptest::header(5, 1, 9999) + first + tables + "40\n", "fill-height tables");

    // Stations, radii and counts that do not fit their listing fields.
    const std::string wild = first + p20("1.0E30", "9999", "-999") + p21("13", "  ", "  1.0E30") +
                             p20("-1.0E30", "-999", "9999") + p21("16", "  ", " -1.0E30") +
                             p20("1.0D-30", "0") + p21("20", "  ", "  1.0E30") + p20("   1.0E38", "2") +
                             p21("14", "  ") + rec("24", {{21, "  1.0E38"}, {29, " -1.0E38"}}) + "\n" +
                             p20("3.0E38", "2") + p21("17", "  ") + "28" + std::string(200, '9') + "\n" +
                             p20("123", "2") + p21("72", "  ") + rec("29", {{17, "1.0E38"}, {49, "-1.0E38"}}) +
                             "\n40\n";
    for (const char* digits : {"000", "001", "003"})
        read_and_check(wsptest::header(1, 3, 5, digits) + wild, std::string("wild values ") + digits);

    // More than 1000 points, a branch index of every value, a long network
    // table.
    std::string many = wsptest::header(1, 1, 3) + first + p20("8000.00", "1000", "31");
    for (int j = 0; j < 1005; ++j)
        many += rec("30", {{3, "   8000.00"}, {13, rj(std::to_string(j) + ".0", 12)}, {25, "     100.000"}}) + "\n";
    many += p20("7000.00", "2", "1") + first.substr(first.find('\n') + 1);
    for (int n = 1; n <= 40; ++n)
        many += rec("50", {{3, rj(std::to_string(n), 3)}, {6, rj(std::to_string(n * 37 % 50 - 5), 5)},
                           {16, rj(std::to_string(n + 1), 5)}, {26, "  -1.0E30"}}) +
                "\n";
    read_and_check(many + "40\n", "many points and network lines");
}

}  // namespace
