#include "arith/piping/seated_valve.h"

namespace vantrosk {

void seatedValveFriction(SeatedValveResult& r, const SeatedValveInputs& in) {
    r.a1 = circleArea(in.d1);
    r.at1 = friction(r.reports, in.e, in.d1);
    r.a2 = circleArea(in.d2);
    r.at2 = friction(r.reports, in.e, in.d2);
    r.a3 = circleArea(in.d3);
    r.at3 = friction(r.reports, in.e, in.d3);
}

void referToValveAndPipe(SeatedValveResult& r, const SeatedValveInputs& in) {
    r.length2 = equivalentLength(r.Kt2, in.d2, r.at2.fT);
    r.Kt3 = referredCoefficient(r.Kt2, in.d2, in.d3);
    r.length3 = equivalentLength(r.Kt3, in.d3, r.at3.fT);
    r.d2ByD3 = in.d2 / in.d3;
    r.a2ByA3 = r.a2 / r.a3;
}

}  // namespace vantrosk
