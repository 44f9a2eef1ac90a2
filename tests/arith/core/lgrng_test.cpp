#include "vantrosk/detail/lgrng.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrosk::detail {
namespace {

constexpr float kSquares[5][2] = {{1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}};
constexpr float kSquaresDescending[5][2] = {{5, 25}, {4, 16}, {3, 9}, {2, 4}, {1, 1}};
constexpr float kRepeatedAbscissa[5][2] = {{1, 1}, {2, 4}, {2, 5}, {4, 16}, {5, 25}};
// Two value columns: a straight line and a parabola over uneven abscissae.
constexpr float kLineAndParabola[6][3] = {
    {0.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 0.25f},  {1.5f, 4.0f, 2.25f},
    {2.0f, 5.0f, 4.0f}, {3.5f, 8.0f, 12.25f}, {4.0f, 9.0f, 16.0f},
};

struct Case {
    const char* name;
    Chart chart;
    float x;
    Subsw subsw;
    float abscissa;  // the first column of the result
    float value;     // the second column of the result
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LgrngCases : public testing::TestWithParam<Case> {};

TEST_P(LgrngCases, GivesStatusAndValues) {
    const Case& c = GetParam();
    Lookup y;
    EXPECT_EQ(LGRNG(c.chart, c.x, y), c.subsw);
    EXPECT_FLOAT_EQ(y.value[0], c.abscissa);
    EXPECT_FLOAT_EQ(y.value[1], c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Squares, LgrngCases,
    testing::Values(
        // Half way between 2 and 3 takes the lower triple; any triple reproduces x².
        Case{"half_way", chartOf(kSquares), 2.5f, Subsw::Ok, 2.5f, 6.25f},
        Case{"exact_inner", chartOf(kSquares), 3.0f, Subsw::Ok, 3.0f, 9.0f},
        Case{"exact_first", chartOf(kSquares), 1.0f, Subsw::Ok, 1.0f, 1.0f},
        Case{"exact_last", chartOf(kSquares), 5.0f, Subsw::Ok, 5.0f, 25.0f},
        Case{"first_bracket", chartOf(kSquares), 1.5f, Subsw::Ok, 1.5f, 2.25f},
        Case{"last_bracket", chartOf(kSquares), 4.5f, Subsw::Ok, 4.5f, 20.25f},
        Case{"below", chartOf(kSquares), 0.5f, Subsw::OutsideTable, 0.0f, 0.0f},
        Case{"above", chartOf(kSquares), 5.5f, Subsw::OutsideTable, 0.0f, 0.0f},
        Case{"descending_half_way", chartOf(kSquaresDescending), 2.5f, Subsw::Ok, 2.5f, 6.25f},
        Case{"descending_exact_first", chartOf(kSquaresDescending), 5.0f, Subsw::Ok, 5.0f, 25.0f},
        Case{"descending_exact_last", chartOf(kSquaresDescending), 1.0f, Subsw::Ok, 1.0f, 1.0f},
        Case{"descending_inner", chartOf(kSquaresDescending), 3.7f, Subsw::Ok, 3.7f, 13.69f},
        Case{"descending_above", chartOf(kSquaresDescending), 5.5f, Subsw::OutsideTable, 0.0f, 0.0f},
        Case{"descending_below", chartOf(kSquaresDescending), 0.5f, Subsw::OutsideTable, 0.0f, 0.0f},
        // Equal abscissae among the four points around x: the row after the first point taken, with x.
        Case{"equal_abscissae", chartOf(kRepeatedAbscissa), 2.2f, Subsw::NotMonotonic, 2.2f, 5.0f},
        // An exact match among equal abscissae keeps the matched row.
        Case{"equal_abscissae_match", chartOf(kRepeatedAbscissa), 2.0f, Subsw::NotMonotonic, 2.0f, 4.0f},
        // A match whose neighbours are in order is a plain match.
        Case{"match_beside_equal_abscissae", chartOf(kRepeatedAbscissa), 4.0f, Subsw::Ok, 4.0f, 16.0f}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(Lgrng, FewerThanThreePointsLeavesTheResultUntouched) {
    Lookup y;
    y.value[0] = 7.0f;
    y.value[1] = 8.0f;
    EXPECT_EQ(LGRNG(chartOf(kSquares, 2), 1.5f, y), Subsw::TooFewPoints);
    EXPECT_EQ(y.value[0], 7.0f);
    EXPECT_EQ(y.value[1], 8.0f);
}

TEST(Lgrng, LinesAndParabolasAreReproducedWhicheverTripleIsChosen) {
    for (float x = 0.0f; x <= 4.0f; x += 0.125f) {
        Lookup y;
        ASSERT_EQ(LGRNG(chartOf(kLineAndParabola), x, y), Subsw::Ok) << x;
        EXPECT_NEAR(y.value[1], 2.0f * x + 1.0f, 2e-5f) << x;
        EXPECT_NEAR(y.value[2], x * x, 2e-5f) << x;
    }
}

TEST(Lgrng, OutsideAfterAFullResultClearsEveryColumn) {
    Lookup y;
    ASSERT_EQ(LGRNG(chartOf(kLineAndParabola), 1.0f, y), Subsw::Ok);
    EXPECT_EQ(LGRNG(chartOf(kLineAndParabola), 4.5f, y), Subsw::OutsideTable);
    for (float v : y.value) EXPECT_EQ(v, 0.0f);
}

// One column alone is read exactly as the whole lookup reads it, on charts
// in order and on one that is not, between, on and outside the points.
TEST(Lgrng, OneColumnIsTheSameAsTheWholeLookup) {
    const Chart charts[] = {chartOf(kSquares), chartOf(kSquaresDescending), chartOf(kRepeatedAbscissa),
                            chartOf(kLineAndParabola), chartOf(kSquares, 2)};
    for (const Chart& chart : charts) {
        for (float x = -0.5f; x <= 5.5f; x += 0.0625f) {
            Lookup all;
            const Subsw status = LGRNG(chart, x, all);
            for (int32_t k = 0; k < chart.columns; ++k) {
                float one = -1.0f;
                EXPECT_EQ(LGRNG(chart, x, k, one), status) << x;
                if (status != Subsw::TooFewPoints) {
                    EXPECT_EQ(one, all.value[k]) << "x " << x << " column " << k;
                }
            }
        }
    }
}

TEST(Lgrng, KnowsWhichChartsAreInOrder) {
    EXPECT_TRUE(chartOf(kSquares).ordered);
    EXPECT_TRUE(chartOf(kSquaresDescending).ordered);
    EXPECT_TRUE(chartOf(kLineAndParabola).ordered);
    EXPECT_FALSE(chartOf(kRepeatedAbscissa).ordered);
    EXPECT_TRUE(chartOf(kRepeatedAbscissa, 2).ordered);  // the points in use only
}

// A chart known to be in order is searched by a shorter way; it finds what
// the row-by-row search finds, tiny values around a zero abscissa included.
TEST(Lgrng, ChartsInOrderAreReadAsAnyOtherChart) {
    static constexpr float kAroundZero[5][2] = {{-2, 4}, {-1, 1}, {0, 0}, {1, 1}, {2, 4}};
    static constexpr float kTinyValues[4][2] = {{-3e-30f, 1}, {0, 2}, {1.5e-30f, 3}, {3e-30f, 4}};
    const Chart charts[] = {chartOf(kSquares), chartOf(kLineAndParabola), chartOf(kAroundZero), chartOf(kTinyValues)};
    const float xs[] = {-3.0f,    -2.0f,  -1.5f,    -1e-30f, -1e-31f,  0.0f,         1e-31f, 5e-31f,
                        1.5e-30f, 2e-30f, 2.1e-30f, 3e-30f,  3.5e-30f, 0.5f,         1.0f,   1.5f,
                        2.5f,     4.0f,   5.0f,     5.5f,    6.0f,     std::nanf("")};
    for (const Chart& chart : charts) {
        ASSERT_TRUE(chart.ordered);
        Chart searched = chart;
        searched.ordered = false;
        for (float x : xs) {
            Lookup fast, slow;
            EXPECT_EQ(LGRNG(chart, x, fast), LGRNG(searched, x, slow)) << x;
            for (int32_t k = 0; k < chart.columns; ++k) {
                EXPECT_TRUE(fast.value[k] == slow.value[k] ||
                            (fast.value[k] != fast.value[k] && slow.value[k] != slow.value[k]))
                    << "x " << x << " column " << k;
            }
        }
    }
}

}  // namespace
}  // namespace vantrosk::detail
