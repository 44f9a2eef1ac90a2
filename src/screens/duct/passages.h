// The screen pieces of the ductwork units that take a cross-section choice
// and two passages: the choice and what an answer to it keeps, the
// dimension prompts of both passages, and the four lines of a result screen
// that show them.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/duct/passages.h"

namespace vantrosk {

// The choice as it is kept after an answer: 1 or 2; anything else is 1.
int32_t crossSectionChoice(int32_t answer);

// The section a kept choice names: 2 rectangular, any other circular.
CrossSection crossSectionOf(int32_t choice);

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
