#include "vantrosk/piping/tilt_butterfly.h"

#include <gtest/gtest.h>

#include <string>

#include "support/printed.h"

namespace vantrosk {
namespace {

struct LDCase {
    ValveKind kind;
    float d;
    const char* LD;  // three decimals
};

TEST(TiltButterfly, LDFollowsThePowerLawInTheValveDiameter) {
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

TEST(TiltButterfly, CoefficientIsThePowerLawTimesTheFrictionAtTheValve) {
    const ValveResult r = tiltButterfly({.kind = ValveKind::FiveDegreeTilt, .d = 5.0f, .d2 = 5.0f, .e = 0.00015f});
    ASSERT_TRUE(r.computed);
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

TEST(TiltButterfly, PipeCoefficientMovesByTheFourthPowerOfTheDiameterRatio) {
    const ValveResult r = tiltButterfly({.kind = ValveKind::Butterfly, .d = 4.0f, .d2 = 8.0f, .e = 0.00015f});
    EXPECT_EQ(trimmedF13(r.Kt2), trimmedF13(r.Kt * 16.0f));
    EXPECT_EQ(trimmedF13(r.length2.LD), trimmedF13(r.Kt2 / r.at2.fT));
    EXPECT_EQ(trimmedF13(r.length2.EqvL), trimmedF13(r.Kt2 * 8.0f / (12.0f * r.at2.fT)));
}

TEST(TiltButterfly, ZeroRoughnessLeavesTheFloorLineAtBothDiameters) {
    // A zero roughness falls below the table at both diameters.
    const ValveResult r = tiltButterfly({.kind = ValveKind::FiveDegreeTilt, .d = 2.0f, .d2 = 3.0f, .e = 0.0f});
    int floors = 0;
    for (const Report& report : r.reports) floors += report.kind == Report::Kind::RoughnessFloor;
    EXPECT_EQ(floors, 2);
}

TEST(TiltButterfly, UndefinedTiltIsRefused) {
    const ValveResult r = tiltButterfly({.kind = ValveKind::UndefinedTilt, .d = 5.0f, .d2 = 6.0f, .e = 0.00015f});
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(trimmedF13(r.a), "19.634937");
    EXPECT_EQ(trimmedF13(r.a2), trimmedF13(3.14159f * 6.0f * 6.0f * 0.25f));
    EXPECT_TRUE(r.reports.empty());
    EXPECT_EQ(r.Kt, 0.0f);
    EXPECT_EQ(r.Kt2, 0.0f);
    EXPECT_EQ(r.length.LD, 0.0f);
    EXPECT_EQ(r.at.fT, 0.0f);
}

}  // namespace
}  // namespace vantrosk
