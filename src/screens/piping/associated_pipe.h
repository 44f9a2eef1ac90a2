// The associated-pipe prompt of the valve screens: the inside diameter of
// the pipe a valve sits in, when it is not the valve's own.
#pragma once

#include <string_view>

#include "console/console.h"

namespace vantrosk {

// The rule of the prompt, all in inches: an answer above 0.01 in sets the
// pipe; any other answer leaves it, except that a value still at 0.01 or
// less (as on the first visit) becomes the valve's diameter.
float associatedPipe(float answer, float current, float valve);

// Asks with the given text, showing the current value, and applies the rule.
float askAssociatedPipe(Console& con, std::string_view text, float current, float valve);

}  // namespace vantrosk
