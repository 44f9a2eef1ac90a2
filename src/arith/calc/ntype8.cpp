/*
 * Fits the power law dp = C1 (q / C2)^x through one known point, giving C1 for C2 = 1 and C2 for
 * C1 = 1, and can work out a second point on the same curve. nodeConstants checks the inputs,
 * holds the known point and exponent to their limits, computes both constants and then, from C1,
 * the missing half of the trial point. compute passes the catalogue's flat values in and the
 * results out, matched to the two tables by position.
 */
#include "vantrosk/calc/ntype8.h"

#include <cmath>

#include "vantrosk/detail/calculators.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;
namespace {

constexpr std::string_view kUnit = "NTYPE8";

constexpr InputSpec kInputs[] = {
    {"q", "flow at the known point", Quantity::Any, Domain::Positive, kTiny, kUnbounded, NAN},
    {"dp", "pressure drop at the known point", Quantity::Any, Domain::Positive, kTiny, kUnbounded, NAN},
    {"x", "exponent", Quantity::None, Domain::Positive, kLeastExponent, kGreatestExponent, NAN},
    {"trial_q", "trial flow (0 for none)", Quantity::Any, Domain::NonNegative, 0.0f, kUnbounded, 0.0f},
    {"trial_dp", "trial pressure drop (0 for none; not with a trial flow)", Quantity::Any, Domain::NonNegative, 0.0f,
     kUnbounded, 0.0f},
};

}  // namespace

NodeConstantsResult nodeConstants(const NodeConstantsInputs& in) {
    NodeConstantsResult r;
    // Set before the first check, so every return that skips the trial point leaves it NaN and not
    // a number that looks computed.
    r.trial = {NAN, NAN};
    if (!checkInputs(r.reports, kUnit, kInputs, {in.q, in.dp, in.x, in.trialFlow, in.trialDp})) return r;
    if (in.trialFlow > 0.0f && in.trialDp > 0.0f) {
        r.reports.add({.kind = Report::Kind::InvalidInput,
                       .unit = kUnit,
                       .input = kInputs[4].name,
                       .what = "may not be given with a trial flow",
                       .x = in.trialDp});
        return r;
    }

    NodeConstantsInputs& w = r.worked;
    w = in;
    // The flow, pressure drop and exponent are all divisors below, so the held values are used
    // from here on.
    w.q = held(r.reports, kUnit, kInputs[0], in.q);
    w.dp = held(r.reports, kUnit, kInputs[1], in.dp);
    w.x = held(r.reports, kUnit, kInputs[2], in.x);

    r.C1 = w.dp * powf(1.0f / w.q, w.x);
    // With q = 100, dp = 4 and x = 2, C1 is 4 × 0.01^2 = 0.0004 and C2 is 100 × 0.25^0.5 = 50.
    r.C2 = w.q * powf(1.0f / w.dp, 1.0f / w.x);
    if (!allFinite({r.C1, r.C2})) {
        r.reports.add(overflowReport(kUnit));
        return r;
    }

    if (w.trialFlow > 0.0f) {
        // For the constants above, a trial flow of 50 gives 0.0004 × 50^2 = 1.
        r.trial = {w.trialFlow, r.C1 * powf(w.trialFlow, w.x)};
    } else if (w.trialDp > 0.0f) {
        // The same law solved for flow: a trial drop of 1 gives (1 / 0.0004)^0.5 = 50.
        r.trial = {powf(w.trialDp / r.C1, 1.0f / w.x), w.trialDp};
    } else {
        // Leaves before the last check, which would take the NaN pair for an overflow.
        return r;
    }
    // C1 may underflow to 0, and the flow of a trial pressure drop is then
    // infinite.
    if (!allFinite({r.trial.flow, r.trial.dp})) r.reports.add(overflowReport(kUnit));
    return r;
}

namespace {

constexpr OutputSpec kOutputs[] = {
    {"dp", "pressure drop at the known point", Quantity::Any},
    {"q", "flow at the known point", Quantity::Any},
    {"x", "exponent worked out", Quantity::None},
    {"C1", "constant C1 in pressure units, for C2 = 1", Quantity::Any},
    {"C2", "constant C2 in flow units, for C1 = 1", Quantity::Any},
    {"trial_q", "flow of the trial point (NaN when no trial value is given)", Quantity::Any},
    {"trial_dp", "pressure drop of the trial point (NaN when no trial value is given)", Quantity::Any},
};

Evaluation compute(std::span<const float> v) {
    const NodeConstantsResult r = nodeConstants({v[0], v[1], v[2], v[3], v[4]});
    const NodeConstantsInputs& w = r.worked;
    // The pressure drop comes before the flow here, as in kOutputs, while the inputs take the flow
    // first.
    return outputs(r.reports, {w.dp, w.q, w.x, r.C1, r.C2, r.trial.flow, r.trial.dp});
}

}  // namespace

namespace detail {
extern const Entry kNTYPE8{"NTYPE8",
                           22,
                           22,
                           "Constants C1 or C2 for TRAVENOPLEX Node Type 8",
                           "Pressure drop = C1 (Flow /C2)**Exp",
                           kInputs,
                           kOutputs,
                           -1,
                           compute,
                           "flow_function_node",
                           "dP = C1 (Flow / C2)^x: C1 = dP (1/q)^x with C2 = 1, C2 = q dP^(-1/x) with C1 = 1"};
}  // namespace detail

}  // namespace vantrosk
