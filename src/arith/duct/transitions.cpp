/*
 * Works out the loss of a change in duct section and offers it to the catalogue as three entries.
 * The entries' compute functions turn a flat list of numbers into a TransitionInputs, call
 * transition, and flatten the result through outputsOf. Inside transition the order matters: the
 * kind is checked before the inputs, the inputs before any arithmetic, and the sections are built
 * before the angle is settled, because equal areas change the angle. The tables of inputs and
 * outputs are tied to the code by position alone, so a table and the lists of values that go with
 * it must change together.
 */
#include "vantrosk/duct/transitions.h"

#include "vantrosk/core/formulas.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/duct_entries.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/sections.h"

namespace vantrosk {
using namespace detail;

namespace {

// Used unscaled at both ends: the two sections are one, so moving the coefficient from a1 to a2
// would multiply it by 1.
constexpr float kEqualAreaCoefficient = 0.15f;

// Called before validKind, so it must give a name for a number that is none of the kinds too; such
// a number leaves the switch and is reported under EQAREA.
std::string_view unitName(Transition kind) {
    switch (kind) {
        case Transition::Contraction: return "CNTRAC";
        case Transition::Expansion: return "EXPNSN";
        case Transition::EqualArea: break;
    }
    return "EQAREA";
}

// An enum class can hold any number cast to it. Without this test an unknown kind would pass
// through the other switches as an equal-area one and be worked out.
bool validKind(Transition kind) {
    return kind == Transition::Contraction || kind == Transition::Expansion || kind == Transition::EqualArea;
}

// Co1 and Co2 of a contraction or an expansion: formula 1 or 3 up to 45
// degrees, 2 or 4 above.
ChangeCoefficient changeCoefficient(Transition kind, float beta4, float beta2, float theta) {
    const bool contraction = kind == Transition::Contraction;
    // The limit belongs to the lower formula: a contraction at exactly 45 degrees takes FORM1, at
    // 45.1 FORM2; an expansion takes FORM3 and FORM4 likewise. The four share one signature, so
    // one call serves them all.
    const auto formula = theta <= 45.0f ? (contraction ? FORM1 : FORM3) : (contraction ? FORM2 : FORM4);
    return formula(0.0f, beta4, beta2, theta);
}

// A contraction's formula covers angles up to 180 degrees; an expansion's
// and the fixed coefficient take any angle alike.
constexpr InputSpec kContractionAngle{
    "theta", "average transformation angle", Quantity::Angle, Domain::NonNegative, 0.0f, 180.0f, 180.0f};
// No upper bound, which is why transition passes an expansion's angle on without holding it; an
// angle of 200 stays 200 here but becomes 180 in a contraction.
constexpr InputSpec kExpansionAngle{
    "theta", "average transformation angle", Quantity::Angle, Domain::NonNegative, 0.0f, kUnbounded, 180.0f};

// The order d1, w1, d2, w2, theta, e is also that of the values in checked, of v in compute and of
// the fields of TransitionInputs after kind. Moving a row means moving all of them.
constexpr InputSpec kContractionInputs[] = {
    kPassageInputs[0], kPassageInputs[1], kPassageInputs[2], kPassageInputs[3], kContractionAngle, kRoughnessInput,
};
constexpr InputSpec kExpansionInputs[] = {
    kPassageInputs[0], kPassageInputs[1], kPassageInputs[2], kPassageInputs[3], kExpansionAngle, kRoughnessInput,
};
// Four rows, not six, so theta is v[2] and e is v[3] here, against v[4] and v[5] for the other two
// kinds. The height h1 travels in the field d1.
constexpr InputSpec kEqualAreaInputs[] = {
    {"h1", "transformation height, or diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"w1", "transformation width (0 if circular)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded, 0.0f},
    {"theta", "average transformation angle (no effect on the coefficient)", Quantity::Angle, Domain::NonNegative, 0.0f,
     kUnbounded, 0.0f},
    kRoughnessInput,
};

// Each list of values must follow its table's order, since a value is matched to its name and
// limits by position. For an equal-area transformation d2 and w2 are left out, so whatever they
// hold cannot fail the check.
bool checked(Reports& reports, std::string_view unit, const TransitionInputs& in) {
    switch (in.kind) {
        case Transition::Contraction:
            return checkInputs(reports, unit, kContractionInputs, {in.d1, in.w1, in.d2, in.w2, in.theta, in.e});
        case Transition::Expansion:
            return checkInputs(reports, unit, kExpansionInputs, {in.d1, in.w1, in.d2, in.w2, in.theta, in.e});
        case Transition::EqualArea: break;
    }
    return checkInputs(reports, unit, kEqualAreaInputs, {in.d1, in.w1, in.theta, in.e});
}

}  // namespace

// Works in stages: check, normalise the inputs into worked, build sections and ratios, take the
// coefficients, then the friction and length at each end. The two early returns leave the numeric
// fields at their defaults, so a caller should look at the reports first.
TransitionResult transition(const TransitionInputs& in) {
    TransitionResult r;
    const std::string_view unit = unitName(in.kind);
    if (!validKind(in.kind)) {
        r.reports.add(invalidChoice(unit, "kind", static_cast<float>(in.kind)));
        return r;
    }
    if (!checked(r.reports, unit, in)) return r;
    // A reference into the result: the changes made to w below are what the caller sees in worked
    // and what outputsOf prints.
    TransitionInputs& w = r.worked;
    w = in;
    const bool equalArea = in.kind == Transition::EqualArea;
    // Copying the one section to the far end lets the rest of the function run without special
    // cases: both areas are equal and the area ratio comes out as 1.
    if (equalArea) {
        w.d2 = w.d1;
        w.w2 = w.w1;
    }
    w.e = workedRoughness(w.e);
    r.section1 = sectionOf(w.d1, w.w1);
    r.section2 = sectionOf(w.d2, w.w2);
    // An exact comparison of areas, not of shapes: 10 by 10 and 20 by 5 both give 100 square
    // inches, so the angle becomes 0. This comes before the holding, so an angle of 200 between
    // such sections raises no warning. An equal-area transformation is excepted and keeps its
    // entered angle, merely raised from 0.
    if (!equalArea && r.section1.a == r.section2.a) {
        w.theta = 0.0f;
    } else if (in.kind == Transition::Contraction) {
        // Held first and raised second, so both ends of the range are covered: 200 becomes 180 and
        // 0 becomes 0.000001.
        w.theta = raisedToTiny(held(r.reports, unit, kContractionAngle, in.theta));
    } else {
        w.theta = raisedToTiny(in.theta);
    }
    // The larger area goes first. Swapping the arguments would turn a1/a2 upside down and with it
    // both coefficients.
    r.ratios = BETA(r.reports, r.section2.a, r.section1.a);
    // The formulas expect powers of a diameter ratio. Its square is the area ratio and its fourth
    // power the area ratio squared: for circles of 5 and 10 inches beta2 is 0.25 and beta4 is
    // 0.0625.
    const float beta4 = r.ratios.ratioSquared, beta2 = r.ratios.areaRatio;
    if (equalArea) {
        r.Co1 = r.Co2 = kEqualAreaCoefficient;
    } else {
        // For a1/a2 = 0.5 and 60 degrees a contraction gives Co2 = 0.5 sqrt(0.5) 0.5 / 0.25 =
        // 0.707 and Co1 = 0.707 x 0.25 = 0.177; an expansion gives 1 and 0.25.
        const ChangeCoefficient Co = changeCoefficient(in.kind, beta4, beta2, w.theta);
        r.Co1 = Co.K1;
        r.Co2 = Co.K2;
    }

    // At each end the friction must come before the length, which needs fT. Each coefficient is
    // paired with the hydraulic diameter of the section it is referred to; mixing the ends would
    // give lengths that do not match.
    r.at1 = friction(r.reports, w.e, r.section1.Hyd);
    r.length1 = equivalentLength(r.Co1, r.section1.Hyd, r.at1.fT);
    r.at2 = friction(r.reports, w.e, r.section2.Hyd);
    r.length2 = equivalentLength(r.Co2, r.section2.Hyd, r.at2.fT);
    // The coefficients and lengths may be infinite: the loss of a vanishing
    // a1 referred to a2.
    if (!allFinite(
            {r.section1.a, r.section1.Hyd, r.section2.a, r.section2.Hyd, r.ratios.areaRatio, r.at1.eD, r.at2.eD}) ||
        !allShowable({r.Co1, r.Co2, r.length1.LD, r.length1.EqvL, r.length2.LD, r.length2.EqvL})) {
        // Added after everything is worked out, so the fields keep their overflowed values beside
        // the report.
        r.reports.add(overflowReport(unit));
    }
    return r;
}

namespace {

// Shared by the three entries and matched by position with the 22 values in outputsOf. The larger
// section leads among the dimensions, but the friction groups start with the smaller one.
constexpr OutputSpec kOutputs[] = {
    {"d2", "larger section: depth, or diameter", Quantity::Length},
    {"d1", "smaller section: depth, or diameter", Quantity::Length},
    {"w2", "larger section width (0 if circular)", Quantity::Length},
    {"w1", "smaller section width (0 if circular)", Quantity::Length},
    {"Hyd2", "hydraulic diameter of the larger section", Quantity::Length},
    {"Hyd1", "hydraulic diameter of the smaller section", Quantity::Length},
    {"d1_d2", "the square root of a1/a2", Quantity::None},
    {"a2", "larger section area", Quantity::Area},
    {"a1", "smaller section area", Quantity::Area},
    {"a1_a2", "area ratio a1/a2", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"theta", "transformation angle worked out", Quantity::Angle},
    {"eD1", "relative roughness at Hyd1", Quantity::None},
    {"fT1", "friction factor at Hyd1", Quantity::None},
    {"Co1", "loss coefficient referred to the smaller section", Quantity::None, "a1"},
    {"LD1", "equivalent length in Hyd1 diameters", Quantity::None},
    {"EqvL1", "equivalent length at Hyd1", Quantity::Distance},
    {"eD2", "relative roughness at Hyd2", Quantity::None},
    {"fT2", "friction factor at Hyd2", Quantity::None},
    {"Co2", "loss coefficient referred to the larger section", Quantity::None, "a2"},
    {"LD2", "equivalent length in Hyd2 diameters", Quantity::None},
    {"EqvL2", "equivalent length at Hyd2", Quantity::Distance},
};
// Found by name at compile time, so the entries still point at Co1 if rows are added or moved.
constexpr int32_t kCo1 = outputNamed(kOutputs, "Co1");

// Dimensions, roughness and angle come from worked, so the output shows what was used in the
// arithmetic rather than what was entered.
Evaluation outputsOf(const TransitionResult& r) {
    const TransitionInputs& w = r.worked;
    return outputs(r.reports, {w.d2,
                               w.d1,
                               w.w2,
                               w.w1,
                               r.section2.Hyd,
                               r.section1.Hyd,
                               r.ratios.diameterRatio,
                               r.section2.a,
                               r.section1.a,
                               r.ratios.areaRatio,
                               w.e,
                               w.theta,
                               r.at1.eD,
                               r.at1.fT,
                               r.Co1,
                               r.length1.LD,
                               r.length1.EqvL,
                               r.at2.eD,
                               r.at2.fT,
                               r.Co2,
                               r.length2.LD,
                               r.length2.EqvL});
}

// One body for the two kinds that have six inputs; each instance is a plain function that an entry
// can point to.
template <Transition Kind>
Evaluation compute(std::span<const float> v) {
    return outputsOf(transition({Kind, v[0], v[1], v[2], v[3], v[4], v[5]}));
}

// The one section, h1 by w1, at both ends.
Evaluation computeEqualArea(std::span<const float> v) {
    // d2 and w2 stay at their default of 0 here; transition fills them from d1 and w1.
    return outputsOf(transition({.kind = Transition::EqualArea, .d1 = v[0], .w1 = v[1], .theta = v[2], .e = v[3]}));
}

constexpr std::string_view kSource = "Crane Co., TP 410, 1988";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
// A const object at namespace scope has internal linkage by default; without extern the other
// source files could not link to it.
extern const Entry kCNTRAC{
    .code = "CNTRAC",
    .pipingItem = 0,
    .ductItem = 7,
    .title = "Sudden and gradual contraction (axial symmetry)",
    .source = kSource,
    .inputs = kContractionInputs,
    .outputs = kOutputs,
    .coefficient = kCo1,
    .compute = compute<Transition::Contraction>,
    .name = "duct_contraction",
    .method =
        "Crane's formulas 1 (Theta up to 45 degrees) and 2 with a1/a2 for beta^2: Co2 = 0.8 sin(Theta/2) (1 - a1/a2) / "
        "(a1/a2)^2, or 0.5 sqrt(sin(Theta/2)) (1 - a1/a2) / (a1/a2)^2; Co1 = Co2 (a1/a2)^2",
};
// Differs from the contraction in its input table, which leaves the angle unbounded, and in the
// kind given to compute.
extern const Entry kEXPNSN{
    .code = "EXPNSN",
    .pipingItem = 0,
    .ductItem = 8,
    .title = "Sudden and gradual expansion (axial symmetry)",
    .source = kSource,
    .inputs = kExpansionInputs,
    .outputs = kOutputs,
    .coefficient = kCo1,
    .compute = compute<Transition::Expansion>,
    .name = "duct_expansion",
    .method =
        "Crane's formulas 3 (Theta up to 45 degrees) and 4 with a1/a2 for beta^2: Co2 = 2.6 sin(Theta/2) (1 - a1/a2)^2 "
        "/ (a1/a2)^2, or (1 - a1/a2)^2 / (a1/a2)^2; Co1 = Co2 (a1/a2)^2",
};
// Needs its own compute function because its input table is shorter, yet it shares the outputs, so
// both ends are listed with the same dimensions.
extern const Entry kEQAREA{
    .code = "EQAREA",
    .pipingItem = 0,
    .ductItem = 9,
    .title = "Equal-area transformation",
    .source = kSource,
    .inputs = kEqualAreaInputs,
    .outputs = kOutputs,
    .coefficient = kCo1,
    .compute = computeEqualArea,
    .name = "equal_area_transformation",
    .method = "Co = 0.15",
};
}  // namespace detail

}  // namespace vantrosk
