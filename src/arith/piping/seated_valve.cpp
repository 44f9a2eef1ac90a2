#include "vantrosk/piping/seated_valve.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"


namespace vantrosk {
using namespace detail;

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

void reportOverflow(SeatedValveResult& r, std::string_view unit, std::initializer_list<float> more) {
    const bool frictionFinite =
        allFinite({r.a1, r.a2, r.a3, r.at1.eD, r.at1.fT, r.at2.eD, r.at2.fT, r.at3.eD, r.at3.fT});
    const bool ratiosFinite =
        allFinite({r.ratios.diameterRatio, r.ratios.areaRatio, r.ratios.ratioSquared, r.d2ByD3, r.a2ByA3});
    // Kt2 may be infinite, the loss of a vanishing seat referred to the
    // valve; Kt3, its share of the pipe, comes of it unbounded.
    const bool coefficientsFinite =
        allFinite({r.Kt3}) && allShowable({r.Kt1, r.Kt2, r.length2.LD, r.length2.EqvL, r.length3.LD, r.length3.EqvL});
    if (!(frictionFinite && ratiosFinite && coefficientsFinite && allFinite(more))) r.reports.add(overflowReport(unit));
}

}  // namespace vantrosk
