// RCTBND screens: rectangular radius and mitre bends without vanes. All its
// inputs live in the shared dimension record, which it leaves holding r, Re
// and Theta as worked out (a mitre leaves r = d/2).
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"

namespace vantrosk {

struct DuctState;

void RCTBND(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);

}  // namespace vantrosk
