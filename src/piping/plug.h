// PLGVLV: wide-open plug valves and cocks, straight-way or three-way with
// the flow through or to the side (Crane TP 410, 1988, pg. A-29). The user
// gives the pipe's inside diameter d2 and the plug opening's area a1; the
// opening's equivalent diameter d1 follows from a1, the valve's own
// coefficient is a fixed L/D times the friction factor at d1, and an opening
// smaller than the pipe is referred to d2 by formula 6 with no transition
// angle.
#pragma once

#include <cstdint>

#include "core/dimension_input.h"
#include "core/relations.h"
#include "core/reports.h"

namespace vantrosk {

struct Session;

// The user's valve position; any answer other than 1 to 3 is undefined.
enum PlugPosition : int32_t { kPlugUndefined = 0, kStraightWay = 1, kThreeWayThrough = 2, kThreeWaySide = 3 };

struct PlugValveState {
    float a1 = 0;                       // in2, plug opening; 0 until first entered
    int32_t position = kPlugUndefined;  // as answered, 0 to 3
};

struct PlugValveResult {
    float d1 = 0;  // in, equivalent diameter of the opening
    float a2 = 0;  // in2
    AreaRatios ratios;
    bool reducedOpening = false;  // opening smaller than the pipe: formula 6 at Theta 0
    // An undefined position has no L/D: nothing below is computed for it.
    bool computed = false;
    Friction at1, at2;
    float Kt1 = 0;  // the valve at its opening, limited to 999999
    float Kt2 = 0;  // referred to d2, limited to 999999
    EquivalentLength length2;
    Reports reports;
};

PlugValveResult plugValve(int32_t position, float d2, float a1, float e);

void PLGVLV(Session& session, int32_t& nav);

}  // namespace vantrosk
