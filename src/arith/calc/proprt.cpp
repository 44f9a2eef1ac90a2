/*
 * Looks up four properties of a fluid at one temperature, then derives the Prandtl number and the
 * SI figures from them. The fluids share one chart in which each owns four neighbouring columns,
 * so choosing a fluid comes down to choosing a starting column and how many rows may be read. The
 * inputs must pass their checks first, because the fluid's number becomes a column index. The
 * catalogue reaches the same arithmetic through an adapter that takes plain floats and hands back
 * the English figures.
 */
#include "vantrosk/calc/proprt.h"

#include <cmath>
#include <string_view>

#include "vantrosk/detail/calculators.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/detail/lookup.h"

namespace vantrosk {
using namespace detail;
namespace {

constexpr std::string_view kUnit = "PROPRT";

// T (F); then for air (0 psig), saturated water and SAE 80/90 gear oil in
// turn: density (lb/ft3), log10 of viscosity (lb/hr-ft), conductivity
// (Btu/hr-ft-F), specific heat (Btu/lb-F). Water and gear oil have data up
// to 600 F only; their columns hold 0 from 900 F on.
constexpr float kPropertyChart[11][13] = {
    {32.0f, 0.0808f, -1.3744f, 0.0137f, 0.2414f, 62.414f, 0.6375f, 0.322f, 1.0092f, 58.28f, 3.92f, 0.0741f, 0.419f},
    {50.0f, 0.0782f, -1.3706f, 0.0141f, 0.2412f, 62.41f, 0.4959f, 0.333f, 1.002f, 57.72f, 3.42f, 0.0739f, 0.429f},
    {100.0f, 0.0709f, -1.3372f, 0.0152f, 0.2421f, 61.996f, 0.2299f, 0.363f, 1.005f, 56.52f, 2.6f, 0.0728f, 0.452f},
    {200.0f, 0.0602f, -1.2815f, 0.0175f, 0.2438f, 60.107f, -0.1349f, 0.39f, 1.021f, 54.29f, 1.62f, 0.0707f, 0.5f},
    {300.0f, 0.0523f, -1.238f, 0.0195f, 0.2457f, 57.307f, -0.3487f, 0.395f, 1.075f, 52.28f, 1.06f, 0.0682f, 0.547f},
    {400.0f, 0.0462f, -1.202f, 0.0215f, 0.2474f, 53.648f, -0.4976f, 0.392f, 1.09f, 50.65f, 0.65f, 0.0658f, 0.594f},
    {600.0f, 0.0375f, -1.1409f, 0.0252f, 0.25f, 42.301f, -0.3046f, 0.31f, 1.515f, 47.6f, -1.301f, 0.0612f, 0.642f},
    {900.0f, 0.0292f, -1.0696f, 0.0304f, 0.256f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {1400.0f, 0.0213f, -0.9846f, 0.038f, 0.2645f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {2000.0f, 0.0161f, -0.9126f, 0.0465f, 0.274f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {3000.0f, 0.0115f, -0.8283f, 0.06f, 0.29f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
};

// Water and gear oil are read only from the rows that hold their data, so
// that the zeros from 900 F on never bend their curves.
constexpr int32_t kLiquidRows = 7;
// Ties the chart to the limits the code tests against: index 6 must be the 600 F row, so adding or
// removing a row among the liquids' data stops the build until kLiquidRows follows.
static_assert(kPropertyChart[0][0] == kChartLowest && kPropertyChart[10][0] == kChartHighest &&
              kPropertyChart[kLiquidRows - 1][0] == kLiquidsHighest);

constexpr LookupSite kAirSite{kUnit, "t", "air properties", 1};
constexpr LookupSite kLiquidSite{kUnit, "t", "liquid properties", 2};

constexpr Choice kFluids[] = {
    {"air", static_cast<int32_t>(Fluid::Air), "air at atmospheric pressure (0 psig)"},
    {"water", static_cast<int32_t>(Fluid::Water), "saturated water"},
    {"gear_oil", static_cast<int32_t>(Fluid::GearOil), "SAE 80/90 gear oil"},
};

// The range of t is left open because its upper limit depends on the fluid, which one row cannot
// express; fluidProperties and the lookup apply the limits. A missing t becomes 60 F, while the
// NAN makes the fluid a required input.
constexpr InputSpec kInputs[] = {
    {"t", "fluid temperature (32 to 3000 F; water and gear oil to 600 F)", Quantity::Temperature, Domain::Finite,
     -kUnbounded, kUnbounded, 60.0f},
    {"fluid", "fluid", Quantity::Choice, Domain::Choice, -kUnbounded, kUnbounded, NAN, kFluids},
};

// The viscosity is scaled up by a million to match the unit shown. Air at 32 F, with 10**-1.3744 =
// 0.0422 lb/hr-ft, comes out at about 17.5.
Properties siOf(const Properties& p) {
    return {p.density * 16.018f, p.viscosity * 0.0004134f * 1000000.0f, p.conductivity * 1.731f,
            p.specificHeat * 4187.6f};
}

}  // namespace

FluidPropertiesResult fluidProperties(const FluidPropertiesInputs& in) {
    FluidPropertiesResult r;
    // The enum goes back to a float so that the choice list can judge it; a number that names no
    // fluid has to stop here, before it selects columns.
    if (!checkInputs(r.reports, kUnit, kInputs, {in.t, static_cast<float>(in.fluid)})) return r;
    r.worked = in;
    const float T = in.t;
    r.tc = (T - 32.0f) * 5.0f / 9.0f;

    const bool air = in.fluid == Fluid::Air;
    // The comparison is strict, so 600 F itself is still read, from the last liquid row.
    if (!air && T > kLiquidsHighest) {
        r.reports.add({.kind = Report::Kind::InvalidInput,
                       .unit = kUnit,
                       .input = kInputs[0].name,
                       .what = "lies above 600 F, beyond the chart's data for water and gear oil",
                       .x = T});
        return r;
    }
    // The fluid's four columns: density, log10 of viscosity, conductivity,
    // specific heat.
    const int32_t c = 1 + 4 * (static_cast<int32_t>(in.fluid) - 1);
    // c is 1 for air, 5 for water and 9 for gear oil, whose specific heat at c + 3 = 12 is the
    // last of the 13 columns.
    const ReportedLookup y = air ? lookupReported(r.reports, chartOf(kPropertyChart), T, kAirSite, c)
                                 : lookupReported(r.reports, chartOf(kPropertyChart, kLiquidRows), T, kLiquidSite, c);
    // Interpolation works on the logarithm of the viscosity and the power is taken only
    // afterwards: 0.2299, water at 100 F, becomes about 1.70 lb/hr-ft.
    r.english = {y.y.value[c], powf(10.0f, y.y.value[c + 1]), y.y.value[c + 2], y.y.value[c + 3]};
    // Needs the viscosity itself, not its logarithm. The English units cancel: water at 100 F
    // gives 1.005 x 1.70 / 0.363, about 4.7.
    r.Pr = r.english.specificHeat * r.english.viscosity / r.english.conductivity;
    r.si = siOf(r.english);
    return r;
}

namespace {

constexpr OutputSpec kOutputs[] = {
    {"t", "fluid temperature", Quantity::Temperature},
    {"density", "density", Quantity::Density},
    {"viscosity", "dynamic viscosity", Quantity::Viscosity},
    {"conductivity", "thermal conductivity", Quantity::Conductivity},
    {"specific_heat", "specific heat", Quantity::SpecificHeat},
    {"Pr", "Prandtl number", Quantity::None},
};

Evaluation compute(std::span<const float> v) {
    // A value that names no fluid is reported as given, never cast.
    Reports invalid;
    // The six zeros only keep the count equal to that of kOutputs; outputs() replaces them with
    // NaN when the reports are not ok.
    if (!checkInputs(invalid, kUnit, kInputs, {v[0], v[1]})) return outputs(invalid, {0, 0, 0, 0, 0, 0});
    const FluidPropertiesResult r = fluidProperties({v[0], static_cast<Fluid>(static_cast<int32_t>(v[1]))});
    const Properties& p = r.english;
    return outputs(r.reports, {r.worked.t, p.density, p.viscosity, p.conductivity, p.specificHeat, r.Pr});
}

}  // namespace

namespace detail {
// A const object at namespace scope is local to its file unless declared extern, and the list of
// calculators refers to this one from another file.
extern const Entry kPROPRT{
    "PROPRT",
    25,
    25,
    "Fluid properties- density, viscosity, conductivity, and specific heat",
    "VANTROSK's property chart: air at 0 psig, saturated water, SAE 80/90 gear oil",
    kInputs,
    kOutputs,
    -1,
    compute,
    "fluid_properties",
    "read from the program's property chart against the temperature (three-point interpolation)"};
}  // namespace detail

}  // namespace vantrosk
