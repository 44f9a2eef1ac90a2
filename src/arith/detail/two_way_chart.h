// Two-way charts of the duct bends: a base coefficient against an aspect
// ratio and a radius ratio or an angle, in base-10 logarithms, read in two
// stages with LGRNG: first along the chart's rows at the aspect ratio, which
// gives one row of values at the chart's grid of the second argument (shown
// to the user); then along that row at the second argument.
#pragma once

#include <cstdint>
#include <span>

#include "vantrosk/core/reports.h"
#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/lookup.h"
#include "vantrosk/duct/bends_common.h"

namespace vantrosk::detail {

// x held within the chart's first and last abscissae. A ratio limited to the
// end of its chart has a logarithm that rounds just outside the stored one
// (log10 0.125 = -0.90309 against -0.9030); held here it reads the end row
// instead of failing for a value the program itself chose.
float heldToRows(const Chart& chart, float x);

// Column 0 holds the first argument, columns 1 onwards the values at the
// grid of the second argument, one column per grid point.
struct TwoWayChart {
    Chart rows;
    std::span<const float> grid;  // at most kMaxRowPoints
};

// First stage: the row at x. A failure is reported at site with the result's
// abscissa column (x itself, or 0 when x lies outside the rows).
ChartRow chartRow(Reports& reports, const TwoWayChart& chart, float x, const LookupSite& site);

// Second stage: the row's value at y along its grid, a failure reported at
// site.
float rowValue(Reports& reports, const ChartRow& row, float y, const LookupSite& site);

// The angle factor KTh of a rectangular radius bend (and of the vaned and
// splitter bends): 1 at exactly 90 degrees, otherwise read from its chart, a
// failure reported at site.
float angleFactor(Reports& reports, float theta, const LookupSite& site);

// A bend's angle held to its kind's range: 0.000001 up to 180 degrees for a
// radius bend, up to 90 for a mitre.
float limitBendAngle(BendKind kind, float theta);

// A Reynolds number below 5,000 (the 0 of a first call included) is worked
// out, and shown, as 5,000.
inline float limitReynolds(float Re) { return Re < 5000.0f ? 5000.0f : Re; }

}  // namespace vantrosk::detail
