// What the duct bends share: the kind of bend a radius ratio makes, and the
// row of a two-way chart that a bend's result shows.
//
// Units: the radius ratio r/d is a pure number; a chart row holds base-10
// logarithms.
#pragma once

#include <cstdint>

namespace vantrosk {

// A centre-line radius of half the depth (or diameter) or more makes a smooth
// radius bend of up to 180 degrees; a smaller one a mitre of up to 90.
enum class BendKind : int32_t { Radius = 1, Mitre = 2 };

BendKind bendKind(float rd);

inline constexpr int32_t kMaxRowPoints = 8;

// One row of a two-way chart, at the bend's aspect ratio: the grid of the
// second argument (radius ratios or angles) and the chart's values there, as
// base-10 logarithms.
struct ChartRow {
    int32_t points = 0;
    float grid[kMaxRowPoints] = {};
    float values[kMaxRowPoints] = {};
};

}  // namespace vantrosk
