#include "vantrosk/duct/bends_vaned_splitter.h"

#include <cmath>
#include <span>
#include <string_view>

#include "vantrosk/core/area_ratios.h"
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

// A chart value that stands apart from its neighbours as a slip is mended
// (each is named at its chart): a lost sign is restored; any other slip is
// taken as the value in line (linear in the logarithms) with its two
// neighbours in its column, the direction the first stage reads.

// log10(r/d1) of the splitter charts' columns: r/d1 0.5, 0.55, 0.6, 0.65, 0.7,
// 0.8, 0.9, 1.0.
constexpr float kRadiusGrid[8] = {-0.3011f, -0.2596f, -0.2218f, -0.1870f, -0.1549f, -0.0969f, -0.0457f, 0.0f};

// One splitter: log10(w/d1), then log10(Co') at each r/d1 of the grid.
constexpr float kOneSplitterChart[14][9] = {
    {-0.9030f, 0.1461f, -0.0809f, -0.2480f, -0.3716f, -0.4685f, -0.6289f, -0.7520f, -0.8861f},
    {-0.6020f, -0.0809f, -0.2840f, -0.4481f, -0.5528f, -0.6576f, -0.8239f, -0.9431f, -1.0630f},
    {-0.3010f, -0.1549f, -0.3925f, -0.5638f, -0.6819f, -0.7905f, -0.9586f, -1.0706f, -1.2041f},
    {-0.1249f, -0.1427f, -0.3872f, -0.5918f, -0.7258f, -0.8386f, -1.0177f, -1.1367f, -1.2757f},
    {0.0f, -0.1192f, -0.3665f, -0.5901f, -0.7399f, -0.8539f, -1.0458f, -1.1772f, -1.3143f},
    {0.0970f, -0.0862f, -0.3372f, -0.5768f, -0.7375f, -0.8539f, -1.0630f, -1.2041f, -1.3429f},
    {0.1761f, -0.0555f, -0.3098f, -0.5607f, -0.7258f, -0.8477f, -1.0655f, -1.2182f, -1.3625f},
    {0.3011f, 0.0f, -0.2596f, -0.5287f, -0.6990f, -0.8297f, -1.0655f, -1.2366f, -1.3840f},
    {0.3980f, 0.0374f, -0.2218f, -0.4949f, -0.6778f, -0.8153f, -1.0555f, -1.2366f, -1.3915f},
    {0.4772f, 0.0917f, -0.1871f, -0.4685f, -0.6536f, -0.7959f, -1.0506f, -1.2291f, -1.3872f},
    {0.6021f, 0.1614f, -0.1249f, -0.4202f, -0.6126f, -0.7696f, -1.0177f, -1.2111f, -1.3696f},
    {0.6990f, 0.2227f, -0.0757f, -0.3768f, -0.5768f, -0.7399f, -0.9935f, -1.1904f, -1.3468f},
    {0.9031f, 0.3617f, 0.0414f, -0.2757f, -0.4949f, -0.6696f, -0.9300f, -1.1337f, -1.2857f},
    {1.2042f, 0.6021f, 0.2201f, -0.1135f, -0.3468f, -0.5436f, -0.8125f, -1.0223f, -1.1739f},
};

// Two splitters, likewise. Two slips: at w/d1 = 2.5 and r/d1 = 0.65 the
// published -1.1415 makes the column zigzag (-1.1331, -1.0996, -1.1415,
// -1.0680 from w/d1 = 1.5 to 3.0); it is taken as -1.0822. At w/d1 = 1.5 and
// r/d1 = 1.0 the published -1.2255 (Co' 0.060 where its neighbours lie
// between 0.015 and 0.020) is taken as -1.7924.
constexpr float kTwoSplitterChart[14][9] = {
    {-0.9030f, -0.2218f, -0.4260f, -0.6021f, -0.7545f, -0.8697f, -1.0783f, -1.2218f, -1.2832f},
    {-0.6020f, -0.3872f, -0.5850f, -0.7645f, -0.9136f, -1.0269f, -1.2441f, -1.3925f, -1.4622f},
    {-0.3010f, -0.4498f, -0.6778f, -0.8861f, -1.0362f, -1.1561f, -1.3872f, -1.5436f, -1.6234f},
    {-0.1249f, -0.4179f, -0.6799f, -0.9318f, -1.0862f, -1.2182f, -1.4535f, -1.6153f, -1.6990f},
    {0.0f, -0.3665f, -0.6576f, -0.9450f, -1.1090f, -1.2441f, -1.4908f, -1.6576f, -1.7447f},
    {0.0970f, -0.3143f, -0.6308f, -0.9431f, -1.1337f, -1.2596f, -1.5143f, -1.6840f, -1.7760f},
    {0.1761f, -0.2636f, -0.6055f, -0.9318f, -1.1331f, -1.2668f, -1.5302f, -1.7011f, -1.7924f},
    {0.3011f, -0.1707f, -0.5654f, -0.9048f, -1.0996f, -1.2636f, -1.5391f, -1.7190f, -1.8182f},
    {0.3980f, -0.0942f, -0.5272f, -0.8794f, -1.0822f, -1.2541f, -1.5361f, -1.7167f, -1.8210f},
    {0.4772f, -0.0223f, -0.4949f, -0.8539f, -1.0680f, -1.2441f, -1.5258f, -1.7077f, -1.8153f},
    {0.6021f, 0.0969f, -0.4365f, -0.8041f, -1.0362f, -1.2204f, -1.5003f, -1.6861f, -1.7932f},
    {0.6990f, 0.2041f, -0.3872f, -0.7645f, -1.0097f, -1.1955f, -1.4763f, -1.6596f, -1.7696f},
    {0.9031f, 0.4150f, -0.2950f, -0.6696f, -0.9412f, -1.1367f, -1.4089f, -1.5901f, -1.7011f},
    {1.2042f, 0.7482f, -0.1249f, -0.5114f, -0.8268f, -1.0269f, -1.2798f, -1.4609f, -1.5719f},
};

// Three splitters, on a w/d1 grid of its own and for r/d1 0.5 to 0.65 only.
// Three slips: at w/d1 = 1.0 and r/d1 = 0.5 the published +0.5784 (Co' 3.79,
// where the column runs near 0.23 to 0.32) has lost its minus sign; at
// w/d1 = 0.25 and r/d1 = 0.6 the published -1.4763 (Co' 0.033 where its row
// and column neighbours lie between 0.046 and 0.106) is taken as -1.1757; at
// w/d1 = 8.0 and r/d1 = 0.5 the published -0.1773 (Co' 0.67, no more than at
// w/d1 = 5.0, where the column rises steadily to 1.80 at 16.0) is taken as
// 0.0014.
constexpr float kThreeSplitterChart[14][5] = {
    {-0.9030f, -0.6556f, -0.8633f, -1.0315f, -1.1938f}, {-0.6990f, -0.7122f, -0.9488f, -1.1367f, -1.2958f},
    {-0.6021f, -0.7212f, -0.9747f, -1.1757f, -1.3410f}, {-0.5229f, -0.7215f, -0.9914f, -1.2076f, -1.3516f},
    {-0.3979f, -0.7100f, -1.0f, -1.2457f, -1.4225f},    {-0.3010f, -0.6904f, -0.9957f, -1.2612f, -1.4559f},
    {-0.1249f, -0.6326f, -0.9706f, -1.2676f, -1.5017f}, {0.0f, -0.5784f, -0.9469f, -1.2612f, -1.5229f},
    {0.1761f, -0.4989f, -0.9048f, -1.2403f, -1.5302f},  {0.3010f, -0.4271f, -0.8697f, -1.2182f, -1.5200f},
    {0.4771f, -0.3224f, -0.8125f, -1.1791f, -1.4949f},  {0.6990f, -0.1707f, -0.7247f, -1.1192f, -1.4461f},
    {0.9031f, 0.0014f, -0.6345f, -1.0482f, -1.3915f},   {1.2042f, 0.2553f, -0.4855f, -0.9318f, -1.2967f},
};

// Curve ratios, one chart per splitter count: log10(r/d1) at the grid, then
// log10(CR) and log10(Rs/d1). The first row, -9.0, stands for CR = 0 and
// Rs/d1 = 0 at r/d1 = 0.5.
constexpr float kCurveRatioCharts[3][8][3] = {
    {{-0.3011f, -9.0f, -9.0f},
     {-0.2596f, -0.6615f, -1.3010f},
     {-0.2218f, -0.5200f, -1.0f},
     {-0.1870f, -0.4425f, -0.8239f},
     {-0.1549f, -0.3893f, -0.6990f},
     {-0.0969f, -0.3188f, -0.5229f},
     {-0.0457f, -0.2716f, -0.3979f},
     {0.0f, -0.2388f, -0.3010f}},
    {{-0.3011f, -9.0f, -9.0f},
     {-0.2596f, -0.4413f, -1.3010f},
     {-0.2218f, -0.3468f, -1.0f},
     {-0.1870f, -0.2950f, -0.8239f},
     {-0.1549f, -0.2596f, -0.6990f},
     {-0.0969f, -0.2125f, -0.5229f},
     {-0.0457f, -0.1871f, -0.4622f},
     {0.0f, -0.1739f, -0.3420f}},
    {{-0.3011f, -9.0f, -9.0f},
     {-0.2596f, -0.3307f, -1.3010f},
     {-0.2218f, -0.2604f, -1.0f},
     {-0.1870f, -0.2111f, -0.8239f},
     {-0.1549f, -0.1772f, -0.6990f},
     {-0.0969f, -0.1367f, -0.5229f},
     {-0.0457f, -0.1135f, -0.3979f},
     {0.0f, -0.1079f, -0.3010f}},
};

constexpr TwoWayChart kSplitterCharts[3] = {
    {chartOf(kOneSplitterChart), kRadiusGrid},
    {chartOf(kTwoSplitterChart), kRadiusGrid},
    {chartOf(kThreeSplitterChart), std::span(kRadiusGrid, 4)},
};

// Three splitters have coefficients up to r/d1 = 0.65 only; a larger radius
// is worked out, and shown, as 0.65.
constexpr float kThreeSplitterMaxRadius = 0.65f;

// Co' and r/d1 of each vane type.
struct VaneData {
    float CoBase;
    float rd;
};
constexpr VaneData kVanes[] = {{0.2f, 0.75f}, {0.1f, 0.80f}, {0.05f, 0.80f}};

constexpr float kSplitterMitreCoBase = 0.25f;

constexpr LookupSite kCurveRatioSite{"SPLBND", "log(r/d)", "log(CR)", 1301};
constexpr LookupSite kRowSite{"SPLBND", "log(w/d1)", "log(Co')", 1401};
constexpr LookupSite kRadiusSite{"SPLBND", "log(r/d)", "log(Co')", 1411};
constexpr LookupSite kAngleFactorSite{"SPLBND", "log(theta)", "log(KTh)", 1312};

constexpr Choice kVaneTypes[] = {
    {"curved_sheet", 1, "thin (curved-sheet) vanes; r/d1 set 0.75"},
    {"sharp_nosed", 2, "thick (sharp-nosed) vanes; r/d1 set 0.80"},
    {"blunt_nosed", 3, "thick (blunt-nosed) vanes; r/d1 set 0.80"},
};
constexpr Choice kSplitterCounts[] = {
    {"one", 1, "1 splitter"},
    {"two", 2, "2 splitters"},
    {"three", 3, "3 splitters"},
};

constexpr InputSpec kD1{"d1", "inlet depth", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};
constexpr InputSpec kW1{"w1", "width of inlet and outlet", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};
constexpr InputSpec kD2{"d2", "outlet depth", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};
constexpr InputSpec kTheta{"theta", "bend angle", Quantity::Angle, Domain::NonNegative, 0.0f, 180.0f, 90.0f};

constexpr InputSpec kVanedInputs[] = {
    {"vanes", "vane type", Quantity::Choice, Domain::Choice, 1.0f, 3.0f, NAN, kVaneTypes},
    kD1,
    kW1,
    kD2,
    kTheta,
    kRoughnessInput,
};
constexpr InputSpec kSplitterInputs[] = {
    {"splitters", "number of splitters", Quantity::Choice, Domain::Choice, 1.0f, 3.0f, 1.0f, kSplitterCounts},
    kD1,
    kW1,
    kD2,
    {"r", "bend (duct centre-line) radius; r/d1 below 0.5 makes a mitre", Quantity::Length, Domain::NonNegative, 0.0f,
     kUnbounded, NAN},
    kTheta,
    kRoughnessInput,
};

bool validVanes(VaneType vanes) {
    return vanes == VaneType::CurvedSheet || vanes == VaneType::SharpNosed || vanes == VaneType::BluntNosed;
}

// CR and Rs/d1 at r/d1. The first row serves only between r/d1 = 0.5 and
// 0.55: a quadratic through it and the next two points overshoots past 0.55
// (CR 1.8 at r/d1 = 0.57 for one splitter, where the chart reads 0.22 to
// 0.30), so from 0.55 on the chart is read without it.
void curveRatio(VanedSplitterResult& r, int32_t splitters) {
    const float x = log10f(r.rd);
    Chart chart = chartOf(kCurveRatioCharts[splitters - 1]);
    if (x >= chart.at(1, 0)) chart = Chart{chart.cells + chart.columns, chart.columns, chart.points - 1, chart.ordered};
    const Lookup y = lookupReported(r.reports, chart, x, kCurveRatioSite, 1).y;
    r.CR = powf(10.0f, y.value[1]);
    r.RsD = powf(10.0f, y.value[2]);
}

// Angle factor, areas, ratios and friction, the same for both entries.
void referBothWays(VanedSplitterResult& r, std::string_view unit) {
    const VanedSplitterInputs& w = r.worked;
    const float d1 = w.d1, w1 = w.w1, d2 = w.d2;
    r.KTh = angleFactor(r.reports, w.theta, kAngleFactorSite);
    r.Co1 = r.CoBase * r.KTh;
    r.a1 = d1 * w1;
    r.a2 = d2 * w1;
    r.ratios = BETA(r.reports, r.a2, r.a1);
    r.Co2 = r.Co1 / r.ratios.ratioSquared;
    r.Hyd1 = 4.0f * r.a1 / (2.0f * (w1 + d1));
    r.Hyd2 = 4.0f * r.a2 / (2.0f * (w1 + d2));
    r.at1 = friction(r.reports, w.e, r.Hyd1);
    r.at2 = friction(r.reports, w.e, r.Hyd2);
    r.length1 = {r.Co1 / r.at1.fT, r.Co1 * r.Hyd1 / (12.0f * r.at1.fT)};
    r.length2 = {r.Co2 / r.at2.fT, r.Co2 * r.Hyd2 / (12.0f * r.at2.fT)};
    if (!allFinite({r.a1, r.a2, r.Hyd1, r.Hyd2, r.ratios.areaRatio, r.Co2, r.length1.LD, r.length1.EqvL, r.length2.LD,
                    r.length2.EqvL})) {
        r.reports.add(overflowReport(unit));
    }
}

// The angle, the roughness and w/d1 as both entries first work them out.
void workedCommon(VanedSplitterResult& r, const VanedSplitterInputs& in, std::string_view unit) {
    VanedSplitterInputs& w = r.worked;
    w = in;
    w.theta = limitAngle(held(r.reports, unit, kTheta, in.theta), kTheta.hi);
    w.e = workedRoughness(w.e);
    r.wd = held(r.reports, unit, "w/d1", w.w1 / w.d1, 0.125f, 16.0f);
}

}  // namespace

VanedSplitterResult vanedBend(const VanedSplitterInputs& in) {
    VanedSplitterResult r;
    // The numbers first: a vane type of none of the cases still has its
    // bend worked through.
    if (!checkInputs(r.reports, "VANBND", std::span(kVanedInputs).subspan(1), {in.d1, in.w1, in.d2, in.theta, in.e})) {
        return r;
    }
    workedCommon(r, in, "VANBND");
    if (validVanes(in.vanes)) {
        const VaneData& vanes = kVanes[static_cast<int32_t>(in.vanes) - 1];
        r.type = static_cast<BendType>(in.vanes);
        r.CoBase = vanes.CoBase;
        r.rd = vanes.rd;
        r.worked.r = in.d1 * r.rd;
    } else {
        r.reports.add(invalidChoice("VANBND", "vanes", static_cast<float>(in.vanes)));
    }
    referBothWays(r, "VANBND");
    return r;
}

VanedSplitterResult splitterBend(const VanedSplitterInputs& in) {
    VanedSplitterResult r;
    if (!checkInputs(r.reports, "SPLBND", kSplitterInputs,
                     {static_cast<float>(in.splitters), in.d1, in.w1, in.d2, in.r, in.theta, in.e})) {
        return r;
    }
    workedCommon(r, in, "SPLBND");
    VanedSplitterInputs& w = r.worked;
    w.r = raisedToTiny(in.r);
    const int32_t splitters = in.splitters;
    r.rd = held(r.reports, "SPLBND", "r/d1", w.r / w.d1, 0.0f, splitters == 3 ? kThreeSplitterMaxRadius : 1.0f);
    r.type = static_cast<BendType>(3 + splitters);
    r.kind = bendKind(r.rd);
    if (r.kind == BendKind::Mitre) {
        r.type = BendType::OneSplitter;
        r.CoBase = kSplitterMitreCoBase;
        r.rd = 0.5f;
    } else {
        curveRatio(r, splitters);
        const TwoWayChart& chart = kSplitterCharts[splitters - 1];
        r.row = chartRow(r.reports, chart, heldToRows(chart.rows, log10f(r.wd)), kRowSite);
        r.reportsBeforeRow = r.reports.size();
        r.CoBase = powf(10.0f, rowValue(r.reports, r.row, log10f(r.rd), kRadiusSite));
    }
    referBothWays(r, "SPLBND");
    return r;
}

namespace {

constexpr OutputSpec kOutputs[] = {
    {"kind", "bend: 1 radius, 2 mitre (vanes: a mitre)", Quantity::None},
    {"w1", "width of inlet and outlet", Quantity::Length},
    {"d1", "inlet depth", Quantity::Length},
    {"w_d1", "aspect ratio as worked out, 0.125 ... 16", Quantity::None},
    {"Hyd1", "hydraulic diameter of the inlet", Quantity::Length},
    {"a1", "inlet area", Quantity::Area},
    {"r", "bend radius as worked out (d1 × r/d1 for vanes)", Quantity::Length},
    {"r_d1", "radius ratio as worked out", Quantity::None},
    {"d2", "outlet depth", Quantity::Length},
    {"Hyd2", "hydraulic diameter of the outlet", Quantity::Length},
    {"a2", "outlet area", Quantity::Area},
    {"a1_a2", "area ratio a1/a2", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"theta", "bend angle as worked out", Quantity::Angle},
    {"CR", "curve ratio of the splitters (0 for vanes and mitres)", Quantity::None},
    {"Rs_d1", "splitter radius ratio Rs/d1 (0 for vanes and mitres)", Quantity::None},
    {"eD1", "relative roughness at Hyd1", Quantity::None},
    {"fT1", "friction factor at Hyd1", Quantity::None},
    {"CoBase", "Co', of a 90-degree bend", Quantity::None},
    {"Co1", "loss coefficient referred to the inlet", Quantity::None, "a1"},
    {"LD1", "equivalent length in Hyd1 diameters", Quantity::None},
    {"EqvL1", "equivalent length at Hyd1", Quantity::Distance},
    {"eD2", "relative roughness at Hyd2", Quantity::None},
    {"fT2", "friction factor at Hyd2", Quantity::None},
    {"Co2", "loss coefficient referred to the outlet", Quantity::None, "a2"},
    {"LD2", "equivalent length in Hyd2 diameters", Quantity::None},
    {"EqvL2", "equivalent length at Hyd2", Quantity::Distance},
};
constexpr int32_t kCo1 = outputNamed(kOutputs, "Co1");

Evaluation outputsOf(const VanedSplitterResult& r) {
    const VanedSplitterInputs& w = r.worked;
    return outputs(r.reports, {static_cast<float>(r.kind),
                               w.w1,
                               w.d1,
                               r.wd,
                               r.Hyd1,
                               r.a1,
                               w.r,
                               r.rd,
                               w.d2,
                               r.Hyd2,
                               r.a2,
                               r.ratios.areaRatio,
                               w.e,
                               w.theta,
                               r.CR,
                               r.RsD,
                               r.at1.eD,
                               r.at1.fT,
                               r.CoBase,
                               r.Co1,
                               r.length1.LD,
                               r.length1.EqvL,
                               r.at2.eD,
                               r.at2.fT,
                               r.Co2,
                               r.length2.LD,
                               r.length2.EqvL});
}

Evaluation computeVaned(std::span<const float> v) {
    return withChoice(kVanedInputs[0], v[0], [&](int32_t vanes) {
        return outputsOf(vanedBend(
            {.vanes = static_cast<VaneType>(vanes), .d1 = v[1], .w1 = v[2], .d2 = v[3], .theta = v[4], .e = v[5]}));
    });
}

Evaluation computeSplitter(std::span<const float> v) {
    return withChoice(kSplitterInputs[0], v[0], [&](int32_t splitters) {
        return outputsOf(splitterBend(
            {.splitters = splitters, .d1 = v[1], .w1 = v[2], .d2 = v[3], .r = v[4], .theta = v[5], .e = v[6]}));
    });
}

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kVANBND{
    .code = "VANBND",
    .pipingItem = 0,
    .ductItem = 3,
    .title = "Vaned rectangular bend",
    .source = "SAE Aero-space Applied Thermodynamics Manual, 1962, Section 1, pg. A-35ff.",
    .inputs = kVanedInputs,
    .outputs = kOutputs,
    .coefficient = kCo1,
    .compute = computeVaned,
    .name = "bend_vaned",
    .method = "Co1 = Co' KTh with a fixed Co' and corner radius per vane type; Co2 = Co1 (a2/a1)^2",
};
extern const Entry kSPLBND{
    .code = "SPLBND",
    .pipingItem = 0,
    .ductItem = 4,
    .title = "Split rectangular bend",
    .source = "1989 ASHRAE Handbook, Fundamentals, pg. 32.32, par. 3-7, with the 1990 corrections",
    .inputs = kSplitterInputs,
    .outputs = kOutputs,
    .coefficient = kCo1,
    .compute = computeSplitter,
    .name = "bend_splitter",
    .method =
        "Co1 = Co'(w/d1, r/d1) KTh with the splitters' curve ratio CR and radius ratio Rs/d1 from the ASHRAE charts; a "
        "mitre below r/d1 0.5 with Co' = 0.25; Co2 = Co1 (a2/a1)^2",
};
}  // namespace detail

}  // namespace vantrosk
