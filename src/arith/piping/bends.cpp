#include "vantrosk/piping/bends.h"
#include "vantrosk/detail/lookup.h"

#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/limits.h"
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
constexpr LookupSite kPipeBendMitreSite{"PIPBND", "Alpha", "L/D", 11};

constexpr float kMitreUpTo = 0.5f;  // r/d below this is a mitre bend

struct ChartLD {
    float LD = 0;
    bool found = false;  // false when the lookup failed
};

// The chart's L/D at x; a failed lookup is reported at its site and leaves
// what LGRNG returned.
template <int32_t Rows>
ChartLD chartLD(Reports& reports, const LookupSite& site, const float (&chart)[Rows][2], float x) {
    const ReportedLookup l = lookupReported(reports, chartOf(chart), x, site, 1);
    return {l.y.value[1], l.found};
}

}  // namespace

float mitreAngle(float alpha) {
    if (alpha < 0.0f) return kTiny;
    return alpha > 90.0f ? 90.0f : alpha;
}

float bendRadius(float r) { return r < 0.0f ? kTiny : r; }

float pipeBendAngle(float alpha, float d, float r) {
    if (alpha < 0.0f) return kTiny;
    if (r / d < kMitreUpTo && alpha > 90.0f) return 90.0f;
    return alpha;
}

MitreBendResult mitreBend(const MitreBendInputs& in) {
    MitreBendResult r;
    r.a = circleArea(in.d);
    r.at = friction(r.reports, in.e, in.d);
    r.LD = chartLD(r.reports, kMitreSite, kMitreChart, in.alpha).LD;
    r.Kt = r.LD * r.at.fT;
    r.EqvL = equivalentLength(r.Kt, in.d, r.at.fT).EqvL;
    if (!allFinite({r.a, r.at.eD, r.Kt, r.EqvL})) r.reports.add(overflowReport("MITBND"));
    return r;
}

PipeBendResult pipeBend(const PipeBendInputs& in) {
    const float d = in.d;
    PipeBendResult r;
    r.a = circleArea(d);
    r.at = friction(r.reports, in.e, d);
    const float fT = r.at.fT;
    r.rd = in.r / d;
    r.kind = r.rd <= kMitreUpTo ? PipeBendKind::Mitre : PipeBendKind::Pipe;
    if (r.rd < kMitreUpTo) {
        // Below the pipe-bend chart the bend is a mitre bend of at most 90
        // degrees, which its own chart gives whole.
        const ChartLD mitre = chartLD(r.reports, kPipeBendMitreSite, kMitreChart, in.alpha);
        r.computed = mitre.found;
        r.LD = mitre.LD;
        r.Kt = r.LD * fT;
    } else {
        const ChartLD bend90 = chartLD(r.reports, kPipeBendSite, kPipeBendChart, r.rd);
        r.computed = bend90.found;
        const float K90 = fT * bend90.LD;
        const float n = in.alpha / 90.0f;
        r.Kt = n == 1.0f ? K90 : (n - 1.0f) * (0.5f * K90 + 0.7853975f * fT * r.rd) + K90;
        r.LD = r.Kt / fT;
    }
    if (r.computed) {
        r.EqvL = equivalentLength(r.Kt, d, fT).EqvL;
    } else {
        r.Kt = r.LD = 0.0f;
    }
    if (!allFinite({r.a, r.at.eD, r.rd, r.Kt, r.LD, r.EqvL})) r.reports.add(overflowReport("PIPBND"));
    return r;
}

}  // namespace vantrosk
