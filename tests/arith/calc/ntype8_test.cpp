/*
 * Checks nodeConstants(), which fits dp = C1 * q**x and its inverse q = C2 * dp**(1/x) through one
 * known point, and can then work out a second, trial point from either its flow or its pressure
 * drop. Results are compared as printed text, invalid inputs by the sentence describe() makes of
 * their report, and inputs beyond the limits by a second call made with the limited values. Zero
 * in a trial field means none was given, and the trial point is then NaN. The cases are
 * independent of each other.
 */
#include "vantrosk/calc/ntype8.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/printed.h"
#include "vantrosk/core/values.h"

namespace vantrosk {
namespace {

// The second row by hand: C1 = 100 / 10**0.5 = 31.623 and C2 = 10 / 100**2 = 0.001. C1 is printed
// with an exponent because it can be very small: at x = 5 it is 10 / 100**5 = 1e-9, which six
// decimals would show as zero.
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
        // The exponent's limits.
        {100.0f, 10.0f, 5.0f, "     1.0000E-09", "    63.095737"},
        {100.0f, 10.0f, 0.2f, "     3.9811E+00", "     0.001000"},
    };
    for (const Case& c : cases) {
        const NodeConstantsResult r = nodeConstants({.q = c.q, .dp = c.dp, .x = c.x});
        EXPECT_EQ(printedE(r.C1, 15, 4), c.C1) << c.q << ", " << c.dp << ", " << c.x;
        EXPECT_EQ(printedF(r.C2, 13, 6), c.C2) << c.q << ", " << c.dp << ", " << c.x;
        EXPECT_TRUE(r.ok());
        // No trial value: no trial point.
        EXPECT_TRUE(std::isnan(r.trial.flow) && std::isnan(r.trial.dp));
    }
}

// Both constants reproduce the known point.
TEST(NTYPE8, ConstantsPassThroughTheKnownPoint) {
    // The trial flow goes through C1 and the trial pressure drop through C2, so the two lines test
    // the constants separately. The tolerance is needed because powers in single precision do not
    // return exactly to the starting value.
    EXPECT_FLOAT_EQ(nodeConstants({.q = 250.0f, .dp = 4.0f, .x = 1.85f, .trialFlow = 250.0f}).trial.dp, 4.0f);
    EXPECT_FLOAT_EQ(nodeConstants({.q = 250.0f, .dp = 4.0f, .x = 1.85f, .trialDp = 4.0f}).trial.flow, 250.0f);
}

// A flow of 50 gives dp = 0.001 * 50**2 = 2.5, and a pressure drop of 40 gives a flow of 31.6228 *
// sqrt(40) = 200. Whichever value is entered comes back unchanged beside the computed one.
TEST(NTYPE8, TrialPointAsPrinted) {
    struct Case {
        float trialFlow, trialDp;
        const char* flow;  // F13.6
        const char* dp;    // F13.6
    };
    // The constants of q = 100, dp = 10, x = 2. C1 = dp (1/q)**x comes out
    // just below 0.001 in single precision, which shows in the sixth decimal.
    const Case cases[] = {
        {50.0f, 0.0f, "    50.000000", "     2.500000"},
        {0.0f, 40.0f, "   200.000015", "    40.000000"},
        {100.0f, 0.0f, "   100.000000", "     9.999999"},
        // A trial value below the dialogue's "none" is still a value here.
        {0.0000008f, 0.0f, "     0.000001", "     0.000000"},
    };
    for (const Case& c : cases) {
        const NodeConstantsResult r =
            nodeConstants({.q = 100.0f, .dp = 10.0f, .x = 2.0f, .trialFlow = c.trialFlow, .trialDp = c.trialDp});
        EXPECT_TRUE(r.ok()) << c.trialFlow << ", " << c.trialDp;
        EXPECT_EQ(printedF(r.trial.flow, 13, 6), c.flow) << c.trialFlow << ", " << c.trialDp;
        EXPECT_EQ(printedF(r.trial.dp, 13, 6), c.dp) << c.trialFlow << ", " << c.trialDp;
    }
}

TEST(NTYPE8, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        NodeConstantsInputs in;
        const char* sentence;
    };
    const float nan = std::nanf("");
    // Each row holds one fault, since the loop expects one report. Zero is refused for q, dp and x
    // but means "none" for a trial value, so there only negative or non-finite numbers are
    // invalid. When both trial values are given, the report names the pressure drop.
    const Case cases[] = {
        {"negative flow", {.q = -1, .dp = 10, .x = 2}, "NTYPE8: q = -1 must be greater than 0."},
        {"no flow", {.q = 0, .dp = 10, .x = 2}, "NTYPE8: q = 0 must be greater than 0."},
        {"NaN pressure drop", {.q = 100, .dp = nan, .x = 2}, "NTYPE8: dp is not a finite number."},
        {"zero exponent", {.q = 100, .dp = 10, .x = 0}, "NTYPE8: x = 0 must be greater than 0."},
        {"infinite exponent", {.q = 100, .dp = 10, .x = INFINITY}, "NTYPE8: x = inf is not a finite number."},
        {"negative trial flow",
         {.q = 100, .dp = 10, .x = 2, .trialFlow = -5},
         "NTYPE8: trial_q = -5 must be 0 or more."},
        {"both trial values",
         {.q = 100, .dp = 10, .x = 2, .trialFlow = 50, .trialDp = 40},
         "NTYPE8: trial_dp = 40 may not be given with a trial flow."},
    };
    for (const Case& c : cases) {
        const NodeConstantsResult r = nodeConstants(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        // After a refusal the constants stay 0 while the trial point is NaN, so a caller cannot
        // tell a refusal from the trial point alone; it is also NaN when no trial was asked for.
        EXPECT_EQ(r.C1, 0.0f) << c.name;
        EXPECT_TRUE(std::isnan(r.trial.flow)) << c.name;
    }
}

// The dialogue's limits are the calculator's own: a flow or pressure drop
// below 0.000001 is worked out at 0.000001, the exponent within 0.2 to 5,
// each with a warning.
TEST(NTYPE8, WorksOutItsInputsWithinTheirLimits) {
    struct Case {
        const char* name;
        float q, dp, x;
        float workedQ, workedDp, workedX;
        const char* held;  // the input held, "" when none
    };
    // A row moves at most one input beyond its limit, so the one name in held is enough. The last
    // row sits exactly on the floor and must give no warning. Tiny positive values are raised and
    // accepted, unlike the 0 that is refused as invalid.
    const Case cases[] = {
        {"within", 100, 10, 2, 100, 10, 2, ""},
        {"exponent 7", 100, 10, 7, 100, 10, 5, "x"},
        {"exponent 0.1", 100, 10, 0.1f, 100, 10, 0.2f, "x"},
        {"tiny flow", 0.0000001f, 10, 2, kTiny, 10, 2, "q"},
        {"tiny pressure drop", 100, 0.0000005f, 2, 100, kTiny, 2, "dp"},
        {"flow at the floor", kTiny, 10, 2, kTiny, 10, 2, ""},
    };
    for (const Case& c : cases) {
        const NodeConstantsResult r = nodeConstants({.q = c.q, .dp = c.dp, .x = c.x});
        EXPECT_TRUE(r.ok()) << c.name;
        // The worked inputs are compared exactly, because a limit replaces the value and an input
        // within its limits must pass through untouched.
        EXPECT_EQ(r.worked.q, c.workedQ) << c.name;
        EXPECT_EQ(r.worked.dp, c.workedDp) << c.name;
        EXPECT_EQ(r.worked.x, c.workedX) << c.name;
        // Running the limited values directly must give the very same constants; this fails if a
        // warning were raised but the entered value still used.
        const NodeConstantsResult within = nodeConstants({.q = c.workedQ, .dp = c.workedDp, .x = c.workedX});
        EXPECT_EQ(r.C1, within.C1) << c.name;
        EXPECT_EQ(r.C2, within.C2) << c.name;
        const Report* held = r.reports.find(Report::Kind::Held);
        EXPECT_EQ(held != nullptr ? held->input : "", c.held) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk
