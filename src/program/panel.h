// ADPANL: the framed promotional panel for the companion network program,
// shown when a family menu is entered and after a void selection.
#pragma once

#include <string_view>

#include "console/console.h"

namespace vantrosk {

// Shows the panel with the first six characters of name in its top border,
// then pauses.
void ADPANL(Console& con, std::string_view name);

}  // namespace vantrosk
