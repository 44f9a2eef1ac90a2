#include "vantrosk/piping/gate_ball.h"

#include "vantrosk/core/formulas.h"

namespace vantrosk {

bool fullBore(float d1, float d2) { return d1 == d2 || d1 <= 0.01f; }

namespace {

// The valve's own equivalent length in diameters.
float valveLD(GateBall kind) { return kind == GateBall::Gate ? 8.0f : 3.0f; }

}  // namespace

SeatedValveResult gateBallValve(const GateBallInputs& valve) {
    const SeatedValveInputs in{.LD = valveLD(valve.kind), .d1 = valve.d1, .d2 = valve.d2, .d3 = valve.d3, .e = valve.e};
    const float theta = valve.theta;
    SeatedValveResult r;
    seatedValveFriction(r, in);
    r.ratios = BETA(r.reports, r.a2, r.a1);
    const float beta = r.ratios.diameterRatio, beta2 = r.ratios.areaRatio, beta4 = r.ratios.ratioSquared;

    r.Kt1 = in.LD * r.at1.fT;
    r.Kt2 = r.Kt1;
    if (beta == 1.0f && theta == 0.0f) {
        r.Kt2 = r.Kt1 / beta4;
    } else if (beta < 1.0f && theta <= 45.0f) {
        r.Kt2 = FORM5(r.Kt1, beta4, beta2, theta).K2;
    } else if (beta < 1.0f) {
        r.Kt2 = FORM6(r.Kt1, beta4, beta2, theta).K2;
    }
    referToValveAndPipe(r, in);
    reportOverflow(r, valve.kind == GateBall::Gate ? "GATVLV" : "BALVLV");
    return r;
}

}  // namespace vantrosk
