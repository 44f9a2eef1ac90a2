#include "vantrosk/calc/proprt.h"

#include <cmath>
#include <string_view>

#include "vantrosk/detail/lgrng.h"

namespace vantrosk {
using namespace detail;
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
    r.subsw = static_cast<int32_t>(LGRNG(chartOf(kPropertyChart), T, whole));
    const bool liquidData = T <= kLiquidLimit;
    if (liquidData) {
        const Subsw subsw = LGRNG(chartOf(kPropertyChart, kLiquidRows), T, liquids);
        if (r.subsw == 1) r.subsw = static_cast<int32_t>(subsw);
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

}  // namespace vantrosk
