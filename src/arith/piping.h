// The piping fittings of VANTROSK, after Crane Co. Technical Paper No. 410
// (1988): every function takes its inputs in inches, square inches, degrees
// and feet (roughness), and gives fully-turbulent loss coefficients Kt.
//
// Units: inches, square inches, degrees, feet of roughness.
#pragma once

#include "vantrosk/piping/bends.h"
#include "vantrosk/piping/contraction.h"
#include "vantrosk/piping/entrances_exits.h"
#include "vantrosk/piping/gate_ball.h"
#include "vantrosk/piping/globe_check.h"
#include "vantrosk/piping/plug.h"
#include "vantrosk/piping/screwed_fittings.h"
#include "vantrosk/piping/swing_foot.h"
#include "vantrosk/piping/tilt_butterfly.h"
