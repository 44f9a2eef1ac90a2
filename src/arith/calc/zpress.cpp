#include "vantrosk/calc/zpress.h"

#include <cmath>

#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;

ElevationPressure elevationPressure(float rho, float entry) {
    ElevationPressure r;
    if (entry >= 0.0f) {
        r.dZ = entry;
        r.Pz = entry * rho / 144.0f;
    } else {
        r.Pz = -entry;
        r.dZ = 144.0f * r.Pz / rho;
    }
    r.PzInwg = r.Pz * 0.1922f * 144.0f;
    if (!allFinite({r.dZ, r.Pz, r.PzInwg})) r.reports.add(overflowReport("ZPRESS"));
    return r;
}

}  // namespace vantrosk
