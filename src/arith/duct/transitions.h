// CNTRAC, EXPNSN and EQAREA: changes of duct section, referred both to the
// smaller section a1 and to the larger a2. A contraction or expansion is
// worked through its areas alone: Crane's formulas (TP 410, 1988) with a1/a2
// in place of the square of the diameter ratio, and the friction quantities
// at each section's hydraulic diameter. An equal-area transformation (a
// change of shape at constant area) takes a fixed 0.15.
#pragma once

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

enum class Transition { Contraction, Expansion, EqualArea };

struct TransitionInputs {
    Transition kind = Transition::Contraction;
    float d1 = 0;     // in, depth or diameter of the smaller section (the height of an equal-area one)
    float w1 = 0;     // in, its width; 0.000001 or less for a circular section
    float d2 = 0;     // in, depth or diameter of the larger section (not read for an equal-area one)
    float w2 = 0;     // in, its width; 0.000001 or less for a circular section
    float theta = 0;  // deg, average transformation angle
    float e = 0;      // ft, absolute roughness
};

struct TransitionResult {
    DuctSection section1, section2;  // an equal-area transformation has the one section twice
    AreaRatios ratios;
    float theta = 0;         // deg, as worked: a contraction above 45 degrees is held to 180
    float Co1 = 0, Co2 = 0;  // referred to a1 and to a2; Co2 is infinite for a vanished a1
    Friction at1, at2;
    EquivalentLength length1, length2;
    Reports reports;
};

TransitionResult transition(const TransitionInputs& in);

// Whether the two sections have the same area. The formulas see the areas
// alone, so the angle then makes no difference and is not asked.
bool sameArea(float d1, float w1, float d2, float w2);

}  // namespace vantrosk
