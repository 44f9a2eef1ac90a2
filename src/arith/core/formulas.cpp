#include "vantrosk/core/formulas.h"

#include <cmath>
#include <limits>

namespace vantrosk {
namespace {

// Sine of the half-angle.
float halfAngleSine(float theta) { return sinf(theta * 0.0174533f * 0.5f); }

// A term referred to the smaller passage, moved to the larger: n / β⁴. When
// β⁴ is 0 the smaller passage has vanished: a loss there is beyond any
// bound, and no loss stays none.
float toLarger(float n, float beta4) {
    if (beta4 != 0.0f) return n / beta4;
    if (n == 0.0f) return 0.0f;
    return std::copysign(std::numeric_limits<float>::infinity(), n);
}

// K2 with its coefficient at the smaller passage, whose own value there is
// atSmaller.
ChangeCoefficient referred(float atSmaller, float K2, float beta4) {
    return {std::isfinite(K2) ? K2 * beta4 : atSmaller, K2};
}

// The formula's terms referred to the smaller passage.
float contraction(float beta2, float theta) { return 0.8f * halfAngleSine(theta) * (1.0f - beta2); }
float steepContraction(float beta2, float theta) { return 0.5f * sqrtf(halfAngleSine(theta)) * (1.0f - beta2); }
float enlargement(float beta2, float theta) {
    const float open = 1.0f - beta2;
    return 2.6f * halfAngleSine(theta) * (open * open);
}
float steepEnlargement(float beta2) {
    const float open = 1.0f - beta2;
    return open * open;
}

ChangeCoefficient ofTerm(float atSmaller, float beta4) {
    return referred(atSmaller, toLarger(atSmaller, beta4), beta4);
}

// A valve's own K1 with a contraction and an enlargement after it: each
// term moved to the larger passage on its own, then summed.
ChangeCoefficient valveWith(float K1, float beta4, const ChangeCoefficient& in, const ChangeCoefficient& out) {
    const float K2 = toLarger(K1, beta4) + in.K2 + out.K2;
    return referred(K1 + in.K1 + out.K1, K2, beta4);
}

}  // namespace

ChangeCoefficient FORM1(float, float beta4, float beta2, float theta) {
    return ofTerm(contraction(beta2, theta), beta4);
}

ChangeCoefficient FORM2(float, float beta4, float beta2, float theta) {
    return ofTerm(steepContraction(beta2, theta), beta4);
}

ChangeCoefficient FORM3(float, float beta4, float beta2, float theta) {
    return ofTerm(enlargement(beta2, theta), beta4);
}

ChangeCoefficient FORM4(float, float beta4, float beta2, float) { return ofTerm(steepEnlargement(beta2), beta4); }

ChangeCoefficient FORM5(float K1, float beta4, float beta2, float theta) {
    return valveWith(K1, beta4, FORM1(K1, beta4, beta2, theta), FORM3(K1, beta4, beta2, theta));
}

ChangeCoefficient FORM6(float K1, float beta4, float beta2, float theta) {
    return valveWith(K1, beta4, FORM2(K1, beta4, beta2, theta), FORM4(K1, beta4, beta2, theta));
}

ChangeCoefficient FORM7(float K1, float beta4, float beta2, float) {
    const float open = 1.0f - beta2;
    const float beta = sqrtf(beta2);
    return ofTerm(K1 + beta * (0.5f * open + open * open), beta4);
}

}  // namespace vantrosk
