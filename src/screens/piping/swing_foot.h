// SWGCHK and FTSVLV screens: one body with two entries, which share the L/D
// and d3 entered. After every run the shared d2 is set back to 0, so that the
// next diameter prompt offers 0.
#pragma once

#include <cstdint>

#include "vantrosk/piping/swing_foot.h"
#include "console/console.h"
#include "screens/core/dimension_record.h"

namespace vantrosk {

struct PipingState;

struct SwingFootState {
    float LD = 0;
    float d3 = 0;  // in
};

void SWGCHK(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void FTSVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);

}  // namespace vantrosk
