#include "vantrosk/calc/zpress.h"

#include <gtest/gtest.h>

#include "support/printed.h"

namespace vantrosk {
namespace {

TEST(ZPRESS, ElevationOrPressureAsPrinted) {
    struct Case {
        float rho, entry;
        const char* dZ;      // F13.6
        const char* Pz;      // F13.6
        const char* PzInwg;  // 1PE15.4
    };
    const Case cases[] = {
        {62.4f, 10.0f, "    10.000000", "     4.333333", "     1.1993E+02"},
        {62.4f, -1.0f, "     2.307692", "     1.000000", "     2.7677E+01"},  // 27.6768 inwg per psi
        // The floors of a first visit with Enter at both prompts.
        {0.000001f, 0.000001f, "     0.000001", "     0.000000", "     1.9220E-13"},
        // Air: 100 ft of it is about 0.62 inches of water.
        {0.075f, 100.0f, "   100.000000", "     0.052083", "     1.4415E+00"},
    };
    for (const Case& c : cases) {
        const ElevationPressure r = elevationPressure(c.rho, c.entry);
        SCOPED_TRACE(testing::Message() << "rho " << c.rho << ", entry " << c.entry);
        EXPECT_EQ(printedF(r.dZ, 13, 6), c.dZ);
        EXPECT_EQ(printedF(r.Pz, 13, 6), c.Pz);
        EXPECT_EQ(printedE(r.PzInwg, 15, 4), c.PzInwg);
    }
}

}  // namespace
}  // namespace vantrosk
