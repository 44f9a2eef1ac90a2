// The piping screens' own rules, which map an answer to the value the
// dialogue stores: the associated pipe, the foot valve's uptake, the valve
// position, the entrance type and the bend radius.
#include <gtest/gtest.h>

#include <cstdint>

#include "screens/piping/associated_pipe.h"
#include "screens/piping/bends.h"
#include "screens/piping/entrances_exits.h"
#include "screens/piping/plug.h"
#include "screens/piping/swing_foot.h"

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
    for (const Case& c : cases) EXPECT_EQ(associatedPipe(c.answer, c.current, c.valve), c.expected) << c.name;
}

TEST(FootValve, UptakeDiameterMustBeOneToDivideBy) {
    struct Case {
        const char* name;
        float answer, d1, d2;
        bool valid;
        float d1After, d2After;
    };
    const Case cases[] = {
        {"Enter after a run (d2 is 0)", 0, 4, 0, false, 4, 0},
        {"a diameter entered becomes the seat too", 4, 2, 0, true, 4, 4},
        {"a negative answer replaces d2 but is refused", -3, 4, 0, false, 4, -3},
        {"too small", 0.0000005f, 4, 0, false, 4, 0.0000005f},
        {"the smallest diameter allowed", kTiny, 4, 0, true, kTiny, kTiny},
        {"Enter on a valid d2 keeps it and makes it the seat", 0, 2, 4, true, 4, 4},
        {"Enter on a refused d2 is refused again", 0, 4, -3, false, 4, -3},
    };
    for (const Case& c : cases) {
        const UptakeDiameters u = uptakeAnswer(c.answer, c.d1, c.d2);
        EXPECT_EQ(u.valid, c.valid) << c.name;
        EXPECT_EQ(u.d1, c.d1After) << c.name;
        EXPECT_EQ(u.d2, c.d2After) << c.name;
    }
}

// Answers outside 1..n are stored as the dialogue's undefined value: 0 for
// a position, 5 for an entrance type.
TEST(PipingChoices, AnAnswerOutsideItsOptionsIsUndefined) {
    struct Case {
        int32_t answer, position, entrance;
    };
    const Case cases[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 5}, {0, 0, 5}, {4, 0, 5}, {5, 0, 5}, {9, 0, 5}, {-1, 0, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(plugPosition(c.answer), c.position) << c.answer;
        EXPECT_EQ(entranceType(c.answer), c.entrance) << c.answer;
    }
}

TEST(PipeBendRadius, ANegativeAnswerBecomes0000001) {
    EXPECT_EQ(bendRadius(-1.0f), kTiny);
    EXPECT_EQ(bendRadius(0.0f), 0.0f);
    EXPECT_EQ(bendRadius(3.0f), 3.0f);
}

}  // namespace
}  // namespace vantrosk
