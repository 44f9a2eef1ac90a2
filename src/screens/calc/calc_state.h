// The remembered values of the calculators, which both families share.
#pragma once

#include "screens/calc/cnvrsn.h"
#include "screens/calc/ntype8.h"
#include "screens/calc/proprt.h"
#include "screens/calc/vpress.h"
#include "screens/calc/zpress.h"

namespace vantrosk {

struct CalculatorState {
    NTYPE8State ntype8;
    VPRESSState vpress;
    ZPRESSState zpress;
    PROPRTState proprt;
    CNVRSNState cnvrsn;
};

}  // namespace vantrosk
