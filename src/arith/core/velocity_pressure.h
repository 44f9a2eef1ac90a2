// The velocity pressure in SI, the pressure a loss coefficient turns into a
// pressure drop: dp = K × rho v² / 2.
//
// Units: density in kg/m3, velocity in m/s, pressure in Pa. No constant
// enters it in SI; the calculator VPRESS gives the program's own velocity
// pressure in psi, from lb/ft3 and ft/s with g = 32.2 ft/s2, 0.08 % below
// this one.
#pragma once

namespace vantrosk {

// rho v² / 2.
double velocityPressureSI(double rho, double v);

}  // namespace vantrosk
