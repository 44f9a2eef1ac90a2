#include "vantrosk/detail/checks.h"

#include <algorithm>
#include <cmath>

namespace vantrosk::detail {
namespace {

std::string_view whyInvalid(const InputSpec& spec, float value) {
    if (!std::isfinite(value)) return "is not a finite number";
    switch (spec.domain) {
        case Domain::Positive: return "must be greater than 0";
        case Domain::NonNegative: return "must be 0 or more";
        case Domain::Fraction: return "must be greater than 0 and at most 1";
        case Domain::Choice: return "is not one of its choices";
        case Domain::Finite: break;
    }
    return "is not a finite number";
}

}  // namespace

Report invalidChoice(std::string_view unit, std::string_view input, float value) {
    return {.kind = Report::Kind::InvalidInput,
            .unit = unit,
            .input = input,
            .what = "is not one of its choices",
            .x = value};
}

bool withinDomain(const InputSpec& spec, float value) {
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

bool checkInputs(Reports& reports, std::string_view unit, std::span<const InputSpec> specs,
                 std::initializer_list<float> values) {
    bool valid = true;
    const float* value = values.begin();
    for (const InputSpec& spec : specs) {
        if (value == values.end()) break;
        if (!withinDomain(spec, *value)) {
            reports.add({.kind = Report::Kind::InvalidInput,
                         .unit = unit,
                         .input = spec.name,
                         .what = whyInvalid(spec, *value),
                         .x = *value});
            valid = false;
        }
        ++value;
    }
    return valid;
}

float held(Reports& reports, std::string_view unit, std::string_view name, float value, float lo, float hi) {
    const float worked = std::clamp(value, lo, hi);
    if (worked != value && value == value) {
        reports.add({.kind = Report::Kind::Held, .unit = unit, .input = name, .x = value, .value = worked});
    }
    return worked;
}

}  // namespace vantrosk::detail
