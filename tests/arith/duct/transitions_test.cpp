// Duct contractions, expansions and equal-area transformations: the formula
// by kind and angle, worked through the areas of circular, rectangular or
// mixed sections, and the coefficient referred to both sections.
#include "vantrosk/duct/transitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/printed.h"
#include "vantrosk/detail/passages.h"

namespace vantrosk {
namespace {

constexpr float kCircular = 0.000001f;  // the width that marks a circular section

TEST(Transition, ChoosesTheFormulaByKindAndAngle) {
    struct Case {
        const char* name;
        Transition kind;
        float d1, w1, d2, w2, theta;
        const char *Co1, *Co2, *thetaUsed;
    };
    using T = Transition;
    const std::vector<Case> cases = {
        // 2 in to 1 in, Theta 180: formula 2 gives 0.5 × 0.75 / 0.0625.
        {"sudden contraction", T::Contraction, 1, 0, 2, 0, 180, "     0.375000", "     6.000000", "   180.000000"},
        {"sudden expansion", T::Expansion, 1, 0, 2, 0, 180, "     0.562500", "     9.000000", "   180.000000"},
        {"contraction at 45: formula 1", T::Contraction, 1, 0, 2, 0, 45, "     0.229610", "     3.673762",
         "    45.000000"},
        {"contraction above 45: formula 2", T::Contraction, 1, 0, 2, 0, 45.00001f, "     0.231980", "     3.711686",
         "    45.000011"},
        {"expansion at 45: formula 3", T::Expansion, 1, 0, 2, 0, 45, "     0.559675", "     8.954795", "    45.000000"},
        {"expansion above 45: formula 4", T::Expansion, 1, 0, 2, 0, 45.00001f, "     0.562500", "     9.000000",
         "    45.000011"},
        // A contraction above 180 is worked at 180; an expansion keeps its angle.
        {"contraction at 200", T::Contraction, 1, 0, 2, 0, 200, "     0.375000", "     6.000000", "   180.000000"},
        {"expansion at 200", T::Expansion, 1, 0, 2, 0, 200, "     0.562500", "     9.000000", "   200.000000"},
        {"no change of area, whatever the angle", T::Contraction, 2, 0, 2, 0, 30, "     0.000000", "     0.000000",
         "     0.000000"},
        // A 10 in circle into a 10 x 10 in square: the same hydraulic
        // diameter, a1/a2 = 0.785397, a loss like any other change of area.
        {"circle into its square", T::Expansion, 10, kCircular, 10, 10, 30, "     0.030991", "     0.050241",
         "    30.000000"},
        {"equal-area transformation", T::EqualArea, 10, 20, 0, 0, 30, "     0.150000", "     0.150000",
         "    30.000000"},
        {"equal-area, any angle", T::EqualArea, 10, kCircular, 0, 0, 200, "     0.150000", "     0.150000",
         "   200.000000"},
        // A vanishing a1 (a1/a2 at or below 0.001 once gave 0 and 0): Co1
        // keeps the formula's value, Co2 grows past its field.
        {"just above a1/a2 = 0.001", T::Contraction, 0.3163f, kCircular, 10, kCircular, 180, "     0.499500",
         "499043.562500", "   180.000000"},
        {"just below a1/a2 = 0.001", T::Contraction, 0.3162f, kCircular, 10, kCircular, 180, "     0.499500",
         "499675.562500", "   180.000000"},
        {"vanishing expansion", T::Expansion, 0.01f, kCircular, 10, kCircular, 180, "     0.999998", "*************",
         "   180.000000"},
    };
    for (const Case& c : cases) {
        const TransitionResult r = transition(
            {.kind = c.kind, .d1 = c.d1, .w1 = c.w1, .d2 = c.d2, .w2 = c.w2, .theta = c.theta, .e = 0.00015f});
        EXPECT_EQ(f13_6(r.Co1), c.Co1) << c.name;
        EXPECT_EQ(f13_6(r.Co2), c.Co2) << c.name;
        EXPECT_EQ(f13_6(r.worked.theta), c.thetaUsed) << c.name;
        EXPECT_TRUE(r.ok()) << c.name;
    }
}

TEST(Transition, SectionsAndRatios) {
    struct Case {
        const char* name;
        Transition kind;
        float d1, w1, d2, w2;
        const char *a1, *Hyd1, *a2, *Hyd2, *areaRatio, *beta;
    };
    const std::vector<Case> cases = {
        {"circular 1 in to 2 in", Transition::Contraction, 1, 0, 2, 0, "     0.785398", "     1.000000",
         "     3.141590", "     2.000000", "     0.250000", "     0.500000"},
        {"rectangular 10 x 20 into 20 x 20", Transition::Expansion, 10, 20, 20, 20, "   200.000000", "    13.333333",
         "   400.000000", "    20.000000", "     0.500000", "     0.707107"},
        {"mixed: 10 in circle into 10 x 20", Transition::Expansion, 10, kCircular, 10, 20, "    78.539749",
         "    10.000000", "   200.000000", "    13.333333", "     0.392699", "     0.626657"},
        {"equal-area: one section at both ends", Transition::EqualArea, 10, 20, 3, 3, "   200.000000", "    13.333333",
         "   200.000000", "    13.333333", "     1.000000", "     1.000000"},
    };
    for (const Case& c : cases) {
        const TransitionResult r =
            transition({.kind = c.kind, .d1 = c.d1, .w1 = c.w1, .d2 = c.d2, .w2 = c.w2, .theta = 30, .e = 0.00015f});
        EXPECT_EQ(f13_6(r.section1.a), c.a1) << c.name;
        EXPECT_EQ(f13_6(r.section1.Hyd), c.Hyd1) << c.name;
        EXPECT_EQ(f13_6(r.section2.a), c.a2) << c.name;
        EXPECT_EQ(f13_6(r.section2.Hyd), c.Hyd2) << c.name;
        EXPECT_EQ(f13_6(r.ratios.areaRatio), c.areaRatio) << c.name;
        EXPECT_EQ(f13_6(r.ratios.diameterRatio), c.beta) << c.name;
    }
}

TEST(Transition, FrictionAtEachHydraulicDiameter) {
    const TransitionResult r = transition(
        {.kind = Transition::Contraction, .d1 = 10, .w1 = 20, .d2 = 20, .w2 = 20, .theta = 180, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.at1.eD), "     0.000135");
    EXPECT_EQ(f13_6(r.at2.eD), "     0.000090");
    EXPECT_EQ(f13_6(r.length1.EqvL), f13_6(r.Co1 * r.section1.Hyd / (12.0f * r.at1.fT)));
    EXPECT_EQ(f13_6(r.length2.LD), f13_6(r.Co2 / r.at2.fT));
}

// The formulas see the areas alone: between sections of one area the angle
// makes no difference, is worked out as 0, and the dialogue does not ask it.
TEST(Transition, TheAngleMattersOnlyWhenTheAreasDiffer) {
    EXPECT_TRUE(detail::sameArea(10, 0, 10, 0));
    EXPECT_TRUE(detail::sameArea(10, 20, 20, 10));
    EXPECT_FALSE(detail::sameArea(10, kCircular, 10, 10));  // equal hydraulic diameters
    EXPECT_FALSE(detail::sameArea(1, 0, 2, 0));
    const TransitionResult r =
        transition({.kind = Transition::Expansion, .d1 = 10, .w1 = 20, .d2 = 20, .w2 = 10, .theta = 30, .e = 0.00015f});
    EXPECT_EQ(r.worked.theta, 0.0f);
    EXPECT_TRUE(r.reports.empty());
}

// A negative angle once gave negative coefficients, an angle of no value
// a sudden expansion's.
TEST(Transition, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        TransitionInputs in;
        const char* sentence;
    };
    using T = Transition;
    const float nan = std::nanf("");
    const Case cases[] = {
        {"a contraction at -1 degree",
         {T::Contraction, 1, 0, 2, 0, -1, 0.00015f},
         "CNTRAC: theta = -1 must be 0 or more."},
        {"an expansion at -1 degree",
         {T::Expansion, 1, 0, 2, 0, -1, 0.00015f},
         "EXPNSN: theta = -1 must be 0 or more."},
        {"a contraction at an angle of no value",
         {T::Contraction, 1, 0, 2, 0, nan, 0.00015f},
         "CNTRAC: theta is not a finite number."},
        {"an expansion at an angle of no value",
         {T::Expansion, 1, 0, 2, 0, nan, 0.00015f},
         "EXPNSN: theta is not a finite number."},
        {"no smaller section", {T::Contraction, 0, 0, 2, 0, 30, 0.00015f}, "CNTRAC: d1 = 0 must be greater than 0."},
        {"a negative width", {T::Expansion, 1, 0, 2, -3, 30, 0.00015f}, "EXPNSN: w2 = -3 must be 0 or more."},
        {"an equal-area height of no value",
         {T::EqualArea, nan, 10, 0, 0, 30, 0.00015f},
         "EQAREA: h1 is not a finite number."},
        {"a kind of none of its cases",
         {static_cast<T>(5), 1, 0, 2, 0, 30, 0.00015f},
         "EQAREA: kind = 5 is not one of its choices."},
    };
    for (const Case& c : cases) {
        const TransitionResult r = transition(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.Co1, 0.0f) << c.name;
        EXPECT_EQ(r.Co2, 0.0f) << c.name;
    }
}

// The limits the dialogue applies are the fitting's own: an angle of 0 is
// 0.000001, a contraction's above 180 is held there with a warning (an
// expansion's and an equal-area one's are taken as they are), an
// equal-area transformation has its one section at both ends, and a
// roughness of 0 is 0.000001.
TEST(Transition, WorksOutItsInputsWithinTheirLimits) {
    struct Case {
        const char* name;
        TransitionInputs in;
        float theta, d2, w2, e;
        bool held;
    };
    using T = Transition;
    const Case cases[] = {
        {"a contraction at 0 degrees", {T::Contraction, 1, 0, 2, 0, 0, 0.00015f}, kTiny, 2, 0, 0.00015f, false},
        {"a contraction at 200", {T::Contraction, 1, 0, 2, 0, 200, 0.00015f}, 180, 2, 0, 0.00015f, true},
        {"an expansion at 200", {T::Expansion, 1, 0, 2, 0, 200, 0.00015f}, 200, 2, 0, 0.00015f, false},
        {"an equal-area transformation", {T::EqualArea, 10, 20, 3, 3, 0, 0}, kTiny, 10, 20, kTiny, false},
    };
    for (const Case& c : cases) {
        const TransitionResult r = transition(c.in);
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.worked.theta, c.theta) << c.name;
        EXPECT_EQ(r.worked.d2, c.d2) << c.name;
        EXPECT_EQ(r.worked.w2, c.w2) << c.name;
        EXPECT_EQ(r.worked.e, c.e) << c.name;
        EXPECT_EQ(r.reports.has(Report::Kind::Held), c.held) << c.name;
    }
}

TEST(Transition, ASmallerSectionLargerThanTheLargerIsReportedAndComputed) {
    const TransitionResult r =
        transition({.kind = Transition::Contraction, .d1 = 2, .w1 = 0, .d2 = 1, .w2 = 0, .theta = 180, .e = 0.00015f});
    ASSERT_FALSE(r.reports.empty());
    EXPECT_EQ(r.reports.begin()->kind, Report::Kind::RatioAboveOne);
    EXPECT_EQ(f13_6(r.ratios.areaRatio), "     4.000000");
    EXPECT_LT(r.Co2, 0.0f);
}

TEST(Transition, HugeSectionsReportAnOverflow) {
    for (Transition kind : {Transition::Contraction, Transition::Expansion, Transition::EqualArea}) {
        const TransitionResult r =
            transition({.kind = kind, .d1 = 1.1e19f, .w1 = 1.1e19f, .d2 = 1, .w2 = 1, .theta = 30, .e = 0.00015f});
        EXPECT_TRUE(r.reports.has(Report::Kind::Overflow)) << static_cast<int>(kind);
    }
    const TransitionResult larger = transition(
        {.kind = Transition::Expansion, .d1 = 1, .w1 = 1, .d2 = 1.1e19f, .w2 = 1.1e19f, .theta = 30, .e = 0.00015f});
    EXPECT_TRUE(larger.reports.has(Report::Kind::Overflow));
}

}  // namespace
}  // namespace vantrosk
