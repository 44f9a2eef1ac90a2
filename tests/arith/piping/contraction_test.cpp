/*
 * Checks the loss coefficients of a contraction or expansion between a smaller diameter d1 and a
 * larger d2, from the choice of formula to the reports. Inputs are first checked, and an invalid
 * one stops the work with a report; valid ones are then brought within their limits and computed.
 * The coefficient found for d1 is referred to d2 through the square of the area ratio, and both
 * are turned into lengths by their own friction factors. Printed fields are compared as text,
 * while relations between results are compared as floats.
 */
#include "vantrosk/piping/contraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/printed.h"

namespace vantrosk {
namespace {

// The rows are filled by position, and the two coefficients are kept as printed fields. Two later
// tests declare a Case of their own, which hides this one inside them.
struct Case {
    const char* name;
    DiameterChange kind;
    float d1, d2, theta, e;
    const char* Kt1;
    const char* Kt2;
};

TEST(DiameterChange, ChoosesTheFormulaByKindAndAngle) {
    // Kt2 is Kt1 over the square of the area ratio: 0.375 / 0.25² = 6 in the first row. For d1 =
    // 0.03 and d2 = 1 the ratio is 0.0009, so the contraction gives 0.5 × 0.9991 = 0.49955 and
    // 0.49955 / 0.00000081, about 616728. The expansion's 0.9991² over the same square is about
    // 1.23 million and no longer fits the field.
    const Case cases[] = {
        // A sudden contraction from 2 in to 1 in: 0.5 × 0.75 / 0.0625.
        {"sudden contraction", DiameterChange::Contraction, 1, 2, 180, 0.00015f, "     0.375000", "     6.000000"},
        {"sudden expansion", DiameterChange::Expansion, 1, 2, 180, 0.00015f, "     0.562500", "     9.000000"},
        // Theta 45 still takes formulas 1 and 3 (0.8 × sin 22.5° × 12; 2.6 × sin 22.5° × 9);
        // just above it, 2 and 4 (0.5 × √sin 22.5° × 12; 9).
        {"contraction at 45", DiameterChange::Contraction, 1, 2, 45, 0.00015f, "     0.229610", "     3.673762"},
        {"contraction above 45", DiameterChange::Contraction, 1, 2, 45.00001f, 0.00015f, "     0.231980",
         "     3.711686"},
        {"expansion at 45", DiameterChange::Expansion, 1, 2, 45, 0.00015f, "     0.559675", "     8.954795"},
        {"expansion above 45", DiameterChange::Expansion, 1, 2, 45.00001f, 0.00015f, "     0.562500", "     9.000000"},
        {"gradual contraction", DiameterChange::Contraction, 1, 2, 30, 0.00015f, "     0.155291", "     2.484664"},
        // Equal diameters: no change, no loss.
        {"no change", DiameterChange::Contraction, 2, 2, 0, 0.00015f, "     0.000000", "     0.000000"},
        // A vanishing d1 (a1/a2 at or below 0.001 once gave 0 and 0): Kt1
        // keeps the formula's value, Kt2 grows past its field.
        {"vanishing contraction, a1/a2 = 0.0009", DiameterChange::Contraction, 0.03f, 1, 180, 0.00015f, "     0.499550",
         "616728.500000"},
        {"vanishing expansion, a1/a2 = 0.0009", DiameterChange::Expansion, 0.03f, 1, 180, 0.00015f, "     0.998201",
         "*************"},
        {"vanishing contraction, a1/a2 = 1e-6", DiameterChange::Contraction, 0.01f, 10, 180, 0.00015f, "     0.499999",
         "*************"},
    };
    for (const Case& c : cases) {
        const DiameterChangeResult r =
            diameterChange({.kind = c.kind, .d1 = c.d1, .d2 = c.d2, .theta = c.theta, .e = c.e});
        EXPECT_EQ(f13_6(r.Kt1), c.Kt1) << c.name;
        EXPECT_EQ(f13_6(r.Kt2), c.Kt2) << c.name;
        // A coefficient too wide for its field is not an error of the computation, so even the
        // rows that print asterisks must come without a report.
        EXPECT_TRUE(r.reports.empty()) << c.name;
    }
}

TEST(DiameterChange, RefersTheCoefficientToBothDiameters) {
    const DiameterChangeResult r =
        diameterChange({.kind = DiameterChange::Contraction, .d1 = 1, .d2 = 2, .theta = 180, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.ratios.diameterRatio), "     0.500000");
    EXPECT_EQ(f13_6(r.ratios.areaRatio), "     0.250000");
    EXPECT_EQ(f13_6(r.a1), "     0.785398");
    EXPECT_EQ(f13_6(r.a2), "     3.141590");
    // The roughness is in feet and the diameter in inches: 0.00015 × 12 / 1 = 0.0018, and half of
    // that for the 2 in side.
    EXPECT_EQ(f13_6(r.at1.eD), "     0.001800");
    EXPECT_EQ(f13_6(r.at2.eD), "     0.000900");
    // These lines rebuild the lengths from other results, so they allow the few last-place units
    // that a different order of operations can cost. The 12 turns inches into feet.
    EXPECT_FLOAT_EQ(r.length1.LD, r.Kt1 / r.at1.fT);
    EXPECT_FLOAT_EQ(r.length2.EqvL, r.Kt2 * 2.0f / (12.0f * r.at2.fT));
}

TEST(DiameterChange, ASmallerPassageLargerThanTheLargerIsReportedAndComputed) {
    const DiameterChangeResult r =
        diameterChange({.kind = DiameterChange::Contraction, .d1 = 2, .d2 = 1, .theta = 180, .e = 0.00015f});
    // Being the wrong way round is reported and not refused: the area ratio is 4, and Kt2 comes
    // out as 0.5 × (1 - 4) / 16 = -0.09375.
    ASSERT_FALSE(r.reports.empty());
    EXPECT_EQ(r.reports.begin()->kind, Report::Kind::RatioAboveOne);
    EXPECT_LT(r.Kt2, 0.0f);  // a contraction the wrong way round gives a negative coefficient
}

// (a1/a2)² below the smallest float: Kt2 is infinite, with no division by
// zero, and the result is no overflow; Kt1 keeps the formula's 0.5.
TEST(DiameterChange, AVanishedSmallerPassageIsNoOverflow) {
    const DiameterChangeResult r =
        diameterChange({.kind = DiameterChange::Contraction, .d1 = 0.000001f, .d2 = 1e6f, .theta = 180, .e = 0.00015f});
    // The diameter ratio is 1e-12 and the area ratio 1e-24, whose square, 1e-48, lies below the
    // smallest float of about 1.4e-45 and becomes 0.
    EXPECT_EQ(r.ratios.ratioSquared, 0.0f);
    EXPECT_FALSE(r.reports.has(Report::Kind::Overflow));
    EXPECT_EQ(f13_6(r.Kt1), "     0.500000");
    EXPECT_TRUE(std::isinf(r.Kt2));
    // The infinity carries on into the length that is worked out from Kt2, so callers who print or
    // add these lengths have to expect it.
    EXPECT_TRUE(std::isinf(r.length2.LD));
}

TEST(DiameterChange, HugeEquivalentLengthsComeAsComputed) {
    // Kt2 near a million.
    const DiameterChangeResult r =
        diameterChange({.kind = DiameterChange::Expansion, .d1 = 0.0317f, .d2 = 1, .theta = 180, .e = 0.00015f});
    EXPECT_GT(r.Kt2, 900000.0f);
    EXPECT_FLOAT_EQ(r.length2.LD, r.Kt2 / r.at2.fT);
    EXPECT_FLOAT_EQ(r.length2.EqvL, r.Kt2 * 1.0f / (12.0f * r.at2.fT));
}

// An input outside its domain is reported by name and nothing is computed.
TEST(DiameterChange, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        DiameterChangeInputs in;
        const char* input;
        const char* sentence;
    };
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // Each row spoils one input. The unit in the sentence follows the kind, and the last row shows
    // that a value which is neither kind is reported under EXPANS.
    const Case cases[] = {
        {"negative d1",
         {DiameterChange::Contraction, -1.0f, 2.0f, 30.0f, 0.00015f},
         "d1",
         "CNTRCT: d1 = -1 must be greater than 0."},
        {"zero d2",
         {DiameterChange::Expansion, 1.0f, 0.0f, 30.0f, 0.00015f},
         "d2",
         "EXPANS: d2 = 0 must be greater than 0."},
        {"NaN angle",
         {DiameterChange::Contraction, 1.0f, 2.0f, nan, 0.00015f},
         "theta",
         "CNTRCT: theta is not a finite number."},
        {"negative angle",
         {DiameterChange::Contraction, 1.0f, 2.0f, -1.0f, 0.00015f},
         "theta",
         "CNTRCT: theta = -1 must be 0 or more."},
        {"infinite roughness",
         {DiameterChange::Contraction, 1.0f, 2.0f, 30.0f, inf},
         "e",
         "CNTRCT: e = inf is not a finite number."},
        {"a kind of neither",
         {static_cast<DiameterChange>(7), 1.0f, 2.0f, 30.0f, 0.00015f},
         "kind",
         "EXPANS: kind = 7 is not one of its choices."},
    };
    for (const Case& c : cases) {
        const DiameterChangeResult r = diameterChange(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        // One report exactly, and asserted, since the checks below read reports[0].
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(r.reports[0].input, c.input) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.Kt1, 0.0f) << c.name;
    }
}

// The limits the dialogue applies before it computes are the fitting's own:
// an angle above 180 is worked out at 180 (with a warning), none at all as
// 0.000001, equal diameters with no angle, a roughness of 0 as 0.000001.
TEST(DiameterChange, WorksOutItsInputsWithinTheirLimits) {
    struct Case {
        const char* name;
        float d1, d2, theta, e;
        float workedTheta, workedE;
        bool heldWarning;
    };
    // Only the angle of 200 gives a warning. The other replacements, including the 30 degrees
    // dropped to 0 for equal diameters, happen silently and can be seen only in the worked inputs.
    const Case cases[] = {
        {"200 degrees", 1, 2, 200, 0.00015f, 180, 0.00015f, true},
        {"no angle", 1, 2, 0, 0.00015f, kTiny, 0.00015f, false},
        {"equal diameters", 2, 2, 30, 0.00015f, 0, 0.00015f, false},
        {"smooth", 1, 2, 30, 0, 30, kTiny, false},
    };
    for (const Case& c : cases) {
        const DiameterChangeResult r =
            diameterChange({.kind = DiameterChange::Contraction, .d1 = c.d1, .d2 = c.d2, .theta = c.theta, .e = c.e});
        EXPECT_TRUE(r.ok()) << c.name;
        // The replaced values are constants set directly, and the rest pass through unchanged, so
        // exact comparison is right.
        EXPECT_EQ(r.worked.theta, c.workedTheta) << c.name;
        EXPECT_EQ(r.worked.e, c.workedE) << c.name;
        EXPECT_EQ(r.reports.has(Report::Kind::Held), c.heldWarning) << c.name;
    }
    const DiameterChangeResult at180 =
        diameterChange({.kind = DiameterChange::Contraction, .d1 = 1, .d2 = 2, .theta = 180, .e = 0.00015f});
    const DiameterChangeResult at200 =
        diameterChange({.kind = DiameterChange::Contraction, .d1 = 1, .d2 = 2, .theta = 200, .e = 0.00015f});
    // The angle is held before the formula is chosen, so both calls run the same arithmetic and
    // must agree to the last bit.
    EXPECT_EQ(at200.Kt2, at180.Kt2);
    EXPECT_EQ(describe(*at200.reports.find(Report::Kind::Held)),
              "CNTRCT: theta = 200 lies outside the range its method covers; worked out at 180.");
}

}  // namespace
}  // namespace vantrosk
