/*
 * Checks velocityPressure(), which turns a density and a velocity into a velocity pressure and the
 * matching heads in the fluid and in water, and does the same for an optional trial point. A trial
 * may start from a velocity or, in reverse, from a pressure. expectPrinted() compares a whole
 * point with its printed text and serves both the main and the trial result. The other tests cover
 * refused inputs, which leave the pressure at zero, and a density raised to its floor, which gives
 * a warning and a result.
 */
#include "vantrosk/calc/vpress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/printed.h"
#include "vantrosk/core/values.h"

namespace vantrosk {
namespace {

// The pressure and the heads in inches are printed with an exponent, the other values with six
// decimals, so a small pressure keeps its significant figures.
struct Printed {
    const char* Pv;         // 1PE15.4
    const char* fps;        // F13.6
    const char* fpm;        // F13.6
    const char* HvFtFluid;  // F13.6
    const char* HvInFluid;  // 1PE15.4
    const char* HvFtWater;  // F13.6
    const char* HvInWater;  // 1PE15.4
};

// A mismatch is reported at these lines, which do not tell the case; the callers set a trace first
// so that the message names it.
void expectPrinted(const VelocityPressure& r, const Printed& p) {
    EXPECT_EQ(printedE(r.Pv, 15, 4), p.Pv);
    EXPECT_EQ(printedF(r.fps, 13, 6), p.fps);
    EXPECT_EQ(printedF(r.fpm, 13, 6), p.fpm);
    EXPECT_EQ(printedF(r.HvFtFluid, 13, 6), p.HvFtFluid);
    EXPECT_EQ(printedE(r.HvInFluid, 15, 4), p.HvInFluid);
    EXPECT_EQ(printedF(r.HvFtWater, 13, 6), p.HvFtWater);
    EXPECT_EQ(printedE(r.HvInWater, 15, 4), p.HvInWater);
}

const Printed kWater10 = {"     6.7288E-01", "    10.000000", "   600.000000",  "     1.552795",
                          "     1.8634E+01", "     1.552148", "     1.8626E+01"};

TEST(VPRESS, PressureAndHeadsOfAVelocity) {
    struct Case {
        float rho, v;
        Printed expected;
    };
    // In the air row the velocity is 4000 / 60 rounded to single precision, which is why it comes
    // back as 3999.999756 ft/min and not 4000.
    const Case cases[] = {
        {62.4f, 10.0f, kWater10},
        // Air at 0.075 lb/ft3 and 4000 ft/min: about one inch of water.
        {0.075f,
         4000.0f / 60.0f,
         {"     3.5944E-02", "    66.666664", "  3999.999756", "    69.013123", "     8.2816E+02", "     0.082914",
          "     9.9497E-01"}},
        // No velocity, no pressure.
        {62.4f,
         0.0f,
         {"     0.0000E+00", "     0.000000", "     0.000000", "     0.000000", "     0.0000E+00", "     0.000000",
          "     0.0000E+00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rho " << c.rho << ", v " << c.v);
        const VelocityPressureResult r = velocityPressure({.rho = c.rho, .v = c.v});
        EXPECT_TRUE(r.ok());
        expectPrinted(r.velocity, c.expected);
        EXPECT_TRUE(std::isnan(r.trial.Pv) && std::isnan(r.trial.fps));
    }
}

// A trial velocity is worked like the velocity; a trial velocity pressure
// leads back to the velocity that gives it.
TEST(VPRESS, TrialVelocityOrVelocityPressure) {
    struct Case {
        float trialV, trialPv;
        Printed expected;
    };
    // A pressure of 1 psi is a head of 144 / 62.4 = 2.307692 ft, and sqrt(2.307692 * 64.4) =
    // 12.1908 ft/s. The last row enters a head by converting it to psi first, and gets its 2 ft
    // back.
    const Case cases[] = {
        {10.0f, 0.0f, kWater10},
        {0.0f,
         1.0f,
         {"     1.0000E+00", "    12.190791", "   731.447449", "     2.307692", "     2.7692E+01", "     2.306731",
          "     2.7681E+01"}},
        // A head of 2 ft of the fluid, as psi.
        {0.0f,
         2.0f * 62.4f / 144.0f,
         {"     8.6667E-01", "    11.349009", "   680.940491", "     2.000000", "     2.4000E+01", "     1.999167",
          "     2.3990E+01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trial v " << c.trialV << ", trial Pv " << c.trialPv);
        // The main velocity of 5 differs from all the trial velocities, so a trial worked from the
        // wrong field, or written over the main point, would show.
        const VelocityPressureResult r =
            velocityPressure({.rho = 62.4f, .v = 5.0f, .trialV = c.trialV, .trialPv = c.trialPv});
        EXPECT_TRUE(r.ok());
        expectPrinted(r.trial, c.expected);
        EXPECT_EQ(r.velocity.fps, 5.0f);
    }
}

TEST(VPRESS, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        VelocityPressureInputs in;
        const char* sentence;
    };
    // A velocity of 0 is valid and gives zero pressure, but a density of 0 is refused. With both
    // trial values present, the report names the pressure.
    const Case cases[] = {
        {"no density", {.rho = 0, .v = 10}, "VPRESS: rho = 0 must be greater than 0."},
        {"negative velocity", {.rho = 62.4f, .v = -600}, "VPRESS: v = -600 must be 0 or more."},
        {"NaN velocity", {.rho = 62.4f, .v = std::nanf("")}, "VPRESS: v is not a finite number."},
        {"infinite trial velocity",
         {.rho = 62.4f, .v = 10, .trialV = INFINITY},
         "VPRESS: trial_v = inf is not a finite number."},
        {"negative trial pressure", {.rho = 62.4f, .v = 10, .trialPv = -2}, "VPRESS: trial_pv = -2 must be 0 or more."},
        {"both trial values",
         {.rho = 62.4f, .v = 10, .trialV = 5, .trialPv = 1},
         "VPRESS: trial_pv = 1 may not be given with a trial velocity."},
    };
    for (const Case& c : cases) {
        const VelocityPressureResult r = velocityPressure(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.velocity.Pv, 0.0f) << c.name;
    }
}

// A density below 0.000001 is worked out at 0.000001, with a warning, as
// the dialogue raises it.
TEST(VPRESS, WorksOutTheDensityAtItsFloor) {
    const VelocityPressureResult r = velocityPressure({.rho = 0.0000001f, .v = 10});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.worked.rho, kTiny);
    // The raised density must be the one the formula uses, so the pressure has to equal that of a
    // direct call at the floor.
    EXPECT_EQ(r.velocity.Pv, velocityPressure({.rho = kTiny, .v = 10}).velocity.Pv);
    // The test stops here if the warning is absent, because find() would then have no report to
    // point to on the next line.
    ASSERT_TRUE(r.reports.has(Report::Kind::Held));
    EXPECT_EQ(r.reports.find(Report::Kind::Held)->input, "rho");
}

}  // namespace
}  // namespace vantrosk
