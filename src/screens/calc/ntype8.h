// NTYPE8 screens: the known operating point, the exponent and an optional
// trial point, which stands until a run gives a new one.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "vantrosk/calc/ntype8.h"

namespace vantrosk {

struct CalculatorState;

struct NTYPE8State {
    float q = 0;
    float dp = 0;
    float x = 0;
    float trialFlow = 0;  // as stored; 0.000001 means none
    float trialDp = 0;    // as stored; 0.000001 means none
    NodeTrial trial;      // stands until a run gives a new trial point
};

void NTYPE8(Console& con, CalculatorState& state, int32_t& nav);

}  // namespace vantrosk
