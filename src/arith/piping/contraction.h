// CNTRCT and EXPANS: sudden and gradual contractions and expansions of a
// pipe, by Crane's contraction and enlargement formulas (TP 410, 1988,
// pg. A-26), with the coefficient referred to both diameters.
#pragma once

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"

namespace vantrosk {

enum class DiameterChange { Contraction, Expansion };

struct DiameterChangeInputs {
    DiameterChange kind = DiameterChange::Contraction;
    float d1 = 0;     // in, smaller diameter
    float d2 = 0;     // in, larger diameter
    float theta = 0;  // degrees, average transition angle
    float e = 0;      // ft, absolute roughness
};

struct DiameterChangeResult {
    float a1 = 0, a2 = 0;  // in2
    AreaRatios ratios;
    float Kt1 = 0, Kt2 = 0;  // referred to d1 and to d2
    Friction at1, at2;
    EquivalentLength length1, length2;
    Reports reports;
};

// A value that overflows adds the overflow report of CNTRCT or EXPANS.
DiameterChangeResult diameterChange(const DiameterChangeInputs& in);

}  // namespace vantrosk
