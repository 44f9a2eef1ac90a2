// VANTROSK: fully-turbulent loss coefficients of piping and ductwork
// fittings, one fitting at a time, with e/D, the friction factor fT and the
// equivalent lengths, and five calculators.
//
// Every function is pure: it takes one inputs struct (inches, square
// inches, degrees, feet of roughness, as each header says) and returns one
// result, whose ok() tells whether its numbers may be used and whose
// reports say what was found on the way (describe() gives each a sentence).
//
// Units: the program's own (in, in2, ft, deg, psi, lb/ft3, F); catalogue/units.h converts from SI.
#pragma once

#include "vantrosk/calc.h"
#include "vantrosk/catalogue/catalogue.h"
#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/ffturb.h"
#include "vantrosk/core/formulas.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"
#include "vantrosk/duct.h"
#include "vantrosk/piping.h"
