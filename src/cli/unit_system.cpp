/*
 * Converts in double and narrows last, so that the range is checked before the value becomes a
 * float.
 */
#include "cli/unit_system.h"

#include <cmath>
#include <limits>

namespace vantrosk::cli {

float shownIn(UnitSystem system, Quantity quantity, float value) {
    if (system == UnitSystem::Us) return value;
    const double si = toSI(quantity, value);
    // Casting a double beyond float's range is undefined, hence the test first; NaN fails the
    // comparison and goes through the cast.
    if (std::fabs(si) > std::numeric_limits<float>::max()) return si > 0 ? INFINITY : -INFINITY;
    return static_cast<float>(si);
}

std::string_view symbolIn(UnitSystem system, Quantity quantity) {
    const QuantityUnits& units = unitsOf(quantity);
    return system == UnitSystem::Us ? units.us : units.si;
}

}  // namespace vantrosk::cli
