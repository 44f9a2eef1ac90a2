// The units that ask for the dimensions and roughness of a fitting, in one
// consistent way.
//
// The prompts are value prompts: Enter (or 0) keeps the value shown. Before a
// value is shown it is limited to 99999, in the argument itself.
#pragma once

#include "console/console.h"

namespace vantrosk {

// Dimensions shown in 11-column prompts: a value above 99999 becomes 99999.
inline float limitShown(float value) { return value > 99999.0f ? 99999.0f : value; }

// Passed in place of the larger passage to have one passage asked only.
// INPDIA overwrites it, so callers set it before each call.
inline constexpr float kOneSize = -1.0f;

// One or two diameters: both asked when neither argument is negative, only
// the one that is not negative otherwise. Neither comes back at 0 or below
// (a one-size marker comes back as 0.000001).
void INPDIA(Console& con, float& larger, float& smaller);

// Depth then width of the smaller (or only) passage, then of the larger
// unless it is marked with kOneSize. A width of 0.000001 means circular.
void INPDIM(Console& con, float& largerWidth, float& largerDepth, float& smallerWidth, float& smallerDepth);

// The absolute roughness in feet; never left exactly 0.
void INPEPS(Console& con, float& e);

}  // namespace vantrosk
