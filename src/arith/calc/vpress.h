// VPRESS: velocity pressure and head. For a fluid density and a velocity it
// gives the velocity pressure Pv = Rho v**2 / 2g and the velocity head
// Hv = v**2 / 2g in feet and inches of the fluid and of water at 40 F; an
// optional trial velocity is converted the same way, or a trial velocity
// pressure back to the velocity that produces it.
//
// Units: density in lb/ft3, velocities in ft/s (and ft/min), pressures in
// psi, heads in feet and inches.
#pragma once

#include "vantrosk/core/reports.h"

namespace vantrosk {

struct VelocityPressureInputs {
    float rho = 0;      // lb/ft3, fluid density, above 0 (below 0.000001 worked out as 0.000001)
    float v = 0;        // ft/s, velocity, 0 or more
    float trialV = 0;   // ft/s, a trial velocity, 0 or more; 0 for none
    float trialPv = 0;  // psi, a trial velocity pressure, 0 or more; 0 for none; not given with a trial velocity
};

// A velocity and its velocity pressure, with the heads.
struct VelocityPressure {
    float fps = 0;        // velocity, ft/s
    float fpm = 0;        // velocity, ft/min
    float Pv = 0;         // psig
    float HvFtFluid = 0;  // head, feet of the fluid
    float HvInFluid = 0;  // head, inches of the fluid
    float HvFtWater = 0;  // head, feet of water at 40 F
    float HvInWater = 0;  // head, inches of water at 40 F
};

struct VelocityPressureResult {
    // The inputs as worked out: the density at least 0.000001.
    VelocityPressureInputs worked;
    VelocityPressure velocity;  // of v
    VelocityPressure trial;     // of the trial velocity or pressure; NaN when neither is given
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input, or both trial values, is reported by name and nothing
// is computed; the square of a huge velocity, or a huge density, overflows
// and adds the overflow report of VPRESS.
VelocityPressureResult velocityPressure(const VelocityPressureInputs& in);

}  // namespace vantrosk
