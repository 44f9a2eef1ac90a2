// NTYPE8: the constants of a flow-function node (node type 8 of the
// network-flow program TRAVENOPLEX), whose pressure drop is
// C1 (Flow / C2) ** Exp. From one known operating point and an exponent it
// gives C1 (with C2 = 1) and C2 (with C1 = 1), and evaluates the C1 form at
// an optional trial flow or trial pressure drop.
//
// Units: flows and pressure drops in whatever units the caller uses
// consistently (C1 comes in pressure units, C2 in flow units); the exponent
// is a pure number.
#pragma once

#include "vantrosk/core/reports.h"

namespace vantrosk {

struct NodeConstantsInputs {
    float q = 0;          // flow at the known point, above 0 (below 0.000001 worked out as 0.000001)
    float dp = 0;         // pressure drop at the known point, above 0 (below 0.000001 worked out as 0.000001)
    float x = 0;          // exponent, above 0 (worked out within 0.2 to 5)
    float trialFlow = 0;  // a trial flow, 0 or more; 0 for none
    float trialDp = 0;    // a trial pressure drop, 0 or more; 0 for none; not given with a trial flow
};

// A point on the C1 form: a flow and its pressure drop.
struct NodeTrial {
    float flow = 0;
    float dp = 0;
};

struct NodeConstantsResult {
    // The inputs as worked out: q and dp at least 0.000001, x within 0.2 to 5.
    NodeConstantsInputs worked;
    float C1 = 0;     // pressure units, for C2 = 1
    float C2 = 0;     // flow units, for C1 = 1
    NodeTrial trial;  // at the trial flow, or at the trial pressure drop; NaN when neither is given
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input, or both trial values, is reported by name and nothing
// is computed; powers of extreme values overflow and add the overflow
// report of NTYPE8.
NodeConstantsResult nodeConstants(const NodeConstantsInputs& in);

}  // namespace vantrosk
