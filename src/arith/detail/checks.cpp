/*
 * Builds the reports that the inline checks in checks.h add for a failed or held input. The tests
 * are made there: whyInvalid only words a failure already found, and assumes there was one.
 */
#include "vantrosk/detail/checks.h"

namespace vantrosk::detail {
namespace {

std::string_view whyInvalid(const InputSpec& spec, float value) {
    // Comes before the domain, so that an infinite diameter is told as not finite and not as
    // failing to be greater than 0.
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

Report invalidInput(std::string_view unit, const InputSpec& spec, float value) {
    return {.kind = Report::Kind::InvalidInput,
            .unit = unit,
            .input = spec.name,
            .what = whyInvalid(spec, value),
            .x = value};
}

// For 120 held to 90, x is 120 and value is 90.
Report heldReport(std::string_view unit, std::string_view name, float value, float worked) {
    return {.kind = Report::Kind::Held, .unit = unit, .input = name, .x = value, .value = worked};
}

}  // namespace vantrosk::detail
