/*
 * Computes the loss of tilting-disc check valves and butterfly valves, whose equivalent length
 * follows a power law in the valve diameter. The kind selects the constant of the law;
 * tiltButterfly turns the length into a coefficient at the valve and refers that to the associated
 * pipe. Both catalogue entries share this calculation and one output list, and their compute
 * functions differ in whether a tilt is read. A kind without a constant still gets its areas, but
 * no loss.
 */
#include "vantrosk/piping/tilt_butterfly.h"

#include <cmath>

#include "vantrosk/detail/associated_pipe.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

constexpr InputSpec kValveInput{
    "d", "inside diameter of the valve", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};
constexpr InputSpec kPipeInput{"d2",
                               "inside diameter of the associated pipe (0: the valve's)",
                               Quantity::Length,
                               Domain::NonNegative,
                               0.0f,
                               kUnbounded,
                               0.0f};

// computeTilt casts these numbers to ValveKind, so they have to stay equal to the values of its
// two tilt kinds.
constexpr Choice kTilts[] = {{"5deg", 1, "5 degrees"}, {"15deg", 2, "15 degrees"}};
// The tilt has to stay at index 1, where computeTilt takes both its specification and its value.
constexpr InputSpec kTiltInputs[] = {
    kValveInput,
    {"tilt", "disc tilt", Quantity::Choice, Domain::Choice, 1.0f, 2.0f, NAN, kTilts},
    kPipeInput,
    kRoughnessInput,
};
// This table also serves tiltButterfly as the list of numbers to check for all kinds, because the
// tilt is judged apart from them.
constexpr InputSpec kButterflyInputs[] = {kValveInput, kPipeInput, kRoughnessInput};

// The power law's constant of each kind, or 0 for a kind that names none.
float powerLawConstant(ValveKind kind) {
    // Each constant is the log10 of L/D at a diameter of 1 in: about 74 for 5 degrees, 215 for 15
    // degrees and 85 for a butterfly valve.
    switch (kind) {
        case ValveKind::FiveDegreeTilt: return 1.869f;
        case ValveKind::FifteenDegreeTilt: return 2.332f;
        case ValveKind::Butterfly: return 1.929f;
    }
    return 0.0f;
}

}  // namespace

ValveResult tiltButterfly(const TiltButterflyInputs& in) {
    const ValveKind kind = in.kind;
    // Any kind other than Butterfly is reported as TLTCHK, including one that names no case, which
    // is why the invalid choice below is called "tilt".
    const std::string_view unit = kind == ValveKind::Butterfly ? "FLYVLV" : "TLTCHK";
    ValveResult r;
    const bool validKind = powerLawConstant(kind) != 0.0f;
    if (!validKind) r.reports.add(invalidChoice(unit, "tilt", static_cast<float>(kind)));
    // A bad number ends the work here; a bad kind alone goes on to the areas.
    if (!checkInputs(r.reports, unit, kButterflyInputs, {in.d, in.d2, in.e})) return r;

    // pipeOrValve gets the valve diameter as the stand-by for a pipe given as 0, so the divisions
    // and areas below have a real d2.
    const float d = in.d, d2 = pipeOrValve(in.d2, in.d), e = workedRoughness(in.e);
    r.worked = {kind, d, d2, e};
    r.a = circleArea(d);
    r.a2 = circleArea(d2);
    if (validKind) {
        r.at = friction(r.reports, e, d);
        r.at2 = friction(r.reports, e, d2);
        // The logarithm needs d above 0, which the input check ensures. For a butterfly valve of
        // 10 in the exponent is 1.929 - 0.3775 = 1.5515, an L/D of about 35.6, so larger valves
        // have shorter relative lengths.
        const float exponent = powerLawConstant(kind) - 0.3775f * log10f(d);
        r.length.LD = powf(10.0f, exponent);
        r.Kt = r.length.LD * r.at.fT;
        // Just EqvL is taken, which leaves the L/D of the power law as it was set above.
        r.length.EqvL = equivalentLength(r.Kt, d, r.at.fT).EqvL;
        // The fourth power of d2/d applies: a 10 in valve in a 20 in pipe has a Kt2 of 16 times
        // Kt.
        r.Kt2 = referredCoefficient(r.Kt, d, d2);
        // The pipe's own friction factor is used here, since Kt2 belongs to d2.
        r.length2 = equivalentLength(r.Kt2, d2, r.at2.fT);
    }
    // Huge diameters overflow the areas; diameters far apart overflow the
    // fourth power that refers Kt to the pipe.
    if (!allFinite({r.a, r.a2, r.at.eD, r.at.fT, r.at2.eD, r.at2.fT, r.Kt2, r.length.LD}) ||
        !allShowable({r.Kt, r.length.EqvL, r.length2.LD, r.length2.EqvL})) {
        // The report is added once, and the values worked out so far remain in the result.
        r.reports.add(overflowReport(unit));
    }
    return r;
}

namespace {

// The order has to match the list in evaluation; the values carry no names of their own.
constexpr OutputSpec kOutputs[] = {
    {"d", "inside diameter of the valve", Quantity::Length},
    {"d2", "inside diameter of the associated pipe", Quantity::Length},
    {"a", "area of d", Quantity::Area},
    {"a2", "area of d2", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},
    {"eD", "relative roughness at d", Quantity::None},
    {"fT", "friction factor at d", Quantity::None},
    {"Kt", "loss coefficient referred to d (the valve)", Quantity::None, "a"},
    {"LD", "equivalent length in d diameters", Quantity::None},
    {"EqvL", "equivalent length at d", Quantity::Distance},
    {"eD2", "relative roughness at d2", Quantity::None},
    {"fT2", "friction factor at d2", Quantity::None},
    {"Kt2", "loss coefficient referred to d2 (the associated pipe)", Quantity::None, "a2"},
    {"LD2", "equivalent length in d2 diameters", Quantity::None},
    {"EqvL2", "equivalent length at d2", Quantity::Distance},
};

Evaluation evaluation(const ValveResult& r) {
    const TiltButterflyInputs& w = r.worked;
    return outputs(r.reports, {w.d, w.d2, r.a, r.a2, w.e, r.at.eD, r.at.fT, r.Kt, r.length.LD, r.length.EqvL, r.at2.eD,
                               r.at2.fT, r.Kt2, r.length2.LD, r.length2.EqvL});
}

Evaluation computeTilt(std::span<const float> v) {
    return withChoice(kTiltInputs[1], v[1], [&](int32_t tilt) {
        return evaluation(tiltButterfly({static_cast<ValveKind>(tilt), v[0], v[2], v[3]}));
    });
}

// Without a tilt the pipe diameter is v[1] and the roughness v[2], one index lower than in
// computeTilt.
Evaluation computeButterfly(std::span<const float> v) {
    return evaluation(tiltButterfly({ValveKind::Butterfly, v[0], v[1], v[2]}));
}

constexpr std::string_view kSource = "Crane Co., TP 410, 1988, pp. A-27,28";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
// The entry's main coefficient is Kt at the valve diameter, not Kt2 at the pipe; the butterfly
// entry does the same.
extern const Entry kTLTCHK{
    .code = "TLTCHK",
    .pipingItem = 10,
    .ductItem = 0,
    .title = "Tilting disc check",
    .source = kSource,
    .inputs = kTiltInputs,
    .outputs = kOutputs,
    .coefficient = outputNamed(kOutputs, "Kt"),
    .compute = computeTilt,
    .name = "tilting_disc_check_valve",
    .method =
        "L/D = 10^(C - 0.3775 log10 d), C by the tilt (a power law through Crane's size bands); K = (L/D) fT; K2 = K "
        "(d2/d)^4",
};
extern const Entry kFLYVLV{
    .code = "FLYVLV",
    .pipingItem = 11,
    .ductItem = 0,
    .title = "Butterfly valve",
    .source = kSource,
    .inputs = kButterflyInputs,
    .outputs = kOutputs,
    .coefficient = outputNamed(kOutputs, "Kt"),
    .compute = computeButterfly,
    .name = "butterfly_valve",
    .method = "L/D = 10^(C - 0.3775 log10 d) (a power law through Crane's size bands); K = (L/D) fT; K2 = K (d2/d)^4",
};
}  // namespace detail

}  // namespace vantrosk
