/*
 * Picks a fixed loss coefficient for a damper and derives friction figures and an equivalent
 * length from it. Both catalogue entries run through damper(): their compute functions unpack a
 * flat list of floats into DamperInputs, and outputsOf flattens the result in the order of
 * kOutputs. damper() settles the section first, since that decides which inputs are read, then
 * checks, works out the geometry, picks the coefficient and ends with the friction. Problems
 * travel in the result's Reports.
 */
#include "vantrosk/duct/dampers.h"

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/duct_entries.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/sections.h"

namespace vantrosk {
using namespace detail;

namespace {

// A rectangular butterfly damper by its depth-to-width ratio.
float butterflyCoefficient(float dw) {
    // Both limits belong to the middle band: a 12 by 12 in damper has d/w = 1 and gets 0.08, a 6
    // by 30 in one has 0.2 and gets 0.04.
    if (dw < 0.25f) return 0.04f;
    if (dw > 1.0f) return 0.13f;
    return 0.08f;
}

// The section is tested before dw because a circular damper arrives with dw = 0, which
// butterflyCoefficient would answer with 0.04 instead of 0.19.
float coefficient(DamperKind kind, CrossSection section, float dw) {
    switch (kind) {
        case DamperKind::Bladed: return 0.52f;
        case DamperKind::Butterfly: return section == CrossSection::Circular ? 0.19f : butterflyCoefficient(dw);
        case DamperKind::Check: break;
    }
    return 5.2f;
}

// The section each kind is worked on.
CrossSection workedSection(const DamperInputs& in) {
    switch (in.kind) {
        case DamperKind::Bladed: return CrossSection::Rectangular;
        case DamperKind::Butterfly: return in.section;
        case DamperKind::Check: break;
    }
    // The width alone decides for a check damper, whatever in.section holds. A negative width also
    // comes out circular here and is left to the width check in damper().
    return in.w > kTiny ? CrossSection::Rectangular : CrossSection::Circular;
}

constexpr Choice kKinds[] = {
    {"bladed", 1, "parallel or opposed blades"},
    {"butterfly", 2, "butterfly"},
};

constexpr InputSpec kDepth{"d", "duct depth, or diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};
constexpr InputSpec kWidth{"w", "duct width", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};

// computeDamper reads its values by position in this order, and the first two specs are also
// picked by index, so a reordering has to be carried through.
constexpr InputSpec kInputs[] = {
    {"kind", "damper", Quantity::Choice, Domain::Choice, 1.0f, 2.0f, NAN, kKinds},
    {"section", "cross-section, of a butterfly damper (a bladed one is rectangular)", Quantity::Choice, Domain::Choice,
     1.0f, 2.0f, 2.0f, kSectionChoices},
    kDepth,
    kWidth,
    kRoughnessInput,
};
// A check damper's width of 0.000001 or less makes it circular.
constexpr InputSpec kCheckInputs[] = {
    kDepth,
    {"w", "duct width (0.000001 in or less: circular)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded, NAN},
    kRoughnessInput,
};

// A cast can put any int32_t in the enum; without this test an unlisted value would fall through
// the switches and be worked as a check damper.
bool validKind(DamperKind kind) {
    return kind == DamperKind::Bladed || kind == DamperKind::Butterfly || kind == DamperKind::Check;
}

bool checked(Reports& reports, std::string_view unit, const InputSpec& input, float value) {
    return checkInputs(reports, unit, {&input, 1}, {value});
}

}  // namespace

DamperResult damper(const DamperInputs& in) {
    DamperResult r;
    const bool check = in.kind == DamperKind::Check, butterfly = in.kind == DamperKind::Butterfly;
    const std::string_view unit = check ? "CHKDMP" : "DAMPRS";
    DamperInputs& w = r.worked;
    w = in;
    bool valid = validKind(in.kind);
    if (valid) {
        w.section = workedSection(in);
    } else {
        r.reports.add(invalidChoice(unit, "kind", static_cast<float>(in.kind)));
    }
    // Each input is checked where it is read.
    if (butterfly) valid = checked(r.reports, unit, kInputs[1], static_cast<float>(in.section)) && valid;
    // The check stands before && valid so that it still runs after an earlier failure and one call
    // can report several bad inputs.
    valid = checked(r.reports, unit, kDepth, in.d) && valid;
    const bool circular = w.section == CrossSection::Circular;
    if (butterfly && circular) {
        w.w = 0.0f;
    } else {
        valid = checked(r.reports, unit, check ? kCheckInputs[1] : kWidth, in.w) && valid;
    }
    valid = checked(r.reports, unit, kRoughnessInput, in.e) && valid;
    if (!valid) return r;
    w.e = workedRoughness(w.e);

    if (circular) {
        r.section = circularSection(w.d);
    } else {
        r.section = rectangularSection(w.d, w.w);
        // The divisor is above 0 here: kWidth demands it, and a check damper is rectangular only
        // when its width exceeds kTiny.
        r.dw = w.d / w.w;
    }
    r.Co = coefficient(w.kind, w.section, r.dw);
    r.friction = friction(r.reports, w.e, r.section.Hyd);
    r.length = equivalentLength(r.Co, r.section.Hyd, r.friction.fT);
    // The dimensions have no upper bound, so finite inputs can still overflow. The figures stay in
    // the result beside the report.
    if (!allFinite({r.section.a, r.section.Hyd, r.friction.eD}) || !allShowable({r.length.LD, r.length.EqvL})) {
        r.reports.add(overflowReport(unit));
    }
    return r;
}

namespace {

constexpr OutputSpec kOutputs[] = {
    {"d", "duct depth, or diameter", Quantity::Length},
    {"w", "duct width (0 for a circular butterfly damper)", Quantity::Length},
    {"d_w", "depth over width (0 if circular)", Quantity::None},
    {"Hyd", "hydraulic diameter", Quantity::Length},
    {"a", "duct area", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},
    {"eD", "relative roughness", Quantity::None},
    {"fT", "friction factor", Quantity::None},
    {"Co", "loss coefficient", Quantity::None, "a"},
    {"LD", "equivalent length in Hyd diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};
// Found by name at compile time, so it follows when outputs are inserted or moved.
constexpr int32_t kCo = outputNamed(kOutputs, "Co");

Evaluation outputsOf(const DamperResult& r) {
    const DamperInputs& w = r.worked;
    return outputs(r.reports, {w.d, w.w, r.dw, r.section.Hyd, r.section.a, w.e, r.friction.eD, r.friction.fT, r.Co,
                               r.length.LD, r.length.EqvL});
}

Evaluation computeDamper(std::span<const float> v) {
    return withChoice(kInputs[0], v[0], [&](int32_t kind) {
        return withChoice(kInputs[1], v[1], [&](int32_t section) {
            return outputsOf(
                damper({static_cast<DamperKind>(kind), static_cast<CrossSection>(section), v[2], v[3], v[4]}));
        });
    });
}

Evaluation computeCheckDamper(std::span<const float> v) {
    // The section is left at its default because workedSection replaces it for this kind.
    return outputsOf(damper({.kind = DamperKind::Check, .d = v[0], .w = v[1], .e = v[2]}));
}

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kDAMPRS{
    .code = "DAMPRS",
    .pipingItem = 0,
    .ductItem = 5,
    .title = "Parallel/opposed blade or butterfly damper (wide open)",
    .source = "1989 ASHRAE Handbook, Fundamentals, pg. 32.46, 47",
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = kCo,
    .compute = computeDamper,
    .name = "damper",
    .method = "fixed Co by damper kind and section (a rectangular butterfly damper also by d/w)",
};
extern const Entry kCHKDMP{
    .code = "CHKDMP",
    .pipingItem = 0,
    .ductItem = 6,
    .title = "Check damper, multiblade",
    .source = "Carrier System Design Manual, 1960, Part 2, Air Distribution, pg. 2-7",
    .inputs = kCheckInputs,
    .outputs = kOutputs,
    .coefficient = kCo,
    .compute = computeCheckDamper,
    .name = "check_damper",
    .method = "fixed Co of a wide-open multiblade check damper",
};
}  // namespace detail

}  // namespace vantrosk
