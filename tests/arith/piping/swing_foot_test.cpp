#include "vantrosk/piping/swing_foot.h"

#include <gtest/gtest.h>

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

struct UptakeCase {
    const char* name;
    float answer, d1, d2;
    bool valid;
    float d1After, d2After;
};

TEST(SwingFoot, UptakeDiameterMustBeOneToDivideBy) {
    const UptakeCase cases[] = {
        {"Enter after a run (d2 is 0)", 0, 4, 0, false, 4, 0},
        {"a diameter entered becomes the seat too", 4, 2, 0, true, 4, 4},
        {"a negative answer replaces d2 but is refused", -3, 4, 0, false, 4, -3},
        {"too small", 0.0000005f, 4, 0, false, 4, 0.0000005f},
        {"the smallest diameter allowed", kTiny, 4, 0, true, kTiny, kTiny},
        {"Enter on a valid d2 keeps it and makes it the seat", 0, 2, 4, true, 4, 4},
        {"Enter on a refused d2 is refused again", 0, 4, -3, false, 4, -3},
    };
    for (const UptakeCase& c : cases) {
        const UptakeDiameters u = uptakeAnswer(c.answer, c.d1, c.d2);
        EXPECT_EQ(u.valid, c.valid) << c.name;
        EXPECT_EQ(u.d1, c.d1After) << c.name;
        EXPECT_EQ(u.d2, c.d2After) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk
