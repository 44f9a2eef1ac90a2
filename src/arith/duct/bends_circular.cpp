#include "vantrosk/duct/bends_circular.h"
#include "vantrosk/detail/lookup.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"

#include <algorithm>
#include <cmath>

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

float chartFactor(Reports& reports, const Chart& chart, float x, const LookupSite& site) {
    return powf(10.0f, lookupReported(reports, chart, log10f(x), site, 1).y.value[1]);
}

}  // namespace

CircularBendResult circularBend(const CircularBendInputs& in) {
    const float d = in.d, theta = in.theta;
    CircularBendResult r;
    r.rd = std::min(in.r / d, 6.0f);
    r.kind = bendKind(r.rd);
    if (r.kind == BendKind::Radius) {
        r.CoBase = chartFactor(r.reports, chartOf(kRadiusChart), r.rd, kRadiusSite);
        if (theta != 90.0f) r.Ka = chartFactor(r.reports, chartOf(kAngleChart), theta, kAngleSite);
        r.Co = r.CoBase * r.Ka;
    } else {
        r.rd = 0.5f;
        r.CoBase = powf(10.0f, kMitreSlope * log10f(theta) + kMitreIntercept);
        if (in.Re < 10000.0f) {
            r.KRe = 1.6f;
        } else if (in.Re <= 140000.0f) {
            r.KRe = chartFactor(r.reports, chartOf(kReynoldsChart), in.Re, kReynoldsSite);
        }
        r.Co = r.CoBase * r.KRe;
    }
    r.a = d * d * 3.14159f * 0.25f;
    r.f = friction(r.reports, in.e, d);
    if (!allFinite({r.a, r.Co * d})) r.reports.add(overflowReport("CRCBND"));
    r.length = equivalentLength(r.Co, d, r.f.fT);
    return r;
}

}  // namespace vantrosk
