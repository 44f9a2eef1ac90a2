// STDELL, STDTEE and CLSBND: standard screwed elbows (90 or 45 degrees),
// standard screwed tees (flow through the run or through the branch) and
// close-pattern return bends, in a pipe of one inside diameter d (Crane TP
// 410, 1988, pg. A-29). Each case has a fixed L/D; the coefficient is that
// L/D times the friction factor of the pipe.
#pragma once

#include <cstdint>

#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"

namespace vantrosk {

enum class ScrewedFitting : int32_t { Elbow = 1, Tee = 2, ReturnBend = 3 };

enum class ScrewedCase : int32_t {
    Elbow90 = 1,
    Elbow45 = 2,
    TeeThroughRun = 3,
    TeeThroughBranch = 4,
    CloseReturnBend = 5,
    Undefined = 6,  // an elbow or tee of a type other than 1 or 2: no L/D
};

// The case of a fitting and the user's fitting type (1 or 2; any other is
// undefined). A close return bend has one case whatever the type.
ScrewedCase screwedCase(ScrewedFitting fitting, int32_t type);

struct ScrewedFittingInputs {
    ScrewedFitting fitting = ScrewedFitting::Elbow;
    int32_t type = 0;  // the user's fitting type, as screwedCase takes it
    float d = 0;       // in, inside diameter
    float e = 0;       // ft, absolute roughness
};

struct ScrewedFittingResult {
    ScrewedCase kase = ScrewedCase::Undefined;
    float a = 0;  // in2
    // False for an undefined case: no L/D belongs to it, so no coefficient
    // is formed.
    bool computed = false;
    Friction at;     // at d
    float LD = 0;    // the case's L/D
    float Kt = 0;    // L/D × fT
    float EqvL = 0;  // ft, not limited
    Reports reports;
};

ScrewedFittingResult screwedFitting(const ScrewedFittingInputs& in);

}  // namespace vantrosk
