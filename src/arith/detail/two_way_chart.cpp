/*
 * Splits the reading of a two-way chart into two one-way lookups joined by a ChartRow. The row
 * carries its own copy of the grid, so rowValue needs nothing more from the chart than the row
 * chartRow filled.
 */
#include "vantrosk/detail/two_way_chart.h"

#include <algorithm>
#include <cassert>

#include "vantrosk/detail/limits.h"

namespace vantrosk {

BendKind bendKind(float rd) { return rd < 0.5f ? BendKind::Mitre : BendKind::Radius; }

namespace detail {

float limitBendAngle(BendKind kind, float theta) {
    return limitAngle(theta, kind == BendKind::Radius ? 180.0f : 90.0f);
}

float heldToRows(const Chart& chart, float x) {
    const float first = chart.at(0, 0), last = chart.at(chart.points - 1, 0);
    return std::clamp(x, std::min(first, last), std::max(first, last));
}

ChartRow chartRow(Reports& reports, const TwoWayChart& chart, float x, const LookupSite& site) {
    const auto points = static_cast<int32_t>(chart.grid.size());
    // The row must fit ChartRow's fixed arrays, and the chart needs one column more than the grid
    // has points, for the abscissa in column 0.
    assert(points <= kMaxRowPoints && points < chart.rows.columns);
    const Lookup y = lookupReported(reports, chart.rows, x, site, 0).y;
    ChartRow row;
    row.points = points;
    for (int32_t i = 0; i < points; ++i) {
        row.grid[i] = chart.grid[i];
        // Skips column 0, the abscissa.
        row.values[i] = y.value[i + 1];
    }
    return row;
}

float rowValue(Reports& reports, const ChartRow& row, float y, const LookupSite& site) {
    float table[kMaxRowPoints][2] = {};
    for (int32_t i = 0; i < row.points; ++i) {
        table[i][0] = row.grid[i];
        table[i][1] = row.values[i];
    }
    // Only the filled part of the table becomes the chart.
    return lookupReported(reports, chartOf(table, row.points), y, site, 1).y.value[1];
}

}  // namespace detail
}  // namespace vantrosk
