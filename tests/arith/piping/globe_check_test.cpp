#include "vantrosk/piping/globe_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/printed.h"

namespace vantrosk {
namespace {

constexpr float kE = 0.00015f;  // commercial steel, ft

struct Case {
    const char* name;
    GlobeCheckValve kind;
    SeatedValveInputs in;
    const char* Kt2;
    const char* LD2;
    const char* Kt3;
    const char* Cv2;
    const char* Cv3;
};

TEST(GlobeCheck, CoefficientsAndFlowCoefficients) {
    const Case cases[] = {
        // Full bore, L/D 340: Kt2 = 340 × fT2 = 340 × 0.016478, Cv = 29.9 × 16 / √Kt2.
        {"full-bore globe valve",
         GlobeCheckValve::Globe,
         {.LD = 340, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE},
         "     5.602603",
         "   340.000000",
         "     5.602603",
         "   202.113937",
         "   202.113937"},
        // The same valve under the check-valve entries: no flow coefficients.
        {"full-bore lift-check valve",
         GlobeCheckValve::LiftCheck,
         {.LD = 340, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE},
         "     5.602603",
         "   340.000000",
         "     5.602603",
         "     0.000000",
         "     0.000000"},
        {"full-bore stop-check valve",
         GlobeCheckValve::StopCheck,
         {.LD = 340, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE},
         "     5.602603",
         "   340.000000",
         "     5.602603",
         "     0.000000",
         "     0.000000"},
        {"an L/D of 55.5",
         GlobeCheckValve::Globe,
         {.LD = 55.5f, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE},
         "     0.914543",
         "    55.500000",
         "     0.914543",
         "   500.252441",
         "   500.252441"},
        // A pipe twice the valve diameter: Kt3 = 16 × Kt2, and Cv3 = Cv2.
        {"pipe twice the valve",
         GlobeCheckValve::Globe,
         {.LD = 340, .d1 = 4, .d2 = 4, .d3 = 8, .e = kE},
         "     5.602603",
         "   340.000000",
         "    89.641647",
         "   202.113937",
         "   202.113937"},
        // Reduced seat 3 in a 4 in valve: formula 7 with beta 0.75,
        // (Kt1 + 0.75 × (0.5 × 0.4375 + 0.4375²)) / 0.31640625.
        {"reduced seat",
         GlobeCheckValve::Globe,
         {.LD = 340, .d1 = 3, .d2 = 4, .d3 = 4, .e = kE},
         "    19.906466",
         "  1208.045288",
         "    19.906466",
         "   107.224518",
         "   107.224518"},
        // A vanishing seat (a1/a2 = 0.000025): a loss too large for the
        // field, with its small flow coefficient (it once gave 0 for both).
        {"vanishing seat",
         GlobeCheckValve::Globe,
         {.LD = 340, .d1 = 0.02f, .d2 = 4, .d3 = 4, .e = kE},
         "*************",
         "*************",
         "*************",
         "     0.002372",
         "     0.002372"},
    };
    for (const Case& c : cases) {
        const GlobeCheckResult r = globeCheck({.kind = c.kind, .valve = c.in});
        EXPECT_EQ(f13_6(r.valve.Kt2), c.Kt2) << c.name;
        EXPECT_EQ(f13_6(r.valve.length2.LD), c.LD2) << c.name;
        EXPECT_EQ(f13_6(r.valve.Kt3), c.Kt3) << c.name;
        EXPECT_EQ(f13_6(r.Cv2), c.Cv2) << c.name;
        EXPECT_EQ(f13_6(r.Cv3), c.Cv3) << c.name;
        EXPECT_TRUE(r.valve.reports.empty()) << c.name;
    }
}

TEST(GlobeCheck, FullBoreValveIsItsLDTimesTheFrictionFactor) {
    const GlobeCheckResult r =
        globeCheck({.kind = GlobeCheckValve::Globe, .valve = {.LD = 340, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE}});
    EXPECT_EQ(f13_6(r.valve.Kt2), f13_6(340.0f * r.valve.at2.fT));
    EXPECT_EQ(f13_6(r.Cv2), f13_6(29.9f * 4.0f * 4.0f / sqrtf(r.valve.Kt2)));
    EXPECT_EQ(f13_6(r.valve.ratios.diameterRatio), "     1.000000");
    EXPECT_EQ(f13_6(r.valve.a2), "    12.566360");
    EXPECT_EQ(f13_6(r.valve.at2.eD), "     0.000450");
    EXPECT_EQ(f13_6(r.valve.length2.EqvL), "   113.333328");
}

TEST(GlobeCheck, AssociatedPipeEqualToTheValveGivesIdenticalBlocks) {
    const GlobeCheckResult r =
        globeCheck({.kind = GlobeCheckValve::Globe, .valve = {.LD = 340, .d1 = 3, .d2 = 4, .d3 = 4, .e = kE}});
    EXPECT_EQ(r.valve.at2.eD, r.valve.at3.eD);
    EXPECT_EQ(r.valve.at2.fT, r.valve.at3.fT);
    EXPECT_EQ(r.valve.Kt2, r.valve.Kt3);
    EXPECT_EQ(r.valve.length2.LD, r.valve.length3.LD);
    EXPECT_EQ(r.valve.length2.EqvL, r.valve.length3.EqvL);
    EXPECT_EQ(r.Cv2, r.Cv3);
    EXPECT_EQ(f13_6(r.valve.d2ByD3), "     1.000000");
    EXPECT_EQ(f13_6(r.valve.a2ByA3), "     1.000000");
}

TEST(GlobeCheck, ASeatLargerThanTheValveIsReportedAndReferredByTheAreaRatio) {
    const GlobeCheckResult r =
        globeCheck({.kind = GlobeCheckValve::Globe, .valve = {.LD = 340, .d1 = 4, .d2 = 2, .d3 = 2, .e = kE}});
    ASSERT_FALSE(r.valve.reports.empty());
    EXPECT_EQ(r.valve.reports.begin()->kind, Report::Kind::RatioAboveOne);
    // beta 2, beta to the fourth 16.
    EXPECT_EQ(f13_6(r.valve.Kt2), f13_6(r.valve.Kt1 / 16.0f));
}

}  // namespace
}  // namespace vantrosk
