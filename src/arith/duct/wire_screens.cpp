/*
 * Works out the loss of a wire screen or a perforated plate in a duct from one chart of
 * logarithms, and offers both to the catalogue. Each calculation zeroes the widths of circular
 * passages, checks the inputs, holds the ratios to the range covered, reads the chart at n, and
 * raises 10 to the result. A screen's coefficient is then moved between two passages by the
 * squared area ratio, while a plate's stays with its one passage. The compute functions at the end
 * unpack a flat list of numbers by position and flatten the result the same way, so tables and
 * lists must keep the same order.
 */
#include "vantrosk/duct/wire_screens.h"

#include <algorithm>
#include <cmath>

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/duct_entries.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/lookup.h"
#include "vantrosk/detail/passages.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/sections.h"

namespace vantrosk {
using namespace detail;
namespace {

// n, then log10 of the screen's and of the plate's chart values.
constexpr float kOpenAreaChart[10][3] = {
    {0.1f, 0.8451f, 2.2041f},   {0.2f, 0.6021f, 1.6484f},  {0.3f, 0.3979f, 1.1931f},   {0.4f, 0.2304f, 0.8573f},
    {0.5f, 0.1139f, 0.5315f},   {0.6f, -0.0088f, 0.2304f}, {0.7f, -0.1135f, -0.0757f}, {0.8f, -0.2518f, -0.4437f},
    {0.9f, -0.4202f, -0.9066f}, {1.0f, -1.0f, -1.398f},
};

// Divides the difference of logarithms in wireScreen. Being negative, it makes the coefficient
// rise as the passage ratio falls: at n = 0.5 a ratio of 1 gives 1.68 and a ratio of 0.5 gives
// 6.64.
constexpr float kScreenSlope = -0.5045f;
// The power of t/d in a plate's coefficient. Its effect is small: t/d = 0.1 multiplies the
// coefficient by 1.09, and the ends of the range, 0.015 and 0.6, by 1.17 and 1.02.
constexpr float kPlateExponent = -0.03786f;

// Both units report a failed lookup with the screen's value and message line.
constexpr LookupSite kScreenSite{"SCREEN", "n", "b", 11};
constexpr LookupSite kPlateSite{"PRFPLT", "n", "b", 11};

// The chart's range of n, and the plate's of t/d.
constexpr InputSpec kOpenAreaInput{"n", "open-area ratio", Quantity::None, Domain::Positive, 0.1f, 1.0f, NAN};
// The bounds serve twice, for the holding in perforatedPlate and for limitThickness, so the two
// cannot drift apart.
constexpr InputSpec kThicknessInput{
    "td", "plate thickness / hole diameter, t/d", Quantity::None, Domain::Positive, 0.015f, 0.6f, NAN};

// The numbers 1 and 2 must stay equal to those of ScreenPassage, because computeScreen casts the
// chosen number straight to that type.
constexpr Choice kPositions[] = {
    {"small", 1, "screen in the small passage"},
    {"large", 2, "screen in the large passage"},
};

// The positions are relied on elsewhere: computeScreen takes row 0 as the section and row 5 as the
// passage, and the list of values in wireScreen follows the same order.
constexpr InputSpec kScreenInputs[] = {
    kSectionInput,
    kPassageInputs[0],
    kPassageInputs[1],
    kPassageInputs[2],
    kPassageInputs[3],
    {"passage", "the passage the screen sits in", Quantity::Choice, Domain::Choice, 1.0f, 2.0f, 1.0f, kPositions},
    kOpenAreaInput,
    kRoughnessInput,
};

// One passage only, so the dimensions have rows of their own. The order is that of the fields of
// PlateInputs, which computePlate fills by position.
constexpr InputSpec kPlateInputs[] = {
    kSectionInput,
    {"d", "passage: depth, or diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"w", "passage width (0 if circular)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded, 0.0f},
    kThicknessInput,
    kOpenAreaInput,
    kRoughnessInput,
};

// Gives back the whole row read at n, so one lookup serves both units: value[1] is the screen's
// logarithm and value[2] the plate's. The callers hold n to the chart's range first.
Lookup openAreaLookup(Reports& reports, const LookupSite& site, float n) {
    return lookupReported(reports, chartOf(kOpenAreaChart), n, site, 1).y;
}

}  // namespace

// Takes the same bounds as the holding in the calculations but has no reports to write to, so an n
// of 0.05 becomes 0.1 silently.
float detail::limitOpenArea(float n) { return std::clamp(n, kOpenAreaInput.lo, kOpenAreaInput.hi); }

// The counterpart for t/d: 0.8 becomes 0.6 and 0.01 becomes 0.015, with no report.
float detail::limitThickness(float td) { return std::clamp(td, kThicknessInput.lo, kThicknessInput.hi); }

// The coefficient is first found for one passage and then moved to the other, so which of Co1 and
// Co2 is the direct one depends on where the screen sits. Each early return leaves the
// coefficients at their defaults.
WireScreenResult wireScreen(const WireScreenInputs& in) {
    WireScreenResult r;
    WireScreenInputs& w = r.worked;
    w = in;
    // Done before the check, so a width left over from a rectangular choice cannot make a circular
    // one fail.
    w.passages = workedPassages(in.passages);
    const PassageDimensions& p = w.passages;
    if (!checkInputs(
            r.reports, "SCREEN", kScreenInputs,
            {static_cast<float>(p.section), p.d1, p.w1, p.d2, p.w2, static_cast<float>(in.passage), in.n, in.e})) {
        return r;
    }
    // Follows the check because the two treat n differently: one outside the chart is acceptable
    // and is moved to the nearer end, while an invalid one has already ended the call.
    w.n = held(r.reports, "SCREEN", kOpenAreaInput, in.n);
    w.e = workedRoughness(in.e);

    r.passages = twoPassages(r.reports, "SCREEN", p);
    r.openArea = 100.0f * w.n;
    // Stops here because the ratio is about to be divided by and put through a logarithm, which
    // would spread an overflowed area into every later value.
    if (overflowed(r.passages)) {
        r.reports.add(overflowReport("SCREEN"));
        return r;
    }
    const AreaRatios& ratios = r.passages.ratios;
    const bool large = w.passage == ScreenPassage::Large;
    // The area of the screen's own passage over that of the other. With a1/a2 = 0.5 it is 0.5 in
    // the small passage and 2 in the large. The floor of 0.01 on a1/a2 keeps the division and the
    // logarithm below away from zero.
    r.passageRatio = large ? 1.0f / ratios.areaRatio : ratios.areaRatio;

    // At n = 0.5 the chart gives 0.1139. With a1/a2 = 0.5 and the screen in the small passage, Co
    // = 10^((-0.3010 - 0.1139) / -0.5045) = 6.64; in the large passage the ratio is 2 and Co =
    // 0.426.
    const Lookup y = openAreaLookup(r.reports, kScreenSite, w.n);
    // The chart's coefficient is referred to the passage the screen is not in.
    const float Co = powf(10.0f, (log10f(r.passageRatio) - y.value[1]) / kScreenSlope);
    // With the screen in the large passage the chart's value already belongs to a1; in the small
    // one it belongs to a2 and is multiplied by (a1/a2)^2, so the 6.64 above becomes 1.66.
    r.Co1 = large ? Co : Co * ratios.ratioSquared;
    // The same move in the other direction: for the large passage 0.426 / 0.25 = 1.70.
    r.Co2 = large ? Co / ratios.ratioSquared : Co;
    // Must follow the two coefficients, since the equivalent lengths at both passages are worked
    // out from them. It also supplies the friction quantities tested next.
    referToPassages(r, w.e);
    if (!allFinite({r.passageRatio, r.at1.eD, r.at2.eD}) ||
        !allShowable({r.Co1, r.Co2, r.length1.EqvL, r.length2.EqvL})) {
        // The values stay in the result beside the report; nothing is reset.
        r.reports.add(overflowReport("SCREEN"));
    }
    return r;
}

// Simpler than the screen: the chart's logarithm and the thickness term are added and raised once,
// and no area ratio enters, so the passage size affects the length but not the coefficient.
PlateResult perforatedPlate(const PlateInputs& in) {
    PlateResult r;
    PlateInputs& w = r.worked;
    w = in;
    const bool circular = in.section == CrossSection::Circular;
    // Zeroed before the check, which reads w.w and not in.w, so a stray width given with a
    // circular passage is ignored.
    if (circular) w.w = 0.0f;
    if (!checkInputs(r.reports, "PRFPLT", kPlateInputs,
                     {static_cast<float>(in.section), in.d, w.w, in.td, in.n, in.e})) {
        return r;
    }
    // t/d and n are held before use: both are fitted to a limited range, and the thickness goes
    // through a logarithm below.
    w.td = held(r.reports, "PRFPLT", kThicknessInput, in.td);
    w.n = held(r.reports, "PRFPLT", kOpenAreaInput, in.n);
    w.e = workedRoughness(in.e);

    // The choice of section decides first. A rectangular choice still goes through sectionOf,
    // where a width of 0.000001 or less means a circular section.
    r.passage = circular ? circularSection(w.d) : sectionOf(w.d, w.w);
    r.openArea = 100.0f * w.n;
    // An overflowed area or hydraulic diameter ends the call before the chart is read, so Co and
    // the length stay at their defaults.
    if (!allFinite({r.passage.a, r.passage.Hyd})) {
        r.reports.add(overflowReport("PRFPLT"));
        return r;
    }
    const Lookup y = openAreaLookup(r.reports, kPlateSite, w.n);
    // At n = 0.5 and t/d = 0.1 the exponent is 0.5315 + 0.0379 = 0.5694 and Co = 3.71. The sign
    // works out as a sum because log10(t/d) is negative throughout the held range.
    r.Co = powf(10.0f, y.value[2] + kPlateExponent * log10f(w.td));
    r.at = friction(r.reports, w.e, r.passage.Hyd);
    r.length = equivalentLength(r.Co, r.passage.Hyd, r.at.fT);
    if (!allFinite({r.at.eD}) || !allShowable({r.length.EqvL})) r.reports.add(overflowReport("PRFPLT"));
    return r;
}

namespace {

// Matched by position with the 25 values in screenOutputs. The last two rows repeat the area and
// coefficient of whichever passage holds the screen.
constexpr OutputSpec kScreenOutputs[] = {
    {"d2", "larger passage: depth, or diameter", Quantity::Length},
    {"d1", "smaller passage: depth, or diameter", Quantity::Length},
    {"w2", "larger passage width (0 if circular)", Quantity::Length},
    {"w1", "smaller passage width (0 if circular)", Quantity::Length},
    {"Hyd2", "hydraulic diameter of the larger passage", Quantity::Length},
    {"Hyd1", "hydraulic diameter of the smaller passage", Quantity::Length},
    {"d1_d2", "diameter ratio, the square root of a1/a2", Quantity::None},
    {"a2", "larger passage area", Quantity::Area},
    {"a1", "smaller passage area", Quantity::Area},
    {"a1_a2", "area ratio a1/a2 as worked out (at least 0.01)", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"passage_ratio", "passage area ratio: a1/a2 in the small passage, a2/a1 in the large", Quantity::None},
    {"open_area", "open area, % (100 n, n held to 0.1 ... 1.0)", Quantity::None},
    {"eD1", "relative roughness at Hyd1", Quantity::None},
    {"fT1", "friction factor at Hyd1", Quantity::None},
    {"Co1", "loss coefficient referred to the smaller passage", Quantity::None, "a1"},
    {"LD1", "equivalent length in Hyd1 diameters", Quantity::None},
    {"EqvL1", "equivalent length at Hyd1", Quantity::Distance},
    {"eD2", "relative roughness at Hyd2", Quantity::None},
    {"fT2", "friction factor at Hyd2", Quantity::None},
    {"Co2", "loss coefficient referred to the larger passage", Quantity::None, "a2"},
    {"LD2", "equivalent length in Hyd2 diameters", Quantity::None},
    {"EqvL2", "equivalent length at Hyd2", Quantity::Distance},
    {"a", "area of the passage the screen sits in", Quantity::Area},
    {"Co", "loss coefficient referred to the passage the screen sits in", Quantity::None, "a"},
};
// The entry's main coefficient is the row Co, not Co1 or Co2, so it follows the screen's position
// without the caller choosing.
constexpr int32_t kScreenCo = outputNamed(kScreenOutputs, "Co");

// The screen sits in one of the passages: a plain call gives its
// coefficient referred to that one.
Evaluation screenOutputs(const WireScreenResult& r) {
    const PassageDimensions& p = r.worked.passages;
    const TwoPassages& s = r.passages;
    // Read from worked, and used only to pick the last two values: a2 with Co2 for the large
    // passage, a1 with Co1 for the small.
    const bool large = r.worked.passage == ScreenPassage::Large;
    return outputs(r.reports, {p.d2,
                               p.d1,
                               p.w2,
                               p.w1,
                               s.larger.Hyd,
                               s.smaller.Hyd,
                               s.ratios.diameterRatio,
                               s.larger.a,
                               s.smaller.a,
                               s.ratios.areaRatio,
                               r.worked.e,
                               r.passageRatio,
                               r.openArea,
                               r.at1.eD,
                               r.at1.fT,
                               r.Co1,
                               r.length1.LD,
                               r.length1.EqvL,
                               r.at2.eD,
                               r.at2.fT,
                               r.Co2,
                               r.length2.LD,
                               r.length2.EqvL,
                               large ? s.larger.a : s.smaller.a,
                               large ? r.Co2 : r.Co1});
}

// The two choices arrive as floats among the other numbers. Each is turned into an integer through
// its own table row before the cast, so the index into kScreenInputs and the index into v must
// stay the same.
Evaluation computeScreen(std::span<const float> v) {
    return withChoice(kScreenInputs[0], v[0], [&](int32_t section) {
        return withChoice(kScreenInputs[5], v[5], [&](int32_t passage) {
            return screenOutputs(wireScreen({.passages = {static_cast<CrossSection>(section), v[1], v[2], v[3], v[4]},
                                             .passage = static_cast<ScreenPassage>(passage),
                                             .n = v[6],
                                             .e = v[7]}));
        });
    });
}

// Twelve rows, in the order of the list in computePlate. One passage means one coefficient and one
// length, with no suffix 1 or 2.
constexpr OutputSpec kPlateOutputs[] = {
    {"d", "passage: depth, or diameter", Quantity::Length},
    {"w", "passage width (0 if circular)", Quantity::Length},
    {"Hyd", "hydraulic diameter", Quantity::Length},
    {"a", "passage area", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},
    {"td", "t/d as worked out (0.015 ... 0.600)", Quantity::None},
    {"open_area", "open area, % (100 n, n held to 0.1 ... 1.0)", Quantity::None},
    {"eD", "relative roughness", Quantity::None},
    {"fT", "friction factor", Quantity::None},
    {"Co", "loss coefficient", Quantity::None, "a"},
    {"LD", "equivalent length in diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};

// Only the section is a choice here, so one level of withChoice is enough.
Evaluation computePlate(std::span<const float> v) {
    return withChoice(kPlateInputs[0], v[0], [&](int32_t section) {
        // Filled by position: v[1] to v[5] are d, w, td, n and e, which puts the thickness ahead
        // of the open-area ratio, unlike the alphabetical look of the names.
        const PlateResult r = perforatedPlate({static_cast<CrossSection>(section), v[1], v[2], v[3], v[4], v[5]});
        const PlateInputs& w = r.worked;
        return outputs(r.reports, {w.d, w.w, r.passage.Hyd, r.passage.a, w.e, w.td, r.openArea, r.at.eD, r.at.fT, r.Co,
                                   r.length.LD, r.length.EqvL});
    });
}

constexpr std::string_view kSource = "1989 ASHRAE Handbook, Fundamentals, pg. 47, 48, par. 6-7, 8";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
// Declared extern so that a const object can be linked from other source files. Its coefficient is
// the one referred to the screen's own passage.
extern const Entry kSCREEN{
    .code = "SCREEN",
    .pipingItem = 0,
    .ductItem = 18,
    .title = "Duct obstructed by a round-wire screen",
    .source = kSource,
    .inputs = kScreenInputs,
    .outputs = kScreenOutputs,
    .coefficient = kScreenCo,
    .compute = computeScreen,
    .name = "wire_screen",
    .method =
        "log10 of the chart's b against n, Co = 10^((log10 of the passage ratio - b) / -0.5045), referred to the "
        "passage the screen is not in and moved to the other by (a1/a2)^2",
};
// The position of Co is looked up by name in place, as nothing else needs it; a renamed row in
// kPlateOutputs must be renamed here too.
extern const Entry kPRFPLT{
    .code = "PRFPLT",
    .pipingItem = 0,
    .ductItem = 19,
    .title = "Duct obstructed by a perforated plate",
    .source = kSource,
    .inputs = kPlateInputs,
    .outputs = kPlateOutputs,
    .coefficient = outputNamed(kPlateOutputs, "Co"),
    .compute = computePlate,
    .name = "perforated_plate",
    .method = "Co = 10^(b(n) - 0.03786 log10(t/d)), b read from the chart against n",
};
}  // namespace detail

}  // namespace vantrosk
