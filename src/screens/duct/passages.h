// The screen pieces of the ductwork units that take a cross-section choice
// and two passages: the choice prompt, the dimension prompts of both
// passages, and the four lines of a result screen that show them.
#pragma once

#include <cstdint>

#include "vantrosk/duct/passages.h"
#include "console/console.h"
#include "screens/core/dimension_record.h"

namespace vantrosk {

// "<1> Circular crossection" / "<2> Rectangular crossection": a zero answer
// keeps the current choice; the choice kept is 1 or 2.
int32_t askCrossSection(Console& con, int32_t current);

// d1 and d2 of circular passages (w1 and w2 then set to 0), or depth and
// width of each passage; the dimensions as they then stand.
PassageDimensions askTwoPassages(Console& con, DimensionRecord& dims, CrossSection section);

// d2 and d1, w2 and w1, both hydraulic diameters with d1/d2, both areas with
// a1/a2, every number in F13.6.
void twoPassageLines(Console& con, const DimensionRecord& dims, const TwoPassages& p);

}  // namespace vantrosk
