// BARDCT, CYLDCT and STRDCT screens: one body with three entries, which
// share the cross-section choice and the obstruction width b. The duct
// dimension is the shared d2, and every run leaves in the shared d1 the
// diameter of a circle of the free area.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"

namespace vantrosk {

struct DuctState;

struct ObstructionState {
    int32_t section = 0;  // cross-section choice: 1 circular, 2 rectangular; 0 until first asked
    float b = 0;          // in, obstruction width across the flow
};

void BARDCT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);
void CYLDCT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);
void STRDCT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);

}  // namespace vantrosk
