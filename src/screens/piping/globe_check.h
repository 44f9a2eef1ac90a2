// GLBVLV, LFTCHK and STPCHK screens: one body with three entries, which share
// the L/D and d3 entered.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/piping/globe_check.h"

namespace vantrosk {

struct PipingState;

struct GlobeCheckState {
    float LD = 0;
    float d3 = 0;  // in
};

void GLBVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void LFTCHK(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void STPCHK(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);

}  // namespace vantrosk
