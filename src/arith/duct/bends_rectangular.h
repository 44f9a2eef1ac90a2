// RCTBND: bends in a rectangular duct of width w and depth d, without vanes
// (1989 ASHRAE Handbook of Fundamentals, pg. 32.21, fittings 3-5 and 3-6).
// - A radius bend (r/d of 0.5 or more, 0 to 180 degrees): Co = Co' × KTh ×
//   KRe, Co' read against w/d and r/d, KTh an angle factor.
// - A mitre bend (r/d below 0.5, 0 to 90 degrees): Co = Co' × KRe, Co' read
//   against w/d and the angle; the bend is worked out with r = d/2, and an
//   angle below the chart's first, 10 degrees, is worked out at 10.
// Co' comes of a two-stage reading whose row at w/d is shown to the user. Co
// is referred to the duct's cross-section, the friction quantities to its
// hydraulic diameter.
//
// Units: dimensions and the radius in inches, the angle in degrees,
// roughness in feet; the Reynolds number is a pure number.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"
#include "vantrosk/duct/bends_common.h"

namespace vantrosk {

struct RectangularBendInputs {
    float d = 0;      // in, passage depth (in the plane of the bend), above 0
    float w = 0;      // in, passage width, above 0
    float r = 0;      // in, centre-line radius, 0 or more (below 0.000001 worked out as 0.000001)
    float Re = 0;     // Reynolds number, 0 or more (below 5,000 worked out at 5,000)
    float theta = 0;  // deg, bend angle, 0 or more (held to 180 for a radius bend, 10 to 90 for a mitre)
    float e = 0;      // ft, absolute roughness (0 is worked out as 0.000001)
};

struct RectangularBendResult {
    // The inputs as worked out: r raised to 0.000001 and d/2 for a mitre,
    // Theta held to the kind's range, Re raised to 5,000, a roughness of
    // exactly 0 as 0.000001. What is held carries a Held warning.
    RectangularBendInputs worked;
    BendKind kind = BendKind::Radius;
    float wd = 0;      // w/d, held to 0.125 ... 10
    float rd = 0;      // r/d as worked out: held to 3.0, and 0.5 for a mitre
    ChartRow row;      // Co' (logarithms) at the r/d grid or the angle grid
    float CoBase = 0;  // Co'
    float KTh = 1;     // angle factor, radius bends
    float KRe = 1;     // Reynolds-number factor
    float Co = 0;
    float a = 0;    // in2
    float Hyd = 0;  // in, hydraulic diameter
    Friction f;
    EquivalentLength length;
    Reports reports;
    int32_t reportsBeforeRow = 0;  // how many of the reports arose before the row was complete

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed.
RectangularBendResult rectangularBend(const RectangularBendInputs& in);

}  // namespace vantrosk
