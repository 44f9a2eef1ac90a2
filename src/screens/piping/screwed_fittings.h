// STDELL, STDTEE and CLSBND screens: one body with three entries. The
// fitting type answered at the elbow or the tee prompt is one remembered
// value for both.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/piping/screwed_fittings.h"

namespace vantrosk {

struct PipingState;

struct ScrewedFittingState {
    int32_t type = 0;  // 1 or 2 as answered, 5 for any other answer; 0 until answered
};

void STDELL(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void STDTEE(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void CLSBND(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);

}  // namespace vantrosk
