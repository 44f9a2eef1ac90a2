// The relations by which every result screen turns a loss coefficient into
// relative roughness, friction factor and equivalent lengths.
#pragma once

#include "arith/core/ffturb.h"
#include "arith/core/limits.h"

namespace vantrosk {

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

struct Friction {
    float eD = 0;  // relative roughness
    float fT = 0;  // fully-turbulent friction factor
};

inline Friction friction(Reports& reports, float e, float D) {
    Friction f;
    f.eD = relativeRoughness(e, D);
    f.fT = FFTURB(reports, f.eD);
    return f;
}

struct EquivalentLength {
    float LD = 0;    // diameters, limited to 999999
    float EqvL = 0;  // feet, limited to 999999
};

// Eqv.L = K × D / (12 × fT) in feet, as it comes, for the screens that show
// it unlimited.
inline float equivalentFeet(float K, float D, float fT) { return K * D / (12.0f * fT); }

// L/D = K / fT and Eqv.L = K × D / (12 × fT), each limited to 999999.
inline EquivalentLength equivalentLength(float K, float D, float fT) {
    return {limitResult(K / fT), limitResult(K * D / (12.0f * fT))};
}

}  // namespace vantrosk
