// SWGCHK and FTSVLV screens: one body with two entries, which share the L/D
// and d3 entered. After every run the shared d2 is set back to 0, so that the
// next diameter prompt offers 0.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/piping/swing_foot.h"

namespace vantrosk {

struct PipingState;

struct SwingFootState {
    float LD = 0;
    float d3 = 0;  // in
};

// The foot valve's diameters after one answer at its uptake prompt. The
// uptake diameter is d2 and also the seat d1: a foot valve has no seat of its
// own, so a d1 left by another fitting never counts. A zero answer keeps d2;
// any other replaces it. An uptake diameter below 0.000001 is not valid (it
// is asked again) and leaves d1 alone; a valid one becomes d1 too.
struct UptakeDiameters {
    float d1 = 0, d2 = 0;
    bool valid = false;
};
UptakeDiameters uptakeAnswer(float answer, float d1, float d2);

void SWGCHK(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);
void FTSVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav);

}  // namespace vantrosk
