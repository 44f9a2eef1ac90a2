#include "arith/calc/ntype8.h"

#include <algorithm>
#include <cmath>

#include "arith/calc/trial.h"

namespace vantrosk {

NodeConstants nodeConstants(float q, float dp, float x) {
    return {.C1 = dp * powf(1.0f / q, x), .C2 = q * powf(1.0f / dp, 1.0f / x)};
}

NodeTrial nodeTrial(float C1, float x, float trialFlow, float trialDp) {
    if (trialFlow == kNone) return {.flow = powf(trialDp / C1, 1.0f / x), .dp = trialDp};
    return {.flow = trialFlow, .dp = C1 * powf(trialFlow, x)};
}

}  // namespace vantrosk
