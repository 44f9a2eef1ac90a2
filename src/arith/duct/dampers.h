// DAMPRS and CHKDMP: wide-open dampers in a duct. The coefficient is a fixed
// value chosen by the damper kind, the section and, for a rectangular
// butterfly damper, the ratio d/w (1989 ASHRAE Handbook, Fundamentals,
// pg. 32.46-47; Carrier System Design Manual, 1960, Part 2, pg. 2-7 for the
// multiblade check damper); the friction quantities are referred to the
// duct's hydraulic diameter.
#pragma once

#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

enum class DamperKind { Bladed, Butterfly, Check };
enum class DamperSection { Circular, Rectangular };

struct DamperInputs {
    DamperKind kind = DamperKind::Bladed;
    DamperSection section = DamperSection::Rectangular;
    float d = 0;  // in, depth, or the diameter of a circular section
    float w = 0;  // in, width of a rectangular section (not read for a circular one)
    float e = 0;  // ft, absolute roughness
};

struct DamperResult {
    DuctSection section;
    float dw = 0;  // depth over width, limited to 999999; 0 for a circular section
    float Co = 0;
    Friction friction;  // at Hyd
    EquivalentLength length;
    Reports reports;
};

DamperResult damper(const DamperInputs& in);

// The section a multiblade check damper is worked on: rectangular unless its
// width is the circular marker 0.000001 or less.
DamperSection checkDamperSection(float w);

}  // namespace vantrosk
