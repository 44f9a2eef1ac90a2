// The chart reading the duct bends share: an argument held to a chart's rows,
// and the two stages of a two-way chart with their failure reports.
#include <gtest/gtest.h>

#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/two_way_chart.h"

namespace vantrosk::detail {
namespace {

// Values 10 x + 100 y at x = 1, 2, 3, 4 (rows) and y = 1, 2, 3 (grid): every
// reading is exact, whichever three points it takes.
constexpr float kPlane[4][4] = {
    {1.0f, 110.0f, 210.0f, 310.0f},
    {2.0f, 120.0f, 220.0f, 320.0f},
    {3.0f, 130.0f, 230.0f, 330.0f},
    {4.0f, 140.0f, 240.0f, 340.0f},
};
constexpr float kGrid[3] = {1.0f, 2.0f, 3.0f};
constexpr LookupSite kRowSite{"TEST", "x", "y", 1};
constexpr LookupSite kValueSite{"TEST", "y", "v", 2};

TEST(BendCharts, HeldToRows) {
    constexpr float descending[3][2] = {{3.0f, 0.0f}, {2.0f, 0.0f}, {1.0f, 0.0f}};
    for (const Chart& chart : {chartOf(kPlane), chartOf(descending, 3)}) {
        EXPECT_EQ(heldToRows(chart, 0.5f), 1.0f);
        EXPECT_EQ(heldToRows(chart, 2.5f), 2.5f);
    }
    EXPECT_EQ(heldToRows(chartOf(kPlane), 9.0f), 4.0f);
}

TEST(BendCharts, TwoStages) {
    Reports reports;
    const ChartRow row = chartRow(reports, {chartOf(kPlane), kGrid}, 2.5f, kRowSite);
    ASSERT_EQ(row.points, 3);
    EXPECT_FLOAT_EQ(row.values[0], 125.0f);
    EXPECT_FLOAT_EQ(row.values[2], 325.0f);
    EXPECT_EQ(row.grid[1], 2.0f);
    EXPECT_FLOAT_EQ(rowValue(reports, row, 1.5f, kValueSite), 175.0f);
    EXPECT_TRUE(reports.empty());
}

TEST(BendCharts, EachStageReportsItsOwnFailure) {
    Reports reports;
    const ChartRow row = chartRow(reports, {chartOf(kPlane), kGrid}, 5.0f, kRowSite);
    EXPECT_EQ(row.values[1], 0.0f);  // outside the rows: all zero
    EXPECT_EQ(rowValue(reports, row, 0.5f, kValueSite), 0.0f);
    ASSERT_EQ(reports.end() - reports.begin(), 2);
    const Report& first = reports.begin()[0];
    const Report& second = reports.begin()[1];
    EXPECT_EQ(first.site, 1);
    EXPECT_EQ(first.x, 5.0f);
    EXPECT_EQ(first.status, 3);
    EXPECT_EQ(second.site, 2);
    EXPECT_EQ(second.x, 0.5f);
}

}  // namespace
}  // namespace vantrosk::detail
