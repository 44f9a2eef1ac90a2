// CRCBND screens: circular radius and mitre bends. All its inputs live in the
// shared dimension record, which it leaves holding r, Re and Theta as worked
// out (a radius bend clears Re).
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"

namespace vantrosk {

struct DuctState;

void CRCBND(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);

}  // namespace vantrosk
