// The calculators of VANTROSK: flow-function node constants, velocity and
// elevation pressure, Kt/Cv conversion and the properties of air, water and
// a gear oil, in the English units each header names.
//
// Units: each calculator's header says its own (lb/ft3, ft/s, psi, ft, F, in).
#pragma once

#include "vantrosk/calc/cnvrsn.h"
#include "vantrosk/calc/ntype8.h"
#include "vantrosk/calc/proprt.h"
#include "vantrosk/calc/vpress.h"
#include "vantrosk/calc/zpress.h"
