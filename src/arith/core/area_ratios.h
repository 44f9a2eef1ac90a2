// BETA: the ratios of a smaller area to a larger one, which the contraction
// and enlargement formulas take.
#pragma once

#include "arith/core/reports.h"

namespace vantrosk {

struct AreaRatios {
    float ratioSquared = 0;   // (a1/a2)², the fourth power of the diameter ratio
    float areaRatio = 0;      // a1/a2
    float diameterRatio = 0;  // d1/d2
};

// A ratio above 1 is reported and not corrected; ratios beyond 999999 are
// held there.
AreaRatios BETA(Reports& reports, float largerArea, float smallerArea);

}  // namespace vantrosk
