/*
 * Checks how a stored pipe diameter is updated from a typed answer, with the valve's diameter as
 * the fallback. The answer is tried first, then the current value, then the valve's, and the first
 * two count only above 0.01.
 */
#include "vantrosk/piping/associated_pipe.h"

#include <gtest/gtest.h>

namespace vantrosk {
namespace {

TEST(AssociatedPipe, AnAnswerAbove001SetsItOtherwiseItStaysOrTakesTheValve) {
    struct Case {
        const char* name;
        float answer, current, valve, expected;
    };
    const Case cases[] = {
        {"Enter on the first visit takes the valve's diameter", 0.0f, 0.0f, 4.0f, 4.0f},
        {"Enter keeps a value once set", 0.0f, 8.0f, 4.0f, 8.0f},
        {"an answer of 0.01 or less keeps it", 0.005f, 8.0f, 4.0f, 8.0f},
        {"an answer of exactly 0.01 keeps it", 0.01f, 8.0f, 4.0f, 8.0f},
        {"a negative answer keeps it", -3.0f, 8.0f, 4.0f, 8.0f},
        {"an answer just above 0.01 sets it", 0.0101f, 8.0f, 4.0f, 0.0101f},
        {"a new value", 6.0f, 8.0f, 4.0f, 6.0f},
        {"a value of 0.01 or less becomes the valve's", 0.0f, 0.01f, 4.0f, 4.0f},
        {"also after an answer of 0.01", 0.01f, 0.01f, 4.0f, 4.0f},
        {"but not one just above it", 0.0f, 0.011f, 4.0f, 0.011f},
        {"a negative answer does not keep a tiny value", -1.0f, 0.000001f, 3.0f, 3.0f},
    };
    // Exact comparison is right here: each expected value is one of the three arguments passed
    // through unchanged, with 0.01 itself counting as not set.
    for (const Case& c : cases) EXPECT_EQ(associatedPipe(c.answer, c.current, c.valve), c.expected) << c.name;
}

}  // namespace
}  // namespace vantrosk
