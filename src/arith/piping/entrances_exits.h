// PIPENT and PIPXIT: the inlet and the outlet of a pipe of inside diameter d
// (Crane TP 410, 1988, pg. A-29). A Borda (inward-projecting) entrance and
// any exit have a constant coefficient; a flush entrance's coefficient comes
// from the corner radius ratio r/d, from a chart for a rounded corner.
#pragma once

#include <cstdint>

#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"

namespace vantrosk {

// The user's entrance type; any answer other than 1 or 2 is undefined, and
// is computed as a flush entrance.
enum class EntranceType : int32_t { Borda = 1, Flush = 2, Undefined = 5 };

EntranceType entranceType(int32_t answer);

// The kind of opening that names the result heading.
enum class OpeningKind : int32_t { Borda = 1, Flush = 2, Rounded = 3, SharpEdged = 4, Undefined = 5 };

struct PipeEntranceInputs {
    EntranceType type = EntranceType::Undefined;
    float d = 0;  // in, inside diameter
    float r = 0;  // in, corner radius (a Borda entrance has none)
    float e = 0;  // ft, absolute roughness
};

struct PipeOpeningResult {
    OpeningKind kind = OpeningKind::Undefined;
    float r = 0;   // in, the corner radius the opening leaves: 0 for a Borda entrance and an exit
    float rd = 0;  // r/d
    float a = 0;   // in2
    Friction at;   // at d
    float Kt = 0;
    float LD = 0;    // Kt / fT, not limited
    float EqvL = 0;  // ft, not limited
    Reports reports;
};

// Borda: Kt = 0.78. Flush (or undefined): r/d at most 0.001 is sharp-edged,
// Kt = 0.5; up to 0.25 rounded, Kt from the chart; above 0.25 Kt = 0.01.
PipeOpeningResult pipeEntrance(const PipeEntranceInputs& in);

struct PipeExitInputs {
    float d = 0;  // in, inside diameter
    float e = 0;  // ft, absolute roughness
};

// Any exit: Kt = 1.0.
PipeOpeningResult pipeExit(const PipeExitInputs& in);

}  // namespace vantrosk
