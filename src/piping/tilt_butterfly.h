// TLTCHK and FLYVLV: tilting-disc check valves (5- or 15-degree tilt) and
// wide-open butterfly valves (Crane TP 410, 1988, pp. ). Instead of
// size-banded L/D values a power law in the valve's inside diameter d is used,
// L/D = 10^(C - 0.3775 log10 d), with one constant C per valve kind. The
// coefficient is referred to the valve (d) and to the associated pipe (d2).
// One body with two entries; the remembered tilt indicator is their own.
#pragma once

#include <cstdint>

#include "core/relations.h"
#include "core/reports.h"

namespace vantrosk {

struct Session;

// The valve kind, which names the result heading: a tilting disc with 5 or
// 15 degrees of tilt, a butterfly valve, or a tilt that is neither.
enum class ValveKind : int32_t { FiveDegreeTilt = 1, FifteenDegreeTilt = 2, Butterfly = 3, UndefinedTilt = 4 };

struct ValveResult {
    float a = 0, a2 = 0;  // in2, of d and d2
    // False for an undefined tilt: no constant belongs to it, so nothing
    // below is computed.
    bool computed = false;
    Friction at, at2;
    float Kt = 0, Kt2 = 0;  // referred to d and to d2
    EquivalentLength length, length2;
    Reports reports;
};

// d is the valve's inside diameter, d2 the associated pipe's (in), e the
// roughness (ft).
ValveResult tiltButterfly(ValveKind kind, float d, float d2, float e);

struct TiltButterflyState {
    int32_t tilt = 0;  // 1 (5 degrees), 2 (15 degrees), 4 any other; 0 until answered
};

void TLTCHK(Session& session, int32_t& nav);
void FLYVLV(Session& session, int32_t& nav);

}  // namespace vantrosk
