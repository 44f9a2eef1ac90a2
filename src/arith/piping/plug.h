// PLGVLV: wide-open plug valves and cocks, straight-way or three-way with
// the flow through or to the side (Crane TP 410, 1988, pg. A-29). The user
// gives the pipe's inside diameter d2 and the plug opening's area a1; the
// opening's equivalent diameter d1 follows from a1, the valve's own
// coefficient is a fixed L/D times the friction factor at d1, and an opening
// smaller than the pipe is referred to d2 by formula 6 with no transition
// angle.
#pragma once

#include <cstdint>

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"

namespace vantrosk {

enum class PlugPosition : int32_t { Undefined = 0, StraightWay = 1, ThreeWayThrough = 2, ThreeWaySide = 3 };

// The position a menu answer names: 1 to 3, anything else undefined.
PlugPosition plugPosition(int32_t answer);

struct PlugValveInputs {
    PlugPosition position = PlugPosition::Undefined;
    float d2 = 0;  // in, inside diameter of the pipe
    float a1 = 0;  // in2, area of the plug opening
    float e = 0;   // ft, absolute roughness
};

struct PlugValveResult {
    float d1 = 0;  // in, equivalent diameter of the opening
    float a2 = 0;  // in2
    AreaRatios ratios;
    bool reducedOpening = false;  // opening smaller than the pipe: formula 6 at Theta 0
    // An undefined position has no L/D: nothing below is computed for it.
    bool computed = false;
    Friction at1, at2;
    float Kt1 = 0;  // the valve at its opening
    float Kt2 = 0;  // referred to d2; infinite for a vanished opening
    EquivalentLength length2;
    Reports reports;
};

// A value that overflows adds the overflow report of PLGVLV.
PlugValveResult plugValve(const PlugValveInputs& in);

}  // namespace vantrosk
