// Input field rules for one answer already cut to its field width: integer,
// real and one-character fields, as tables of answers.
#include "console/fields.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrosk {
namespace {

using namespace std::string_literals;

struct RealCase {
    std::string field;
    int decimals;
    float expected;
};

TEST(RealField, ReadsValues) {
    const std::vector<RealCase> cases = {
        // No digits is zero.
        {"", 5, 0.0f},
        {"           ", 5, 0.0f},
        {"0", 5, 0.0f},
        {"0.0", 5, 0.0f},
        {"-0", 5, 0.0f},
        {"+", 5, 0.0f},
        {"-", 5, 0.0f},
        {".", 5, 0.0f},
        // Without a decimal point the last d digits are decimals.
        {"2", 5, 0.00002f},
        {"25", 5, 0.00025f},
        {"25", 4, 0.0025f},
        {"007", 5, 0.00007f},
        {"12345678901", 5, 123456.78901f},
        {"2.", 5, 2.0f},
        {".5", 5, 0.5f},
        {"-2.5", 5, -2.5f},
        {"+2.5", 5, 2.5f},
        {"0.1", 5, 0.1f},
        {"0.000001", 5, 0.000001f},
        // Blanks are ignored wherever they stand.
        {" 1 2.5", 5, 12.5f},
        {"- 2 . 5", 5, -2.5f},
        {"2.5        ", 5, 2.5f},
        {"25   ", 5, 0.00025f},
        // Exponents: a letter E or D and a signed integer, or a sign and digits.
        {"2.E1", 5, 20.0f},
        {"2E1", 5, 0.0002f},
        {"1.5E3", 5, 1500.0f},
        {"1.5e+3", 5, 1500.0f},
        {"1.5D3", 5, 1500.0f},
        {"1.5d3", 5, 1500.0f},
        {"1.5+3", 5, 1500.0f},
        {"1.5 E 3", 5, 1500.0f},
        {"1.5E-3", 5, 0.0015f},
        {"1.5-3", 5, 0.0015f},
        {"-1.5E3", 5, -1500.0f},
        {"15+3", 5, 0.15f},
        {"1.E5", 4, 100000.0f},
        {"1E5", 4, 10.0f},
        // A comma ends the field; the implied decimals still apply.
        {"2.5,abc", 5, 2.5f},
        {"1,5", 5, 0.00001f},
        {",x", 5, 0.0f},
    };
    for (const RealCase& c : cases) {
        const std::optional<float> value = readRealField(c.field, c.decimals);
        ASSERT_TRUE(value.has_value()) << "'" << c.field << "' d=" << c.decimals;
        EXPECT_EQ(*value, c.expected) << "'" << c.field << "' d=" << c.decimals;
    }
}

TEST(RealField, RejectsInputErrors) {
    // A value beyond the range of a float is not accepted either.
    const std::vector<std::string> fields = {
        "12.5abc", "x",      "2..",   "1.2.3", "1.5E",  "1.5E+",  "1.5EE3",   "1.5E3.0",
        "1.5E3x",  "1e5-2",  "2.5-",  "1+-3",  "--5",   "+-5",    "-+5",      "\0"s,
        "2\0.5"s,  "2.5\0"s, "\t2.5", "2;5",   "1.E39", "-1.E39", "\xc3\xa9",
    };
    for (const std::string& field : fields) {
        EXPECT_FALSE(readRealField(field, 5).has_value()) << "'" << field << "'";
    }
}

TEST(IntField, ReadsValues) {
    struct Case {
        std::string field;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {" ", 0},
        {"0", 0},
        {"5", 5},
        {"-", 0},
        {"+", 0},
        {"-5", -5},
        {"+7", 7},
        {" 1 2", 12},
        {"- 3", -3},
        {"1,2", 1},
        {",", 0},
        {"09", 9},
        {"999999999", 999999999},
        {"1000000000", 1000000000},
        {"0000000012", 12},
        {"2147483647", INT32_MAX},
        {"-2147483647", -INT32_MAX},
    };
    for (const Case& c : cases) {
        const std::optional<int32_t> value = readIntField(c.field);
        ASSERT_TRUE(value.has_value()) << "'" << c.field << "'";
        EXPECT_EQ(*value, c.expected) << "'" << c.field << "'";
    }
}

TEST(IntField, RejectsInputErrors) {
    const std::vector<std::string> fields = {
        "1.", ".", "1.0", "a", "q", "1E2", "1-", "+-1", "--1", "\0"s, "1\0"s, "2147483648", "\r", "\t", "1 x", "\xff",
    };
    for (const std::string& field : fields) {
        EXPECT_FALSE(readIntField(field).has_value()) << "'" << field << "'";
    }
}

TEST(CharField, FirstCharacterOrBlank) {
    struct Case {
        std::string field;
        char expected;
    };
    const std::vector<Case> cases = {
        {"", ' '}, {"q", 'q'}, {"Q", 'Q'}, {" ", ' '}, {"3", '3'}, {"qx", 'q'}, {" q", ' '},
    };
    for (const Case& c : cases) EXPECT_EQ(readCharField(c.field), c.expected) << "'" << c.field << "'";
}

// A plain answer is read straight from the buffered input: the whole line
// and its end, or nothing, leaving the line to the field rules. The input
// given here is followed by the NUL the console keeps after its input.
TEST(PlainAnswer, TakesAWholeShortLineOrNothing) {
    struct Case {
        std::string input;
        int w;
        int32_t expected;
        uint32_t taken;
    };
    const std::vector<Case> ints = {
        {"\n", 1, 0, 1},         {"7\n", 1, 7, 2},   {"7\r\n", 1, 7, 3}, {"\r\n", 1, 0, 2},
        {"12\n9\n", 2, 12, 3},   {"12\n", 1, 0, 0},  {"7\r", 1, 0, 0},   {"7\rx\n", 1, 0, 0},
        {"7", 1, 0, 0},           {"", 1, 0, 0},      {"-7\n", 2, 0, 0},  {" 7\n", 2, 0, 0},
        {"123456789\n", 9, 123456789, 10},          {"1234567890\n", 10, 0, 0},
    };
    for (const Case& c : ints) {
        const PlainAnswer<int32_t> plain = plainIntAnswer(c.input.c_str(), c.w);
        EXPECT_EQ(plain.taken, c.taken) << "I" << c.w << " of '" << c.input << "'";
        if (plain.taken != 0) {
            EXPECT_EQ(plain.value, c.expected) << "I" << c.w << " of '" << c.input << "'";
        }
    }

    struct RealCase {
        std::string input;
        float expected;
        uint32_t taken;
    };
    const std::vector<RealCase> reals = {
        {"\n", 0.0f, 1},
        {"2.5\n", 2.5f, 4},
        {"-2.5\r\n", -2.5f, 6},
        {"2\n", 0.00002f, 2},
        {".5\n", 0.5f, 3},
        {"10.\n", 10.0f, 4},
        {"-\n", -0.0f, 2},
        {"0.00015\n", 0.00015f, 8},
        {"0.000012345\n", 0.000012345f, 12},
        // Longer than the field, or not only digits and one point: the rules'.
        {"123456789012\n", 0.0f, 0},
        {"1.2.3\n", 0.0f, 0},
        {"--2\n", 0.0f, 0},
        {"2-\n", 0.0f, 0},
        {"1e5\n", 0.0f, 0},
        {" 2\n", 0.0f, 0},
        {"2,5\n", 0.0f, 0},
        {"2.5", 0.0f, 0},
        {"2.5\r", 0.0f, 0},
        // More digits than a float holds exactly: the rules' longer way.
        {"16777217.\n", 0.0f, 0},
        {"12345678901\n", 0.0f, 0},
    };
    for (const RealCase& c : reals) {
        const PlainAnswer<float> plain = plainRealAnswer(c.input.c_str(), 11, 5);
        EXPECT_EQ(plain.taken, c.taken) << "F11.5 of '" << c.input << "'";
        if (plain.taken != 0) {
            EXPECT_EQ(std::bit_cast<uint32_t>(plain.value), std::bit_cast<uint32_t>(c.expected)) << c.input;
        }
    }
}

}  // namespace
}  // namespace vantrosk
