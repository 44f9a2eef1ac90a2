// The ductwork fittings of VANTROSK, and the tees and wyes that serve both
// families, after the 1989 ASHRAE Handbook of Fundamentals and the sources
// each header names: every function takes its inputs in inches, degrees and
// feet (roughness), and gives fully-turbulent loss coefficients Co.
//
// Units: inches, square inches, degrees, feet of roughness.
#pragma once

#include "vantrosk/duct/bends_circular.h"
#include "vantrosk/duct/bends_rectangular.h"
#include "vantrosk/duct/bends_vaned_splitter.h"
#include "vantrosk/duct/dampers.h"
#include "vantrosk/duct/entrances_exits.h"
#include "vantrosk/duct/obstructions.h"
#include "vantrosk/duct/orifices.h"
#include "vantrosk/duct/tees_wyes.h"
#include "vantrosk/duct/transitions.h"
#include "vantrosk/duct/wire_screens.h"
