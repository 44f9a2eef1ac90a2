/*
 * Holds the prompts and result pieces that the circular and rectangular bend dialogues share. The
 * radius and angle prompts settle the kind of bend for the caller, and the chart row display
 * places a calculation's reports around the row they belong to.
 */
#include "screens/duct/bends_common.h"

#include <cmath>

#include "screens/core/report_screens.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/detail/two_way_chart.h"

namespace vantrosk {

BendKind askRadiusAndAngle(Console& con, DimensionRecord& dims) {
    dims.r =
        con.askValue({"Enter bend (duct center) radius, r (in)", "         (r/d < 0.5 defines mitre bend),"}, dims.r);
    dims.r = detail::raisedToTiny(dims.r);
    // Needs d above 0, which the dimension prompts ensure. The kind must be known before the angle
    // is limited: 120 degrees suits a radius bend, but a mitre bend is held to 90.
    const BendKind kind = bendKind(dims.r / dims.d);
    dims.Theta = con.askValue(
        {"Enter radius bend angle, theta, (0.0-180.0);", "    or mitre bend angle, theta, (0.0- 90.0),"}, dims.Theta);
    dims.Theta = detail::limitBendAngle(kind, dims.Theta);
    return kind;
}

namespace {

// The reports from first up to last, in order.
Reports between(const Reports& reports, int32_t first, int32_t last) {
    // The last index is left out, so the two calls in showChartRow meet at the split without
    // repeating or losing a report. With three reports and a split at 1, report 0 precedes the row
    // and reports 1 and 2 follow it.
    Reports part;
    for (int32_t i = first; i < last; ++i) part.add(reports[i]);
    return part;
}

}  // namespace

void showChartRow(Console& con, const RowScreen& screen, float ratio, const ChartRow& row, const Reports& reports,
                  int32_t reportsBeforeRow) {
    showReports(con, between(reports, 0, reportsBeforeRow));
    if (row.points > 0) {
        con.rec(' ').put(screen.ratioLabel).F(ratio, screen.width, 4);
        con.rec(' ').put(screen.gridLabel);
        // Grid and values are stored as base-10 logarithms; a stored -1 is shown as 0.1000.
        for (int32_t i = 0; i < row.points; ++i) con.F(powf(10.0f, row.grid[i]), screen.width, 4);
        con.rec(' ').put(screen.valueLabel);
        for (int32_t i = 0; i < row.points; ++i) con.F(powf(10.0f, row.values[i]), screen.width, 4);
        con.pause();
    }
    showReports(con, between(reports, reportsBeforeRow, reports.size()));
}

void referredToArea(Console& con, const Friction& f, float CoBase, float Co, const EquivalentLength& length) {
    con.rec(' ').put(" Referred to a:");
    con.rec(' ').put("e/D= ").F(f.eD, 13, 6).put("  fT= ").F(f.fT, 13, 6).put("   Co'= ").F(CoBase, 13, 6);
    con.rec(' ').put(" Co= ").F(Co, 13, 6).put(" L/D= ").F(length.LD, 13, 6);
    con.put(" Eqv.L= ").F(length.EqvL, 13, 6).put(" ft");
}

}  // namespace vantrosk
