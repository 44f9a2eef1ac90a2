#include "vantrosk/duct/dampers.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/sections.h"

namespace vantrosk {
using namespace detail;

namespace {

// A rectangular butterfly damper by its depth-to-width ratio.
float butterflyCoefficient(float dw) {
    if (dw < 0.25f) return 0.04f;
    if (dw > 1.0f) return 0.13f;
    return 0.08f;
}

float coefficient(DamperKind kind, DamperSection section, float dw) {
    switch (kind) {
        case DamperKind::Bladed: return 0.52f;
        case DamperKind::Butterfly: return section == DamperSection::Circular ? 0.19f : butterflyCoefficient(dw);
        case DamperKind::Check: break;
    }
    return 5.2f;
}

}  // namespace

DamperSection checkDamperSection(float w) { return w > kTiny ? DamperSection::Rectangular : DamperSection::Circular; }

DamperResult damper(const DamperInputs& in) {
    DamperResult r;
    if (in.section == DamperSection::Circular) {
        r.section = circularSection(in.d);
    } else {
        r.section = rectangularSection(in.d, in.w);
        r.dw = limitResult(in.d / in.w);
    }
    r.Co = coefficient(in.kind, in.section, r.dw);
    r.friction = friction(r.reports, in.e, r.section.Hyd);
    r.length = equivalentLength(r.Co, r.section.Hyd, r.friction.fT);
    if (!allFinite({r.section.a, r.section.Hyd, r.friction.eD}) || !allShowable({r.length.LD, r.length.EqvL})) {
        r.reports.add(overflowReport(in.kind == DamperKind::Check ? "CHKDMP" : "DAMPRS"));
    }
    return r;
}

}  // namespace vantrosk
