#include "screens/calc/proprt.h"

#include <array>
#include <iterator>

#include "console/subprogram_cycle.h"
#include "screens/calc/answers.h"
#include "screens/calc/calc_state.h"

namespace vantrosk {

namespace {

// On these screens every colour code, and the clear-screen code, is written
// through a 5-column text field: a colour shows its first five characters,
// the clear-screen code comes after one blank.
Console& code5(Console& con, Colour colour) { return con.A(con.colours().written(colour), 5); }

// The I4 field of the out-of-range message: the value truncated to an
// integer, held where the field shows asterisks when it is too wide.
int32_t truncatedForI4(float value) {
    if (!(value > -99999.0f)) return -99999;
    if (!(value < 99999.0f)) return 99999;
    return static_cast<int32_t>(value);
}

// The temperature prompt, asked until the answer (or the temperature kept by
// a zero answer) lies within the chart; returns it in degrees F.
float askTemperature(Console& con, float T) {
    for (;;) {
        con.rec(' ');
        code5(con, Colour::Cyan);
        con.rec('+').put("Enter fluid temperature (32F/400F,(/3000F air)),");
        con.rec(' ').put("   Negative if Celsius: ( 0C/204C,(/1648C air)),");
        con.rec(' ').F(T, 11, 5).put("- ");
        code5(con, Colour::White);
        const float answer = con.readF(7, 5);
        const Temperature t = temperatureOf(answer != 0.0f ? answer : T);
        if (withinChart(t.F)) return t.F;
        con.rec(' ');
        code5(con, Colour::Magenta);
        con.rec('+').put("In PROPRT: Temperature (").I(truncatedForI4(t.F), 4).put("F; ");
        con.I(truncatedForI4(t.C), 4).put("C) out of range. Re-enter value.");
    }
}

struct FluidLabel {
    Fluid fluid;
    std::string_view label;
};

constexpr FluidLabel kFluidLabels[] = {
    {Fluid::Air, "  Air (0 psig):"}, {Fluid::Water, "  Water (sat.):"}, {Fluid::GearOil, "  SAE 80/90 GO:"}};
constexpr int kFluids = static_cast<int>(std::size(kFluidLabels));

constexpr std::string_view kNamesHeading = "   Density     Viscosity  Conductivity Specfic.ht.    Prandtl";
constexpr std::string_view kRule = "====.===== ========.==== =======.===== =====.===== =====.====";

// The properties of each fluid, in the order of its line.
using FluidLines = std::array<FluidPropertiesResult, kFluids>;

// The three fluid lines in English or in SI units; the last ends in `last`.
// A fluid with no data at the temperature, the only invalid input the
// prompt lets through, says so; a failed lookup shows what it left.
void fluidLines(Console& con, const FluidLines& fluids, bool si, Colour last) {
    for (int i = 0; i < kFluids; ++i) {
        const FluidPropertiesResult& fluid = fluids[i];
        con.rec(' ').put(kFluidLabels[i].label);
        code5(con, Colour::White);
        if (fluid.reports.has(Report::Kind::InvalidInput)) {
            con.put("   No data above 600 F.");
        } else {
            const Properties& p = si ? fluid.si : fluid.english;
            con.X(1).F(p.density, 10, 5).X(1).F(p.viscosity, 13, 4).X(1).F(p.conductivity, 13, 5);
            con.X(1).F(p.specificHeat, 11, 5).X(1).F(fluid.Pr, 10, 4);
        }
        code5(con, i == kFluids - 1 ? last : Colour::Cyan);
    }
}

void temperatureLine(Console& con, float value, std::string_view unit) {
    con.put("Fluid temperature =   ");
    code5(con, Colour::White);
    con.F(value, 7, 2);
    code5(con, Colour::Cyan);
    con.put(unit);
}

void results(Console& con, float T, const FluidLines& fluids) {
    con.rec(' ');
    code5(con, Colour::Cyan);
    con.rec('+');
    temperatureLine(con, T, " (F)");
    con.rec(' ').X(16).put(kNamesHeading);
    con.rec(' ').X(16).put("  (lb/ft3)    (lb/hr-ft) (Btu/hr-ft-F)  (Btu/lb-F)     number");
    con.rec(' ').X(16).put(kRule);
    fluidLines(con, fluids, false, Colour::Cyan);
    con.rec(' ');
    con.rec(' ');
    temperatureLine(con, fluids[0].tc, " (C)");
    con.rec(' ').X(16).put(kNamesHeading);
    con.rec(' ').X(16).put("   (kg/m3)    (N-s/m2)E6       (W/m-K)    (J/kg-K)     number");
    con.rec(' ').X(16).put(kRule);
    fluidLines(con, fluids, true, Colour::Yellow);
}

}  // namespace

void PROPRT(Console& con, CalculatorState& state, int32_t& nav) {
    PROPRTState& s = state.proprt;
    subprogramCycle(
        con, nav,
        [&] {
            con.rec(' ').A(CLSCOD, 5);
            code5(con, Colour::Green);
            con.rec('+').put("Program ").A("PROPRT", 6).put(": Fluid properites- density, viscosity");
            con.rec(' ').X(9).put("       conductivity, and specific heat.");
        },
        [&] {
            s.T = askTemperature(con, s.T);
            FluidLines fluids;
            const Report* failure = nullptr;
            for (int i = 0; i < kFluids; ++i) {
                fluids[i] = fluidProperties({.t = s.T, .fluid = kFluidLabels[i].fluid});
                if (failure == nullptr) failure = fluids[i].reports.find(Report::Kind::LookupFailure);
            }
            con.rec(' ');
            code5(con, Colour::Red);
            if (failure != nullptr) {
                con.rec('+').put("In PROPRT: Error in LGRNG- SUBSW=").I(failure->status, 1).put(".");
                code5(con, Colour::Yellow);
            }
            results(con, s.T, fluids);
            con.pause();
        });
}

}  // namespace vantrosk
