// DCTENT and DCTXIT screens: one body with two entries sharing the section
// and end type. A circular duct takes the shared d; a rectangular one the
// shared w and dE, the depth that only these two units use.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/duct/entrances_exits.h"

namespace vantrosk {

struct DuctState;

struct DuctEndState {
    int32_t section = 0;  // 1 circular, 2 rectangular; 0 until first asked
    int32_t endType = 0;  // 1 projecting, 2 flush, 3 undefined; 0 until first asked
};

void DCTENT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);
void DCTXIT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);

}  // namespace vantrosk
