// PIPENT and PIPXIT screens: one body with two entries. The entrance type is
// their own remembered value; the corner radius is the shared bend radius r,
// which a Borda entrance and an exit set to 0.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/piping/entrances_exits.h"

namespace vantrosk {

struct PipingState;

struct PipeOpeningState {
    int32_t entranceType = 0;  // 1 Borda, 2 flush, 5 any other answer; 0 until answered
};

// The entrance type an answer names: 1 Borda, 2 flush, and 5 for any other
// answer, which is computed as a flush entrance with the current radius.
int32_t entranceType(int32_t answer);

void PIPENT(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void PIPXIT(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);

}  // namespace vantrosk
