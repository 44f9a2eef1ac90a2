// The benchmark's scripted session: its answers files are read as written,
// each unit's file is one computation on every repetition and leaves the
// unit at its navigation prompt, and the mixed session runs through to the
// exit with exactly the computations asked for.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "program/main_program.h"
#include "session_script.h"

namespace vantrosk::bench {
namespace {

std::string run(const std::string& session) {
    std::istringstream in(session);
    std::ostringstream out, err;
    EXPECT_EQ(VANTROSK(in, out, err), 0);
    return out.str();
}

// Computations completed: pauses that lead back to a unit's title screen,
// which opens with the clear-screen code and green (after a blank in PROPRT).
// The menus' pauses lead to their pages, and a report's pause to the result
// screen.
size_t completedComputations(const std::string& out) {
    size_t count = 0;
    for (std::string_view closing : {"Continue.\n\x1b[2J\x1b[32m", "Continue.\n \x1b[2J\x1b[32m"}) {
        for (size_t at = out.find(closing); at != std::string::npos; at = out.find(closing, at + 1)) ++count;
    }
    return count;
}

// The run ended at the main menu's exit answer, not at the end of its input.
bool endedByTheExit(const std::string& out) { return out.ends_with("\n     \n\x1b[33m   \n\x1b[37m   "); }

TEST(AnswerScript, TakesEachGroupsAlternativesInTurnAndDropsComments) {
    const AnswerScript script("  # this subprogram\n{1.,2.} # d1\n{3.,4.,5.}\n0.00015\n");
    EXPECT_EQ(script.period(), 6u);
    struct Case {
        size_t n;
        const char* lines;
    };
    const Case cases[] = {
        {0, "\n1.\n3.\n0.00015\n"}, {1, "\n2.\n4.\n0.00015\n"}, {2, "\n1.\n5.\n0.00015\n"}, {6, "\n1.\n3.\n0.00015\n"}};
    for (const Case& c : cases) {
        std::string session;
        script.appendRepetition(c.n, session);
        EXPECT_EQ(session, c.lines) << "repetition " << c.n;
    }
}

TEST(AnswerScript, KeepsTextAroundAGroupAndAHashInsideAnAnswer) {
    std::string session;
    AnswerScript("-{1,2}.5\nQ#\n").appendRepetition(1, session);
    EXPECT_EQ(session, "-2.5\nQ#\n");
}

TEST(AnswerScript, RefusesAnUnclosedGroup) { EXPECT_THROW(AnswerScript("{1.,2.\n"), std::invalid_argument); }

// Each unit on its own, through every combination of its alternatives.
TEST(BenchItems, EachFileIsOneComputationOnEveryRepetition) {
    const std::vector<BenchUnit> units = benchUnits(VANTROSK_BENCH_ITEMS);
    ASSERT_FALSE(units.empty());
    for (const BenchUnit& unit : units) {
        const auto repetitions = static_cast<int64_t>(unit.script.period());
        const std::string out = run(benchSession({unit}, repetitions, repetitions));
        EXPECT_EQ(completedComputations(out), unit.script.period()) << unit.code << " in family " << unit.family;
        EXPECT_TRUE(endedByTheExit(out)) << unit.code << " in family " << unit.family;
        EXPECT_NE(out.find("Program " + unit.code), std::string::npos) << unit.code;
    }
}

TEST(BenchSession, MixesBothFamiliesAndHoldsExactlyTheComputationsAskedFor) {
    const std::vector<BenchUnit> units = benchUnits(VANTROSK_BENCH_ITEMS);
    for (int64_t computations : {0, 1, 7, 500}) {
        const std::string out = run(benchSession(units, computations, 3));
        EXPECT_EQ(completedComputations(out), static_cast<size_t>(computations));
        EXPECT_TRUE(endedByTheExit(out)) << computations;
    }
    const std::string out = run(benchSession(units, 500, 3));
    EXPECT_NE(out.find("TUBMEN: Loss coefficient"), std::string::npos);
    EXPECT_NE(out.find("VNTMEN: Loss coefficient"), std::string::npos);
    for (const BenchUnit& unit : units) EXPECT_NE(out.find("Program " + unit.code), std::string::npos) << unit.code;
}

}  // namespace
}  // namespace vantrosk::bench
