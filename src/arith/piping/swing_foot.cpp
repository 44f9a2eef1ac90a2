/*
 * Computes the resistance of swing-check and foot valves, moving the coefficient from seat to
 * valve by the squared area ratio alone. swingFoot checks the inputs against the table of the
 * kind, gives a foot valve its uptake diameter as seat, and then follows the same path for both
 * through the shared seated-valve steps. The two compute functions differ in how they map the flat
 * values to the inputs.
 */
#include "vantrosk/piping/swing_foot.h"

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/seated_valve.h"

namespace vantrosk {
using namespace detail;
namespace {

constexpr InputSpec kSwingCheckInputs[] = {kSeatInput, kValveInput, kValveLDInput, kPipeInput, kRoughnessInput};

// With no seat in the list, d2 comes first and the later values sit one index lower than for a
// swing check; computeFoot relies on that.
constexpr InputSpec kFootInputs[] = {
    {"d2", "uptake pipe inside diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    kValveLDInput,
    kPipeInput,
    kRoughnessInput,
};

}  // namespace

SeatedValveResult swingFoot(const SwingFootInputs& inputs) {
    const SeatedValveInputs& in = inputs.valve;
    SeatedValveResult r;
    const bool foot = inputs.kind == SwingFootValve::Foot;
    // A kind that names neither valve is reported under SWGCHK and has its numbers checked as a
    // swing check's.
    const std::string_view unit = foot ? "FTSVLV" : "SWGCHK";
    const bool validKind = foot || inputs.kind == SwingFootValve::SwingCheck;
    if (!validKind) r.reports.add(invalidChoice(unit, "kind", static_cast<float>(inputs.kind)));
    const bool valid = foot ? checkInputs(r.reports, unit, kFootInputs, {in.d2, in.LD, in.d3, in.e})
                            : checkInputs(r.reports, unit, kSwingCheckInputs, {in.d1, in.d2, in.LD, in.d3, in.e});
    if (!valid || !validKind) return r;

    SeatedValveInputs given = in;
    // This has to precede workedValve, so that a d1 left by the caller plays no part in the
    // result.
    if (foot) given.d1 = in.d2;
    const SeatedValveInputs w = workedValve(given);
    r.worked = w;
    seatedValveFriction(r, w);
    // The limits have to come before BETA, whose ratios then rest on the limited a2. A d2 of 2000
    // in has about 3.14 million in2 and is held at 999999.
    r.a2 = limitResult(r.a2);
    r.a3 = limitResult(r.a3);
    r.ratios = BETA(r.reports, r.a2, r.a1);
    r.Kt1 = w.LD * r.at1.fT;
    // A seat half the valve's diameter has a squared area ratio of 0.0625, so Kt2 is 16 times Kt1.
    r.Kt2 = r.Kt1 / r.ratios.ratioSquared;
    referToValveAndPipe(r, w);
    reportOverflow(r, unit);
    return r;
}

namespace {

Evaluation computeSwingCheck(std::span<const float> v) {
    return seatedValveOutputs(
        swingFoot({SwingFootValve::SwingCheck, {.LD = v[2], .d1 = v[0], .d2 = v[1], .d3 = v[3], .e = v[4]}}));
}

// d1 is left at its default because swingFoot replaces it with d2.
Evaluation computeFoot(std::span<const float> v) {
    return seatedValveOutputs(swingFoot({SwingFootValve::Foot, {.LD = v[1], .d2 = v[0], .d3 = v[2], .e = v[3]}}));
}

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kSWGCHK{
    .code = "SWGCHK",
    .pipingItem = 8,
    .ductItem = 0,
    .title = "Swing-check valve",
    .source = kSeatedValveSource,
    .inputs = kSwingCheckInputs,
    .outputs = kSeatedValveOutputs,
    .coefficient = kSeatedValveCoefficient,
    .compute = computeSwingCheck,
    .name = "swing_check_valve",
    .method = "K1 = (L/D) fT at the seat, K2 = K1 / beta^4, K3 = K2 (d3/d2)^4",
};
// The shared output list still has a seat diameter, which for a foot valve shows d2.
extern const Entry kFTSVLV{
    .code = "FTSVLV",
    .pipingItem = 9,
    .ductItem = 0,
    .title = "Foot valve",
    .source = kSeatedValveSource,
    .inputs = kFootInputs,
    .outputs = kSeatedValveOutputs,
    .coefficient = kSeatedValveCoefficient,
    .compute = computeFoot,
    .name = "foot_valve",
    .method = "K = (L/D) fT at the uptake diameter, K3 = K (d3/d2)^4",
};
}  // namespace detail

}  // namespace vantrosk
