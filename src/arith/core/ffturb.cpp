#include "vantrosk/core/ffturb.h"

#include <algorithm>
#include <cmath>

#include "vantrosk/detail/friction_chart.h"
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

// The chart's abscissae are the whole numbers -7 to 0, one a row, so the
// rows around x follow from x itself: the first row at or above it is
// ceil(x) + 8 (for x at most 0, ceil is the truncation), as LGRNG's search
// finds it. Through any three neighbouring rows the polynomial's
// denominators are 2, -1 and 2: dividing by them is multiplying by 0.5 and
// negating, to the same bit. A value outside the chart, or on its first row,
// goes the long way, which also reports a failure.
float detail::frictionLog(Reports& reports, float x) {
    constexpr int32_t n = 8;
    if (!(x > -7.0f && x <= 0.0f)) return lookupValue(reports, kChart, x, kSite, 1);
    const auto t = [](int32_t row) { return kFrictionChart[row - 1][0]; };
    const auto f = [](int32_t row) { return kFrictionChart[row - 1][1]; };
    const int32_t j = static_cast<int32_t>(x) + n;
    if (sameAbscissa(x, t(j))) return f(j);
    // The three points from j - 2, or from j - 1 when x is strictly nearer
    // row j, but never past the chart's first or last three; worked out
    // without a branch, as which of the two is taken is as random as x.
    const int32_t upper = std::fabs(x - t(j)) < std::fabs(x - t(j - 1));
    const int32_t a = std::clamp(j - 2 + upper, 1, n - 2);
    const float x1 = t(a), x2 = t(a + 1), x3 = t(a + 2);
    const float product = (x - x1) * (x - x2) * (x - x3);
    const float w1 = product / (x - x1) * 0.5f, w2 = -(product / (x - x2)), w3 = product / (x - x3) * 0.5f;
    return w1 * f(a) + w2 * f(a + 1) + w3 * f(a + 2);
}

Chart detail::frictionChart() { return kChart; }

float FFTURB(Reports& reports, float relativeRoughness) {
    float rr = relativeRoughness;
    if (rr < 1.0E-07f) {
        rr = 1.0E-07f;
        reports.add({.kind = Report::Kind::RoughnessFloor, .unit = "FFTURB", .x = relativeRoughness});
    }
    const float logRR = log10f(rr);
    return powf(10.0f, frictionLog(reports, logRR));
}

}  // namespace vantrosk
