/*
 * Works out the loss of an orifice in a duct from the ratio of orifice area to duct area, referred
 * to both areas. orifice() settles and checks the inputs, has twoPassages form the sections and
 * ratios, reads the chart column of the place and converts the value between the areas.
 * referToPassages then adds friction and equivalent lengths from Co1 and Co2, so both must be set
 * before it runs. The catalogue entries come in through compute and leave through outputsOf,
 * matched by position to kInputs and kOutputs.
 */
#include "vantrosk/duct/orifices.h"

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/duct_entries.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/lookup.h"
#include "vantrosk/detail/passages.h"

namespace vantrosk {
using namespace detail;
namespace {

// a1/a2, then Co of an orifice at the duct entrance, in the run, at the exit.
// The entrance and run values are referred to the duct (a2): on the duct's
// velocity they follow the thin-orifice formula, (1 + 0.707 √(1 - f) - f)² /
// f² with f = a1/a2, within the scatter of published data. The exit values
// are referred to the orifice (a1): its velocity pressure is lost.
constexpr float kOrificeChart[11][4] = {
    {0.01f, 250.0f, 250.0f, 1.0f}, {0.05f, 200.0f, 192.0f, 1.0f}, {0.1f, 134.0f, 125.0f, 1.0f},
    {0.15f, 83.0f, 76.0f, 1.0f},   {0.2f, 55.0f, 46.5f, 1.0f},    {0.3f, 23.0f, 17.5f, 1.0f},
    {0.4f, 11.0f, 7.5f, 1.0f},     {0.6f, 3.3f, 1.7f, 1.0f},      {0.8f, 1.2f, 0.31f, 1.0f},
    {0.9f, 0.75f, 0.1f, 1.0f},     {1.0f, 0.4f, 0.0f, 1.0f},
};

// What sets one place apart in the calculation: its chart column (column 0 holds a1/a2), the area
// that column is referred to, and the names for its reports. The rows of kPlaces must follow the
// order of OrificePlace, whose value is the index.
struct Place {
    int32_t column;
    bool atDuct;  // the column's values are referred to a2, not a1
    LookupSite site;
};

// Every place reports a failed lookup with the entrance's message line.
constexpr Place kPlaces[] = {
    {1, true, {"ORFENT", "a1/a2", "Co", 11}},
    {2, true, {"ORFRUN", "a1/a2", "Co", 11}},
    {3, false, {"ORFXIT", "a1/a2", "Co", 11}},
};

// Keeps a value outside the enumerators, which a cast can produce, from indexing past kPlaces.
bool validPlace(OrificePlace place) {
    return place == OrificePlace::Entrance || place == OrificePlace::Run || place == OrificePlace::Exit;
}

// The order is a contract with two places: the value list given to checkInputs, and the indices of
// v in compute.
constexpr InputSpec kInputs[] = {
    kSectionInput, kPassageInputs[0], kPassageInputs[1], kPassageInputs[2], kPassageInputs[3], kRoughnessInput,
};

}  // namespace

// Input errors and overflowed sections return early. A failed lookup does not: the steps after it
// still run, so a caller has to ask ok() before using the numbers.
OrificeResult orifice(const OrificeInputs& in) {
    OrificeResult r;
    // An orifice of no place of its own reports as the entrance.
    const bool validInPlace = validPlace(in.place);
    const Place& place = kPlaces[validInPlace ? static_cast<int>(in.place) : 0];
    const std::string_view unit = place.site.unit;
    if (!validInPlace) r.reports.add(invalidChoice(unit, "place", static_cast<float>(in.place)));
    OrificeInputs& w = r.worked;
    // Set before the checks, so that the checks see the worked widths: in a circular case w1 and
    // w2 are already 0 and whatever the caller left there cannot be reported. The roughness is
    // still as given here.
    w = {in.place, workedPassages(in.passages), in.e};
    const PassageDimensions& p = w.passages;
    // An invalid place is tested last so that faults in the other inputs are reported in the same
    // call.
    if (!checkInputs(r.reports, unit, kInputs, {static_cast<float>(p.section), p.d1, p.w1, p.d2, p.w2, w.e}) ||
        !validInPlace) {
        return r;
    }
    // Only after the check, which has to judge the roughness as the caller gave it.
    w.e = workedRoughness(w.e);

    r.passages = twoPassages(r.reports, unit, p);
    // Stops here because the ratio is about to become the chart's argument, and Co may be divided
    // by its square.
    if (overflowed(r.passages)) {
        r.reports.add(overflowReport(unit));
        return r;
    }
    // For a ratio below 0.01 this is already the held 0.01, the first row of the chart, so a very
    // small orifice is read at that row.
    const float ratio = r.passages.ratios.areaRatio;
    const float Co = lookupValue(r.reports, chartOf(kOrificeChart), ratio, place.site, place.column);
    const float beta4 = r.passages.ratios.ratioSquared;
    // Moving a coefficient to the smaller area multiplies it by (a1/a2)², and moving it to the
    // larger one divides by it. At a1/a2 = 0.4 the square is 0.16: in the run Co2 = 7.5 gives Co1
    // = 1.2, while at the exit Co1 = 1 gives Co2 = 6.25.
    r.Co1 = place.atDuct ? Co * beta4 : Co;
    r.Co2 = place.atDuct ? Co : Co / beta4;
    referToPassages(r, w.e);
    // Relative roughness and lengths are formed after the check of the sections, so they need one
    // of their own. The values stay in the result beside the report.
    if (!allFinite({r.at1.eD, r.at2.eD}) || !allShowable({r.length1.EqvL, r.length2.EqvL}))
        r.reports.add(overflowReport(unit));
    return r;
}

namespace {

// Listed in the order in which outputsOf gives the values: the duct comes before the orifice in
// each pair of dimensions.
constexpr OutputSpec kOutputs[] = {
    {"d2", "duct: depth, or diameter", Quantity::Length},
    {"d1", "orifice: depth, or diameter", Quantity::Length},
    {"w2", "duct width (0 if circular)", Quantity::Length},
    {"w1", "orifice width (0 if circular)", Quantity::Length},
    {"Hyd2", "hydraulic diameter of the duct", Quantity::Length},
    {"Hyd1", "hydraulic diameter of the orifice", Quantity::Length},
    {"d1_d2", "diameter ratio, the square root of a1/a2", Quantity::None},
    {"a2", "duct area", Quantity::Area},
    {"a1", "orifice area", Quantity::Area},
    {"a1_a2", "area ratio a1/a2 as worked out (at least 0.01)", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"Re", "Reynolds number the data hold for (at least)", Quantity::None},
    {"eD1", "relative roughness at Hyd1", Quantity::None},
    {"fT1", "friction factor at Hyd1", Quantity::None},
    {"Co1", "loss coefficient referred to the orifice", Quantity::None, "a1"},
    {"LD1", "equivalent length in Hyd1 diameters", Quantity::None},
    {"EqvL1", "equivalent length at Hyd1", Quantity::Distance},
    {"eD2", "relative roughness at Hyd2", Quantity::None},
    {"fT2", "friction factor at Hyd2", Quantity::None},
    {"Co2", "loss coefficient referred to the duct", Quantity::None, "a2"},
    {"LD2", "equivalent length in Hyd2 diameters", Quantity::None},
    {"EqvL2", "equivalent length at Hyd2", Quantity::Distance},
};
constexpr int32_t kCo2 = outputNamed(kOutputs, "Co2");

// Flattens a result into the order of kOutputs. The Reynolds number is the constant
// kOrificeReynolds at every place, not something worked out from the inputs.
Evaluation outputsOf(const OrificeResult& r) {
    const PassageDimensions& p = r.worked.passages;
    const TwoPassages& s = r.passages;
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
                               kOrificeReynolds,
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

// Instantiated once per place, because an entry's compute takes only the values. v[1] to v[4] fill
// PassageDimensions in its declared order d1, w1, d2, w2, so reordering that struct would silently
// swap inputs.
template <OrificePlace Place>
Evaluation compute(std::span<const float> v) {
    return withChoice(kInputs[0], v[0], [&](int32_t section) {
        return outputsOf(orifice({Place, {static_cast<CrossSection>(section), v[1], v[2], v[3], v[4]}, v[5]}));
    });
}

constexpr std::string_view kEntranceSource = "1989 ASHRAE Handbook, Fundamentals, pg. 32.28, par. 1-8";
constexpr std::string_view kRunExitSource = "1967 ASHRAE Guide and Data Book, Systems & Equipment, pg. 32, Table 4";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
// Without extern a const at namespace scope would have internal linkage and could not be named
// from another source file.
extern const Entry kORFENT{
    .code = "ORFENT",
    .pipingItem = 0,
    .ductItem = 12,
    .title = "Orifice in duct entrance",
    .source = kEntranceSource,
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = kCo2,
    .compute = compute<OrificePlace::Entrance>,
    .name = "orifice_entrance",
    .method = "Co2 (referred to the duct) read from the chart against a1/a2; Co1 = Co2 (a1/a2)^2",
};
extern const Entry kORFRUN{
    .code = "ORFRUN",
    .pipingItem = 0,
    .ductItem = 13,
    .title = "Orifice in duct run",
    .source = kRunExitSource,
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = kCo2,
    .compute = compute<OrificePlace::Run>,
    .name = "orifice_run",
    .method = "Co2 (referred to the duct) read from the chart against a1/a2; Co1 = Co2 (a1/a2)^2",
};
// The coefficient shown is still Co2, as for the other two places, so here it is the converted
// value: 1 / 0.25 = 4 at a1/a2 = 0.5.
extern const Entry kORFXIT{
    .code = "ORFXIT",
    .pipingItem = 0,
    .ductItem = 14,
    .title = "Orifice in duct exit",
    .source = kRunExitSource,
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = kCo2,
    .compute = compute<OrificePlace::Exit>,
    .name = "orifice_exit",
    .method = "Co1 = 1.0 (referred to the orifice) at every a1/a2; Co2 = Co1 / (a1/a2)^2",
};
}  // namespace detail

}  // namespace vantrosk
