// GATVLV and BALVLV: wide-open gate valves (wedge, double disc or plug gate)
// and ball valves, full-bore or with a reduced seat (Crane TP 410, 1988,
// pp. and pg. 2-10). The valve's own coefficient is a fixed L/D
// times the friction factor at the seat; a reduced seat adds the contraction
// and enlargement losses of formulas 5 and 6. The result is referred to the
// valve's inside diameter d2 and to the inside diameter d3 of the pipe the
// valve sits in.
#pragma once

#include "vantrosk/piping/seated_valve.h"

namespace vantrosk {

enum class GateBall { Gate, Ball };

struct GateBallInputs {
    GateBall kind = GateBall::Gate;
    float d1 = 0;     // in, seat
    float d2 = 0;     // in, valve
    float d3 = 0;     // in, associated pipe
    float theta = 0;  // degrees, total transition angle of a reduced seat
    float e = 0;      // ft, absolute roughness
};

// A seat equal to the valve's diameter, or of 0.01 in or less, is full bore:
// the seat is then taken as d2 and the transition angle as 0.
bool fullBore(float d1, float d2);

// A value that overflows adds the overflow report of GATVLV or BALVLV.
SeatedValveResult gateBallValve(const GateBallInputs& in);

}  // namespace vantrosk
