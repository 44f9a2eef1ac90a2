// What the valves with a seat share: a seat d1, a valve diameter d2 and the
// associated pipe d3 the result is referred to as well. The valve's own
// coefficient is its L/D times the friction factor at the seat; each valve
// refers it to d2 in its own way, and from there it goes to d3 alike.
//
// Units: diameters in inches, roughness in feet, L/D in diameters.
#pragma once

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

struct SeatedValveInputs {
    float LD = 0;  // diameters, the valve's equivalent length, 0 or more (below 0.000001 worked out as 0.000001)
    float d1 = 0;  // in, seat, 0 or more; 0.01 or less (or d2 itself) is a full bore, worked out as d2
    float d2 = 0;  // in, valve, above 0
    float d3 = 0;  // in, associated pipe, 0 or more; 0 names none, and d2 is taken
    float e = 0;   // ft, absolute roughness (0 is worked out as 0.000001)
};

struct SeatedValveResult {
    // The inputs as worked out: a full bore's seat as d2, no associated pipe
    // as d2, the L/D at least 0.000001, a roughness of exactly 0 as
    // 0.000001; the fixed L/D of a gate or ball valve.
    SeatedValveInputs worked;
    float theta = 0;  // deg, the transition angle worked with: 0 for a full bore and for valves that take none
    float a1 = 0, a2 = 0, a3 = 0;  // in2
    Friction at1, at2, at3;
    AreaRatios ratios;  // (a1/a2)², a1/a2, d1/d2
    float Kt1 = 0;      // at the seat
    float Kt2 = 0;      // referred to d2
    float Kt3 = 0;      // referred to d3
    EquivalentLength length2, length3;
    float d2ByD3 = 0, a2ByA3 = 0;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

}  // namespace vantrosk
