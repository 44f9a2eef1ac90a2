#include "vantrosk/calc/zpress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/printed.h"
#include "vantrosk/core/values.h"

namespace vantrosk {
namespace {

TEST(ZPRESS, ElevationOrPressureAsPrinted) {
    struct Case {
        float rho, dz, pz;
        const char* dZ;      // F13.6
        const char* Pz;      // F13.6
        const char* PzInwg;  // 1PE15.4
    };
    const Case cases[] = {
        {62.4f, 10.0f, 0.0f, "    10.000000", "     4.333333", "     1.1993E+02"},
        {62.4f, 0.0f, 1.0f, "     2.307692", "     1.000000", "     2.7677E+01"},  // 27.6768 inwg per psi
        // The floors of a first visit with Enter at both prompts.
        {kTiny, kTiny, 0.0f, "     0.000001", "     0.000000", "     1.9220E-13"},
        // Air: 100 ft of it is about 0.62 inches of water.
        {0.075f, 100.0f, 0.0f, "   100.000000", "     0.052083", "     1.4415E+00"},
    };
    for (const Case& c : cases) {
        const ElevationPressureResult r = elevationPressure({.rho = c.rho, .dz = c.dz, .pz = c.pz});
        SCOPED_TRACE(testing::Message() << "rho " << c.rho << ", dz " << c.dz << ", pz " << c.pz);
        EXPECT_TRUE(r.ok());
        EXPECT_TRUE(r.reports.empty());
        EXPECT_EQ(printedF(r.dZ, 13, 6), c.dZ);
        EXPECT_EQ(printedF(r.Pz, 13, 6), c.Pz);
        EXPECT_EQ(printedE(r.PzInwg, 15, 4), c.PzInwg);
    }
}

TEST(ZPRESS, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        ElevationPressureInputs in;
        const char* sentence;
    };
    const Case cases[] = {
        {"negative density", {.rho = -1, .dz = 10}, "ZPRESS: rho = -1 must be greater than 0."},
        {"negative elevation", {.rho = 62.4f, .dz = -10}, "ZPRESS: dz = -10 must be 0 or more."},
        {"NaN pressure", {.rho = 62.4f, .pz = std::nanf("")}, "ZPRESS: pz is not a finite number."},
        {"both", {.rho = 62.4f, .dz = 10, .pz = 1}, "ZPRESS: pz = 1 may not be given with dz."},
    };
    for (const Case& c : cases) {
        const ElevationPressureResult r = elevationPressure(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.Pz, 0.0f) << c.name;
    }
}

// The dialogue's floors are the calculator's own: a density, or a dZ when
// no pressure is given, below 0.000001 is worked out at 0.000001, with a
// warning; a small pressure is worked as given.
TEST(ZPRESS, WorksOutItsInputsAtTheirFloors) {
    struct Case {
        const char* name;
        float rho, dz, pz;
        float workedRho, dZ;
        const char* held;  // the input held, "" when none
    };
    const Case cases[] = {
        {"tiny density", 0.0000001f, 10, 0, kTiny, 10, "rho"},
        {"no elevation: raised without a warning", 62.4f, 0, 0, 62.4f, kTiny, ""},
        {"tiny pressure", 144.0f, 0, 0.0000001f, 144.0f, 0.0000001f, ""},
    };
    for (const Case& c : cases) {
        const ElevationPressureResult r = elevationPressure({.rho = c.rho, .dz = c.dz, .pz = c.pz});
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.worked.rho, c.workedRho) << c.name;
        EXPECT_FLOAT_EQ(r.dZ, c.dZ) << c.name;
        const Report* held = r.reports.find(Report::Kind::Held);
        EXPECT_EQ(held != nullptr ? held->input : "", c.held) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk
