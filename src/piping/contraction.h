// CNTRCT and EXPANS: sudden and gradual contractions and expansions of a
// pipe, by Crane's contraction and enlargement formulas (TP 410, 1988,
// pg. A-26), with the coefficient referred to both diameters. One body with
// two entries; all its inputs live in the shared dimension record.
#pragma once

#include <cstdint>

#include "core/dimension_input.h"
#include "core/relations.h"
#include "core/reports.h"

namespace vantrosk {

struct Session;

enum class DiameterChange { Contraction, Expansion };

struct DiameterChangeResult {
    float a1 = 0, a2 = 0;  // in2
    AreaRatios ratios;
    float Kt1 = 0, Kt2 = 0;  // referred to d1 and to d2
    Friction at1, at2;
    EquivalentLength length1, length2;
    Reports reports;
};

DiameterChangeResult diameterChange(DiameterChange kind, float d1, float d2, float theta, float e);

void CNTRCT(Session& session, int32_t& nav);
void EXPANS(Session& session, int32_t& nav);

}  // namespace vantrosk
