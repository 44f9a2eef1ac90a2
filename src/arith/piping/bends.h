// MITBND and PIPBND: mitre bends of 0 to 90 degrees, and pipe bends and
// welding elbows of any angle, in a pipe of one inside diameter d (Crane TP
// 410, 1988, pg. A-29). The equivalent length in diameters of a mitre bend
// comes from its chart at the bend angle, that of a 90-degree pipe bend from
// its chart at the radius ratio r/d; a pipe bend of another angle counts as a
// series of 90-degree bends.
#pragma once

#include <cstdint>

#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"

namespace vantrosk {

// A mitre bend's angle held to its chart: a negative angle becomes 0.000001,
// one above 90 becomes 90.
float mitreAngle(float alpha);

// A pipe bend's radius: a negative one becomes 0.000001.
float bendRadius(float r);

// A pipe bend's angle: a negative one becomes 0.000001; a bend with r/d
// below 0.5 is a mitre bend, whose angle is held to 90.
float pipeBendAngle(float alpha, float d, float r);

struct MitreBendInputs {
    float d = 0;      // in, inside diameter
    float alpha = 0;  // deg, 0 to 90
    float e = 0;      // ft, absolute roughness
};

struct MitreBendResult {
    float a = 0;   // in2
    Friction at;   // at d
    float LD = 0;  // the chart's L/D at alpha
    float Kt = 0;
    float EqvL = 0;  // ft, not limited
    Reports reports;
};

MitreBendResult mitreBend(const MitreBendInputs& in);

// The heading a pipe bend's r/d names: a mitre bend up to r/d = 0.5.
enum class PipeBendKind : int32_t { Mitre = 1, Pipe = 2 };

struct PipeBendInputs {
    float d = 0;      // in, inside diameter
    float r = 0;      // in, bend radius
    float alpha = 0;  // deg, as pipeBendAngle leaves it
    float e = 0;      // ft, absolute roughness
};

struct PipeBendResult {
    float a = 0;   // in2
    float rd = 0;  // r/d
    PipeBendKind kind = PipeBendKind::Pipe;
    // False when r/d lies beyond the pipe-bend chart (above 20): the lookup
    // failure is reported and no coefficient is formed.
    bool computed = false;
    Friction at;     // at d
    float Kt = 0;    // the whole bend
    float LD = 0;    // Kt / fT, not limited
    float EqvL = 0;  // ft, not limited
    Reports reports;
};

// r/d from 0.5 to 20: L/D of a 90-degree bend from the chart, K90 = fT × L/D,
// and for n = alpha / 90 bends Kt = (n - 1)(0.5 K90 + 0.7853975 fT r/d) +
// K90. Below 0.5 the bend is a mitre bend: Kt from the mitre-bend chart at
// alpha, as MITBND gives it.
PipeBendResult pipeBend(const PipeBendInputs& in);

}  // namespace vantrosk
