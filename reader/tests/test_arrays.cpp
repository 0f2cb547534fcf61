// The checked arrays of the data model: bounds, clearing (which writes a
// row only when it is used afterwards), copies, and the reuse of their
// storage by a later model of the same process.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "reader/comwsp.hpp"

namespace {

TEST(Arrays, FillGivesEveryElementTheValueAndWritesStayUntilTheNextFill) {
    wsp::Arr2<float> a(4, 3, 7.0f);
    const wsp::Arr2<float>& ca = a;
    a(2, 3) = 1.5f;
    a.row(4)[0] = 2.5f;
    EXPECT_EQ(ca(1, 1), 7.0f);
    EXPECT_EQ(ca(2, 3), 1.5f);
    EXPECT_EQ(ca(4, 1), 2.5f);
    EXPECT_EQ(a(4, 2), 7.0f);

    for (const float x : {0.0f, -0.0f, 7.0f, 7.0f}) {
        a.fill(x);
        a(3, 2) = 9.0f;
        for (long i = 1; i <= 4; ++i)
            for (long j = 1; j <= 3; ++j) {
                const float want = i == 3 && j == 2 ? 9.0f : x;
                EXPECT_EQ(ca(i, j), want) << i << "," << j;
                EXPECT_EQ(std::signbit(ca(i, j)), std::signbit(want));
                EXPECT_EQ(a(i, j), want) << i << "," << j;
                EXPECT_EQ(a.row(i)[j - 1], want);
            }
    }
    // Assigned anew with the same shape: the new value everywhere.
    a.assign(4, 3, 1.0f);
    for (long i = 1; i <= 4; ++i) EXPECT_EQ(ca(i, 3), 1.0f);
    a.assign(2, 5, 4.0f);
    EXPECT_EQ(a.size1(), 2);
    EXPECT_EQ(a.size2(), 5);
    EXPECT_EQ(ca(2, 5), 4.0f);
}

// A new array holds its value everywhere, whichever way it is read, also
// for a plain record (which default construction would leave undefined):
// its storage takes the value row by row as the rows are first used.
TEST(Arrays, ANewArrayHoldsItsValueEverywhere) {
    struct Plain {
        char code[2];
        float v;
    };
    wsp::Arr2<Plain> p(5, 4, Plain{{'L', 'U'}, 2.5f});
    const wsp::Arr2<Plain>& cp = p;
    p(3, 2).v = 1.0f;
    for (long i = 1; i <= 5; ++i)
        for (long j = 1; j <= 4; ++j) {
            const float want = i == 3 && j == 2 ? 1.0f : 2.5f;
            EXPECT_EQ(cp(i, j).v, want) << i << "," << j;
            EXPECT_EQ(cp(i, j).code[1], 'U');
            EXPECT_EQ(p.row(i)[j - 1].v, want);
            EXPECT_EQ(p(i, j).code[0], 'L');
        }
    wsp::Arr1<double> d(6, -3.0);
    const wsp::Arr1<double>& cd = d;
    EXPECT_EQ(cd(6), -3.0);
    EXPECT_EQ(d(1), -3.0);
    std::unique_ptr<wsp::Comwsp> c = wsp::make_comwsp(wsp::Limits());
    EXPECT_EQ(c->Y(1000, 1000), 0.0f);
    EXPECT_EQ(c->MFB(1000), "  ");
    EXPECT_EQ(c->HW(1, 1), 0.0);
}

TEST(Arrays, IndicesOutsideTheBoundsThrow) {
    wsp::Arr2<int> a(3, 2, 0);
    wsp::Arr1<std::string> s(2, "ab");
    const wsp::Arr2<int>& ca = a;
    for (const auto& [i, j] : {std::pair{0L, 1L}, {4L, 1L}, {1L, 0L}, {1L, 3L}, {-1L, 1L}}) {
        EXPECT_THROW(a(i, j), std::out_of_range);
        EXPECT_THROW(ca(i, j), std::out_of_range);
    }
    EXPECT_THROW(a.row(4), std::out_of_range);
    EXPECT_THROW(s(0), std::out_of_range);
    EXPECT_THROW(s(3), std::out_of_range);
    EXPECT_EQ(s(2), "ab");
}

TEST(Arrays, ACopyHoldsTheValuesOfTheOriginal) {
    wsp::Arr1<std::string> s(3, "  ");
    s(2) = "LU";
    s.fill("xx");
    s(3) = "RU";
    const wsp::Arr1<std::string> copy = s;
    EXPECT_EQ(copy(1), "xx");
    EXPECT_EQ(copy(2), "xx");
    EXPECT_EQ(copy(3), "RU");
    wsp::Arr1<std::string> moved = std::move(s);
    EXPECT_EQ(moved(3), "RU");
    EXPECT_EQ(moved(1), "xx");
}

// A model made after another one in a process that reuses the storage
// starts as clear as the first one did, whatever the first one held.
TEST(Arrays, ReusedStorageStartsClear) {
    wsp::reuse_array_storage(true);
    wsp::Limits lim;
    lim.maxprf = 20;
    lim.maxpts = 30;
    for (int run = 0; run < 3; ++run) {
        std::unique_ptr<wsp::Comwsp> c = wsp::make_comwsp(lim);
        for (long i = 1; i <= 20; ++i) {
            EXPECT_EQ(c->Y(i, 30), 0.0f) << run;
            EXPECT_EQ(c->KFLAG(i, 1), 0) << run;
            EXPECT_EQ(c->PLOTEX(i), std::string(40, ' ')) << run;
            EXPECT_EQ(c->X(i), 0.0f) << run;
            EXPECT_EQ(c->HW(i, 7), 0.0) << run;
        }
        EXPECT_EQ(c->IE, 0);
        for (long i = 1; i <= 20; ++i) {
            c->Y(i, 30) = 5.0f;
            c->KFLAG(i, 1) = 3;
            c->PLOTEX(i) = "text";
            c->X(i) = 1.0f;
            c->HW(i, 7) = 2.0;
        }
        c->IE = 20;
        c->KFLAG.fill(1);
        EXPECT_EQ(c->KFLAG(5, 1), 1);
    }
    wsp::reuse_array_storage(false);
}

}  // namespace
