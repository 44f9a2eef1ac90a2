// STDELL, STDTEE and CLSBND: standard screwed elbows (90 or 45 degrees),
// standard screwed tees (flow through the run or through the branch) and
// close-pattern return bends, in a pipe of one inside diameter d (Crane TP
// 410, 1988, pg. A-29). Each case has a fixed L/D; the coefficient is that
// L/D times the friction factor of the pipe.
//
// Units: the diameter in inches, roughness in feet.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

enum class ScrewedFitting : int32_t { Elbow = 1, Tee = 2, ReturnBend = 3 };

// The cases, each with its L/D: 30, 16, 20, 60 and 50.
enum class ScrewedCase : int32_t {
    Elbow90 = 1,
    Elbow45 = 2,
    TeeThroughRun = 3,
    TeeThroughBranch = 4,
    CloseReturnBend = 5,
};

struct ScrewedFittingInputs {
    ScrewedFitting fitting = ScrewedFitting::Elbow;
    // An elbow's 1 (90 degrees) or 2 (45 degrees); a tee's 1 (flow through
    // the run) or 2 (through the branch); a close return bend takes none.
    int32_t type = 1;
    float d = 0;  // in, inside diameter, above 0
    float e = 0;  // ft, absolute roughness (0 is worked out as 0.000001)
};

struct ScrewedFittingResult {
    ScrewedFittingInputs worked;  // the inputs as worked out
    ScrewedCase kase = ScrewedCase::Elbow90;
    float a = 0;     // in2
    Friction at;     // at d
    float LD = 0;    // the case's L/D
    float Kt = 0;    // L/D × fT
    float EqvL = 0;  // ft
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An elbow or tee of a type other than 1 or 2 is an invalid input (of
// STDELL's "type" or STDTEE's "flow"): the area is still formed, nothing
// else. Any other invalid input is reported by name and nothing is computed;
// a value that overflows adds the overflow report of the fitting's code.
ScrewedFittingResult screwedFitting(const ScrewedFittingInputs& in);

}  // namespace vantrosk
