// ZPRESS: elevation pressure and head. Converts between the height dZ of a
// column of fluid and the pressure Pz it exerts, Pz = dZ (Rho / 144), gases
// taken as incompressible. A negative entry is a pressure in psi whose
// elevation difference is wanted.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"

namespace vantrosk {

struct ElevationPressure {
    float dZ = 0;      // ft
    float Pz = 0;      // psi
    float PzInwg = 0;  // inches of water gauge
    Reports reports;
};

// rho in lb/ft3; entry is dZ in feet, or minus a pressure in psi. A product
// of extreme values overflows, and adds the overflow report of ZPRESS.
ElevationPressure elevationPressure(float rho, float entry);

}  // namespace vantrosk
