#include "vantrosk/calc/vpress.h"

#include <gtest/gtest.h>

#include "support/printed.h"

namespace vantrosk {
namespace {

struct Printed {
    const char* Pv;         // 1PE15.4
    const char* fps;        // F13.6
    const char* fpm;        // F13.6
    const char* HvFtFluid;  // F13.6
    const char* HvInFluid;  // 1PE15.4
    const char* HvFtWater;  // F13.6
    const char* HvInWater;  // 1PE15.4
};

void expectPrinted(const VelocityPressure& r, const Printed& p) {
    EXPECT_EQ(printedE(r.Pv, 15, 4), p.Pv);
    EXPECT_EQ(printedF(r.fps, 13, 6), p.fps);
    EXPECT_EQ(printedF(r.fpm, 13, 6), p.fpm);
    EXPECT_EQ(printedF(r.HvFtFluid, 13, 6), p.HvFtFluid);
    EXPECT_EQ(printedE(r.HvInFluid, 15, 4), p.HvInFluid);
    EXPECT_EQ(printedF(r.HvFtWater, 13, 6), p.HvFtWater);
    EXPECT_EQ(printedE(r.HvInWater, 15, 4), p.HvInWater);
}

TEST(VPRESS, VelocityEntryInFeetPerSecondOrPerMinute) {
    EXPECT_EQ(feetPerSecond(10.0f), 10.0f);
    EXPECT_EQ(feetPerSecond(-600.0f), 10.0f);
    EXPECT_EQ(feetPerSecond(-30.0f), 0.5f);
}

TEST(VPRESS, PressureAndHeadsOfAVelocity) {
    struct Case {
        float rho, velocityEntry;
        Printed expected;
    };
    const Printed water10 = {"     6.7288E-01", "    10.000000", "   600.000000",  "     1.552795",
                             "     1.8634E+01", "     1.552148", "     1.8626E+01"};
    const Case cases[] = {
        {62.4f, 10.0f, water10},
        {62.4f, -600.0f, water10},  // 600 ft/min is 10 ft/sec
        // Air at 0.075 lb/ft3 and 4000 ft/min: about one inch of water.
        {0.075f,
         -4000.0f,
         {"     3.5944E-02", "    66.666664", "  3999.999756", "    69.013123", "     8.2816E+02", "     0.082914",
          "     9.9497E-01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rho " << c.rho << ", v " << c.velocityEntry);
        expectPrinted(velocityPressure(c.rho, feetPerSecond(c.velocityEntry)), c.expected);
    }
}

TEST(VPRESS, TrialPressureOrHeadEntry) {
    EXPECT_EQ(trialPsi(1.0f, 62.4f), 1.0f);
    // A head of 2 ft of a fluid of 62.4 lb/ft3.
    EXPECT_EQ(trialPsi(-2.0f, 62.4f), 2.0f * 62.4f / 144.0f);
}

TEST(VPRESS, VelocityOfAPressure) {
    struct Case {
        float rho, pressureEntry;
        Printed expected;
    };
    const Case cases[] = {
        {62.4f,
         1.0f,
         {"     1.0000E+00", "    12.190791", "   731.447449", "     2.307692", "     2.7692E+01", "     2.306731",
          "     2.7681E+01"}},
        {62.4f,
         -2.0f,
         {"     8.6667E-01", "    11.349009", "   680.940491", "     2.000000", "     2.4000E+01", "     1.999167",
          "     2.3990E+01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rho " << c.rho << ", pressure " << c.pressureEntry);
        expectPrinted(velocityForPressure(c.rho, trialPsi(c.pressureEntry, c.rho)), c.expected);
    }
}

// A velocity and the velocity pressure it gives lead back to each other.
}  // namespace
}  // namespace vantrosk
