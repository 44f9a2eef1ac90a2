// Input field rules for one answer already cut to its field width: integer,
// real and one-character fields, as tables of answers.
#include "console/fields.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vantrosk
