#include "vantrosk/calc/cnvrsn.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/limits.h"

#include <cmath>

namespace vantrosk {
using namespace detail;

Conversion convert(float d, float entry, float e) {
    Conversion r;
    if (entry >= 0.0f) {
        r.Kt = entry;
        r.Cv = 29.9f * (d * d) / sqrtf(r.Kt);
    } else {
        // 894 is 29.9 squared to the nearest whole number.
        r.Cv = -entry;
        r.Kt = 894.0f * ((d * d) * (d * d)) / (r.Cv * r.Cv);
    }
    r.friction = friction(r.reports, e, d);
    r.length = equivalentLength(r.Kt, d, r.friction.fT);
    // Powers of a huge diameter or coefficient overflow.
    if (!allFinite({r.Kt, r.Cv, r.friction.eD, r.friction.fT}) || !allShowable({r.length.LD, r.length.EqvL})) {
        r.reports.add(overflowReport("CNVRSN"));
    }
    return r;
}

}  // namespace vantrosk
