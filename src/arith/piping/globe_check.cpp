#include "vantrosk/piping/globe_check.h"

#include <cmath>

#include "vantrosk/core/formulas.h"

namespace vantrosk {
namespace {

std::string_view unitName(GlobeCheckValve kind) {
    switch (kind) {
        case GlobeCheckValve::Globe: return "GLBVLV";
        case GlobeCheckValve::LiftCheck: return "LFTCHK";
        case GlobeCheckValve::StopCheck: break;
    }
    return "STPCHK";
}

}  // namespace

GlobeCheckResult globeCheck(const GlobeCheckInputs& inputs) {
    const SeatedValveInputs& in = inputs.valve;
    GlobeCheckResult result;
    SeatedValveResult& r = result.valve;
    seatedValveFriction(r, in);
    r.ratios = BETA(r.reports, r.a2, r.a1);
    const float beta4 = r.ratios.ratioSquared;
    r.Kt1 = in.LD * r.at1.fT;
    if (r.ratios.diameterRatio >= 1.0f) {
        r.Kt2 = r.Kt1 / beta4;
    } else {
        r.Kt2 = FORM7(r.Kt1, beta4, r.ratios.areaRatio, 0.0f).K2;
    }
    referToValveAndPipe(r, in);

    if (inputs.kind == GlobeCheckValve::Globe && r.Kt2 != 0.0f && r.Kt3 != 0.0f) {
        result.Cv2 = 29.9f * in.d2 * in.d2 / sqrtf(r.Kt2);
        result.Cv3 = 29.9f * in.d3 * in.d3 / sqrtf(r.Kt3);
    }
    reportOverflow(r, unitName(inputs.kind), {result.Cv2, result.Cv3});
    return result;
}

}  // namespace vantrosk
