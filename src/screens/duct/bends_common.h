// Screen pieces the duct bends share: the radius and angle prompts, the row
// of a two-stage chart reading, shown between its stages, and the block of a
// coefficient referred to the duct's cross-section.
#pragma once

#include <string_view>

#include "console/console.h"
#include "screens/core/dimension_record.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"
#include "vantrosk/duct/bends_common.h"

namespace vantrosk {

// The radius prompt, then the angle prompt of a bend in a duct of depth (or
// diameter) d: r raised to 0.000001, Theta held to the range of the kind of
// bend that r/d makes, both kept in the shared record; returns that kind.
BendKind askRadiusAndAngle(Console& con, DimensionRecord& dims);

// The labels of a row screen's three lines and the width of its fields (with
// 4 decimals).
struct RowScreen {
    std::string_view ratioLabel;
    std::string_view gridLabel;
    std::string_view valueLabel;
    int width;
};

// The reports that arose before the row, then the aspect ratio, the grid and
// the row's values (each grid value and row value shown as 10 to the power
// of its logarithm) and the pause, when the row has points; then the
// reports that arose after it.
void showChartRow(Console& con, const RowScreen& screen, float ratio, const ChartRow& row, const Reports& reports,
                  int32_t reportsBeforeRow);

// " Referred to a:", then "e/D= " e/D "  fT= " fT "   Co'= " Co', then
// " Co= " Co " L/D= " L/D " Eqv.L= " Eqv.L " ft".
void referredToArea(Console& con, const Friction& f, float CoBase, float Co, const EquivalentLength& length);

}  // namespace vantrosk
