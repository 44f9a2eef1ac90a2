// CNTRAC, EXPNSN and EQAREA: changes of duct section, referred both to the
// smaller section a1 and to the larger a2. A contraction or expansion is
// worked through its areas alone: Crane's formulas (TP 410, 1988) with a1/a2
// in place of the square of the diameter ratio, and the friction quantities
// at each section's hydraulic diameter. An equal-area transformation (a
// change of shape at constant area) takes a fixed 0.15.
//
// Units: depths, widths and diameters in inches, the angle in degrees,
// roughness in feet.
#pragma once

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

enum class Transition { Contraction, Expansion, EqualArea };

struct TransitionInputs {
    Transition kind = Transition::Contraction;
    float d1 = 0;     // in, depth or diameter of the smaller section (the height h1 of an equal-area one), above 0
    float w1 = 0;     // in, its width, 0 or more; 0.000001 or less for a circular section
    float d2 = 0;     // in, depth or diameter of the larger section, above 0 (not read for an equal-area one)
    float w2 = 0;     // in, its width, 0 or more; 0.000001 or less for a circular section (likewise)
    float theta = 0;  // deg, average transformation angle, 0 or more
    float e = 0;      // ft, absolute roughness (0 is worked out as 0.000001)
};

struct TransitionResult {
    // The inputs as worked out: Theta 0 between sections of one area (the
    // formulas see the areas alone), otherwise raised to 0.000001, and for a
    // contraction held to 180 (with a Held warning); an equal-area
    // transformation's one section at both ends; a roughness of exactly 0
    // as 0.000001.
    TransitionInputs worked;
    DuctSection section1, section2;
    AreaRatios ratios;
    float Co1 = 0, Co2 = 0;  // referred to a1 and to a2; Co2 is infinite for a vanished a1
    Friction at1, at2;
    EquivalentLength length1, length2;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed.
TransitionResult transition(const TransitionInputs& in);

}  // namespace vantrosk
