// The associated-pipe prompt of the valve screens: the inside diameter of the
// pipe a valve sits in, when it is not the valve's own. An answer above
// 0.01 in sets it; any other answer leaves it, except that a value still at
// 0.01 or less (as on the first visit) becomes the valve's diameter.
#pragma once

#include <string_view>

#include "shell/console.h"

namespace vantrosk {

float associatedPipe(float answer, float current, float valve);

// Asks with the given text, showing the current value, and applies the rule.
float askAssociatedPipe(Console& con, std::string_view text, float current, float valve);

}  // namespace vantrosk
