/*
 * Finds the loss of a bend from tabulated L/D. The inputs are checked, the angle is held where the
 * mitre chart is used, friction supplies fT, and Kt and the equivalent length follow from the L/D
 * that is looked up. A pipe bend below its own chart is read from the mitre chart; otherwise the
 * chart's 90-degree value is scaled to the angle. The compute functions unpack a span by position,
 * so they depend on the order of the input and output tables.
 */
#include "vantrosk/piping/bends.h"

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/lookup.h"
#include "vantrosk/detail/pipe_bends.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

// Alpha (deg), L/D
constexpr float kMitreChart[7][2] = {
    {0.0f, 2.0f}, {15.0f, 4.0f}, {30.0f, 8.0f}, {45.0f, 15.0f}, {60.0f, 25.0f}, {75.0f, 40.0f}, {90.0f, 60.0f},
};

// r/d, L/D of a 90-degree bend
constexpr float kPipeBendChart[14][2] = {
    {0.5f, 30.0f}, {1.0f, 20.0f}, {1.5f, 14.0f},  {2.0f, 12.0f},  {2.5f, 11.5f},  {3.0f, 12.0f},  {4.0f, 14.0f},
    {6.0f, 19.5f}, {8.0f, 24.5f}, {10.0f, 29.5f}, {12.0f, 34.0f}, {14.0f, 38.0f}, {16.0f, 42.0f}, {20.0f, 50.0f},
};

constexpr LookupSite kMitreSite{"MITBND", "Alpha", "L/D", 11};
constexpr LookupSite kPipeBendSite{"PIPBND", "r/d", "L/D", 11};
// The mitre chart serves both units. With this site a lookup that fails inside a pipe bend is
// reported under PIPBND, not MITBND.
constexpr LookupSite kPipeBendMitreSite{"PIPBND", "Alpha", "L/D", 11};

constexpr InputSpec kDiameterInput{"d", "inside diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};

// mitreBend takes element 1 as the angle's limits, so alpha must stay second.
constexpr InputSpec kMitreInputs[] = {
    kDiameterInput,
    {"alpha", "bend angle", Quantity::Angle, Domain::NonNegative, 0.0f, kMitreMaxAngle, 90.0f},
    kRoughnessInput,
};

// The angle has no upper limit here, because whether one applies depends on r/d; pipeBend holds it
// once that ratio is known.
constexpr InputSpec kPipeBendInputs[] = {
    kDiameterInput,
    {"r", "bend radius (r/d below 0.5: a mitre bend)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded, NAN},
    {"alpha", "bend angle", Quantity::Angle, Domain::NonNegative, 0.0f, kUnbounded, 90.0f},
    kRoughnessInput,
};

// Keeps the success flag beside the value so that pipeBend can discard the coefficient of a failed
// lookup. mitreBend takes LD alone, its angle having been held to the chart.
struct ChartLD {
    float LD = 0;
    bool found = false;  // false when the lookup failed
};

// The chart's L/D at x; a failed lookup is reported at its site and leaves
// what LGRNG returned.
template <int32_t Rows>
ChartLD chartLD(Reports& reports, const LookupSite& site, const float (&chart)[Rows][2], float x) {
    // Column 0 of a chart is the x it is entered with and column 1 is L/D, hence value[1].
    const ReportedLookup l = lookupReported(reports, chartOf(chart), x, site, 1);
    return {l.y.value[1], l.found};
}

}  // namespace

MitreBendResult mitreBend(const MitreBendInputs& in) {
    MitreBendResult r;
    if (!checkInputs(r.reports, "MITBND", kMitreInputs, {in.d, in.alpha, in.e})) return r;

    // The angle is held before the lookup so that it cannot leave the chart: 120 degrees is worked
    // out at 90 and gives L/D 60, and r.worked then shows 90.
    const float d = in.d, alpha = held(r.reports, "MITBND", kMitreInputs[1], in.alpha), e = workedRoughness(in.e);
    r.worked = {d, alpha, e};
    r.a = circleArea(d);
    r.at = friction(r.reports, e, d);
    r.LD = chartLD(r.reports, kMitreSite, kMitreChart, alpha).LD;
    // At 45 degrees L/D is 15, so an fT of 0.02 gives Kt = 0.3.
    r.Kt = r.LD * r.at.fT;
    r.EqvL = equivalentLength(r.Kt, d, r.at.fT).EqvL;
    if (!allFinite({r.a, r.at.eD, r.Kt, r.EqvL})) r.reports.add(overflowReport("MITBND"));
    return r;
}

PipeBendResult pipeBend(const PipeBendInputs& in) {
    PipeBendResult r;
    if (!checkInputs(r.reports, "PIPBND", kPipeBendInputs, {in.d, in.r, in.alpha, in.e})) return r;

    const float d = in.d, e = workedRoughness(in.e);
    // d has passed the check for a positive value, so this never divides by zero.
    r.rd = in.r / d;
    const bool mitre = belowPipeBendChart(r.rd);
    const float alpha = mitre ? held(r.reports, "PIPBND", "alpha", in.alpha, 0.0f, kMitreMaxAngle) : in.alpha;
    r.worked = {d, in.r, alpha, e};
    r.a = circleArea(d);
    r.at = friction(r.reports, e, d);
    const float fT = r.at.fT;
    // Heading and chart part at exactly 0.5: the kind is Mitre there, but the coefficient still
    // comes from the pipe-bend chart, whose first row is 0.5.
    r.kind = r.rd <= 0.5f ? PipeBendKind::Mitre : PipeBendKind::Pipe;
    bool found = false;
    if (mitre) {
        // Below the pipe-bend chart the bend is a mitre bend of at most 90
        // degrees, which its own chart gives whole.
        const ChartLD mitreLD = chartLD(r.reports, kPipeBendMitreSite, kMitreChart, alpha);
        found = mitreLD.found;
        r.LD = mitreLD.LD;
        r.Kt = r.LD * fT;
    } else {
        const ChartLD bend90 = chartLD(r.reports, kPipeBendSite, kPipeBendChart, r.rd);
        found = bend90.found;
        const float K90 = fT * bend90.LD;
        const float n = alpha / 90.0f;
        // With r/d 1.5 and fT 0.02, K90 is 0.28. For 180 degrees n is 2 and Kt = 0.14 + 0.0236 +
        // 0.28, about 0.444; for 45 degrees n - 1 is -0.5, so half the bracket is taken off,
        // leaving about 0.198. At 90 degrees the bracket has no share and K90 is used directly.
        r.Kt = n == 1.0f ? K90 : (n - 1.0f) * (0.5f * K90 + 0.7853975f * fT * r.rd) + K90;
        // L/D is worked back from Kt so that it describes the whole bend: about 22.2 for the
        // 180-degree case above, not the chart's 14.
        r.LD = r.Kt / fT;
    }
    if (found) {
        r.EqvL = equivalentLength(r.Kt, d, fT).EqvL;
    } else {
        // What a failed lookup leaves behind must not pass for a coefficient. EqvL needs no
        // clearing, as it still has its initial 0.
        r.Kt = r.LD = 0.0f;
    }
    if (!allFinite({r.a, r.at.eD, r.rd, r.Kt, r.LD, r.EqvL})) r.reports.add(overflowReport("PIPBND"));
    return r;
}

namespace {

// computeMitre lists its values in exactly this order. The entry finds Kt by name, so a reordering
// here must be matched in that list but not in the entry.
constexpr OutputSpec kMitreOutputs[] = {
    {"d", "inside diameter", Quantity::Length},        {"a", "area of d", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},  {"alpha", "bend angle worked out", Quantity::Angle},
    {"eD", "relative roughness", Quantity::None},      {"fT", "friction factor", Quantity::None},
    {"Kt", "loss coefficient", Quantity::None, "a"},   {"LD", "equivalent length in diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};

constexpr OutputSpec kPipeBendOutputs[] = {
    {"d", "inside diameter", Quantity::Length},
    {"r", "bend radius", Quantity::Length},
    {"r_d", "radius ratio r/d", Quantity::None},
    {"a", "area of d", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},
    {"alpha", "bend angle worked out", Quantity::Angle},
    {"eD", "relative roughness", Quantity::None},
    {"fT", "friction factor", Quantity::None},
    {"Kt", "loss coefficient of the whole bend", Quantity::None, "a"},
    {"LD", "equivalent length in diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};

Evaluation computeMitre(std::span<const float> v) {
    const MitreBendResult r = mitreBend({v[0], v[1], v[2]});
    const MitreBendInputs& w = r.worked;
    return outputs(r.reports, {w.d, r.a, w.e, w.alpha, r.at.eD, r.at.fT, r.Kt, r.LD, r.EqvL});
}

Evaluation computePipeBend(std::span<const float> v) {
    const PipeBendResult r = pipeBend({v[0], v[1], v[2], v[3]});
    // The worked inputs are listed, not those in v, so the output shows the angle and roughness
    // that the coefficient was really formed with.
    const PipeBendInputs& w = r.worked;
    return outputs(r.reports, {w.d, w.r, r.rd, r.a, w.e, w.alpha, r.at.eD, r.at.fT, r.Kt, r.LD, r.EqvL});
}

constexpr std::string_view kSource = "Crane Co., TP 410, 1988, pg. A-29";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kMITBND{
    .code = "MITBND",
    .pipingItem = 13,
    .ductItem = 0,
    .title = "Mitre bend",
    .source = kSource,
    .inputs = kMitreInputs,
    .outputs = kMitreOutputs,
    .coefficient = outputNamed(kMitreOutputs, "Kt"),
    .compute = computeMitre,
    .name = "mitre_bend",
    .method = "K = (L/D) fT, L/D read from Crane's mitre-bend chart against the angle",
};
extern const Entry kPIPBND{
    .code = "PIPBND",
    .pipingItem = 14,
    .ductItem = 0,
    .title = "Pipe bend",
    .source = kSource,
    .inputs = kPipeBendInputs,
    .outputs = kPipeBendOutputs,
    .coefficient = outputNamed(kPipeBendOutputs, "Kt"),
    .compute = computePipeBend,
    .name = "pipe_bend",
    .method =
        "K90 = (L/D) fT, L/D read from Crane's pipe-bend chart against r/d; n = alpha/90 bends: K = (n - 1)(0.5 K90 + "
        "0.7853975 fT r/d) + K90; below r/d 0.5 the mitre-bend chart",
};
}  // namespace detail

}  // namespace vantrosk
