// TLTCHK and FLYVLV: tilting-disc check valves (5- or 15-degree tilt) and
// wide-open butterfly valves (Crane TP 410, 1988, pp. ). Instead of
// size-banded L/D values a power law in the valve's inside diameter d is used,
// L/D = 10^(C - 0.3775 log10 d), with one constant C per valve kind. The
// coefficient is referred to the valve (d) and to the associated pipe (d2).
#pragma once

#include <cstdint>

#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"

namespace vantrosk {

// The valve kind, which names the result heading: a tilting disc with 5 or
// 15 degrees of tilt, a butterfly valve, or a tilt that is neither.
enum class ValveKind : int32_t { FiveDegreeTilt = 1, FifteenDegreeTilt = 2, Butterfly = 3, UndefinedTilt = 4 };

struct ValveResult {
    float a = 0, a2 = 0;  // in2, of d and d2
    // False for an undefined tilt: no constant belongs to it, so nothing
    // below is computed.
    bool computed = false;
    Friction at, at2;
    float Kt = 0, Kt2 = 0;  // referred to d and to d2
    EquivalentLength length, length2;
    Reports reports;
};

struct TiltButterflyInputs {
    ValveKind kind = ValveKind::Butterfly;
    float d = 0;   // in, inside diameter of the valve
    float d2 = 0;  // in, inside diameter of the associated pipe
    float e = 0;   // ft, absolute roughness
};

// A value that overflows adds the overflow report of TLTCHK or FLYVLV.
ValveResult tiltButterfly(const TiltButterflyInputs& in);

}  // namespace vantrosk
