/*
 * Holds the steps common to valves with a seat, a valve diameter and an associated pipe. A caller
 * runs seatedValveFriction, forms the ratios, Kt1 and Kt2 in its own way, then calls
 * referToValveAndPipe and reportOverflow. All of them work on one SeatedValveResult, and
 * seatedValveOutputs finally flattens it for the catalogue.
 */
#include "vantrosk/detail/seated_valve.h"

#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk::detail {

// w has to hold the worked inputs, in which a pipe diameter of 0 has become d2; otherwise later
// divisions by d3 and a3 would fail.
void seatedValveFriction(SeatedValveResult& r, const SeatedValveInputs& w) {
    r.a1 = circleArea(w.d1);
    r.at1 = friction(r.reports, w.e, w.d1);
    r.a2 = circleArea(w.d2);
    r.at2 = friction(r.reports, w.e, w.d2);
    r.a3 = circleArea(w.d3);
    r.at3 = friction(r.reports, w.e, w.d3);
}

// Kt2, both friction factors and the areas have to be set before this call. Kt3 follows the fourth
// power of d3/d2: a pipe twice as wide multiplies Kt2 by 16.
void referToValveAndPipe(SeatedValveResult& r, const SeatedValveInputs& w) {
    r.length2 = equivalentLength(r.Kt2, w.d2, r.at2.fT);
    r.Kt3 = referredCoefficient(r.Kt2, w.d2, w.d3);
    r.length3 = equivalentLength(r.Kt3, w.d3, r.at3.fT);
    r.d2ByD3 = w.d2 / w.d3;
    // The ratio is taken from the stored areas, so a caller that limits them changes it, but not
    // d2ByD3 or Kt3.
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
    // However many values fail, one overflow report is added.
    if (!(frictionFinite && ratiosFinite && coefficientsFinite && allFinite(more))) r.reports.add(overflowReport(unit));
}

// The order has to match kSeatedValveOutputs. Kt1 and the friction at the seat are not listed.
Evaluation seatedValveOutputs(const SeatedValveResult& r, std::initializer_list<float> more) {
    const SeatedValveInputs& w = r.worked;
    Evaluation e = outputs(r.reports, {w.d1,
                                       w.d2,
                                       r.ratios.diameterRatio,
                                       w.d3,
                                       r.d2ByD3,
                                       r.a1,
                                       r.a2,
                                       r.ratios.areaRatio,
                                       r.a3,
                                       r.a2ByA3,
                                       w.e,
                                       r.theta,
                                       r.at2.eD,
                                       r.at2.fT,
                                       r.Kt2,
                                       r.length2.LD,
                                       r.length2.EqvL,
                                       r.at3.eD,
                                       r.at3.fT,
                                       r.Kt3,
                                       r.length3.LD,
                                       r.length3.EqvL});
    const Evaluation rest = outputs(r.reports, more);
    // The valve's extra values follow the shared ones; any beyond kMaxOutputs are dropped.
    for (int i = 0; i < rest.count && e.count < kMaxOutputs; ++i) e.values[e.count++] = rest.values[i];
    return e;
}

}  // namespace vantrosk::detail
