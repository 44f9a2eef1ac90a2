#include "screens/calc/proprt.h"

#include "console/subprogram_cycle.h"
#include "screens/calc/calc_state.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"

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
    FluidIndex fluid;
    std::string_view label;
};

constexpr FluidLabel kFluidLabels[] = {
    {kAir, "  Air (0 psig):"}, {kWater, "  Water (sat.):"}, {kGearOil, "  SAE 80/90 GO:"}};

constexpr std::string_view kNamesHeading = "   Density     Viscosity  Conductivity Specfic.ht.    Prandtl";
constexpr std::string_view kRule = "====.===== ========.==== =======.===== =====.===== =====.====";

// The three fluid lines in English or in SI units; the last ends in `last`.
void fluidLines(Console& con, const FluidProperties& r, bool si, Colour last) {
    for (const FluidLabel& entry : kFluidLabels) {
        const Fluid& fluid = r.fluids[entry.fluid];
        con.rec(' ').put(entry.label);
        code5(con, Colour::White);
        if (fluid.hasData) {
            const Properties& p = si ? fluid.si : fluid.english;
            con.X(1).F(p.density, 10, 5).X(1).F(p.viscosity, 13, 4).X(1).F(p.conductivity, 13, 5);
            con.X(1).F(p.specificHeat, 11, 5).X(1).F(fluid.Pr, 10, 4);
        } else {
            con.put("   No data above 600 F.");
        }
        code5(con, entry.fluid == kGearOil ? last : Colour::Cyan);
    }
}

void temperatureLine(Console& con, float value, std::string_view unit) {
    con.put("Fluid temperature =   ");
    code5(con, Colour::White);
    con.F(value, 7, 2);
    code5(con, Colour::Cyan);
    con.put(unit);
}

void results(Console& con, float T, const FluidProperties& r) {
    con.rec(' ');
    code5(con, Colour::Cyan);
    con.rec('+');
    temperatureLine(con, T, " (F)");
    con.rec(' ').X(16).put(kNamesHeading);
    con.rec(' ').X(16).put("  (lb/ft3)    (lb/hr-ft) (Btu/hr-ft-F)  (Btu/lb-F)     number");
    con.rec(' ').X(16).put(kRule);
    fluidLines(con, r, false, Colour::Cyan);
    con.rec(' ');
    con.rec(' ');
    temperatureLine(con, r.Tc, " (C)");
    con.rec(' ').X(16).put(kNamesHeading);
    con.rec(' ').X(16).put("   (kg/m3)    (N-s/m2)E6       (W/m-K)    (J/kg-K)     number");
    con.rec(' ').X(16).put(kRule);
    fluidLines(con, r, true, Colour::Yellow);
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
            const FluidProperties r = fluidProperties(s.T);
            con.rec(' ');
            code5(con, Colour::Red);
            if (r.subsw != 1) {
                con.rec('+').put("In PROPRT: Error in LGRNG- SUBSW=").I(r.subsw, 1).put(".");
                code5(con, Colour::Yellow);
            }
            results(con, s.T, r);
            con.pause();
        });
}

}  // namespace vantrosk
