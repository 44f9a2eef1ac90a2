/*
 * Checks globeCheck for globe, lift-check and stop-check valves, which share one seated-valve
 * calculation and differ here in their flow coefficients and in the name their reports carry. The
 * loss is worked out at the seat, referred to the valve and then to the associated pipe; Cv2 and
 * Cv3 follow from those losses for a globe valve and stay 0 for the two check valves. Inputs are
 * first brought within their limits and returned in valve.worked, while an invalid one yields a
 * single report and zero results. Most numbers are compared as printed text, six decimals in a
 * field of 13.
 */
#include "vantrosk/piping/globe_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

// The diameters are in inches, so a 4 in bore has a relative roughness of 12 × 0.00015 / 4 =
// 0.00045.
constexpr float kE = 0.00015f;  // commercial steel, ft

// Expected values are text, so a row can also state that a number does not fit: 1000000 or more
// needs over 13 characters and prints as asterisks. Two later tests declare their own Case, which
// hides this one.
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
    // Cv3 equals Cv2 for a pipe twice the valve because d² grows 4 times and √Kt3 also grows 4
    // times. In the vanishing-seat row Kt2 is about 4.07e10, too wide to print, yet 478.4 / √Kt2
    // still gives 0.002372.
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
        // This length is Kt2 over the friction factor at the valve, not the L/D given: the reduced
        // seat turns 340 into 19.906466 / 0.016478, about 1208.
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
    // 3.14159 × 4² / 4; a fuller pi would print 12.566371.
    EXPECT_EQ(f13_6(r.valve.a2), "    12.566360");
    EXPECT_EQ(f13_6(r.valve.at2.eD), "     0.000450");
    // 340 diameters of 4 in, in feet: 340 × 4 / 12, with the last digits showing single precision.
    EXPECT_EQ(f13_6(r.valve.length2.EqvL), "   113.333328");
}

TEST(GlobeCheck, AssociatedPipeEqualToTheValveGivesIdenticalBlocks) {
    const GlobeCheckResult r =
        globeCheck({.kind = GlobeCheckValve::Globe, .valve = {.LD = 340, .d1 = 3, .d2 = 4, .d3 = 4, .e = kE}});
    // Compared as floats, not as printed text: with d3 equal to d2 both blocks must agree to the
    // last bit, even with a reduced seat.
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
    // Stops the test before begin() is dereferenced on an empty list.
    ASSERT_FALSE(r.valve.reports.empty());
    EXPECT_EQ(r.valve.reports.begin()->kind, Report::Kind::RatioAboveOne);
    // beta 2, beta to the fourth 16.
    EXPECT_EQ(f13_6(r.valve.Kt2), f13_6(r.valve.Kt1 / 16.0f));
}

// The dialogue's limits are the valve's own: a seat of 0.01 in or less is a
// full bore, an L/D below 0.000001 is worked out as 0.000001, no associated
// pipe is the valve's own, and a roughness of 0 is worked out as 0.000001.
TEST(GlobeCheck, WorksOutItsInputsWithinTheirLimits) {
    struct Case {
        const char* name;
        SeatedValveInputs in;
        SeatedValveInputs worked;
    };
    // The rows at 0.01 and 0.0101 pin the seat limit as inclusive: the first is worked out as d2,
    // the second is kept as given.
    const std::vector<Case> cases = {
        {"full bore",
         {.LD = 340, .d1 = 0.01f, .d2 = 4, .d3 = 4, .e = kE},
         {.LD = 340, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE}},
        {"a seat just above 0.01 in",
         {.LD = 340, .d1 = 0.0101f, .d2 = 4, .d3 = 4, .e = kE},
         {.LD = 340, .d1 = 0.0101f, .d2 = 4, .d3 = 4, .e = kE}},
        {"no L/D", {.LD = 0, .d1 = 3, .d2 = 4, .d3 = 4, .e = kE}, {.LD = kTiny, .d1 = 3, .d2 = 4, .d3 = 4, .e = kE}},
        {"an L/D below 0.000001",
         {.LD = 1e-7f, .d1 = 3, .d2 = 4, .d3 = 4, .e = kE},
         {.LD = kTiny, .d1 = 3, .d2 = 4, .d3 = 4, .e = kE}},
        {"no associated pipe",
         {.LD = 340, .d1 = 3, .d2 = 4, .d3 = 0, .e = kE},
         {.LD = 340, .d1 = 3, .d2 = 4, .d3 = 4, .e = kE}},
        {"smooth", {.LD = 340, .d1 = 3, .d2 = 4, .d3 = 4, .e = 0}, {.LD = 340, .d1 = 3, .d2 = 4, .d3 = 4, .e = kTiny}},
    };
    for (const Case& c : cases) {
        const GlobeCheckResult r = globeCheck({.kind = GlobeCheckValve::StopCheck, .valve = c.in});
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.valve.worked.LD, c.worked.LD) << c.name;
        EXPECT_EQ(r.valve.worked.d1, c.worked.d1) << c.name;
        EXPECT_EQ(r.valve.worked.d2, c.worked.d2) << c.name;
        EXPECT_EQ(r.valve.worked.d3, c.worked.d3) << c.name;
        EXPECT_EQ(r.valve.worked.e, c.worked.e) << c.name;
        // The result type is shared with the gate and ball valves, which have a seat angle; these
        // inputs have none, so it stays 0.
        EXPECT_EQ(r.valve.theta, 0.0f) << c.name;
        // Raising an L/D to its minimum is silent, unlike a gate valve's angle held to 180, which
        // does raise this report.
        EXPECT_FALSE(r.valve.reports.has(Report::Kind::Held)) << c.name;
    }
    // A valve with no L/D: coefficients near 0, not an error.
    const GlobeCheckResult none =
        globeCheck({.kind = GlobeCheckValve::Globe, .valve = {.LD = 0, .d1 = 4, .d2 = 4, .d3 = 4, .e = kE}});
    // The L/D is raised to 0.000001, so Kt2 is about 1.6e-8: it prints as zero but is not zero,
    // which keeps the division by √Kt2 finite.
    EXPECT_EQ(f13_6(none.valve.Kt2), "     0.000000");
    // Only the sign is checked, as the value is about 3.7 million and would not fit the printed
    // field.
    EXPECT_GT(none.Cv2, 0.0f);
}

TEST(GlobeCheck, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        GlobeCheckInputs in;
        const char* sentence;
    };
    const float nan = std::nanf("");
    // The brace order is LD, d1, d2, d3, e. The kind chooses the prefix of the sentence, and a
    // kind outside the enumeration is reported under STPCHK.
    const std::vector<Case> cases = {
        {"negative L/D", {GlobeCheckValve::Globe, {-340, 3, 4, 4, kE}}, "GLBVLV: ld = -340 must be 0 or more."},
        {"NaN seat", {GlobeCheckValve::LiftCheck, {340, nan, 4, 4, kE}}, "LFTCHK: d1 is not a finite number."},
        {"negative valve",
         {GlobeCheckValve::StopCheck, {340, 3, -4, 4, kE}},
         "STPCHK: d2 = -4 must be greater than 0."},
        {"infinite pipe",
         {GlobeCheckValve::Globe, {340, 3, 4, INFINITY, kE}},
         "GLBVLV: d3 = inf is not a finite number."},
        {"a kind of none",
         {static_cast<GlobeCheckValve>(7), {340, 3, 4, 4, kE}},
         "STPCHK: kind = 7 is not one of its choices."},
    };
    for (const Case& c : cases) {
        const GlobeCheckResult r = globeCheck(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        // The reports sit in the nested valve result, and the lines below index the first one, so
        // a wrong count must end the test.
        ASSERT_EQ(r.valve.reports.size(), 1) << c.name;
        EXPECT_EQ(r.valve.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(describe(r.valve.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.valve.Kt2, 0.0f) << c.name;
        // The flow coefficient must stay 0 as well: dividing by the square root of an uncomputed
        // Kt2 of 0 would give infinity.
        EXPECT_EQ(r.Cv2, 0.0f) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk
