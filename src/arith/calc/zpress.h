// ZPRESS: elevation pressure and head. Converts between the height dZ of a
// column of fluid and the pressure Pz it exerts, Pz = dZ (Rho / 144), gases
// taken as incompressible: from dZ it gives Pz, from a pressure Pz the dZ
// that exerts it.
//
// Units: density in lb/ft3, the elevation difference in feet, the pressure
// in psi (and inches of water gauge).
#pragma once

#include "vantrosk/core/reports.h"

namespace vantrosk {

struct ElevationPressureInputs {
    float rho = 0;  // lb/ft3, fluid density, above 0 (below 0.000001 worked out as 0.000001)
    float dz = 0;   // ft, elevation difference, 0 or more (below 0.000001 worked out as 0.000001); 0 when pz is given
    float pz = 0;   // psi, a pressure whose elevation difference is wanted, 0 or more; 0 for none
};

struct ElevationPressureResult {
    // The inputs as worked out: the density at least 0.000001, and dZ when
    // no pressure is given.
    ElevationPressureInputs worked;
    float dZ = 0;      // ft
    float Pz = 0;      // psi
    float PzInwg = 0;  // inches of water gauge
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input, or both dz and pz, is reported by name and nothing is
// computed; a product of extreme values overflows and adds the overflow
// report of ZPRESS.
ElevationPressureResult elevationPressure(const ElevationPressureInputs& in);

}  // namespace vantrosk
