#include "vantrosk/detail/duct_entries.h"

#include <cmath>

#include "vantrosk/detail/checks.h"

namespace vantrosk::detail {

bool choicesGiven(Reports& reports, std::string_view unit, std::span<const InputSpec> specs,
                  std::span<const float> values) {
    bool given = true;
    for (size_t i = 0; i < specs.size() && i < values.size(); ++i) {
        if (specs[i].domain == Domain::Choice && !withinDomain(specs[i], values[i])) {
            reports.add(invalidChoice(unit, specs[i].name, values[i]));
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
