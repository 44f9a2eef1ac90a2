/*
 * Conversions here run from constant tables: one row per quantity names its program unit, its SI
 * unit and the scales of the units it may be written in. unitsOf picks the row by the enum's
 * number, findUnit searches that row's scales, and fromSI and toSI apply the scale found for the
 * SI symbol, in opposite directions. Nothing is modified at run time, so calls need no order.
 */
#include "vantrosk/catalogue/units.h"

namespace vantrosk {
namespace {

constexpr UnitScale kPure[] = {{"", 1.0}};
constexpr UnitScale kLength[] = {
    {"in", 1.0}, {"m", 39.37007874015748}, {"mm", 0.03937007874015748}, {"cm", 0.3937007874015748}, {"ft", 12.0}};
constexpr UnitScale kDistance[] = {{"ft", 1.0}, {"m", 3.280839895013123}, {"in", 1.0 / 12.0}};
constexpr UnitScale kArea[] = {
    {"in2", 1.0}, {"m2", 1550.0031000062}, {"mm2", 0.0015500031000062}, {"cm2", 0.15500031000062}, {"ft2", 144.0}};
constexpr UnitScale kRoughness[] = {{"ft", 1.0},
                                    {"m", 3.280839895013123},
                                    {"mm", 0.003280839895013123},
                                    {"um", 3.280839895013123e-6},
                                    {"in", 1.0 / 12.0}};
constexpr UnitScale kAngle[] = {{"deg", 1.0}, {"rad", 57.29577951308232}};
constexpr UnitScale kDensity[] = {{"lb/ft3", 1.0}, {"kg/m3", 0.06242796057614462}};
constexpr UnitScale kVelocity[] = {
    {"ft/s", 1.0}, {"m/s", 3.280839895013123}, {"ft/min", 1.0 / 60.0}, {"fpm", 1.0 / 60.0}, {"fps", 1.0}};
constexpr UnitScale kPressure[] = {
    {"psi", 1.0}, {"Pa", 1.4503773773020923e-4}, {"kPa", 0.14503773773020923}, {"bar", 14.503773773020923}};
constexpr UnitScale kHead[] = {{"ft", 1.0}, {"m", 3.280839895013123}, {"in", 1.0 / 12.0}};
// The offset is in degrees F and is added after scaling: 300 K gives 300 × 1.8 - 459.67 = 80.33 F.
constexpr UnitScale kTemperature[] = {{"F", 1.0}, {"C", 1.8, 32.0}, {"K", 1.8, -459.67}};
constexpr UnitScale kFlow[] = {{"ft3/s", 1.0},
                               {"m3/s", 35.31466672148859},
                               {"cfm", 1.0 / 60.0},
                               {"gpm", 0.0022280092592592594},
                               {"l/s", 0.03531466672148859},
                               {"m3/h", 0.009809629644857941}};
// 2419.088 is 2.2046226 lb/kg × 0.3048 m/ft × 3600 s/hr.
constexpr UnitScale kViscosity[] = {{"lb/hr-ft", 1.0}, {"Pa-s", 2419.088310502283}};
constexpr UnitScale kConductivity[] = {{"Btu/hr-ft-F", 1.0}, {"W/m-K", 0.5777893165}};  // the International Table Btu
constexpr UnitScale kSpecificHeat[] = {{"Btu/lb-F", 1.0}, {"J/kg-K", 2.388458966275e-4}};

// Each row's SI symbol must also appear in its scale table, spelled identically, because fromSI
// and toSI use the scale found without testing for nullptr.
constexpr QuantityUnits kQuantities[] = {
    {Quantity::None, "number", "", "", kPure},
    {Quantity::Choice, "choice", "", "", kPure},
    {Quantity::Length, "length", "in", "m", kLength},
    {Quantity::Distance, "distance", "ft", "m", kDistance},
    {Quantity::Area, "area", "in2", "m2", kArea},
    {Quantity::Roughness, "roughness", "ft", "m", kRoughness},
    {Quantity::Angle, "angle", "deg", "deg", kAngle},
    {Quantity::Density, "density", "lb/ft3", "kg/m3", kDensity},
    {Quantity::Velocity, "velocity", "ft/s", "m/s", kVelocity},
    {Quantity::Pressure, "pressure", "psi", "Pa", kPressure},
    {Quantity::Head, "head", "ft", "m", kHead},
    {Quantity::Temperature, "temperature", "F", "C", kTemperature},
    {Quantity::Flow, "flow", "ft3/s", "m3/s", kFlow},
    {Quantity::Viscosity, "viscosity", "lb/hr-ft", "Pa-s", kViscosity},
    {Quantity::Conductivity, "conductivity", "Btu/hr-ft-F", "W/m-K", kConductivity},
    {Quantity::SpecificHeat, "specific heat", "Btu/lb-F", "J/kg-K", kSpecificHeat},
    {Quantity::Any, "any", "", "", kPure},
};

// The count is compared with Any + 1, so Any has to stay the last enumerator for a quantity
// without a row to stop the build.
constexpr bool inQuantityOrder() {
    for (size_t i = 0; i < sizeof kQuantities / sizeof kQuantities[0]; ++i) {
        if (static_cast<size_t>(kQuantities[i].quantity) != i) return false;
    }
    return sizeof kQuantities / sizeof kQuantities[0] == static_cast<size_t>(Quantity::Any) + 1;
}
static_assert(inQuantityOrder(), "one row per quantity, in the order of Quantity");

}  // namespace

// The index is not range-checked; it relies on the order asserted above and on a real enumerator
// being passed.
const QuantityUnits& unitsOf(Quantity quantity) { return kQuantities[static_cast<size_t>(quantity)]; }

// The pointer returned leads into a constant table, so it stays valid for the whole run and is not
// to be freed.
const UnitScale* findUnit(Quantity quantity, std::string_view symbol) {
    for (const UnitScale& unit : unitsOf(quantity).units) {
        if (unit.symbol == symbol) return &unit;
    }
    return nullptr;
}

// 100 C becomes 100 × 1.8 + 32 = 212 F.
double fromSI(Quantity quantity, double value) {
    const UnitScale* si = findUnit(quantity, unitsOf(quantity).si);
    return value * si->scale + si->offset;
}

// The offset comes off before the division, the reverse of fromSI: 212 F gives (212 - 32) / 1.8 =
// 100 C.
double toSI(Quantity quantity, double value) {
    const UnitScale* si = findUnit(quantity, unitsOf(quantity).si);
    return (value - si->offset) / si->scale;
}

}  // namespace vantrosk
