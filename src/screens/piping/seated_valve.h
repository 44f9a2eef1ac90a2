// The screen pieces the valves with a seat share: the L/D prompt, the title,
// the result heading down to the Theta line, and the blocks referred to the
// valve and to the associated pipe.
#pragma once

#include <string_view>

#include "console/console.h"
#include "vantrosk/piping/seated_valve.h"

namespace vantrosk {

// The L/D prompt: zero keeps the value shown, and L/D is at least 0.000001.
float askValveLD(Console& con, std::string_view text, float LD);

// Title screen: the program name, the valve word and the reference. The
// word is shown as it stands, 10 columns for the gate and ball valves, 17 for
// the others.
void seatedValveTitle(Console& con, std::string_view name, std::string_view word);

// Result screen from its heading to the Theta line, with the values the
// valve worked with.
void seatedValveHead(Console& con, std::string_view word, const SeatedValveResult& r);

// The blocks referred to d2 (the valve) and to d3 (the associated pipe),
// without a closing colour: the globe valve adds its Cv line to each.
void referredToValve(Console& con, const SeatedValveResult& r);
void referredToPipe(Console& con, const SeatedValveResult& r);

}  // namespace vantrosk
