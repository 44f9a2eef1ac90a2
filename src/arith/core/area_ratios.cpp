/*
 * One division yields all three ratios: the diameter ratio is its root, the fourth-power ratio its
 * square.
 */
#include "vantrosk/core/area_ratios.h"

#include <cmath>

namespace vantrosk {

AreaRatios BETA(Reports& reports, float largerArea, float smallerArea) {
    AreaRatios r;
    r.areaRatio = smallerArea / largerArea;
    r.diameterRatio = sqrtf(r.areaRatio);
    r.ratioSquared = r.areaRatio * r.areaRatio;
    if (r.diameterRatio > 1.0f) reports.add({.kind = Report::Kind::RatioAboveOne, .unit = "BETA", .x = r.areaRatio});
    // Tested after the report, which therefore keeps the area ratio as computed.
    if (r.diameterRatio > 999999.0f) r = {999999.0f, 999999.0f, 999999.0f};
    return r;
}

}  // namespace vantrosk
