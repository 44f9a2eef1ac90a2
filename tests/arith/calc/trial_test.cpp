#include "vantrosk/calc/trial.h"

#include <gtest/gtest.h>

namespace vantrosk {
namespace {

TEST(TrialCase, ClassifiesThePairOfTrialValues) {
    struct Case {
        float first, second;
        TrialCase expected;
    };
    const Case cases[] = {
        {kNone, kNone, TrialCase::None},
        {5.0f, 1.0f, TrialCase::Both},
        {kNone, 40.0f, TrialCase::FromSecond},
        {50.0f, kNone, TrialCase::FromFirst},
        // A converted value below the marker (a tiny ft/min entry, a tiny
        // head in a light fluid) is a value, not "none".
        {1.0e-8f, kNone, TrialCase::FromFirst},
        {kNone, 1.0e-8f, TrialCase::FromSecond},
        {1.0e-8f, 5.0f, TrialCase::FromFirst},
        {5.0f, 1.0e-8f, TrialCase::FromFirst},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trialCase(c.first, c.second), c.expected) << c.first << ", " << c.second;
    }
}

}  // namespace
}  // namespace vantrosk
