// The quantities the fittings and calculators take and give, each in the
// program's own unit (inches, feet, degrees, psi, lb/ft3, degrees F), with
// its SI unit and the other units a value may be written in. A value in any
// of them converts to the program's unit: program = value × scale + offset.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vantrosk {

enum class Quantity : uint8_t {
    None,          // a pure number: a ratio, a Reynolds number, an exponent, a count
    Choice,        // one of an input's named choices
    Length,        // in
    Distance,      // ft: an equivalent length, an elevation difference
    Area,          // in2
    Roughness,     // ft, absolute roughness
    Angle,         // deg
    Density,       // lb/ft3
    Velocity,      // ft/s
    Pressure,      // psi
    Head,          // ft of a fluid
    Temperature,   // F
    Flow,          // ft3/s
    Viscosity,     // lb/hr-ft
    Conductivity,  // Btu/hr-ft-F
    SpecificHeat,  // Btu/lb-F
    Any,           // a calculator's own units, whatever the user works in (node type 8 flows and pressures)
};

// One unit a quantity may be written in.
struct UnitScale {
    std::string_view symbol;  // "mm"
    double scale;             // program value = value × scale + offset
    double offset = 0;
};

struct QuantityUnits {
    Quantity quantity;
    std::string_view name;             // "length"
    std::string_view us;               // the program's own unit, "in" ("" for a pure number)
    std::string_view si;               // its SI unit, "m"
    std::span<const UnitScale> units;  // every unit it may be written in, the program's and the SI one first
};

// The units of a quantity.
const QuantityUnits& unitsOf(Quantity quantity);

// The scale of `symbol` for `quantity`, or nullptr when it is not one of its
// units. Symbols are compared exactly ("in", "mm", "m3/s", "deg").
const UnitScale* findUnit(Quantity quantity, std::string_view symbol);

// A value in the SI unit converted to the program's unit, and back.
double fromSI(Quantity quantity, double value);
double toSI(Quantity quantity, double value);

}  // namespace vantrosk
