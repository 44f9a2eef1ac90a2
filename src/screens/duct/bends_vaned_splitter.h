// VANBND and SPLBND screens: one body with two entries, vaned mitres and
// splitter bends. The dimensions live in the shared record (which they leave
// with w2 = w1, and for vanes r = d1 × r/d1); the type code and the splitter
// count are their own, and the type code is shared by both entries.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"

namespace vantrosk {

struct DuctState;

struct VanedSplitterState {
    int32_t typeCode = 0;   // the line of the result's type table; 0 until set
    int32_t splitters = 0;  // 1 to 3; 0 until answered
};

// A vane-type answer as it is kept: 1 to 3, anything else the undefined
// type, which names no vanes the fitting knows.
inline constexpr int32_t kUndefinedVanes = 7;
int32_t vaneType(int32_t answer);

// A splitter-count answer as it is kept: 1 to 3, anything else 1.
int32_t splitterCount(int32_t answer);

void VANBND(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);
void SPLBND(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);

}  // namespace vantrosk
