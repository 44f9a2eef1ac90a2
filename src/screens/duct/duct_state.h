// The remembered values of the ductwork family's units, one member a unit,
// living for the whole run so that each prompt offers the value entered last
// time. The tees and wyes keep theirs here for both families.
#pragma once

#include "screens/duct/obstructions.h"
#include "screens/duct/orifices.h"
#include "screens/duct/screens.h"

namespace vantrosk {

struct DuctState {
    OrificeState orifices;
    ObstructionState obstructions;
    ScreenPlateState screens;
};

}  // namespace vantrosk
