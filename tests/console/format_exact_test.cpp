// Fw.d and 1PEw.d write the exact binary value of a float rounded half to
// even, as the C library's %f and %E do: every way the edit descriptors take
// to get there is compared with snprintf over floats of every magnitude.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "console/format.h"

namespace vantrosk {
namespace {

std::string trimmed(std::string_view field) {
    const size_t first = field.find_first_not_of(' ');
    return std::string(first == std::string_view::npos ? "" : field.substr(first));
}

// Floats of every exponent, and the decimals of the forms the screens use.
float randomFloat(std::mt19937& random) {
    for (;;) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isfinite(value)) return value;
    }
}

TEST(ExactEditing, OnePEMatchesPercentE) {
    std::mt19937 random(1988);
    FieldBuffer buf;
    for (int n = 0; n < 300000; ++n) {
        const float value = randomFloat(random);
        const int d = n % 9;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*E", d, static_cast<double>(value));
        ASSERT_EQ(trimmed(editE(buf, value, kMaxFieldWidth, d)), expected) << std::hexfloat << value << " d " << d;
    }
}

TEST(ExactEditing, FMatchesPercentFWhereItFits) {
    std::mt19937 random(410);
    FieldBuffer buf;
    for (int n = 0; n < 300000; ++n) {
        // Mostly values a screen shows, some of every magnitude.
        const float value =
            n % 4 == 0 ? randomFloat(random)
                       : std::ldexp(static_cast<float>(random() % 16777216), static_cast<int>(random() % 60) - 50);
        const int d = n % 9;
        char expected[128];
        int length = std::snprintf(expected, sizeof expected, "%.*f", d, static_cast<double>(value));
        if (d == 0) expected[length++] = '.', expected[length] = '\0';
        if (length >= kMaxFieldWidth) continue;
        ASSERT_EQ(trimmed(editF(buf, value, kMaxFieldWidth, d)), expected) << std::hexfloat << value << " d " << d;
    }
}

// The fields the screens use, narrow enough that the zero before the point
// gives way and values overflow into asterisks, and nine decimals; and the
// forms on either side of the short way's bounds (16 and 17 cells, 7 and 8
// decimals, the digits starting before the field in fewer than 9 cells).
TEST(ExactEditing, NarrowFieldsMatchPercentF) {
    struct Form {
        int w, d;
    };
    constexpr Form kForms[] = {{11, 5}, {13, 6}, {13, 5}, {13, 4}, {10, 5}, {10, 4}, {7, 2},  {8, 4},
                               {8, 6},  {9, 7},  {5, 3},  {6, 2},  {4, 0},  {2, 1},  {3, 1},  {8, 1},
                               {9, 1},  {16, 1}, {16, 7}, {17, 7}, {16, 8}, {12, 9}, {11, 9}, {32, 9}};
    std::mt19937 random(1989);
    FieldBuffer buf;
    for (int n = 0; n < 300000; ++n) {
        // Negative values of the usual sizes too, for the sign before each
        // way's integer digits.
        const float sign = random() % 2 == 0 ? 1.0f : -1.0f;
        const float value = n % 4 == 0 ? randomFloat(random)
                                       : sign * std::ldexp(static_cast<float>(random() % 16777216),
                                                           static_cast<int>(random() % 60) - 50);
        const Form form = kForms[n % std::size(kForms)];
        char text[128];
        int length = std::snprintf(text, sizeof text, "%.*f", form.d, static_cast<double>(value));
        if (form.d == 0) text[length++] = '.';
        std::string expected(text, static_cast<size_t>(length));
        const size_t zero = expected[0] == '-' ? 1 : 0;
        if (expected.size() == static_cast<size_t>(form.w) + 1 && expected.compare(zero, 2, "0.") == 0) {
            expected.erase(zero, 1);
        }
        if (expected.size() > static_cast<size_t>(form.w)) expected.assign(static_cast<size_t>(form.w), '*');
        expected.insert(0, static_cast<size_t>(form.w) - expected.size(), ' ');
        ASSERT_EQ(editF(buf, value, form.w, form.d), expected)
            << std::hexfloat << value << " F" << form.w << "." << form.d;
    }
}

}  // namespace
}  // namespace vantrosk
