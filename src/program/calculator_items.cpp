// Calculator codes and their files (arithmetic in arith/calc, screens in
// screens/calc): NTYPE8 ntype8, VPRESS vpress, ZPRESS zpress, PROPRT proprt,
// CNVRSN cnvrsn.
#include "program/calculator_items.h"

#include "screens/calc/cnvrsn.h"
#include "screens/calc/ntype8.h"
#include "screens/calc/proprt.h"
#include "screens/calc/vpress.h"
#include "screens/calc/zpress.h"

namespace vantrosk {

const std::array<MenuRow, kCalculators> kCalculatorRows = {{
    {"NTYPE8", "  (22) NTYPE8   Constants C1 or C2 for TRAVENOPLEX Node Type 8", calculatorUnit<NTYPE8>},
    {"VPRESS", "  (23) VPRESS   Velocity pressure given fluid density and velocity", calculatorUnit<VPRESS>},
    {"ZPRESS", "  (24) ZPRESS   Elevation pressure given fluid density and dZ", calculatorUnit<ZPRESS>},
    {"PROPRT", "  (25) PROPRT   Properties of air, water, etc. (32F-3000F)", calculatorUnit<PROPRT>},
    {"CNVRSN", "  (26) CNVRSN   Convert Kt/Cv, Cv/Kt (with kT, L/D, and Eqv.L)", calculatorUnit<CNVRSN>},
}};

}  // namespace vantrosk
