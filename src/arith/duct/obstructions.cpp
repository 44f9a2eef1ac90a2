/*
 * Works out the loss coefficient of a body spanning a duct from the share of the duct's area that
 * it blocks. obstruction() checks the inputs, forms the areas, reads the shape's chart column for
 * Co2, then carries the loss over to the free area as Co1 and adds friction and equivalent length
 * at both. The catalogue entries reach it through compute, instantiated once for each shape.
 * Values pass by position there, so kInputs, kOutputs and the value lists in the code must keep
 * the same order.
 */
#include "vantrosk/duct/obstructions.h"

#include <cmath>

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/duct_entries.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/lookup.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

// b/d2, then Co2 of a bar, a cylinder and a strut.
constexpr float kObstructionChart[8][4] = {
    {0.0f, 0.0f, 0.0f, 0.0f},    {0.05f, 0.45f, 0.08f, 0.02f}, {0.1f, 0.7f, 0.2f, 0.07f},   {0.2f, 1.15f, 0.42f, 0.15f},
    {0.25f, 1.4f, 0.55f, 0.23f}, {0.4f, 2.7f, 1.28f, 0.54f},   {0.45f, 3.27f, 1.6f, 0.69f}, {0.5f, 4.0f, 2.0f, 0.9f},
};

// Ties a shape to its chart column (column 0 holds the blockage) and to the names its lookup
// reports with. kShapes is indexed by the enumerator's value, so its rows must follow the order of
// ObstructionShape.
struct Shape {
    int32_t column;
    LookupSite site;
};

// Every shape reports a failed lookup with the bar's message line.
constexpr Shape kShapes[] = {
    {1, {"BARDCT", "b/d", "Co", 11}},
    {2, {"CYLDCT", "b/d", "Co", 11}},
    {3, {"STRDCT", "b/d", "Co", 11}},
};

// Guards the index into kShapes: a variable of the enum can hold any value of its underlying type,
// for example one cast from an integer.
bool validShape(ObstructionShape shape) {
    return shape == ObstructionShape::Bar || shape == ObstructionShape::Cylinder || shape == ObstructionShape::Strut;
}

// The obstruction's width comes before the duct's dimension, so that an
// obstruction and its duct are given as "b across d2".
constexpr InputSpec kInputs[] = {
    {"section", "cross-section of the duct", Quantity::Choice, Domain::Choice, 1.0f, 2.0f, 2.0f, kSectionChoices},
    {"b", "obstruction width across the flow", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"d2", "duct dimension across the obstruction, or diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded,
     NAN},
    kRoughnessInput,
};

}  // namespace

ObstructionResult obstruction(const ObstructionInputs& in) {
    ObstructionResult r;
    // An obstruction of no shape of its own reports as the bar.
    const bool validInShape = validShape(in.shape);
    const Shape& shape = kShapes[validInShape ? static_cast<int>(in.shape) : 0];
    const std::string_view unit = shape.site.unit;
    if (!validInShape) r.reports.add(invalidChoice(unit, "shape", static_cast<float>(in.shape)));
    // checkInputs stands first in the condition so that it runs, and adds its reports, even when
    // the shape is already known to be invalid. Its values follow kInputs, with b before d2.
    if (!checkInputs(r.reports, unit, kInputs, {static_cast<float>(in.section), in.b, in.d2, in.e}) || !validInShape) {
        return r;
    }
    // Filled only after the checks, so a rejected call leaves worked at its defaults.
    ObstructionInputs& w = r.worked;
    w = in;
    w.e = workedRoughness(w.e);

    float blocked = 0;  // the obstruction's area
    if (w.section == CrossSection::Circular) {
        r.a2 = circleArea(w.d2);
        blocked = w.b * w.d2;
    } else {
        // Per inch of width, a depth of 10 with b = 2 gives a2 = 10 and 2 blocked, so a1 = 8, the
        // ratio is 0.8 and the blockage 0.2. The width would cancel out of both ratios.
        r.a2 = w.d2;
        blocked = w.b;
    }
    r.a1 = r.a2 - blocked;
    // In a circular duct b d2 passes the circle's area once b is above about 0.785 d2, while b is
    // still less than d2. The clamp turns that into no free area and keeps the square root below
    // real.
    if (r.a1 < 0.0f) r.a1 = 0.0f;
    r.ratio = r.a1 / r.a2;
    const float ratioSquared = r.ratio * r.ratio;
    r.blockage = blocked / r.a2;
    // 0.3183101 is about 1/π, so this solves a1 = π d1² / 4 for d1: a free area of 8 gives about
    // 3.19.
    r.d1 = sqrtf(4.0f * r.a1 * 0.3183101f);
    if (r.d1 < kTiny) r.d1 = kTiny;
    // Must come before the test of a1: an area too large for a float can make a1 or a ratio NaN,
    // and NaN is not <= 0, so it would go on to the lookup.
    if (!allFinite({r.a2, blocked, r.a1, r.ratio, r.blockage, r.d1})) {
        r.reports.add(overflowReport(unit));
        return r;
    }
    if (r.a1 <= 0.0f) {
        r.reports.add({.kind = Report::Kind::InvalidInput,
                       .unit = unit,
                       .input = "b",
                       .what = "fills the duct: no free area is left",
                       .x = w.b});
        return r;
    }

    const ReportedLookup l =
        lookupReported(r.reports, chartOf(kObstructionChart), r.blockage, shape.site, shape.column);
    // Co1 and Co2 stay 0 after a failed lookup.
    if (!l.found) return r;
    r.Co2 = l.y.value[shape.column];
    // The pressure loss is the same whichever area it is referred to, but the velocity pressure at
    // a1 is greater by (a2/a1)². A bar at blockage 0.2 in a rectangular duct has Co2 = 1.15, so
    // Co1 = 1.15 * 0.8² = 0.736.
    r.Co1 = r.Co2 * ratioSquared;

    r.at1 = friction(r.reports, w.e, r.d1);
    r.length1 = equivalentLength(r.Co1, r.d1, r.at1.fT);
    // d2 serves as the diameter in a rectangular duct too, since the inputs hold no width from
    // which to form a hydraulic diameter.
    r.at2 = friction(r.reports, w.e, w.d2);
    r.length2 = equivalentLength(r.Co2, w.d2, r.at2.fT);
    if (!allFinite({r.at1.eD, r.at2.eD}) || !allShowable({r.length1.EqvL, r.length2.EqvL}))
        r.reports.add(overflowReport(unit));
    return r;
}

namespace {

// The order is that of the value list in compute; a row added or moved here needs the same change
// there.
constexpr OutputSpec kOutputs[] = {
    {"b", "obstruction width", Quantity::Length},
    {"d2", "duct dimension, or diameter", Quantity::Length},
    {"b_d2", "blockage: obstruction area over duct area", Quantity::None},
    {"a2", "duct area (per inch of width in a rectangular duct)", Quantity::Area},
    {"a1", "free area", Quantity::Area},
    {"a1_a2", "free-area ratio a1/a2", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"d1", "diameter of a circle of the free area", Quantity::Length},
    {"eD1", "relative roughness at d1", Quantity::None},
    {"fT1", "friction factor at d1", Quantity::None},
    {"Co1", "loss coefficient referred to the free area", Quantity::None, "a1"},
    {"LD1", "equivalent length in d1 diameters", Quantity::None},
    {"EqvL1", "equivalent length at d1", Quantity::Distance},
    {"eD2", "relative roughness at d2", Quantity::None},
    {"fT2", "friction factor at d2", Quantity::None},
    {"Co2", "loss coefficient referred to the duct", Quantity::None, "a2"},
    {"LD2", "equivalent length in d2 diameters", Quantity::None},
    {"EqvL2", "equivalent length at d2", Quantity::Distance},
};
// Found by name, so the index follows Co2 when rows of kOutputs move.
constexpr int32_t kCo2 = outputNamed(kOutputs, "Co2");

// Adapts obstruction() to the catalogue: v comes in the order of kInputs, which is why d2 takes
// v[2] and b takes v[1] in an initializer that must follow the order of the struct.
template <ObstructionShape Shape>
Evaluation compute(std::span<const float> v) {
    return withChoice(kInputs[0], v[0], [&](int32_t section) {
        const ObstructionResult r = obstruction(
            {.shape = Shape, .section = static_cast<CrossSection>(section), .d2 = v[2], .b = v[1], .e = v[3]});
        const ObstructionInputs& w = r.worked;
        return outputs(r.reports,
                       {w.b, w.d2, r.blockage, r.a2, r.a1, r.ratio, w.e, r.d1, r.at1.eD, r.at1.fT, r.Co1, r.length1.LD,
                        r.length1.EqvL, r.at2.eD, r.at2.fT, r.Co2, r.length2.LD, r.length2.EqvL});
    });
}

constexpr std::string_view kSource =
    "1967 ASHRAE Guide and Data Book, Systems & Equipment, pg. 32, Table 4 (conservative re. 1989 data)";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kBARDCT{
    .code = "BARDCT",
    .pipingItem = 0,
    .ductItem = 15,
    .title = "Duct obstructed by a bar",
    .source = kSource,
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = kCo2,
    .compute = compute<ObstructionShape::Bar>,
    .name = "duct_bar",
    .method = "Co2 (referred to the duct) read from the chart against the blockage b/d2; Co1 = Co2 (a1/a2)^2",
};
extern const Entry kCYLDCT{
    .code = "CYLDCT",
    .pipingItem = 0,
    .ductItem = 16,
    .title = "Duct obstructed by a cylinder",
    .source = kSource,
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = kCo2,
    .compute = compute<ObstructionShape::Cylinder>,
    .name = "duct_cylinder",
    .method = "Co2 (referred to the duct) read from the chart against the blockage b/d2; Co1 = Co2 (a1/a2)^2",
};
extern const Entry kSTRDCT{
    .code = "STRDCT",
    .pipingItem = 0,
    .ductItem = 17,
    .title = "Duct obstructed by a strut",
    .source = kSource,
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = kCo2,
    .compute = compute<ObstructionShape::Strut>,
    .name = "duct_strut",
    .method = "Co2 (referred to the duct) read from the chart against the blockage b/d2; Co1 = Co2 (a1/a2)^2",
};
}  // namespace detail

}  // namespace vantrosk
