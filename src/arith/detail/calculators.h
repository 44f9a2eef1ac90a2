// The limits the calculators apply, which their screens apply too before
// they store an answer: the exponent's range of a flow-function node, and
// the temperatures of the property chart (the floor of a flow, pressure
// drop, density or diameter is detail/inputs.h's raisedToTiny).
#pragma once

#include <algorithm>

#include "vantrosk/core/values.h"

namespace vantrosk::detail {

// The exponent of a flow-function node is worked out within 0.2 to 5.
inline constexpr float kLeastExponent = 0.2f;
inline constexpr float kGreatestExponent = 5.0f;
inline float heldExponent(float x) { return std::clamp(x, kLeastExponent, kGreatestExponent); }

// The property chart's temperatures (F): its first and last rows, and the
// last row that holds data for water and gear oil.
inline constexpr float kChartLowest = 32.0f;
inline constexpr float kChartHighest = 3000.0f;
inline constexpr float kLiquidsHighest = 600.0f;

}  // namespace vantrosk::detail
