// ZPRESS screens: density and a height, or minus a pressure.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "vantrosk/calc/zpress.h"

namespace vantrosk {

struct CalculatorState;

struct ZPRESSState {
    float rho = 0;
    float entry = 0;  // kept as typed, so a pressure is offered again as negative
};

void ZPRESS(Console& con, CalculatorState& state, int32_t& nav);

}  // namespace vantrosk
