#include "vantrosk/piping/swing_foot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/printed.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
namespace {

constexpr float kE = 0.00015f;  // commercial steel, ft

struct Case {
    const char* name;
    SeatedValveInputs in;
    const char* Kt2;
    const char* LD2;
    const char* Kt3;
};

TEST(SwingFoot, CoefficientsReferredToValveAndPipe) {
    const Case cases[] = {
        // Full-bore swing-check valve, L/D 100: Kt2 = 100 × fT2.
        {"full-bore swing check",
         {.LD = 100, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE},
         "     1.647824",
         "   100.000000",
         "     1.647824"},
        // Foot valve on a 4 in uptake, L/D 420: d1 = d2 = 4, Kt2 = 420 × fT2.
        {"foot valve",
         {.LD = 420, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE},
         "     6.920863",
         "   420.000000",
         "     6.920863"},
        // Seat 2 in, valve 4 in: the fourth power of the diameter ratio alone,
        // Kt2 = 16 × 100 × fT1.
        {"reduced seat",
         {.LD = 100, .d1 = 2, .d2 = 4, .d3 = 4, .e = kE},
         "    31.098785",
         "  1887.263306",
         "    31.098785"},
        // Associated pipe half the valve: Kt3 = Kt2 / 16.
        {"smaller pipe",
         {.LD = 100, .d1 = 4, .d2 = 4, .d3 = 2, .e = kE},
         "     1.647824",
         "   100.000000",
         "     0.102989"},
    };
    for (const Case& c : cases) {
        const SeatedValveResult r = swingFoot({.valve = c.in});
        EXPECT_EQ(f13_6(r.Kt2), c.Kt2) << c.name;
        EXPECT_EQ(f13_6(r.length2.LD), c.LD2) << c.name;
        EXPECT_EQ(f13_6(r.Kt3), c.Kt3) << c.name;
        EXPECT_TRUE(r.reports.empty()) << c.name;
    }
}

TEST(SwingFoot, FullBoreValveIsItsLDTimesTheFrictionFactor) {
    for (const float LD : {100.0f, 420.0f}) {
        const SeatedValveResult r = swingFoot({.valve = {.LD = LD, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE}});
        EXPECT_EQ(f13_6(r.Kt2), f13_6(LD * r.at2.fT)) << LD;
        EXPECT_EQ(r.Kt2, r.Kt3) << LD;
        EXPECT_EQ(r.length2.EqvL, r.length3.EqvL) << LD;
    }
}

// The valve diameter kept at 0 after a run comes back from INPDIA as
// 0.000001: the roughness is far beyond the chart there, and the seat far
// larger than the valve. Both are reported, in the order they arise.
TEST(SwingFoot, AVanishingValveDiameterIsReported) {
    const SeatedValveResult r = swingFoot({.valve = {.LD = 100, .d1 = 2, .d2 = kTiny, .d3 = 2, .e = kE}});
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.reports.end() - r.reports.begin(), 2);
    EXPECT_EQ(r.reports.begin()[0].kind, Report::Kind::LookupFailure);
    EXPECT_EQ(r.reports.begin()[1].kind, Report::Kind::RatioAboveOne);
    EXPECT_EQ(r.ratios.diameterRatio, 999999.0f);
    EXPECT_EQ(r.at2.fT, 1.0f);
}

TEST(SwingFoot, TheValveAndPipeAreasAreLimitedButNotTheSeat) {
    const SeatedValveResult r = swingFoot({.valve = {.LD = 100, .d1 = 2000, .d2 = 2000, .d3 = 2000, .e = kE}});
    EXPECT_EQ(r.a1, detail::circleArea(2000));
    EXPECT_EQ(r.a2, 999999.0f);
    EXPECT_EQ(r.a3, 999999.0f);
}

// The dialogue's limits are the valve's own: a swing check's seat of 0.01 in
// or less is a full bore; a foot valve's seat is its uptake, whatever d1
// says; an L/D below 0.000001 is worked out as 0.000001; no associated pipe
// is the valve's own.
TEST(SwingFoot, WorksOutItsInputsWithinTheirLimits) {
    struct Case {
        const char* name;
        SwingFootValve kind;
        SeatedValveInputs in;
        SeatedValveInputs worked;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"a full-bore swing check",
         SwingFootValve::SwingCheck,
         {.LD = 100, .d1 = 0.005f, .d2 = 4, .d3 = 4, .e = kE},
         {.LD = 100, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE}},
        {"a reduced swing check",
         SwingFootValve::SwingCheck,
         {.LD = 100, .d1 = 2, .d2 = 4, .d3 = 4, .e = kE},
         {.LD = 100, .d1 = 2, .d2 = 4, .d3 = 4, .e = kE}},
        {"a foot valve's seat is its uptake",
         SwingFootValve::Foot,
         {.LD = 420, .d1 = 2, .d2 = 4, .d3 = 4, .e = kE},
         {.LD = 420, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE}},
        {"a foot valve's d1 is not read",
         SwingFootValve::Foot,
         {.LD = 420, .d1 = nan, .d2 = 4, .d3 = 0, .e = 0},
         {.LD = 420, .d1 = 4, .d2 = 4, .d3 = 4, .e = kTiny}},
        {"no L/D",
         SwingFootValve::SwingCheck,
         {.LD = 0, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE},
         {.LD = kTiny, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE}},
    };
    for (const Case& c : cases) {
        const SeatedValveResult r = swingFoot({.kind = c.kind, .valve = c.in});
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.worked.LD, c.worked.LD) << c.name;
        EXPECT_EQ(r.worked.d1, c.worked.d1) << c.name;
        EXPECT_EQ(r.worked.d2, c.worked.d2) << c.name;
        EXPECT_EQ(r.worked.d3, c.worked.d3) << c.name;
        EXPECT_EQ(r.worked.e, c.worked.e) << c.name;
        EXPECT_EQ(r.theta, 0.0f) << c.name;
    }
}

TEST(SwingFoot, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        SwingFootInputs in;
        const char* sentence;
    };
    const Case cases[] = {
        {"negative seat", {SwingFootValve::SwingCheck, {100, -2, 4, 4, kE}}, "SWGCHK: d1 = -2 must be 0 or more."},
        {"zero uptake", {SwingFootValve::Foot, {420, 4, 0, 4, kE}}, "FTSVLV: d2 = 0 must be greater than 0."},
        {"infinite L/D", {SwingFootValve::Foot, {INFINITY, 4, 4, 4, kE}}, "FTSVLV: ld = inf is not a finite number."},
        {"a kind of neither",
         {static_cast<SwingFootValve>(7), {100, 4, 4, 4, kE}},
         "SWGCHK: kind = 7 is not one of its choices."},
    };
    for (const Case& c : cases) {
        const SeatedValveResult r = swingFoot(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.Kt2, 0.0f) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk
