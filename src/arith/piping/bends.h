// MITBND and PIPBND: mitre bends of 0 to 90 degrees, and pipe bends and
// welding elbows of any angle, in a pipe of one inside diameter d (Crane TP
// 410, 1988, pg. A-29). The equivalent length in diameters of a mitre bend
// comes from its chart at the bend angle, that of a 90-degree pipe bend from
// its chart at the radius ratio r/d; a pipe bend of another angle counts as a
// series of 90-degree bends.
//
// Units: the diameter and radius in inches, angles in degrees, roughness in
// feet.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

struct MitreBendInputs {
    float d = 0;      // in, inside diameter, above 0
    float alpha = 0;  // deg, 0 or more; the chart's 0 to 90 (a larger angle is worked out at 90)
    float e = 0;      // ft, absolute roughness (0 is worked out as 0.000001)
};

struct MitreBendResult {
    MitreBendInputs worked;  // the inputs as worked out
    float a = 0;             // in2
    Friction at;             // at d
    float LD = 0;            // the chart's L/D at alpha
    float Kt = 0;
    float EqvL = 0;  // ft
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed; a value
// that overflows adds the overflow report of MITBND.
MitreBendResult mitreBend(const MitreBendInputs& in);

// The heading a pipe bend's r/d names: a mitre bend up to r/d = 0.5.
enum class PipeBendKind : int32_t { Mitre = 1, Pipe = 2 };

struct PipeBendInputs {
    float d = 0;      // in, inside diameter, above 0
    float r = 0;      // in, bend radius, 0 or more
    float alpha = 0;  // deg, 0 or more; below r/d = 0.5 (a mitre bend) an angle above 90 is worked out at 90
    float e = 0;      // ft, absolute roughness (0 is worked out as 0.000001)
};

struct PipeBendResult {
    PipeBendInputs worked;  // the inputs as worked out
    float a = 0;            // in2
    float rd = 0;           // r/d
    PipeBendKind kind = PipeBendKind::Pipe;
    Friction at;     // at d
    float Kt = 0;    // the whole bend
    float LD = 0;    // Kt / fT
    float EqvL = 0;  // ft
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// r/d from 0.5 to 20: L/D of a 90-degree bend from the chart, K90 = fT × L/D,
// and for n = alpha / 90 bends Kt = (n - 1)(0.5 K90 + 0.7853975 fT r/d) +
// K90. Below 0.5 the bend is a mitre bend: Kt from the mitre-bend chart at
// alpha, as MITBND gives it. Above 20 the chart's lookup fails: the failure
// is reported and no coefficient is formed (Kt, L/D and Eqv.L are 0). An
// invalid input is reported by name and nothing is computed; a value that
// overflows adds the overflow report of PIPBND.
PipeBendResult pipeBend(const PipeBendInputs& in);

}  // namespace vantrosk
