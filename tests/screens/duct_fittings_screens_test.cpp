// The orifice, obstruction and screen units as a user drives them: what they
// leave in the shared dimension record for the fittings that come after
// them, and no result screen for answers too large to compute.
#include <gtest/gtest.h>

#include <string>

#include "screens/duct/duct_state.h"
#include "support/console_fixture.h"

namespace vantrosk {
namespace {

using Unit = void (*)(Console&, DimensionRecord&, DuctState&, int32_t&);

struct UnitRun {
    explicit UnitRun(std::string answers) : scripted(std::move(answers)) {}
    testing_support::ScriptedConsole scripted;
    DimensionRecord dims;
    DuctState state;
    int32_t nav = 0;

    void of(Unit unit) { unit(scripted.con, dims, state, nav); }
};

// this subprogram, circular, d1 3, d2 10, e, then the confirmation answer
constexpr const char* kOrificeInputs = "\n\n3.\n10.\n0.00015\n";

// Every orifice run leaves Re = 10000, which the next Reynolds-number prompt
// offers; an answer of "No" at the confirmation leaves Re alone.
TEST(DuctRecord, OrificeLeavesTheReynoldsNumberOfItsData) {
    for (Unit unit : {ORFENT, ORFRUN, ORFXIT}) {
        // ... OK, the result's pause, main menu, then Enter at a Reynolds prompt
        UnitRun run(std::string(kOrificeInputs) + "\n\n2\n\n");
        run.dims.Re = 250000.0f;
        run.of(unit);
        EXPECT_EQ(run.dims.Re, 10000.0f);
        EXPECT_EQ(run.nav, kMainMenu);
        run.scripted.shown();
        run.scripted.con.askReynolds({"Enter Reynolds' No. if Re < 140,000,"}, run.dims.Re);
        EXPECT_NE(run.scripted.shown().find(" 1.0000E+04- "), std::string::npos);
    }
    UnitRun declined(std::string(kOrificeInputs) + "1\n2\n");
    declined.dims.Re = 250000.0f;
    declined.of(ORFENT);
    EXPECT_EQ(declined.dims.Re, 250000.0f);
}

TEST(DuctRecord, CircularPassagesClearTheirWidths) {
    UnitRun run(std::string(kOrificeInputs) + "\n\n2\n");
    run.dims.w1 = 4.0f;
    run.dims.w2 = 8.0f;
    run.of(ORFRUN);
    EXPECT_EQ(run.dims.w1, 0.0f);
    EXPECT_EQ(run.dims.w2, 0.0f);
}

// The obstruction leaves d1 at the diameter of a circle of the free area,
// and at 0.000001 when no free area is left.
TEST(DuctRecord, ObstructionLeavesTheFreeAreaDiameter) {
    struct Case {
        const char* b;
        float d1;
    };
    for (const Case& c : {Case{"5.", 2.523134f}, Case{"12.", 0.000001f}}) {
        // this subprogram, rectangular, d2 10, b, e, OK, pause, main menu
        UnitRun run(std::string("\n2\n10.\n") + c.b + "\n0.00015\n\n\n2\n");
        run.of(BARDCT);
        EXPECT_NEAR(run.dims.d1, c.d1, 1.0e-6f) << c.b;
        EXPECT_EQ(run.state.obstructions.section, 2) << c.b;
    }
}

// Between passages of one area the screen position is kept as 1, whatever
// was answered.
TEST(DuctRecord, ScreenBetweenEqualPassagesIsInTheSmallOne) {
    // this subprogram, circular, d1 10, d2 10, position 2, n, e, then "No"
    UnitRun run("\n\n10.\n10.\n2\n0.5\n0.00015\n1\n2\n");
    run.of(SCREEN);
    EXPECT_EQ(run.state.screens.position, 1);
    EXPECT_EQ(run.state.screens.n, 0.5f);
}

TEST(DuctFittingScreens, OverflowShowsNoResultScreen) {
    struct Case {
        Unit unit;
        const char* answers;  // up to the confirmation
        const char* name;
    };
    const Case cases[] = {
        {ORFENT, "\n\n2.E19\n2.E19\n0.00015\n", "ORFENT"},
        {CYLDCT, "\n\n1.1E19\n1.\n0.00015\n", "CYLDCT"},
        {SCREEN, "\n\n2.E19\n2.E19\n\n0.5\n0.00015\n", "SCREEN"},
        {PRFPLT, "\n\n2.E19\n\n0.5\n0.00015\n", "PRFPLT"},
    };
    for (const Case& c : cases) {
        // ... OK, the report's pause, main menu
        UnitRun run(std::string(c.answers) + "\n\n2\n");
        run.of(c.unit);
        const std::string shown = run.scripted.shown();
        EXPECT_NE(shown.find(std::string("In ") + c.name + ": Values too large to compute; no result."),
                  std::string::npos)
            << c.name;
        // A result screen would open with clear and white.
        EXPECT_EQ(shown.find("\x1b[2J\x1b[37m"), std::string::npos) << c.name;
        EXPECT_EQ(run.nav, kMainMenu) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk
