// Reading a value as a user writes it: numbers as written, units from the
// catalogue's table, choices by name or number.
#include "cli/values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrosk::cli {
namespace {

using Status = ValueRead::Status;

constexpr float kInf = INFINITY;

// Everything but the quantity is fixed and the bounds are infinite, so rows built from this differ
// only in their unit and text, and no row fails because of a limit.
InputSpec spec(Quantity quantity) { return {"x", "a value", quantity, Domain::Finite, -kInf, kInf, NAN}; }

constexpr Choice kBlades[] = {{"parallel", 1, "parallel blades"}, {"opposed", 2, "opposed blades"}};
// These names also parse as a number with an angle unit. Read as a number, "5deg" would give 5,
// while its choice number is 1, so the result shows which reading won.
constexpr Choice kDiscs[] = {{"5deg", 1, "5-degree disc"}, {"15deg", 2, "15-degree disc"}};
const InputSpec kBladeChoice{"kind", "blades", Quantity::Choice, Domain::Choice, 1, 2, NAN, kBlades};
const InputSpec kDiscChoice{"tilt", "disc", Quantity::Choice, Domain::Choice, 1, 2, NAN, kDiscs};

// Each row passes one text through readValue and checks the status, then the value if there is
// one. The 0 in the Empty, Invalid and OutOfRange rows is filler and is not compared.
TEST(ReadValue, NumbersAreReadAsWrittenInTheProgramsUnitOrTheirOwn) {
    struct Case {
        InputSpec spec;
        const char* text;
        Status status;
        // For a length this is inches, for a roughness feet, for a flow cubic feet per second. So
        // "mm" divides by 25.4 for a length (300mm gives 11.811024) but by 304.8 for a roughness
        // (0.045mm gives 0.00014763779), and 1000cfm is 1000 / 60 = 16.666666.
        float value;  // in the program's unit
    };
    // Temperature needs an offset as well as a factor: 20C is 20 * 1.8 + 32 = 68. The range has to
    // hold after conversion too: 1e38 fits a float, but 1e38m is about 3.9e39 inches and does not.
    // 1e400 is beyond even a double, and still has to come out as OutOfRange and not as Invalid.
    const Case cases[] = {
        // A plain decimal is what it says: the dialogue's implied decimals do not apply.
        {spec(Quantity::Length), "4", Status::Value, 4.0f},
        {spec(Quantity::Length), "4.", Status::Value, 4.0f},
        {spec(Quantity::Length), ".5", Status::Value, 0.5f},
        {spec(Quantity::Length), "+3", Status::Value, 3.0f},
        {spec(Quantity::Length), "-2.5", Status::Value, -2.5f},
        {spec(Quantity::Length), "1.5e1", Status::Value, 15.0f},
        {spec(Quantity::Length), "0.1", Status::Value, 0.1f},
        {spec(Quantity::Length), "  12  ", Status::Value, 12.0f},
        {spec(Quantity::Length), "12in", Status::Value, 12.0f},
        {spec(Quantity::Length), "12 in", Status::Value, 12.0f},
        {spec(Quantity::Length), "300mm", Status::Value, 11.811024f},
        {spec(Quantity::Length), "30.48cm", Status::Value, 12.0f},
        {spec(Quantity::Length), "1ft", Status::Value, 12.0f},
        {spec(Quantity::Length), "0.0254m", Status::Value, 1.0f},
        {spec(Quantity::Length), "1e-3m", Status::Value, 0.03937008f},
        {spec(Quantity::Roughness), "0.00015", Status::Value, 0.00015f},
        {spec(Quantity::Roughness), "0.00015ft", Status::Value, 0.00015f},
        {spec(Quantity::Roughness), "0.045mm", Status::Value, 0.00014763779f},
        {spec(Quantity::Angle), "90", Status::Value, 90.0f},
        {spec(Quantity::Angle), "90deg", Status::Value, 90.0f},
        {spec(Quantity::Angle), "3.14159265rad", Status::Value, 180.0f},
        {spec(Quantity::Temperature), "68", Status::Value, 68.0f},
        {spec(Quantity::Temperature), "20C", Status::Value, 68.0f},
        {spec(Quantity::Temperature), "293.15K", Status::Value, 68.0f},
        {spec(Quantity::Flow), "1000cfm", Status::Value, 16.666666f},
        {spec(Quantity::Flow), "300gpm", Status::Value, 0.6684028f},
        {spec(Quantity::Flow), "0.47m3/s", Status::Value, 16.597893f},
        {spec(Quantity::Density), "1.2kg/m3", Status::Value, 0.07491355f},
        {spec(Quantity::Velocity), "600fpm", Status::Value, 10.0f},
        {spec(Quantity::None), "5000", Status::Value, 5000.0f},
        // Nothing given: the input's fallback is meant.
        {spec(Quantity::Length), "", Status::Empty, 0},
        {spec(Quantity::Length), " \t ", Status::Empty, 0},
        // Not a number, or a unit that is not one of the quantity's.
        {spec(Quantity::Length), "abc", Status::Invalid, 0},
        {spec(Quantity::Length), "in", Status::Invalid, 0},
        {spec(Quantity::Length), "12kg", Status::Invalid, 0},
        {spec(Quantity::Length), "12IN", Status::Invalid, 0},
        {spec(Quantity::Length), "1,5", Status::Invalid, 0},
        {spec(Quantity::Length), "1.2.3", Status::Invalid, 0},
        {spec(Quantity::Length), "0x10", Status::Invalid, 0},
        {spec(Quantity::Length), "nan", Status::Invalid, 0},
        {spec(Quantity::Length), "inf", Status::Invalid, 0},
        {spec(Quantity::Length), "- 5", Status::Invalid, 0},
        {spec(Quantity::Length), "5e", Status::Invalid, 0},
        {spec(Quantity::None), "5mm", Status::Invalid, 0},
        {spec(Quantity::Angle), "90 degrees", Status::Invalid, 0},
        // Too large for single precision, as written or once converted.
        {spec(Quantity::Length), "1e39", Status::OutOfRange, 0},
        {spec(Quantity::Length), "1e38m", Status::OutOfRange, 0},
        {spec(Quantity::Length), "1e400mm", Status::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        const ValueRead read = readValue(c.spec, c.text);
        EXPECT_EQ(read.status, c.status) << c.text;
        if (c.status == Status::Value) {
            // Converted values carry rounding, and 3.14159265 is itself a rounded pi, so this
            // allows a few units in the last place where plain equality could fail.
            EXPECT_FLOAT_EQ(read.value, c.value) << c.text;
        }
    }
}

// Outer blanks are dropped before a name is compared, but case and inner blanks count: " opposed "
// matches, while "Parallel" and "5 deg" do not. A choice takes no unit, so "1in" is refused
// although it starts with a valid number.
TEST(ReadValue, AChoiceIsItsNameOrItsNumber) {
    struct Case {
        // A reference is enough here because both specs are namespace constants that outlive the
        // table.
        const InputSpec& spec;
        const char* text;
        Status status;
        float value;
    };
    const Case cases[] = {
        {kBladeChoice, "parallel", Status::Value, 1},
        {kBladeChoice, " opposed ", Status::Value, 2},
        {kBladeChoice, "2", Status::Value, 2},
        // A number that names no choice is the fitting's to refuse.
        {kBladeChoice, "3", Status::Value, 3},
        {kBladeChoice, "1.5", Status::Value, 1.5f},
        {kBladeChoice, "", Status::Empty, 0},
        {kBladeChoice, "Parallel", Status::Invalid, 0},
        {kBladeChoice, "1in", Status::Invalid, 0},
        // Names that start with digits are names first.
        {kDiscChoice, "5deg", Status::Value, 1},
        {kDiscChoice, "15deg", Status::Value, 2},
        {kDiscChoice, "2", Status::Value, 2},
        {kDiscChoice, "5 deg", Status::Invalid, 0},
    };
    for (const Case& c : cases) {
        const ValueRead read = readValue(c.spec, c.text);
        EXPECT_EQ(read.status, c.status) << c.text;
        if (c.status == Status::Value) {
            // No unit is converted, and 1, 2, 3 and 1.5 are exact in binary, so exact equality
            // holds.
            EXPECT_EQ(read.value, c.value) << c.text;
        }
    }
}

TEST(ReadValue, BareNumbersRoundTripTheShortestFloatExactly) {
    // What the command line writes, it reads back as the same float.
    for (float v : {0.1f, 119.6f, 1.0e-7f, 3.4028235e38f, 1.17549435e-38f, 16777217.0f, 0.00015f}) {
        char text[32];
        // Nine significant digits are enough to tell any two floats apart. The largest float is
        // written as 3.40282347e+38, which must not be taken as out of range, and 16777217.0f is
        // already stored as 16777216, the value that has to come back.
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
        const ValueRead read = readValue(spec(Quantity::Length), text);
        // The value means nothing unless the read succeeded, so a failure stops the test here.
        ASSERT_EQ(read.status, Status::Value) << text;
        EXPECT_EQ(read.value, v) << text;
    }
}

// The texts are ones that readValue refuses, and whyNotAValue must find the reason again from the
// same spec and text. The quoted text has lost its outer blanks, as the " 90 degrees" row shows. A
// wrong unit is answered with the units that would do, and a wrong choice with the names and their
// numbers.
TEST(WhyNotAValue, SaysWhatIsWrongInTheCataloguesWords) {
    struct Case {
        const InputSpec spec;
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {spec(Quantity::Length), "abc", "\"abc\" is not a number"},
        {spec(Quantity::Length), "12kg", "\"12kg\": kg is not a unit of length (in, m, mm, cm, ft)"},
        {spec(Quantity::Angle), " 90 degrees", "\"90 degrees\": degrees is not a unit of angle (deg, rad)"},
        {spec(Quantity::None), "5mm", "\"5mm\" takes no unit: it is a pure number"},
        {spec(Quantity::Length), "1e39", "\"1e39\" is out of the range of single precision"},
        {kBladeChoice, "shut", "\"shut\" is not one of its choices: parallel (1) opposed (2)"},
    };
    for (const Case& c : cases) EXPECT_EQ(whyNotAValue(c.spec, c.text), c.why) << c.text;
}

}  // namespace
}  // namespace vantrosk::cli
