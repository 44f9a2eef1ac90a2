// FFTURB's chart of log10(fT) against log10(e/D), and its reading.
#pragma once

#include "vantrosk/core/reports.h"
#include "vantrosk/detail/lgrng.h"

namespace vantrosk::detail {

// log10(fT) at x = log10(e/D), read from the chart as LGRNG reads it, a
// failure reported at FFTURB's lookup.
float frictionLog(Reports& reports, float x);

// The chart itself.
Chart frictionChart();

}  // namespace vantrosk::detail
