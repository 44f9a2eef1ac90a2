// ORFENT, ORFRUN and ORFXIT: a sharp-edged orifice of area a1 at the
// entrance of, in the run of, or at the exit of a duct of area a2. The
// coefficient is read against a1/a2 from one chart with a column for each
// place (1989 ASHRAE Handbook, Fundamentals, pg. 32.28, for the entrance, at
// Re of 10,000 and more; 1967 ASHRAE Guide and Data Book, pg. 32, Table 4,
// for the run and the exit), and referred to both areas.
//
// Units: dimensions in inches, roughness in feet.
#pragma once

#include "vantrosk/duct/passages.h"

namespace vantrosk {

enum class OrificePlace { Entrance, Run, Exit };

struct OrificeInputs {
    OrificePlace place = OrificePlace::Entrance;
    PassageDimensions passages;  // 1 the orifice, 2 the duct
    float e = 0;                 // ft, absolute roughness (0 is worked out as 0.000001)
};

struct OrificeResult : TwoPassageResult {
    // The inputs as worked out: the widths of a circular choice as 0, a
    // roughness of exactly 0 as 0.000001. An area ratio below the chart's
    // 0.01 is worked out at 0.01 (passages.ratios, with a Held warning).
    OrificeInputs worked;
};

// The Reynolds number the entrance data hold for, which every orifice run
// leaves in the shared record.
inline constexpr float kOrificeReynolds = 10000.0f;

// An invalid input is reported by name and nothing is computed. An orifice
// larger than its duct is reported, and its ratio then lies beyond the
// chart: a failed lookup, with no coefficient.
OrificeResult orifice(const OrificeInputs& in);

}  // namespace vantrosk
