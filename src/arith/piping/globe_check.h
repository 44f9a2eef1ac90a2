// GLBVLV, LFTCHK and STPCHK: globe, Y-pattern and angle valves (wide open),
// lift-check valves and stop-check valves, from the L/D the user takes from
// Crane TP 410 (1988), pp. A-27, 28. A reduced seat is accounted for by
// Crane's formula 7. Results are referred to the valve diameter d2 and to the
// associated pipe d3; for globe valves with the flow coefficient Cv as well.
//
// Units: diameters in inches, roughness in feet, L/D in diameters.
#pragma once

#include "vantrosk/piping/seated_valve.h"

namespace vantrosk {

enum class GlobeCheckValve { Globe, LiftCheck, StopCheck };

struct GlobeCheckInputs {
    GlobeCheckValve kind = GlobeCheckValve::Globe;
    SeatedValveInputs valve;  // L/D and diameters d1, d2, d3 (in), e (ft), as SeatedValveInputs says
};

struct GlobeCheckResult {
    SeatedValveResult valve;  // Theta is 0 for all of these valves
    float Cv2 = 0, Cv3 = 0;   // flow coefficients at d2 and d3: globe valves only, else 0

    bool ok() const { return valve.ok(); }
};

// An invalid input is reported by name and nothing is computed; a value that
// overflows, the flow coefficients included, adds the overflow report of the
// entry's code.
GlobeCheckResult globeCheck(const GlobeCheckInputs& inputs);

}  // namespace vantrosk
