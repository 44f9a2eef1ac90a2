#include "vantrosk/calc/ntype8.h"

#include <gtest/gtest.h>

#include "vantrosk/calc/trial.h"
#include "support/printed.h"

namespace vantrosk {
namespace {

TEST(NTYPE8, ConstantsAsPrinted) {
    struct Case {
        float q, dp, x;
        const char* C1;  // 1PE15.4
        const char* C2;  // F13.6
    };
    const Case cases[] = {
        {100.0f, 10.0f, 2.0f, "     1.0000E-03", "    31.622776"},  // C2 = 100 / sqrt(10)
        {10.0f, 100.0f, 0.5f, "     3.1623E+01", "     0.001000"},
        {1.0f, 1.0f, 1.85f, "     1.0000E+00", "     1.000000"},
        // The exponent's limits, as the screen holds it.
        {100.0f, 10.0f, 5.0f, "     1.0000E-09", "    63.095737"},
        {100.0f, 10.0f, 0.2f, "     3.9811E+00", "     0.001000"},
    };
    for (const Case& c : cases) {
        const NodeConstants r = nodeConstants(c.q, c.dp, c.x);
        EXPECT_EQ(printedE(r.C1, 15, 4), c.C1) << c.q << ", " << c.dp << ", " << c.x;
        EXPECT_EQ(printedF(r.C2, 13, 6), c.C2) << c.q << ", " << c.dp << ", " << c.x;
    }
}

// Both constants reproduce the known point.
TEST(NTYPE8, ConstantsPassThroughTheKnownPoint) {
    const NodeConstants r = nodeConstants(250.0f, 4.0f, 1.85f);
    EXPECT_FLOAT_EQ(nodeTrial(r.C1, 1.85f, 250.0f, kNone).dp, 4.0f);
    EXPECT_FLOAT_EQ(nodeTrial(r.C1, 1.85f, kNone, 4.0f).flow, 250.0f);
}

TEST(NTYPE8, TrialPointAsPrinted) {
    struct Case {
        float trialFlow, trialDp;
        const char* flow;  // F13.6
        const char* dp;    // F13.6
    };
    // The constants of q = 100, dp = 10, x = 2. C1 = dp (1/q)**x comes out
    // just below 0.001 in single precision, which shows in the sixth decimal.
    const Case cases[] = {
        {50.0f, kNone, "    50.000000", "     2.500000"},
        {kNone, 40.0f, "   200.000015", "    40.000000"},
        {100.0f, kNone, "   100.000000", "     9.999999"},
    };
    const NodeConstants r = nodeConstants(100.0f, 10.0f, 2.0f);
    for (const Case& c : cases) {
        const NodeTrial t = nodeTrial(r.C1, 2.0f, c.trialFlow, c.trialDp);
        EXPECT_EQ(printedF(t.flow, 13, 6), c.flow) << c.trialFlow << ", " << c.trialDp;
        EXPECT_EQ(printedF(t.dp, 13, 6), c.dp) << c.trialFlow << ", " << c.trialDp;
    }
}

}  // namespace
}  // namespace vantrosk
