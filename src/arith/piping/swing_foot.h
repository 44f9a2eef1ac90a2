// SWGCHK and FTSVLV: swing-check valves and foot valves with strainer
// (poppet or hinged disc), from the L/D the user takes from Crane TP 410
// (1988), pp. A-27, 28. The valve coefficient at the seat d1 is moved to the
// valve diameter d2 by the fourth power of the diameter ratio alone, then to
// the associated pipe d3.
#pragma once

#include <cstdint>

#include "vantrosk/piping/seated_valve.h"

namespace vantrosk {

enum class SwingFootValve { SwingCheck, Foot };

struct SwingFootInputs {
    SwingFootValve kind = SwingFootValve::SwingCheck;
    SeatedValveInputs valve;  // L/D and diameters d1, d2, d3 (in), e (ft)
};

// Theta is 0 for these valves. A value that overflows adds the overflow
// report of SWGCHK or FTSVLV; the valve and pipe areas are held at 999999 and
// never count.
SeatedValveResult swingFoot(const SwingFootInputs& inputs);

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

}  // namespace vantrosk
