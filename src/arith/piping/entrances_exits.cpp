/*
 * Gives the loss coefficient and equivalent length of a pipe's inlet or outlet. Both public
 * functions follow one frame: check the inputs, call start() for area and friction, settle Kt,
 * then call finish() for the lengths and the overflow check. The order matters, since finish()
 * divides Kt by the fT that start() stored. A rounded flush entrance reads its Kt from a chart,
 * while the other openings use constants.
 */
#include "vantrosk/piping/entrances_exits.h"

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/lookup.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

// r/d, Kt of a flush entrance with a rounded corner
constexpr float kRoundedChart[8][2] = {
    {0.0f, 0.5f},   {0.02f, 0.28f}, {0.04f, 0.24f},  {0.06f, 0.15f},
    {0.10f, 0.09f}, {0.15f, 0.04f}, {0.20f, 0.015f}, {0.25f, 0.01f},
};

constexpr LookupSite kRoundedSite{"PIPENT", "r/d", "K", 11};

constexpr InputSpec kDiameterInput{"d", "inside diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};
// A radius of 0 or less is a sharp edge, as is any r/d up to 0.001.
constexpr InputSpec kRadiusInput{
    "r", "corner radius of a flush entrance", Quantity::Length, Domain::Finite, -kUnbounded, kUnbounded, 0.0f};

// The numbers 1 and 2 must match the values of EntranceType, because computeEntrance casts the
// chosen number straight to that enum.
constexpr Choice kEntranceTypes[] = {{"borda", 1, "Borda"}, {"flush", 2, "Flush"}};

constexpr InputSpec kEntranceInputs[] = {
    kDiameterInput,
    {"type", "entrance type", Quantity::Choice, Domain::Choice, 1.0f, 2.0f, 2.0f, kEntranceTypes},
    kRadiusInput,
    kRoughnessInput,
};
// An entrance's inputs that are numbers, in the order they are checked.
constexpr InputSpec kEntranceNumbers[] = {kDiameterInput, kRadiusInput, kRoughnessInput};
// pipeExit and computeExit both take the diameter first and the roughness second, as here.
constexpr InputSpec kExitInputs[] = {kDiameterInput, kRoughnessInput};

// The values every opening starts from: its diameter and roughness, its
// area and friction.
void start(PipeOpeningResult& r, float d, float e) {
    r.d = d;
    // The roughness is replaced before friction() sees it, so an input of 0 enters as 0.000001.
    r.e = workedRoughness(e);
    r.a = circleArea(r.d);
    r.at = friction(r.reports, r.e, r.d);
}

// The equivalent lengths and the overflow check every opening ends with.
void finish(PipeOpeningResult& r, std::string_view unit) {
    // Here L/D follows from Kt: a Borda entrance at an fT of 0.02 comes to 0.78 / 0.02 = 39
    // diameters.
    r.LD = r.Kt / r.at.fT;
    r.EqvL = equivalentLength(r.Kt, r.d, r.at.fT).EqvL;
    // One list suits all openings, since rd stays at 0 for a Borda entrance and an exit and so
    // passes the check.
    if (!allFinite({r.a, r.at.eD, r.rd, r.Kt, r.LD, r.EqvL})) r.reports.add(overflowReport(unit));
}

}  // namespace

PipeOpeningResult pipeEntrance(const PipeEntranceInputs& in) {
    PipeOpeningResult r;
    const bool validType = in.type == EntranceType::Borda || in.type == EntranceType::Flush;
    if (!validType) r.reports.add(invalidChoice("PIPENT", "type", static_cast<float>(in.type)));
    // The type is not among kEntranceNumbers and is tested by itself above. Both checks run before
    // the return, so a bad type does not hide a bad number.
    if (!checkInputs(r.reports, "PIPENT", kEntranceNumbers, {in.d, in.r, in.e}) || !validType) return r;

    start(r, in.d, in.e);
    if (in.type == EntranceType::Borda) {
        // The radius is checked for a Borda entrance too but not used: r.r and r.rd keep their 0.
        r.kind = OpeningKind::Borda;
        r.Kt = 0.78f;
    } else {
        r.r = in.r;
        r.rd = in.r / in.d;
        // The limits are tested from the top down, so the chart is entered with r/d above 0.001
        // and at most 0.25, which its rows cover. With d = 4, a radius of 2 gives r/d 0.5 and Kt
        // 0.01, a radius of 0.4 gives 0.1 and the chart's 0.09, and a radius of -1 counts as a
        // sharp edge with 0.5.
        if (r.rd > 0.25f) {
            r.kind = OpeningKind::Rounded;
            // This equals the chart's last row, so Kt does not jump as r/d passes 0.25.
            r.Kt = 0.01f;
        } else if (r.rd > 0.001f) {
            r.kind = OpeningKind::Rounded;
            // Column 1 of the chart is Kt. The lookup's found flag is not consulted, as r/d is
            // already known to lie within the rows.
            r.Kt = lookupReported(r.reports, chartOf(kRoundedChart), r.rd, kRoundedSite, 1).y.value[1];
        } else {
            r.kind = OpeningKind::SharpEdged;
            r.Kt = 0.5f;
        }
    }
    finish(r, "PIPENT");
    return r;
}

PipeOpeningResult pipeExit(const PipeExitInputs& in) {
    PipeOpeningResult r;
    if (!checkInputs(r.reports, "PIPXIT", kExitInputs, {in.d, in.e})) return r;
    start(r, in.d, in.e);
    r.kind = OpeningKind::Exit;
    // The whole velocity head is lost at an exit, whatever the diameter; the diameter and
    // roughness still decide fT and with it the equivalent length.
    r.Kt = 1.0f;
    finish(r, "PIPXIT");
    return r;
}

namespace {

constexpr OutputSpec kEntranceOutputs[] = {
    {"d", "inside diameter", Quantity::Length},
    {"r", "corner radius worked out", Quantity::Length},
    {"r_d", "radius ratio r/d", Quantity::None},
    {"a", "area of d", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},
    {"eD", "relative roughness", Quantity::None},
    {"fT", "friction factor", Quantity::None},
    {"Kt", "loss coefficient", Quantity::None, "a"},
    {"LD", "equivalent length in diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};

// An exit has no corner, so r and r_d are absent here and from the values computeExit lists.
constexpr OutputSpec kExitOutputs[] = {
    {"d", "inside diameter", Quantity::Length},
    {"a", "area of d", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},
    {"eD", "relative roughness", Quantity::None},
    {"fT", "friction factor", Quantity::None},
    {"Kt", "loss coefficient", Quantity::None, "a"},
    {"LD", "equivalent length in diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};

Evaluation computeEntrance(std::span<const float> v) {
    return withChoice(kEntranceInputs[1], v[1], [&](int32_t type) {
        // The type comes second in kEntranceInputs but first in PipeEntranceInputs, which is why
        // v[0] follows it and v[1] is missing from the list.
        const PipeOpeningResult r = pipeEntrance({static_cast<EntranceType>(type), v[0], v[2], v[3]});
        return outputs(r.reports, {r.d, r.r, r.rd, r.a, r.e, r.at.eD, r.at.fT, r.Kt, r.LD, r.EqvL});
    });
}

Evaluation computeExit(std::span<const float> v) {
    const PipeOpeningResult r = pipeExit({v[0], v[1]});
    return outputs(r.reports, {r.d, r.a, r.e, r.at.eD, r.at.fT, r.Kt, r.LD, r.EqvL});
}

constexpr std::string_view kSource = "Crane Co., TP 410, 1988, pg. A-29";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kPIPENT{
    .code = "PIPENT",
    .pipingItem = 20,
    .ductItem = 0,
    .title = "Entrance",
    .source = kSource,
    .inputs = kEntranceInputs,
    .outputs = kEntranceOutputs,
    .coefficient = outputNamed(kEntranceOutputs, "Kt"),
    .compute = computeEntrance,
    .name = "pipe_entrance",
    .method =
        "Borda K = 0.78; flush: sharp-edged (r/d up to 0.001) K = 0.5, rounded (r/d up to 0.25) from Crane's chart "
        "against r/d, K = 0.01 beyond",
};
// Kt is at index 5 of the exit's outputs but at 7 of the entrance's; looking it up by name keeps
// each entry right.
extern const Entry kPIPXIT{
    .code = "PIPXIT",
    .pipingItem = 21,
    .ductItem = 0,
    .title = "Exit",
    .source = kSource,
    .inputs = kExitInputs,
    .outputs = kExitOutputs,
    .coefficient = outputNamed(kExitOutputs, "Kt"),
    .compute = computeExit,
    .name = "pipe_exit",
    .method = "K = 1.0",
};
}  // namespace detail

}  // namespace vantrosk
