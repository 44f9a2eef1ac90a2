// GATVLV and BALVLV: wide-open gate valves (wedge, double disc or plug gate)
// and ball valves, full-bore or with a reduced seat (Crane TP 410, 1988,
// pp. and pg. 2-10). The valve's own coefficient is a fixed L/D
// times the friction factor at the seat; a reduced seat adds the contraction
// and enlargement losses of formulas 5 and 6. The result is referred to the
// valve's inside diameter d2 and to the inside diameter d3 of the pipe the
// valve sits in. One body with two entries; d3 is its own remembered value.
#pragma once

#include <cstdint>

#include "piping/seated_valve.h"

namespace vantrosk {

struct Session;

enum class GateBall { Gate, Ball };

struct GateBallState {
    float d3 = 0;  // in, inside diameter of the associated pipe; 0 until first set
};

// A seat equal to the valve's diameter, or of 0.01 in or less, is full bore:
// the seat is then taken as d2 and the transition angle as 0.
bool fullBore(float d1, float d2);

SeatedValveResult gateBallValve(GateBall kind, float d1, float d2, float d3, float theta, float e);

void GATVLV(Session& session, int32_t& nav);
void BALVLV(Session& session, int32_t& nav);

}  // namespace vantrosk
