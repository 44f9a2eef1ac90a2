// SCREEN and PRFPLT screens: one body with two entries, which share the
// cross-section choice, the screen position, t/d and n. A screen is asked
// for two passages and the one it sits in; a plate for its one passage and
// its thickness over hole diameter.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/duct/wire_screens.h"

namespace vantrosk {

struct DuctState;

struct ScreenPlateState {
    int32_t section = 0;   // cross-section choice: 1 circular, 2 rectangular; 0 until first asked
    int32_t position = 0;  // screen position: 2 the large passage, any other the small one
    float td = 0;          // plate thickness / hole diameter
    float n = 0;           // open-area ratio
};

// The position as it is kept after an answer: 0 to 2, anything else 1.
int32_t screenPositionChoice(int32_t answer);

// The passage a kept position names: 2 the large one, any other the small.
ScreenPassage screenPassageOf(int32_t position);

void SCREEN(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);
void PRFPLT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav);

}  // namespace vantrosk
