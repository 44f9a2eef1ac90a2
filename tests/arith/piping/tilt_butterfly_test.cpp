/*
 * Checks tiltButterfly, which turns a valve kind, a valve diameter, a pipe diameter and a
 * roughness into loss figures for the valve and for its associated pipe. The valve's side comes
 * first: L/D from a power law in its diameter, then Kt from that and the friction factor at the
 * valve. The pipe's side is derived from it, with Kt scaled by the fourth power of the diameter
 * ratio and turned back into lengths with the pipe's own friction factor. The remaining tests
 * cover the limits put on inputs and what is still filled in after a refusal.
 */
#include "vantrosk/piping/tilt_butterfly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/printed.h"

namespace vantrosk {
namespace {

// One expected point of the power law. Valve and pipe get the same d, so a single diameter is
// enough.
struct LDCase {
    ValveKind kind;
    float d;
    const char* LD;  // three decimals
};

TEST(TiltButterfly, LDFollowsThePowerLawInTheValveDiameter) {
    // The three kinds differ by a constant factor and share one exponent, about -0.3775. From 2 in
    // to 12 in each L/D therefore falls to about 0.508 of itself, as in 56.933 to 28.947 and
    // 165.334 to 84.064. A change to the exponent moves every row, a change to one constant just
    // the rows of its kind.
    const LDCase cases[] = {
        {ValveKind::FiveDegreeTilt, 2.0f, "56.933"},     {ValveKind::FifteenDegreeTilt, 2.0f, "165.334"},
        {ValveKind::Butterfly, 2.0f, "65.367"},          {ValveKind::FiveDegreeTilt, 5.0f, "40.285"},
        {ValveKind::FifteenDegreeTilt, 5.0f, "116.987"}, {ValveKind::Butterfly, 5.0f, "46.253"},
        {ValveKind::FiveDegreeTilt, 12.0f, "28.947"},    {ValveKind::FifteenDegreeTilt, 12.0f, "84.064"},
        {ValveKind::Butterfly, 12.0f, "33.236"},         {ValveKind::FiveDegreeTilt, 30.0f, "20.483"},
        {ValveKind::FifteenDegreeTilt, 30.0f, "59.482"}, {ValveKind::Butterfly, 30.0f, "23.517"},
    };
    for (const LDCase& c : cases) {
        const ValveResult r = tiltButterfly({.kind = c.kind, .d = c.d, .d2 = c.d, .e = 0.00015f});
        EXPECT_EQ(trimmedF13(r.length.LD, 3), c.LD) << "kind " << static_cast<int>(c.kind) << ", d = " << c.d;
    }
}

// For 5 in the expected chain is e/D = 12 × 0.00015 / 5 = 0.00036, Kt = 40.285 × fT, and an
// equivalent length of 40.285 × 5 / 12, about 16.785 ft.
TEST(TiltButterfly, CoefficientIsThePowerLawTimesTheFrictionAtTheValve) {
    const ValveResult r = tiltButterfly({.kind = ValveKind::FiveDegreeTilt, .d = 5.0f, .d2 = 5.0f, .e = 0.00015f});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(trimmedF13(r.length.LD, 3), "40.285");
    EXPECT_EQ(trimmedF13(r.at.eD), trimmedF13(12.0f * 0.00015f / 5.0f));
    EXPECT_EQ(trimmedF13(r.Kt), trimmedF13(r.length.LD * r.at.fT));
    EXPECT_EQ(trimmedF13(r.length.EqvL), trimmedF13(r.Kt * 5.0f / (12.0f * r.at.fT)));
    EXPECT_TRUE(r.reports.empty());
}

TEST(TiltButterfly, SameDiameterGivesTheSameBlocks) {
    // The valve shows the power law's own L/D; the pipe shows Kt2 / fT2, which
    // can differ from it in the last bit of the float (4 in at 15 degrees).
    for (float d : {0.37f, 2.0f, 4.0f, 5.0f, 12.0f, 30.0f}) {
        for (ValveKind kind : {ValveKind::FiveDegreeTilt, ValveKind::FifteenDegreeTilt, ValveKind::Butterfly}) {
            // The trace names the kind and diameter in a failure message, which the checks below
            // do not do themselves.
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", d = " << d);
            const ValveResult r = tiltButterfly({.kind = kind, .d = d, .d2 = d, .e = 0.00015f});
            EXPECT_EQ(trimmedF13(r.a2), trimmedF13(r.a));
            EXPECT_EQ(trimmedF13(r.at2.eD), trimmedF13(r.at.eD));
            EXPECT_EQ(trimmedF13(r.at2.fT), trimmedF13(r.at.fT));
            EXPECT_EQ(trimmedF13(r.Kt2), trimmedF13(r.Kt));
            EXPECT_FLOAT_EQ(r.length2.LD, r.length.LD);
            EXPECT_EQ(trimmedF13(r.length2.EqvL), trimmedF13(r.length.EqvL));
        }
    }
}

// Doubling the diameter from 4 to 8 in multiplies the coefficient by 2⁴ = 16. The lengths then
// have to use fT2, found in the 8 in pipe, and not the valve's factor.
TEST(TiltButterfly, PipeCoefficientMovesByTheFourthPowerOfTheDiameterRatio) {
    const ValveResult r = tiltButterfly({.kind = ValveKind::Butterfly, .d = 4.0f, .d2 = 8.0f, .e = 0.00015f});
    EXPECT_EQ(trimmedF13(r.Kt2), trimmedF13(r.Kt * 16.0f));
    EXPECT_EQ(trimmedF13(r.length2.LD), trimmedF13(r.Kt2 / r.at2.fT));
    EXPECT_EQ(trimmedF13(r.length2.EqvL), trimmedF13(r.Kt2 * 8.0f / (12.0f * r.at2.fT)));
}

TEST(TiltButterfly, ASmoothValveLeavesTheFloorLineAtBothDiameters) {
    // A roughness of 1e-9 ft falls below the table at both diameters.
    const ValveResult r = tiltButterfly({.kind = ValveKind::FiveDegreeTilt, .d = 2.0f, .d2 = 3.0f, .e = 1.0e-9f});
    int floors = 0;
    // Counting one kind, rather than the whole list, keeps the test independent of other reports.
    // The two expected come from one friction lookup at 2 in and one at 3 in.
    for (const Report& report : r.reports) floors += report.kind == Report::Kind::RoughnessFloor;
    EXPECT_EQ(floors, 2);
}

// A tilt that names no kind (the dialogue's undefined tilt, 4) has no
// constant: it is refused by name, with the areas the screen still shows,
// and no friction factor or coefficient.
TEST(TiltButterfly, ATiltOfNoKindIsRefused) {
    // The values lie below, just above and well above the named kinds, and one is negative, so the
    // check has to reject both sides of the range.
    for (int32_t tilt : {0, 4, 7, -1}) {
        const ValveResult r =
            tiltButterfly({.kind = static_cast<ValveKind>(tilt), .d = 5.0f, .d2 = 6.0f, .e = 0.00015f});
        EXPECT_FALSE(r.ok()) << tilt;
        ASSERT_EQ(r.reports.size(), 1) << tilt;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << tilt;
        EXPECT_EQ(r.reports[0].input, "tilt") << tilt;
        // A tilt of no kind is reported under the tilting-disc name, not the butterfly's FLYVLV.
        EXPECT_EQ(r.reports[0].unit, "TLTCHK") << tilt;
        // The valve's area is 3.14159 × 5² / 4 = 19.634937. It needs no kind, so it survives the
        // refusal.
        EXPECT_EQ(trimmedF13(r.a), "19.634937") << tilt;
        EXPECT_EQ(trimmedF13(r.a2), trimmedF13(3.14159f * 6.0f * 6.0f * 0.25f)) << tilt;
        EXPECT_EQ(r.Kt, 0.0f) << tilt;
        EXPECT_EQ(r.Kt2, 0.0f) << tilt;
        EXPECT_EQ(r.length.LD, 0.0f) << tilt;
        EXPECT_EQ(r.at.fT, 0.0f) << tilt;
    }
}

// No associated pipe is the valve's own; a roughness of 0 is worked out as
// 0.000001.
TEST(TiltButterfly, WorksOutItsInputsWithinTheirLimits) {
    const ValveResult r = tiltButterfly({.kind = ValveKind::FifteenDegreeTilt, .d = 4.0f, .d2 = 0.0f, .e = 0.0f});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.worked.d2, 4.0f);
    EXPECT_EQ(r.worked.e, kTiny);
    // With d2 replaced by d the ratio is 1, so the coefficients and the areas must agree exactly
    // and not merely as printed.
    EXPECT_EQ(r.Kt2, r.Kt);
    EXPECT_EQ(r.a2, r.a);
}

TEST(TiltButterfly, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        TiltButterflyInputs in;
        const char* sentence;
    };
    // The two diameters have different lower limits: d2 = 0 means the valve's own diameter, while
    // d = 0 has nothing to fall back on and is refused.
    const Case cases[] = {
        {"zero valve", {ValveKind::Butterfly, 0.0f, 4.0f, 0.00015f}, "FLYVLV: d = 0 must be greater than 0."},
        {"negative pipe", {ValveKind::FiveDegreeTilt, 4.0f, -4.0f, 0.00015f}, "TLTCHK: d2 = -4 must be 0 or more."},
        {"NaN roughness", {ValveKind::Butterfly, 4.0f, 4.0f, std::nanf("")}, "FLYVLV: e is not a finite number."},
    };
    for (const Case& c : cases) {
        const ValveResult r = tiltButterfly(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        // A bad number leaves even the areas at 0, whereas a bad tilt still gives them.
        EXPECT_EQ(r.a, 0.0f) << c.name;
        EXPECT_EQ(r.Kt, 0.0f) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk
