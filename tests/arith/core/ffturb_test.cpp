#include "vantrosk/core/ffturb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "screens/core/report_screens.h"
#include "support/console_fixture.h"
#include "support/printed.h"
#include "vantrosk/detail/friction_chart.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
namespace {

struct Case {
    float eD;
    const char* fT;  // as a result screen shows it, F13.6
    bool floored;
    bool outOfChart;
};

TEST(Ffturb, ReadsTheChartInLogLogForm) {
    const Case cases[] = {
        {0.001f, "     0.019953", false, false},    // a chart point: 10**-1.70
        {1.0E-07f, "     0.005623", false, false},  // the chart's first point, no floor
        {5.0E-08f, "     0.005623", true, false},   // raised to the floor, with the line holding 1
        {0.0f, "     0.005623", true, false},      {-0.5f, "     0.005623", true, false},
        {1.0f, "     4.677351", false, false},     // the chart's last point: 10**0.67
        {2.0f, "     1.000000", false, true},      // beyond the chart: reported, fT = 1
        {0.0009f, "     0.019437", false, false},  // e = 0.00015 ft, D = 2 in
        {0.0005f, "     0.016883", false, false},  // between chart points
    };
    for (const Case& c : cases) {
        Reports reports;
        EXPECT_EQ(f13_6(FFTURB(reports, c.eD)), c.fT) << c.eD;
        int floors = 0, failures = 0;
        for (const Report& r : reports) {
            floors += r.kind == Report::Kind::RoughnessFloor;
            failures += r.kind == Report::Kind::LookupFailure;
        }
        EXPECT_EQ(floors, c.floored ? 1 : 0) << c.eD;
        EXPECT_EQ(failures, c.outOfChart ? 1 : 0) << c.eD;
    }
}

TEST(Ffturb, BetweenChartPointsFollowsTheQuadraticThroughThreeNeighbours) {
    // log10(0.0005) lies between -4 and -3, nearer -3: the points -4, -3, -2.
    const float x = log10f(0.0005f);
    const float x1 = -4.0f, x2 = -3.0f, x3 = -2.0f;
    const float expected = -1.92f * (x - x2) * (x - x3) / ((x1 - x2) * (x1 - x3)) +
                           -1.70f * (x - x1) * (x - x3) / ((x2 - x1) * (x2 - x3)) +
                           -1.42f * (x - x1) * (x - x2) / ((x3 - x1) * (x3 - x2));
    Reports reports;
    EXPECT_NEAR(log10f(FFTURB(reports, 0.0005f)), expected, 1e-6f);
}

TEST(Ffturb, ReportsShowTheFloorLineAndTheErrorReport) {
    Reports reports;
    FFTURB(reports, 0.0f);
    FFTURB(reports, 2.0f);
    testing_support::ScriptedConsole s("\n");
    showReports(s.con, reports);
    EXPECT_EQ(s.shown(),
              "\n           1"
              "\n\x1b[31m   "
              "\nIn FFTURB: Error returned from LGRNG."
              "\n           Log10 RR=     0.30103 , Log10 fT=     0.00000 SUBSW= 3.\x1b[33m   "
              "\n\nPress Enter to Continue.");
    EXPECT_EQ(s.err.str(), "\nIn FFTURB at 0011.");
}

TEST(ResultRelations, TurnACoefficientIntoEquivalentLengths) {
    // K = 0.5 at D = 2 in, e = 0.00015 ft.
    Reports reports;
    const Friction f = detail::friction(reports, 0.00015f, 2.0f);
    EXPECT_EQ(f13_6(f.eD), "     0.000900");
    const EquivalentLength length = detail::equivalentLength(0.5f, 2.0f, f.fT);
    EXPECT_FLOAT_EQ(length.LD, 0.5f / f.fT);
    EXPECT_FLOAT_EQ(length.EqvL, 0.5f * 2.0f / (12.0f * f.fT));
    // As computed, however large: holding them to a field is the screens'.
    const EquivalentLength huge = detail::equivalentLength(1.0e9f, 1000.0f, 0.01f);
    EXPECT_FLOAT_EQ(huge.LD, 1.0e11f);
    EXPECT_FLOAT_EQ(huge.EqvL, 1.0e9f * 1000.0f / 0.12f);
}

// The friction chart is read by a short way that must find what LGRNG finds,
// bit for bit: every float around each whole number, a sweep of the chart,
// its ends and what lies beyond them.
TEST(FrictionChart, ReadsAsLGRNGReadsIt) {
    const detail::Chart chart = detail::frictionChart();
    std::vector<float> xs = {-7.5f, -7.0f, 0.0f, -0.0f, 1e-31f, -1e-31f, 1e-29f, 0.5f, INFINITY, -INFINITY, NAN};
    for (int whole = -7; whole <= 0; ++whole) {
        float up = static_cast<float>(whole), down = up;
        for (int i = 0; i < 2000; ++i) {
            xs.push_back(up = std::nextafter(up, 1.0f));
            xs.push_back(down = std::nextafter(down, -8.0f));
        }
    }
    for (float x = -7.25f; x <= 0.25f; x += 0.0001f) xs.push_back(x);
    for (float x : xs) {
        Reports direct, generic;
        float expected = -1.0f;
        const detail::Subsw status = detail::LGRNG(chart, x, 1, expected);
        const float got = detail::frictionLog(direct, x);
        ASSERT_TRUE(got == expected || (got != got && expected != expected)) << x;
        EXPECT_EQ(direct.size(), status == detail::Subsw::Ok ? 0 : 1) << x;
    }
}

}  // namespace
}  // namespace vantrosk
