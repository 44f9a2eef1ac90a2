#include "vantrosk/detail/duct_limits.h"

#include <limits>

#include "vantrosk/detail/two_way_chart.h"

namespace vantrosk::detail {

float heldBendAngle(Reports& reports, std::string_view unit, BendKind kind, float theta) {
    // The upper end of the kind's range, as limitBendAngle holds to it.
    const float upTo = limitBendAngle(kind, std::numeric_limits<float>::max());
    return limitBendAngle(kind, held(reports, unit, "theta", theta, 0.0f, upTo));
}

float heldReynolds(Reports& reports, std::string_view unit, float Re) {
    return heldAs(reports, unit, "re", Re, limitReynolds(Re));
}

}  // namespace vantrosk::detail
