/*
 * Tests FORM1 to FORM7 through one shared signature, so that a table of cases can call them by
 * pointer. The first test compares results with expected coefficients, including the zero results
 * at vanishing diameters and angles; the second varies only K1 to show which formulas depend on
 * it.
 */
#include "arith/core/formulas.h"

#include <gtest/gtest.h>

namespace vantrosk {
namespace {

using Formula = float (*)(float, float, float, float);

struct Case {
    const char* name;
    Formula formula;
    // beta4 is passed beside beta2, not derived from it, so a new row must keep beta4 = beta2
    // squared, as in 0.25 and 0.0625.
    float K1, beta4, beta2, theta;
    float K2;
    // A tolerance of 0 demands the exact value.
    float tolerance;
};

TEST(Formulas, GiveCranesCoefficients) {
    // At beta = 0.5 and Theta = 180, FORM6 gives 1 / 0.0625 + 6 + 9 = 31, and FORM7 gives 16 + 0.5
    // * (6 + 9) = 23.5.
    const Case cases[] = {
        // beta = 0.5, Theta = 180
        {"FORM2", FORM2, 0, 0.0625f, 0.25f, 180, 6.0f, 1e-6f},
        {"FORM4", FORM4, 0, 0.0625f, 0.25f, 180, 9.0f, 1e-6f},
        {"FORM6", FORM6, 1, 0.0625f, 0.25f, 180, 31.0f, 1e-5f},
        {"FORM7", FORM7, 1, 0.0625f, 0.25f, 180, 23.5f, 1e-5f},
        // Theta does not enter formulas 4 and 7.
        {"FORM4 at 30", FORM4, 0, 0.0625f, 0.25f, 30, 9.0f, 1e-6f},
        {"FORM7 at 0", FORM7, 1, 0.0625f, 0.25f, 0, 23.5f, 1e-5f},
        // beta = 0.5, Theta = 30
        {"FORM1", FORM1, 0, 0.0625f, 0.25f, 30, 2.4847f, 1e-4f},
        {"FORM3", FORM3, 0, 0.0625f, 0.25f, 30, 6.0563f, 1e-4f},
        {"FORM5", FORM5, 1, 0.0625f, 0.25f, 30, 24.541f, 1e-3f},
        // A vanishing small diameter gives 0.
        {"FORM1 vanishing", FORM1, 0, 0.000001f, 0.001f, 30, 0.0f, 0.0f},
        {"FORM2 vanishing", FORM2, 0, 0.000001f, 0.001f, 180, 0.0f, 0.0f},
        {"FORM3 vanishing", FORM3, 0, 0.000001f, 0.001f, 30, 0.0f, 0.0f},
        {"FORM4 vanishing", FORM4, 0, 0.000001f, 0.001f, 180, 0.0f, 0.0f},
        {"FORM5 vanishing", FORM5, 1, 0.000001f, 0.001f, 30, 0.0f, 0.0f},
        {"FORM6 vanishing", FORM6, 1, 0.000001f, 0.001f, 180, 0.0f, 0.0f},
        {"FORM7 vanishing", FORM7, 1, 0.000001f, 0.001f, 0, 0.0f, 0.0f},
        // No angle, no loss from the half-angle formulas.
        {"FORM1 at 0", FORM1, 0, 0.0625f, 0.25f, 0, 0.0f, 0.0f},
        {"FORM3 at 0", FORM3, 0, 0.0625f, 0.25f, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.formula(c.K1, c.beta4, c.beta2, c.theta), c.K2, c.tolerance) << c.name;
    }
}

TEST(Formulas, ReadTheValveCoefficientOnlyInFormulasFiveToSeven) {
    for (Formula f : {FORM1, FORM2, FORM3, FORM4}) {
        EXPECT_EQ(f(0.0f, 0.0625f, 0.25f, 60.0f), f(5.0f, 0.0625f, 0.25f, 60.0f));
    }
    for (Formula f : {FORM5, FORM6, FORM7}) {
        // K1 enters divided by beta4 and the other terms cancel, leaving 4 / 0.0625 = 64.
        EXPECT_FLOAT_EQ(f(5.0f, 0.0625f, 0.25f, 60.0f) - f(1.0f, 0.0625f, 0.25f, 60.0f), 4.0f / 0.0625f);
    }
}

}  // namespace
}  // namespace vantrosk
