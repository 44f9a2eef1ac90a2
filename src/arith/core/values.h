// The values every fitting's result is made of. Lengths are in inches,
// areas in square inches, roughness in feet.
//
// Units: lengths in inches, areas in square inches, roughness and equivalent lengths in feet.
#pragma once

namespace vantrosk {

// 0.000001: what a dimension, radius or angle of 0 or less is worked out
// as, and what stands for "none" or "zero" in an input: a width of 0.000001
// or less marks a circular passage, a trial value of 0.000001 is none.
inline constexpr float kTiny = 0.000001f;

// The relative roughness of a passage and its fully-turbulent friction
// factor.
struct Friction {
    float eD = 0;  // e/D: 12 × e (ft) / D (in)
    float fT = 0;  // fully-turbulent Darcy friction factor
};

// A loss coefficient as a length of straight passage with the same loss.
struct EquivalentLength {
    float LD = 0;    // diameters: K / fT
    float EqvL = 0;  // ft: K × D / (12 × fT)
};

// The ratios of a smaller area a1 to a larger a2.
struct AreaRatios {
    float ratioSquared = 0;   // (a1/a2)², the fourth power of the diameter ratio
    float areaRatio = 0;      // a1/a2
    float diameterRatio = 0;  // d1/d2 = √(a1/a2)
};

// A duct's cross-section.
struct DuctSection {
    float a = 0;    // in2, area
    float Hyd = 0;  // in, hydraulic diameter 4a / perimeter (the diameter of a circle)
};

}  // namespace vantrosk
