// The area and hydraulic diameter of a duct section, circular (a diameter)
// or rectangular (a depth and a width). A width of 0.000001 or less marks a
// circular section, as the dimension prompts tell the user.
#pragma once

#include "vantrosk/core/values.h"

namespace vantrosk::detail {

// A circle of diameter d (in): a = d × d × 3.14159 × 0.25, Hyd = d.
inline DuctSection circularSection(float d) { return {d * d * 3.14159f * 0.25f, d}; }

// A rectangle of depth d and width w (in): a = d × w, Hyd = 4a / (2(d + w)).
inline DuctSection rectangularSection(float d, float w) {
    const float a = d * w;
    return {a, 4.0f * a / (2.0f * (d + w))};
}

// Circular when the width is 0.000001 or less, rectangular otherwise.
inline DuctSection sectionOf(float depth, float width) {
    return width > kTiny ? rectangularSection(depth, width) : circularSection(depth);
}

}  // namespace vantrosk::detail
