#include "vantrosk/calc/proprt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantrosk/detail/lgrng.h"
#include "support/printed.h"

namespace vantrosk {
namespace {

// The five numbers of a fluid line as the result screen prints them.
std::string printed(const Properties& p, float Pr) {
    return printedF(p.density, 10, 5) + " " + printedF(p.viscosity, 13, 4) + " " + printedF(p.conductivity, 13, 5) +
           " " + printedF(p.specificHeat, 11, 5) + " " + printedF(Pr, 10, 4);
}

struct TemperatureCase {
    float answer;
    const char *F, *C;  // F7.2
};

TEST(PROPRT, NegativeAnswersAreCelsius) {
    const std::vector<TemperatureCase> cases = {
        {212.0f, " 212.00", " 100.00"}, {-100.0f, " 212.00", " 100.00"},  {10.0f, "  10.00", " -12.22"},
        {32.0f, "  32.00", "   0.00"},  {-1648.0f, "2998.40", "1648.00"},
    };
    for (const TemperatureCase& c : cases) {
        SCOPED_TRACE(c.answer);
        const Temperature t = temperatureOf(c.answer);
        EXPECT_EQ(printedF(t.F, 7, 2), c.F);
        EXPECT_EQ(printedF(t.C, 7, 2), c.C);
    }
}

TEST(PROPRT, AcceptsTemperaturesWithinTheChartEndsIncluded) {
    const std::vector<std::pair<float, bool>> cases = {
        {32.0f, true},     {3000.0f, true}, {600.0f, true}, {31.99f, false},
        {3000.01f, false}, {10.0f, false},  {0.0f, false},  {0.00212f, false},
    };
    for (const auto& [F, within] : cases) EXPECT_EQ(withinChart(F), within) << F;
}

struct PropertyCase {
    float T;
    FluidIndex fluid;
    const char* english;  // density, viscosity, conductivity, specific heat, Prandtl
    const char* si;
};

TEST(PROPRT, InterpolatesEachFluidAndConvertsToSI) {
    const std::vector<PropertyCase> cases = {
        // An exact row; viscosity 10**-1.3744.
        {32.0f, kAir, "   0.08080        0.0422       0.01370     0.24140     0.7441",
         "   1.29425       17.4570       0.02371  1010.88666     0.7441"},
        // The quadratic through the 100, 200 and 300 F rows.
        {212.0f, kWater, "  59.81910        0.6784       0.39176     1.02547     1.7757",
         " 958.18231      280.4411       0.67814  4294.27344     1.7757"},
        // Above 500 F water and gear oil come from the 300, 400 and 600 F
        // rows, never from the zeros at 900 F; air from 400, 600 and 900 F.
        {550.0f, kWater, "  45.64137        0.3853       0.34000     1.35938     1.5405",
         " 731.08350      159.2834       0.58854  5692.51904     1.5405"},
        {550.0f, kGearOil, "  48.33625        0.2129       0.06233     0.63575     2.1714",
         " 774.25006       88.0026       0.10788  2662.26685     2.1714"},
        {550.0f, kAir, "   0.03944        0.0700       0.02429     0.24924     0.7178",
         "   0.63171       28.9210       0.04205  1043.73828     0.7178"},
        // The last row that holds water and gear-oil data.
        {600.0f, kWater, "  42.30100        0.4959       0.31000     1.51500     2.4235",
         " 677.57739      205.0078       0.53661  6344.21387     2.4235"},
        {3000.0f, kAir, "   0.01150        0.1485       0.06000     0.29000     0.7177",
         "   0.18421       61.3862       0.10386  1214.40405     0.7177"},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "T=" << c.T << " fluid=" << c.fluid);
        const FluidProperties r = fluidProperties(c.T);
        const Fluid& fluid = r.fluids[c.fluid];
        EXPECT_EQ(r.subsw, 1);
        ASSERT_TRUE(fluid.hasData);
        EXPECT_EQ(printed(fluid.english, fluid.Pr), c.english);
        EXPECT_EQ(printed(fluid.si, fluid.Pr), c.si);
    }
}

TEST(PROPRT, WaterAndGearOilHaveNoDataAbove600F) {
    for (const float T : {32.0f, 600.0f, 600.5f, 900.0f, 1400.0f, 3000.0f}) {
        SCOPED_TRACE(T);
        const FluidProperties r = fluidProperties(T);
        const bool liquids = T <= 600.0f;
        EXPECT_EQ(r.subsw, 1);
        EXPECT_TRUE(r.fluids[kAir].hasData);
        EXPECT_EQ(r.fluids[kWater].hasData, liquids);
        EXPECT_EQ(r.fluids[kGearOil].hasData, liquids);
    }
}

TEST(PROPRT, GivesTheTemperatureInCelsiusAndTheLookupStatus) {
    EXPECT_EQ(printedF(fluidProperties(212.0f).Tc, 7, 2), " 100.00");
    EXPECT_EQ(printedF(fluidProperties(3000.0f).Tc, 7, 2), "1648.89");
    // Off the chart the lookup fails; the screen never asks for that.
    EXPECT_EQ(fluidProperties(0.0f).subsw, 3);
}

}  // namespace
}  // namespace vantrosk
