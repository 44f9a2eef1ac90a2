// Limits the ductwork fittings apply to their inputs. A screen that keeps a
// value in the shared record before the fitting works it out applies the
// same function, so that the record holds what the fitting works with. A
// radius or angle below 0.000001 is worked out, and kept, as 0.000001 (0
// stands for none): raisedToTiny, the rule the calculators' sizes follow.
#pragma once

#include <string_view>

#include "vantrosk/core/reports.h"
#include "vantrosk/detail/calculators.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/duct/bends_common.h"

namespace vantrosk::detail {

// `worked`, the value a rule of the method gives for `given`, with a Held
// report naming `name` when the rule changed it.
inline float heldAs(Reports& reports, std::string_view unit, std::string_view name, float given, float worked) {
    return held(reports, unit, name, given, worked, worked);
}

// A bend's angle: above the range of its kind (180 degrees for a radius
// bend, 90 for a mitre) held to its end with a Held report; below
// 0.000001 raised to it.
float heldBendAngle(Reports& reports, std::string_view unit, BendKind kind, float theta);

// A Reynolds number below the 5,000 of limitReynolds, worked out at 5,000
// with a Held report.
float heldReynolds(Reports& reports, std::string_view unit, float Re);

// The open-area ratio n held to the chart's 0.1 to 1.0, and a plate's t/d
// to 0.015 to 0.600.
float limitOpenArea(float n);
float limitThickness(float td);

}  // namespace vantrosk::detail
