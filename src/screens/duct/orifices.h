// ORFENT, ORFRUN and ORFXIT screens: one body with three entries, which
// share the cross-section choice. Every run leaves Re = 10000 in the shared
// record, the Reynolds number the entrance data hold for.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"

namespace vantrosk {

struct DuctState;

struct OrificeState {
    int32_t section = 0;  // cross-section choice: 1 circular, 2 rectangular; 0 until first asked
};

void ORFENT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);
void ORFRUN(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);
void ORFXIT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);

}  // namespace vantrosk
