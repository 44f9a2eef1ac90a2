// CNTRCT and EXPANS screens: one body with two entries; all their inputs live
// in the shared dimension record.
#pragma once

#include <cstdint>

#include "vantrosk/piping/contraction.h"
#include "console/console.h"
#include "screens/core/dimension_record.h"

namespace vantrosk {

struct PipingState;

void CNTRCT(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void EXPANS(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);

}  // namespace vantrosk
