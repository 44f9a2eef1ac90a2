// The checks every fitting makes of its inputs against their descriptions
// in the catalogue: an invalid input is reported by name, never computed;
// a valid one outside the range its method covers is worked out at the
// nearer end of that range, with a warning. Inline, as every call of every
// fitting makes them.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string_view>

#include "vantrosk/catalogue/catalogue.h"
#include "vantrosk/core/reports.h"

namespace vantrosk::detail {

// The report of an enum value that names none of its cases.
Report invalidChoice(std::string_view unit, std::string_view input, float value);

// The report of a value outside its input's domain.
Report invalidInput(std::string_view unit, const InputSpec& spec, float value);

// Whether a value lies within an input's domain (and, for a choice, is one
// of its choices).
inline bool withinDomain(const InputSpec& spec, float value) {
    if (!std::isfinite(value)) return false;
    switch (spec.domain) {
        case Domain::Positive: return value > 0.0f;
        case Domain::NonNegative: return value >= 0.0f;
        case Domain::Fraction: return value > 0.0f && value <= 1.0f;
        case Domain::Finite: return true;
        case Domain::Choice:
            return std::any_of(spec.choices.begin(), spec.choices.end(),
                               [value](const Choice& c) { return static_cast<float>(c.value) == value; });
    }
    return false;
}

// Checks each value against its input, in order, adding an InvalidInput
// report (under unit) for each one outside its domain. True when all pass.
inline bool checkInputs(Reports& reports, std::string_view unit, std::span<const InputSpec> specs,
                        std::initializer_list<float> values) {
    bool valid = true;
    const float* value = values.begin();
    for (const InputSpec& spec : specs) {
        if (value == values.end()) break;
        if (!withinDomain(spec, *value)) {
            reports.add(invalidInput(unit, spec, *value));
            valid = false;
        }
        ++value;
    }
    return valid;
}

// The report of a value held to its range.
Report heldReport(std::string_view unit, std::string_view name, float value, float worked);

// The value held to [lo, hi], with a Held report naming `name` when it
// changes. A NaN stays as it is.
inline float held(Reports& reports, std::string_view unit, std::string_view name, float value, float lo, float hi) {
    const float worked = std::clamp(value, lo, hi);
    if (worked != value && value == value) reports.add(heldReport(unit, name, value, worked));
    return worked;
}

// The value held to its input's range.
inline float held(Reports& reports, std::string_view unit, const InputSpec& spec, float value) {
    return held(reports, unit, spec.name, value, spec.lo, spec.hi);
}

}  // namespace vantrosk::detail
