// What the duct bends share: the kind of bend a radius ratio makes, the
// limits of their angle and Reynolds-number answers, and the reading of their
// charts. The charts hold base-10
// logarithms and are read in log-log form with LGRNG. A two-way chart (a base
// coefficient against an aspect ratio and a radius ratio or an angle) is read
// in two stages: first along its rows at the aspect ratio, which gives one row
// of values at the chart's grid of the second argument and is shown to the
// user; then along that row at the second argument.
#pragma once

#include <cstdint>
#include <span>

#include "arith/core/lgrng.h"
#include "arith/core/limits.h"
#include "arith/core/reports.h"

namespace vantrosk {

// A centre-line radius of half the depth (or diameter) or more makes a smooth
// radius bend of up to 180 degrees; a smaller one a mitre of up to 90.
enum class BendKind : int32_t { Radius = 1, Mitre = 2 };

inline BendKind bendKind(float rd) { return rd < 0.5f ? BendKind::Mitre : BendKind::Radius; }

inline float limitBendAngle(BendKind kind, float theta) {
    return limitAngle(theta, kind == BendKind::Radius ? 180.0f : 90.0f);
}

// A Reynolds number below 5,000 (the 0 of a first call included) is worked
// out, and shown, as 5,000.
inline float limitReynolds(float Re) { return Re < 5000.0f ? 5000.0f : Re; }

// x held within the chart's first and last abscissae. A ratio limited to the
// end of its chart has a logarithm that rounds just outside the stored one
// (log10 0.125 = -0.90309 against -0.9030); held here it reads the end row
// instead of failing for a value the program itself chose.
float heldToRows(const Chart& chart, float x);

inline constexpr int32_t kMaxRowPoints = 8;

// A two-way chart: column 0 holds the first argument, columns 1 onwards the
// values at the grid of the second argument, one column per grid point.
struct TwoWayChart {
    Chart rows;
    std::span<const float> grid;  // at most kMaxRowPoints
};

// The first stage's row: the grid and the values at each grid point.
struct ChartRow {
    int32_t points = 0;
    float grid[kMaxRowPoints] = {};
    float values[kMaxRowPoints] = {};
};

// First stage: the row at x. A failure is reported at site with the result's
// abscissa column (x itself, or 0 when x lies outside the rows).
ChartRow chartRow(Reports& reports, const TwoWayChart& chart, float x, const LookupSite& site);

// Second stage: the row's value at y along its grid, a failure reported at
// site.
float rowValue(Reports& reports, const ChartRow& row, float y, const LookupSite& site);

}  // namespace vantrosk
