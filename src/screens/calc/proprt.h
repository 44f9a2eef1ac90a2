// PROPRT screens: the temperature prompt, asked again until it lies within
// the chart, and the properties in English and in SI units.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "vantrosk/calc/proprt.h"

namespace vantrosk {

struct CalculatorState;

struct PROPRTState {
    float T = 0;  // degrees F
};

void PROPRT(Console& con, CalculatorState& state, int32_t& nav);

}  // namespace vantrosk
