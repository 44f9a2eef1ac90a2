#include "vantrosk/duct/wire_screens.h"
#include "vantrosk/detail/lookup.h"

#include <algorithm>
#include <cmath>

#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/sections.h"

namespace vantrosk {
using namespace detail;
namespace {

// n, then log10 of the screen's and of the plate's chart values.
constexpr float kOpenAreaChart[10][3] = {
    {0.1f, 0.8451f, 2.2041f},   {0.2f, 0.6021f, 1.6484f},  {0.3f, 0.3979f, 1.1931f},   {0.4f, 0.2304f, 0.8573f},
    {0.5f, 0.1139f, 0.5315f},   {0.6f, -0.0088f, 0.2304f}, {0.7f, -0.1135f, -0.0757f}, {0.8f, -0.2518f, -0.4437f},
    {0.9f, -0.4202f, -0.9066f}, {1.0f, -1.0f, -1.398f},
};

constexpr float kScreenSlope = -0.5045f;
constexpr float kPlateExponent = -0.03786f;

// Both units report a failed lookup with the screen's value and message line.
constexpr LookupSite kScreenSite{"SCREEN", "n", "b", 11};
constexpr LookupSite kPlateSite{"PRFPLT", "n", "b", 11};

Lookup openAreaLookup(Reports& reports, const LookupSite& site, float n) {
    return lookupReported(reports, chartOf(kOpenAreaChart), n, site, 1).y;
}

}  // namespace

float limitOpenArea(float n) { return std::clamp(n, 0.1f, 1.0f); }

float limitThickness(float td) { return std::clamp(td, 0.015f, 0.6f); }

int32_t screenPositionChoice(int32_t answer) { return (answer < 0 || answer > 2) ? 1 : answer; }

WireScreenResult wireScreen(const WireScreenInputs& in) {
    WireScreenResult r;
    r.passages = twoPassages(r.reports, in.passages);
    r.openArea = 100.0f * in.n;
    if (overflowed(r.passages)) {
        r.reports.add(overflowReport("SCREEN"));
        return r;
    }
    const AreaRatios& ratios = r.passages.ratios;
    const bool large = in.passage == ScreenPassage::Large;
    r.passageRatio = large ? 1.0f / ratios.areaRatio : ratios.areaRatio;

    const Lookup y = openAreaLookup(r.reports, kScreenSite, in.n);
    // The chart's coefficient is referred to the passage the screen is not in.
    const float Co = powf(10.0f, (log10f(r.passageRatio) - y.value[1]) / kScreenSlope);
    r.Co1 = large ? Co : Co * ratios.ratioSquared;
    r.Co2 = large ? Co / ratios.ratioSquared : Co;
    referToPassages(r, in.e);
    if (!allFinite({r.passageRatio, r.at1.eD, r.at2.eD}) ||
        !allShowable({r.Co1, r.Co2, r.length1.EqvL, r.length2.EqvL})) {
        r.reports.add(overflowReport("SCREEN"));
    }
    return r;
}

PlateResult perforatedPlate(const PlateInputs& in) {
    PlateResult r;
    r.passage = in.section == CrossSection::Circular ? circularSection(in.d) : sectionOf(in.d, in.w);
    r.openArea = 100.0f * in.n;
    if (!allFinite({r.passage.a, r.passage.Hyd})) {
        r.reports.add(overflowReport("PRFPLT"));
        return r;
    }
    const Lookup y = openAreaLookup(r.reports, kPlateSite, in.n);
    r.Co = powf(10.0f, y.value[2] + kPlateExponent * log10f(in.td));
    r.at = friction(r.reports, in.e, r.passage.Hyd);
    r.length = equivalentLength(r.Co, r.passage.Hyd, r.at.fT);
    if (!allFinite({r.at.eD}) || !allShowable({r.length.EqvL})) r.reports.add(overflowReport("PRFPLT"));
    return r;
}

}  // namespace vantrosk
