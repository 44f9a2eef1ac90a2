// GATVLV and BALVLV: wide-open gate valves (wedge, double disc or plug gate)
// and ball valves, full-bore or with a reduced seat (Crane TP 410, 1988,
// pp. and pg. 2-10). The valve's own coefficient is a fixed L/D
// (8 for a gate, 3 for a ball valve) times the friction factor at the seat; a
// reduced seat adds the contraction and enlargement losses of formulas 5 and
// 6. The result is referred to the valve's inside diameter d2 and to the
// inside diameter d3 of the pipe the valve sits in.
//
// Units: diameters in inches, the angle in degrees, roughness in feet.
#pragma once

#include "vantrosk/piping/seated_valve.h"

namespace vantrosk {

enum class GateBall { Gate, Ball };

struct GateBallInputs {
    GateBall kind = GateBall::Gate;
    float d1 = 0;     // in, seat, 0 or more; 0.01 or less (or d2 itself) is a full bore
    float d2 = 0;     // in, valve, above 0
    float d3 = 0;     // in, associated pipe, 0 or more (0: the valve's own)
    float theta = 0;  // deg, total transition angle of a reduced seat, 0 to 180 (a larger one is worked out at 180)
    float e = 0;      // ft, absolute roughness (0 is worked out as 0.000001)
};

// A full bore is worked out with the seat as d2 and Theta 0; a reduced
// seat's Theta of 0 as 0.000001. An invalid input is reported by name and
// nothing is computed; a value that overflows adds the overflow report of
// GATVLV or BALVLV.
SeatedValveResult gateBallValve(const GateBallInputs& in);

}  // namespace vantrosk
