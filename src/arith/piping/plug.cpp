#include "vantrosk/piping/plug.h"

#include <cmath>
#include <string>

#include "vantrosk/core/formulas.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;
namespace {

// The valve's own equivalent length in diameters; 0 (none) for an undefined
// position.
float valveLD(PlugPosition position) {
    switch (position) {
        case PlugPosition::StraightWay: return 18.0f;
        case PlugPosition::ThreeWayThrough: return 30.0f;
        case PlugPosition::ThreeWaySide: return 90.0f;
        case PlugPosition::Undefined: break;
    }
    return 0.0f;
}

}  // namespace

PlugPosition plugPosition(int32_t answer) {
    if (answer < 1 || answer > 3) return PlugPosition::Undefined;
    return static_cast<PlugPosition>(answer);
}

PlugValveResult plugValve(const PlugValveInputs& in) {
    const float d2 = in.d2, a1 = in.a1, e = in.e;
    PlugValveResult r;
    r.d1 = sqrtf(4.0f * a1 * 0.3183101f);
    r.a2 = circleArea(d2);
    const float valveLength = valveLD(in.position);
    r.computed = valveLength > 0.0f;
    if (r.computed) {
        r.at1 = friction(r.reports, e, r.d1);
        r.at2 = friction(r.reports, e, d2);
    }
    r.ratios = BETA(r.reports, r.a2, a1);
    r.reducedOpening = r.ratios.diameterRatio < 1.0f;
    if (r.computed) {
        r.Kt1 = valveLength * r.at1.fT;
        const float beta4 = r.ratios.ratioSquared, beta2 = r.ratios.areaRatio;
        r.Kt2 = r.reducedOpening ? FORM6(r.Kt1, beta4, beta2, 0.0f).K2 : r.Kt1;
        r.length2 = equivalentLength(r.Kt2, d2, r.at2.fT);
    }
    // A huge opening or pipe overflows its diameter or area, and the ratios
    // of the two are then no number. What is referred to d2 may be
    // infinite: the loss of a vanishing opening.
    if (!allFinite({r.d1, r.a2, r.ratios.diameterRatio, r.ratios.areaRatio, r.ratios.ratioSquared, r.at1.eD, r.at1.fT,
                    r.at2.eD, r.at2.fT}) ||
        !allShowable({r.Kt1, r.Kt2, r.length2.LD, r.length2.EqvL})) {
        r.reports.add(overflowReport("PLGVLV"));
    }
    return r;
}

}  // namespace vantrosk
