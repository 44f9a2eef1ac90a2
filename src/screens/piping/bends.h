// MITBND and PIPBND screens. Their inputs all live in the shared dimension
// record; the bend angle Alpha is one value for both.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/piping/bends.h"

namespace vantrosk {

struct PipingState;

// A pipe bend's radius as the dialogue stores it: a negative answer becomes
// 0.000001.
float bendRadius(float r);

void MITBND(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void PIPBND(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);

}  // namespace vantrosk
