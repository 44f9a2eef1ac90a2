// Output edit descriptors: Fw.d, 1PEw.d, Iw and An, each as a table of cases.
#include "console/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vantrosk {
namespace {

// Neither a NaN nor an infinity has digits to show, so the F and E tables expect a field of
// asterisks for them, with no sign even for minus infinity.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One row for both real descriptors. The expected text is the whole field, leading blanks or
// asterisks included, so its length must equal w; a row with a blank too few fails even when its
// digits are right.
struct RealCase {
    float value;
    int w;
    int d;
    std::string expected;
};

TEST(EditF, RoundsExactBinaryValueRightAligned) {
    // With d = 5, 0.123456 rounds to 0.12346, seven characters, so four blanks fill the eleven
    // columns. A negative value that rounds to zero keeps its minus: -0.004 with two decimals is
    // -0.00.
    const std::vector<RealCase> cases = {
        {0.0f, 11, 5, "    0.00000"},
        {2.5f, 11, 5, "    2.50000"},
        {-2.5f, 11, 5, "   -2.50000"},
        {0.123456f, 11, 5, "    0.12346"},
        {99999.0f, 11, 5, "99999.00000"},
        {999999.0f, 13, 6, "999999.000000"},
        // The binary value of 62.4f is 62.40000152..., of 119.6f 119.59999847...
        {62.4f, 13, 6, "    62.400002"},
        {119.6f, 13, 6, "   119.599998"},
        // 1.005f is 1.00499999523...: rounding the binary value gives 1.00.
        {1.005f, 5, 2, " 1.00"},
        {0.1f, 13, 10, " 0.1000000015"},
        {-0.004f, 6, 2, " -0.00"},
        // Fw.0 keeps the decimal point.
        {2.7f, 5, 0, "   3."},
        {-2.7f, 5, 0, "  -3."},
    };
    for (const RealCase& c : cases) {
        FieldBuffer buf;
        EXPECT_EQ(editF(buf, c.value, c.w, c.d), c.expected) << "F" << c.w << "." << c.d << " of " << c.value;
    }
}

TEST(EditF, DropsLeadingZeroOnlyWhenFieldHasNoRoom) {
    // 0.5 with three decimals is 0.500, five characters: F6.3 puts a blank before it, F5.3 holds
    // it exactly and F4.3 drops the zero. A minus takes a column of its own, so -0.5 already loses
    // the zero at width 5.
    const std::vector<RealCase> cases = {
        {0.5f, 6, 3, " 0.500"},  {0.5f, 5, 3, "0.500"},  {0.5f, 4, 3, ".500"},    {-0.5f, 7, 3, " -0.500"},
        {-0.5f, 6, 3, "-0.500"}, {-0.5f, 5, 3, "-.500"}, {0.25f, 6, 5, ".25000"}, {-0.25f, 7, 5, "-.25000"},
    };
    for (const RealCase& c : cases) {
        FieldBuffer buf;
        EXPECT_EQ(editF(buf, c.value, c.w, c.d), c.expected) << "F" << c.w << "." << c.d << " of " << c.value;
    }
}

TEST(EditF, FillsWithAsterisksWhenValueDoesNotFit) {
    // The sign alone can cause the overflow: 99999.00000 fills F11.5 exactly, and its negative
    // needs twelve columns. 99.999 with two decimals becomes 100.00, six characters for five
    // columns. -0.5 in F4.3 fails even without its zero, since -.500 takes five.
    const std::vector<RealCase> cases = {
        {123456.5f, 11, 5, "***********"},
        {-99999.0f, 11, 5, "***********"},
        {-999999.0f, 13, 6, "*************"},
        // Rounding carries into a digit the field has no room for.
        {99.999f, 5, 2, "*****"},
        {-0.5f, 4, 3, "****"},
        {1.0e10f, 11, 5, "***********"},
        {std::numeric_limits<float>::max(), 13, 6, "*************"},
        {kNaN, 11, 5, "***********"},
        {kInf, 13, 6, "*************"},
        {-kInf, 7, 3, "*******"},
    };
    for (const RealCase& c : cases) {
        FieldBuffer buf;
        EXPECT_EQ(editF(buf, c.value, c.w, c.d), c.expected) << "F" << c.w << "." << c.d << " of " << c.value;
    }
}

TEST(EditE, OneNonZeroDigitBeforeThePoint) {
    // A value with four decimals takes ten columns, or eleven with a minus, hence the asterisks at
    // widths 9 and 10. 99999.5 is 9.99995E+04, which rounds up to 10.0000 and so must be written
    // as 1.0000E+05.
    const std::vector<RealCase> cases = {
        {12345.6f, 15, 4, "     1.2346E+04"},
        {0.0f, 11, 4, " 0.0000E+00"},
        {1.0e5f, 11, 4, " 1.0000E+05"},
        {-12345.6f, 11, 4, "-1.2346E+04"},
        {3.0e-7f, 11, 4, " 3.0000E-07"},
        {0.5f, 11, 4, " 5.0000E-01"},
        {1.5e-30f, 11, 4, " 1.5000E-30"},
        {3.4e38f, 11, 4, " 3.4000E+38"},
        // Rounding to four decimals carries into the exponent.
        {99999.5f, 11, 4, " 1.0000E+05"},
        {kNaN, 11, 4, "***********"},
        {kInf, 11, 4, "***********"},
        {-kInf, 15, 4, "***************"},
        // 1.0000E+00 needs ten columns.
        {1.0f, 9, 4, "*********"},
        {-1.0f, 10, 4, "**********"},
    };
    for (const RealCase& c : cases) {
        FieldBuffer buf;
        EXPECT_EQ(editE(buf, c.value, c.w, c.d), c.expected) << "1PE" << c.w << "." << c.d << " of " << c.value;
    }
}

TEST(EditI, RightAlignedOrAsterisks) {
    struct Case {
        int32_t value;
        int w;
        std::string expected;
    };
    // The minus counts as a column, so -5 needs two. INT32_MIN has a magnitude one above
    // INT32_MAX, so it cannot be negated within int32_t; its ten digits and sign fill eleven
    // columns exactly.
    const std::vector<Case> cases = {
        {0, 1, "0"},
        {5, 1, "5"},
        {123, 5, "  123"},
        {-5, 2, "-5"},
        {-5, 4, "  -5"},
        {10, 1, "*"},
        {-5, 1, "*"},
        {100, 2, "**"},
        {INT32_MIN, 11, "-2147483648"},
        {INT32_MIN, 10, "**********"},
        {INT32_MAX, 12, "  2147483647"},
    };
    for (const Case& c : cases) {
        FieldBuffer buf;
        EXPECT_EQ(editI(buf, c.value, c.w), c.expected) << "I" << c.w << " of " << c.value;
    }
}

TEST(EditA, TruncatesLongTextAndRightAlignsShortText) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        int n;
        std::string expected;
    };
    // Long text keeps its first n characters and never turns into asterisks, unlike the numeric
    // fields. The escape character counts as one cell, so the colour code is exactly five. The s
    // suffix keeps the NULs in the string; a plain literal would end at the first one and leave
    // nothing to cut.
    const std::vector<Case> cases = {
        {"TUBMEN  ", 6, "TUBMEN"},
        {"PIPEWORKS", 6, "PIPEWO"},
        {"ZPRESS", 6, "ZPRESS"},
        {"AB", 6, "    AB"},
        {"", 3, "   "},
        {"x", 1, "x"},
        // A colour code through a 5-column field shows its first five cells.
        {"\x1b[35m   "s, 5, "\x1b[35m"s},
        {"\x1b[35m\0\0\0"s, 5, "\x1b[35m"s},
    };
    for (const Case& c : cases) {
        FieldBuffer buf;
        EXPECT_EQ(editA(buf, c.text, c.n), c.expected) << "A" << c.n << " of '" << c.text << "'";
    }
}

}  // namespace
}  // namespace vantrosk
