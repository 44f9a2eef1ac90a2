#include "vantrosk/piping/contraction.h"

#include "vantrosk/core/formulas.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;

DiameterChangeResult diameterChange(const DiameterChangeInputs& in) {
    const float d1 = in.d1, d2 = in.d2, theta = in.theta, e = in.e;
    DiameterChangeResult r;
    r.a1 = circleArea(d1);
    r.a2 = circleArea(d2);
    r.ratios = BETA(r.reports, r.a2, r.a1);
    const float beta4 = r.ratios.ratioSquared, beta2 = r.ratios.areaRatio;
    const bool contraction = in.kind == DiameterChange::Contraction;
    const auto formula = theta <= 45.0f ? (contraction ? FORM1 : FORM3) : (contraction ? FORM2 : FORM4);
    const ChangeCoefficient K = formula(0.0f, beta4, beta2, theta);
    r.Kt1 = K.K1;
    r.Kt2 = K.K2;

    r.at1 = friction(r.reports, e, d1);
    r.length1 = equivalentLength(r.Kt1, d1, r.at1.fT);
    r.at2 = friction(r.reports, e, d2);
    r.length2 = equivalentLength(r.Kt2, d2, r.at2.fT);

    // Areas of huge diameters overflow, and their ratios are then no number.
    // The coefficients and lengths may be infinite: the loss of a vanishing
    // d1 referred to d2.
    if (!allFinite({r.a1, r.a2, r.ratios.diameterRatio, r.ratios.areaRatio, r.ratios.ratioSquared, r.at1.eD,
                    r.at1.fT, r.at2.eD, r.at2.fT}) ||
        !allShowable({r.Kt1, r.Kt2, r.length1.LD, r.length1.EqvL, r.length2.LD, r.length2.EqvL})) {
        r.reports.add(overflowReport(contraction ? "CNTRCT" : "EXPANS"));
    }
    return r;
}

}  // namespace vantrosk
