// The remembered values of the piping family's units, one member a unit,
// living for the whole run so that each prompt offers the value entered last
// time. Units whose inputs all live in the shared dimension record have none.
#pragma once

#include "screens/piping/entrances_exits.h"
#include "screens/piping/gate_ball.h"
#include "screens/piping/globe_check.h"
#include "screens/piping/plug.h"
#include "screens/piping/screwed_fittings.h"
#include "screens/piping/swing_foot.h"
#include "screens/piping/tilt_butterfly.h"

namespace vantrosk {

struct PipingState {
    GateBallState gateBall;
    GlobeCheckState globeCheck;
    SwingFootState swingFoot;
    TiltButterflyState tiltButterfly;
    PlugValveState plug;
    ScrewedFittingState screwedFittings;
    PipeOpeningState entrancesExits;
};

}  // namespace vantrosk
