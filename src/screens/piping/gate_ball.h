// GATVLV and BALVLV screens: one body with two entries; d3 is their own
// remembered value.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/piping/gate_ball.h"

namespace vantrosk {

struct PipingState;

struct GateBallState {
    float d3 = 0;  // in, inside diameter of the associated pipe; 0 until first set
};

void GATVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void BALVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);

}  // namespace vantrosk
