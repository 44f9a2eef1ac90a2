// The ductwork units as a user drives them: what they leave in the shared
// dimension record for the fittings that come after them, no result screen
// for answers too large to compute, the dialogue's own rules for what an
// answer keeps, and its undefined cases, which the arithmetic does not take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/duct/duct_state.h"
#include "screens/duct/passages.h"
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

TEST(DuctDialogueRules, WhatAnAnswerKeeps) {
    struct Case {
        int32_t answer, section, vanes, splitters, position, tee, wye;
    };
    const Case cases[] = {
        {0, 1, 7, 1, 0, 4, 7}, {1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2},
        {3, 1, 3, 3, 1, 3, 3}, {4, 1, 7, 1, 1, 4, 4}, {6, 1, 7, 1, 1, 4, 6},
        {7, 1, 7, 1, 1, 4, 7}, {9, 1, 7, 1, 1, 4, 7}, {-1, 1, 7, 1, 1, 4, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crossSectionChoice(c.answer), c.section) << c.answer;
        EXPECT_EQ(vaneType(c.answer), c.vanes) << c.answer;
        EXPECT_EQ(splitterCount(c.answer), c.splitters) << c.answer;
        EXPECT_EQ(screenPositionChoice(c.answer), c.position) << c.answer;
        EXPECT_EQ(flowCase(c.answer, 4), c.tee) << c.answer;
        EXPECT_EQ(flowCase(c.answer, 7), c.wye) << c.answer;
    }
    EXPECT_EQ(crossSectionOf(2), CrossSection::Rectangular);
    EXPECT_EQ(crossSectionOf(1), CrossSection::Circular);
    EXPECT_EQ(screenPassageOf(2), ScreenPassage::Large);
    EXPECT_EQ(screenPassageOf(0), ScreenPassage::Small);
    EXPECT_EQ(screenPassageOf(1), ScreenPassage::Small);
}

// The arithmetic gives d/w as it comes; the damper's screen holds it at
// 999999, the largest its field shows whole.
TEST(DuctFittingScreens, DamperHoldsDepthOverWidthToItsField) {
    // this subprogram, bladed, d 99999, w 0.000001, e, OK, the friction
    // factor's report and the result's pauses, main menu
    UnitRun run("\n1\n99999.\n0.000001\n0.00015\n\n\n\n2\n");
    run.of(DAMPRS);
    EXPECT_NE(run.scripted.shown().find("   d/w= 999999.000000"), std::string::npos);
}

void ductTee(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    TEES90(con, dims, state, Family::Ductwork, nav);
}

// An answer outside a unit's cases is its undefined case: the dialogue
// works it out as a case the arithmetic knows, or with no coefficient, and
// names it "undefined".
TEST(DuctDialogueRules, UndefinedCases) {
    struct Case {
        const char* name;
        Unit unit;
        const char* answers;  // up to the confirmation
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        // circular, flow 5, d1 2, d2 4: worked out as in through the branch
        // (Co = 1.5 referred to the branch) on the one-size screen
        {"a tee's flow 5",
         ductTee,
         "\n\n5\n2.\n4.\n0.00015\n",
         {"90-degree tee  undef.:   ", "   d=      2.000000", "  Co=      1.500000"}},
        // circular, d 10, end type 5: worked out as a flush exit
        {"an exit's type 5", DCTXIT, "\n\n10.\n5\n0.00015\n", {"Exit:     (undefined,  ):", " Co=      0.880000"}},
        // 10 by 10 in at both ends, vane type 4: no coefficient, r/d1 0.80
        {"vane type 4",
         VANBND,
         "\n10.\n10.\n10.\n10.\n4\n90.\n0.00015\n",
         {"(undefined):   ", "  r/d1=      0.800000", "Co1=      0.000000", "Co2=      0.000000"}},
    };
    for (const Case& c : cases) {
        // ... OK, the result's pause, main menu
        UnitRun run(std::string(c.answers) + "\n\n2\n");
        run.of(c.unit);
        const std::string shown = run.scripted.shown();
        for (const char* text : c.shown) EXPECT_NE(shown.find(text), std::string::npos) << c.name << ": " << text;
        EXPECT_EQ(run.nav, kMainMenu) << c.name;
    }
    UnitRun vanes("\n10.\n10.\n10.\n10.\n4\n90.\n0.00015\n\n\n2\n");
    vanes.dims.r = 3.0f;
    vanes.of(VANBND);
    EXPECT_EQ(vanes.state.vanedSplitter.typeCode, kUndefinedVanes);
    EXPECT_EQ(vanes.dims.r, 8.0f);
}

}  // namespace
}  // namespace vantrosk
