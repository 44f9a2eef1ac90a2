#include "vantrosk/piping/swing_foot.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;

SeatedValveResult swingFoot(const SwingFootInputs& inputs) {
    const SeatedValveInputs& in = inputs.valve;
    SeatedValveResult r;
    seatedValveFriction(r, in);
    r.a2 = limitResult(r.a2);
    r.a3 = limitResult(r.a3);
    r.ratios = BETA(r.reports, r.a2, r.a1);
    r.Kt1 = in.LD * r.at1.fT;
    r.Kt2 = r.Kt1 / r.ratios.ratioSquared;
    referToValveAndPipe(r, in);
    reportOverflow(r, inputs.kind == SwingFootValve::SwingCheck ? "SWGCHK" : "FTSVLV");
    return r;
}

UptakeDiameters uptakeAnswer(float answer, float d1, float d2) {
    UptakeDiameters u{d1, d2, false};
    if (answer != 0.0f) u.d2 = answer;
    u.valid = u.d2 >= kTiny;
    if (u.valid) u.d1 = u.d2;
    return u;
}

}  // namespace vantrosk
