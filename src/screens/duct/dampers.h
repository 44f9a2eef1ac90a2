// DAMPRS and CHKDMP screens: one body with two entries. The damper kind is
// shared by both: after a check damper, DAMPRS offers kind 3, which it takes
// as a bladed damper.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/duct/dampers.h"

namespace vantrosk {

struct DuctState;

struct DamperState {
    int32_t kind = 0;   // 1 bladed, 2 butterfly, 3 check; 0 until first asked
    int32_t shape = 0;  // 1 circular, 2 rectangular; 0 until first asked
};

void DAMPRS(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);
void CHKDMP(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);

}  // namespace vantrosk
