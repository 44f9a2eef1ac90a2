// SWGCHK and FTSVLV: swing-check valves and foot valves with strainer
// (poppet or hinged disc), from the L/D the user takes from Crane TP 410
// (1988), pp. A-27, 28. The valve coefficient at the seat d1 is moved to the
// valve diameter d2 by the fourth power of the diameter ratio alone, then to
// the associated pipe d3.
//
// Units: diameters in inches, roughness in feet, L/D in diameters.
#pragma once

#include "vantrosk/piping/seated_valve.h"

namespace vantrosk {

enum class SwingFootValve { SwingCheck, Foot };

struct SwingFootInputs {
    SwingFootValve kind = SwingFootValve::SwingCheck;
    // L/D and diameters d1, d2, d3 (in), e (ft), as SeatedValveInputs says.
    // A foot valve has no seat of its own: d2 is its uptake pipe, its seat
    // is worked out as d2, and d1 is not read.
    SeatedValveInputs valve;
};

// Theta is 0 for these valves. The valve and pipe areas are held at 999999,
// as the method works with them. An invalid input is reported by name and
// nothing is computed; a value that overflows adds the overflow report of
// SWGCHK or FTSVLV.
SeatedValveResult swingFoot(const SwingFootInputs& inputs);

}  // namespace vantrosk
