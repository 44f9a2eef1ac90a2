// What the valves with an entered L/D share: a seat d1, a valve diameter d2
// and the associated pipe d3 the result is referred to as well. The valve's
// own coefficient is its L/D times the friction factor at the seat; each body
// refers it to d2 in its own way, and from there it goes to d3 alike.
#pragma once

#include <string_view>

#include "core/dimension_input.h"
#include "core/relations.h"
#include "core/reports.h"
#include "piping/associated_pipe.h"
#include "shell/console.h"

namespace vantrosk {

struct SeatedValveInputs {
    float LD = 0;  // the valve's equivalent length in diameters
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

// The L/D prompt: zero keeps the value shown, and L/D is at least 0.000001.
float askValveLD(Console& con, std::string_view text, float LD);

// Title screen: the program name, the valve word and the reference. The
// word is shown as it stands, 10 columns for the gate and ball valves, 17 for
// the others.
void seatedValveTitle(Console& con, std::string_view name, std::string_view word);

// Result screen from its heading to the Theta line.
void seatedValveHead(Console& con, std::string_view word, const SeatedValveInputs& in, float theta,
                     const SeatedValveResult& r);

// The blocks referred to d2 (the valve) and to d3 (the associated pipe),
// without a closing colour: the globe valve adds its Cv line to each.
void referredToValve(Console& con, const SeatedValveResult& r);
void referredToPipe(Console& con, const SeatedValveResult& r);

}  // namespace vantrosk
