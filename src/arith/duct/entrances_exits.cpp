#include "vantrosk/duct/entrances_exits.h"
#include "vantrosk/detail/lookup.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"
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
constexpr float kBeyondChart = 0.03f;

constexpr LookupSite kEntranceSite{"DCTENT", "r/d", "Co", 11};

// A lip counts as rounded above this corner radius (in).
constexpr float kSharpEdge = 0.001f;

float entranceCoefficient(Reports& reports, EndType type, float rd) {
    if (rd > kChartEnd) return kBeyondChart;
    const Lookup y = lookupReported(reports, chartOf(kEntranceChart), rd, kEntranceSite, kProjecting).y;
    return y.value[type == EndType::Projecting ? kProjecting : kFlush];
}

}  // namespace

DuctEndResult ductEnd(const DuctEndInputs& in) {
    DuctEndResult r;
    r.section = sectionOf(in.depth, in.width);
    if (in.end == DuctEnd::Entrance) {
        r.r = in.r;
        r.rd = in.r / r.section.Hyd;
        r.lip = in.r > kSharpEdge ? Lip::Rounded : Lip::SharpEdged;
        r.Co = entranceCoefficient(r.reports, in.type, r.rd);
    } else {
        r.Co = in.type == EndType::Projecting ? 1.0f : 0.88f;
    }
    r.friction = friction(r.reports, in.e, r.section.Hyd);
    r.length = equivalentLength(r.Co, r.section.Hyd, r.friction.fT);
    if (!allFinite({r.section.a, r.section.Hyd, r.rd, r.friction.eD}) || !allShowable({r.length.LD, r.length.EqvL})) {
        r.reports.add(overflowReport(in.end == DuctEnd::Entrance ? "DCTENT" : "DCTXIT"));
    }
    return r;
}

}  // namespace vantrosk
