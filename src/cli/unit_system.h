// The units results are shown in: the program's own (US customary: in, ft,
// psi, lb/ft3, F) or SI, each quantity's pair from the catalogue's units
// table.
#pragma once

#include <string_view>

#include "vantrosk/catalogue/units.h"

namespace vantrosk::cli {

enum class UnitSystem : unsigned char { Us, Si };

// A value in the program's unit, shown in `system`'s; NaN stays NaN, and a
// value beyond single precision once converted is shown as infinite.
float shownIn(UnitSystem system, vantrosk::Quantity quantity, float value);

// The symbol of the quantity's unit in `system`; "" for a pure number.
std::string_view symbolIn(UnitSystem system, vantrosk::Quantity quantity);

}  // namespace vantrosk::cli
