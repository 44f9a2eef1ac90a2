/*
 * Computes the loss of a plug valve from the pipe diameter and the area of the plug opening. The
 * opening is first turned into a circle of equal area, whose diameter gives the friction factor
 * for the valve's own coefficient; that coefficient is then referred to the pipe. The catalogue's
 * compute converts the chosen position to PlugPosition, calls plugValve and lists the result in
 * the order of kOutputs.
 */
#include "vantrosk/piping/plug.h"

#include <cmath>

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/formulas.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

// The numbers have to equal the values of PlugPosition, since compute casts the chosen number
// straight to that type.
constexpr Choice kPositions[] = {
    {"straight", 1, "Straight-way"},
    {"through", 2, "3-way, through"},
    {"side", 3, "3-way, side"},
};

constexpr InputSpec kPipeInput{
    "d2", "inside diameter of the pipe", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};
constexpr InputSpec kOpeningInput{"a1", "area of the plug opening", Quantity::Area, Domain::Positive, 0.0f, kUnbounded,
                                  NAN};
// compute reads the values by this order and picks the position's own specification as kInputs[2],
// so the position has to stay third and the roughness fourth.
constexpr InputSpec kInputs[] = {
    kPipeInput,
    kOpeningInput,
    {"position", "valve position", Quantity::Choice, Domain::Choice, 1.0f, 3.0f, 1.0f, kPositions},
    kRoughnessInput,
};
// The inputs that are numbers, in the order they are checked.
constexpr InputSpec kNumberInputs[] = {kPipeInput, kOpeningInput, kRoughnessInput};

constexpr std::string_view kUnit = "PLGVLV";

// The valve's own equivalent length in diameters; 0 for a position that
// names none.
float valveLD(PlugPosition position) {
    // The 0 returned after the switch is plugValve's mark of an invalid position, so a new
    // position needs a length above 0.
    switch (position) {
        case PlugPosition::StraightWay: return 18.0f;
        case PlugPosition::ThreeWayThrough: return 30.0f;
        case PlugPosition::ThreeWaySide: return 90.0f;
    }
    return 0.0f;
}

}  // namespace

PlugValveResult plugValve(const PlugValveInputs& in) {
    PlugValveResult r;
    const float valveLength = valveLD(in.position);
    const bool validPosition = valveLength > 0.0f;
    if (!validPosition) r.reports.add(invalidChoice(kUnit, "position", static_cast<float>(in.position)));
    // An invalid position alone does not return here, whereas an invalid number does, before any
    // geometry is formed.
    if (!checkInputs(r.reports, kUnit, kNumberInputs, {in.d2, in.a1, in.e})) return r;

    const float d2 = in.d2, a1 = in.a1, e = workedRoughness(in.e);
    r.worked = {in.position, d2, a1, e};
    // The factor 0.3183101 is 1/pi, so this is d = sqrt(4a/pi): an area of 3.1416 in2 gives a
    // diameter of 2 in.
    r.d1 = sqrtf(4.0f * a1 * 0.3183101f);
    r.a2 = circleArea(d2);
    if (validPosition) {
        r.at1 = friction(r.reports, e, r.d1);
        r.at2 = friction(r.reports, e, d2);
    }
    // The ratios stand outside the guarded blocks because an invalid position still gets them.
    r.ratios = BETA(r.reports, r.a2, a1);
    r.reducedOpening = r.ratios.diameterRatio < 1.0f;
    if (validPosition) {
        // For a friction factor of 0.02 the coefficient is 0.36 straight-way, 0.6 through and 1.8
        // to the side.
        r.Kt1 = valveLength * r.at1.fT;
        const float beta4 = r.ratios.ratioSquared, beta2 = r.ratios.areaRatio;
        // An opening equal to or larger than the pipe keeps Kt1 unchanged; formula 6 is applied
        // just to a smaller one.
        r.Kt2 = r.reducedOpening ? FORM6(r.Kt1, beta4, beta2, 0.0f).K2 : r.Kt1;
        r.length2 = equivalentLength(r.Kt2, d2, r.at2.fT);
    }
    // A huge opening or pipe overflows its diameter or area, and the ratios
    // of the two are then no number. What is referred to d2 may be
    // infinite: the loss of a vanishing opening.
    if (!allFinite({r.d1, r.a2, r.ratios.diameterRatio, r.ratios.areaRatio, r.ratios.ratioSquared, r.at1.eD, r.at1.fT,
                    r.at2.eD, r.at2.fT}) ||
        !allShowable({r.Kt1, r.Kt2, r.length2.LD, r.length2.EqvL})) {
        // The values already worked out stay in the result beside the report.
        r.reports.add(overflowReport(kUnit));
    }
    return r;
}

namespace {

// The order has to match the list in compute, which pairs values with these names by position. Kt1
// and the friction at the opening are left out of the listing.
constexpr OutputSpec kOutputs[] = {
    {"d1", "equivalent diameter of the plug opening", Quantity::Length},
    {"d2", "inside diameter of the pipe", Quantity::Length},
    {"d1_d2", "diameter ratio d1/d2", Quantity::None},
    {"a1", "area of the plug opening", Quantity::Area},
    {"a2", "area of d2", Quantity::Area},
    {"a1_a2", "area ratio a1/a2", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"eD2", "relative roughness at d2", Quantity::None},
    {"fT2", "friction factor at d2", Quantity::None},
    {"Kt2", "loss coefficient referred to d2 (the pipe)", Quantity::None, "a2"},
    {"LD2", "equivalent length in d2 diameters", Quantity::None},
    {"EqvL2", "equivalent length at d2", Quantity::Distance},
};

Evaluation compute(std::span<const float> v) {
    // The position takes index 2, which is why the roughness is read from v[3].
    return withChoice(kInputs[2], v[2], [&](int32_t position) {
        const PlugValveResult r = plugValve({static_cast<PlugPosition>(position), v[0], v[1], v[3]});
        const PlugValveInputs& w = r.worked;
        return outputs(r.reports, {r.d1, w.d2, r.ratios.diameterRatio, w.a1, r.a2, r.ratios.areaRatio, w.e, r.at2.eD,
                                   r.at2.fT, r.Kt2, r.length2.LD, r.length2.EqvL});
    });
}

}  // namespace

// The entry of the catalogue (external, as it is listed elsewhere).
namespace detail {
// The coefficient is looked up by the name "Kt2", so renaming that output means changing it here
// too.
extern const Entry kPLGVLV{
    .code = "PLGVLV",
    .pipingItem = 12,
    .ductItem = 0,
    .title = "Plug valve",
    .source = "Crane Co., TP 410, 1988, pg. A-29",
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = outputNamed(kOutputs, "Kt2"),
    .compute = compute,
    .name = "plug_valve",
    .method =
        "K1 = (L/D) fT at the opening's diameter (L/D 18 straight-way, 30 three-way through, 90 three-way to the "
        "side); an opening smaller than the pipe by Crane's formula 6 at Theta 0",
};
}  // namespace detail

}  // namespace vantrosk
