/*
 * Density times velocity squared, halved: 1.2 kg/m3 at 10 m/s gives 60 Pa.
 */
#include "vantrosk/core/velocity_pressure.h"

namespace vantrosk {

double velocityPressureSI(double rho, double v) { return rho * v * v / 2.0; }

}  // namespace vantrosk
