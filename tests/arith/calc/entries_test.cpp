// The calculators' catalogue entries: items 22 to 26 of both menus, and a
// generic computation that gives each calculator's own numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vantrosk/calc.h"
#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk {
namespace {

// The position in the catalogue is part of what is checked: a new entry placed after the
// calculators, or a change in their order, fails here.
TEST(CalculatorEntries, AreItems22To26OfBothMenus) {
    const char* codes[] = {"NTYPE8", "VPRESS", "ZPRESS", "PROPRT", "CNVRSN"};
    const char* names[] = {"flow_function_node", "velocity_pressure", "elevation_pressure", "fluid_properties",
                           "kt_cv_conversion"};
    const std::span<const Entry> all = catalogue();
    // Without at least five entries the unsigned subtraction in the loop would wrap round and
    // index far outside the span, so the test has to stop here.
    ASSERT_GE(all.size(), std::size(codes));
    for (size_t i = 0; i < std::size(codes); ++i) {
        // The calculators close the catalogue, in menu order.
        const Entry& entry = all[all.size() - std::size(codes) + i];
        EXPECT_EQ(entry.code, codes[i]);
        EXPECT_EQ(entry.name, names[i]) << codes[i];
        EXPECT_EQ(entry.pipingItem, static_cast<int32_t>(22 + i)) << codes[i];
        EXPECT_EQ(entry.ductItem, static_cast<int32_t>(22 + i)) << codes[i];
        EXPECT_EQ(entry.coefficient, -1) << codes[i];
    }
    // The Kt output names the area output "a" as the one it refers to; the position is looked up
    // by name, so other outputs may move.
    const Entry& cnvrsn = *findEntry("CNVRSN");
    EXPECT_EQ(cnvrsn.outputs[outputIndex(cnvrsn, "Kt")].referredTo, "a");
}

// The expected numbers come from calling the calculator itself, not from literals, so a change in
// a formula leaves this test passing while a wrong mapping of inputs or outputs in the entry fails
// it.
struct Case {
    const char* code;
    std::vector<NamedValue> inputs;
    std::function<std::vector<float>()> expected;  // the calculator's own numbers, in the entry's output order
};

TEST(CalculatorEntries, ComputeAsTheCalculatorsDo) {
    const std::vector<Case> cases = {
        {"NTYPE8",
         {{"q", 100}, {"dp", 10}, {"x", 2}, {"trial_q", 50}},
         [] {
             const NodeConstantsResult r = nodeConstants({.q = 100, .dp = 10, .x = 2, .trialFlow = 50});
             // The entry repeats its inputs among its outputs, and dp (10) comes before q (100)
             // although the inputs are given the other way round.
             return std::vector<float>{10, 100, 2, r.C1, r.C2, r.trial.flow, r.trial.dp};
         }},
        {"VPRESS",
         {{"rho", 62.4f}, {"v", 10}, {"trial_pv", 1}},
         [] {
             const VelocityPressureResult r = velocityPressure({.rho = 62.4f, .v = 10, .trialPv = 1});
             const VelocityPressure &v = r.velocity, &t = r.trial;
             // The entry gives four numbers per point, the velocity in ft/s and the heads in feet;
             // the values in ft/min and inches of the full result are not among its outputs.
             return std::vector<float>{62.4f, v.Pv,  v.fps,       v.HvFtFluid, v.HvFtWater,
                                       t.Pv,  t.fps, t.HvFtFluid, t.HvFtWater};
         }},
        {"ZPRESS",
         {{"rho", 62.4f}, {"pz", 1}},
         [] {
             const ElevationPressureResult r = elevationPressure({.rho = 62.4f, .pz = 1});
             return std::vector<float>{r.dZ, 62.4f, r.Pz};
         }},
        {"PROPRT",
         {{"t", 212}, {"fluid", 2}},
         [] {
             // The entry takes the fluid as a plain number, and 2 must arrive as Fluid::Water.
             const FluidPropertiesResult r = fluidProperties({.t = 212, .fluid = Fluid::Water});
             const Properties& p = r.english;
             return std::vector<float>{212, p.density, p.viscosity, p.conductivity, p.specificHeat, r.Pr};
         }},
        {"CNVRSN",
         {{"d", 2}, {"cv", 119.6f}},
         [] {
             // The inputs above leave out e, yet the direct call needs 0.00015 to match, so the
             // entry fills in that roughness by default.
             const ConversionResult r = convert({.d = 2, .cv = 119.6f, .e = 0.00015f});
             return std::vector<float>{2,    r.a,         0.00015f,      r.friction.eD, r.friction.fT,
                                       r.Kt, r.length.LD, r.length.EqvL, r.Cv};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Entry& entry = *findEntry(c.code);
        const Evaluation e = evaluate(entry, c.inputs);
        ASSERT_TRUE(e.ok());
        const std::vector<float> expected = c.expected();
        // Both sizes are checked before the loop, which would otherwise read past the end of the
        // shorter list.
        ASSERT_EQ(e.count, static_cast<int>(entry.outputs.size()));
        ASSERT_EQ(expected.size(), entry.outputs.size());
        // Exact equality is meant here, as both sides run the same arithmetic. NaN never equals
        // NaN, so the rows of calculators with a trial point must supply a trial value.
        for (int i = 0; i < e.count; ++i) EXPECT_EQ(e.values[i], expected[i]) << entry.outputs[i].name;
    }
}

// A trial point is optional: without one its outputs hold no number, and
// the result stands.
TEST(CalculatorEntries, NoTrialValueGivesNoTrialPoint) {
    const std::vector<std::pair<const char*, std::vector<NamedValue>>> cases = {
        {"NTYPE8", {{"q", 100}, {"dp", 10}, {"x", 2}}},
        {"VPRESS", {{"rho", 62.4f}, {"v", 10}}},
    };
    for (const auto& [code, inputs] : cases) {
        SCOPED_TRACE(code);
        const Entry& entry = *findEntry(code);
        const Evaluation e = evaluate(entry, inputs);
        ASSERT_TRUE(e.ok());
        for (int i = 0; i < e.count; ++i) {
            const bool trial = entry.outputs[i].name.starts_with("trial_");
            // The comparison works both ways: a trial output must be NaN, and an ordinary output
            // must not be.
            EXPECT_EQ(std::isnan(e.values[i]), trial) << entry.outputs[i].name;
        }
    }
}

// A fluid is one of its three choices, checked before it is taken for one.
TEST(CalculatorEntries, AValueThatNamesNoFluidIsInvalid) {
    const Entry& proprt = *findEntry("PROPRT");
    // 0 and 4 lie just outside the choices 1 to 3, and 1.5 would become 1 if simply truncated.
    // 1e20 does not fit an integer, and converting such a float is undefined in C++, so the check
    // has to work on the float.
    for (const float fluid : {0.0f, 1.5f, 4.0f, -1.0f, 1e20f}) {
        SCOPED_TRACE(fluid);
        const NamedValue inputs[] = {{"t", 212}, {"fluid", fluid}};
        const Evaluation e = evaluate(proprt, inputs);
        EXPECT_FALSE(e.ok());
        ASSERT_EQ(e.reports.size(), 1);
        EXPECT_EQ(e.reports[0].input, "fluid");
        // The report keeps the number as entered, not a rounded or converted one.
        EXPECT_EQ(e.reports[0].x, fluid);
        // A failed evaluation fills its outputs with NaN, whereas the calculator's own result
        // keeps zeros after an invalid input.
        for (int i = 0; i < e.count; ++i) EXPECT_TRUE(std::isnan(e.values[i])) << proprt.outputs[i].name;
    }
    // The fluid has no default, so leaving it out is reported in words of its own rather than as a
    // bad value.
    const NamedValue noFluid[] = {{"t", 212}};
    EXPECT_EQ(describe(evaluate(proprt, noFluid).reports[0]), "PROPRT: fluid must be given.");
}

}  // namespace
}  // namespace vantrosk
