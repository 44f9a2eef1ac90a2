#include "vantrosk/piping/screwed_fittings.h"

#include <string_view>

#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

// The equivalent length in diameters of each case; 0 (none) for an
// undefined one.
float caseLD(ScrewedCase kase) {
    switch (kase) {
        case ScrewedCase::Elbow90: return 30.0f;
        case ScrewedCase::Elbow45: return 16.0f;
        case ScrewedCase::TeeThroughRun: return 20.0f;
        case ScrewedCase::TeeThroughBranch: return 60.0f;
        case ScrewedCase::CloseReturnBend: return 50.0f;
        case ScrewedCase::Undefined: break;
    }
    return 0.0f;
}

constexpr std::string_view kUnits[] = {"STDELL", "STDTEE", "CLSBND"};

}  // namespace

ScrewedCase screwedCase(ScrewedFitting fitting, int32_t type) {
    if (fitting == ScrewedFitting::ReturnBend) return ScrewedCase::CloseReturnBend;
    if (type != 1 && type != 2) return ScrewedCase::Undefined;
    if (fitting == ScrewedFitting::Elbow) return type == 1 ? ScrewedCase::Elbow90 : ScrewedCase::Elbow45;
    return type == 1 ? ScrewedCase::TeeThroughRun : ScrewedCase::TeeThroughBranch;
}

ScrewedFittingResult screwedFitting(const ScrewedFittingInputs& in) {
    ScrewedFittingResult r;
    r.kase = screwedCase(in.fitting, in.type);
    r.a = circleArea(in.d);
    r.LD = caseLD(r.kase);
    r.computed = r.LD > 0.0f;
    if (r.computed) {
        r.at = friction(r.reports, in.e, in.d);
        r.Kt = r.LD * r.at.fT;
        r.EqvL = equivalentLength(r.Kt, in.d, r.at.fT).EqvL;
    }
    if (!allFinite({r.a, r.at.eD, r.Kt, r.EqvL}))
        r.reports.add(overflowReport(kUnits[static_cast<int32_t>(in.fitting) - 1]));
    return r;
}

}  // namespace vantrosk
