#include "vantrosk/duct/orifices.h"
#include "vantrosk/detail/lookup.h"

#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;
namespace {

// a1/a2, then Co of an orifice at the duct entrance, in the run, at the exit.
// The entrance and run values are referred to the duct (a2): on the duct's
// velocity they follow the thin-orifice formula, (1 + 0.707 √(1 - f) - f)² /
// f² with f = a1/a2, within the scatter of published data. The exit values
// are referred to the orifice (a1): its velocity pressure is lost.
constexpr float kOrificeChart[11][4] = {
    {0.01f, 250.0f, 250.0f, 1.0f}, {0.05f, 200.0f, 192.0f, 1.0f}, {0.1f, 134.0f, 125.0f, 1.0f},
    {0.15f, 83.0f, 76.0f, 1.0f},   {0.2f, 55.0f, 46.5f, 1.0f},    {0.3f, 23.0f, 17.5f, 1.0f},
    {0.4f, 11.0f, 7.5f, 1.0f},     {0.6f, 3.3f, 1.7f, 1.0f},      {0.8f, 1.2f, 0.31f, 1.0f},
    {0.9f, 0.75f, 0.1f, 1.0f},     {1.0f, 0.4f, 0.0f, 1.0f},
};

struct Place {
    int32_t column;
    bool atDuct;  // the column's values are referred to a2, not a1
    LookupSite site;
};

// Every place reports a failed lookup with the entrance's message line.
constexpr Place kPlaces[] = {
    {1, true, {"ORFENT", "a1/a2", "Co", 11}},
    {2, true, {"ORFRUN", "a1/a2", "Co", 11}},
    {3, false, {"ORFXIT", "a1/a2", "Co", 11}},
};

}  // namespace

OrificeResult orifice(const OrificeInputs& in) {
    const Place& place = kPlaces[static_cast<int>(in.place)];
    OrificeResult r;
    r.passages = twoPassages(r.reports, in.passages);
    if (overflowed(r.passages)) {
        r.reports.add(overflowReport(place.site.unit));
        return r;
    }
    const float ratio = r.passages.ratios.areaRatio;
    const float Co =
        lookupReported(r.reports, chartOf(kOrificeChart), ratio, place.site, place.column).y.value[place.column];
    const float beta4 = r.passages.ratios.ratioSquared;
    r.Co1 = place.atDuct ? Co * beta4 : Co;
    r.Co2 = place.atDuct ? Co : Co / beta4;
    referToPassages(r, in.e);
    if (!allFinite({r.at1.eD, r.at2.eD}) || !allShowable({r.length1.EqvL, r.length2.EqvL}))
        r.reports.add(overflowReport(place.site.unit));
    return r;
}

}  // namespace vantrosk
