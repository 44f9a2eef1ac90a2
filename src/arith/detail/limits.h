// Limits the arithmetic applies to the values it works with.
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk::detail {

// A value held at 999999, the largest a 13-column result field shows whole:
// the screens' rule for equivalent lengths, and where a method works with a
// held value (the swing-check valve's areas).
inline float limitResult(float value) { return value > 999999.0f ? 999999.0f : value; }

// A dimension, radius or angle that ends at 0 or below becomes 0.000001.
inline float atLeastTiny(float value) { return value <= 0.0f ? kTiny : value; }

// An angle held to its range: below 0.000001 it becomes 0.000001, above the
// upper end the upper end.
inline float limitAngle(float theta, float upTo) {
    if (theta < kTiny) return kTiny;
    return theta > upTo ? upTo : theta;
}

// Whether every value is a finite number: an area or ratio that overflowed,
// or a NaN that came of one, is not.
inline bool allFinite(std::initializer_list<float> values) {
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// Whether every value can be shown: a finite number, or +infinity, which a
// result field fills with asterisks or holds at 999999 as it does any value
// above that (the loss of a vanishing passage referred to the other one has
// no bound). A NaN or -infinity is an overflow.
inline bool allShowable(std::initializer_list<float> values) {
    for (float v : values) {
        if (!(v > -std::numeric_limits<float>::infinity())) return false;
    }
    return true;
}

// The report of a unit whose values are too large for its arithmetic.
inline Report overflowReport(std::string_view unit) {
    Report r;
    r.kind = Report::Kind::Overflow;
    r.unit = unit;
    return r;
}

}  // namespace vantrosk::detail
