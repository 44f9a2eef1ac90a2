// The result lines that fitting screens share: friction at a diameter and a
// coefficient with its equivalent lengths, every number in F13.6.
#pragma once

#include <string_view>

#include "vantrosk/core/values.h"
#include "console/console.h"

namespace vantrosk {

// Equivalent lengths as the result screens show them: each held at 999999,
// the largest a 13-column field shows whole.
EquivalentLength heldLengths(const EquivalentLength& length);

// " e/D= " e/D "   fT= " fT
void frictionLine(Console& con, const Friction& friction);

// label K "  L/D= " L/D " Eqv.L= " Eqv.L " ft", for labels such as " Kt2= "
void coefficientLine(Console& con, std::string_view label, float K, const EquivalentLength& length);

// A block referred to one diameter: its heading, the friction line and the
// coefficient line.
void referredBlock(Console& con, std::string_view heading, const Friction& friction, std::string_view label, float K,
                   const EquivalentLength& length);

}  // namespace vantrosk
