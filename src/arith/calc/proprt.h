// PROPRT: density, viscosity, thermal conductivity, specific heat and Prandtl
// number of air at atmospheric pressure, saturated water or an SAE 80/90
// gear oil at one temperature, read from one property chart (32 to 3000 F;
// water and gear oil to 600 F), in English units and in the SI units the
// program shows.
//
// Units: the temperature in degrees F; the properties in lb/ft3, lb/hr-ft,
// Btu/hr-ft-F and Btu/lb-F (SI: kg/m3, N-s/m2 times 10**6, W/m-K, J/kg-K).
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"

namespace vantrosk {

enum class Fluid : int32_t {
    Air = 1,      // at atmospheric pressure (0 psig)
    Water = 2,    // saturated
    GearOil = 3,  // SAE 80/90
};

struct FluidPropertiesInputs {
    float t = 0;  // F, a finite temperature; the chart covers 32 to 3000 (water and gear oil to 600)
    Fluid fluid = Fluid::Air;
};

struct Properties {
    float density = 0;       // lb/ft3, or kg/m3
    float viscosity = 0;     // lb/hr-ft, or N-s/m2 times 10**6
    float conductivity = 0;  // Btu/hr-ft-F, or W/m-K
    float specificHeat = 0;  // Btu/lb-F, or J/kg-K
};

struct FluidPropertiesResult {
    FluidPropertiesInputs worked;  // the inputs, which nothing changes
    float tc = 0;                  // the temperature in degrees C
    Properties english;
    Properties si;
    float Pr = 0;  // the same in both unit systems
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed. Water and
// gear oil above 600 F have no data: an invalid t, with the temperature in
// degrees C still given. A temperature outside the chart is a lookup
// failure, whose report holds the lookup's status; the properties are then
// those of the values the lookup left.
FluidPropertiesResult fluidProperties(const FluidPropertiesInputs& in);

}  // namespace vantrosk
