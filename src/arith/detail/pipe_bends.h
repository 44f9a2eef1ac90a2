// The limits of the mitre-bend and pipe-bend charts, which the bends apply
// to their angles and the dialogue applies before it stores one.
#pragma once

#include "vantrosk/core/values.h"

namespace vantrosk::detail {

// The mitre-bend chart's last angle, deg.
inline constexpr float kMitreMaxAngle = 90.0f;

// A bend below r/d = 0.5 lies below the pipe-bend chart: it is a mitre bend.
inline bool belowPipeBendChart(float rd) { return rd < 0.5f; }

// A mitre bend's angle as the dialogue stores it: a negative answer becomes
// 0.000001, one beyond the chart its last angle.
inline float mitreAngle(float alpha) {
    if (alpha < 0.0f) return kTiny;
    return alpha > kMitreMaxAngle ? kMitreMaxAngle : alpha;
}

// A pipe bend's angle as the dialogue stores it: a negative answer becomes
// 0.000001; a mitre bend's is held to the mitre chart.
inline float pipeBendAngle(float alpha, float d, float r) {
    if (alpha < 0.0f) return kTiny;
    if (belowPipeBendChart(r / d) && alpha > kMitreMaxAngle) return kMitreMaxAngle;
    return alpha;
}

}  // namespace vantrosk::detail
