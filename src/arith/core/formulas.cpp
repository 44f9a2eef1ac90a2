#include "arith/core/formulas.h"

#include <cmath>

namespace vantrosk {
namespace {

bool vanishing(float beta4) { return !(beta4 > 0.000001f); }

// Sine of the half-angle.
float halfAngleSine(float theta) { return sinf(theta * 0.0174533f * 0.5f); }

}  // namespace

float FORM1(float, float beta4, float beta2, float theta) {
    if (vanishing(beta4)) return 0.0f;
    return 0.8f * halfAngleSine(theta) * (1.0f - beta2) / beta4;
}

float FORM2(float, float beta4, float beta2, float theta) {
    if (vanishing(beta4)) return 0.0f;
    return 0.5f * sqrtf(halfAngleSine(theta)) * (1.0f - beta2) / beta4;
}

float FORM3(float, float beta4, float beta2, float theta) {
    if (vanishing(beta4)) return 0.0f;
    const float open = 1.0f - beta2;
    return 2.6f * halfAngleSine(theta) * (open * open) / beta4;
}

float FORM4(float, float beta4, float beta2, float) {
    if (vanishing(beta4)) return 0.0f;
    const float open = 1.0f - beta2;
    return (open * open) / beta4;
}

float FORM5(float K1, float beta4, float beta2, float theta) {
    if (vanishing(beta4)) return 0.0f;
    return K1 / beta4 + FORM1(K1, beta4, beta2, theta) + FORM3(K1, beta4, beta2, theta);
}

float FORM6(float K1, float beta4, float beta2, float theta) {
    if (vanishing(beta4)) return 0.0f;
    return K1 / beta4 + FORM2(K1, beta4, beta2, theta) + FORM4(K1, beta4, beta2, theta);
}

float FORM7(float K1, float beta4, float beta2, float) {
    if (vanishing(beta4)) return 0.0f;
    const float open = 1.0f - beta2;
    const float beta = sqrtf(beta2);
    return (K1 + beta * (0.5f * open + open * open)) / beta4;
}

}  // namespace vantrosk
