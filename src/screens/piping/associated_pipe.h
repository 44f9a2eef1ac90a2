// The associated-pipe prompt of the valve screens.
#pragma once

#include <string_view>

#include "vantrosk/piping/associated_pipe.h"
#include "console/console.h"

namespace vantrosk {

// Asks with the given text, showing the current value, and applies the rule.
float askAssociatedPipe(Console& con, std::string_view text, float current, float valve);

}  // namespace vantrosk
