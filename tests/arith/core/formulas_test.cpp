#include "vantrosk/core/formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantrosk {
namespace {

using Formula = ChangeCoefficient (*)(float, float, float, float);

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Case {
    const char* name;
    Formula formula;
    float K1, beta4, beta2, theta;
    float K2;
    float tolerance;
};

TEST(Formulas, GiveCranesCoefficients) {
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
        // No angle, no loss from the half-angle formulas.
        {"FORM1 at 0", FORM1, 0, 0.0625f, 0.25f, 0, 0.0f, 0.0f},
        {"FORM3 at 0", FORM3, 0, 0.0625f, 0.25f, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const ChangeCoefficient K = c.formula(c.K1, c.beta4, c.beta2, c.theta);
        EXPECT_NEAR(K.K2, c.K2, c.tolerance) << c.name;
        EXPECT_FLOAT_EQ(K.K1, K.K2 * c.beta4) << c.name;
    }
}

// As the smaller passage vanishes, the coefficient referred to it tends to
// the formula's terms without the division by β⁴ (0.5 for a sharp
// contraction, 1 for a sharp enlargement), and the one referred to the
// larger passage grows past any bound; at β⁴ = 0 it is infinite, with no
// division by zero, and a formula with no loss stays at 0.
TEST(Formulas, KeepTheirValueAtAVanishingSmallerPassage) {
    struct Vanishing {
        const char* name;
        Formula formula;
        float K1, beta4, beta2, theta;
        float K1expected, K2expected;
    };
    const float s15 = sinf(30.0f * 0.0174533f * 0.5f);
    const Vanishing cases[] = {
        // At β⁴ = 0.000001 (β² = 0.001) the formulas go on as above it.
        {"FORM2 at 0.000001", FORM2, 0, 0.000001f, 0.001f, 180, 0.4995f, 499500.0f},
        {"FORM4 at 0.000001", FORM4, 0, 0.000001f, 0.001f, 180, 0.998001f, 998001.0f},
        {"FORM2 at 1e-20", FORM2, 0, 1e-20f, 1e-10f, 180, 0.5f, 0.5e20f},
        {"FORM1 at 0", FORM1, 0, 0.0f, 0.0f, 30, 0.8f * s15, kInfinity},
        {"FORM2 at 0", FORM2, 0, 0.0f, 0.0f, 180, 0.5f, kInfinity},
        {"FORM3 at 0", FORM3, 0, 0.0f, 0.0f, 30, 2.6f * s15, kInfinity},
        {"FORM4 at 0", FORM4, 0, 0.0f, 0.0f, 180, 1.0f, kInfinity},
        {"FORM5 at 0", FORM5, 1, 0.0f, 0.0f, 30, 1.0f + 0.8f * s15 + 2.6f * s15, kInfinity},
        {"FORM6 at 0", FORM6, 1, 0.0f, 0.0f, 180, 2.5f, kInfinity},
        {"FORM7 at 0", FORM7, 1, 0.0f, 0.0f, 0, 1.0f, kInfinity},
        {"FORM1 at 0 with no angle", FORM1, 0, 0.0f, 0.0f, 0, 0.0f, 0.0f},
    };
    for (const Vanishing& c : cases) {
        const ChangeCoefficient K = c.formula(c.K1, c.beta4, c.beta2, c.theta);
        EXPECT_NEAR(K.K1, c.K1expected, 1e-5f * c.K1expected) << c.name;
        if (std::isinf(c.K2expected)) {
            EXPECT_EQ(K.K2, c.K2expected) << c.name;
        } else {
            EXPECT_NEAR(K.K2, c.K2expected, 1e-5f * c.K2expected) << c.name;
        }
    }
}

TEST(Formulas, ReadTheValveCoefficientOnlyInFormulasFiveToSeven) {
    for (Formula f : {FORM1, FORM2, FORM3, FORM4}) {
        EXPECT_EQ(f(0.0f, 0.0625f, 0.25f, 60.0f).K2, f(5.0f, 0.0625f, 0.25f, 60.0f).K2);
    }
    for (Formula f : {FORM5, FORM6, FORM7}) {
        EXPECT_FLOAT_EQ(f(5.0f, 0.0625f, 0.25f, 60.0f).K2 - f(1.0f, 0.0625f, 0.25f, 60.0f).K2, 4.0f / 0.0625f);
    }
}

}  // namespace
}  // namespace vantrosk
