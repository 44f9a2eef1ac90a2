#include "calc/proprt.h"

#include <cmath>
#include <string_view>

#include "core/lgrng.h"
#include "shell/session.h"
#include "shell/subprogram_cycle.h"

namespace vantrosk {
namespace {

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
constexpr float kLiquidLimit = kPropertyChart[kLiquidRows - 1][0];

constexpr float kLowest = kPropertyChart[0][0];
constexpr float kHighest = kPropertyChart[10][0];

Properties englishAt(const Lookup& y, int32_t fluid) {
    const int32_t c = 1 + 4 * fluid;
    return {y.value[c], powf(10.0f, y.value[c + 1]), y.value[c + 2], y.value[c + 3]};
}

Properties siOf(const Properties& p) {
    return {p.density * 16.018f, p.viscosity * 0.0004134f * 1000000.0f, p.conductivity * 1.731f,
            p.specificHeat * 4187.6f};
}

}  // namespace

FluidProperties fluidProperties(float T) {
    FluidProperties r;
    Lookup whole, liquids;
    r.subsw = LGRNG(chartOf(kPropertyChart), T, whole);
    const bool liquidData = T <= kLiquidLimit;
    if (liquidData) {
        const int32_t subsw = LGRNG(chartOf(kPropertyChart, kLiquidRows), T, liquids);
        if (r.subsw == kLookupOk) r.subsw = subsw;
    }
    for (int32_t f = kAir; f < kFluids; ++f) {
        Fluid& fluid = r.fluids[f];
        fluid.hasData = f == kAir || liquidData;
        if (!fluid.hasData) continue;
        fluid.english = englishAt(f == kAir ? whole : liquids, f);
        fluid.Pr = fluid.english.specificHeat * fluid.english.viscosity / fluid.english.conductivity;
        fluid.si = siOf(fluid.english);
    }
    r.Tc = (T - 32.0f) * 5.0f / 9.0f;
    return r;
}

Temperature temperatureOf(float answer) {
    if (answer < 0.0f) {
        const float C = -answer;
        return {C * 9.0f / 5.0f + 32.0f, C};
    }
    return {answer, (answer - 32.0f) * 5.0f / 9.0f};
}

bool withinChart(float F) { return F >= kLowest && F <= kHighest; }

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

void PROPRT(Session& session, int32_t& nav) {
    Console& con = session.con;
    PROPRTState& s = session.proprt;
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
            if (r.subsw != kLookupOk) {
                con.rec('+').put("In PROPRT: Error in LGRNG- SUBSW=").I(r.subsw, 1).put(".");
                code5(con, Colour::Yellow);
            }
            results(con, s.T, r);
            con.pause();
        });
}

}  // namespace vantrosk
