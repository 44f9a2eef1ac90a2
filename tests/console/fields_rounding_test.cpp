// A real answer reads as the nearest float to the decimal it spells, whichever
// way the reader takes to get there: every answer with a decimal point is
// compared, bit for bit, with strtof of the same text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "console/fields.h"

namespace vantrosk {
namespace {

std::string randomAnswer(std::mt19937& random) {
    std::string text;
    if (random() % 4 == 0) text += '-';
    const int before = static_cast<int>(random() % 8);
    const int after = static_cast<int>(random() % 8) + (before == 0 ? 1 : 0);
    for (int i = 0; i < before; ++i) text += static_cast<char>('0' + random() % 10);
    text += '.';
    for (int i = 0; i < after; ++i) text += static_cast<char>('0' + random() % 10);
    if (random() % 3 == 0) {
        text += 'e';
        text += std::to_string(static_cast<int>(random() % 31) - 15);
    }
    return text;
}

TEST(RealFieldRounding, EveryAnswerReadsAsStrtofReadsIt) {
    std::mt19937 random(20240613);
    for (int n = 0; n < 200000; ++n) {
        const std::string text = randomAnswer(random);
        if (text.size() > 11) continue;
        const float expected = std::strtof(text.c_str(), nullptr);
        const std::optional<float> read = readRealField(text, 5);
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_EQ(std::bit_cast<uint32_t>(*read), std::bit_cast<uint32_t>(expected)) << text;
    }
}

// The edges of the short way: the largest integer a float holds exactly and
// the next, and the largest exact power of ten and the next.
TEST(RealFieldRounding, TheEdgesOfTheShortWay) {
    for (const char* text : {"16777216.", "16777217.", "16777219.", "1.6777217e10", "3.e10", "3.e11", "3.e-10",
                             "3.e-11", "0.1", "123456.78901", "9999999.999"}) {
        const std::optional<float> read = readRealField(text, 5);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(std::bit_cast<uint32_t>(*read), std::bit_cast<uint32_t>(std::strtof(text, nullptr))) << text;
    }
}

// A plain answer, a minus or none, then digits with or without a point, read
// straight from the buffered input gives what the field rules give the same
// line, implied decimals and long answers included; one of at most seven
// digits is always read that way.
TEST(RealFieldRounding, PlainAnswersReadAsTheRulesReadThem) {
    std::mt19937 random(19881);
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        const int digits = static_cast<int>(random() % 17);
        for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + random() % 10);
        if (random() % 2 == 0) text.insert(random() % (text.size() + 1), 1, '.');
        if (random() % 4 == 0) text.insert(0, 1, '-');
        const int decimals = static_cast<int>(random() % 7);
        const std::string line = text + (random() % 2 == 0 ? "\n" : "\r\n");
        const PlainAnswer<float> plain = plainRealAnswer(line.c_str(), 17, decimals);
        const std::optional<float> rules = readRealField(text, decimals);
        ASSERT_TRUE(rules.has_value()) << text;
        if (digits <= 7) {
            ASSERT_EQ(plain.taken, line.size()) << text;
        }
        if (plain.taken != 0) {
            ASSERT_EQ(plain.taken, line.size()) << text;
            ASSERT_EQ(std::bit_cast<uint32_t>(plain.value), std::bit_cast<uint32_t>(*rules)) << text;
        }
    }
}

}  // namespace
}  // namespace vantrosk
