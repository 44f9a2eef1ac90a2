// VPRESS screens: density, velocity and an optional trial velocity or trial
// velocity pressure or head.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "vantrosk/calc/vpress.h"

namespace vantrosk {

struct CalculatorState;

struct VPRESSState {
    float rho = 0;
    float v = 0;              // as entered, so a ft/min entry is offered again as negative
    float trialVelocity = 0;  // as entered; 0.000001 means none
    float trialPressure = 0;  // as entered; 0.000001 means none
    VelocityPressure trial;   // stands until a run gives a new trial point
};

void VPRESS(Console& con, CalculatorState& state, int32_t& nav);

}  // namespace vantrosk
