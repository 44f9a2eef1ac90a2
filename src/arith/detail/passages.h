// How the ductwork fittings of two passages work them out: their sections,
// the area ratio the charts take, and the friction and lengths referred to
// each.
#pragma once

#include <string_view>

#include "vantrosk/core/reports.h"
#include "vantrosk/duct/passages.h"

namespace vantrosk::detail {

// The dimensions as worked out, and as they are checked: the widths of a
// circular choice are not read, and stand as 0.
PassageDimensions workedPassages(const PassageDimensions& p);

// The two sections: both circular for a circular choice, each by its own
// width for a rectangular one. No ratios.
TwoPassages passageSections(const PassageDimensions& p);

// Whether two sections, each by its own width, have the same area.
bool sameArea(float d1, float w1, float d2, float w2);

// The sections and their ratios from BETA; an area ratio below 0.01, beyond
// the charts that take it, is worked out at 0.01 (d1/d2 0.1, beta4 0.0001)
// with a Held report under unit.
TwoPassages twoPassages(Reports& reports, std::string_view unit, const PassageDimensions& p);

// Whether a value of the sections or ratios overflowed.
bool overflowed(const TwoPassages& p);

// From Co1 and Co2: the friction at Hyd1 and then at Hyd2, and the
// equivalent lengths at each.
void referToPassages(TwoPassageResult& r, float e);

}  // namespace vantrosk::detail
