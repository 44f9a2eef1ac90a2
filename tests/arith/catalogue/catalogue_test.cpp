// The catalogue's description of every entry holds together, and its
// generic computation reads values by position or by name.
#include "vantrosk/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "vantrosk/detail/checks.h"

namespace vantrosk {
namespace {

// Each entry is checked on its own, under a trace that names its code, so one faulty entry shows
// up by name while the loop goes on to the others.
TEST(Catalogue, EveryEntryDescribesItselfWhole) {
    std::set<std::string_view> codes;
    for (const Entry& entry : catalogue()) {
        SCOPED_TRACE(std::string(entry.code));
        // insert returns false in second when the code is already in the set, so a repeated code
        // fails here.
        EXPECT_TRUE(codes.insert(entry.code).second) << "code twice";
        EXPECT_EQ(entry.code.size(), 6u);
        EXPECT_FALSE(entry.title.empty());
        EXPECT_FALSE(entry.source.empty());
        EXPECT_TRUE(entry.pipingItem > 0 || entry.ductItem > 0);
        EXPECT_LE(entry.inputs.size(), static_cast<size_t>(kMaxInputs));
        EXPECT_LE(entry.outputs.size(), static_cast<size_t>(kMaxOutputs));
        std::set<std::string_view> names;
        for (const InputSpec& in : entry.inputs) {
            EXPECT_TRUE(names.insert(in.name).second) << in.name << " twice";
            EXPECT_FALSE(in.title.empty()) << in.name;
            EXPECT_LE(in.lo, in.hi) << in.name;
            // Leaving out an optional input makes evaluate use its fallback, so the fallback has
            // to lie in the input's own domain. A required input's fallback is not checked.
            if (!in.required()) {
                EXPECT_TRUE(detail::withinDomain(in, in.fallback)) << in.name;
            }
            // Two truth values are compared, so this fails both for a choice input with no choices
            // and for another kind of input that lists some.
            EXPECT_EQ(in.domain == Domain::Choice, !in.choices.empty()) << in.name;
        }
        // Names need to be unique only within the inputs or within the outputs. The same name may
        // stand in both lists, as theta does in CNTRCT.
        names.clear();
        for (const OutputSpec& out : entry.outputs) {
            EXPECT_TRUE(names.insert(out.name).second) << out.name << " twice";
            if (!out.referredTo.empty()) {
                // referredTo names another output of the same entry, which must be an area. The
                // assertion stops the test before a negative index can reach outputs.
                const int area = outputIndex(entry, out.referredTo);
                ASSERT_GE(area, 0) << out.name << " is referred to " << out.referredTo;
                EXPECT_EQ(entry.outputs[area].quantity, Quantity::Area) << out.name;
            }
        }
        // A negative coefficient index means that the entry names none. Otherwise it must point at
        // an output that says which area it is referred to.
        if (entry.coefficient >= 0) {
            ASSERT_LT(static_cast<size_t>(entry.coefficient), entry.outputs.size());
            EXPECT_FALSE(entry.outputs[entry.coefficient].referredTo.empty());
        }
        // Addresses are compared, not contents: findEntry must return the very element that
        // catalogue() holds, so the loop has to take entries by reference.
        EXPECT_EQ(findEntry(entry.code), &entry);
    }
    EXPECT_EQ(findEntry("NOSUCH"), nullptr);
}

TEST(Catalogue, EvaluatesByPositionAndByNameAlike) {
    const Entry& cntrct = *findEntry("CNTRCT");
    // By position the order is d1, d2, theta, e. The named list below gives the same four values
    // in another order, so agreement shows that the names alone place them.
    const float values[] = {1.0f, 2.0f, 180.0f, 0.00015f};
    const Evaluation byPosition = evaluate(cntrct, values);
    const NamedValue named[] = {{"e", 0.00015f}, {"d2", 2.0f}, {"d1", 1.0f}, {"theta", 180.0f}};
    const Evaluation byName = evaluate(cntrct, named);
    ASSERT_TRUE(byPosition.ok());
    ASSERT_TRUE(byName.ok());
    ASSERT_EQ(byPosition.count, static_cast<int>(cntrct.outputs.size()));
    for (int i = 0; i < byPosition.count; ++i) EXPECT_EQ(byPosition.values[i], byName.values[i]) << i;
    // With d1/d2 = 0.5 at 180 degrees, Kt1 = 0.5 × (1 - 0.25) = 0.375, and Kt2 = 0.375 / 0.5^4 =
    // 6.
    EXPECT_FLOAT_EQ(byName.values[outputIndex(cntrct, "Kt2")], 6.0f);
    EXPECT_FLOAT_EQ(byName.values[outputIndex(cntrct, "Kt1")], 0.375f);
}

TEST(Catalogue, AnInputLeftOutTakesItsFallbackOrIsMissing) {
    const Entry& cntrct = *findEntry("CNTRCT");
    const NamedValue sizesOnly[] = {{"d1", 1.0f}, {"d2", 2.0f}};
    const Evaluation fallback = evaluate(cntrct, sizesOnly);
    ASSERT_TRUE(fallback.ok());
    EXPECT_EQ(fallback.values[outputIndex(cntrct, "theta")], cntrct.inputs[inputIndex(cntrct, "theta")].fallback);

    // d2 has no fallback, so leaving it out is an error, and theta and e, also left out, add no
    // reports.
    const NamedValue noD2[] = {{"d1", 1.0f}};
    const Evaluation missing = evaluate(cntrct, noD2);
    EXPECT_FALSE(missing.ok());
    ASSERT_EQ(missing.reports.size(), 1);
    EXPECT_EQ(missing.reports[0].input, "d2");
    EXPECT_EQ(describe(missing.reports[0]), "CNTRCT: d2 must be given.");
}

TEST(Catalogue, UnknownAndRepeatedNamesAreInvalid) {
    const Entry& cntrct = *findEntry("CNTRCT");
    // Both required sizes are present, so the two reports come only from dd and the second d1, in
    // the order in which the list gives them.
    const NamedValue wrong[] = {{"d1", 1.0f}, {"d2", 2.0f}, {"dd", 3.0f}, {"d1", 1.5f}};
    const Evaluation e = evaluate(cntrct, wrong);
    EXPECT_FALSE(e.ok());
    ASSERT_EQ(e.reports.size(), 2);
    EXPECT_EQ(e.reports[0].input, "dd");
    EXPECT_EQ(e.reports[0].what, "is not an input of this fitting");
    EXPECT_EQ(e.reports[1].input, "d1");
    EXPECT_EQ(e.reports[1].what, "is given twice");
}

TEST(Catalogue, AnInvalidResultGivesNoNumbers) {
    const Entry& cntrct = *findEntry("CNTRCT");
    const float values[] = {-1.0f, 2.0f, 180.0f, 0.00015f};
    const Evaluation e = evaluate(cntrct, values);
    EXPECT_FALSE(e.ok());
    // NaN never compares equal, even to itself, so the check goes through isnan.
    for (int i = 0; i < e.count; ++i) EXPECT_TRUE(std::isnan(e.values[i])) << cntrct.outputs[i].name;
}

TEST(Units, ConvertFromSIAndBack) {
    struct Case {
        Quantity quantity;
        double si, program;
    };
    // Each pair is one amount in SI and in the program's unit: 0.3048 m is 12 in as a length, but
    // 0.0003048 m is 0.001 ft as a roughness. Temperature needs an offset as well as a scale.
    const Case cases[] = {
        {Quantity::Length, 0.3048, 12.0},     {Quantity::Roughness, 0.0003048, 0.001},
        {Quantity::Area, 1.0, 1550.0031},     {Quantity::Temperature, 100.0, 212.0},
        {Quantity::Pressure, 6894.757, 1.0},  {Quantity::Density, 1000.0, 62.42796},
        {Quantity::Flow, 1.0, 35.3146667},    {Quantity::Angle, 90.0, 90.0},
        {Quantity::Distance, 1.0, 3.2808399}, {Quantity::None, 2.5, 2.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(fromSI(c.quantity, c.si), c.program, 1e-6 * std::fabs(c.program)) << unitsOf(c.quantity).name;
        EXPECT_NEAR(toSI(c.quantity, c.program), c.si, 1e-6 * std::fabs(c.si)) << unitsOf(c.quantity).name;
    }
    // scale turns one of the named unit into the program's unit: 1 mm is 1/25.4 in, and 1 cfm is
    // 1/60 ft3/sec. Units are looked up within a quantity, so cfm is unknown as a length.
    EXPECT_DOUBLE_EQ(findUnit(Quantity::Length, "mm")->scale, 1.0 / 25.4);
    EXPECT_EQ(findUnit(Quantity::Length, "cfm"), nullptr);
    EXPECT_NEAR(findUnit(Quantity::Flow, "cfm")->scale, 1.0 / 60.0, 1e-15);
}

}  // namespace
}  // namespace vantrosk
