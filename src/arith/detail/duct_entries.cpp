/*
 * Reports the choices that name no option, and makes the evaluation of a refused entry, which
 * carries the reports and NaN in place of numbers.
 */
#include "vantrosk/detail/duct_entries.h"

#include <cmath>

#include "vantrosk/detail/checks.h"

namespace vantrosk::detail {

bool choicesGiven(Reports& reports, std::string_view unit, std::span<const InputSpec> inputs,
                  std::span<const float> values) {
    bool given = true;
    // Goes on past a bad choice, so that one call reports them all; values beyond the shorter list
    // are not looked at.
    for (size_t i = 0; i < inputs.size() && i < values.size(); ++i) {
        if (inputs[i].domain == Domain::Choice && !withinDomain(inputs[i], values[i])) {
            reports.add(invalidChoice(unit, inputs[i].name, values[i]));
            given = false;
        }
    }
    return given;
}

Evaluation refused(const Reports& reports, size_t count) {
    Evaluation e;
    e.reports = reports;
    for (; e.count < static_cast<int>(count) && e.count < kMaxOutputs; ++e.count) e.values[e.count] = NAN;
    return e;
}

}  // namespace vantrosk::detail
