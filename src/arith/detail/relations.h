// The relations by which every fitting turns a loss coefficient into
// relative roughness, friction factor and equivalent lengths.
#pragma once

#include "vantrosk/core/ffturb.h"
#include "vantrosk/core/values.h"

namespace vantrosk::detail {

// Circular area (in2) from a diameter (in), with the program's value of pi.
inline float circleArea(float d) { return 3.14159f * d * d * 0.25f; }

// Relative roughness of a passage of diameter D (in) with roughness e (ft).
inline float relativeRoughness(float e, float D) { return 12.0f * e / D; }

// A coefficient moved from one diameter to another: K × (to / from)^4.
inline float referredCoefficient(float K, float from, float to) {
    const float ratio = to / from;
    const float squared = ratio * ratio;
    return K * (squared * squared);
}

inline Friction friction(Reports& reports, float e, float D) {
    Friction f;
    f.eD = relativeRoughness(e, D);
    f.fT = FFTURB(reports, f.eD);
    return f;
}

// L/D = K / fT and Eqv.L = K × D / (12 × fT), as they come: a screen holds
// them to its fields.
inline EquivalentLength equivalentLength(float K, float D, float fT) { return {K / fT, K * D / (12.0f * fT)}; }

}  // namespace vantrosk::detail
