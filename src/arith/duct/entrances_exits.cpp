/*
 * Works out the loss where a duct begins or ends, for both the entrance and the exit entry. The
 * compute functions turn the end type and a flat list of floats into DuctEndInputs, and ductEnd()
 * checks them, forms the section and takes the coefficient either from the chart by corner radius
 * or from a fixed pair. Friction and equivalent length then follow the same path for both ends.
 * The input specs, the values handed to checkInputs and the output lists are matched by position,
 * so they have to change together.
 */
#include "vantrosk/duct/entrances_exits.h"

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/duct_entries.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/lookup.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/sections.h"

namespace vantrosk {
using namespace detail;

namespace {

// Co of an entrance against r/d: r/d, projecting, flush.
constexpr float kEntranceChart[8][3] = {
    {0.0f, 1.0f, 0.5f},    {0.02f, 0.73f, 0.37f}, {0.04f, 0.51f, 0.27f}, {0.06f, 0.32f, 0.19f},
    {0.08f, 0.20f, 0.14f}, {0.10f, 0.13f, 0.11f}, {0.15f, 0.06f, 0.06f}, {0.20f, 0.03f, 0.03f},
};
constexpr int kProjecting = 1, kFlush = 2;

// Beyond the chart's last r/d the coefficient stays at its last value.
constexpr float kChartEnd = 0.2f;
// One value serves both end types because both columns have come down to 0.03 in the last row.
constexpr float kBeyondChart = 0.03f;

constexpr LookupSite kEntranceSite{"DCTENT", "r/d", "Co", 11};

// A lip counts as rounded above this corner radius (in).
constexpr float kSharpEdge = 0.001f;

// These numbers are cast straight to EndType by the compute functions, so they have to agree with
// its values.
constexpr Choice kEndTypes[] = {
    {"projecting", 1, "projecting (no end wall)"},
    {"flush", 2, "flush (with end wall)"},
};

constexpr InputSpec kEndTypeInput{"type", "end type", Quantity::Choice, Domain::Choice, 1.0f, 2.0f, NAN, kEndTypes};
constexpr InputSpec kDepthInput{"d", "duct depth, or diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded,
                                NAN};
constexpr InputSpec kWidthInput{
    "w", "duct width (0 if circular)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded, 0.0f};

constexpr InputSpec kEntranceInputs[] = {
    kEndTypeInput,
    kDepthInput,
    kWidthInput,
    {"r", "corner radius of the lip (0: sharp-edged)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded, 0.0f},
    kRoughnessInput,
};
// An exit has no lip radius, so its roughness is the fourth value, v[3], where an entrance has it
// at v[4].
constexpr InputSpec kExitInputs[] = {kEndTypeInput, kDepthInput, kWidthInput, kRoughnessInput};

// Anything other than Entrance gets the exit's name, so an invalid end is reported under DCTXIT.
std::string_view unitName(DuctEnd end) { return end == DuctEnd::Entrance ? "DCTENT" : "DCTXIT"; }

// The lookup yields both columns for one r/d, and the end type only selects between them
// afterwards. An r/d of exactly 0.2 still goes to the chart; 0.25 returns 0.03 without a lookup.
float entranceCoefficient(Reports& reports, EndType type, float rd) {
    if (rd > kChartEnd) return kBeyondChart;
    const Lookup y = lookupReported(reports, chartOf(kEntranceChart), rd, kEntranceSite, kProjecting).y;
    return y.value[type == EndType::Projecting ? kProjecting : kFlush];
}

}  // namespace

DuctEndResult ductEnd(const DuctEndInputs& in) {
    DuctEndResult r;
    const bool entrance = in.end == DuctEnd::Entrance;
    const bool validEnd = entrance || in.end == DuctEnd::Exit;
    const std::string_view unit = unitName(in.end);
    if (!validEnd) r.reports.add(invalidChoice(unit, "end", static_cast<float>(in.end)));
    // An invalid end is checked against the exit's inputs, so its other faults are reported too
    // before the return below.
    const bool valid =
        entrance ? checkInputs(r.reports, unit, kEntranceInputs,
                               {static_cast<float>(in.type), in.depth, in.width, in.r, in.e})
                 : checkInputs(r.reports, unit, kExitInputs, {static_cast<float>(in.type), in.depth, in.width, in.e});
    if (!valid || !validEnd) return r;
    DuctEndInputs& w = r.worked;
    w = in;
    // An exit ignores whatever radius the caller passed, and its worked radius reads 0.
    w.r = entrance ? raisedToTiny(in.r) : 0.0f;
    w.e = workedRoughness(w.e);

    r.section = sectionOf(w.depth, w.width);
    if (entrance) {
        // The radius is taken over the hydraulic diameter, not the depth: 1.6 in with a Hyd of 16
        // in gives 0.1, the chart row with 0.13 projecting and 0.11 flush.
        r.rd = w.r / r.section.Hyd;
        // The lip is only a label for the result. The coefficient comes from r/d, so crossing
        // 0.001 in changes the label without a jump in Co.
        r.lip = w.r > kSharpEdge ? Lip::Rounded : Lip::SharpEdged;
        r.Co = entranceCoefficient(r.reports, w.type, r.rd);
    } else {
        r.Co = w.type == EndType::Projecting ? 1.0f : 0.88f;
    }
    // Friction comes first because the equivalent length needs its fT as well as Co.
    r.friction = friction(r.reports, w.e, r.section.Hyd);
    r.length = equivalentLength(r.Co, r.section.Hyd, r.friction.fT);
    if (!allFinite({r.section.a, r.section.Hyd, r.rd, r.friction.eD}) || !allShowable({r.length.LD, r.length.EqvL})) {
        r.reports.add(overflowReport(unit));
    }
    return r;
}

namespace {

constexpr OutputSpec kEntranceOutputs[] = {
    {"Hyd", "hydraulic diameter", Quantity::Length},
    {"r", "corner radius as worked out", Quantity::Length},
    {"r_d", "corner radius over the hydraulic diameter", Quantity::None},
    {"lip", "lip: 1 rounded, 2 sharp-edged (a radius of 0.001 or less)", Quantity::None},
    {"a", "duct area", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},
    {"eD", "relative roughness", Quantity::None},
    {"fT", "friction factor", Quantity::None},
    {"Co", "loss coefficient", Quantity::None, "a"},
    {"LD", "equivalent length in Hyd diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};
constexpr OutputSpec kExitOutputs[] = {
    {"Hyd", "hydraulic diameter", Quantity::Length},
    {"a", "duct area", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},
    {"eD", "relative roughness", Quantity::None},
    {"fT", "friction factor", Quantity::None},
    {"Co", "loss coefficient", Quantity::None, "a"},
    {"LD", "equivalent length in Hyd diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};

Evaluation computeEntrance(std::span<const float> v) {
    return withChoice(kEndTypeInput, v[0], [&](int32_t type) {
        const DuctEndResult r = ductEnd({DuctEnd::Entrance, static_cast<EndType>(type), v[1], v[2], v[3], v[4]});
        // Outputs are plain floats, so the lip is coded with the numbers its output label
        // explains.
        const float lip = r.lip == Lip::Rounded ? 1.0f : 2.0f;
        return outputs(r.reports, {r.section.Hyd, r.worked.r, r.rd, lip, r.section.a, r.worked.e, r.friction.eD,
                                   r.friction.fT, r.Co, r.length.LD, r.length.EqvL});
    });
}

Evaluation computeExit(std::span<const float> v) {
    return withChoice(kEndTypeInput, v[0], [&](int32_t type) {
        // The 0.0f fills the radius slot of the positional initializer; without it the roughness
        // in v[3] would be taken as the radius.
        const DuctEndResult r = ductEnd({DuctEnd::Exit, static_cast<EndType>(type), v[1], v[2], 0.0f, v[3]});
        return outputs(r.reports, {r.section.Hyd, r.section.a, r.worked.e, r.friction.eD, r.friction.fT, r.Co,
                                   r.length.LD, r.length.EqvL});
    });
}

constexpr std::string_view kSource = "1989 ASHRAE Handbook, Fundamentals, pg. 32.27, par. 1-2, 3";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kDCTENT{
    .code = "DCTENT",
    .pipingItem = 0,
    .ductItem = 10,
    .title = "Duct entrance",
    .source = kSource,
    .inputs = kEntranceInputs,
    .outputs = kEntranceOutputs,
    .coefficient = outputNamed(kEntranceOutputs, "Co"),
    .compute = computeEntrance,
    .name = "duct_entrance",
    .method = "Co from the ASHRAE chart against r/d, projecting or flush",
};
// The index of Co is looked up in this entry's own output list because it differs between the two:
// counting from 0, Co stands at 5 here and at 8 for an entrance.
extern const Entry kDCTXIT{
    .code = "DCTXIT",
    .pipingItem = 0,
    .ductItem = 11,
    .title = "Duct exit",
    .source = kSource,
    .inputs = kExitInputs,
    .outputs = kExitOutputs,
    .coefficient = outputNamed(kExitOutputs, "Co"),
    .compute = computeExit,
    .name = "duct_exit",
    .method = "fixed Co, projecting or flush",
};
}  // namespace detail

}  // namespace vantrosk
