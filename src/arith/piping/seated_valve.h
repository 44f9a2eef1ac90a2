// What the valves with an entered L/D share: a seat d1, a valve diameter d2
// and the associated pipe d3 the result is referred to as well. The valve's
// own coefficient is its L/D times the friction factor at the seat; each body
// refers it to d2 in its own way, and from there it goes to d3 alike.
#pragma once

#include <initializer_list>
#include <string_view>

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"

namespace vantrosk {

struct SeatedValveInputs {
    float LD = 0;  // diameters, the valve's equivalent length
    float d1 = 0;  // in, seat
    float d2 = 0;  // in, valve
    float d3 = 0;  // in, associated pipe
    float e = 0;   // ft
};

struct SeatedValveResult {
    float a1 = 0, a2 = 0, a3 = 0;  // in2
    Friction at1, at2, at3;
    AreaRatios ratios;  // (a1/a2)², a1/a2, d1/d2
    float Kt1 = 0;      // at the seat
    float Kt2 = 0;      // referred to d2
    float Kt3 = 0;      // referred to d3, not limited
    EquivalentLength length2, length3;
    float d2ByD3 = 0, a2ByA3 = 0;  // shown only
    Reports reports;
};

// Areas, relative roughness and friction at d1, d2 and d3, in that order.
void seatedValveFriction(SeatedValveResult& r, const SeatedValveInputs& in);

// From Kt2 and the friction at d2 and d3: the equivalent lengths at d2, Kt3
// = Kt2 × (d3/d2)^4 with its equivalent lengths, and the ratios d2/d3, a2/a3.
void referToValveAndPipe(SeatedValveResult& r, const SeatedValveInputs& in);

// Adds the overflow report of `unit` when a value of the result, or one of
// `more` that the unit shows besides, is not a finite number: the areas of
// huge diameters, or ratios and powers of diameters far apart.
void reportOverflow(SeatedValveResult& r, std::string_view unit, std::initializer_list<float> more = {});

}  // namespace vantrosk
