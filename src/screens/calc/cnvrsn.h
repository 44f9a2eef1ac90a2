// CNVRSN screens: its own diameter, Kt or Cv entry and roughness, apart from
// the dimensions the fittings share.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "vantrosk/calc/cnvrsn.h"

namespace vantrosk {

struct CalculatorState;

struct CNVRSNState {
    float d = 0;      // in
    float entry = 0;  // kept as typed, so a Cv is offered again as negative
    float e = 0;      // ft
};

void CNVRSN(Console& con, CalculatorState& state, int32_t& nav);

}  // namespace vantrosk
