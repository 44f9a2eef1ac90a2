// PROPRT: density, viscosity, thermal conductivity, specific heat and Prandtl
// number of air at atmospheric pressure, saturated water and an SAE 80/90
// gear oil at one temperature, in English and in SI units, read from one
// property chart. The temperature is asked in degrees F, or in degrees C as
// a negative answer, and must lie within the chart (32 to 3000 F).
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"

namespace vantrosk {

struct Properties {
    float density = 0;       // lb/ft3, or kg/m3
    float viscosity = 0;     // lb/hr-ft, or N-s/m2 times 10**6
    float conductivity = 0;  // Btu/hr-ft-F, or W/m-K
    float specificHeat = 0;  // Btu/lb-F, or J/kg-K
};

struct Fluid {
    bool hasData = false;  // water and gear oil have none above 600 F
    Properties english;
    Properties si;
    float Pr = 0;  // the same in both unit systems
};

enum FluidIndex : int32_t { kAir = 0, kWater = 1, kGearOil = 2, kFluids = 3 };

struct FluidProperties {
    float Tc = 0;             // the temperature in degrees C
    int32_t subsw = 1;  // status of the chart lookups: 1 when found
    Fluid fluids[kFluids];
};

// The properties at T degrees F.
FluidProperties fluidProperties(float T);

// An answer to the temperature prompt in both scales: a negative answer is
// minus a Celsius value.
struct Temperature {
    float F = 0;
    float C = 0;
};
Temperature temperatureOf(float answer);

// Whether a temperature in degrees F lies within the chart, ends included.
bool withinChart(float F);

}  // namespace vantrosk
