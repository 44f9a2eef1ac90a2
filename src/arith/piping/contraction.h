// CNTRCT and EXPANS: sudden and gradual contractions and expansions of a
// pipe, by Crane's contraction and enlargement formulas (TP 410, 1988,
// pg. A-26), with the coefficient referred to both diameters.
//
// Units: diameters in inches, the angle in degrees, roughness in feet.
#pragma once

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

enum class DiameterChange { Contraction, Expansion };

struct DiameterChangeInputs {
    DiameterChange kind = DiameterChange::Contraction;
    float d1 = 0;     // in, smaller diameter, above 0
    float d2 = 0;     // in, larger diameter, above 0
    float theta = 0;  // deg, average transition angle, 0 to 180 (a larger one is worked out at 180)
    float e = 0;      // ft, absolute roughness (0 is worked out as 0.000001)
};

struct DiameterChangeResult {
    // The inputs as worked out: Theta 0 for equal diameters, otherwise held
    // to 0.000001 ... 180; a roughness of exactly 0 as 0.000001.
    DiameterChangeInputs worked;
    float a1 = 0, a2 = 0;  // in2
    AreaRatios ratios;
    float Kt1 = 0, Kt2 = 0;  // referred to d1 and to d2
    Friction at1, at2;
    EquivalentLength length1, length2;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed; a value
// that overflows adds the overflow report of CNTRCT or EXPANS.
DiameterChangeResult diameterChange(const DiameterChangeInputs& in);

}  // namespace vantrosk
