#include "vantrosk/calc/ntype8.h"

#include <algorithm>
#include <cmath>

#include "vantrosk/calc/trial.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;

namespace {

constexpr std::string_view kUnit = "NTYPE8";

}  // namespace

NodeConstants nodeConstants(float q, float dp, float x) {
    NodeConstants r;
    r.C1 = dp * powf(1.0f / q, x);
    r.C2 = q * powf(1.0f / dp, 1.0f / x);
    if (!allFinite({r.C1, r.C2})) r.reports.add(overflowReport(kUnit));
    return r;
}

NodeTrial nodeTrial(float C1, float x, float trialFlow, float trialDp) {
    NodeTrial r;
    if (trialFlow == kNone) {
        r.flow = powf(trialDp / C1, 1.0f / x);
        r.dp = trialDp;
    } else {
        r.flow = trialFlow;
        r.dp = C1 * powf(trialFlow, x);
    }
    if (!allFinite({r.flow, r.dp})) r.reports.add(overflowReport(kUnit));
    return r;
}

}  // namespace vantrosk
