// CRCBND: bends in a circular duct of diameter d (1989 ASHRAE Handbook of
// Fundamentals, pg. 32.31, fittings 3-1 and 3-3).
// - A radius bend (r/d of 0.5 or more, 0 to 180 degrees): Co = Co' × Ka, the
//   coefficient of a 90-degree bend against r/d times an angle factor.
// - A mitre bend (r/d below 0.5, 0 to 90 degrees): Co = Co' × KRe, a power
//   law in the angle times a Reynolds-number factor.
// Co is referred to the duct's cross-section.
#pragma once

#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/duct/bends_common.h"

namespace vantrosk {

struct CircularBendInputs {
    float d = 0;      // in, inside diameter
    float r = 0;      // in, centre-line radius
    float Re = 0;     // Reynolds number, used by mitre bends
    float theta = 0;  // deg, bend angle
    float e = 0;      // ft, absolute roughness
};

struct CircularBendResult {
    BendKind kind = BendKind::Radius;
    float rd = 0;      // r/d as worked out: held to 6.0, and 0.5 for a mitre
    float a = 0;       // in2
    float CoBase = 0;  // Co': of a 90-degree radius bend, or of the mitre
    float Ka = 1;      // radius bends' angle factor
    float KRe = 1;     // mitre bends' Reynolds-number factor
    float Co = 0;
    Friction f;
    EquivalentLength length;
    Reports reports;
};

CircularBendResult circularBend(const CircularBendInputs& in);

}  // namespace vantrosk
