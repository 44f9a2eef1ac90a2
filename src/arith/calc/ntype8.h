// NTYPE8: the constants of a flow-function node (node type 8 of TRAVENOPLEX),
// whose pressure drop is C1 (Flow / C2) ** Exp. From one known operating
// point and an exponent it gives C1 (with C2 = 1) and C2 (with C1 = 1), and
// evaluates the C1 form at an optional trial flow or trial pressure drop.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"

namespace vantrosk {

struct NodeConstants {
    float C1 = 0;  // pressure units, for C2 = 1
    float C2 = 0;  // flow units, for C1 = 1
    Reports reports;
};

// Both constants through the known point: flow q, pressure drop dp, exponent x.
// Powers of extreme values overflow; either function then adds the overflow
// report of NTYPE8.
NodeConstants nodeConstants(float q, float dp, float x);

struct NodeTrial {
    float flow = 0;
    float dp = 0;
    Reports reports;
};

// The trial point on the C1 form, from the trial pressure drop when the trial
// flow is none (0.000001), otherwise from the trial flow.
NodeTrial nodeTrial(float C1, float x, float trialFlow, float trialDp);

}  // namespace vantrosk
