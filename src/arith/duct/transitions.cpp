#include "vantrosk/duct/transitions.h"

#include "vantrosk/core/formulas.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/sections.h"

namespace vantrosk {
using namespace detail;

namespace {

constexpr float kEqualAreaCoefficient = 0.15f;

std::string_view unitName(Transition kind) {
    switch (kind) {
        case Transition::Contraction: return "CNTRAC";
        case Transition::Expansion: return "EXPNSN";
        case Transition::EqualArea: break;
    }
    return "EQAREA";
}

// Co1 and Co2 of a contraction or an expansion: formula 1 or 3 up to 45
// degrees, 2 or 4 above.
ChangeCoefficient changeCoefficient(Transition kind, float beta4, float beta2, float theta) {
    const bool contraction = kind == Transition::Contraction;
    const auto formula = theta <= 45.0f ? (contraction ? FORM1 : FORM3) : (contraction ? FORM2 : FORM4);
    return formula(0.0f, beta4, beta2, theta);
}

}  // namespace

bool sameArea(float d1, float w1, float d2, float w2) { return sectionOf(d1, w1).a == sectionOf(d2, w2).a; }

TransitionResult transition(const TransitionInputs& in) {
    TransitionResult r;
    r.section1 = sectionOf(in.d1, in.w1);
    r.section2 = in.kind == Transition::EqualArea ? r.section1 : sectionOf(in.d2, in.w2);
    r.ratios = BETA(r.reports, r.section2.a, r.section1.a);
    const float beta4 = r.ratios.ratioSquared, beta2 = r.ratios.areaRatio;
    // A contraction above 45 degrees is worked at 180 at most.
    r.theta = in.kind == Transition::Contraction && in.theta > 180.0f ? 180.0f : in.theta;
    if (in.kind == Transition::EqualArea) {
        r.Co1 = r.Co2 = kEqualAreaCoefficient;
    } else {
        const ChangeCoefficient Co = changeCoefficient(in.kind, beta4, beta2, r.theta);
        r.Co1 = Co.K1;
        r.Co2 = Co.K2;
    }

    r.at1 = friction(r.reports, in.e, r.section1.Hyd);
    r.length1 = equivalentLength(r.Co1, r.section1.Hyd, r.at1.fT);
    r.at2 = friction(r.reports, in.e, r.section2.Hyd);
    r.length2 = equivalentLength(r.Co2, r.section2.Hyd, r.at2.fT);
    // The coefficients and lengths may be infinite: the loss of a vanishing
    // a1 referred to a2.
    if (!allFinite({r.section1.a, r.section1.Hyd, r.section2.a, r.section2.Hyd, r.ratios.areaRatio, r.at1.eD,
                    r.at2.eD}) ||
        !allShowable({r.Co1, r.Co2, r.length1.LD, r.length1.EqvL, r.length2.LD, r.length2.EqvL})) {
        r.reports.add(overflowReport(unitName(in.kind)));
    }
    return r;
}

}  // namespace vantrosk
