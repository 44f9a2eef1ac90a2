// The checks every fitting makes of its inputs against their descriptions
// in the catalogue: an invalid input is reported by name, never computed;
// a valid one outside the range its method covers is worked out at the
// nearer end of that range, with a warning.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "vantrosk/catalogue/catalogue.h"
#include "vantrosk/core/reports.h"

namespace vantrosk::detail {

// The report of an enum value that names none of its cases.
Report invalidChoice(std::string_view unit, std::string_view input, float value);

// Whether a value lies within an input's domain (and, for a choice, is one
// of its choices).
bool withinDomain(const InputSpec& spec, float value);

// Checks each value against its input, in order, adding an InvalidInput
// report (under unit) for each one outside its domain. True when all pass.
bool checkInputs(Reports& reports, std::string_view unit, std::span<const InputSpec> specs,
                 std::initializer_list<float> values);

// The value held to [lo, hi], with a Held report naming `name` when it
// changes. A NaN stays as it is.
float held(Reports& reports, std::string_view unit, std::string_view name, float value, float lo, float hi);

// The value held to its input's range.
inline float held(Reports& reports, std::string_view unit, const InputSpec& spec, float value) {
    return held(reports, unit, spec.name, value, spec.lo, spec.hi);
}

}  // namespace vantrosk::detail
