// BETA: the ratios of a smaller area to a larger one, which the contraction
// and enlargement formulas take.
//
// Units: the two areas in any one unit (square inches in the fittings); the ratios are pure numbers.
#pragma once

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

// A ratio above 1 is reported and not corrected; ratios beyond 999999 are
// held there.
AreaRatios BETA(Reports& reports, float largerArea, float smallerArea);

}  // namespace vantrosk
