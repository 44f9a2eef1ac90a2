// PLGVLV: wide-open plug valves and cocks, straight-way or three-way with
// the flow through or to the side (Crane TP 410, 1988, pg. A-29). The user
// gives the pipe's inside diameter d2 and the plug opening's area a1; the
// opening's equivalent diameter d1 follows from a1, the valve's own
// coefficient is a fixed L/D (18, 30 or 90) times the friction factor at d1,
// and an opening smaller than the pipe is referred to d2 by formula 6 with no
// transition angle.
//
// Units: the diameter in inches, the opening's area in square inches,
// roughness in feet.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

enum class PlugPosition : int32_t { StraightWay = 1, ThreeWayThrough = 2, ThreeWaySide = 3 };

struct PlugValveInputs {
    PlugPosition position = PlugPosition::StraightWay;
    float d2 = 0;  // in, inside diameter of the pipe, above 0
    float a1 = 0;  // in2, area of the plug opening, above 0
    float e = 0;   // ft, absolute roughness (0 is worked out as 0.000001)
};

struct PlugValveResult {
    PlugValveInputs worked;  // the inputs as worked out: a roughness of exactly 0 as 0.000001
    float d1 = 0;            // in, equivalent diameter of the opening
    float a2 = 0;            // in2
    AreaRatios ratios;
    bool reducedOpening = false;  // opening smaller than the pipe: formula 6 at Theta 0
    Friction at1, at2;
    float Kt1 = 0;  // the valve at its opening
    float Kt2 = 0;  // referred to d2; infinite for a vanished opening
    EquivalentLength length2;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// A position that names none of its cases is an invalid input: the opening,
// the pipe's area and their ratios are still formed, nothing else. Any other
// invalid input is reported by name and nothing is computed; a value that
// overflows adds the overflow report of PLGVLV.
PlugValveResult plugValve(const PlugValveInputs& in);

}  // namespace vantrosk
