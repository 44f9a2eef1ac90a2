#include "vantrosk/duct/bends_rectangular.h"

#include <algorithm>
#include <cmath>

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/duct_entries.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/lookup.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/two_way_chart.h"

namespace vantrosk {
using namespace detail;
namespace {

// log10(r/d) of the radius chart's columns: r/d 0.5, 0.75, 0.85, 1.0, 1.5,
// 2.0, 3.0.
constexpr float kRadiusGrid[7] = {-0.3011f, -0.1249f, -0.0706f, 0.0f, 0.1761f, 0.3011f, 0.4772f};

// Radius bends: log10(w/d), then log10(Co') at each r/d of the grid.
constexpr float kRadiusChart[13][8] = {
    {-0.9030f, 0.1303f, -0.2291f, -0.4260f, -0.5607f, -0.6421f, -0.6990f, -0.7167f},
    {-0.3979f, 0.1173f, -0.2676f, -0.4685f, -0.5935f, -0.6799f, -0.7305f, -0.7520f},
    {-0.1249f, 0.0969f, -0.3233f, -0.5229f, -0.6021f, -0.7328f, -0.7825f, -0.8013f},
    {0.0f, 0.0755f, -0.3565f, -0.5591f, -0.6778f, -0.7645f, -0.8125f, -0.8312f},
    {0.0970f, 0.0512f, -0.3820f, -0.5867f, -0.7055f, -0.8000f, -0.8462f, -0.8617f},
    {0.1761f, 0.0294f, -0.3925f, -0.6021f, -0.7270f, -0.8225f, -0.8665f, -0.8894f},
    {0.3011f, 0.0043f, -0.4089f, -0.6198f, -0.7447f, -0.8477f, -0.8861f, -0.9119f},
    {0.3980f, -0.0022f, -0.4101f, -0.6180f, -0.7435f, -0.8539f, -0.8877f, -0.9119f},
    {0.4772f, 0.0043f, -0.4089f, -0.6144f, -0.7447f, -0.8477f, -0.8861f, -0.9066f},
    {0.6021f, 0.0253f, -0.3979f, -0.6021f, -0.7282f, -0.8327f, -0.8697f, -0.8928f},
    {0.6990f, 0.0453f, -0.3872f, -0.5850f, -0.7100f, -0.8167f, -0.8539f, -0.8745f},
    {0.9031f, 0.1038f, -0.3468f, -0.5376f, -0.6635f, -0.7645f, -0.8027f, -0.8239f},
    {1.2042f, 0.1847f, -0.2652f, -0.4498f, -0.5686f, -0.6576f, -0.6990f, -0.7212f},
};

// log10(Theta) of the mitre chart's columns: 10, 20, 30, 45, 60, 75, 90
// degrees. A smaller angle is held at the first: the chart gives no value
// below it, and no smaller mitre loses more than one of 10 degrees.
constexpr float kAngleGrid[7] = {1.0f, 1.3011f, 1.4772f, 1.6533f, 1.7782f, 1.8751f, 1.9543f};
constexpr float kSmallestMitreAngle = 10.0f;

// Mitre bends: log10(w/d), then log10(Co') at each angle of the grid. At
// w/d = 1.25 and 10 degrees the chart as published reads -1.6536, out of line
// between -1.6635 (w/d = 1.0) and -1.6861 (1.5) in a column that otherwise
// falls steadily; it is taken as -1.6759, in line (linear in the logarithms)
// with those two.
constexpr float kMitreChart[13][8] = {
    {-0.9030f, -1.6289f, -1.0969f, -0.7447f, -0.4123f, -0.2111f, -0.0362f, 0.1303f},
    {-0.3979f, -1.6383f, -1.0958f, -0.7520f, -0.4353f, -0.2366f, -0.0655f, 0.1038f},
    {-0.1249f, -1.6478f, -1.1192f, -0.7696f, -0.4559f, -0.2596f, -0.0862f, 0.0770f},
    {0.0f, -1.6635f, -1.1308f, -0.7799f, -0.4698f, -0.2708f, -0.0969f, 0.0645f},
    {0.0970f, -1.6759f, -1.1427f, -0.7905f, -0.4789f, -0.2798f, -0.1079f, 0.0550f},
    {0.1761f, -1.6861f, -1.1549f, -0.8013f, -0.4868f, -0.2907f, -0.1192f, 0.0453f},
    {0.3011f, -1.7033f, -1.1772f, -0.8210f, -0.5031f, -0.3072f, -0.1337f, 0.0294f},
    {0.3980f, -1.7212f, -1.1938f, -0.8371f, -0.5157f, -0.3233f, -0.1457f, 0.0128f},
    {0.4772f, -1.7423f, -1.2097f, -0.8508f, -0.5287f, -0.3325f, -0.1580f, 0.0f},
    {0.6021f, -1.7721f, -1.2457f, -0.8794f, -0.5528f, -0.3565f, -0.1791f, -0.0223f},
    {0.6990f, -1.7986f, -1.2741f, -0.9048f, -0.5727f, -0.3788f, -0.2007f, -0.0410f},
    {0.9031f, -1.8697f, -1.3449f, -0.9666f, -0.6326f, -0.4377f, -0.2581f, -0.0969f},
    {1.0f, -1.9172f, -1.3872f, -1.0f, -0.6655f, -0.4685f, -0.2848f, -0.1278f},
};

// log10(Theta), log10(KTh): Theta 0.000001 (standing for KTh near 0), 20, 60,
// 90, 130, 150, 180 degrees.
constexpr float kAngleFactorChart[7][2] = {
    {-6.0f, -6.0f},     {1.3010f, -0.5086f}, {1.7782f, -0.1079f}, {1.9542f, 0.0f},
    {2.1139f, 0.0792f}, {2.1761f, 0.1072f},  {2.2553f, 0.1461f},
};

// log10(Re), then log10(KRe) for r/d below 0.75 (every mitre included) and
// for r/d of 0.75 or more: Re 10,000, 30,000, 60,000, 100,000, 140,000,
// 200,000, 1,000,000.
constexpr float kReynoldsChart[7][3] = {
    {4.0f, 0.1461f, 0.3010f}, {4.4771f, 0.0755f, 0.2148f}, {4.7782f, 0.0374f, 0.1644f}, {5.0f, 0.0170f, 0.1139f},
    {5.1461f, 0.0f, 0.0607f}, {5.3010f, 0.0f, 0.0f},       {6.0f, 0.0f, 0.0f},
};

constexpr LookupSite kRadiusRowSite{"RCTBND", "log(w/d)", "log(Co')", 1301};
constexpr LookupSite kRadiusSite{"RCTBND", "log(r/d)", "log(Co')", 1311};
constexpr LookupSite kAngleFactorSite{"RCTBND", "log(theta)", "log(KTh)", 1312};
constexpr LookupSite kMitreRowSite{"RCTBND", "log(w/d)", "log(Co')", 1401};
constexpr LookupSite kMitreSite{"RCTBND", "log(theta)", "log(Co')", 1411};
constexpr LookupSite kReynoldsSite{"RCTBND", "log(Re)", "log(KRe)", 1501};

// KRe. Below r/d = 0.75 the factor falls to 1 at 140,000; from 0.75 on it
// goes on falling to 1 at 200,000 (the limit the prompt names), so it is read
// from the chart up to there and is 1 from there on. Below 10,000 it is 1.6, except that from r/d = 0.75
// on the chart already gives 2.0 at 10,000, and a smaller Reynolds number
// keeps that.
float reynoldsFactor(Reports& reports, float rd, float Re) {
    const bool wideRadius = rd >= 0.75f;
    const int32_t column = wideRadius ? 2 : 1;
    if (Re < 10000.0f) return wideRadius ? powf(10.0f, kReynoldsChart[0][column]) : 1.6f;
    if (wideRadius ? Re >= 200000.0f : Re > 140000.0f) return 1.0f;
    return powf(10.0f, lookupValue(reports, chartOf(kReynoldsChart), log10f(Re), kReynoldsSite, column));
}

constexpr std::string_view kUnit = "RCTBND";

constexpr InputSpec kInputs[] = {
    {"d", "passage depth, in the plane of the bend", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"w", "passage width", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"r", "bend (duct centre-line) radius; r/d below 0.5 makes a mitre", Quantity::Length, Domain::NonNegative, 0.0f,
     kUnbounded, NAN},
    {"re", "Reynolds number", Quantity::None, Domain::NonNegative, 5000.0f, kUnbounded, 5000.0f},
    {"theta", "bend angle (a mitre's held to 10 ... 90)", Quantity::Angle, Domain::NonNegative, 0.0f, 180.0f, 90.0f},
    kRoughnessInput,
};

}  // namespace

float detail::angleFactor(Reports& reports, float theta, const LookupSite& site) {
    if (theta == 90.0f) return 1.0f;
    return powf(10.0f, lookupValue(reports, chartOf(kAngleFactorChart), log10f(theta), site, 1));
}

RectangularBendResult rectangularBend(const RectangularBendInputs& in) {
    RectangularBendResult r;
    if (!checkInputs(r.reports, kUnit, kInputs, {in.d, in.w, in.r, in.Re, in.theta, in.e})) return r;
    RectangularBendInputs& w = r.worked;
    w = in;
    w.r = raisedToTiny(in.r);
    const float d = w.d;
    r.wd = held(r.reports, kUnit, "w/d", w.w / d, 0.125f, 10.0f);
    r.rd = held(r.reports, kUnit, "r/d", w.r / d, 0.0f, 3.0f);
    r.kind = bendKind(r.rd);
    w.theta = heldBendAngle(r.reports, kUnit, r.kind, in.theta);
    w.Re = heldReynolds(r.reports, kUnit, in.Re);
    w.e = workedRoughness(w.e);
    if (r.kind == BendKind::Radius) {
        const TwoWayChart chart{chartOf(kRadiusChart), kRadiusGrid};
        r.row = chartRow(r.reports, chart, heldToRows(chart.rows, log10f(r.wd)), kRadiusRowSite);
        r.reportsBeforeRow = r.reports.size();
        r.CoBase = powf(10.0f, rowValue(r.reports, r.row, log10f(r.rd), kRadiusSite));
        r.KTh = angleFactor(r.reports, w.theta, kAngleFactorSite);
    } else {
        r.rd = 0.5f;
        w.r = 0.5f * d;
        w.theta = heldAs(r.reports, kUnit, "theta", w.theta, std::max(w.theta, kSmallestMitreAngle));
        const TwoWayChart chart{chartOf(kMitreChart), kAngleGrid};
        r.row = chartRow(r.reports, chart, heldToRows(chart.rows, log10f(r.wd)), kMitreRowSite);
        r.reportsBeforeRow = r.reports.size();
        r.CoBase = powf(10.0f, rowValue(r.reports, r.row, log10f(w.theta), kMitreSite));
    }
    r.KRe = reynoldsFactor(r.reports, r.rd, w.Re);
    r.Co = r.CoBase * r.KTh * r.KRe;
    r.a = d * w.w;
    r.Hyd = 4.0f * r.a / (2.0f * (w.w + d));
    r.f = friction(r.reports, w.e, r.Hyd);
    if (!allFinite({r.a, r.Hyd, r.Co * r.Hyd})) r.reports.add(overflowReport(kUnit));
    r.length = equivalentLength(r.Co, r.Hyd, r.f.fT);
    return r;
}

namespace {

constexpr OutputSpec kOutputs[] = {
    {"kind", "bend: 1 radius, 2 mitre", Quantity::None},
    {"w", "passage width", Quantity::Length},
    {"d", "passage depth", Quantity::Length},
    {"w_d", "aspect ratio as worked out, 0.125 ... 10", Quantity::None},
    {"Hyd", "hydraulic diameter", Quantity::Length},
    {"a", "duct area", Quantity::Area},
    {"r", "bend radius as worked out (d/2 for a mitre)", Quantity::Length},
    {"r_d", "radius ratio as worked out: held to 3.0, 0.5 for a mitre", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"theta", "bend angle as worked out", Quantity::Angle},
    {"Re", "Reynolds number as worked out", Quantity::None},
    {"eD", "relative roughness at Hyd", Quantity::None},
    {"fT", "friction factor at Hyd", Quantity::None},
    {"CoBase", "Co', read from the chart", Quantity::None},
    {"Co", "loss coefficient", Quantity::None, "a"},
    {"LD", "equivalent length in Hyd diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};

Evaluation compute(std::span<const float> v) {
    const RectangularBendResult r = rectangularBend({v[0], v[1], v[2], v[3], v[4], v[5]});
    const RectangularBendInputs& w = r.worked;
    return outputs(r.reports, {static_cast<float>(r.kind), w.w, w.d, r.wd, r.Hyd, r.a, w.r, r.rd, w.e, w.theta, w.Re,
                               r.f.eD, r.f.fT, r.CoBase, r.Co, r.length.LD, r.length.EqvL});
}

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kRCTBND{
    .code = "RCTBND",
    .pipingItem = 0,
    .ductItem = 2,
    .title = "Rectangular radius or mitre bend",
    .source = "1989 ASHRAE Handbook, Fundamentals, pg. 32.21, par. 3-5, 6",
    .inputs = kInputs,
    .outputs = kOutputs,
    .coefficient = outputNamed(kOutputs, "Co"),
    .compute = compute,
    .name = "bend_rectangular",
    .method =
        "radius bend: Co = Co'(w/d, r/d) KTh(Theta) KRe(Re); mitre bend: Co = Co'(w/d, Theta) KRe(Re); Co' from "
        "two-way ASHRAE charts read in two stages in log-log form",
};
}  // namespace detail

}  // namespace vantrosk
