/*
 * Works out the loss of a gate or ball valve, first at the seat, then referred to the valve's bore
 * and to the pipe. The seat's Kt1 is a fixed L/D times fT; a reduced seat passes it through
 * formula 5 or 6 to get Kt2. Friction and areas must be in place before the ratios are formed, and
 * Kt2 must be final before referToValveAndPipe carries it on.
 */
#include "vantrosk/piping/gate_ball.h"

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/formulas.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/seated_valve.h"

namespace vantrosk {
using namespace detail;
namespace {

constexpr InputSpec kInputs[] = {
    kSeatInput,
    kValveInput,
    {"theta", "total transition angle of a reduced seat", Quantity::Angle, Domain::NonNegative, 0.0f, 180.0f, 180.0f},
    kPipeInput,
    kRoughnessInput,
};

std::string_view unitName(GateBall kind) { return kind == GateBall::Gate ? "GATVLV" : "BALVLV"; }

// The valve's own equivalent length in diameters.
float valveLD(GateBall kind) { return kind == GateBall::Gate ? 8.0f : 3.0f; }

}  // namespace

SeatedValveResult gateBallValve(const GateBallInputs& in) {
    SeatedValveResult r;
    const std::string_view unit = unitName(in.kind);
    const bool validKind = in.kind == GateBall::Gate || in.kind == GateBall::Ball;
    if (!validKind) r.reports.add(invalidChoice(unit, "kind", static_cast<float>(in.kind)));
    if (!checkInputs(r.reports, unit, kInputs, {in.d1, in.d2, in.theta, in.d3, in.e}) || !validKind) return r;

    const SeatedValveInputs w = workedValve({.LD = valveLD(in.kind), .d1 = in.d1, .d2 = in.d2, .d3 = in.d3, .e = in.e});
    r.worked = w;
    // A full bore has no transition and gets an angle of exactly 0. A reduced seat goes through
    // limitAngle, which keeps the angle above 0, so the test for 0 below picks out the full bore.
    r.theta = fullBore(in.d1, in.d2) ? 0.0f : limitAngle(held(r.reports, unit, kInputs[2], in.theta), 180.0f);
    const float theta = r.theta;
    seatedValveFriction(r, w);
    r.ratios = BETA(r.reports, r.a2, r.a1);
    const float beta = r.ratios.diameterRatio, beta2 = r.ratios.areaRatio, beta4 = r.ratios.ratioSquared;

    // At an fT of 0.02 a gate valve gives 8 x 0.02 = 0.16 and a ball valve 0.06.
    r.Kt1 = w.LD * r.at1.fT;
    // This value stands when no branch below applies, as when beta is above 1 or not a number.
    r.Kt2 = r.Kt1;
    if (beta == 1.0f && theta == 0.0f) {
        r.Kt2 = r.Kt1 / beta4;
    } else if (beta < 1.0f && theta <= 45.0f) {
        // For a seat of half the bore beta^4 is 0.0625, so a Kt1 of 0.16 already counts as 2.56
        // before the contraction and enlargement terms are added.
        r.Kt2 = FORM5(r.Kt1, beta4, beta2, theta).K2;
    } else if (beta < 1.0f) {
        r.Kt2 = FORM6(r.Kt1, beta4, beta2, theta).K2;
    }
    referToValveAndPipe(r, w);
    reportOverflow(r, unit);
    return r;
}

namespace {

template <GateBall Kind>
Evaluation compute(std::span<const float> v) {
    // v follows kInputs, with the angle before the pipe diameter; GateBallInputs takes them the
    // other way round, hence v[3] before v[2].
    return seatedValveOutputs(gateBallValve({Kind, v[0], v[1], v[3], v[2], v[4]}));
}

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kGATVLV{
    .code = "GATVLV",
    .pipingItem = 3,
    .ductItem = 0,
    .title = "Gate valve",
    .source = kSeatedValveSource,
    .inputs = kInputs,
    .outputs = kSeatedValveOutputs,
    .coefficient = kSeatedValveCoefficient,
    .compute = compute<GateBall::Gate>,
    .name = "gate_valve",
    .method =
        "K1 = 8 fT at the seat; a reduced seat adds Crane's formula 5 (Theta up to 45 degrees) or 6: K2 = K1 / beta^4 "
        "+ the contraction and enlargement terms; K3 = K2 (d3/d2)^4",
};
extern const Entry kBALVLV{
    .code = "BALVLV",
    .pipingItem = 4,
    .ductItem = 0,
    .title = "Ball valve",
    .source = kSeatedValveSource,
    .inputs = kInputs,
    .outputs = kSeatedValveOutputs,
    .coefficient = kSeatedValveCoefficient,
    .compute = compute<GateBall::Ball>,
    .name = "ball_valve",
    .method =
        "K1 = 3 fT at the seat; a reduced seat adds Crane's formula 5 (Theta up to 45 degrees) or 6: K2 = K1 / beta^4 "
        "+ the contraction and enlargement terms; K3 = K2 (d3/d2)^4",
};
}  // namespace detail

}  // namespace vantrosk
