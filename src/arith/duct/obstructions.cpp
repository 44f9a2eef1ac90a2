#include "vantrosk/duct/obstructions.h"
#include "vantrosk/detail/lookup.h"

#include <cmath>

#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;
namespace {

// b/d2, then Co2 of a bar, a cylinder and a strut.
constexpr float kObstructionChart[8][4] = {
    {0.0f, 0.0f, 0.0f, 0.0f},    {0.05f, 0.45f, 0.08f, 0.02f}, {0.1f, 0.7f, 0.2f, 0.07f},   {0.2f, 1.15f, 0.42f, 0.15f},
    {0.25f, 1.4f, 0.55f, 0.23f}, {0.4f, 2.7f, 1.28f, 0.54f},   {0.45f, 3.27f, 1.6f, 0.69f}, {0.5f, 4.0f, 2.0f, 0.9f},
};

struct Shape {
    int32_t column;
    LookupSite site;
};

// Every shape reports a failed lookup with the bar's message line.
constexpr Shape kShapes[] = {
    {1, {"BARDCT", "b/d", "Co", 11}},
    {2, {"CYLDCT", "b/d", "Co", 11}},
    {3, {"STRDCT", "b/d", "Co", 11}},
};

}  // namespace

ObstructionResult obstruction(const ObstructionInputs& in) {
    const Shape& shape = kShapes[static_cast<int>(in.shape)];
    ObstructionResult r;
    float blocked = 0;  // the obstruction's area
    if (in.section == CrossSection::Circular) {
        r.a2 = circleArea(in.d2);
        blocked = in.b * in.d2;
    } else {
        r.a2 = in.d2;
        blocked = in.b;
    }
    r.a1 = r.a2 - blocked;
    if (r.a1 < 0.0f) r.a1 = 0.0f;
    r.ratio = r.a1 / r.a2;
    const float ratioSquared = r.ratio * r.ratio;
    r.blockage = blocked / r.a2;
    r.d1 = sqrtf(4.0f * r.a1 * 0.3183101f);
    if (r.d1 < kTiny) r.d1 = kTiny;
    if (!allFinite({r.a2, blocked, r.a1, r.ratio, r.blockage, r.d1})) {
        r.reports.add(overflowReport(shape.site.unit));
        return r;
    }
    r.closed = r.a1 <= 0.0f;
    if (r.closed) return r;

    const ReportedLookup l =
        lookupReported(r.reports, chartOf(kObstructionChart), r.blockage, shape.site, shape.column);
    r.beyondChart = !l.found;
    if (r.beyondChart) return r;
    r.Co2 = l.y.value[shape.column];
    r.Co1 = r.Co2 * ratioSquared;

    r.at1 = friction(r.reports, in.e, r.d1);
    r.length1 = equivalentLength(r.Co1, r.d1, r.at1.fT);
    r.at2 = friction(r.reports, in.e, in.d2);
    r.length2 = equivalentLength(r.Co2, in.d2, r.at2.fT);
    if (!allFinite({r.at1.eD, r.at2.eD}) || !allShowable({r.length1.EqvL, r.length2.EqvL}))
        r.reports.add(overflowReport(shape.site.unit));
    return r;
}

}  // namespace vantrosk
