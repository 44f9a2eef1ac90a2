// PLGVLV screens: the pipe diameter, the plug opening's area and the valve
// position, then the coefficient referred to the pipe.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/piping/plug.h"

namespace vantrosk {

struct PipingState;

struct PlugValveState {
    float a1 = 0;          // in2, plug opening; 0 until first entered
    int32_t position = 0;  // as answered: 1 to 3, or 0 for undefined
};

// The position a menu answer names: 1 to 3, and 0 for any other answer,
// which names no position of the arithmetic (it refuses it).
int32_t plugPosition(int32_t answer);

void PLGVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);

}  // namespace vantrosk
