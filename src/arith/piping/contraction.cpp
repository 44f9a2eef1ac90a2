/*
 * Works out the loss where a pipe changes between a smaller diameter d1 and a larger d2. One
 * function serves both directions: the kind chooses the unit name for reports and, together with
 * the angle, one of four formulas that yield K1 and K2 at once. Each K is then turned into an
 * equivalent length with the friction at its own diameter. The compute template fixes the kind for
 * the two catalogue entries, which share their input and output tables.
 */
#include "vantrosk/piping/contraction.h"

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

// Both the checkInputs call and the compute template rely on this order, and diameterChange reads
// element 2 as the limits of the angle.
constexpr InputSpec kInputs[] = {
    {"d1", "smaller inside diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"d2", "larger inside diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"theta", "average transition angle", Quantity::Angle, Domain::NonNegative, 0.0f, 180.0f, 180.0f},
    kRoughnessInput,
};

// Any kind other than Contraction yields EXPANS, so an invalid kind is reported under that name.
std::string_view unitName(DiameterChange kind) { return kind == DiameterChange::Contraction ? "CNTRCT" : "EXPANS"; }

}  // namespace

DiameterChangeResult diameterChange(const DiameterChangeInputs& in) {
    DiameterChangeResult r;
    const std::string_view unit = unitName(in.kind);
    const bool validKind = in.kind == DiameterChange::Contraction || in.kind == DiameterChange::Expansion;
    if (!validKind) r.reports.add(invalidChoice(unit, "kind", static_cast<float>(in.kind)));
    // checkInputs stands before the test of validKind so that it runs in either case: one call
    // then reports a bad kind and bad numbers together.
    if (!checkInputs(r.reports, unit, kInputs, {in.d1, in.d2, in.theta, in.e}) || !validKind) return r;

    DiameterChangeInputs& w = r.worked;
    w = in;
    // Equal diameters have no transition, so their angle is exactly 0 and skips limitAngle, which
    // would raise it to 0.000001. With unequal diameters an angle of 200 is worked out at 180.
    w.theta = in.d1 == in.d2 ? 0.0f : limitAngle(held(r.reports, unit, kInputs[2], in.theta), 180.0f);
    w.e = workedRoughness(in.e);
    const float d1 = w.d1, d2 = w.d2, theta = w.theta, e = w.e;

    r.a1 = circleArea(d1);
    r.a2 = circleArea(d2);
    // The larger area goes first. For d1 = 2 and d2 = 4 the diameter ratio is 0.5, the area ratio
    // (beta^2) 0.25 and its square (beta^4) 0.0625.
    r.ratios = BETA(r.reports, r.a2, r.a1);
    const float beta4 = r.ratios.ratioSquared, beta2 = r.ratios.areaRatio;
    const bool contraction = in.kind == DiameterChange::Contraction;
    // An angle of exactly 45 degrees still takes formula 1 or 3.
    const auto formula = theta <= 45.0f ? (contraction ? FORM1 : FORM3) : (contraction ? FORM2 : FORM4);
    // The first argument is where the gate and ball valves pass the loss of their seat to FORM5
    // and FORM6; a bare change of diameter has none. With the ratios 0.25 and 0.0625 and 180
    // degrees, a contraction gives K2 = 0.5 x 0.75 / 0.0625 = 6 and K1 = 0.375.
    const ChangeCoefficient K = formula(0.0f, beta4, beta2, theta);
    r.Kt1 = K.K1;
    r.Kt2 = K.K2;

    // Kt1 and Kt2 express one loss at two diameters, so each must be paired with the diameter and
    // fT it is referred to.
    r.at1 = friction(r.reports, e, d1);
    r.length1 = equivalentLength(r.Kt1, d1, r.at1.fT);
    r.at2 = friction(r.reports, e, d2);
    r.length2 = equivalentLength(r.Kt2, d2, r.at2.fT);

    // Areas of huge diameters overflow, and their ratios are then no number.
    // The coefficients and lengths may be infinite: the loss of a vanishing
    // d1 referred to d2.
    if (!allFinite({r.a1, r.a2, r.ratios.diameterRatio, r.ratios.areaRatio, r.ratios.ratioSquared, r.at1.eD, r.at1.fT,
                    r.at2.eD, r.at2.fT}) ||
        !allShowable({r.Kt1, r.Kt2, r.length1.LD, r.length1.EqvL, r.length2.LD, r.length2.EqvL})) {
        r.reports.add(overflowReport(unit));
    }
    return r;
}

namespace {

constexpr OutputSpec kOutputs[] = {
    {"d1", "smaller inside diameter", Quantity::Length},
    {"d2", "larger inside diameter", Quantity::Length},
    {"d1_d2", "diameter ratio d1/d2", Quantity::None},
    {"a1", "area of d1", Quantity::Area},
    {"a2", "area of d2", Quantity::Area},
    {"a1_a2", "area ratio a1/a2", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"theta", "transition angle worked out", Quantity::Angle},
    {"eD1", "relative roughness at d1", Quantity::None},
    {"fT1", "friction factor at d1", Quantity::None},
    {"Kt1", "loss coefficient referred to d1", Quantity::None, "a1"},
    {"LD1", "equivalent length in d1 diameters", Quantity::None},
    {"EqvL1", "equivalent length at d1", Quantity::Distance},
    {"eD2", "relative roughness at d2", Quantity::None},
    {"fT2", "friction factor at d2", Quantity::None},
    {"Kt2", "loss coefficient referred to d2", Quantity::None, "a2"},
    {"LD2", "equivalent length in d2 diameters", Quantity::None},
    {"EqvL2", "equivalent length at d2", Quantity::Distance},
};

// A catalogue entry's function receives the span alone, so the kind has to be a template argument.
template <DiameterChange Kind>
Evaluation compute(std::span<const float> v) {
    const DiameterChangeResult r = diameterChange({Kind, v[0], v[1], v[2], v[3]});
    const DiameterChangeInputs& w = r.worked;
    return outputs(r.reports, {w.d1, w.d2, r.ratios.diameterRatio, r.a1, r.a2, r.ratios.areaRatio, w.e, w.theta,
                               r.at1.eD, r.at1.fT, r.Kt1, r.length1.LD, r.length1.EqvL, r.at2.eD, r.at2.fT, r.Kt2,
                               r.length2.LD, r.length2.EqvL});
}

constexpr std::string_view kSource = "Crane Co., TP 410, 1988, pg. A-26";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
// The fields are set by position: 1 is the piping item, 0 the duct item, and 10 the place of Kt1
// in kOutputs, counted from 0. A row added ahead of Kt1 means changing the 10 in both entries.
extern const Entry kCNTRCT{"CNTRCT",
                           1,
                           0,
                           "Sudden and gradual contraction",
                           kSource,
                           kInputs,
                           kOutputs,
                           10,
                           compute<DiameterChange::Contraction>,
                           "contraction",
                           "Crane's formulas 1 (Theta up to 45 degrees) and 2: K2 = 0.8 sin(Theta/2) (1 - beta^2) / "
                           "beta^4, or 0.5 sqrt(sin(Theta/2)) (1 - beta^2) / beta^4; K1 = K2 beta^4"};
// d1 remains the smaller diameter here although the flow now runs from d1 to d2, and the entry's
// coefficient is again Kt1.
extern const Entry kEXPANS{"EXPANS",
                           2,
                           0,
                           "Sudden and gradual expansion",
                           kSource,
                           kInputs,
                           kOutputs,
                           10,
                           compute<DiameterChange::Expansion>,
                           "expansion",
                           "Crane's formulas 3 (Theta up to 45 degrees) and 4: K2 = 2.6 sin(Theta/2) (1 - beta^2)^2 / "
                           "beta^4, or (1 - beta^2)^2 / beta^4; K1 = K2 beta^4"};
}  // namespace detail

}  // namespace vantrosk
