// The limits the calculators apply, which their screens apply too before
// they store an answer: the floor of a flow, pressure drop, density or
// diameter, the exponent's range of a flow-function node, and the
// temperatures of the property chart.
#pragma once

#include <algorithm>

#include "vantrosk/core/values.h"

namespace vantrosk::detail {

// A flow, pressure drop, density or diameter below 0.000001 is worked out
// at 0.000001.
inline float raisedToTiny(float value) { return value < kTiny ? kTiny : value; }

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
