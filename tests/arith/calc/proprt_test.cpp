#include "vantrosk/calc/proprt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

// The five numbers of a fluid line as the result screen prints them.
std::string printed(const Properties& p, float Pr) {
    return printedF(p.density, 10, 5) + " " + printedF(p.viscosity, 13, 4) + " " + printedF(p.conductivity, 13, 5) +
           " " + printedF(p.specificHeat, 11, 5) + " " + printedF(Pr, 10, 4);
}

struct PropertyCase {
    float t;
    Fluid fluid;
    const char* english;  // density, viscosity, conductivity, specific heat, Prandtl
    const char* si;
};

TEST(PROPRT, InterpolatesEachFluidAndConvertsToSI) {
    const std::vector<PropertyCase> cases = {
        // An exact row; viscosity 10**-1.3744.
        {32.0f, Fluid::Air, "   0.08080        0.0422       0.01370     0.24140     0.7441",
         "   1.29425       17.4570       0.02371  1010.88666     0.7441"},
        // The quadratic through the 100, 200 and 300 F rows.
        {212.0f, Fluid::Water, "  59.81910        0.6784       0.39176     1.02547     1.7757",
         " 958.18231      280.4411       0.67814  4294.27344     1.7757"},
        // Above 500 F water and gear oil come from the 300, 400 and 600 F
        // rows, never from the zeros at 900 F; air from 400, 600 and 900 F.
        {550.0f, Fluid::Water, "  45.64137        0.3853       0.34000     1.35938     1.5405",
         " 731.08350      159.2834       0.58854  5692.51904     1.5405"},
        {550.0f, Fluid::GearOil, "  48.33625        0.2129       0.06233     0.63575     2.1714",
         " 774.25006       88.0026       0.10788  2662.26685     2.1714"},
        {550.0f, Fluid::Air, "   0.03944        0.0700       0.02429     0.24924     0.7178",
         "   0.63171       28.9210       0.04205  1043.73828     0.7178"},
        // The last row that holds water and gear-oil data.
        {600.0f, Fluid::Water, "  42.30100        0.4959       0.31000     1.51500     2.4235",
         " 677.57739      205.0078       0.53661  6344.21387     2.4235"},
        {3000.0f, Fluid::Air, "   0.01150        0.1485       0.06000     0.29000     0.7177",
         "   0.18421       61.3862       0.10386  1214.40405     0.7177"},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " fluid=" << static_cast<int>(c.fluid));
        const FluidPropertiesResult r = fluidProperties({.t = c.t, .fluid = c.fluid});
        ASSERT_TRUE(r.ok());
        EXPECT_TRUE(r.reports.empty());
        EXPECT_EQ(printed(r.english, r.Pr), c.english);
        EXPECT_EQ(printed(r.si, r.Pr), c.si);
    }
}

// Water and gear oil above 600 F, and every fluid outside the chart, have
// no properties: the first an invalid t, the second a failed lookup whose
// status the screen shows. The temperature in degrees C is given all the
// same.
TEST(PROPRT, ReportsATemperatureWithoutData) {
    struct Case {
        float t;
        Fluid fluid;
        bool ok;
        Report::Kind kind;  // of the one report when not ok
        const char* sentence;
    };
    const Case cases[] = {
        {600.0f, Fluid::GearOil, true, {}, nullptr},
        {600.5f, Fluid::Water, false, Report::Kind::InvalidInput,
         "PROPRT: t = 600.5 lies above 600 F, beyond the chart's data for water and gear oil."},
        {900.0f, Fluid::GearOil, false, Report::Kind::InvalidInput,
         "PROPRT: t = 900 lies above 600 F, beyond the chart's data for water and gear oil."},
        {3000.0f, Fluid::Water, false, Report::Kind::InvalidInput,
         "PROPRT: t = 3000 lies above 600 F, beyond the chart's data for water and gear oil."},
        {1400.0f, Fluid::Air, true, {}, nullptr},
        {0.0f, Fluid::Air, false, Report::Kind::LookupFailure,
         "PROPRT: no air properties at t = 0: it lies outside its chart."},
        {31.99f, Fluid::Water, false, Report::Kind::LookupFailure,
         "PROPRT: no liquid properties at t = 31.99: it lies outside its chart."},
        {3000.01f, Fluid::Air, false, Report::Kind::LookupFailure,
         "PROPRT: no air properties at t = 3000.01: it lies outside its chart."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " fluid=" << static_cast<int>(c.fluid));
        const FluidPropertiesResult r = fluidProperties({.t = c.t, .fluid = c.fluid});
        EXPECT_EQ(r.ok(), c.ok);
        EXPECT_FLOAT_EQ(r.tc, (c.t - 32.0f) * 5.0f / 9.0f);
        if (c.ok) continue;
        ASSERT_EQ(r.reports.size(), 1);
        EXPECT_EQ(r.reports[0].kind, c.kind);
        EXPECT_EQ(describe(r.reports[0]), c.sentence);
        // Off the chart, LGRNG's status: 3, outside its abscissae.
        if (c.kind == Report::Kind::LookupFailure) {
            EXPECT_EQ(r.reports[0].status, 3);
        }
    }
}

TEST(PROPRT, GivesTheTemperatureInCelsius) {
    EXPECT_EQ(printedF(fluidProperties({.t = 212.0f, .fluid = Fluid::Air}).tc, 7, 2), " 100.00");
    EXPECT_EQ(printedF(fluidProperties({.t = 3000.0f, .fluid = Fluid::Air}).tc, 7, 2), "1648.89");
}

TEST(PROPRT, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        FluidPropertiesInputs in;
        const char* sentence;
    };
    const Case cases[] = {
        {"NaN temperature", {.t = std::nanf(""), .fluid = Fluid::Air}, "PROPRT: t is not a finite number."},
        {"infinite temperature", {.t = -INFINITY, .fluid = Fluid::Water}, "PROPRT: t = -inf is not a finite number."},
        {"fluid 0", {.t = 212.0f, .fluid = static_cast<Fluid>(0)}, "PROPRT: fluid = 0 is not one of its choices."},
        {"fluid 7", {.t = 212.0f, .fluid = static_cast<Fluid>(7)}, "PROPRT: fluid = 7 is not one of its choices."},
    };
    for (const Case& c : cases) {
        const FluidPropertiesResult r = fluidProperties(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.english.density, 0.0f) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk
