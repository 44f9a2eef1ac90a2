// DAMPRS and CHKDMP: wide-open dampers in a duct. The coefficient is a fixed
// value chosen by the damper kind, the section and, for a rectangular
// butterfly damper, the ratio d/w (1989 ASHRAE Handbook, Fundamentals,
// pg. 32.46-47; Carrier System Design Manual, 1960, Part 2, pg. 2-7 for the
// multiblade check damper); the friction quantities are referred to the
// duct's hydraulic diameter.
//
// Units: dimensions in inches, roughness in feet.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"
#include "vantrosk/duct/passages.h"

namespace vantrosk {

enum class DamperKind : int32_t { Bladed = 1, Butterfly = 2, Check = 3 };

struct DamperInputs {
    DamperKind kind = DamperKind::Bladed;
    // Read for a butterfly damper only: a bladed damper is rectangular, and a
    // check damper rectangular unless its width is 0.000001 or less.
    CrossSection section = CrossSection::Rectangular;
    float d = 0;  // in, depth, or the diameter of a circular section, above 0
    float w = 0;  // in, width, above 0 (not read for a circular butterfly damper)
    float e = 0;  // ft, absolute roughness (0 is worked out as 0.000001)
};

struct DamperResult {
    // The inputs as worked out: the section the damper is worked on, no
    // width (0) for a circular butterfly damper, a roughness of exactly 0 as
    // 0.000001.
    DamperInputs worked;
    DuctSection section;
    float dw = 0;  // depth over width, as it comes (the screen holds it at 999999); 0 for a circular section
    float Co = 0;
    Friction friction;  // at Hyd
    EquivalentLength length;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed.
DamperResult damper(const DamperInputs& in);

}  // namespace vantrosk
