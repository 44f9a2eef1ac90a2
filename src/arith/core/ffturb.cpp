#include "vantrosk/core/ffturb.h"

#include <cmath>

#include "vantrosk/detail/lookup.h"

namespace vantrosk {
using namespace detail;
namespace {

// log10(e/D), log10(fT)
constexpr float kFrictionChart[8][2] = {
    {-7.0f, -2.25f}, {-6.0f, -2.19f}, {-5.0f, -2.08f}, {-4.0f, -1.92f},
    {-3.0f, -1.70f}, {-2.0f, -1.42f}, {-1.0f, -1.08f}, {0.0f, 0.67f},
};

constexpr Chart kChart = chartOf(kFrictionChart);
static_assert(kChart.ordered);

constexpr LookupSite kSite{"FFTURB", "Log10 RR", "Log10 fT", 11};

}  // namespace

float FFTURB(Reports& reports, float relativeRoughness) {
    float rr = relativeRoughness;
    if (rr < 1.0E-07f) {
        rr = 1.0E-07f;
        reports.add({.kind = Report::Kind::RoughnessFloor, .unit = "FFTURB", .x = relativeRoughness});
    }
    const float logRR = log10f(rr);
    return powf(10.0f, lookupValue(reports, kChart, logRR, kSite, 1));
}

}  // namespace vantrosk
