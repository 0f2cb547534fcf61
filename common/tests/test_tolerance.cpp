// Values kept as read compared within a tolerance, at the tolerance's edges.
#include "common/tolerance.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct Pair {
    double a, b, tolerance;
    bool closer, within;
};

TEST(Tolerance, DecimalValuesAtTheEdges) {
    const Pair cases[] = {
        {12.30, 12.31, 0.01, false, true},            // exactly the tolerance apart
        {100.01, 100.02, 0.01, false, true},           // the double difference is just under 0.01
        {300000.00, 300000.01, 0.01, false, true},     // at 300 km
        {300000.00, 300000.005, 0.01, true, true},
        {300000.00, 300000.005, 0.005, false, true},   // pairing within 0.005 m
        {300000.00, 300000.006, 0.005, false, false},
        {1000000.00, 1000000.50, 0.01, false, false},
        {5.0, 4.95, 0.05, false, true},
        {5.0, 4.951, 0.05, true, true},
        {-150000.10, -150000.10, 0.001, true, true},
        {0.1, 0.2, 0.1, false, true},                  // float-rounded constants hung here
    };
    for (const Pair& p : cases) {
        EXPECT_EQ(tol::closer(p.a, p.b, p.tolerance), p.closer) << p.a << " " << p.b << " " << p.tolerance;
        EXPECT_EQ(tol::closer(p.b, p.a, p.tolerance), p.closer) << p.b << " " << p.a << " " << p.tolerance;
        EXPECT_EQ(tol::within(p.a, p.b, p.tolerance), p.within) << p.a << " " << p.b << " " << p.tolerance;
    }
}

// Values beyond real data and values that are no number compare without
// overflow: far apart, never the same.
TEST(Tolerance, ValuesBeyondRealData) {
    const double nan = std::nan("");
    const double huge[] = {1.0e300, -1.0e300, 9.3e12, -9.3e12, nan};
    for (const double h : huge) {
        EXPECT_FALSE(tol::closer(h, 0.0, 0.01)) << h;
        EXPECT_FALSE(tol::within(0.0, h, 0.01)) << h;
        EXPECT_FALSE(tol::same_step(h, 0.0, 0.01)) << h;
    }
    EXPECT_TRUE(tol::within(1.0e300, 1.0e300, 0.01));  // the same value far beyond is the same
    EXPECT_FALSE(tol::closer(1.0e300, -1.0e300, 0.01));
    EXPECT_TRUE(tol::closer(4.0e12, 4.0e12 + 0.001, 0.01));  // 4000 million km still to the micrometre
}

TEST(Tolerance, SameCentimetre) {
    struct Case {
        double a, b;
        bool same;
    };
    const Case cases[] = {
        {100.01, 100.02, false},          {150000.00, 150000.60, false}, {1000000.00, 1000000.50, false},
        {150000.004, 150000.00, true},    {150000.005, 150000.01, true}, {150000.005, 150000.00, false},
        {-12.345, -12.35, true},          {-12.344, -12.34, true},       {12345.10, 12345.1000001, true},
    };
    for (const Case& c : cases) EXPECT_EQ(tol::same_step(c.a, c.b, 0.01), c.same) << c.a << " " << c.b;
    EXPECT_EQ(tol::steps(62871.75, 0.1), 628718);
    EXPECT_EQ(tol::steps(0.25, 0.1), 3);
    EXPECT_EQ(tol::steps(-0.25, 0.1), -3);
}

}  // namespace
