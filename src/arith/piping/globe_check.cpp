/*
 * Computes the resistance of globe, lift-check and stop-check valves, which share one calculation
 * and differ in the reported code and in the flow coefficients that a globe valve adds. A
 * catalogue entry's compute function turns a flat list of values into GlobeCheckInputs, globeCheck
 * fills the result, and seatedValveOutputs flattens it in the order of kOutputs. The steps of
 * globeCheck pass data through one SeatedValveResult, so their order is fixed: friction and areas,
 * ratios, Kt1, Kt2, the pipe values, then the overflow test.
 */
#include "vantrosk/piping/globe_check.h"

#include <cmath>

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/formulas.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/seated_valve.h"

namespace vantrosk {
using namespace detail;
namespace {

// The order d1, d2, L/D, d3, e fixes both the indexes in compute and the value list given to
// checkInputs; a change here has to be made in all three places.
constexpr InputSpec kInputs[] = {kSeatInput, kValveInput, kValveLDInput, kPipeInput, kRoughnessInput};

// A kind that names no case also ends at STPCHK, so its invalid-choice report still carries a
// code.
std::string_view unitName(GlobeCheckValve kind) {
    switch (kind) {
        case GlobeCheckValve::Globe: return "GLBVLV";
        case GlobeCheckValve::LiftCheck: return "LFTCHK";
        case GlobeCheckValve::StopCheck: break;
    }
    return "STPCHK";
}

}  // namespace

GlobeCheckResult globeCheck(const GlobeCheckInputs& inputs) {
    const SeatedValveInputs& in = inputs.valve;
    GlobeCheckResult result;
    SeatedValveResult& r = result.valve;
    const std::string_view unit = unitName(inputs.kind);
    const bool validKind = inputs.kind == GlobeCheckValve::Globe || inputs.kind == GlobeCheckValve::LiftCheck ||
                           inputs.kind == GlobeCheckValve::StopCheck;
    if (!validKind) r.reports.add(invalidChoice(unit, "kind", static_cast<float>(inputs.kind)));
    // checkInputs stands before the test of validKind so that bad numbers are reported along with
    // a bad kind.
    if (!checkInputs(r.reports, unit, kInputs, {in.d1, in.d2, in.LD, in.d3, in.e}) || !validKind) return result;

    const SeatedValveInputs w = workedValve(in);
    r.worked = w;
    seatedValveFriction(r, w);
    r.ratios = BETA(r.reports, r.a2, r.a1);
    const float beta4 = r.ratios.ratioSquared;
    r.Kt1 = w.LD * r.at1.fT;
    // A seat as large as the valve has beta4 = 1 and keeps Kt1. A larger one is scaled by area
    // alone: d1 = 4 and d2 = 2 give beta4 = 16.
    if (r.ratios.diameterRatio >= 1.0f) {
        r.Kt2 = r.Kt1 / beta4;
    } else {
        // With d1 = 2, d2 = 4 and Kt1 = 1, the method text's formula gives (1 + 0.5 (0.375 +
        // 0.5625)) / 0.0625 = 23.5.
        r.Kt2 = FORM7(r.Kt1, beta4, r.ratios.areaRatio, 0.0f).K2;
    }
    referToValveAndPipe(r, w);

    // A zero coefficient would divide by zero, so both Cv values then stay 0, as they do for check
    // valves.
    if (inputs.kind == GlobeCheckValve::Globe && r.Kt2 != 0.0f && r.Kt3 != 0.0f) {
        result.Cv2 = 29.9f * w.d2 * w.d2 / sqrtf(r.Kt2);
        result.Cv3 = 29.9f * w.d3 * w.d3 / sqrtf(r.Kt3);
    }
    reportOverflow(r, unit, {result.Cv2, result.Cv3});
    return result;
}

namespace {

constexpr OutputSpec kFlowCoefficients[] = {
    {"Cv2", "flow coefficient at d2 (globe valves; 0 for the check valves)", Quantity::None},
    {"Cv3", "flow coefficient at d3 (globe valves; 0 for the check valves)", Quantity::None},
};

constexpr auto kOutputs = joined(kSeatedValveOutputs, kFlowCoefficients);

// The kind is a template argument because an entry's compute receives the values alone.
template <GlobeCheckValve Kind>
Evaluation compute(std::span<const float> v) {
    const GlobeCheckResult r = globeCheck({Kind, {.LD = v[2], .d1 = v[0], .d2 = v[1], .d3 = v[3], .e = v[4]}});
    return seatedValveOutputs(r.valve, {r.Cv2, r.Cv3});
}

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kGLBVLV{
    .code = "GLBVLV",
    .pipingItem = 5,
    .ductItem = 0,
    .title = "Globe/angle valve",
    .source = kSeatedValveSource,
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = kSeatedValveCoefficient,
    .compute = compute<GlobeCheckValve::Globe>,
    .name = "globe_valve",
    .method =
        "K1 = (L/D) fT at the seat; a reduced seat by Crane's formula 7: K2 = [K1 + beta (0.5 (1 - beta^2) + (1 - "
        "beta^2)^2)] / beta^4; K3 = K2 (d3/d2)^4; Cv = 29.9 d^2 / sqrt(K)",
};
extern const Entry kLFTCHK{
    .code = "LFTCHK",
    .pipingItem = 6,
    .ductItem = 0,
    .title = "Lift-check valve",
    .source = kSeatedValveSource,
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = kSeatedValveCoefficient,
    .compute = compute<GlobeCheckValve::LiftCheck>,
    .name = "lift_check_valve",
    .method =
        "K1 = (L/D) fT at the seat; a reduced seat by Crane's formula 7: K2 = [K1 + beta (0.5 (1 - beta^2) + (1 - "
        "beta^2)^2)] / beta^4; K3 = K2 (d3/d2)^4",
};
extern const Entry kSTPCHK{
    .code = "STPCHK",
    .pipingItem = 7,
    .ductItem = 0,
    .title = "Stop-check valve",
    .source = kSeatedValveSource,
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = kSeatedValveCoefficient,
    .compute = compute<GlobeCheckValve::StopCheck>,
    .name = "stop_check_valve",
    .method =
        "K1 = (L/D) fT at the seat; a reduced seat by Crane's formula 7: K2 = [K1 + beta (0.5 (1 - beta^2) + (1 - "
        "beta^2)^2)] / beta^4; K3 = K2 (d3/d2)^4",
};
}  // namespace detail

}  // namespace vantrosk
