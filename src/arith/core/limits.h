// Limits that keep computed values inside their screen fields.
#pragma once

#include <cmath>
#include <initializer_list>

namespace vantrosk {

// Results shown in 13-column fields: a value above 999999 becomes 999999.
inline float limitResult(float value) { return value > 999999.0f ? 999999.0f : value; }

// Dimensions shown in 11-column prompts: a value above 99999 becomes 99999.
inline float limitShown(float value) { return value > 99999.0f ? 99999.0f : value; }

// A dimension, radius or angle that ends at 0 or below becomes 0.000001,
// which also stands for "none" or "zero" where prompts ask for it.
inline constexpr float kTiny = 0.000001f;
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

}  // namespace vantrosk
