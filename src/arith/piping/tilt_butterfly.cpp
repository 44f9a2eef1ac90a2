#include "vantrosk/piping/tilt_butterfly.h"

#include <cmath>

#include "vantrosk/piping/associated_pipe.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;
namespace {

// Power-law constants of the 5-degree tilt, the 15-degree tilt and the
// butterfly valve, in kind order.
constexpr float kConstants[] = {1.869f, 2.332f, 1.929f};

}  // namespace

ValveResult tiltButterfly(const TiltButterflyInputs& in) {
    const ValveKind kind = in.kind;
    const float d = in.d, d2 = in.d2, e = in.e;
    ValveResult r;
    r.a = circleArea(d);
    r.a2 = circleArea(d2);
    r.computed = kind != ValveKind::UndefinedTilt;
    if (r.computed) {
        r.at = friction(r.reports, e, d);
        r.at2 = friction(r.reports, e, d2);
        const float C = kConstants[static_cast<int32_t>(kind) - 1];
        const float exponent = C - 0.3775f * log10f(d);
        r.length.LD = powf(10.0f, exponent);
        r.Kt = r.length.LD * r.at.fT;
        r.length.EqvL = equivalentLength(r.Kt, d, r.at.fT).EqvL;
        r.Kt2 = referredCoefficient(r.Kt, d, d2);
        r.length2 = equivalentLength(r.Kt2, d2, r.at2.fT);
    }
    // Huge diameters overflow the areas; diameters far apart overflow the
    // fourth power that refers Kt to the pipe.
    if (!allFinite({r.a, r.a2, r.at.eD, r.at.fT, r.at2.eD, r.at2.fT, r.Kt2, r.length.LD}) ||
        !allShowable({r.Kt, r.length.EqvL, r.length2.LD, r.length2.EqvL})) {
        r.reports.add(overflowReport(kind == ValveKind::Butterfly ? "FLYVLV" : "TLTCHK"));
    }
    return r;
}

}  // namespace vantrosk
