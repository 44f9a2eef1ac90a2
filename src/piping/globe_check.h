// GLBVLV, LFTCHK and STPCHK: globe, Y-pattern and angle valves (wide open),
// lift-check valves and stop-check valves, from the L/D the user takes from
// Crane TP 410 (1988), pp. A-27, 28. A reduced seat is accounted for by
// Crane's formula 7. Results are referred to the valve diameter d2 and to the
// associated pipe d3; for globe valves with the flow coefficient Cv as well.
// One body with three entries, which share the L/D and d3 entered.
#pragma once

#include <cstdint>

#include "piping/seated_valve.h"

namespace vantrosk {

struct Session;

enum class GlobeCheckValve { Globe, LiftCheck, StopCheck };

struct GlobeCheckResult {
    SeatedValveResult valve;
    float Cv2 = 0, Cv3 = 0;  // globe valves only, else 0
};

// Theta is 0 for all of these valves.
GlobeCheckResult globeCheck(GlobeCheckValve kind, const SeatedValveInputs& in);

struct GlobeCheckState {
    float LD = 0;
    float d3 = 0;  // in
};

void GLBVLV(Session& session, int32_t& nav);
void LFTCHK(Session& session, int32_t& nav);
void STPCHK(Session& session, int32_t& nav);

}  // namespace vantrosk
