// CRCBND: bends in a circular duct of diameter d (1989 ASHRAE Handbook of
// Fundamentals, pg. 32.31, fittings 3-1 and 3-3).
// - A radius bend (r/d of 0.5 or more, 0 to 180 degrees): Co = Co' × Ka, the
//   coefficient of a 90-degree bend against r/d times an angle factor.
// - A mitre bend (r/d below 0.5, 0 to 90 degrees): Co = Co' × KRe, a power
//   law in the angle times a Reynolds-number factor.
// Co is referred to the duct's cross-section.
//
// Units: the diameter and radius in inches, the angle in degrees, roughness
// in feet; the Reynolds number is a pure number.
#pragma once

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"
#include "vantrosk/duct/bends_common.h"

namespace vantrosk {

struct CircularBendInputs {
    float d = 0;      // in, inside diameter, above 0
    float r = 0;      // in, centre-line radius, 0 or more (below 0.000001 worked out as 0.000001)
    float Re = 0;     // Reynolds number, 0 or more, read by mitre bends (below 5,000 worked out at 5,000)
    float theta = 0;  // deg, bend angle, 0 or more (held to 180 for a radius bend, 90 for a mitre)
    float e = 0;      // ft, absolute roughness (0 is worked out as 0.000001)
};

struct CircularBendResult {
    // The inputs as worked out: r and Theta raised to 0.000001, Theta held
    // to the kind's range, Re of a mitre raised to 5,000 and of a radius bend
    // 0 (it is not read), a roughness of exactly 0 as 0.000001. What is held
    // carries a Held warning.
    CircularBendInputs worked;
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

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed.
CircularBendResult circularBend(const CircularBendInputs& in);

}  // namespace vantrosk
