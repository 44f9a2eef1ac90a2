// What the calculators' typed answers mean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/calc/answers.h"
#include "support/printed.h"

namespace vantrosk {
namespace {

TEST(TrialCase, ClassifiesThePairOfTrialValues) {
    struct Case {
        float first, second;
        TrialCase expected;
    };
    const Case cases[] = {
        {kTiny, kTiny, TrialCase::None},
        {5.0f, 1.0f, TrialCase::Both},
        {kTiny, 40.0f, TrialCase::FromSecond},
        {50.0f, kTiny, TrialCase::FromFirst},
        // A converted value below the marker (a tiny ft/min entry, a tiny
        // head in a light fluid) is a value, not "none".
        {1.0e-8f, kTiny, TrialCase::FromFirst},
        {kTiny, 1.0e-8f, TrialCase::FromSecond},
        {1.0e-8f, 5.0f, TrialCase::FromFirst},
        {5.0f, 1.0e-8f, TrialCase::FromFirst},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trialCase(c.first, c.second), c.expected) << c.first << ", " << c.second;
    }
}

// Magnitudes up to 0.000001 at a trial prompt are none; below it at a
// signed prompt, +0.000001.
TEST(SignedEntries, RaiseTheirMagnitudeToTheFloor) {
    struct Case {
        float entry, trial, signedValue;
    };
    const Case cases[] = {
        {0.0f, kTiny, kTiny},
        {-0.0f, kTiny, kTiny},
        {0.0000005f, kTiny, kTiny},
        {-0.0000005f, kTiny, kTiny},
        {kTiny, kTiny, kTiny},
        {-kTiny, kTiny, -kTiny},
        {-0.0000011f, -0.0000011f, -0.0000011f},
        {-600.0f, -600.0f, -600.0f},
        {5.0f, 5.0f, 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trialEntry(c.entry), c.trial) << c.entry;
        EXPECT_EQ(signedEntry(c.entry), c.signedValue) << c.entry;
    }
}

TEST(SignedEntries, ANegativeVelocityIsInFeetPerMinute) {
    EXPECT_EQ(feetPerSecond(10.0f), 10.0f);
    EXPECT_EQ(feetPerSecond(-600.0f), 10.0f);
    EXPECT_EQ(feetPerSecond(-30.0f), 0.5f);
}

TEST(SignedEntries, ANegativeTrialPressureIsAHead) {
    EXPECT_EQ(trialPsi(1.0f, 62.4f), 1.0f);
    // A head of 2 ft of a fluid of 62.4 lb/ft3.
    EXPECT_EQ(trialPsi(-2.0f, 62.4f), 2.0f * 62.4f / 144.0f);
}

struct TemperatureCase {
    float answer;
    const char *F, *C;  // F7.2
};

TEST(TemperatureAnswer, NegativeAnswersAreCelsius) {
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

TEST(TemperatureAnswer, AcceptsTemperaturesWithinTheChartEndsIncluded) {
    const std::vector<std::pair<float, bool>> cases = {
        {32.0f, true},     {3000.0f, true}, {600.0f, true}, {31.99f, false},
        {3000.01f, false}, {10.0f, false},  {0.0f, false},  {0.00212f, false},
    };
    for (const auto& [F, within] : cases) EXPECT_EQ(withinChart(F), within) << F;
}

}  // namespace
}  // namespace vantrosk
