// PIPENT and PIPXIT: the inlet and the outlet of a pipe of inside diameter d
// (Crane TP 410, 1988, pg. A-29). A Borda (inward-projecting) entrance and
// any exit have a constant coefficient; a flush entrance's coefficient comes
// from the corner radius ratio r/d, from a chart for a rounded corner.
//
// Units: the diameter and radius in inches, roughness in feet.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

enum class EntranceType : int32_t { Borda = 1, Flush = 2 };

// What the opening turned out to be, which names the result heading.
enum class OpeningKind : int32_t { Borda, Rounded, SharpEdged, Exit };

struct PipeEntranceInputs {
    EntranceType type = EntranceType::Flush;
    float d = 0;  // in, inside diameter, above 0
    float r = 0;  // in, corner radius of a flush entrance, any finite value (0 or less: a sharp edge); Borda: none
    float e = 0;  // ft, absolute roughness (0 is worked out as 0.000001)
};

struct PipeExitInputs {
    float d = 0;  // in, inside diameter, above 0
    float e = 0;  // ft, absolute roughness (0 is worked out as 0.000001)
};

struct PipeOpeningResult {
    OpeningKind kind = OpeningKind::Exit;
    // The values worked with: the corner radius 0 for a Borda entrance and an
    // exit, a roughness of exactly 0 as 0.000001.
    float d = 0, r = 0, e = 0;
    float rd = 0;  // r/d
    float a = 0;   // in2
    Friction at;   // at d
    float Kt = 0;
    float LD = 0;    // Kt / fT
    float EqvL = 0;  // ft
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// Borda: Kt = 0.78. Flush: r/d at most 0.001 is sharp-edged, Kt = 0.5; up to
// 0.25 rounded, Kt from the chart; above 0.25 Kt = 0.01. An invalid input is
// reported by name and nothing is computed; a value that overflows adds the
// overflow report of PIPENT.
PipeOpeningResult pipeEntrance(const PipeEntranceInputs& in);

// Any exit: Kt = 1.0. An invalid input is reported by name and nothing is
// computed; a value that overflows adds the overflow report of PIPXIT.
PipeOpeningResult pipeExit(const PipeExitInputs& in);

}  // namespace vantrosk
