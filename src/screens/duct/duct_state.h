// The remembered values of the ductwork family's units, one member a unit,
// living for the whole run so that each prompt offers the value entered last
// time. The tees and wyes keep theirs here for both families.
#pragma once

#include "screens/duct/bends_vaned_splitter.h"
#include "screens/duct/dampers.h"
#include "screens/duct/entrances_exits.h"
#include "screens/duct/obstructions.h"
#include "screens/duct/orifices.h"
#include "screens/duct/tees_wyes.h"
#include "screens/duct/transitions.h"
#include "screens/duct/wire_screens.h"

namespace vantrosk {

struct DuctState {
    VanedSplitterState vanedSplitter;
    DamperState dampers;
    TransitionState transitions;
    DuctEndState ductEnds;
    OrificeState orifices;
    ObstructionState obstructions;
    ScreenPlateState screens;
    JunctionState tees90;
    JunctionState wyes45;
};

}  // namespace vantrosk
