/*
 * Holds two parallel tables for the shared calculator items: the same index gives the menu line
 * shown and the routine it starts. A calculator added, removed or moved in one table must be
 * changed in the other too.
 */
#include "calc/calculators.h"

#include "calc/cnvrsn.h"
#include "calc/ntype8.h"
#include "calc/proprt.h"
#include "calc/vpress.h"
#include "calc/zpress.h"

namespace vantrosk {

const std::array<std::string_view, kCalculators> kCalculatorMenuLines = {
    "  (22) NTYPE8   Constants C1 or C2 for TRAVENOPLEX Node Type 8",
    "  (23) VPRESS   Velocity pressure given fluid density and velocity",
    "  (24) ZPRESS   Elevation pressure given fluid density and dZ",
    "  (25) PROPRT   Properties of air, water, etc. (32F-3000F)",
    "  (26) CNVRSN   Convert Kt/Cv, Cv/Kt (with kT, L/D, and Eqv.L)",
};

const std::array<MenuItem, kCalculators> kCalculatorItems = {{
    {"NTYPE8", NTYPE8},
    {"VPRESS", VPRESS},
    {"ZPRESS", ZPRESS},
    {"PROPRT", PROPRT},
    {"CNVRSN", CNVRSN},
}};

}  // namespace vantrosk
