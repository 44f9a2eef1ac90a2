// VPRESS: velocity pressure and head. For a fluid density and a velocity it
// gives the velocity pressure Pv = Rho v**2 / 2g (psi) and the velocity head
// Hv = v**2 / 2g in feet and inches of the fluid and of water; an optional
// trial velocity, or trial velocity pressure or head, is converted the same
// way or back to the velocity that produces it.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"

namespace vantrosk {

struct VelocityPressure {
    float fps = 0;        // velocity, ft/sec
    float fpm = 0;        // velocity, ft/min
    float Pv = 0;         // psig
    float HvFtFluid = 0;  // head, feet of the fluid
    float HvInFluid = 0;  // head, inches of the fluid
    float HvFtWater = 0;  // head, feet of water at 40F
    float HvInWater = 0;  // head, inches of water at 40F
    Reports reports;
};

// The raw entry of a trial prompt: magnitudes up to 0.000001 are none.
float trialEntry(float entry);

// A velocity entry in ft/sec, or in ft/min when negative, as ft/sec.
float feetPerSecond(float entry);

// A trial pressure entry in psi, or a head in feet of fluid when negative,
// as psi.
float trialPsi(float entry, float rho);

// Pressure and heads of a velocity (ft/sec) in a fluid of density rho (lb/ft3).
// Both functions add the overflow report of VPRESS when a value overflows.
VelocityPressure velocityPressure(float rho, float fps);

// The velocity that gives the velocity pressure Pv (psi), with its heads.
VelocityPressure velocityForPressure(float rho, float Pv);

}  // namespace vantrosk
