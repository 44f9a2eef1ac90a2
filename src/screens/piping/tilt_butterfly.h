// TLTCHK and FLYVLV screens: one body with two entries; the remembered tilt
// indicator is their own.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/piping/tilt_butterfly.h"

namespace vantrosk {

struct PipingState;

struct TiltButterflyState {
    int32_t tilt = 0;  // 1 (5 degrees), 2 (15 degrees), 4 any other; 0 until answered
};

void TLTCHK(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void FLYVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);

}  // namespace vantrosk
