// TLTCHK and FLYVLV: tilting-disc check valves (5- or 15-degree tilt) and
// wide-open butterfly valves (Crane TP 410, 1988, pp. ). Instead of
// size-banded L/D values a power law in the valve's inside diameter d is used,
// L/D = 10^(C - 0.3775 log10 d), with one constant C per valve kind. The
// coefficient is referred to the valve (d) and to the associated pipe (d2).
//
// Units: diameters in inches, roughness in feet.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

// The valve kind: a tilting disc with 5 or 15 degrees of tilt (the tilt
// indicator's 1 and 2), or a butterfly valve.
enum class ValveKind : int32_t { FiveDegreeTilt = 1, FifteenDegreeTilt = 2, Butterfly = 3 };

struct TiltButterflyInputs {
    ValveKind kind = ValveKind::Butterfly;
    float d = 0;   // in, inside diameter of the valve, above 0
    float d2 = 0;  // in, inside diameter of the associated pipe, 0 or more (0: the valve's own)
    float e = 0;   // ft, absolute roughness (0 is worked out as 0.000001)
};

struct ValveResult {
    // The inputs as worked out: no associated pipe as d, a roughness of
    // exactly 0 as 0.000001.
    TiltButterflyInputs worked;
    float a = 0, a2 = 0;  // in2, of d and d2
    Friction at, at2;
    float Kt = 0, Kt2 = 0;  // referred to d and to d2
    EquivalentLength length, length2;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// A kind that names none of its cases is an invalid input (of TLTCHK's
// "tilt"): the areas are still formed, nothing else. Any other invalid input
// is reported by name and nothing is computed; a value that overflows adds
// the overflow report of TLTCHK or FLYVLV.
ValveResult tiltButterfly(const TiltButterflyInputs& in);

}  // namespace vantrosk
