// CNTRAC, EXPNSN and EQAREA screens: one body with three entries. The
// section shape is shared by the contraction and the expansion; the sizes,
// the angle and the roughness live in the shared dimension record.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/duct/transitions.h"

namespace vantrosk {

struct DuctState;

struct TransitionState {
    int32_t shape = 0;  // 1 circular, 2 rectangular or mixed; 0 until first asked
};

void CNTRAC(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);
void EXPNSN(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);
void EQAREA(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);

}  // namespace vantrosk
