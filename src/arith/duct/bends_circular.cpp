/*
 * Works out the loss coefficient of a circular bend and offers it to the catalogue as an entry.
 * Control runs from compute, which unpacks a flat list of numbers, to circularBend and back into a
 * flat list of outputs. circularBend checks the inputs, holds them to their ranges, lets the
 * radius ratio choose between two correlations, then adds area, friction and equivalent length.
 * The charts are stored as logarithms, so values go through log10 on the way in and a power of ten
 * on the way out.
 */
#include "vantrosk/duct/bends_circular.h"

#include <cmath>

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

// log10(r/d), log10(Co') of a 90-degree radius bend: r/d 0.5, 0.75, 1.0, 1.5,
// 2.5, 6.0.
constexpr float kRadiusChart[6][2] = {
    {-0.3011f, -0.1487f}, {-0.1249f, -0.4815f}, {0.0f, -0.6576f},
    {0.1761f, -0.8239f},  {0.3979f, -0.9208f},  {0.7782f, -1.0969f},
};

// log10(Theta), log10(Ka): Theta 0 (standing for Ka = 0), 20, 60, 90, 130,
// 180 degrees.
constexpr float kAngleChart[6][2] = {
    {-9.0f, -9.0f}, {1.301f, -0.5086f}, {1.7782f, -0.1079f}, {1.9542f, 0.0f}, {2.1139f, 0.0792f}, {2.2553f, 0.1461f},
};

// log10(Re), log10(KRe) of a mitre bend: Re 10,000, 30,000, 100,000, 140,000,
// 300,000, 1,000,000.
constexpr float kReynoldsChart[6][2] = {
    {4.0f, 0.1461f}, {4.4771f, 0.0755f}, {5.0f, 0.017f}, {5.1461f, 0.0f}, {5.4771f, 0.0f}, {6.0f, 0.0f},
};

// The mitre's power law, log10(Co') = 1.8005 log10(Theta) - 3.4394: 0.08 at
// 20 degrees, 1.2 at 90.
constexpr float kMitreSlope = 1.8005f;
constexpr float kMitreIntercept = -3.4394f;

constexpr LookupSite kRadiusSite{"CRCBND", "log(r/d)", "log(Co)", 1111};
constexpr LookupSite kAngleSite{"CRCBND", "log(theta)", "log(Ka)", 1121};
constexpr LookupSite kReynoldsSite{"CRCBND", "log(Re)", "log(KRe)", 1211};

// Reads column 1 of a log-log chart at a plain x and returns a plain factor. x must be above 0 for
// its logarithm to exist.
float chartFactor(Reports& reports, const Chart& chart, float x, const LookupSite& site) {
    return powf(10.0f, lookupValue(reports, chart, log10f(x), site, 1));
}

// The order is that of the values circularBend passes to checkInputs and of the span compute
// unpacks.
constexpr InputSpec kInputs[] = {
    {"d", "inside diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"r", "bend (duct centre-line) radius; r/d below 0.5 makes a mitre", Quantity::Length, Domain::NonNegative, 0.0f,
     kUnbounded, NAN},
    {"re", "Reynolds number, read by mitre bends", Quantity::None, Domain::NonNegative, 5000.0f, kUnbounded, 5000.0f},
    {"theta", "bend angle (a mitre's held to 90)", Quantity::Angle, Domain::NonNegative, 0.0f, 180.0f, 90.0f},
    kRoughnessInput,
};

constexpr std::string_view kUnit = "CRCBND";

}  // namespace

// Order matters: the held r/d gives the kind, the kind gives the angle's range, and only then can
// a chart or the power law be read.
CircularBendResult circularBend(const CircularBendInputs& in) {
    CircularBendResult r;
    if (!checkInputs(r.reports, kUnit, kInputs, {in.d, in.r, in.Re, in.theta, in.e})) return r;
    CircularBendInputs& w = r.worked;
    w = in;
    w.r = raisedToTiny(in.r);
    // 6.0 is the last point of the radius chart; its stored logarithm, 0.7782, is rounded up, so
    // the held ratio still falls inside.
    r.rd = held(r.reports, kUnit, "r/d", w.r / w.d, 0.0f, 6.0f);
    r.kind = bendKind(r.rd);
    w.theta = heldBendAngle(r.reports, kUnit, r.kind, in.theta);
    w.e = workedRoughness(w.e);
    const float d = w.d, theta = w.theta;
    if (r.kind == BendKind::Radius) {
        w.Re = 0.0f;
        r.CoBase = chartFactor(r.reports, chartOf(kRadiusChart), r.rd, kRadiusSite);
        // At exactly 90 degrees Ka keeps its default of 1, free of the rounding in the chart's
        // logarithms. With r/d = 1.0 and 60 degrees, Co' is 0.22 and Ka 0.78, so Co is about 0.17.
        if (theta != 90.0f) r.Ka = chartFactor(r.reports, chartOf(kAngleChart), theta, kAngleSite);
        r.Co = r.CoBase * r.Ka;
    } else {
        w.Re = heldReynolds(r.reports, kUnit, in.Re);
        // Set only after the kind is chosen, since bendKind would take 0.5 for a radius bend.
        r.rd = 0.5f;
        // At 45 degrees the exponent is 1.8005 × 1.6532 - 3.4394 = -0.4628, giving Co' of about
        // 0.34.
        r.CoBase = powf(10.0f, kMitreSlope * log10f(theta) + kMitreIntercept);
        // The chart starts at 10,000, so smaller Reynolds numbers take a fixed 1.6. Above 140,000
        // neither branch runs and KRe stays at its default of 1.
        if (w.Re < 10000.0f) {
            r.KRe = 1.6f;
        } else if (w.Re <= 140000.0f) {
            r.KRe = chartFactor(r.reports, chartOf(kReynoldsChart), w.Re, kReynoldsSite);
        }
        r.Co = r.CoBase * r.KRe;
    }
    r.a = circularSection(d).a;
    r.f = friction(r.reports, w.e, d);
    // Valid inputs can still overflow a float: a diameter of 1e20 squares to 1e40, beyond the
    // largest float of about 3.4e38.
    if (!allFinite({r.a, r.Co * d})) r.reports.add(overflowReport(kUnit));
    r.length = equivalentLength(r.Co, d, r.f.fT);
    return r;
}

namespace {

// Row order must match the list compute builds, as the values carry no names of their own.
constexpr OutputSpec kOutputs[] = {
    {"kind", "bend: 1 radius, 2 mitre", Quantity::None},
    {"d", "inside diameter", Quantity::Length},
    {"r", "bend radius as worked out", Quantity::Length},
    {"r_d", "radius ratio as worked out: held to 6.0, 0.5 for a mitre", Quantity::None},
    {"a", "duct area", Quantity::Area},
    {"Re", "Reynolds number as worked out (0 for a radius bend)", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"theta", "bend angle as worked out", Quantity::Angle},
    {"eD", "relative roughness", Quantity::None},
    {"fT", "friction factor", Quantity::None},
    {"CoBase", "Co', of a 90-degree radius bend or of the mitre", Quantity::None},
    {"Co", "loss coefficient", Quantity::None, "a"},
    {"LD", "equivalent length in diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};

Evaluation compute(std::span<const float> v) {
    const CircularBendResult r = circularBend({v[0], v[1], v[2], v[3], v[4]});
    const CircularBendInputs& w = r.worked;
    return outputs(r.reports, {static_cast<float>(r.kind), w.d, w.r, r.rd, r.a, w.Re, w.e, w.theta, r.f.eD, r.f.fT,
                               r.CoBase, r.Co, r.length.LD, r.length.EqvL});
}

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kCRCBND{
    .code = "CRCBND",
    .pipingItem = 0,
    .ductItem = 1,
    .title = "Circular radius or mitre bend",
    .source = "1989 ASHRAE Handbook, Fundamentals, pg. 32.31, par. 3-1, 3",
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = outputNamed(kOutputs, "Co"),
    .compute = compute,
    .name = "bend_circular",
    .method =
        "radius bend: Co = Co'(r/d) Ka(Theta) from the ASHRAE charts; mitre bend: Co = Co'(Theta) KRe(Re), a power law "
        "in the angle",
};
}  // namespace detail

}  // namespace vantrosk
